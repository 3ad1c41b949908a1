// A TCP port on 127.0.0.1 that nothing listens on just now, for a server
// that must be told its port (it is free until someone else takes it).
import { createServer } from "node:net";

export function freePort() {
  return new Promise((found, failed) => {
    const probe = createServer();
    probe.once("error", failed);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => found(port));
    });
  });
}
