// The web page's benchmark rows for bench/run.sh (tab-separated: what, our
// figure, what it is compared against, how the two relate, the target, met):
// navigation to the first question painted with a cold and a warm cache, on
// this machine and on a slow device (the CPU slowed 4x, a Slow 4G network),
// there beside a page of one line of text (floor/), every click of whole runs to its paint, and the bytes the page costs.
//
// usage: node bench/web/page_bench.mjs BUILD_WEB_DIR TEST_WEB_DIR [LOADS]
// BUILD_WEB_DIR is the pupils' page (make web); TEST_WEB_DIR the page built
// for the tests, whose questions a run scripts.
// Headless chromium as the tests drive it; progress goes to stderr.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join, relative } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

import { serve } from "../../web/serve.mjs";
import { launchBrowser } from "../../tests/web/support/browser.mjs";
import { drivers, openDrill, serviceWorkerActivated } from "../../tests/web/support/drill_page.mjs";

const [webDir, testWebDir, loadsArgument] = process.argv.slice(2);
if (!testWebDir) {
  console.error("usage: node bench/web/page_bench.mjs BUILD_WEB_DIR TEST_WEB_DIR [LOADS]");
  process.exit(2);
}
const loads = Number(loadsArgument ?? 21);
const viewport = { width: 1366, height: 768 };

const sorted = (values) => [...values].sort((a, b) => a - b);
const quantile = (values, p) => {
  const s = sorted(values);
  return s[Math.min(s.length, Math.max(1, Math.ceil(p * s.length))) - 1];
};
const median = (values) => {
  const s = sorted(values);
  const n = s.length;
  return n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
};
const ms = (value) => `${value.toFixed(1)} ms`;
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const met = (figure, limit) => (figure <= limit ? "yes" : `NO, ${((figure / limit - 1) * 100).toFixed(0)}% over`);
const row = (...cells) => console.log(cells.join("\t"));
const progress = (text) => console.error(text);

const sent = new Map();
const server = await serve(webDir, 0, { onSent: (path, bytes) => sent.set(path, (sent.get(path) ?? 0) + bytes) });
const url = `http://127.0.0.1:${server.address().port}/`;
const testServer = await serve(testWebDir, 0);
const testUrl = `http://127.0.0.1:${testServer.address().port}/`;
const browser = await launchBrowser();

// Milliseconds from the navigation's start to the page's mark after the
// first question's paint.
async function firstQuestionPainted(page) {
  return page.evaluate(
    () =>
      new Promise((found) => {
        const look = () => {
          const [mark] = performance.getEntriesByName("first-question-painted");
          if (mark) {
            found(mark.startTime);
          } else {
            setTimeout(look, 5);
          }
        };
        look();
      }),
  );
}

// Cold: a new browser context each time, with no HTTP cache and no service
// worker. The first context's bytes are the first visit's transfer.
progress(`web page: ${loads} cold loads ...`);
const cold = [];
let firstVisitBytes = 0;
for (let load = 0; load < loads; ++load) {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  sent.clear();
  await page.goto(url);
  cold.push(await firstQuestionPainted(page));
  if (load === 0) {
    await serviceWorkerActivated(page);
    firstVisitBytes = [...sent.values()].reduce((a, b) => a + b, 0);
  }
  await context.close();
}

// Warm: one context that has visited once; each load comes from the
// service worker's files (and the HTTP cache behind it).
progress(`web page: ${loads} warm loads ...`);
const warm = [];
{
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  await page.goto(url);
  await firstQuestionPainted(page);
  await serviceWorkerActivated(page);
  for (let load = 0; load < loads; ++load) {
    await page.goto(url);
    warm.push(await firstQuestionPainted(page));
  }
  await context.close();
}

// A low-end Chromebook on a school network: the CPU slowed four times and
// Chromium's Slow 4G profile (150 ms round trip, 1.6 Mbit/s down, 750 kbit/s
// up), served gzip-compressed as above. First visit: a new context each
// time; later visit: the same context after the service worker has kept
// every file.
async function slowDevice(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", {
    offline: false,
    latency: 150,
    downloadThroughput: 1.6e6 / 8,
    uploadThroughput: 750e3 / 8,
  });
}
// The floor beside it: a page of one Japanese line whose service worker
// keeps its files, visited the same way, in turn with the drill.
const floorServer = await serve(new URL("floor/", import.meta.url).pathname, 0);
const floorUrl = `http://127.0.0.1:${floorServer.address().port}/`;
async function slowVisits(pageUrl, first, later) {
  const context = await browser.newContext({ viewport });
  const firstPage = await context.newPage();
  await slowDevice(firstPage);
  await firstPage.goto(pageUrl);
  first.push(await firstQuestionPainted(firstPage));
  await serviceWorkerActivated(firstPage);
  await firstPage.close();
  const laterPage = await context.newPage();
  await slowDevice(laterPage);
  await laterPage.goto(pageUrl);
  later.push(await firstQuestionPainted(laterPage));
  await context.close();
}
progress(`web page: ${loads} first and later visits of a slow device, and of the floor ...`);
const slowFirst = [];
const slowLater = [];
const floorFirst = [];
const floorLater = [];
for (let load = 0; load < loads; ++load) {
  await slowVisits(url, slowFirst, slowLater);
  await slowVisits(floorUrl, floorFirst, floorLater);
}
floorServer.close();

