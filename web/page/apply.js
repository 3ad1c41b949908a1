// Applies what the drill session returns to the page: every text, mark,
// visibility and announcement comes from the session; nothing is decided here.
import { byName, Controls } from "./form.js";

// The one polite live region: each announcement replaces the one before.
export function announce(text) {
  document.getElementById("Announcer").textContent = text;
}

// The start of a run: the progress and mark cells moved into their places,
// numbered and named, and the score shown.
export function applyRunStart(start) {
  for (const cell of start.cells) {
    const box = byName(cell.name);
    box.style.left = `${cell.x}px`;
    box.style.top = `${cell.y}px`;
    box.value = cell.text;
    box.setAttribute("aria-label", cell.spokenName);
  }
  byName(Controls.score).value = start.scoreText;
}

// A new question: its title, the pairs it shows with their values or "？",
// the figure's description, and the question announced.
export function applyQuestion(question) {
  byName(Controls.title).textContent = question.title;
  for (const pair of question.pairs) {
    byName(pair.label).hidden = !pair.visible;
    const box = byName(pair.box);
    box.hidden = !pair.visible;
    if (pair.hasText) {
      box.value = pair.text;
    }
  }
  document.getElementById("Figure").setAttribute("aria-label", question.figureDescription);
  announce(question.announcement);
}

export function applyEntry(entry) {
  byName(Controls.entry).value = entry;
}

// A judgement: the entry copied into its box, the mark, the score or the
// correct value, the entry emptied. An entry of blanks changes nothing.
export function applyJudgement(judgement) {
  if (!judgement.judged) {
    return;
  }
  if (judgement.entryBox) {
    byName(judgement.entryBox).value = judgement.entry;
  }
  const cell = byName(judgement.markCell);
  cell.value = judgement.mark;
  cell.setAttribute("aria-label", judgement.markCellName);
  if (judgement.hasScoreText) {
    byName(Controls.score).value = judgement.scoreText;
  }
  if (judgement.hasMessage) {
    const message = byName(Controls.message);
    message.textContent = judgement.message;
    message.hidden = false;
  }
  applyEntry("");
  announce(judgement.announcement);
}

// Leaving a question: the entry and the box the session names emptied, the
// answer message hidden.
export function applyNext(step) {
  byName(step.emptiedBox).value = "";
  applyEntry("");
  byName(Controls.message).hidden = true;
}

// The end of a run: the final score and a button that starts a new run, in
// place of the question; the button takes the focus.
export function applyEnd(form, end, newRunCaption) {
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
  announce(end.announcement);
  again.focus();
  return again;
}
