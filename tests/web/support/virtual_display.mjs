// A virtual X display (Xvfb) for a browser that needs one: started on a free
// display number that Xvfb picks itself, stopped again by the one who
// started it.
import { spawn } from "node:child_process";

import { endAtExit } from "./exit_cleanup.mjs";

const STARTUP_MS = 10_000;

// Starts Xvfb with one screen of `width` x `height` device pixels at 24 bits
// and resolves once it takes connections, to { display: ":N", stop() }.
export function startVirtualDisplay({ width, height }) {
  const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", `${width}x${height}x24`, "-nolisten", "tcp"], {
    stdio: ["ignore", "ignore", "pipe", "pipe"],
  });
  let log = "";
  xvfb.stderr.on("data", (chunk) => (log += chunk));
  const cancelEnd = endAtExit(() => xvfb.kill("SIGKILL"));
  // Ended, or never started (no Xvfb installed).
  const exited = new Promise((done) => {
    xvfb.once("exit", done);
    xvfb.once("error", done);
  });
  const stop = async () => {
    cancelEnd();
    if (xvfb.exitCode === null && xvfb.signalCode === null) {
      xvfb.kill("SIGTERM");
    }
    await exited;
  };

  return new Promise((ready, failed) => {
    let written = "";
    const settle = (outcome) => {
      clearTimeout(timer);
      xvfb.off("exit", onExit);
      xvfb.off("error", onError);
      xvfb.stdio[3].off("data", onData);
      outcome();
    };
    const fail = (why) => settle(() => stop().then(() => failed(new Error(`Xvfb did not start: ${why}\n${log}`))));
    const onExit = (code) => fail(`it exited with ${code}`);
    const onError = (error) => fail(error.message);
    // Xvfb writes the display's number and a newline once it listens.
    const onData = (chunk) => {
      written += chunk;
      if (written.includes("\n")) {
        settle(() => ready({ display: `:${written.trim()}`, stop }));
      }
    };
    const timer = setTimeout(() => fail("no display number in time"), STARTUP_MS);
    xvfb.on("exit", onExit);
    xvfb.on("error", onError);
    xvfb.stdio[3].on("data", onData);
  });
}
