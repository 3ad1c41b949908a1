// Whole drills played in the page by mouse clicks, by touch taps and by the
// keyboard alone, from the cases shared with the desktop's tests: after every
// step the page shows and announces what the drill decided.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { sourceRoot, startSession } from "./support/browser.mjs";
import { drivers, openDrill, readPage } from "./support/drill_page.mjs";
import { checkShown } from "./support/expect.mjs";

const cases = JSON.parse(readFileSync(join(sourceRoot, "tests", "shared", "drill_runs.json"), "utf8"));

let browser;
before(async () => {
  browser = await startSession();
});
after(() => browser.stop());

for (const [how, driver] of Object.entries(drivers)) {
  for (const run of cases.runs) {
    test(`${how}: ${run.name}`, async () => {
      const context = await browser.browser.newContext({
        viewport: { width: 1024, height: 768 },
        ...driver.contextOptions,
      });
      try {
        const page = await openDrill(context, browser.url, run.questions, cases.timeOfDay);
        checkShown(await readPage(page), run.start, "at the start");
        for (const [number, step] of run.steps.entries()) {
          if (step.type !== undefined) {
            await driver.type(page, step.type);
          }
          for (const name of step.press ?? []) {
            await driver.press(page, name);
          }
          if (step.key !== undefined) {
            await page.keyboard.press(step.key);
          }
          const where = `step ${number + 1} (${step.note ?? step.press?.join(" ") ?? `type ${step.type}`})`;
          checkShown(await readPage(page), step.expect ?? {}, where);
        }
        if (page.errors.length > 0) {
          throw page.errors[0];
        }
      } finally {
        await context.close();
      }
    });
  }
}
