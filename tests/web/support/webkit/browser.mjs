// WebKit as a playwright-like browser: what launching it means here is
// checking that its driver and browser are installed; each context then
// starts a browser of its own (see context.mjs).
import { access, constants } from "node:fs/promises";

import { WebKitContext, miniBrowserPath } from "./context.mjs";
import { driverPath } from "./driver.mjs";
import { NARROWEST_VIEWPORT_WIDTH } from "./page.mjs";
import { LARGEST_VIEWPORT } from "./screen.mjs";

// The viewports a page can be resized to: no narrower than the browser's
// window allows, no larger than the display made for the largest viewport
// the tests use (a context made with a larger one has a larger display).
export const webKitViewports = {
  minWidth: NARROWEST_VIEWPORT_WIDTH,
  maxWidth: LARGEST_VIEWPORT.width,
  maxHeight: LARGEST_VIEWPORT.height,
};

export async function launchWebKit() {
  for (const program of [driverPath, miniBrowserPath]) {
    await access(program, constants.X_OK).catch(() => {
      throw new Error(`${program} is missing: install webkit2gtk-driver`);
    });
  }
  const contexts = new Set();
  return {
    async newContext(options) {
      const context = await WebKitContext.open(options);
      contexts.add(context);
      const close = context.close.bind(context);
      context.close = async () => {
        contexts.delete(context);
        await close();
      };
      return context;
    },
    async close() {
      await Promise.all([...contexts].map((context) => context.close()));
    },
  };
}
