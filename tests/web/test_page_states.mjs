// A page that explains itself, in every engine: while the drill loads for
// more than half a second it says so; where the drill cannot run (the page's
// files opened from a file, a file of the page that cannot be loaded, a
// browser without WebAssembly, JavaScript off, scripts that never run) it
// says what happened and what to do, and never leaves an empty screen or a
// half-built window.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";

import { serve } from "../../web/serve.mjs";
import { webDir } from "./support/browser.mjs";
import { launchEngine, selectedEngines } from "./support/engines.mjs";

// What the page shows: the messages on the screen, and whether the drill's
// window is built and shown.
function shownState(page) {
  return page.evaluate(() => {
    const seen = (element) => {
      const style = getComputedStyle(element);
      return (
        style.display !== "none" &&
        style.visibility === "visible" &&
        style.contentVisibility !== "hidden" &&
        element.getClientRects().length > 0
      );
    };
    const form = document.getElementById("Form1");
    return {
      messages: [...document.querySelectorAll(".page-message")].filter(seen).map((m) => m.id || "NoScript"),
      window: Boolean(form?.dataset.run) && seen(form),
      controls: form?.children.length ?? 0,
      failed: document.documentElement.dataset.failed ?? null,
    };
  });
}

async function waitFor(page, predicate, seconds) {
  for (let waited = 0; waited < seconds * 10; ++waited) {
    const state = await shownState(page);
    if (predicate(state)) {
      return state;
    }
    await new Promise((done) => setTimeout(done, 100));
  }
  return shownState(page);
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// A copy of the built page without some of its files, served.
function pageWithout(...missing) {
  const dir = mkdtempSync(join(tmpdir(), "ohm-drill-page-"));
  cpSync(webDir, dir, { recursive: true });
  for (const name of missing) {
    rmSync(join(dir, name));
  }
  return dir;
}

let servers = [];
async function served(dir, options) {
  const server = await serve(dir, 0, options);
  servers.push(server);
  return `http://127.0.0.1:${server.address().port}/`;
}

const copies = [];
after(async () => {
  await Promise.all(servers.map((server) => new Promise((done) => server.close(done))));
  copies.forEach((dir) => rmSync(dir, { recursive: true, force: true }));
});

for (const name of selectedEngines()) {
  let engine;
  before(async () => {
    engine = await launchEngine(name);
  });
  after(() => engine?.close());

  async function open(url, contextOptions = {}, prepare = async () => {}) {
    const context = await engine.browser.newContext({ viewport: { width: 1024, height: 768 }, ...contextOptions });
    const page = await context.newPage();
    await prepare(page);
    await page.goto(url);
    return { page, close: () => context.close() };
  }

  test(`${name}: a slow load says that it is loading, then the drill replaces the word`, async () => {
    // The drill's WebAssembly arrives after three seconds.
    const url = await served(webDir, {
      beforeSending: (path) => (path === "/drill.wasm" ? sleep(3000) : Promise.resolve()),
    });
    const { page, close } = await open(url);
    try {
      const early = await shownState(page);
      assert.ok(!early.window, "the window waits for the drill");
      const loading = await waitFor(page, (s) => s.messages.includes("Loading"), 2.5);
      assert.deepEqual(loading.messages, ["Loading"], "the loading word shows, alone");
      assert.equal(loading.window, false);
      const ready = await waitFor(page, (s) => s.window, 15);
      assert.ok(ready.window, "the drill comes");
      assert.deepEqual(ready.messages, [], "no message stays with the drill");
    } finally {
      await close();
    }
  });

  test(`${name}: a fast load shows no loading word`, async () => {
    const url = await served(webDir);
    const { page, close } = await open(url);
    try {
      const ready = await waitFor(page, (s) => s.window, 15);
      assert.ok(ready.window);
      assert.deepEqual(ready.messages, []);
    } finally {
      await close();
    }
  });

  for (const missing of ["drill.wasm", "page.js"]) {
    test(`${name}: ${missing} cannot be loaded: the page says so, with no half-built window`, async () => {
      const dir = pageWithout(missing);
      copies.push(dir);
      const { page, close } = await open(await served(dir));
      try {
        const state = await waitFor(page, (s) => s.messages.length > 0 && !s.messages.includes("Loading"), 15);
        assert.deepEqual(state.messages, ["LoadFailed"]);
        assert.equal(state.window, false);
        assert.equal(state.controls, 0, "no control of a half-built window stays");
      } finally {
        await close();
      }
    });
  }

  test(`${name}: a browser without WebAssembly is told to use a newer one`, async () => {
    const url = await served(webDir);
    const { page, close } = await open(url, {}, (page) =>
      page.addInitScript(() => {
        delete globalThis.WebAssembly;
      }),
    );
    try {
      const state = await waitFor(page, (s) => s.messages.length > 0 && !s.messages.includes("Loading"), 15);
      assert.deepEqual(state.messages, ["Unsupported"]);
      assert.equal(state.window, false);
    } finally {
      await close();
    }
  });

  test(`${name}: the page's files opened from a file`, async (t) => {
    const { page, close } = await open(pathToFileURL(join(webDir, "index.html")).href);
    try {
      const state = await waitFor(page, (s) => s.window || (s.messages.length > 0 && !s.messages.includes("Loading")), 15);
      if (state.window) {
        // Firefox runs module scripts and WebAssembly from a file of the
        // same folder: the drill itself is the best answer there.
        t.diagnostic(`${name} runs the page's files from a file: the drill shows, with no message`);
        assert.deepEqual(state.messages, []);
      } else {
        assert.deepEqual(state.messages, ["FromFile"], "the message names ohm-drill.html and serving the folder");
        const words = await page.evaluate(() => document.getElementById("FromFile").textContent);
        assert.match(words, /ohm-drill\.html/);
        assert.match(words, /make web-serve/);
      }
    } finally {
      await close();
    }
  });

  test(`${name}: scripts that never run: after twenty seconds the page says the drill does not start`, async () => {
    const dir = pageWithout("page.js", "boot.js");
    copies.push(dir);
    const { page, close } = await open(await served(dir));
    try {
      const state = await waitFor(page, (s) => s.messages.includes("CannotStart"), 25);
      assert.deepEqual(state.messages, ["CannotStart"]);
      assert.equal(state.window, false);
    } finally {
      await close();
    }
  });

  test(`${name}: JavaScript off`, async (t) => {
    if (name !== "chromium") {
      // Only chromium's driver here turns scripts off for a page; elsewhere
      // the message's markup is checked as the page ships it.
      t.diagnostic(`${name}: scripts cannot be turned off through its driver; checked the noscript message in the page's source`);
      const url = await served(webDir);
      const source = await (await fetch(url)).text();
      assert.match(source, /<noscript>\s*<link rel="stylesheet" href="noscript.css">[\s\S]*JavaScript/);
      return;
    }
    const url = await served(webDir);
    const { page, close } = await open(url, { javaScriptEnabled: false });
    try {
      await sleep(1500);
      const state = await shownState(page);
      assert.deepEqual(state.messages, ["NoScript"]);
      assert.equal(state.window, false);
    } finally {
      await close();
    }
  });
}
