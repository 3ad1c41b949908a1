// ohm-drill.html, the whole drill in one file, as a teacher hands it out:
// opened from a file:// address with no network, in every engine, it plays
// the shared whole drills exactly as the served page does; it holds every
// file it needs (script, WebAssembly, style, fonts and their licence
// notice) and names no other.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";

import { webDir } from "./support/browser.mjs";
import { drivers, openDrill } from "./support/drill_page.mjs";
import { launchEngine, selectedEngines } from "./support/engines.mjs";
import { playRun, sharedCases } from "./support/shared_runs.mjs";

const file = join(webDir, "ohm-drill.html");
const fileUrl = pathToFileURL(file).href;

test("the file names no other file and holds the fonts' licence", () => {
  const page = readFileSync(file, "utf8");
  const references = [...page.matchAll(/\b(?:src|href)="([^"]*)"|url\("?([^")]*)"?\)/g)].map((m) => m[1] ?? m[2]);
  assert.ok(references.length > 0);
  for (const reference of references) {
    assert.match(reference, /^(data:|$)/, `the file refers to ${reference}`);
  }
  assert.match(page, /<template id="FontLicence">[\s\S]*IPA Font License Agreement v1\.0/);
  assert.match(page, /font-src data:/, "the page's policy lets fonts come only from inside it");
});

for (const name of selectedEngines()) {
  let engine;
  before(async () => {
    engine = await launchEngine(name);
  });
  after(() => engine?.close());

  for (const run of sharedCases.runs) {
    test(`${name}: from a file, by mouse: ${run.name}`, async (t) => {
      // With the network off where the engine can turn it off; a file that
      // needs nothing from elsewhere plays the same either way.
      const context = await engine.browser.newContext({
        viewport: { width: 1024, height: 768 },
        ...(engine.can.offline ? { offline: true } : {}),
      });
      if (!engine.can.offline) {
        t.diagnostic(`${name} cannot turn the network off here; the file's references are checked above`);
      }
      const fetched = [];
      if (engine.can.requests) {
        context.on("request", (request) => fetched.push(request.url()));
      }
      try {
        const page = await openDrill(context, fileUrl, run.questions, sharedCases.timeOfDay);
        await playRun(page, drivers.mouse, run);
        assert.deepEqual(
          fetched.filter((url) => !url.startsWith("file:") && !url.startsWith("data:")),
          [],
          "nothing is fetched from elsewhere",
        );
        if (page.errors.length > 0) {
          throw page.errors[0];
        }
      } finally {
        await context.close();
      }
    });
  }
}
