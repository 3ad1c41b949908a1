// The page's one applier of what the drill session returns: every text,
// visibility, place, name for the ear, focus and announcement comes from the
// session; nothing is decided here.
import { byName } from "./form.js";

// The one polite live region: each announcement replaces the one before.
export function announce(text) {
  document.getElementById("Announcer").textContent = text;
}

function applyControl(change) {
  const control = byName(change.name);
  if (!control) {
    return;
  }
  if (change.text !== undefined) {
    if (control instanceof HTMLInputElement) {
      control.value = change.text;
    } else {
      control.textContent = change.text;
    }
  }
  if (change.shown !== undefined) {
    control.hidden = !change.shown;
  }
  if (change.x !== undefined) {
    control.style.setProperty("--x", `${change.x}px`);
    control.style.setProperty("--y", `${change.y}px`);
  }
  if (change.spokenName !== undefined) {
    control.setAttribute("aria-label", change.spokenName);
  }
}

// The end of a run: the final score and a button that starts a new run, in
// place of the question; the button takes the focus.
function showEnd(form, end, newRunCaption) {
  form.dataset.run = "ended";
  const panel = document.createElement("section");
  panel.id = "RunEnd";
  const score = document.createElement("p");
  score.id = "FinalScore";
  score.textContent = end.scoreText;
  const again = document.createElement("button");
  again.type = "button";
  again.id = "NewRun";
  again.className = "button";
  again.textContent = newRunCaption;
  panel.append(score, again);
  form.append(panel);
  again.focus();
  return again;
}

// Applies one screen change. Returns the button that starts a new run when
// the change ends the run.
export function applyChange(change, form, facts) {
  for (const control of change.controls) {
    applyControl(control);
  }
  if (change.question) {
    for (const control of change.question.layout) {
      applyControl(control);
    }
    document.getElementById("Figure").setAttribute("aria-label", change.question.figureDescription);
    form.dataset.run = "question";
  }
  // The focus moves without scrolling: the page shows what it shows, and
  // focusing costs no layout before the first paint.
  if (change.focus !== undefined) {
    byName(change.focus)?.focus({ preventScroll: true });
  }
  if (change.announcement !== undefined) {
    announce(change.announcement);
  }
  return change.end ? showEnd(form, change.end, facts.newRunCaption) : null;
}
