// One way for a test to get a browser in each engine the page is checked
// in: Debian's chromium and firefox-esr through playwright-core, and
// WebKitGTK through its WebDriver and an adapter with the part of
// playwright's API the page tests use (see webkit/). Each engine says what
// it can do; a test that needs what an engine cannot do says so for that
// engine and checks the nearest thing, rather than passing without it.
//
//   for (const name of selectedEngines()) {
//     const engine = await launchEngine(name);
//     const context = await engine.browser.newContext({ viewport: { width: 1024, height: 768 } });
//     const page = await context.newPage();
//     ...
//     await engine.close();
//   }
import { launchChromium } from "./chromium.mjs";
import { launchFirefox } from "./firefox.mjs";
import { launchWebKit, webKitViewports } from "./webkit/browser.mjs";

// What each engine can do through its driver here:
//   touch    hasTouch contexts, page.tap and touch events in the page
//   mobile   isMobile contexts (the meta viewport, a mobile user agent)
//   offline  context.setOffline
//   compose  an input method's composition (CDP's Input.imeSetComposition);
//            without it, keyboard.type of the composed text is the nearest
//   requests context.on("request") and context.request
//   cookies  context.cookies()
//   cdp      context.newCDPSession
//   bypassCSP  addScriptTag's scripts run past the page's content security
//            policy (in a bypassCSP context); without it, page.evaluate of
//            the script's text is the nearest
//   clickInPlace  a click or tap leaves the page where it is when the
//            element is in view already (firefox's BiDi driver scrolls every
//            element it clicks to the middle); without it, clicks in the
//            page (element.click()) are the nearest
// Refused rather than ignored where an engine lacks them: hasTouch,
// isMobile, bypassCSP, tap, setOffline and newCDPSession throw.
// `viewports`, where an engine has limits: the least width and the largest
// width and height a page can be resized to (setViewportSize throws
// outside them).
export const ENGINES = {
  chromium: {
    launch: launchChromium,
    can: {
      touch: true,
      mobile: true,
      offline: true,
      compose: true,
      requests: true,
      cookies: true,
      cdp: true,
      bypassCSP: true,
      clickInPlace: true,
    },
  },
  firefox: {
    launch: launchFirefox,
    can: {
      touch: false,
      mobile: false,
      offline: true,
      compose: false,
      requests: true,
      cookies: true,
      cdp: false,
      bypassCSP: false,
      clickInPlace: false,
    },
  },
  webkit: {
    launch: launchWebKit,
    can: {
      touch: false,
      mobile: false,
      offline: false,
      compose: false,
      requests: false,
      cookies: false,
      cdp: false,
      bypassCSP: true,
      clickInPlace: true,
    },
    viewports: webKitViewports,
  },
};

// The engines a run covers: OHM_DRILL_ENGINES, names separated by commas
// ("chromium,webkit"), or all of them.
export function selectedEngines(list = process.env.OHM_DRILL_ENGINES) {
  if (list === undefined || list.trim() === "") {
    return Object.keys(ENGINES);
  }
  const names = list.split(",").map((name) => name.trim()).filter(Boolean);
  const unknown = names.filter((name) => !(name in ENGINES));
  if (unknown.length > 0) {
    throw new Error(`OHM_DRILL_ENGINES: no engine ${unknown.join(", ")} (there are ${Object.keys(ENGINES).join(", ")})`);
  }
  return [...new Set(names)];
}

// The viewport nearest to `size` that the engine can resize a page to: the
// size itself where it has no limits.
export function fitViewport(name, { width, height }) {
  const limits = ENGINES[name].viewports;
  if (!limits) {
    return { width, height };
  }
  return {
    width: Math.min(Math.max(width, limits.minWidth), limits.maxWidth),
    height: Math.min(height, limits.maxHeight),
  };
}

// The engine's browser (playwright's Browser, or WebKit's adapter with its
// newContext and close), what it can do, and close() for both.
export async function launchEngine(name) {
  const engine = ENGINES[name];
  if (!engine) {
    throw new Error(`no engine ${name}`);
  }
  const browser = await engine.launch();
  return { name, browser, can: engine.can, close: () => browser.close() };
}
