// Debian's WebKitWebDriver (package webkit2gtk-driver): started on a free
// port with the environment its browser should get, in a process group of
// its own, so that stopping it ends the MiniBrowser and WebKit's helper
// processes it started too.
import { spawn } from "node:child_process";
import { setTimeout as sleep } from "node:timers/promises";

import { endAtExit } from "../exit_cleanup.mjs";
import { freePort } from "../free_port.mjs";
import { driverReady } from "../webdriver.mjs";

export const driverPath = process.env.OHM_DRILL_WEBKIT_DRIVER ?? "/usr/bin/WebKitWebDriver";

const STARTUP_MS = 10_000;

// Resolves to { base, stop() } once the driver takes sessions.
export async function startWebKitDriver(env) {
  const port = await freePort();
  const driver = spawn(driverPath, [`--port=${port}`, "--host=local"], {
    env: { ...process.env, ...env },
    stdio: ["ignore", "ignore", "pipe"],
    detached: true,
  });
  let log = "";
  driver.stderr.on("data", (chunk) => (log += chunk));
  const group = -driver.pid;
  const cancelEnd = endAtExit(() => process.kill(group, "SIGKILL"));
  const ended = new Promise((done) => {
    driver.once("exit", done);
    driver.once("error", done);
  });
  const stop = async () => {
    cancelEnd();
    try {
      // The whole group: the driver, its MiniBrowser and WebKit's processes.
      process.kill(group, "SIGTERM");
    } catch {
      // Already gone.
    }
    await ended;
  };

  const base = `http://127.0.0.1:${port}`;
  const deadline = Date.now() + STARTUP_MS;
  while (!(await driverReady(base))) {
    if (driver.exitCode !== null || driver.pid === undefined || Date.now() > deadline) {
      await stop();
      throw new Error(`${driverPath} did not start on port ${port}\n${log}`);
    }
    await sleep(50);
  }
  return { base, stop };
}
