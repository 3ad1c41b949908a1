// Whole drills played in the page by mouse clicks, by touch taps and by the
// keyboard alone, from the cases shared with the desktop's tests: after every
// step the page shows and announces what the drill decided. In each engine
// the run covers; one without touch input plays the touch runs by mouse
// clicks and says so.
import { test } from "node:test";

import { forEachEngine } from "./support/browser.mjs";
import { driversFor, openDrill } from "./support/drill_page.mjs";
import { playRun, sharedCases } from "./support/shared_runs.mjs";

forEachEngine((browser) => {
  for (const [how, driver] of Object.entries(driversFor(browser))) {
    for (const run of sharedCases.runs) {
      test(`${how}: ${run.name}`, async (t) => {
        if (driver.standIn) {
          t.diagnostic(driver.standIn);
        }
        const context = await browser.browser.newContext({
          viewport: { width: 1024, height: 768 },
          ...driver.contextOptions,
        });
        try {
          const page = await openDrill(context, browser.url, run.questions, sharedCases.timeOfDay);
          await playRun(page, driver, run);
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
