// The page's arrangements (drill/arrangements.h) in each engine: on a phone,
// a portrait tablet and the narrowest screen the controls stand in a column;
// on phones held sideways and a 1366 x 768 screen zoomed to 200 % in the
// sides, the question beside the answer, both on the first screen; in both
// every control inside the viewport's width, none over another, no text
// smaller than the window's own, keys large enough for the pointer, and a
// whole run played there; on wide screens the window as laid out, scaled to
// fit but never beyond its size on 1366 x 768, so that zoom enlarges it; each
// arrangement where the drill's thresholds put it; the same controls, names,
// Tab order and announcements in all three; axe-core finds no violation in
// any; and under forced colours the figure keeps its contrast against the
// theme's ground.
//
// OHM_DRILL_SCREENSHOTS=DIR keeps a screenshot of each arrangement, mid-
// question and after a wrong answer, there, for a person to see.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";

import { servePage, sourceRoot } from "./support/browser.mjs";
import { drivers, openDrill, readPage } from "./support/drill_page.mjs";
import { launchEngine, selectedEngines } from "./support/engines.mjs";
import { playRun, sharedCases } from "./support/shared_runs.mjs";

const layout = JSON.parse(readFileSync(join(sourceRoot, "tests", "shared", "control_rects.json"), "utf8"));
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// Voltage, pattern 4: E1 asked (15), E, R2 and I given.
const question = [2, 30, 60, 5, 4];
const wrongAnswer = ["Command2(9)", "Command3"];
const wrongMessage = "正解は 15";

// The window's size, its largest scale (on 1366 x 768) and the keys' least
// sizes: 24 CSS pixels for any pointer (WCAG 2.5.8), 44 for a finger.
const WINDOW = { width: 792, height: 573 };
const LARGEST_SCALE = 768 / 573;
const LEAST_TARGET = 24;
const TOUCH_TARGET = 44;
// WebKit's window here is never narrower than this (see engines.mjs).
const NARROWEST = { webkit: 447 };

// The screens where the controls stand in a grid: in a column, or in the
// sides, where the question (the title, the figure and its values) and the
// answer (the entry, the keys, enter and next, the message) both end on the
// first screen, so that a question is read and answered without scrolling.
const gridScreens = [
  { name: "a phone", width: 390, height: 844, finger: true, arrangement: "column" },
  { name: "a phone held sideways", width: 844, height: 390, finger: true, arrangement: "sides" },
  { name: "a portrait tablet", width: 768, height: 1024, finger: true, arrangement: "column" },
  { name: "1366 x 768 zoomed to 200 %", width: 683, height: 384, ratio: 2, arrangement: "sides" },
  { name: "the narrowest screen (reflow at 320 CSS px)", width: 320, height: 640, arrangement: "column" },
  { name: "a small phone held sideways", width: 740, height: 360, finger: true, arrangement: "sides" },
  { name: "a large phone held sideways", width: 915, height: 412, finger: true, arrangement: "sides" },
  { name: "a 4.7-inch phone held sideways", width: 667, height: 375, finger: true, arrangement: "sides" },
];
// Viewports on either side of the drill's thresholds: the window's least
// viewport (792 x 429.75), the sides' least width (538) and the column's
// height down to the message under a finger (720).
const edges = [
  { width: 792, height: 430, arrangement: "window" },
  { width: 792, height: 429, arrangement: "sides" },
  { width: 538, height: 390, arrangement: "sides" },
  { width: 537, height: 390, arrangement: "column" },
  { width: 700, height: 719, arrangement: "sides" },
  { width: 700, height: 720, arrangement: "column" },
];
// The screens where the window is laid out as it is, scaled to fit.
const windowScreens = [
  { name: "a 1366 x 768 Chromebook", width: 1366, height: 768 },
  { name: "a 1024 x 768 tablet", width: 1024, height: 768 },
  { name: "a short laptop screen with a mouse", width: 1280, height: 500 },
  { name: "a 1920 x 1080 screen", width: 1920, height: 1080 },
];
// Zoom: the same screen at 100 % and at 200 % (half the viewport at twice
// the device pixels); the text grows on the screen by at least this much.
const zooms = [
  { width: 1366, height: 768, growth: 1.4 },
  { width: 1920, height: 1080, growth: 1 },
  { width: 1024, height: 768, growth: 1 },
];

