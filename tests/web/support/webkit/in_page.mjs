// What the WebKit adapter runs inside the page, through WebDriver's execute:
// functions are sent as their source text, so each stands alone.
import { takePageErrors } from "./page_errors.mjs";

// In the page, after any script: the page's errors since the last one and
// its address.
export const NEWS = `(() => {
  const takeErrors = () => { ${takePageErrors} };
  return { errors: takeErrors(), href: location.href };
})()`;

// A script for WebDriver's execute/async: runs `body` (an expression that
// may be a promise) and answers its value, or what it threw, with the news.
export function scriptFor(body) {
  return `const done = arguments[arguments.length - 1];
const run = async (arg) => (${body});
run(arguments.length > 1 ? arguments[0] : undefined).then(
  (value) => done({ value, isUndefined: value === undefined, news: ${NEWS} }),
  (thrown) => done({ thrown: String(thrown?.message ?? thrown), stack: String(thrown?.stack ?? ""), news: ${NEWS} }),
);`;
}

// In the page: where a pointer would press the element, after scrolling it
// into view if need be, and whether the element is what is there.
export function pointFor(selector) {
  const element = document.querySelector(selector);
  const box = () => element.getBoundingClientRect();
  let r = box();
  if (r.top < 0 || r.left < 0 || r.bottom > innerHeight || r.right > innerWidth) {
    element.scrollIntoView({ block: "center", inline: "center" });
    r = box();
  }
  const x = Math.round(r.left + r.width / 2);
  const y = Math.round(r.top + r.height / 2);
  const there = document.elementFromPoint(x, y);
  return { x, y, hits: there !== null && (there === element || element.contains(there)) };
}

// In the page: whether the selector's element is in the state sought.
export function inState({ selector, state }) {
  const element = document.querySelector(selector);
  const visible = element !== null && element.getClientRects().length > 0 && getComputedStyle(element).visibility !== "hidden";
  return { attached: element !== null, detached: element === null, visible, hidden: !visible }[state];
}
