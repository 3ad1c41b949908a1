// Tells a teacher why the drill cannot start, as early as it can be known:
// a classic script of the oldest kind, so that it runs where the drill's
// module scripts do not. It only marks the page (data-failed on the root
// element); the style sheet shows the message that goes with the mark.
(function () {
  var root = document.documentElement;

  function fail(reason) {
    if (!root.hasAttribute("data-failed")) {
      root.setAttribute("data-failed", reason);
    }
  }

  // A page whose drill is a separate file, opened from a file: most
  // browsers refuse module scripts or WebAssembly there, and where the
  // drill then fails to load, the message says how to open it instead.
  // (The page made into one file has its drill inside and runs anywhere.)
  if (location.protocol === "file:" && document.querySelector("script[type=module][src]")) {
    root.setAttribute("data-from-file", "");
  }
  if (typeof WebAssembly !== "object" || !("noModule" in document.createElement("script"))) {
    fail("unsupported");
  }

  // A file of the page that cannot be fetched: a script, a style sheet or
  // a preloaded file (the drill's WebAssembly among them).
  addEventListener(
    "error",
    function (event) {
      var target = event.target;
      var name = target && target.tagName;
      if (name === "SCRIPT" || (name === "LINK" && /stylesheet|preload/.test(target.rel))) {
        fail("load");
      }
    },
    true
  );
})();
