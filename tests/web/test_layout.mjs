// The client area as laid out, at the viewports of the pupils' devices that
// show the window (Chromebook 1366 x 768, iPad 1024 x 768; held upright,
// 768 x 1024, the iPad shows the column: test_arrangements): every control at
// its rectangle of the window's layout, read back relative to #Form1 and
// divided by its scale; the captions whole beside their boxes; the keyboard
// order as on the desktop; which boxes a pupil can use. In each engine the
// run covers.
//
// OHM_DRILL_SCREENSHOTS=DIR keeps a screenshot of each viewport there, for a
// person to see the captions.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { forEachEngine, sourceRoot } from "./support/browser.mjs";
import { byName, openDrill } from "./support/drill_page.mjs";

const layout = JSON.parse(readFileSync(join(sourceRoot, "tests", "shared", "control_rects.json"), "utf8"));
const viewports = [
  [1366, 768],
  [1024, 768],
];
// Each quantity label with the value box over its blank run, and the score
// label with the score box: the only controls that stand on one another.
const pairs = layout.boxesOverLabels;
const tolerance = 0.05;
// The captions' bold as the engine makes it up (the page's faces have no
// bold), and made up as the widest engine does: WebKit on Apple's systems
// widens each glyph of a made-up bold, by a whole pixel in older releases
// (Firefox by a fraction of one). There the engine's own is turned off, so
// that each glyph is exactly one pixel wider than its face's advance.
const boldings = [
  ["", null],
  [", every glyph a pixel wider as a made-up bold may be", { fontSynthesis: "none", letterSpacing: "1px" }],
];
// How far a rectangle the engine reports may lie from the exact one, in CSS
// pixels: Firefox lays out in sixtieths of a pixel and rounds to them.
const rectRounding = { firefox: 1 / 60 };

// Every control shown (a question hides some pairs), then its rectangle in
// client-area pixels.
function controlRects(page) {
  return page.evaluate(() => {
    const form = document.getElementById("Form1");
    const area = form.getBoundingClientRect();
    const scale = area.width / form.offsetWidth;
    const rects = {};
    for (const control of form.querySelectorAll(".control")) {
      control.hidden = false;
      const r = control.getBoundingClientRect();
      rects[control.id] = [(r.left - area.left) / scale, (r.top - area.top) / scale, r.width / scale, r.height / scale];
    }
    return { rects, scale, area: [area.left, area.top, area.width, area.height] };
  });
}

