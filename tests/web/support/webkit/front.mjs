// A front for one origin, on 127.0.0.1: it passes every request on to the
// origin as it is and every answer back, except that each HTML document gets
// one script, from the front itself, before anything else in its head. That
// script installs the page-error collector and runs the context's init
// scripts, so they run before the page's own scripts as playwright's
// addInitScript does; WebDriver classic has no such command. Being a file of
// the page's own origin, the content security policy's 'self' lets it in.
//
// The page then lives at the front's origin, not the served one: its
// location, its service worker and its storage are the front's.
import { request as httpRequest, createServer } from "node:http";
import { gunzipSync } from "node:zlib";

import { collectorScript } from "./page_errors.mjs";

const INIT_PATH = "/.ohm-drill-front/init.js";
const INIT_TAG = `<script src="${INIT_PATH}"></script>`;

// `initScripts()` gives the init scripts' sources at the time a page asks.
export async function startFront(origin, initScripts) {
  const upstream = new URL(origin);
  const server = createServer((incoming, outgoing) => {
    if (new URL(incoming.url, "http://front").pathname === INIT_PATH) {
      const body = [collectorScript, ...initScripts()].join("\n");
      outgoing.writeHead(200, { "Content-Type": "text/javascript; charset=utf-8", "Cache-Control": "no-store" });
      outgoing.end(body);
      return;
    }
    const forwarded = httpRequest(
      {
        host: upstream.hostname,
        port: upstream.port,
        method: incoming.method,
        path: incoming.url,
        headers: { ...incoming.headers, host: upstream.host },
      },
      (answer) => passBack(answer, outgoing),
    );
    // The origin gone (a test's way to be offline): a network error, as the
    // browser would meet without the front.
    forwarded.on("error", () => outgoing.destroy());
    incoming.pipe(forwarded);
  });
  await new Promise((listening) => server.listen(0, "127.0.0.1", listening));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    close() {
      server.closeAllConnections();
      return new Promise((closed) => server.close(closed));
    },
  };
}

function passBack(answer, outgoing) {
  const headers = { ...answer.headers };
  if (!/^text\/html\b/.test(headers["content-type"] ?? "") || answer.statusCode !== 200) {
    outgoing.writeHead(answer.statusCode, headers);
    answer.pipe(outgoing);
    return;
  }
  const chunks = [];
  answer.on("data", (chunk) => chunks.push(chunk));
  answer.on("end", () => {
    let body = Buffer.concat(chunks);
    if (headers["content-encoding"] === "gzip") {
      body = gunzipSync(body);
      delete headers["content-encoding"];
    }
    const page = withInitTag(body.toString("utf8"));
    headers["content-length"] = Buffer.byteLength(page);
    outgoing.writeHead(200, headers);
    outgoing.end(page);
  });
}

// The tag right after <head ...>, else after the doctype (before it, the
// page would be laid out in quirks mode), else first of all.
function withInitTag(html) {
  const anchor = /<head\b[^>]*>/i.exec(html) ?? /<!doctype\b[^>]*>/i.exec(html);
  const at = anchor ? anchor.index + anchor[0].length : 0;
  return html.slice(0, at) + INIT_TAG + html.slice(at);
}
