import { serve } from "../../web/serve.mjs";
import { launchBrowser } from "../../tests/web/support/browser.mjs";
import { serviceWorkerActivated } from "../../tests/web/support/drill_page.mjs";
const webDir = process.argv[2];
const server = await serve(webDir, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchBrowser();
async function slowDevice(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 });
}
const mark = (page) => page.evaluate(() => new Promise((found) => { const look = () => { const [m] = performance.getEntriesByName("first-question-painted"); if (m) found(m.startTime); else setTimeout(look, 5); }; look(); }));
for (let i = 0; i < 5; ++i) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
  const first = await context.newPage();
  await slowDevice(first);
  await first.goto(url);
  await mark(first);
  await serviceWorkerActivated(first);
  await first.close();
  const later = await context.newPage();
  await slowDevice(later);
  await later.goto(url);
  const t = await mark(later);
  const info = await later.evaluate(() => {
    const n = performance.getEntriesByType("navigation")[0];
    const r = performance.getEntriesByType("resource").map((e) => `${e.name.split("/").pop()} ${e.startTime.toFixed(0)}-${e.responseEnd.toFixed(0)}`);
    const marks = performance.getEntriesByType("mark").map((m) => `${m.name}@${m.startTime.toFixed(0)}`);
    const paints = performance.getEntriesByType("paint").map((m) => `${m.name}@${m.startTime.toFixed(0)}`);
    return { workerStart: n.workerStart.toFixed(0), fetchStart: n.fetchStart.toFixed(0), responseStart: n.responseStart.toFixed(0), responseEnd: n.responseEnd.toFixed(0), domInteractive: n.domInteractive.toFixed(0), dcl: n.domContentLoadedEventEnd.toFixed(0), r, marks, paints };
  });
  console.log(t.toFixed(0), JSON.stringify(info));
  await context.close();
}
await browser.close();
server.close();
