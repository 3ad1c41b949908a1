// Each engine the page is checked in (OHM_DRILL_ENGINES, all three unless
// told), got through engines.mjs, on a small page of its own: the viewport
// exactly as asked, an init script run before the page's scripts, a click
// that is a trusted mouse press, full-width digits typed, Tab and Shift+Tab,
// the page's errors heard, a screenshot that holds the page's own pixels at
// ratios 1 and 2 (and its own page's, with another open), and touch either
// working or refused. It guards the WebKit
// adapter and each engine's refusals of what it cannot do.
//
// OHM_DRILL_SCREENSHOTS=DIR keeps the screenshots there, for a person to see.
import assert from "node:assert/strict";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { after, before, describe, test } from "node:test";

import { serve } from "../../web/serve.mjs";
import { sourceRoot } from "./support/browser.mjs";
import { launchEngine, selectedEngines } from "./support/engines.mjs";

const fixture = join(sourceRoot, "tests", "web", "fixtures", "engines");
const viewport = { width: 1024, height: 768 };
const RED = [255, 0, 0];
const BLUE = [0, 0, 255];
const BLACK = [0, 0, 0];

// Client pixels and their colour (fixture.css): the marks' corners and the
// pixels just outside them.
const marks = [
  [[0, 0], RED],
  [[99, 99], RED],
  [[100, 100], BLACK],
  [[924, 668], BLUE],
  [[1023, 767], BLUE],
  [[923, 667], BLACK],
  [[150, 600], BLACK],
];

// In the page: the PNG's size and, for each client pixel, the colours of its
// first and last device pixels.
async function decode({ png, points, ratio }) {
  const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
  const image = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
  const canvas = new OffscreenCanvas(image.width, image.height);
  const context = canvas.getContext("2d");
  context.drawImage(image, 0, 0);
  const colour = (x, y) => [...context.getImageData(x, y, 1, 1).data.slice(0, 3)];
  return {
    size: [image.width, image.height],
    colours: points.map(([x, y]) => [colour(x * ratio, y * ratio), colour(x * ratio + ratio - 1, y * ratio + ratio - 1)]),
  };
}

function screenshotOptions(engine, ratio) {
  const dir = process.env.OHM_DRILL_SCREENSHOTS;
  return dir ? { path: join(dir, `engines-${engine}-ratio${ratio}.png`) } : {};
}

for (const name of selectedEngines()) {
  describe(name, () => {
    let engine;
    let server;
    let url;
    before(async () => {
      [engine, server] = await Promise.all([launchEngine(name), serve(fixture, 0)]);
      url = `http://127.0.0.1:${server.address().port}/`;
    });
    after(async () => {
      await engine?.close();
      if (server) {
        await new Promise((done) => server.close(done));
      }
    });

    // The fixture in a new context, opened with an init script; `errors`
    // gathers the page's errors as "pageerror ..." and "console ...".
    // `use(page, errors, context)`.
    async function withPage(options, use) {
      const context = await engine.browser.newContext({ viewport, ...options });
      try {
        const page = await context.newPage();
        const errors = [];
        page.on("pageerror", (error) => errors.push(`pageerror ${error.message}`));
        page.on("console", (message) => message.type() === "error" && errors.push(`console ${message.text()}`));
        await page.addInitScript((value) => {
          globalThis.fixturePreset = value;
        }, "set first");
        await page.goto(url);
        await page.waitForSelector("#Count");
        await use(page, errors, context);
      } finally {
        await context.close();
      }
    }

    for (const ratio of [1, 2]) {
      test(`ratio ${ratio}: the viewport is 1024 x 768 and a screenshot holds its pixels`, () =>
        withPage({ deviceScaleFactor: ratio }, async (page) => {
          const shown = await page.evaluate(() => ({
            inner: [innerWidth, innerHeight],
            client: [document.documentElement.clientWidth, document.documentElement.clientHeight],
            ratio: devicePixelRatio,
          }));
          assert.deepEqual(shown, { inner: [1024, 768], client: [1024, 768], ratio });
          const png = await page.screenshot(screenshotOptions(name, ratio));
          const points = marks.map(([point]) => point);
          const { size, colours } = await page.evaluate(decode, { png: png.toString("base64"), points, ratio });
          assert.deepEqual(size, [1024 * ratio, 768 * ratio]);
          marks.forEach(([point, want], i) => assert.deepEqual(colours[i], [want, want], `pixel (${point})`));
        }));
    }

    test("with two pages open, a screenshot shows its own page, not the one in front", () =>
      withPage({}, async (page, errors, context) => {
        const other = await context.newPage();
        await other.goto(url);
        await other.evaluate(() => document.getElementById("TopLeft").remove());
        const corner = async (shot) =>
          (await page.evaluate(decode, { png: (await shot).toString("base64"), points: [[0, 0]], ratio: 1 })).colours[0];
        assert.deepEqual(await corner(page.screenshot()), [RED, RED]);
        assert.deepEqual(await corner(other.screenshot()), [BLACK, BLACK]);
        assert.deepEqual(await corner(page.screenshot()), [RED, RED]);
      }));

    test("an init script runs first; a click, full-width typing, Tab and Shift+Tab act as a person's", () =>
      withPage({}, async (page, errors) => {
        await page.click("#Count");
        await page.click("#Entry");
        await page.keyboard.type("１５");
        await page.keyboard.press("Tab");
        const state = () =>
          page.evaluate(() => ({
            ...globalThis.fixtureSeen,
            entry: document.getElementById("Entry").value,
            focused: document.activeElement.id,
          }));
        assert.deepEqual(await state(), {
          preset: "set first",
          pointers: [{ type: "mouse", trusted: true }],
          clicks: 1,
          entry: "１５",
          focused: "After",
        });
        await page.keyboard.press("Shift+Tab");
        await page.keyboard.press("End");
        await page.keyboard.press("Backspace");
        const back = await state();
        assert.deepEqual([back.focused, back.entry], ["Entry", "１"]);
        assert.deepEqual(errors, []);
      }));

    test("the page's errors are heard: what a handler logs and what it throws", () =>
      withPage({}, async (page, errors) => {
        await page.click("#Fail");
        // Playwright hears them in its own time; the adapter when it next asks.
        for (let tries = 0; errors.length < 2 && tries < 50; ++tries) {
          await page.evaluate(() => 0);
          await sleep(20);
        }
        assert.deepEqual(errors.sort(), ["console fixture: logged", "pageerror fixture: thrown"]);
      }));

    test("touch: a tap is a trusted touch, or the engine refuses touch", async () => {
      if (engine.can.touch) {
        await withPage({ hasTouch: true }, async (page) => {
          await page.tap("#Count");
          const seen = await page.evaluate(() => globalThis.fixtureSeen);
          assert.deepEqual([seen.pointers, seen.clicks], [[{ type: "touch", trusted: true }], 1]);
        });
      } else {
        await assert.rejects(engine.browser.newContext({ viewport, hasTouch: true }), /touch/);
        await withPage({}, (page) => assert.rejects(page.tap("#Count"), /touch/));
      }
    });
  });
}
