// Compares what the page shows with what a case expects (see
// tests/shared/drill_runs.json for the keys).
import assert from "node:assert/strict";

const cells = (array) => Array.from({ length: 10 }, (_, i) => `${array}(${i + 1})`);

export function checkShown(state, expect, where) {
  for (const [key, want] of Object.entries(expect)) {
    if (key === "shown" || key === "hidden") {
      for (const name of want) {
        assert.equal(state.controls[name].hidden, key === "hidden", `${where}: ${name} is ${key}`);
      }
    } else if (key === "progress" || key === "marks") {
      const texts = cells(key === "progress" ? "Text1" : "Text2").map((name) => state.controls[name].text);
      assert.deepEqual(texts, want, `${where}: ${key}`);
    } else if (key in state && key !== "controls") {
      assert.equal(state[key], want, `${where}: ${key}`);
    } else {
      assert.ok(state.controls[key], `${where}: no control ${key}`);
      assert.equal(state.controls[key].text, want, `${where}: ${key}`);
    }
  }
}