// Each quantity label with the value box over its blank run, and the score
// label with the score box: the only controls that stand on one another.
const pairs = layout.boxesOverLabels;
const keys = Array.from({ length: 12 }, (_, i) => `Command2(${i})`);
const tabOrder = ["Command1", ...keys, "Command3", "Text7", "Command5", "Text12"];
// What a pupil reads a question by in the sides (the figure besides): the
// title and the quantities' pairs; and answers it with: the entry, the keys,
// enter and next, and the message.
const questionSide = ["Label10", ...pairs.slice(0, 6).flat()];
const answerSide = ["Text7", ...keys, "Command3", "Command5", "Label9"];
const walk = { forward: tabOrder.slice(tabOrder.indexOf("Text7") + 1), back: tabOrder.slice(0, -1).reverse() };

let served;
before(async () => {
  served = await servePage();
});
after(() => new Promise((done) => served.server.close(done)));

// The screen as this engine can give it: no narrower than its narrowest
// window, and with a finger only where it has touch. Says what it changed.
function screenFor(engine, screen, t) {
  const least = NARROWEST[engine.name] ?? 0;
  const width = Math.max(screen.width, least);
  const finger = Boolean(screen.finger) && engine.can.touch;
  if (width !== screen.width) {
    t.diagnostic(`${engine.name}'s window is at least ${least} px wide: checked at ${width} x ${screen.height} instead`);
  }
  if (screen.finger && !finger) {
    t.diagnostic(`${engine.name} cannot emulate a finger: checked with a mouse, keys of at least ${LEAST_TARGET} px`);
  }
  const options = { viewport: { width, height: screen.height }, deviceScaleFactor: screen.ratio ?? 1 };
  return { width, height: screen.height, finger, options: finger ? { ...options, hasTouch: true, isMobile: true } : options };
}

async function withDrill(engine, options, play, questions = [question]) {
  const context = await engine.browser.newContext(options);
  try {
    const page = await openDrill(context, served.url, questions, sharedCases.timeOfDay);
    await play(page, context);
    if (page.errors.length > 0) {
      throw page.errors[0];
    }
  } finally {
    await context.close();
  }
}

// What the page shows in its arrangement, in CSS pixels of the page (the
// page scrolled to its top): the arrangement (the window, or a grid of one
// column or of the two sides), the window's scale, every shown control's
// rectangle, its text's size on the screen and the size its row gives it,
// the figure's rectangle, and how far the page scrolls.
function measure(page) {
  return page.evaluate(() => {
    scrollTo(0, 0);
    const form = document.getElementById("Form1");
    const style = getComputedStyle(form);
    const tracks = style.gridTemplateColumns.split(" ").length;
    const scale = form.getBoundingClientRect().width / form.offsetWidth;
    const controls = {};
    for (const control of form.querySelectorAll(".control")) {
      if (!control.checkVisibility()) {
        continue;
      }
      const r = control.getBoundingClientRect();
      controls[control.id] = {
        rect: [r.left, r.top, r.width, r.height],
        button: control.classList.contains("button"),
        text: parseFloat(getComputedStyle(control).fontSize) * scale,
        own: parseFloat(control.style.fontSize),
      };
    }
    const root = document.documentElement;
    const figure = document.getElementById("Figure").getBoundingClientRect();
    return {
      arrangement: style.display !== "grid" ? "window" : tracks === 2 ? "sides" : "column",
      scale,
      figure: [figure.left, figure.top, figure.width, figure.height],
      form: [form.getBoundingClientRect().left, form.getBoundingClientRect().top],
      controls,
      viewport: [root.clientWidth, root.clientHeight],
      scroll: [root.scrollWidth, root.scrollHeight],
      ratio: devicePixelRatio,
    };
  });
}

