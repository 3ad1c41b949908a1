// What every browser test and benchmark of the web page shares: Debian's
// chromium, headless, driven by playwright-core (which downloads no browser
// of its own), and the built page served on 127.0.0.1 on a free port.
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

import { serve } from "../../../web/serve.mjs";

export const sourceRoot = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "..");

// The built page: OHM_DRILL_WEB_DIR, or build-web/ in the source tree.
export const webDir = process.env.OHM_DRILL_WEB_DIR ?? join(sourceRoot, "build-web");

// Flags that keep chromium from reaching out to anywhere on a closed network
// (it would wait on refused connections) and from needing a sandbox or a GPU.
const CHROMIUM_FLAGS = [
  "--headless",
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

export const executablePath = process.env.OHM_DRILL_CHROMIUM ?? "/usr/bin/chromium";

// A fresh browser (playwright gives it a fresh user-data-dir of its own).
export function launchBrowser() {
  return chromium.launch({ executablePath, headless: true, args: CHROMIUM_FLAGS });
}

// Serves the built page; `url` is its address.
export async function servePage() {
  if (!existsSync(join(webDir, "index.html"))) {
    throw new Error(`${webDir}/index.html is missing: run make web first`);
  }
  const server = await serve(webDir, 0);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// The browser and the served page for one test file, closed again by stop().
export async function startSession() {
  const [browser, served] = await Promise.all([launchBrowser(), servePage()]);
  return {
    browser,
    url: served.url,
    server: served.server,
    async stop() {
      await browser.close();
      await new Promise((done) => served.server.close(done));
    },
  };
}
