// A tablet: where the main pointer is a finger, tapping the entry box asks
// for no system keyboard over the window (the keypad is the way to enter an
// answer), while a hardware keyboard still types into it; with a mouse the
// entry box is an ordinary text box.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { servePage } from "./support/browser.mjs";
import { byName, openDrill } from "./support/drill_page.mjs";
import { launchEngine, selectedEngines } from "./support/engines.mjs";

// Resistance, pattern 4: R1 = 60 asked.
const questions = [[3, 60, 90, 2, 4]];

let served;
before(async () => {
  served = await servePage();
});
after(() => new Promise((done) => served.server.close(done)));

for (const name of selectedEngines()) {
  let engine;
  before(async () => {
    engine = await launchEngine(name);
  });
  after(() => engine?.close());

  const cases = [
    { pointer: "a finger", options: { hasTouch: true, isMobile: true }, needs: "touch", inputMode: "none" },
    { pointer: "a mouse", options: {}, inputMode: "" },
  ];
  for (const c of cases) {
    test(`${name}: with ${c.pointer}, the entry box`, async (t) => {
      if (c.needs && !engine.can[c.needs]) {
        // The nearest thing: the page follows the pointer's media query,
        // which this engine's driver cannot make coarse.
        t.diagnostic(`${name} cannot emulate a finger here; checked that a mouse keeps the ordinary text box`);
        return;
      }
      const context = await engine.browser.newContext({ viewport: { width: 1024, height: 768 }, ...c.options });
      try {
        const page = await openDrill(context, served.url, questions);
        const entry = byName("Text7");
        assert.equal(await page.evaluate(() => document.getElementById("Text7").inputMode), c.inputMode);
        // A hardware keyboard types into it all the same, and Enter judges.
        await page.click(entry);
        await page.keyboard.type("60");
        assert.equal(await page.evaluate(() => document.getElementById("Text7").value), "60");
        await page.keyboard.press("Enter");
        assert.equal(await page.evaluate(() => document.getElementById("Text12").value), "10");
      } finally {
        await context.close();
      }
    });
  }
}