const overlap = ([ax, ay, aw, ah], [bx, by, bw, bh]) => Math.min(ax + aw, bx + bw) - Math.max(ax, bx) > 0.5 && Math.min(ay + ah, by + bh) - Math.max(ay, by) > 0.5;
const isPair = (a, b) => pairs.some(([label, box]) => (a === label && b === box) || (a === box && b === label));

// Every control scrolled into view lies whole inside the viewport: what of
// it the client area shows (the window clips the next button's last pixel
// column).
function unreachable(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll("#Form1 .control")]
      .filter((control) => control.checkVisibility())
      .filter((control) => {
        control.scrollIntoView({ block: "nearest", inline: "nearest" });
        const r = control.getBoundingClientRect();
        const area = document.getElementById("Form1").getBoundingClientRect();
        const [left, top] = [Math.max(r.left, area.left), Math.max(r.top, area.top)];
        const [right, bottom] = [Math.min(r.right, area.right), Math.min(r.bottom, area.bottom)];
        return left < -0.5 || top < -0.5 || right > innerWidth + 0.5 || bottom > innerHeight + 0.5;
      })
      .map((control) => control.id),
  );
}

// Each shown value box between its label's symbol and unit, as in the
// window: the pairs that break this. (Whether the unit ends inside its
// label is the window's own matter, test_layout's.)
function captionsApart(page) {
  return page.evaluate((pairs) => {
    const range = document.createRange();
    const textRect = (node) => {
      range.selectNodeContents(node);
      return range.getBoundingClientRect();
    };
    return pairs
      .filter(([label]) => document.getElementById(label).checkVisibility())
      .filter(([labelName, boxName]) => {
        const label = document.getElementById(labelName);
        const box = document.getElementById(boxName).getBoundingClientRect();
        const symbol = textRect(label.firstChild);
        const unit = textRect(label.lastChild);
        return !(symbol.right <= box.left + 0.05 && unit.left >= box.right - 0.05);
      })
      .map(([label]) => label);
  }, pairs);
}

function press(page, driver, names) {
  return names.reduce((done, name) => done.then(() => driver.press(page, name)), Promise.resolve());
}

// The whole page where the engine can show it, but under an emulated
// finger, which chromium's whole-page screenshot drops. Firefox's driver
// puts a style of its own into the page to take it, which the page's policy
// refuses: that refusal is the screenshot's, not the page's error.
async function keepScreenshot(engine, page, name, finger) {
  const dir = process.env.OHM_DRILL_SCREENSHOTS;
  if (dir) {
    const path = join(dir, `arrangements-${engine.name}-${name.replace(/[^\w]+/g, "-")}.png`);
    const errors = page.errors.length;
    await page.screenshot({ path, fullPage: engine.name !== "webkit" && !finger });
    const own = page.errors.slice(errors).filter((error) => !/blocked an inline style/.test(error.message));
    page.errors.splice(errors, Infinity, ...own);
  }
}

