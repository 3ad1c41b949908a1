// The page after one visit: it opens again with the network off, from what
// its service worker kept; and it keeps nothing about the pupil, asks no
// other origin and sets no cookie.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { launchBrowser, servePage } from "./support/browser.mjs";
import { drivers, openDrill, readPage, serviceWorkerActivated } from "./support/drill_page.mjs";

const question = [[2, 30, 60, 5, 4]];
let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

test("after one visit the drill opens and plays with the network off", async () => {
  const { server, url } = await servePage();
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  try {
    const page = await openDrill(context, url, question);
    assert.equal(await serviceWorkerActivated(page), "activated");
    server.closeAllConnections();
    await new Promise((done) => server.close(done));
    await context.setOffline(true);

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

test("the page asks no other origin, sets no cookie and stores nothing about the pupil", async () => {
  const { server, url } = await servePage();
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
  const origin = new URL(url).origin;
  const requested = [];
  context.on("request", (request) => requested.push(request.url()));
  try {
    const page = await openDrill(context, url, question);
    await serviceWorkerActivated(page);
    for (const key of ["Command2(1)", "Command2(5)", "Command3", "Command5", "Command1", "NewRun"]) {
      await drivers.mouse.press(page, key);
    }
    const foreign = requested.filter((address) => new URL(address).origin !== origin);
    assert.deepEqual(foreign, []);
    assert.deepEqual(await context.cookies(), []);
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
      const response = await context.request.get(new URL(path, url).href);
      assert.equal(response.status(), 200, `${path} is a file of the page`);
    }
  } finally {
    await context.close();
    server.closeAllConnections();
    server.close();
  }
});
