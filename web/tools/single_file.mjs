// Makes the whole drill one self-contained HTML file, OUT_DIR/ohm-drill.html,
// from the page put together in OUT_DIR: its style sheet with the fonts
// inside, its joined modules (page.js) as one inline module, the drill's
// WebAssembly inside, the icon, and the fonts' licence notice. The file opens
// from a file:// address with no network: a teacher can attach it to a
// class's materials or copy it onto a stick.
//
// usage: node single_file.mjs OUT_DIR
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [outDir] = process.argv.slice(2);
if (!outDir) {
  console.error("usage: node single_file.mjs OUT_DIR");
  process.exit(2);
}
const read = (name) => readFileSync(join(outDir, name));
const text = (name) => read(name).toString("utf8");
const base64 = (name) => read(name).toString("base64");

// Replaces exactly one occurrence, so that a change of the page's files that
// this tool does not know fails the build instead of making a broken file.
function replaceOnce(source, pattern, replacement, what) {
  const matches = source.match(new RegExp(pattern.source, `${pattern.flags.replace("g", "")}g`));
  if (matches?.length !== 1) {
    throw new Error(`single_file: expected one ${what}, found ${matches?.length ?? 0}`);
  }
  return source.replace(pattern, replacement);
}

// The style sheet with its fonts as data.
const style = text("style.css").replace(
  /url\("fonts\/([\w-]+\.woff2)"\)/g,
  (_, name) => `url("data:font/woff2;base64,${base64(join("fonts", name))}")`,
);
const noscriptStyle = text("noscript.css");
// Scripts inside a page end at the first "</script": none may hold one.
const script = text("page.js").replaceAll("</script", "<\\/script");
const boot = text("boot.js");

const hash = (source) => `'sha256-${createHash("sha256").update(source).digest("base64")}'`;
const policy = [
  "default-src 'none'",
  `script-src ${hash(boot)} ${hash(script)} 'wasm-unsafe-eval'`,
  `style-src ${hash(style)} ${hash(noscriptStyle)}`,
  "font-src data:",
  "img-src data:",
  "base-uri 'none'",
  "form-action 'none'",
].join("; ");

const licence = [text("fonts/README.txt"), text("fonts/IPA_Font_License_Agreement_v1.0.txt")]
  .join("\n")
  .replace(/&/g, "&amp;")
  .replace(/</g, "&lt;");

let page = text("index.html");
page = replaceOnce(page, /<meta http-equiv="Content-Security-Policy" content="[^"]*">/, () => `<meta http-equiv="Content-Security-Policy" content="${policy}">`, "policy");
page = replaceOnce(page, /<link rel="manifest"[^>]*>\n/, "", "manifest");
page = page.replace(/<link rel="(?:icon|apple-touch-icon|preload|modulepreload)"[^>]*>\n/g, "");
page = replaceOnce(page, /<link rel="stylesheet" href="style.css">/, () => `<link rel="icon" href="data:image/png;base64,${base64("icons/ohm-drill-32.png")}" sizes="32x32" type="image/png">\n<style>${style}</style>`, "style sheet");
page = replaceOnce(page, /<script src="boot.js" defer><\/script>/, () => `<script>${boot}</script>`, "boot script");
page = replaceOnce(page, /<script type="module" src="page.js"><\/script>/, "", "module script");
page = replaceOnce(page, /<link rel="stylesheet" href="noscript.css">/, () => `<style>${noscriptStyle}</style>`, "noscript style");
// The drill's WebAssembly and the module that runs it close the body, so
// that the elements it looks up are parsed before it runs.
page = replaceOnce(
  page,
  /<\/main>\n/,
  () =>
    `</main>\n<script type="application/wasm+base64" id="DrillWasm">${base64("drill.wasm")}</script>\n` +
    `<template id="FontLicence">\n${licence}</template>\n<script type="module">${script}</script>\n`,
  "main element",
);
writeFileSync(join(outDir, "ohm-drill.html"), page);
console.log(`${outDir}/ohm-drill.html: ${Math.round(page.length / 1024)} KiB`);
