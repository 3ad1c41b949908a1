// What every browser test and benchmark of the web page shares: the built
// page served on 127.0.0.1 on a free port, and a browser of each engine the
// run covers (see engines.mjs) to open it in.
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { after, before, describe } from "node:test";
import { fileURLToPath } from "node:url";

import { serve } from "../../../web/serve.mjs";
import { launchChromium } from "./chromium.mjs";
import { ENGINES, launchEngine, selectedEngines } from "./engines.mjs";

export { executablePath } from "./chromium.mjs";

export const sourceRoot = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "..");

// The built page: OHM_DRILL_WEB_DIR, or build-web/ in the source tree.
export const webDir = process.env.OHM_DRILL_WEB_DIR ?? join(sourceRoot, "build-web");

// Chromium, as the benchmarks drive it.
export const launchBrowser = launchChromium;

// Serves the built page; `url` is its address.
export async function servePage() {
  if (!existsSync(join(webDir, "index.html"))) {
    throw new Error(`${webDir}/index.html is missing: run make web first`);
  }
  const server = await serve(webDir, 0);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// The engine's browser and the served page for one test file, closed again
// by stop(): `name`, `browser` and `can` as engines.mjs gives them.
export async function startSession(engineName = "chromium") {
  const [engine, served] = await Promise.all([launchEngine(engineName), servePage()]);
  return {
    name: engine.name,
    browser: engine.browser,
    can: engine.can,
    url: served.url,
    server: served.server,
    async stop() {
      await engine.close();
      await new Promise((done) => served.server.close(done));
    },
  };
}

// The tests `define(session)` declares, once for each engine the run covers,
// each engine's in a suite named after it. `session` has the engine's
// `name` and `can` while the tests are declared, and the rest of its
// startSession() once the suite has begun.
export function forEachEngine(define) {
  for (const name of selectedEngines()) {
    describe(name, () => {
      const session = { name, can: ENGINES[name].can };
      before(async () => Object.assign(session, await startSession(name)));
      after(() => session.stop?.());
      define(session);
    });
  }
}
