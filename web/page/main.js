// The drill in the page: loads the drill's WebAssembly and the fonts, builds
// the client area from the drill's tables, and binds each control to the one
// session operation that serves it, as the window's handlers do.
import loadDrill from "./drill.js";
import { applyEnd, applyEntry, applyJudgement, applyNext, applyQuestion, applyRunStart } from "./apply.js";
import { fitToViewport } from "./fit.js";
import { buildForm, byName, Controls } from "./form.js";
import { afterNextPaint } from "./paint.js";

const form = document.getElementById("Form1");

const fontsLoaded = Promise.all(
  ["OhmDrill PGothic", "OhmDrill Gothic"].map((family) => document.fonts.load(`19px "${family}"`)),
).catch(() => {});
const [drill] = await Promise.all([loadDrill(), fontsLoaded]);

// Pupils get the system's random numbers and clock; a test may script the
// draws by setting ohmDrillScript before the page's modules run.
const script = globalThis.ohmDrillScript;
const session = script
  ? drill.Drill.scripted(script.draws, script.timeOfDay ?? "12:00:00")
  : drill.Drill.system();

function onClick(name, handler) {
  byName(name).addEventListener("click", handler);
}

// Form_Load and Form_Activate: a new client area, a new run, its first
// question; the focus on the exit button.
function startRun() {
  const facts = buildForm(form, drill);
  onClick(Controls.exit, () => endRun(session.exit(), facts));
  for (const { key, index } of facts.keypad) {
    key.addEventListener("click", () =>
      applyEntry(session.pressKey(byName(Controls.entry).value, index)),
    );
  }
  onClick(Controls.enter, () => applyJudgement(session.enter(byName(Controls.entry).value)));
  onClick(Controls.next, () => {
    const step = session.next();
    applyNext(step);
    if (step.ended) {
      endRun(step.end, facts);
    } else {
      applyQuestion(session.newQuestion());
    }
  });
  applyRunStart(session.load());
  form.dataset.run = "question";
  applyQuestion(session.newQuestion());
  byName(Controls.exit).focus();
  return facts;
}

// A page cannot close itself: the end of a run shows the final score and
// offers a new run.
function endRun(end, facts) {
  const again = applyEnd(form, end, facts.newRunCaption);
  again.addEventListener("click", startRun);
}

const facts = startRun();
fitToViewport(form, facts.width, facts.height);
afterNextPaint(() => {
  performance.mark("first-question-painted");
  // Every file of the page is kept for the next visit, which then needs no
  // network.
  navigator.serviceWorker?.register("sw.js").catch(() => {});
});
