// A page in WebKit with the part of playwright's Page that the page tests
// use, over WebDriver classic: scripts run by WebDriver's execute, clicks and
// keys as WebDriver actions (real input events, so :active and the focus
// follow them as they follow a mouse and a keyboard), screenshots from the
// virtual display.
import { readFile, writeFile } from "node:fs/promises";
import { setTimeout as sleep } from "node:timers/promises";

import { insertAtFocus } from "../insert_text.mjs";
import { inState, NEWS, pointFor, scriptFor } from "./in_page.mjs";
import { pressActions, typeActions } from "./keys.mjs";
import { asEvents } from "./page_errors.mjs";
import { grabSettled } from "./screen.mjs";

const WAIT_MS = 30_000;
const POLL_MS = 50;
// MiniBrowser's window is never narrower than its toolbar, which leaves the
// page a viewport of 447 px at the least.
export const NARROWEST_VIEWPORT_WIDTH = 447;

export class WebKitPage {
  #listeners = { pageerror: [], console: [] };
  #chromeTop = 0;
  #viewport = null;
  #url = "about:blank";

  constructor(context, handle) {
    this.context = context;
    this.handle = handle;
    this.mouse = {
      move: (x, y) => this.#pointer([{ type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport" }]),
      down: ({ button = "left" } = {}) => this.#pointer([{ type: "pointerDown", button: BUTTONS[button] }]),
      up: ({ button = "left" } = {}) => this.#pointer([{ type: "pointerUp", button: BUTTONS[button] }]),
      click: (x, y) => this.#clickAt({ x: Math.round(x), y: Math.round(y) }),
    };
    this.keyboard = {
      press: (key) => this.#keys(pressActions(key)),
      type: (text) => this.#keys(typeActions(text)),
      insertText: (text) => this.evaluate(insertAtFocus, text),
    };
  }