// The WCAG contrast ratio of two colours [r, g, b].
function contrast(a, b) {
  const luminance = (rgb) => {
    const [r, g, b] = rgb.map((c) => c / 255).map((c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4));
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

// The figure's ground and line colours in a screenshot of it, the controls
// over it hidden for the moment: the commonest colour, and the commonest of
// those far from it.
async function figureColours(page, context) {
  const box = await page.locator("#Figure").boundingBox();
  const setControls = (visibility) =>
    page.evaluate((visibility) => document.querySelectorAll("#Form1 .control").forEach((c) => (c.style.visibility = visibility)), visibility);
  await setControls("hidden");
  const png = await page.screenshot({ clip: box });
  await setControls("");
  const decoder = await context.newPage();
  try {
    return await decoder.evaluate(async (png) => {
      const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const data = context.getImageData(0, 0, image.width, image.height).data;
      const counts = new Map();
      for (let i = 0; i < data.length; i += 4) {
        const key = `${data[i]},${data[i + 1]},${data[i + 2]}`;
        counts.set(key, (counts.get(key) ?? 0) + 1);
      }
      const ranked = [...counts].sort((a, b) => b[1] - a[1]).map(([key]) => key.split(",").map((c) => +c));
      const ground = ranked[0];
      const far = (c) => c.reduce((sum, v, i) => sum + Math.abs(v - ground[i]), 0) > 96;
      return { ground, line: ranked.find(far) ?? ground };
    }, png.toString("base64"));
  } finally {
    await decoder.close();
  }
}

// axe-core in the page: added past its content security policy where the
// engine can, else evaluated in it as the nearest thing.
async function axeViolations(engine, page) {
  if (engine.can.bypassCSP) {
    await page.addScriptTag({ content: axeSource });
  } else {
    await page.evaluate(axeSource);
  }
  const results = await page.evaluate(() => globalThis.axe.run(document));
  return results.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`);
}

for (const name of selectedEngines()) {
  describe(name, () => {
    let engine;
    before(async () => {
      engine = await launchEngine(name);
    });
    after(() => engine?.close());

    for (const screen of gridScreens) {
      const arranged = { column: "a column", sides: "the question beside the answer, both on the first screen," }[screen.arrangement];
      test(`${screen.name}: ${arranged} inside the width, nothing overlapping, text and keys large enough`, (t) => {
        const at = screenFor(engine, screen, t);
        return withDrill(engine, at.options, async (page) => {
          for (const moment of ["mid-question", "after a wrong answer"]) {
            if (moment !== "mid-question") {
              // From the top, as a pupil starts a question: the checks
              // below scrolled each control into view, and firefox scrolls
              // to the last of them again at its next layout until another
              // element is scrolled into view, whatever scrollTo did since.
              await page.evaluate(() => document.getElementById("Form1").scrollIntoView({ block: "start" }));
              if (screen.arrangement === "sides" && !engine.can.clickInPlace) {
                t.diagnostic(`${engine.name}'s driver scrolls whatever it clicks to the middle: the answer clicked in the page instead`);
                await page.evaluate((names) => names.forEach((name) => document.getElementById(name).click()), wrongAnswer);
              } else {
                await press(page, at.finger ? drivers.touch : drivers.mouse, wrongAnswer);
              }
              assert.equal((await readPage(page)).controls.Label9.text, wrongMessage);
              if (screen.arrangement === "sides") {
                assert.equal(await page.evaluate(() => scrollY), 0, "answering scrolled the page");
              }
            }
            await keepScreenshot(engine, page, `${screen.name} ${moment}`, at.finger);
            const seen = await measure(page);
            assert.equal(seen.arrangement, screen.arrangement);
            assert.ok(Math.abs(seen.scale - 1) < 1e-6, `scaled by ${seen.scale}`);
            assert.ok(seen.scroll[0] <= seen.viewport[0], `the page scrolls sideways: ${seen.scroll[0]} > ${seen.viewport[0]}`);
            const names = Object.keys(seen.controls);
            for (const name of names) {
              const [x, , width, height] = seen.controls[name].rect;
              assert.ok(width > 0 && height > 0, `${name} has no size`);
              assert.ok(x >= -0.5 && x + width <= seen.viewport[0] + 0.5, `${name} [${seen.controls[name].rect}] leaves the viewport's width ${seen.viewport[0]}`);
              assert.ok(seen.controls[name].text >= seen.controls[name].own - 0.01, `${name}: text ${seen.controls[name].text} px, the window's ${seen.controls[name].own} px`);
            }
            for (const [i, a] of names.entries()) {
              for (const b of names.slice(i + 1)) {
                assert.ok(isPair(a, b) || !overlap(seen.controls[a].rect, seen.controls[b].rect), `${a} and ${b} overlap`);
              }
            }
            const buttons = Object.values(seen.controls).filter((c) => c.button);
            const smallestKey = Math.min(...buttons.flatMap((c) => c.rect.slice(2)));
            const smallestText = Math.min(...Object.values(seen.controls).map((c) => c.text));
            assert.ok(smallestKey >= (at.finger ? TOUCH_TARGET : LEAST_TARGET), `smallest key ${smallestKey} px`);
            if (screen.arrangement === "sides") {
              const shown = [["Figure", seen.figure], ...[...questionSide, ...answerSide].filter((name) => name in seen.controls).map((name) => [name, seen.controls[name].rect])];
              const below = shown.filter(([, [, y, , height]]) => y < -0.5 || y + height > seen.viewport[1] + 0.5).map(([name]) => name);
              assert.deepEqual(below, [], `not on the first screen, ${seen.viewport[1]} px high`);
              const [figureLeft, , figureWidth] = seen.figure;
              assert.ok(figureLeft + figureWidth <= seen.controls["Command2(7)"].rect[0], "the figure stands left of the keys");
              const foot = (names) => Math.max(...shown.filter(([name]) => names.includes(name)).map(([, [, y, , height]]) => y + height));
              t.diagnostic(
                `${at.width} x ${at.height} ${moment}: the question ends ${foot(["Figure", ...questionSide]).toFixed(1)} px down, ` +
                  `the answer ${foot(answerSide).toFixed(1)} px`,
              );
            }
            assert.deepEqual(await unreachable(page), []);
            assert.deepEqual(await captionsApart(page), []);
            const smallestTextOf = names.filter((name) => seen.controls[name].text === smallestText);
            t.diagnostic(
              `${at.width} x ${at.height} ${moment}: smallest text ${smallestText.toFixed(1)} CSS px (${smallestTextOf.join(", ")}), ` +
                `smallest key ${smallestKey.toFixed(1)} CSS px`,
            );
          }
        });
      });

      test(`${screen.name}: a whole run played there`, (t) => {
        const at = screenFor(engine, screen, t);
        const run = sharedCases.runs[0];
        return withDrill(engine, at.options, (page) => playRun(page, at.finger ? drivers.touch : drivers.mouse, run), run.questions);
      });
    }

    for (const screen of windowScreens) {
      test(`${screen.name}: the window as laid out, scaled to fit up to its size on 1366 x 768, centred`, () =>
        withDrill(engine, { viewport: { width: screen.width, height: screen.height } }, async (page) => {
          const seen = await measure(page);
          assert.equal(seen.arrangement, "window");
          const scale = Math.min(screen.width / WINDOW.width, screen.height / WINDOW.height, LARGEST_SCALE);
          // Read back to a 60th of a CSS pixel (firefox's unit) over the window's width.
          assert.ok(Math.abs(seen.scale - scale) < 1 / 60 / WINDOW.width, `scale ${seen.scale} instead of ${scale}`);
          assert.ok(Math.abs(seen.form[0] - Math.round((screen.width - WINDOW.width * scale) / 2)) <= 1, "centred across");
          assert.ok(Math.abs(seen.form[1] - Math.round((screen.height - WINDOW.height * scale) / 2)) <= 1, "centred down");
          for (const [name, want] of Object.entries(layout.rects)) {
            const got = seen.controls[name];
            if (!got) {
              continue; // a pair this question hides
            }
            const inWindow = [(got.rect[0] - seen.form[0]) / scale, (got.rect[1] - seen.form[1]) / scale, got.rect[2] / scale, got.rect[3] / scale];
            inWindow.forEach((value, i) => assert.ok(Math.abs(value - want[i]) < 0.05, `${name}: [${inWindow}] instead of [${want}]`));
          }
        }));
    }

    test("each arrangement on its side of the drill's thresholds", async (t) => {
      for (const edge of edges) {
        await withDrill(engine, { viewport: { width: edge.width, height: edge.height } }, async (page) => {
          const seen = await measure(page);
          t.diagnostic(`${edge.width} x ${edge.height}: ${seen.arrangement}`);
          assert.equal(seen.arrangement, edge.arrangement, `${edge.width} x ${edge.height}`);
          assert.ok(seen.scroll[0] <= seen.viewport[0], `${edge.width} x ${edge.height} scrolls sideways`);
        });
      }
    });

    for (const zoom of zooms) {
      test(`${zoom.width} x ${zoom.height} zoomed to 200 %: the text larger on the screen, everything reachable`, async (t) => {
        const sizes = [];
        for (const ratio of [1, 2]) {
          const viewport = { width: zoom.width / ratio, height: zoom.height / ratio };
          await withDrill(engine, { viewport, deviceScaleFactor: ratio }, async (page) => {
            const seen = await measure(page);
            assert.equal(seen.ratio, ratio);
            // The task title, 19 px in the window, in device pixels.
            sizes.push(seen.controls.Label10.text * seen.ratio);
            assert.ok(seen.scroll[0] <= seen.viewport[0], "the page scrolls sideways");
            assert.deepEqual(await unreachable(page), []);
          });
        }
        t.diagnostic(`the task title: ${sizes[0].toFixed(1)} device px at 100 %, ${sizes[1].toFixed(1)} at 200 %`);
        assert.ok(sizes[1] > sizes[0] * zoom.growth, `${sizes[1]} is not more than ${zoom.growth} times ${sizes[0]}`);
      });
    }

    test("the same controls, names, Tab order and announcements in the window, in the column and in the sides", async (t) => {
      const seen = [];
      for (const [width, height] of [
        [1024, 768],
        [Math.max(390, NARROWEST[name] ?? 0), 768],
        [844, 390],
      ]) {
        await withDrill(engine, { viewport: { width, height } }, async (page) => {
          const controls = await page.evaluate(() =>
            [...document.querySelectorAll("#Form1 > *")].map((e) => [e.id, e.getAttribute("aria-label"), e.tagName]),
          );
          const arrangement = (await measure(page)).arrangement;
          // From the entry box, where the focus starts, Tab to the last
          // control, then Shift+Tab back to the first.
          const visited = [];
          for (const key of [...walk.forward.map(() => "Tab"), ...walk.back.map(() => "Shift+Tab")]) {
            await page.keyboard.press(key);
            visited.push(await page.evaluate(() => document.activeElement.id));
          }
          await press(page, drivers.mouse, wrongAnswer);
          const { announcement } = await readPage(page);
          seen.push({ arrangement, controls, visited, announcement });
        });
      }
      t.diagnostic(`compared ${seen.map((s) => s.arrangement).join(" and ")}`);
      assert.deepEqual(seen.map((s) => s.arrangement), ["window", "column", "sides"]);
      assert.deepEqual(seen[1].controls, seen[0].controls);
      assert.deepEqual(seen[1].visited, seen[0].visited);
      assert.deepEqual(seen[0].visited, [...walk.forward, ...walk.back]);
      assert.equal(seen[0].controls.length, 55, "the figure and the 54 controls");
      assert.equal(seen[1].announcement, seen[0].announcement);
      assert.match(seen[0].announcement, /15/);
      assert.deepEqual(seen[2].controls, seen[0].controls);
      assert.deepEqual(seen[2].visited, seen[0].visited);
      assert.equal(seen[2].announcement, seen[0].announcement);
    });

    for (const [arrangement, screen] of [
      ["the window", { name: "1366 x 768", width: 1366, height: 768 }],
      ["the column", gridScreens[0]],
      ["the sides", gridScreens[1]],
    ]) {
      test(`axe-core finds no violation in ${arrangement}, mid-question and after a wrong answer`, (t) => {
        const at = screenFor(engine, screen, t);
        if (!engine.can.bypassCSP) {
          t.diagnostic(`${name} cannot bypass the page's CSP: axe-core evaluated in the page instead`);
        }
        const options = engine.can.bypassCSP ? { ...at.options, bypassCSP: true } : at.options;
        return withDrill(engine, options, async (page) => {
          assert.deepEqual(await axeViolations(engine, page), [], "mid-question");
          await press(page, at.finger ? drivers.touch : drivers.mouse, wrongAnswer);
          assert.deepEqual(await axeViolations(engine, page), [], "after a wrong answer");
        });
      });
    }

    for (const screen of [windowScreens[1], gridScreens[0]]) {
      test(`${screen.name} in forced colours: the figure and the borders in the system's colours, the circuit at least 3 : 1`, async (t) => {
        const at = screenFor(engine, screen, t);
        const context = await engine.browser.newContext({ ...at.options, forcedColors: "active", colorScheme: "light" }).catch(() => null);
        const forced = context && (await context.newPage().then(async (probe) => {
          const matches = await probe.evaluate(() => matchMedia("(forced-colors: active)").matches).catch(() => false);
          await probe.close();
          return matches;
        }));
        if (!forced) {
          await context?.close();
          // The nearest thing: the style sheet's rules for forced colours,
          // and the contrast of the system's own text and ground colours.
          t.diagnostic(`${name} cannot emulate forced colours here: checked the style sheet's forced-colours rules and the system colours' contrast`);
          return withDrill(engine, at.options, async (page) => {
            const found = await page.evaluate(() => {
              const rules = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules]);
              const forcedRules = rules.filter((rule) => rule.media?.mediaText.includes("forced-colors: active")).flatMap((rule) => [...rule.cssRules]);
              const probe = document.createElement("div");
              probe.style.cssText = "color: CanvasText; background: Canvas";
              document.body.append(probe);
              const style = getComputedStyle(probe);
              const colours = [style.color, style.backgroundColor].map((c) => c.match(/\d+/g).slice(0, 3).map(Number));
              probe.remove();
              return { stroke: forcedRules.find((r) => r.selectorText === "#Figure path")?.style.stroke, colours };
            });
            assert.equal(found.stroke?.toLowerCase(), "canvastext");
            assert.ok(contrast(...found.colours) >= 3);
          });
        }
        try {
          const page = await openDrill(context, served.url, [question]);
          await keepScreenshot(engine, page, `${screen.name} forced colours`, at.finger);
          const { ground, line } = await figureColours(page, context);
          const ratio = contrast(ground, line);
          t.diagnostic(`the circuit rgb(${line}) on rgb(${ground}): ${ratio.toFixed(2)} : 1`);
          assert.ok(ratio >= 3, `the circuit rgb(${line}) on rgb(${ground}) is ${ratio.toFixed(2)} : 1`);
          const borders = await page.evaluate(() =>
            [...document.querySelectorAll("#Form1 .button, #Form1 .text-box, #Form1 .bordered")]
              .filter((control) => control.checkVisibility())
              .map((control) => [control.id, getComputedStyle(control).borderTopColor, getComputedStyle(control).borderTopStyle]),
          );
          const systemBorders = await page.evaluate(() => {
            const probe = document.createElement("div");
            document.body.append(probe);
            const colours = ["CanvasText", "ButtonBorder", "ButtonText"].map((colour) => {
              probe.style.color = colour;
              return getComputedStyle(probe).color;
            });
            probe.remove();
            return colours;
          });
          for (const [id, colour, style] of borders) {
            assert.ok(systemBorders.includes(colour), `${id}'s border ${colour} is none of the system's ${systemBorders}`);
            assert.notEqual(style, "inset", `${id}'s border is drawn in shades`);
          }
        } finally {
          await context.close();
        }
      });
    }
  });
}
