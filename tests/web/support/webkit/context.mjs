// A browser context in WebKit, playwright's way: its own browser with
// nothing shared with another context. Each is a MiniBrowser of its own,
// started by a WebKitWebDriver of its own (which passes on GDK_SCALE for the
// device-pixel ratio) on a virtual display of its own (so that no other
// context's window covers its pages in a screenshot), with its own data
// folders. A page is one of its windows.
import { rmSync } from "node:fs";
import { mkdtemp } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { endAtExit } from "../exit_cleanup.mjs";
import { startVirtualDisplay } from "../virtual_display.mjs";
import { newSession } from "../webdriver.mjs";
import { startWebKitDriver } from "./driver.mjs";
import { startFront } from "./front.mjs";
import { WebKitPage } from "./page.mjs";
import { screenFor } from "./screen.mjs";

export const miniBrowserPath =
  process.env.OHM_DRILL_MINIBROWSER ?? "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

const DEFAULT_VIEWPORT = { width: 1280, height: 720 };
// Evaluations may wait long (a service worker installing the page's files).
const SCRIPT_TIMEOUT_MS = 120_000;

// Refuses what WebKit's driver cannot give rather than ignoring it. Taken:
// bypassCSP, which holds anyway for the scripts a test adds (they run
// through WebDriver, which the page's policy does not govern); the page's
// own scripts still meet its policy.
function checkOptions({ viewport, deviceScaleFactor = 1, hasTouch, isMobile, offline, ...rest }) {
  const unknown = Object.keys(rest).filter((name) => name !== "bypassCSP");
  if (unknown.length > 0) {
    throw new Error(`WebKit contexts take no ${unknown.join(", ")}`);
  }
  if (hasTouch || isMobile || offline) {
    throw new Error("WebKit's driver has no touch, mobile or offline emulation: see engine.can");
  }
  if (!Number.isInteger(deviceScaleFactor) || deviceScaleFactor < 1) {
    throw new Error(`WebKit's device-pixel ratio comes from GDK_SCALE, a whole number, not ${deviceScaleFactor}`);
  }
  return { viewport: viewport ?? DEFAULT_VIEWPORT, scale: deviceScaleFactor };
}

export class WebKitContext {
  static async open(options = {}) {
    const { viewport, scale } = checkOptions(options);
    const context = new WebKitContext(viewport, scale);
    try {
      await context.#start();
    } catch (error) {
      await context.close();
      throw error;
    }
    return context;
  }

  #stops = [];
  #fronts = new Map();
  #initScripts = [];
  #unusedWindow = null;
  #queue = Promise.resolve();
  #current = null;
  #pages = [];

  constructor(viewport, scale) {
    this.viewport = viewport;
    this.scale = scale;
  }

  async #start() {
    const home = await mkdtemp(join(tmpdir(), "ohm-drill-webkit-"));
    const removeHome = () => rmSync(home, { recursive: true, force: true });
    const cancelRemoval = endAtExit(removeHome);
    this.#stops.push(() => {
      cancelRemoval();
      removeHome();
    });
    this.screen = screenFor(this.viewport, this.scale);
    const virtual = await startVirtualDisplay(this.screen);
    this.#stops.push(virtual.stop);
    this.display = virtual.display;
    const driver = await startWebKitDriver({
      DISPLAY: virtual.display,
      GDK_SCALE: String(this.scale),
      XDG_RUNTIME_DIR: home,
      XDG_CONFIG_HOME: join(home, "config"),
      XDG_DATA_HOME: join(home, "data"),
      XDG_CACHE_HOME: join(home, "cache"),
    });
    this.#stops.push(driver.stop);
    this.session = await newSession(driver.base, {
      "webkitgtk:browserOptions": { binary: miniBrowserPath, args: ["--automation"] },
      timeouts: { script: SCRIPT_TIMEOUT_MS },
    });
    this.#stops.push(() => this.session.end().catch(() => {}));
    this.#unusedWindow = this.#current = await this.session.currentWindow();
  }

  // A new page in front, its viewport the context's; the first one is the
  // browser's first window.
  async newPage() {
    const handle = this.#unusedWindow ?? (await this.session.newWindow());
    this.#unusedWindow = null;
    const page = new WebKitPage(this, handle);
    this.#pages.push(page);
    await page.setViewportSize(this.viewport);
    await page.bringToFront();
    return page;
  }

  // Runs `work` with `handle` the driver's current window, one at a time:
  // WebDriver sends every command to its one current window.
  inWindow(handle, work) {
    const turn = this.#queue.then(async () => {
      if (this.#current !== handle) {
        await this.session.switchToWindow(handle);
        this.#current = handle;
      }
      return work(this.session);
    });
    this.#queue = turn.catch(() => {});
    return turn;
  }

  // Init scripts run in every page of the context loaded afterwards (a
  // page's own go to its context: a request does not say which page asks).
  async addInitScript(script, arg) {
    const source = typeof script === "function" ? `(${script})(${JSON.stringify(arg)});` : String(script);
    this.#initScripts.push(source);
  }

  // The address of `url` seen through the context's front for its origin.
  async throughFront(url) {
    const address = new URL(url);
    if (address.protocol !== "http:") {
      return url;
    }
    if (!this.#fronts.has(address.origin)) {
      this.#fronts.set(address.origin, startFront(address.origin, () => this.#initScripts));
    }
    const front = await this.#fronts.get(address.origin);
    return `${front.origin}${address.pathname}${address.search}${address.hash}`;
  }

  pages() {
    return [...this.#pages];
  }

  // Closes the page's window. The browser's last window is kept instead,
  // blank, for the context's next page: WebDriver ends the session with its
  // last window, where playwright's context outlives its pages.
  async closePage(page) {
    this.#pages = this.#pages.filter((open) => open !== page);
    if (this.#pages.length === 0 && this.#unusedWindow === null) {
      await this.inWindow(page.handle, (session) => session.navigate("about:blank"));
      this.#unusedWindow = page.handle;
      return;
    }
    await this.inWindow(page.handle, (session) => session.closeWindow());
    if (this.#current === page.handle) {
      this.#current = null;
    }
  }

  async setOffline() {
    throw new Error("WebKit's driver cannot take the browser offline: see engine.can.offline");
  }

  async close() {
    const fronts = [...this.#fronts.values()];
    this.#fronts.clear();
    await Promise.all(fronts.map(async (front) => (await front).close()));
    for (const stop of this.#stops.reverse()) {
      await stop();
    }
    this.#stops = [];
    this.#pages = [];
  }
}
