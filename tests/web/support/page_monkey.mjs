// A monkey in the page: drills played by random taps, clicks, keys, typing
// and pastes of odd and long text, rotations and resizes, the network going
// away and coming back, and new runs, with the page checked after every
// event: no page error, the window whole, the score a multiple of 10 that
// agrees with the marks, and every given value unchanged until the next
// question. Each drill is made from one seed, which replays it.
import { readFileSync } from "node:fs";
import { join } from "node:path";

import { sourceRoot } from "./browser.mjs";
import { byName, openDrill } from "./drill_page.mjs";

const texts = JSON.parse(readFileSync(join(sourceRoot, "tests", "shared", "monkey_texts.json"), "utf8"));
const layout = JSON.parse(readFileSync(join(sourceRoot, "tests", "shared", "control_rects.json"), "utf8"));

// A small seeded generator (mulberry32): the same seed, the same drill.
function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const int = (low, high) => low + Math.floor(next() * (high - low + 1));
  const pick = (items) => items[int(0, items.length - 1)];
  return { next, int, pick };
}

// Texts as the desktop's monkey makes them (tests/shared/monkey_texts.json).
function mixed(random, lists, maxPieces) {
  let text = "";
  for (let piece = random.int(1, maxPieces); piece > 0; --piece) {
    text += random.pick(random.pick(lists));
  }
  return text;
}
const typed = (random) => mixed(random, [texts.typed], 8);
const composed = (random) => mixed(random, [texts.composed], 6);
const pasted = (random) => mixed(random, [texts.typed, texts.composed, texts.pastedOnly], 24);
function hugePaste(random) {
  const size = 100 * 1024;
  const parts = [];
  let length = 0;
  const kind = random.int(0, 2);
  while (length < size) {
    const part = kind === 0 ? String(random.int(0, 9)) : kind === 1 ? ` ${random.int(0, 9)}` : pasted(random);
    parts.push(part);
    length += part.length;
  }
  return parts.join("");
}

// Viewports a pupil's device has, held either way.
export const VIEWPORTS = [
  [1366, 768],
  [1024, 768],
  [1280, 800],
  [800, 600],
  [768, 1024],
  [390, 844],
  [360, 640],
  [820, 1180],
];

const CONTROLS = Object.keys(layout.rects);

// What the page shows, read at once after the frame that follows the last
// event (a resize is answered in it).
function snapshot(page) {
  return page.evaluate(async () => {
    await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
    const form = document.getElementById("Form1");
    const box = form.getBoundingClientRect();
    const controls = {};
    for (const control of form.querySelectorAll(":scope > .control")) {
      const r = control.getBoundingClientRect();
      controls[control.id] = {
        text: control instanceof HTMLInputElement ? control.value : control.textContent,
        hidden: control.hidden,
        rect: [r.left - box.left, r.top - box.top, r.width, r.height],
      };
    }
    return {
      // The window scaled as one, or the controls in a grid (the column or
      // the sides).
      arrangement: getComputedStyle(form).display === "grid" ? "grid" : "window",
      run: form.dataset.run ?? null,
      failed: document.documentElement.dataset.failed ?? null,
      formRect: [box.left, box.top, box.width, box.height],
      scale: box.width / form.offsetWidth,
      viewportWidth: document.documentElement.clientWidth,
      // The figure is described with the question's givens: a new question
      // (or a new run) describes it anew.
      figure: document.getElementById("Figure")?.getAttribute("aria-label") ?? null,
      controls,
      focused: document.activeElement?.id ?? null,
    };
  });
}

const marksOf = (shown) => Array.from({ length: 10 }, (_, i) => shown.controls[`Text2(${i + 1})`]?.text ?? "");
const VALUE_BOXES = ["Text4", "Text5", "Text6", "Text8", "Text9", "Text10"];

// The rules every state of the page keeps; a broken one in words, or null.
function broken(shown, question) {
  if (shown.failed) {
    return `the page says it failed (${shown.failed})`;
  }
  const [formLeft, , formWidth] = shown.formRect;
  if (shown.run === "question" && (formLeft < -0.5 || formLeft + formWidth > shown.viewportWidth + 0.5)) {
    return `the window (${Math.round(formLeft)} to ${Math.round(formLeft + formWidth)}) leaves the viewport's width ${shown.viewportWidth}`;
  }
  if (shown.run !== "question") {
    return null;
  }
  const names = Object.keys(shown.controls);
  if (names.length !== CONTROLS.length || CONTROLS.some((name) => !(name in shown.controls))) {
    return `the window holds ${names.length} controls, not the ${CONTROLS.length} of the table`;
  }
  for (const name of CONTROLS) {
    const control = shown.controls[name];
    if (control.hidden) {
      continue;
    }
    if (shown.arrangement === "window") {
      // The window scaled as one: each control where the table puts it.
      const want = layout.rects[name].map((v) => v * shown.scale);
      if (control.rect.some((v, i) => Math.abs(v - want[i]) > 1.5)) {
        return `${name} stands at ${control.rect.map(Math.round)}, not at ${want.map(Math.round)}`;
      }
    } else {
      // The column or the sides: each control seen, inside the viewport's
      // width.
      const [left, , width, height] = control.rect;
      const pageLeft = formLeft + left;
      if (width < 1 || height < 1 || pageLeft < -0.5 || pageLeft + width > shown.viewportWidth + 0.5) {
        return `${name} in the grid stands at ${control.rect.map(Math.round)}, outside a viewport ${shown.viewportWidth} wide`;
      }
    }
  }
  const marks = marksOf(shown);
  if (marks.some((mark) => !["", "○", "×"].includes(mark))) {
    return `a mark cell holds ${JSON.stringify(marks)}`;
  }
  const score = shown.controls.Text12.text;
  const right = marks.filter((mark) => mark === "○").length;
  if (score !== String(10 * right)) {
    return `the score reads ${JSON.stringify(score)} with ${right} questions marked ○`;
  }
  for (const [name, value] of Object.entries(question.given)) {
    if (shown.controls[name].text !== value) {
      return `the given ${name} changed from ${value} to ${JSON.stringify(shown.controls[name].text.slice(0, 20))}`;
    }
  }
  return null;
}

