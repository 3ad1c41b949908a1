// Builds the client area from the drill's tables: the circuit figure, then
// the fifty-four controls with their rectangles in the window, their
// captions, fonts, colours and names as the drill gives them. The style
// sheet arranges them (see page_css.cpp).
import { tables } from "./tables.js";

const SVG = "http://www.w3.org/2000/svg";

// The part each control plays in the page, by the names the window gives them.
export const Controls = {
  banner: "Label1",
  title: "Label10",
  scoreLabel: "Label8",
  message: "Label9",
  entry: "Text7",
  score: "Text12",
  exit: "Command1",
  keypad: "Command2",
  enter: "Command3",
  next: "Command5",
};

export function byName(name) {
  return document.getElementById(name);
}

// Where a control or the figure stands in the window, for the style sheet:
// the window arrangement puts it there, another arrangement elsewhere.
function place(element, { x, y, width, height }) {
  for (const [name, pixels] of Object.entries({ x, y, width, height })) {
    element.style.setProperty(`--${name}`, `${pixels}px`);
  }
}

// The figure as one SVG path of the drill's lines, each drawn one pixel wide
// through the centres of its pixels, ends included; the picture holds the
// pixels the lines light.
function createFigure(facts) {
  const svg = document.createElementNS(SVG, "svg");
  svg.id = "Figure";
  const { x, y, width, height } = facts.figureBounds;
  svg.setAttribute("width", width);
  svg.setAttribute("height", height);
  svg.setAttribute("viewBox", `${x} ${y} ${width} ${height}`);
  place(svg, facts.figureBounds);
  svg.setAttribute("role", "img");
  svg.setAttribute("aria-label", facts.figureDescription);
  const path = document.createElementNS(SVG, "path");
  path.setAttribute(
    "d",
    tables.figure.map(([fromX, fromY, toX, toY]) => `M${fromX + 0.5} ${fromY + 0.5}L${toX + 0.5} ${toY + 0.5}`).join(""),
  );
  path.setAttribute("fill", "none");
  path.setAttribute("stroke", `rgb(${facts.lineColour.join(", ")})`);
  path.setAttribute("stroke-width", "1");
  path.setAttribute("stroke-linecap", "square");
  path.setAttribute("shape-rendering", "crispEdges");
  svg.append(path);
  return svg;
}

// On a device whose main pointer is a finger, the on-screen keypad is the
// way to enter an answer: a box the pupil types into asks for no system
// keyboard, which would cover the keypad, while a hardware keyboard and an
// input method still type into it. A device with a mouse keeps the
// ordinary text box. (A laptop that turns into a tablet switches.)
const fingerPointer = matchMedia("(pointer: coarse)");
function keypadFirst(input) {
  const follow = () => {
    input.inputMode = fingerPointer.matches ? "none" : "";
  };
  follow();
  fingerPointer.addEventListener("change", follow);
}

// A caption as its text around its run of blanks. A button's blanks are
// left out of its name, which is then its name for the ear ("終了" for
// "終　了"): a screen reader would hand them on to the speech synthesizer,
// whose dictionary then reads each character as a word of its own (オワリ・
// リョー rather than シューリョー).
function caption(row, { blanksNamed }) {
  const blank = document.createElement("span");
  blank.className = "blank-run";
  blank.textContent = row.blankRun;
  if (!blanksNamed) {
    blank.setAttribute("aria-hidden", "true");
  }
  return [row.textBefore, blank, row.textAfter];
}

function element(row) {
  if (row.kind === "Button") {
    const button = document.createElement("button");
    button.type = "button";
    button.append(...caption(row, { blanksNamed: false }));
    return button;
  }
  if (row.kind === "TextBox") {
    const input = document.createElement("input");
    input.type = "text";
    input.value = row.text;
    input.disabled = !row.enabled;
    input.readOnly = row.readOnly;
    input.autocomplete = "off";
    input.spellcheck = false;
    if (row.enabled && !row.readOnly) {
      keypadFirst(input);
    }
    return input;
  }
  // The banner is the page's heading; every other label is plain text.
  const label = document.createElement(row.name === Controls.banner ? "h1" : "div");
  label.append(...caption(row, { blanksNamed: true }));
  return label;
}

function createControl(row) {
  const control = element(row);
  control.id = row.name;
  if (row.index >= 0) {
    control.dataset.array = row.baseName;
    control.dataset.index = row.index;
  }
  control.classList.add(
    "control",
    { Label: "label", TextBox: "text-box", Button: "button" }[row.kind],
    `face-${row.face}`,
    `align-${row.alignment}`,
    `back-${row.back}`,
    `fore-${row.fore}`,
  );
  if (row.bordered) {
    control.classList.add("bordered");
  }
  place(control, row);
  Object.assign(control.style, {
    fontSize: `${row.pixelSize}px`,
    fontWeight: row.bold ? "bold" : "normal",
  });
  control.hidden = !row.visible;
  if (row.spokenName) {
    control.setAttribute("aria-label", row.spokenName);
  }
  return control;
}

// Creates the figure and every control in #Form1, as a new window would be.
// Controls that take the focus come last, in the keyboard order of the
// drill, so that Tab visits them in that order. Returns the window's facts
// and the keypad's buttons.
export function buildForm(form) {
  const facts = tables.form;
  form.replaceChildren(createFigure(facts));
  form.removeAttribute("data-run");
  const rows = tables.controls;
  const order = tables.tabOrder;
  const created = new Map(rows.map((row) => [row.name, createControl(row)]));
  for (const row of rows) {
    if (!order.includes(row.name)) {
      form.append(created.get(row.name));
    }
  }
  for (const name of order) {
    form.append(created.get(name));
  }
  for (const pair of tables.pairs) {
    created.get(pair.label).classList.add("pair-label");
  }
  // Enter in a text box presses its button, except while an input method
  // is composing, where Enter takes the composed text.
  for (const row of rows.filter((row) => row.enterPresses)) {
    created.get(row.name).addEventListener("keydown", (event) => {
      if (event.key === "Enter" && !event.isComposing) {
        event.preventDefault();
        created.get(row.enterPresses).click();
      }
    });
  }
  created.get(Controls.scoreLabel).classList.add("score-label");
  // The keypad's buttons with the index each passes to its handler.
  const keypad = rows
    .filter((row) => row.baseName === Controls.keypad)
    .map((row) => ({ key: created.get(row.name), index: row.index }));
  return { ...facts, keypad };
}
