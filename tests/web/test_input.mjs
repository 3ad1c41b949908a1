// Input as pupils give it: a Japanese input method composing full-width
// digits into the entry box, quick taps on a tablet that neither zoom nor
// wait, and keys that show they are pressed. In each engine the run covers;
// where an engine's driver has no input method's composition or no touch,
// the test says so and gives the same input the nearest way it has.
import assert from "node:assert/strict";
import { test } from "node:test";

import { forEachEngine } from "./support/browser.mjs";
import { byName, drivers, openDrill, readPage } from "./support/drill_page.mjs";

forEachEngine((browser) => {
  async function withDrill(contextOptions, questions, play) {
    const context = await browser.browser.newContext(contextOptions);
    try {
      await play(await openDrill(context, browser.url, questions), context);
    } finally {
      await context.close();
    }
  }

  // An input method's way: the text is composed (shown underlined, not yet
  // entered), then committed. Without composition in the engine's driver, the
  // nearest: the composed characters typed as keys.
  async function compose(t, page, context, text) {
    await page.focus(byName("Text7"));
    if (!browser.can.compose) {
      t.diagnostic(`${browser.name}'s driver has no input method's composition: 「${text}」 is typed as keys instead`);
      await page.keyboard.type(text);
      return;
    }
    const cdp = await context.newCDPSession(page);
    await cdp.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
    await cdp.send("Input.insertText", { text });
    await cdp.detach();
  }

  for (const [question, composed, sought] of [
    [[2, 50, 20, 3, 5], "１５", "Text4"],
    [[1, 50, 40, 3, 1], "０．３", "Text6"],
  ]) {
    test(`an input method's 「${composed}」 is read by the drill and judged right`, (t) =>
      withDrill({ viewport: { width: 1024, height: 768 } }, [question], async (page, context) => {
        await compose(t, page, context, composed);
        assert.equal((await readPage(page)).controls.Text7.text, composed);
        await drivers.mouse.press(page, "Command3");
        const state = await readPage(page);
        assert.equal(state.controls["Text2(1)"].text, "○");
        assert.equal(state.controls.Text12.text, "10");
        assert.equal(state.controls[sought].text, composed);
        assert.equal(state.announcement, "正解。得点 10 点");
      }));
  }

  // Without touch and a mobile viewport in the engine's driver, the nearest:
  // the same quick presses by mouse clicks on a viewport of the tablet's size
  // and ratio.
  test("quick taps on a tablet: each tap is a key press, the page never zooms", (t) => {
    const tablet = { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2 };
    const touch = browser.can.touch && browser.can.mobile;
    if (!touch) {
      t.diagnostic(
        `${browser.name}'s driver has no touch or mobile viewport: the taps are mouse clicks on a 768 x 1024 viewport at ratio 2`,
      );
    }
    return withDrill(touch ? { ...tablet, hasTouch: true, isMobile: true } : tablet, [[2, 50, 20, 3, 5]], async (page) => {
      for (const key of ["Command2(5)", "Command2(5)", "Command2(5)", "Command2(11)", "Command2(11)"]) {
        await (touch ? page.tap(byName(key)) : page.click(byName(key)));
      }
      assert.equal((await readPage(page)).controls.Text7.text, " 5 5 5..");
      assert.equal(await page.evaluate(() => visualViewport.scale), 1);
      const touchActions = await page.evaluate(() => [
        ...new Set([...document.querySelectorAll("#Form1 .button")].map((key) => getComputedStyle(key).touchAction)),
      ]);
      assert.deepEqual(touchActions, ["manipulation"]);
    });
  });

  test("a key looks pressed while it is held down", () =>
    withDrill({ viewport: { width: 1024, height: 768 } }, [[2, 50, 20, 3, 5]], async (page) => {
      const look = () =>
        page.evaluate(() => {
          const style = getComputedStyle(document.getElementById("Command2(7)"));
          return `${style.backgroundColor} ${style.boxShadow}`;
        });
      const idle = await look();
      const key = await page.evaluate(() => {
        const { x, y, width, height } = document.getElementById("Command2(7)").getBoundingClientRect();
        return { x, y, width, height };
      });
      await page.mouse.move(key.x + key.width / 2, key.y + key.height / 2);
      await page.mouse.down();
      const held = await look();
      await page.mouse.up();
      assert.notEqual(held, idle);
      assert.equal(await look(), idle);
      assert.equal((await readPage(page)).controls.Text7.text, " 7");
    }));
});
