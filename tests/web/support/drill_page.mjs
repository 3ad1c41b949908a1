// The drill page as a test sees it: opened with scripted questions, its
// controls found by their names, read back as a person would read them, and
// pressed by mouse, by touch or by keyboard alone.

// The draws that make the drill ask one question: the kind (1 current, 2
// voltage, 3 resistance), R1 and R2 in ohms, the current in tenths of an
// ampere and the pattern (1 to 5), one draw each, in the order the drill
// draws them.
export function questionDraws([kind, r1, r2, tenths, pattern]) {
  const kindDraw = [0, 0.2, 0.6, 0.9][kind];
  return [kindDraw, (r1 / 10 + 0.5) / 10, (r2 / 10 + 0.5) / 10, (tenths + 0.5) / 11, (pattern - 0.5) / 15];
}

// A CSS selector for a control by its name ("Command2(5)" holds brackets).
export const byName = (name) => `[id="${name}"]`;

// The page's address with the questions scripted into it, for the page built
// for the tests.
export function scriptedUrl(url, questions, timeOfDay = "12:34:56") {
  const script = JSON.stringify({ draws: questions.flatMap(questionDraws), timeOfDay });
  return `${url}?script=${encodeURIComponent(script)}`;
}

// Opens the page with the drill asking `questions` in order (again from the
// first once they run out), and waits for the first question.
export async function openDrill(context, url, questions, timeOfDay = "12:34:56") {
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error));
  page.on("console", (message) => {
    if (message.type() === "error") {
      errors.push(new Error(message.text()));
    }
  });
  page.errors = errors;
  await page.goto(questions ? scriptedUrl(url, questions, timeOfDay) : url);
  await page.waitForSelector('#Form1[data-run="question"]');
  return page;
}

// What the page shows, by control name: a text box's text, a label's or
// button's caption, whether it is hidden; the live region's text; whether a
// question is on screen or the run has ended, and the final score then.
export function readPage(page) {
  return page.evaluate(() => {
    const controls = {};
    for (const control of document.querySelectorAll("#Form1 > .control")) {
      controls[control.id] = {
        text: control instanceof HTMLInputElement ? control.value : control.textContent,
        hidden: control.hidden,
        name: control.getAttribute("aria-label"),
      };
    }
    return {
      controls,
      announcement: document.getElementById("Announcer").textContent,
      run: document.getElementById("Form1").dataset.run,
      finalScore: document.getElementById("FinalScore")?.textContent ?? null,
      newRun: document.getElementById("NewRun")?.textContent ?? null,
      focused: document.activeElement?.id ?? null,
    };
  });
}

// Three ways to play: each presses a button and types into the entry box,
// reaching a control its own way (a click, a tap, or Tab presses). Typing goes
// to the end of the entry, as a pupil's would after reaching the box.
function driver(contextOptions, reach, pressKey = async () => {}) {
  return {
    contextOptions,
    async press(page, name) {
      await reach(page, name);
      await pressKey(page);
    },
    async type(page, text) {
      await reach(page, "Text7");
      await page.keyboard.press("End");
      await page.keyboard.type(text);
    },
  };
}

let keyboardPresses = 0;
export const drivers = {
  mouse: driver({}, (page, name) => page.click(byName(name))),
  touch: driver({ hasTouch: true }, (page, name) => page.tap(byName(name))),
  // The keyboard alone: Tab to the control, then Space or Enter in turn.
  keyboard: driver({}, tabTo, (page) => page.keyboard.press(keyboardPresses++ % 2 === 0 ? "Space" : "Enter")),
};

// The drivers an engine can play with (`engine` as engines.mjs gives it):
// where it has no touch input, the touch driver presses by mouse clicks, the
// nearest it has, and says so in `standIn`.
export function driversFor(engine) {
  if (engine.can.touch) {
    return drivers;
  }
  const standIn = `${engine.name} has no touch input through its driver: the touch runs press by mouse clicks instead`;
  return { ...drivers, touch: { ...drivers.mouse, standIn } };
}

// Moves the focus with Tab to a control after the focused one, with
// Shift+Tab to one before it, as a pupil would, never out of the page and
// round again: the engines differ in where the focus goes past the page's
// ends, and Firefox, once its focus has been out in the browser, gives the
// page's buttons keys that no longer press them. Fails when the keyboard
// order does not reach the control.
export async function tabTo(page, name) {
  for (let presses = 0; presses < 40; ++presses) {
    const key = await page.evaluate((name) => {
      const target = document.getElementById(name);
      const focused = document.activeElement;
      if (focused === target) {
        return null;
      }
      if (!focused || focused === document.body) {
        return "Tab";
      }
      return focused.compareDocumentPosition(target) & Node.DOCUMENT_POSITION_FOLLOWING ? "Tab" : "Shift+Tab";
    }, name);
    if (key === null) {
      return;
    }
    await page.keyboard.press(key);
  }
  throw new Error(`the keyboard order never reaches ${name}`);
}

// Waits until the page's service worker is activated, that is, until it has
// kept every file of the page.
export function serviceWorkerActivated(page) {
  return page.evaluate(async () => {
    const worker = (await navigator.serviceWorker.ready).active;
    while (worker.state !== "activated") {
      await new Promise((changed) => worker.addEventListener("statechange", changed, { once: true }));
    }
    return worker.state;
  });
}
