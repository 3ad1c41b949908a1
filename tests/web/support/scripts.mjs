// A test's own script file (axe-core) put into the page, past the page's
// content security policy, which lets in no script but the page's.
import { readFile } from "node:fs/promises";
import { basename } from "node:path";

// The context options that let it in: playwright's bypassCSP, where the
// engine has it.
export function scriptContextOptions(engine) {
  return engine.can.bypassCSP ? { bypassCSP: true } : {};
}

// As a script tag where the engine bypasses the policy; elsewhere (Firefox
// over BiDi, whose policy still stops the tag) its text evaluated through the
// driver, which the policy does not govern. Answers a note on the way taken
// when it is not the tag, else null.
export async function addTestScript(page, engine, path) {
  if (engine.can.bypassCSP) {
    await page.addScriptTag({ path });
    return null;
  }
  await page.evaluate(await readFile(path, "utf8"));
  return (
    `${engine.name} cannot bypass the page's content security policy: ` +
    `${basename(path)} is evaluated through the driver, not added as a script tag`
  );
}
