// The page for screen readers and for axe-core: Japanese throughout, every
// control named as on the desktop, the figure an image with the session's
// description, one polite live region, and no violation that axe-core finds
// at the start, after a wrong answer, after a right answer and at the end.
// In each engine the run covers.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { test } from "node:test";

import { forEachEngine } from "./support/browser.mjs";
import { drivers, openDrill, readPage } from "./support/drill_page.mjs";
import { addTestScript, scriptContextOptions } from "./support/scripts.mjs";

const axePath = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

async function violations(page) {
  const results = await page.evaluate(() => globalThis.axe.run(document));
  return results.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`);
}

forEachEngine((browser) => {
  // axe-core is put into the page by the test, past the page's own content
  // security policy; how, where the engine cannot bypass it, is told.
  async function openForAxe(t) {
    const context = await browser.browser.newContext({
      viewport: { width: 1024, height: 768 },
      ...scriptContextOptions(browser),
    });
    const page = await openDrill(context, browser.url, [[3, 60, 90, 3, 4]]);
    const note = await addTestScript(page, browser, axePath);
    if (note) {
      t.diagnostic(note);
    }
    return { context, page };
  }

  test("axe-core finds no violation at the start, after a wrong answer, after a right answer and at the end", async (t) => {
    const { context, page } = await openForAxe(t);
    try {
      const press = (...names) => names.reduce((done, name) => done.then(() => drivers.mouse.press(page, name)), Promise.resolve());
      assert.deepEqual(await violations(page), [], "at the start");
      await press("Command2(1)", "Command2(5)", "Command2(0)", "Command3");
      assert.equal((await readPage(page)).controls.Label9.text, "正解は 60");
      assert.deepEqual(await violations(page), [], "after a wrong answer");
      await press("Command2(6)", "Command2(0)", "Command3");
      assert.equal((await readPage(page)).controls.Text12.text, "10");
      assert.deepEqual(await violations(page), [], "after a right answer");
      await press("Command1");
      assert.equal((await readPage(page)).run, "ended");
      assert.deepEqual(await violations(page), [], "at the end");
    } finally {
      await context.close();
    }
  });

  test("every control is named as on the desktop, the figure describes the question, one polite live region speaks", async (t) => {
    const { context, page } = await openForAxe(t);
    try {
      const names = () =>
        page.evaluate(() => {
          // Hidden pairs are named too, for the questions that show them.
          const hidden = [...document.querySelectorAll("#Form1 .control[hidden]")];
          hidden.forEach((element) => (element.hidden = false));
          const named = {};
          globalThis.axe.setup(document);
          for (const element of document.querySelectorAll("#Form1 .control, #Figure, #NewRun")) {
            named[element.id] = globalThis.axe.commons.text.accessibleText(element);
          }
          globalThis.axe.teardown();
          hidden.forEach((element) => (element.hidden = true));
          return named;
        });
      const page1 = await page.evaluate(() => ({
        lang: document.documentElement.lang,
        title: document.title,
        // The headings on the screen; the page's messages for a drill that
        // cannot start are not.
        headings: [...document.querySelectorAll("h1")].filter((h) => h.checkVisibility()).map((h) => h.textContent),
        live: [...document.querySelectorAll("[aria-live]")].map((e) => [e.id, e.getAttribute("aria-live")]),
        figureRole: document.getElementById("Figure").getAttribute("role"),
      }));
      assert.deepEqual(page1, {
        lang: "ja",
        title: "オームの法則（直列）",
        headings: ["電流・電圧・抵抗の練習"],
        live: [["Announcer", "polite"]],
        figureRole: "img",
      });
      const start = await names();
      const digits = "０１２３４５６７８９";
      const expected = {
        Command1: "終了",
        Command3: "入力",
        Command5: "次の問題",
        "Command2(10)": "クリア",
        "Command2(11)": "小数点",
        Text7: "解答欄",
        Text12: "得点",
        Text11: "クレジット",
        Text5: "Ｒ１（Ω）",
        Text8: "Ｒ２（Ω）",
        Text4: "Ｅ１（Ｖ）",
        Text9: "Ｅ２（Ｖ）",
        Text10: "Ｅ（Ｖ）",
        Text6: "Ｉ（Ａ）",
        "Text1(3)": "第3問",
        "Text2(3)": "第3問 未解答",
        Figure: "抵抗Ｒ１と抵抗Ｒ２を電池につないだ直列回路。Ｅ１ 18 Ｖ、Ｉ 0.3 Ａ、抵抗を求めよう（Ｒ１）",
      };
      for (let d = 0; d <= 9; ++d) {
        expected[`Command2(${d})`] = digits[d];
      }
      // Names as axe computes them: runs of blanks, ideographic spaces
      // included, read as one.
      const spoken = (text) => text.replace(/\s+/g, " ").trim();
      for (const [name, want] of Object.entries(expected)) {
        assert.equal(spoken(start[name]), spoken(want), name);
      }
      await drivers.mouse.press(page, "Command2(6)");
      await drivers.mouse.press(page, "Command2(0)");
      await drivers.mouse.press(page, "Command3");
      assert.equal((await names())["Text2(1)"], "第1問 正解");
      assert.equal((await readPage(page)).announcement, "正解。得点 10 点");
      await drivers.mouse.press(page, "Command1");
      assert.equal((await names()).NewRun, "もう一度");
      assert.equal((await readPage(page)).focused, "NewRun");
    } finally {
      await context.close();
    }
  });
});
