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

// A new run on a client area built anew, as a new window would be, or on
// the one built while the drill loaded.
function startRun(session, facts = buildForm(form)) {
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
  const loaded = Promise.all([loadDrill(), fontsLoaded]);
  // The window is built and laid out while the drill's WebAssembly loads;
  // it shows once its first question is on it (see the style sheet).
  const facts = buildForm(form);
  const [drill] = await loaded;
  startRun(newSession(drill), facts);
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
