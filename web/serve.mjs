// A small static file server for the built page, on 127.0.0.1 only. Files
// are sent gzip-compressed to a browser that asks for it and carry an ETag
// that a browser's cache can revalidate, as a static web host sends them.
//
// usage: node web/serve.mjs BUILD_WEB_DIR [PORT]   (PORT 0: any free port)
import { createHash } from "node:crypto";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, normalize, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".woff2": "font/woff2",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
  ".txt": "text/plain; charset=utf-8",
};
// Already compressed: sent as they are.
const STORED = new Set([".woff2", ".png"]);

// Starts serving `root`; resolves to the server once it listens. Its address
// is `http://127.0.0.1:${server.address().port}/`. `onSent(path, bytes)`, if
// given, hears of every body sent, with its size as sent; `beforeSending(path)`,
// if given, is awaited before a file is sent, as a slow network would keep it
// (for the tests).
export function serve(root, port = 0, { onSent = () => {}, beforeSending = async () => {} } = {}) {
  const base = resolve(root);
  const gzipped = new Map();
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    await beforeSending(path);
    const file = normalize(join(base, path.endsWith("/") ? `${path}index.html` : path));
    if (file !== base && !file.startsWith(base + sep)) {
      response.writeHead(403).end();
      return;
    }
    let body;
    try {
      body = await readFile(file);
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found");
      return;
    }
    const type = extname(file);
    const etag = `"${createHash("sha1").update(body).digest("hex")}"`;
    if (request.headers["if-none-match"] === etag) {
      response.writeHead(304, { ETag: etag, "Cache-Control": "no-cache" }).end();
      return;
    }
    const headers = {
      ETag: etag,
      "Content-Type": TYPES[type] ?? "application/octet-stream",
      "Cache-Control": "no-cache",
      "X-Content-Type-Options": "nosniff",
    };
    if (!STORED.has(type) && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "")) {
      if (!gzipped.has(file)) {
        gzipped.set(file, gzipSync(body, { level: 9 }));
      }
      body = gzipped.get(file);
      headers["Content-Encoding"] = "gzip";
      headers["Vary"] = "Accept-Encoding";
    }
    headers["Content-Length"] = body.length;
    onSent(path, body.length);
    response.writeHead(200, headers);
    response.end(request.method === "HEAD" ? undefined : body);
  });
  return new Promise((done, failed) => {
    server.once("error", failed);
    server.listen(port, "127.0.0.1", () => done(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [root, port] = process.argv.slice(2);
  if (!root) {
    console.error("usage: node web/serve.mjs BUILD_WEB_DIR [PORT]");
    process.exit(2);
  }
  // A port given as text is taken as its number by the server.
  const server = await serve(root, port ?? 8000);
  console.log(`Serving ${root} at http://127.0.0.1:${server.address().port}/ (Ctrl-C to stop)`);
}
