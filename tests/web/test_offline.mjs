// The page after one visit: it opens again with the network off, from what
// its service worker kept; and it keeps nothing about the pupil, asks no
// other origin and sets no cookie. In each engine the run covers; where an
// engine's driver cannot take the browser offline or list its requests and
// cookies, the test says so and checks the nearest it can.
import assert from "node:assert/strict";
import { test } from "node:test";

import { forEachEngine, servePage } from "./support/browser.mjs";
import { drivers, openDrill, readPage, serviceWorkerActivated } from "./support/drill_page.mjs";

const question = [[2, 30, 60, 5, 4]];

// Each test serves the page itself, to take the server away or to watch it.
forEachEngine((browser) => {
  test("after one visit the drill opens and plays with the network off", async (t) => {
    const { server, url } = await servePage();
    const context = await browser.browser.newContext({ viewport: { width: 1024, height: 768 } });
    try {
      const page = await openDrill(context, url, question);
      assert.equal(await serviceWorkerActivated(page), "activated");
      server.closeAllConnections();
      await new Promise((done) => server.close(done));
      if (browser.can.offline) {
        await context.setOffline(true);
      } else {
        t.diagnostic(`${browser.name}'s driver cannot take the browser offline: only the page's server is gone`);
      }

      await page.reload();
      await page.waitForSelector('#Form1[data-run="question"]');
      let state = await readPage(page);
      assert.equal(state.controls.Label10.text, "電圧を求めよう");
      assert.equal(state.controls.Text4.text, "？");
      assert.ok(await page.evaluate(() => document.fonts.check('19px "OhmDrill PGothic"')), "the page's font is there");

      // A new tab on the same address, and a whole answer in it.
      const again = await openDrill(context, url, question);
      for (const key of ["Command2(1)", "Command2(5)", "Command3"]) {
        await drivers.mouse.press(again, key);
      }
      state = await readPage(again);
      assert.equal(state.controls["Text2(1)"].text, "○");
      assert.equal(state.controls.Text12.text, "10");
      assert.deepEqual([...page.errors, ...again.errors], []);
    } finally {
      await context.close();
      server.closeAllConnections();
      server.close();
    }
  });

  test("the page asks no other origin, sets no cookie and stores nothing about the pupil", async (t) => {
    const { server, url } = await servePage();
    const context = await browser.browser.newContext({ viewport: { width: 1366, height: 768 } });
    const requested = [];
    if (browser.can.requests) {
      context.on("request", (request) => requested.push(request.url()));
    }
    try {
      const page = await openDrill(context, url, question);
      await serviceWorkerActivated(page);
      for (const key of ["Command2(1)", "Command2(5)", "Command3", "Command5", "Command1", "NewRun"]) {
        await drivers.mouse.press(page, key);
      }
      // The page's origin as the page has it (WebKit's pages live at the
      // adapter's front for the served origin).
      const origin = await page.evaluate(() => location.origin);
      if (!browser.can.requests) {
        t.diagnostic(
          `${browser.name}'s driver cannot list the browser's requests: the page's own list of what it loaded ` +
            "is checked instead (its service worker's fetches are not on it)",
        );
        requested.push(
          ...(await page.evaluate(() => [location.href, ...performance.getEntriesByType("resource").map((entry) => entry.name)])),
        );
        assert.ok(requested.some((address) => address.endsWith("/drill.wasm")), `loaded: ${requested}`);
      }
      const foreign = requested.filter((address) => new URL(address).origin !== origin);
      assert.deepEqual(foreign, []);
      if (browser.can.cookies) {
        assert.deepEqual(await context.cookies(), []);
      } else {
        t.diagnostic(`${browser.name}'s driver cannot list the browser's cookies: the page's document.cookie is checked alone`);
      }
      const stored = await page.evaluate(async () => ({
        cookie: document.cookie,
        local: localStorage.length,
        session: sessionStorage.length,
        databases: (await indexedDB.databases()).length,
        // The service worker keeps the page's own files and nothing else.
        kept: (
          await Promise.all((await caches.keys()).map(async (name) => (await caches.open(name)).keys()))
        ).flat().map((request) => new URL(request.url).pathname),
      }));
      assert.equal(stored.cookie, "");
      assert.equal(stored.local, 0);
      assert.equal(stored.session, 0);
      assert.equal(stored.databases, 0);
      assert.ok(stored.kept.includes("/drill.wasm") && stored.kept.includes("/"), `kept: ${stored.kept}`);
      for (const path of stored.kept) {
        const address = new URL(path, url).href;
        const status = browser.can.requests ? (await context.request.get(address)).status() : (await fetch(address)).status;
        assert.equal(status, 200, `${path} is a file of the page`);
      }
    } finally {
      await context.close();
      server.closeAllConnections();
      server.close();
    }
  });
});
