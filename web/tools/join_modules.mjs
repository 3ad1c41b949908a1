// Joins the page's ES modules into one module, so that a browser fetches,
// compiles and runs one file where it would fetch each module on its own:
// every module but the entry runs in a function of its own and hands back
// what it exports, and an import becomes a read of that. The entry stays at
// the top level, where it may await.
//
// The drill's module (drill.js, made by em++) loads its WebAssembly from the
// file beside the page, or, in the page made into one file, from the
// element #DrillWasm that holds it.

const IMPORT = /^import\s+(?:(\w+)|\{([^}]*)\})\s+from\s+"\.\/([\w-]+)\.js";[ \t]*\n/gm;
const EXPORT = /^export\s+(?:(?:async\s+)?function\*?|const|let|class)\s+(\w+)/gm;
const DEFAULT_EXPORT = /^export\s+default\s+(\w+);[ \t]*$/m;

const variable = (module) => `module_${module.replace(/\W/g, "_")}`;

function rewriteImports(source) {
  return source.replace(IMPORT, (_, defaultName, names, module) =>
    defaultName
      ? `const ${defaultName} = ${variable(module)}.default;\n`
      : `const {${names}} = ${variable(module)};\n`,
  );
}

const importsOf = (source) => [...source.matchAll(IMPORT)].map((match) => match[3]);

const DRILL_FROM_INSIDE = `
const wasmInside = document.getElementById("DrillWasm");
const loadDrillHere = (options = {}) =>
  loadDrillFromFile(
    wasmInside
      ? { ...options, wasmBinary: Uint8Array.from(atob(wasmInside.textContent), (c) => c.charCodeAt(0)) }
      : options,
  );
`;

// The drill's texts reach the page through the glue's TextDecoder, which by
// default drops a byte order mark at a text's start: a pupil's paste that
// begins with one would lose it on its way through the drill. The decoders
// are made to keep it, as the character it is.
function keepingByteOrderMarks(glue) {
  const decoder = /new TextDecoder\(("utf8"|"utf-16le")\)/g;
  if (!decoder.test(glue)) {
    throw new Error("join_modules: the drill's glue makes no TextDecoder this tool knows");
  }
  return glue.replace(decoder, (_, encoding) => `new TextDecoder(${encoding}, { ignoreBOM: true })`);
}

// A module's source as a function that returns its exports.
function wrapped(module, source) {
  const exported = [...source.matchAll(EXPORT)].map((match) => match[1]);
  let defaultName = source.match(DEFAULT_EXPORT)?.[1];
  let body = rewriteImports(source)
    .replace(EXPORT, (match) => match.replace(/^export\s+/, ""))
    .replace(DEFAULT_EXPORT, "");
  if (module === "drill") {
    body = keepingByteOrderMarks(body) + `const loadDrillFromFile = ${defaultName};\n${DRILL_FROM_INSIDE}`;
    defaultName = "loadDrillHere";
  }
  const names = [...exported, ...(defaultName ? [`default: ${defaultName}`] : [])];
  return `const ${variable(module)} = (() => {\n${body}\nreturn { ${names.join(", ")} };\n})();\n`;
}

// The modules reachable from `entry`, joined; `sourceOf(name)` reads the
// module ./name.js.
export function joinModules(entry, sourceOf) {
  const order = [];
  const visit = (module) => {
    if (!order.includes(module)) {
      importsOf(sourceOf(module)).forEach(visit);
      order.push(module);
    }
  };
  visit(entry);
  return {
    modules: order,
    source: order
      .map((module) => (module === entry ? rewriteImports(sourceOf(module)) : wrapped(module, sourceOf(module))))
      .join("\n"),
  };
}
