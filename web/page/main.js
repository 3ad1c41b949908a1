// The drill in the page: loads the drill's WebAssembly and the fonts, builds
// the client area from the drill's tables, and binds each control to the one
// session operation that serves it, as the window's handlers do.
import loadDrill from "./drill.js";
import { applyChange } from "./apply.js";
import { fitToViewport } from "./fit.js";
import { buildForm, byName, Controls } from "./form.js";
import { afterNextPaint } from "./paint.js";
import { newSession } from "./session.js";
import { tables } from "./tables.js";

const form = document.getElementById("Form1");

// A new client area, as a new window would be, and a new run on it.
function startRun(session) {
  const facts = buildForm(form);
  const entry = () => byName(Controls.entry).value;
  const play = (change) =>
    applyChange(change, form, facts)?.addEventListener("click", () => startRun(session));
  byName(Controls.exit).addEventListener("click", () => play(session.exit()));
  for (const { key, index } of facts.keypad) {
    key.addEventListener("click", () => play(session.pressKey(entry(), index)));
  }
  byName(Controls.enter).addEventListener("click", () => play(session.enter(entry())));
  byName(Controls.next).addEventListener("click", () => play(session.next()));
  play(session.start());
}

try {
  // The window is fitted to the viewport before it holds a control, while
  // measuring the viewport costs no layout.
  fitToViewport(form, tables.form.width, tables.form.height);
  const fontsLoaded = Promise.all(
    ["OhmDrill PGothic", "OhmDrill Gothic"].map((family) => document.fonts.load(`19px "${family}"`)),
  ).catch(() => {});
  const [drill] = await Promise.all([loadDrill(), fontsLoaded]);
  startRun(newSession(drill));
} catch (error) {
  // A drill that cannot be loaded or built leaves no half-built window: the
  // page says so instead (see boot.js and the style sheet's messages).
  form.replaceChildren();
  form.removeAttribute("data-run");
  document.documentElement.dataset.failed ??= "load";
  throw error;
}
afterNextPaint(() => {
  performance.mark("first-question-painted");
  // Every file of the page is kept for the next visit, which then needs no
  // network. (A page opened from a file has no origin to keep them for.)
  if (location.protocol !== "file:") {
    navigator.serviceWorker?.register("sw.js").catch(() => {});
  }
});