// The values a new question gives: every shown value box but the sought
// one, which shows "？".
function givenValues(shown) {
  const given = {};
  for (const name of VALUE_BOXES) {
    const box = shown.controls[name];
    if (!box.hidden && box.text !== "？") {
      given[name] = box.text;
    }
  }
  return given;
}

// One drill from its seed. Returns null when every event kept the rules,
// else what broke, with the seed and the last events. Where the engine
// cannot go offline, `offline` is false and the network stays; where it
// cannot have every viewport, `fitViewport` gives the nearest it can (the
// seed's draws are the same either way).
export async function playDrill(context, url, seed, { events = 60, offline = true, fitViewport = (size) => size } = {}) {
  const random = generator(seed);
  const questions = Array.from({ length: 10 }, () => [
    random.int(1, 3),
    10 * random.int(1, 9),
    10 * random.int(1, 9),
    random.int(1, 10),
    random.int(1, 5),
  ]);
  const log = [];
  const page = await openDrill(context, url, questions);
  const question = { given: {} };
  let shown = await snapshot(page);
  question.given = givenValues(shown);

  const click = async (name) => {
    const control = shown.controls[name];
    if (control && !control.hidden) {
      await page.click(byName(name), { force: true, timeout: 2000 }).catch(() => {});
    }
  };
  const intoEntry = async () => {
    await page.focus(byName("Text7")).catch(() => {});
    await page.keyboard.press("End");
  };
  const actions = [
    [24, "keypad", () => click(`Command2(${random.int(0, 11)})`)],
    [8, "enter", () => click("Command3")],
    [10, "next", () => click("Command5")],
    [1, "exit", () => click("Command1")],
    [8, "tap anywhere", () => click(random.pick(CONTROLS))],
    [4, "click beside the controls", async () => {
      const [left, top, width, height] = shown.formRect;
      await page.mouse.click(left + random.next() * width, top + random.next() * height);
    }],
    [6, "type", async () => {
      await intoEntry();
      await page.keyboard.type(random.next() < 0.5 ? typed(random) : composed(random));
    }],
    [3, "paste", async () => {
      await intoEntry();
      await page.keyboard.insertText(random.next() < 0.1 ? hugePaste(random) : pasted(random));
    }],
    [8, "key", () => page.keyboard.press(random.pick(["1", "5", "0", "Enter", "Tab", "Shift+Tab", "Backspace", "Space"]))],
    [2, "full-width digits", () => page.keyboard.insertText(random.pick(["１", "２５", "０．３"]))],
    [5, "answer right", async () => {
      // The correct value, as the message after a wrong answer tells it.
      const message = shown.controls.Label9;
      if (!message.hidden && message.text.startsWith("正解は")) {
        await intoEntry();
        await page.keyboard.insertText(message.text.slice("正解は".length).trim());
        await page.keyboard.press("Enter");
      } else {
        await click("Command3");
      }
    }],
    [2, "rotate or resize", async () => {
      const [width, height] = random.pick(VIEWPORTS);
      await page.setViewportSize(fitViewport(random.next() < 0.5 ? { width, height } : { width: height, height: width }));
    }],
    [offline ? 1 : 0, "offline and back", async () => {
      await context.setOffline(true);
      await page.waitForTimeout(random.int(0, 200));
      await context.setOffline(false);
    }],
    [3, "new run", () => click("NewRun")],
  ].filter(([weight]) => weight > 0);
  const total = actions.reduce((sum, [weight]) => sum + weight, 0);

  try {
    for (let event = 0; event < events; ++event) {
      let chosen = random.next() * total;
      const [, name, act] = actions.find(([weight]) => (chosen -= weight) < 0) ?? actions.at(-1);
      const before = shown;
      await act();
      log.push(name);
      shown = await snapshot(page);
      // A new question, or a new run, gives new values.
      if (shown.run === "question" && (shown.figure !== before.figure || shown.run !== before.run)) {
        question.given = givenValues(shown);
      }
      const error = page.errors[0];
      const why = error ? `page error: ${error.message}` : broken(shown, question);
      if (why) {
        return `${why}\n  after ${event + 1} events of the drill with PAGE_MONKEY_SEED=${seed}; the last: ${log.slice(-12).join(", ")}`;
      }
    }
    return null;
  } finally {
    await page.close();
  }
}
