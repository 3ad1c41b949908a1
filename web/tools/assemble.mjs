// Puts the web page together in OUT_DIR, which already holds fonts/: the
// page's own files with the drill's title filled in, its modules, the
// drill's tables (tables.js) and the drill's module joined into page.js, the
// style sheet with the arrangements' rules after it and their media queries
// in place of its (--window), (--sides) and (--column), the drill's
// WebAssembly, the icons, the manifest, and the service worker with the list
// of every file and a version made from their contents.
//
// usage: node assemble.mjs PAGE_DIR WASM_DIR ICONS_DIR PAGE_TEXTS_JSON PAGE_TABLES_JSON ARRANGEMENTS_CSS OUT_DIR [OVERLAY_DIR]
//
// Files of OVERLAY_DIR (the page built for the tests has one) take the place
// of the page's files of the same names.
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { join, relative } from "node:path";

import { joinModules } from "./join_modules.mjs";

const [pageDir, wasmDir, iconsDir, textsJson, tablesJson, arrangementsCss, outDir, overlayDir] = process.argv.slice(2);
if (!outDir) {
  console.error(
    "usage: node assemble.mjs PAGE_DIR WASM_DIR ICONS_DIR PAGE_TEXTS_JSON PAGE_TABLES_JSON ARRANGEMENTS_CSS OUT_DIR [OVERLAY_DIR]",
  );
  process.exit(2);
}
const texts = JSON.parse(readFileSync(textsJson, "utf8"));
const tablesText = readFileSync(tablesJson, "utf8").trim();
const tables = JSON.parse(tablesText);

// The style sheet's @media rules name the arrangements' media queries as
// (--window), (--sides) and (--column); the drill's tables give them. A name the build
// does not know fails it.
function styleSheet(source) {
  const { queries } = tables.arrangements;
  const filled = source.replace(/@media [^{]*\{/g, (rule) =>
    rule.replace(/\(--([a-z]+)\)/g, (name, arrangement) => {
      if (!(arrangement in queries)) {
        throw new Error(`assemble: no arrangement ${name} for the style sheet`);
      }
      return queries[arrangement];
    }),
  );
  return `${filled}${readFileSync(arrangementsCss, "utf8")}`;
}

// The drill's names go into the page as text, HTML-escaped.
const escapeHtml = (text) =>
  text.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
const fill = (template, quote) =>
  template.replaceAll("@TITLE@", quote(texts.title)).replaceAll("@SHORT_NAME@", quote(texts.shortName));

mkdirSync(outDir, { recursive: true });
for (const name of readdirSync(pageDir)) {
  const source = join(pageDir, name);
  if (name === "sw.js") {
    continue;
  } else if (name === "index.html") {
    writeFileSync(join(outDir, name), fill(readFileSync(source, "utf8"), escapeHtml));
  } else if (name === "style.css") {
    writeFileSync(join(outDir, name), styleSheet(readFileSync(source, "utf8")));
  } else if (name === "manifest.webmanifest") {
    const quoteJson = (text) => JSON.stringify(text).slice(1, -1);
    writeFileSync(join(outDir, name), fill(readFileSync(source, "utf8"), quoteJson));
  } else {
    copyFileSync(source, join(outDir, name));
  }
}
for (const name of overlayDir ? readdirSync(overlayDir) : []) {
  copyFileSync(join(overlayDir, name), join(outDir, name));
}
for (const name of ["drill.js", "drill.wasm"]) {
  copyFileSync(join(wasmDir, name), join(outDir, name));
}
// The drill's tables, as the page builds its window from them: as JSON
// text, which a browser reads faster than the same object written as code.
writeFileSync(
  join(outDir, "tables.js"),
  `// The drill's tables (made by page_tables.cjs at build time).\nexport const tables = JSON.parse(${JSON.stringify(JSON.stringify(tables))});\n`,
);
// The page's modules and the drill's, joined into page.js: one file to
// fetch and compile rather than one per module.
const joined = joinModules("main", (module) => readFileSync(join(outDir, `${module}.js`), "utf8"));
writeFileSync(join(outDir, "page.js"), joined.source);
for (const module of joined.modules) {
  rmSync(join(outDir, `${module}.js`));
}
mkdirSync(join(outDir, "icons"), { recursive: true });
for (const size of [32, 64, 128, 256]) {
  copyFileSync(join(iconsDir, "png", `ohm-drill-${size}.png`), join(outDir, "icons", `ohm-drill-${size}.png`));
}
copyFileSync(join(iconsDir, "ohm-drill.svg"), join(outDir, "icons", "ohm-drill.svg"));

function filesUnder(dir) {
  return readdirSync(dir)
    .flatMap((name) => {
      const path = join(dir, name);
      return statSync(path).isDirectory() ? filesUnder(path) : [path];
    })
    .sort();
}

// Every file but the service worker itself, and the page's address, which
// serves index.html.
const files = filesUnder(outDir).filter((path) => relative(outDir, path) !== "sw.js");
const hash = createHash("sha256");
for (const path of files) {
  hash.update(relative(outDir, path)).update("\0").update(readFileSync(path));
}
const version = hash.digest("hex").slice(0, 16);
const list = ["./", ...files.map((path) => relative(outDir, path))];
const worker = readFileSync(join(pageDir, "sw.js"), "utf8")
  .replace('const VERSION = "unbuilt";', `const VERSION = ${JSON.stringify(version)};`)
  .replace("const FILES = [];", `const FILES = ${JSON.stringify(list)};`);
writeFileSync(join(outDir, "sw.js"), worker);
console.log(`${outDir}: ${list.length - 1} files and sw.js, version ${version}`);