// Every click of three whole scripted runs by mouse: from the click event
// (its time stamp is when the input arrived) to the end of its handlers, and
// to the first moment after the next paint.
progress("web page: clicks of three whole runs ...");
const cases = JSON.parse(readFileSync(new URL("../../tests/shared/drill_runs.json", import.meta.url), "utf8"));
const whole = cases.runs[0];
const toPaint = [];
const handled = [];
for (let run = 0; run < 3; ++run) {
  const context = await browser.newContext({ viewport });
  await context.addInitScript(() => {
    globalThis.clickTimes = [];
    addEventListener(
      "click",
      (event) => {
        const times = { handled: 0, painted: 0 };
        globalThis.clickTimes.push(times);
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => (times.painted = performance.now() - event.timeStamp);
          channel.port2.postMessage(null);
        });
      },
      true,
    );
    addEventListener("click", (event) => {
      globalThis.clickTimes.at(-1).handled = performance.now() - event.timeStamp;
    });
  });
  const page = await openDrill(context, testUrl, whole.questions, cases.timeOfDay);
  for (const step of whole.steps) {
    if (step.type !== undefined) {
      await drivers.mouse.type(page, step.type);
    }
    for (const name of step.press ?? []) {
      await drivers.mouse.press(page, name);
      await page.waitForFunction(() => globalThis.clickTimes.at(-1).painted > 0);
    }
  }
  for (const times of await page.evaluate(() => globalThis.clickTimes)) {
    // Clicks into the entry box before typing change nothing of the drill.
    toPaint.push(times.painted);
    handled.push(times.handled);
  }
  await context.close();
}
await browser.close();
server.close();
testServer.close();

// The files as a static host sends them: gzip at its best (as the serving
// script does) and brotli, for every file of the page.
function filesUnder(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}
const stored = new Set([".woff2", ".png"]);
const files = filesUnder(webDir)
  .map((path) => {
    const body = readFileSync(path);
    const packed = stored.has(path.slice(path.lastIndexOf(".")));
    return {
      name: relative(webDir, path),
      raw: body.length,
      gzip: packed ? body.length : gzipSync(body, { level: 9 }).length,
      brotli: packed
        ? body.length
        : brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
    };
  })
  .sort((a, b) => b.gzip - a.gzip);
// ohm-drill.html holds the whole page again, for a page opened from a file:
// it is counted apart.
const singleFile = files.find((file) => file.name === "ohm-drill.html");
const pageFiles = files.filter((file) => file !== singleFile);
const total = (key) => pageFiles.reduce((sum, file) => sum + file[key], 0);

const p = (values) => `p25-p75 ${ms(quantile(values, 0.25))}-${ms(quantile(values, 0.75))}`;
row(`Web: navigation to first question painted, cold cache, median of ${loads}`, ms(median(cold)), "-", p(cold), "-", "-");
row(
  `Web: navigation to first question painted, warm (service worker), median of ${loads}`,
  ms(median(warm)),
  `cold ${ms(median(cold))}`,
  `${(median(warm) / median(cold)).toFixed(2)}x; ${p(warm)}`,
  "<= 150 ms",
  met(median(warm), 150),
);
row(
  `Web, slow device (CPU 4x slower, Slow 4G): navigation to first question painted, first visit, median of ${loads}`,
  ms(median(slowFirst)),
  `one-line page ${ms(median(floorFirst))}`,
  `${(median(slowFirst) / median(floorFirst)).toFixed(2)}x; ${p(slowFirst)}`,
  "<= 1000 ms",
  met(median(slowFirst), 1000),
);
row(
  `Web, slow device (CPU 4x slower, Slow 4G): navigation to first question painted, later visit, median of ${loads}`,
  ms(median(slowLater)),
  `one-line page ${ms(median(floorLater))}; first visit ${ms(median(slowFirst))}`,
  `${(median(slowLater) / median(floorLater)).toFixed(2)}x the one-line page; ${p(slowLater)}`,
  "<= 400 ms",
  met(median(slowLater), 400),
);
row(
  `Web: click to paint, ${toPaint.length} clicks of 3 whole runs, median (p95)`,
  `${ms(median(toPaint))} (${ms(quantile(toPaint, 0.95))})`,
  "a 60 Hz frame, 16.7 ms",
  (median(toPaint) / 16.7).toFixed(2),
  "<= 16.7 ms",
  met(median(toPaint), 16.7),
);
row(
  "Web: click to its handlers' end (drill session and page), median (p95)",
  `${ms(median(handled))} (${ms(quantile(handled, 0.95))})`,
  "click to paint",
  (median(handled) / median(toPaint)).toFixed(2),
  "-",
  "-",
);
row(
  `Web: whole page, all ${pageFiles.length} files but ohm-drill.html, gzip -9 as served (brotli)`,
  `${kib(total("gzip"))} (${kib(total("brotli"))})`,
  `raw ${kib(total("raw"))}`,
  (total("gzip") / total("raw")).toFixed(2),
  "<= 200 KiB",
  met(total("gzip") / 1024, 200),
);
row(
  "Web: first visit, bytes sent by the server (page and service worker)",
  kib(firstVisitBytes),
  `all files gzip ${kib(total("gzip"))}`,
  (firstVisitBytes / total("gzip")).toFixed(2),
  "-",
  "-",
);
if (singleFile) {
  row(
    "Web: ohm-drill.html, the whole drill in one file, gzip (brotli)",
    `${kib(singleFile.gzip)} (${kib(singleFile.brotli)})`,
    `raw ${kib(singleFile.raw)}`,
    (singleFile.gzip / singleFile.raw).toFixed(2),
    "-",
    "-",
  );
}
for (const file of pageFiles) {
  row(`Web file: ${file.name}, gzip (brotli)`, `${kib(file.gzip)} (${kib(file.brotli)})`, `raw ${kib(file.raw)}`, (file.gzip / file.raw).toFixed(2), "-", "-");
}
