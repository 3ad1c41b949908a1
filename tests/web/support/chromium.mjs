// Debian's chromium, headless, driven by playwright-core (which downloads no
// browser of its own).
import { chromium } from "playwright-core";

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
export function launchChromium() {
  return chromium.launch({ executablePath, headless: true, args: CHROMIUM_FLAGS });
}
