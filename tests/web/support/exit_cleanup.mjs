// Processes a test started that must not outlive it (a virtual display, a
// browser's driver): ended when the test's Node process exits, if they
// are still there. Node announces its exit at a normal end, at
// process.exit and after an uncaught exception; a signal that kills Node
// outright (SIGKILL) leaves them behind.
const ends = new Set();

process.on("exit", () => {
  for (const end of ends) {
    try {
      end();
    } catch {
      // Already gone.
    }
  }
});

// Calls `end` (which must be synchronous) at exit; answers a function that
// cancels that, for a process stopped in the ordinary way.
export function endAtExit(end) {
  ends.add(end);
  return () => ends.delete(end);
}
