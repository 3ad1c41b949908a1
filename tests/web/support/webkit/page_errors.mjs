// The page's errors as far as a script in the page can see them, for a
// driver that reports none itself (WebDriver classic has no log events). A
// collector runs in the page before the page's own scripts, when the page
// was loaded through the front (see front.mjs), or right after navigation
// otherwise, and keeps what it saw until the driver takes it.
//
// Caught: uncaught exceptions and unhandled promise rejections of the page
// (as playwright's "pageerror"); console.error calls, resources (scripts,
// styles, images, fonts through <link>) that failed to load, and what the
// content security policy refused (as "console" messages of type "error").
// Not caught: errors in workers and service workers, fetch() failures the
// page handles itself, the browser's own console lines (a failed WebAssembly
// compile logged by the engine, a refused CORS request), and errors thrown
// before the collector ran (with no front, everything before the load
// event).

const KEY = "ohm-drill.page-errors";

// A function, run in the page, that installs the collector once.
export function collectPageErrors(key) {
  if (globalThis[Symbol.for(key)]) {
    return;
  }
  const seen = (globalThis[Symbol.for(key)] = []);
  addEventListener(
    "error",
    (event) => {
      if (event instanceof ErrorEvent) {
        seen.push({ kind: "pageerror", message: event.error?.message ?? event.message, stack: event.error?.stack ?? "" });
      } else if (event.target !== window) {
        seen.push({ kind: "console", text: `failed to load ${event.target.src || event.target.href}` });
      }
    },
    true,
  );
  addEventListener("unhandledrejection", (event) => {
    const reason = event.reason;
    seen.push({ kind: "pageerror", message: String(reason?.message ?? reason), stack: reason?.stack ?? "" });
  });
  addEventListener("securitypolicyviolation", (event) =>
    seen.push({ kind: "console", text: `refused by ${event.violatedDirective}: ${event.blockedURI}` }),
  );
  const original = console.error;
  console.error = function error(...parts) {
    seen.push({ kind: "console", text: parts.map(String).join(" ") });
    return original.apply(this, parts);
  };
}

// The collector as a script of its own (for the front to serve).
export const collectorScript = `(${collectPageErrors})(${JSON.stringify(KEY)});`;

// A function body for WebDriver's execute: installs the collector if the
// page has none yet and hands over what it saw since the last call.
export const takePageErrors = `${collectorScript}
return globalThis[Symbol.for(${JSON.stringify(KEY)})].splice(0);`;

// Playwright's shapes: an Error for "pageerror", a message for "console".
export function asEvents(seen) {
  return seen.map((entry) => {
    if (entry.kind === "pageerror") {
      const error = new Error(entry.message);
      error.stack = entry.stack || error.message;
      return ["pageerror", error];
    }
    return ["console", { type: () => "error", text: () => entry.text }];
  });
}
