// Keys named as playwright names them ("Tab", "Shift+Tab", "Space", "a",
// "１"), as the key actions of WebDriver: a named key is one of WebDriver's
// private-use code points, any other key the character it types.
const NAMED = {
  Backspace: "\uE003",
  Tab: "\uE004",
  Enter: "\uE007",
  Shift: "\uE008",
  Control: "\uE009",
  Alt: "\uE00A",
  Escape: "\uE00C",
  Space: "\uE00D",
  PageUp: "\uE00E",
  PageDown: "\uE00F",
  End: "\uE010",
  Home: "\uE011",
  ArrowLeft: "\uE012",
  ArrowUp: "\uE013",
  ArrowRight: "\uE014",
  ArrowDown: "\uE015",
  Delete: "\uE017",
  Meta: "\uE03D",
};

function keyValue(name) {
  if (name in NAMED) {
    return NAMED[name];
  }
  if ([...name].length === 1) {
    return name;
  }
  throw new Error(`no WebDriver key for "${name}"`);
}

// "Shift+Tab": the modifiers held down, the key pressed and released, the
// modifiers released in the reverse order.
export function pressActions(combination) {
  const keys = combination === "+" ? ["+"] : combination.split(/\+(?!$)/).map(keyValue);
  return [
    ...keys.map((value) => ({ type: "keyDown", value })),
    ...keys.reverse().map((value) => ({ type: "keyUp", value })),
  ];
}

// Each character of `text` typed as one key press.
export function typeActions(text) {
  return [...text].flatMap((value) => [
    { type: "keyDown", value },
    { type: "keyUp", value },
  ]);
}
