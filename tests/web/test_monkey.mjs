// The monkey in the page, a short run for every build: drills of random
// events in each engine the run covers, the page checked after each (see
// support/page_monkey.mjs). `make web-monkey` plays a thousand and more;
// PAGE_MONKEY_SEED=<n> replays the one drill a failure names. Where an
// engine's driver has no touch, cannot go offline or cannot have every
// viewport, the drills say so and go without it, or with the nearest
// viewport it can have.
import assert from "node:assert/strict";
import { test } from "node:test";

import { forEachEngine } from "./support/browser.mjs";
import { fitViewport } from "./support/engines.mjs";
import { playDrill, VIEWPORTS } from "./support/page_monkey.mjs";

const drills = Number(process.env.PAGE_MONKEY_DRILLS ?? 12);
const events = Number(process.env.PAGE_MONKEY_EVENTS ?? 60);
const firstSeed = Number(process.env.PAGE_MONKEY_SEED ?? 1);
const only = process.env.PAGE_MONKEY_SEED !== undefined;

// What the engine's drills go without, in words, or nothing.
function without(engine) {
  const notes = [];
  if (!engine.can.touch) {
    notes.push(`${engine.name} has no touch through its driver: the taps are mouse clicks, as on a laptop`);
  }
  if (!engine.can.offline) {
    notes.push(`${engine.name}'s driver cannot take the browser offline: the drills keep the network`);
  }
  const refitted = VIEWPORTS.flatMap(([width, height]) => [
    { width, height },
    { width: height, height: width },
  ])
    .map((size) => [size, fitViewport(engine.name, size)])
    .filter(([size, fitted]) => size.width !== fitted.width || size.height !== fitted.height)
    .map(([size, fitted]) => `${size.width} x ${size.height} as ${fitted.width} x ${fitted.height}`);
  if (refitted.length > 0) {
    notes.push(`${engine.name} cannot have every viewport: ${refitted.join(", ")}`);
  }
  return notes;
}

forEachEngine((session) => {
  test(`${only ? 1 : drills} drills of ${events} random events from seed ${firstSeed}`, async (t) => {
    without(session).forEach((note) => t.diagnostic(note));
    const context = await session.browser.newContext({
      viewport: { width: 1024, height: 768 },
      ...(session.can.touch ? { hasTouch: true } : {}),
    });
    const options = { events, offline: session.can.offline, fitViewport: (size) => fitViewport(session.name, size) };
    let played = 0;
    try {
      for (let seed = firstSeed; seed < firstSeed + (only ? 1 : drills); ++seed) {
        const failure = await playDrill(context, session.url, seed, options);
        assert.equal(failure, null, failure ?? "");
        ++played;
      }
    } finally {
      await context.close();
      t.diagnostic(`${played} drills, ${played * events} events`);
    }
  });
});
