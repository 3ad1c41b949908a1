// Whole drills played in the page by mouse clicks, by touch taps and by the
// keyboard alone, from the cases shared with the desktop's tests: after every
// step the page shows and announces what the drill decided. In each engine
// the run covers; one without touch input plays the touch runs by mouse
// clicks and says so.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { forEachEngine, sourceRoot } from "./support/browser.mjs";
import { driversFor, openDrill, readPage } from "./support/drill_page.mjs";
import { checkShown } from "./support/expect.mjs";

const cases = JSON.parse(readFileSync(join(sourceRoot, "tests", "shared", "drill_runs.json"), "utf8"));

forEachEngine((browser) => {
  for (const [how, driver] of Object.entries(driversFor(browser))) {
    for (const run of cases.runs) {
      test(`${how}: ${run.name}`, async (t) => {
        if (driver.standIn) {
          t.diagnostic(driver.standIn);
        }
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
});