  #run(work) {
    return this.context.inWindow(this.handle, work);
  }

  // "pageerror" (an Error) and "console" (a message) as playwright has them;
  // heard each time the adapter asks the page, so after the command that
  // caused them.
  on(event, listener) {
    if (!(event in this.#listeners)) {
      throw new Error(`WebKit pages report no "${event}" events`);
    }
    this.#listeners[event].push(listener);
    return this;
  }

  #hear({ errors, href }) {
    this.#url = href;
    for (const [event, payload] of asEvents(errors)) {
      this.#listeners[event].forEach((listener) => listener(payload));
    }
  }

  async #takeNews() {
    this.#hear(await this.#run((session) => session.execute(`return ${NEWS};`)));
  }

  async goto(url) {
    const address = await this.context.throughFront(url);
    await this.#run((session) => session.navigate(address));
    await this.#takeNews();
    return null;
  }

  async reload() {
    await this.#run((session) => session.command("POST", "/refresh", {}));
    await this.#takeNews();
    return null;
  }

  // The page's address when the adapter last asked it: at the front's
  // origin for a page loaded through the front.
  url() {
    return this.#url;
  }

  addInitScript(script, arg) {
    return this.context.addInitScript(script, arg);
  }

  // A function (given its argument, which must survive JSON) or an
  // expression, as playwright's evaluate takes them; async ones awaited.
  async evaluate(script, arg) {
    const body = typeof script === "function" ? `(${script})(arg)` : script;
    const answer = await this.#run((session) => session.executeAsync(scriptFor(body), arg === undefined ? [] : [arg]));
    this.#hear(answer.news);
    if ("thrown" in answer) {
      const error = new Error(`page.evaluate: ${answer.thrown}`);
      error.stack = `${error.message}\n${answer.stack}`;
      throw error;
    }
    return answer.isUndefined ? undefined : answer.value;
  }

  async waitForFunction(script, arg, { timeout = WAIT_MS } = {}) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(script, arg);
      if (value) {
        return value;
      }
      if (Date.now() > deadline) {
        throw new Error(`page.waitForFunction: still false after ${timeout} ms`);
      }
      await sleep(POLL_MS);
    }
  }

  // Waits until the element is visible ("attached", "hidden" and "detached"
  // as in playwright); answers true, not an element handle.
  async waitForSelector(selector, { state = "visible", timeout = WAIT_MS } = {}) {
    try {
      return await this.waitForFunction(inState, { selector, state }, { timeout });
    } catch (error) {
      throw new Error(`page.waitForSelector: ${selector} not ${state} after ${timeout} ms`, { cause: error });
    }
  }

  // A mouse click at the element's centre; like playwright's, it fails when
  // something else is there unless forced.
  async click(selector, { force = false, timeout = WAIT_MS } = {}) {
    await this.waitForSelector(selector, { timeout });
    const point = await this.evaluate(pointFor, selector);
    if (!point.hits && !force) {
      throw new Error(`page.click: something else covers ${selector} at (${point.x}, ${point.y})`);
    }
    await this.#clickAt(point);
  }

  async tap() {
    throw new Error("WebKit's driver has no touch input (its touch pointers arrive as a mouse): see engine.can.touch");
  }

  async #clickAt({ x, y }) {
    await this.#pointer([
      { type: "pointerMove", x, y, origin: "viewport" },
      { type: "pointerDown", button: 0 },
      { type: "pointerUp", button: 0 },
    ]);
  }

  async #pointer(actions) {
    await this.#run((session) =>
      session.performActions([{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions }]),
    );
    await this.#takeNews();
  }

  async #keys(actions) {
    await this.#run((session) => session.performActions([{ type: "key", id: "keyboard", actions }]));
    await this.#takeNews();
  }

  focus(selector) {
    return this.evaluate((selector) => document.querySelector(selector).focus(), selector);
  }

  inputValue(selector) {
    return this.evaluate((selector) => document.querySelector(selector).value, selector);
  }

  // A script file or text run as a function body through WebDriver, so the
  // page's content security policy does not stop it (as with bypassCSP).
  async addScriptTag({ path, content }) {
    const source = content ?? (await readFile(path, "utf8"));
    await this.#run((session) => session.execute(source));
  }

  waitForTimeout(ms) {
    return sleep(ms);
  }

  viewportSize() {
    return this.#viewport;
  }

  // The window sized so that the page's viewport (innerWidth, innerHeight)
  // is the size asked for: the browser's toolbar measured and added.
  async setViewportSize({ width, height }) {
    if (width < NARROWEST_VIEWPORT_WIDTH) {
      throw new Error(`WebKit's viewport is at least ${NARROWEST_VIEWPORT_WIDTH} px wide, not ${width}: see engines.mjs's fitViewport`);
    }
    // A window just opened or just resized reports sizes that are still
    // changing (an inner size of 0, or the old one): read them until two
    // readings agree on a window that holds its page.
    const measure = async (session) => {
      let last = null;
      for (let tries = 0; tries < 40; ++tries) {
        const sizes = await session.execute("return [innerWidth, innerHeight, outerWidth, outerHeight]");
        const [innerWidth, innerHeight, outerWidth, outerHeight] = sizes;
        const sound = innerWidth > 0 && innerHeight > 0 && outerWidth >= innerWidth && outerHeight >= innerHeight;
        if (sound && last?.join() === sizes.join()) {
          return sizes;
        }
        last = sizes;
        await sleep(50);
      }
      return last;
    };
    await this.#run(async (session) => {
      let [innerWidth, innerHeight, outerWidth, outerHeight] = await measure(session);
      for (let tries = 0; tries < 3 && (innerWidth !== width || innerHeight !== height); ++tries) {
        await session.setWindowRect({ width: outerWidth + width - innerWidth, height: outerHeight + height - innerHeight });
        [innerWidth, innerHeight, outerWidth, outerHeight] = await measure(session);
      }
      if (innerWidth !== width || innerHeight !== height) {
        throw new Error(`WebKit's viewport is ${innerWidth} x ${innerHeight}, not ${width} x ${height}`);
      }
      // The toolbar is the only chrome, above the page.
      this.#chromeTop = outerHeight - innerHeight;
      const { scale, screen } = this.context;
      if (outerWidth * scale > screen.width || outerHeight * scale > screen.height) {
        throw new Error(`a window of ${outerWidth} x ${outerHeight} at ratio ${scale} is larger than the display`);
      }
    });
    this.#viewport = { width, height };
  }

  // This page's window at the display's top left, every other page's window
  // of the context parked beside the screen, out of the picture.
  async bringToFront() {
    const parkedX = this.context.screen.width / this.context.scale;
    for (const page of this.context.pages()) {
      const x = page === this ? 0 : parkedX;
      await this.context.inWindow(page.handle, (session) => session.setWindowRect({ x, y: 0 }));
    }
  }

  // The viewport (or `clip` in it) as the display shows it, in device pixels.
  async screenshot({ path, clip, fullPage } = {}) {
    if (fullPage) {
      throw new Error("WebKit screenshots show the viewport only");
    }
    await this.bringToFront();
    await this.evaluate(() => new Promise((painted) => requestAnimationFrame(() => requestAnimationFrame(painted))));
    const area = clip ?? { x: 0, y: 0, ...this.#viewport };
    const scale = this.context.scale;
    const rect = {
      x: Math.round(area.x * scale),
      y: Math.round((this.#chromeTop + area.y) * scale),
      width: Math.round(area.width * scale),
      height: Math.round(area.height * scale),
    };
    const png = await grabSettled(this.context.display, rect);
    if (path) {
      await writeFile(path, png);
    }
    return png;
  }

  close() {
    return this.context.closePage(this);
  }
}

const BUTTONS = { left: 0, middle: 1, right: 2 };
