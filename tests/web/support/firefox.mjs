// Debian's firefox-esr, headless, driven by playwright-core over WebDriver
// BiDi (the "moz-firefox" channel). playwright-core stays at the version
// package.json pins: later ones send a BiDi command this ESR lacks.
import { firefox } from "playwright-core";

import { insertAtFocus } from "./insert_text.mjs";

export const firefoxPath = process.env.OHM_DRILL_FIREFOX ?? "/usr/bin/firefox-esr";

// What the BiDi driver lacks is refused, not pretended: playwright's tap
// does nothing at all and hasTouch gives the page no touch events; with
// bypassCSP the page's policy still stops addScriptTag's script, without an
// error (page.evaluate of the script's text is not stopped). And its
// keyboard.insertText puts the text in a character at a time, an edit each
// (a 100-KB paste takes many minutes): here it is one edit, as a paste is.
function adapted(page) {
  page.tap = async () => {
    throw new Error("Firefox over BiDi has no touch input (playwright's tap does nothing): see engine.can.touch");
  };
  page.keyboard.insertText = (text) => page.evaluate(insertAtFocus, text);
  return page;
}

export async function launchFirefox() {
  const browser = await firefox.launch({ channel: "moz-firefox", executablePath: firefoxPath, headless: true });
  const newContext = browser.newContext.bind(browser);
  browser.newContext = async (options = {}) => {
    if (options.hasTouch || options.isMobile) {
      throw new Error("Firefox over BiDi has no touch or mobile emulation: see engine.can.touch");
    }
    if (options.bypassCSP) {
      throw new Error("Firefox over BiDi does not bypass the page's CSP: see engine.can.bypassCSP");
    }
    const context = await newContext(options);
    const newPage = context.newPage.bind(context);
    context.newPage = async () => adapted(await newPage());
    context.on("page", adapted);
    return context;
  };
  return browser;
}
