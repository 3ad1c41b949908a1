// The monkey in the page, a short run for every build: drills of random
// events in Chromium, the page checked after each (see
// support/page_monkey.mjs). `make web-monkey` plays a thousand and more;
// PAGE_MONKEY_SEED=<n> replays the one drill a failure names.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { startSession } from "./support/browser.mjs";
import { playDrill } from "./support/page_monkey.mjs";

const drills = Number(process.env.PAGE_MONKEY_DRILLS ?? 12);
const events = Number(process.env.PAGE_MONKEY_EVENTS ?? 60);
const firstSeed = Number(process.env.PAGE_MONKEY_SEED ?? 1);
const only = process.env.PAGE_MONKEY_SEED !== undefined;

let session;
before(async () => {
  session = await startSession();
});
after(() => session.stop());

test(`${only ? 1 : drills} drills of ${events} random events from seed ${firstSeed}`, async (t) => {
  const context = await session.browser.newContext({ viewport: { width: 1024, height: 768 }, hasTouch: true });
  let played = 0;
  try {
    for (let seed = firstSeed; seed < firstSeed + (only ? 1 : drills); ++seed) {
      const failure = await playDrill(context, session.url, seed, { events });
      assert.equal(failure, null, failure ?? "");
      ++played;
    }
  } finally {
    await context.close();
    t.diagnostic(`${played} drills, ${played * events} events`);
  }
});