forEachEngine((browser) => {
  async function withPage(viewport, check) {
    const context = await browser.browser.newContext({ viewport: { width: viewport[0], height: viewport[1] } });
    try {
      await check(await openDrill(context, browser.url, [[2, 30, 60, 5, 4]]));
    } finally {
      await context.close();
    }
  }

  for (const viewport of viewports) {
    test(`${viewport.join(" x ")}: the client area fills the viewport and every control stands at its rectangle`, () =>
      withPage(viewport, async (page) => {
        const { rects, scale, area } = await controlRects(page);
        const [width, height] = layout.clientArea;
        const scaleTolerance = 1e-6 + (rectRounding[browser.name] ?? 0) / area[2];
        assert.ok(Math.abs(scale - Math.min(viewport[0] / width, viewport[1] / height)) < scaleTolerance, `scale ${scale}`);
        assert.ok(Math.abs(area[0] + area[2] / 2 - viewport[0] / 2) <= 1, "centred across");
        assert.ok(Math.abs(area[1] + area[3] / 2 - viewport[1] / 2) <= 1, "centred down");
        assert.deepEqual(Object.keys(rects).sort(), Object.keys(layout.rects).sort());
        for (const [name, want] of Object.entries(layout.rects)) {
          rects[name].forEach((value, i) =>
            assert.ok(Math.abs(value - want[i]) < tolerance, `${name}: [${rects[name]}] instead of [${want}]`),
          );
        }
      }));

    for (const [how, bolding] of boldings) {
      test(`${viewport.join(" x ")}: each caption reads whole beside its value box${how}`, () =>
        withPage(viewport, async (page) => {
          if (process.env.OHM_DRILL_SCREENSHOTS && !bolding) {
            const file = `layout-${browser.name}-${viewport.join("x")}.png`;
            await page.screenshot({ path: join(process.env.OHM_DRILL_SCREENSHOTS, file) });
          }
          const measured = await page.evaluate(
            ({ pairs, bolding }) => {
              const form = document.getElementById("Form1");
              const scale = form.getBoundingClientRect().width / form.offsetWidth;
              const range = document.createRange();
              const textRect = (node) => {
                range.selectNodeContents(node);
                return range.getBoundingClientRect();
              };
              return pairs.map(([labelName, boxName]) => {
                const label = document.getElementById(labelName);
                label.hidden = false;
                Object.assign(label.style, bolding ?? {});
                document.getElementById(boxName).hidden = false;
                const box = document.getElementById(boxName).getBoundingClientRect();
                const outer = label.getBoundingClientRect();
                const before = textRect(label.firstChild);
                const after = textRect(label.lastChild);
                return {
                  labelName,
                  unit: label.lastChild.textContent,
                  // Client-area pixels relative to the label's left edge.
                  symbolRight: (before.right - outer.left) / scale,
                  unitLeft: (after.left - outer.left) / scale,
                  unitRight: (after.right - outer.left) / scale,
                  boxLeft: (box.left - outer.left) / scale,
                  boxRight: (box.right - outer.left) / scale,
                  labelWidth: outer.width / scale,
                  unitTop: (after.top - outer.top) / scale,
                };
              });
            },
            { pairs, bolding },
          );
          for (const m of measured) {
            const { labelName: name, unit } = m;
            assert.ok(unit.length > 0, `${name} has a unit after its blank run`);
            assert.ok(m.symbolRight <= m.boxLeft + tolerance, `${name}: symbol ends ${m.symbolRight}, box begins ${m.boxLeft}`);
            assert.ok(m.unitLeft >= m.boxRight - tolerance, `${name}: 「${unit}」 begins ${m.unitLeft}, box ends ${m.boxRight}`);
            assert.ok(m.unitRight <= m.labelWidth + tolerance, `${name}: 「${unit}」 ends ${m.unitRight}, label ${m.labelWidth}`);
          }
        }));
    }
  }

  // The focus starts in the entry box, where a keyboard pupil types the
  // answer; Tab goes on to the next button and the score, Shift+Tab walks the
  // whole order back to the exit button.
  test("Tab and Shift+Tab visit the buttons and boxes in the desktop's order, starting in the entry box", () =>
    withPage(viewports[0], async (page) => {
      const order = ["Command1", ...Array.from({ length: 12 }, (_, i) => `Command2(${i})`), "Command3", "Text7", "Command5", "Text12"];
      const start = order.indexOf("Text7");
      const focused = () => page.evaluate(() => document.activeElement.id);
      assert.equal(await focused(), order[start]);
      for (const name of order.slice(start + 1)) {
        await page.keyboard.press("Tab");
        assert.equal(await focused(), name);
      }
      for (const name of order.slice(0, -1).reverse()) {
        await page.keyboard.press("Shift+Tab");
        assert.equal(await focused(), name);
      }
    }));

  test("only the entry box takes typing; the score box can be read, the other boxes not even focused", () =>
    withPage(viewports[1], async (page) => {
      const states = await page.evaluate(() =>
        Object.fromEntries(
          [...document.querySelectorAll("#Form1 input")].map((box) => [box.id, { disabled: box.disabled, readOnly: box.readOnly }]),
        ),
      );
      for (const [name, state] of Object.entries(states)) {
        const usable = name === "Text7" || name === "Text12";
        assert.equal(state.disabled, !usable, `${name} disabled`);
        assert.equal(state.readOnly, name === "Text12", `${name} read-only`);
      }
      await page.click(byName("Text12"));
      await page.keyboard.type("99");
      assert.equal(await page.inputValue(byName("Text12")), "0");
      const unusable = ["Text8", "Text1(3)", "Text2(3)", "Text11"];
      const before = Object.fromEntries(
        await Promise.all(unusable.map(async (name) => [name, await page.inputValue(byName(name))])),
      );
      for (const name of unusable) {
        await page.click(byName(name), { force: true });
        assert.notEqual(await page.evaluate(() => document.activeElement.id), name, `${name} takes no focus`);
        await page.keyboard.type("7");
        assert.equal(await page.inputValue(byName(name)), before[name], `typing changes ${name}`);
      }
    }));
});
