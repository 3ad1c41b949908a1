// The whole drills of tests/shared/drill_runs.json, which every front end's
// tests play: the cases, and one run played on a page by a driver (a mouse,
// touch, the keyboard alone), checked after every step.
import { readFileSync } from "node:fs";
import { join } from "node:path";

import { sourceRoot } from "./browser.mjs";
import { readPage } from "./drill_page.mjs";
import { checkShown } from "./expect.mjs";

export const sharedCases = JSON.parse(readFileSync(join(sourceRoot, "tests", "shared", "drill_runs.json"), "utf8"));

// Plays the steps of a run on a page that shows its first question.
export async function playRun(page, driver, run) {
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
}
