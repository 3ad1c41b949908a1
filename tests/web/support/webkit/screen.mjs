// What an X display shows, as a PNG: WebKitWebDriver's own screenshot
// command answers a white image under Xvfb, while the root window holds
// what the browser painted. ImageMagick's `import` reads it.
import { execFile } from "node:child_process";
import { promisify } from "node:util";

const run = promisify(execFile);

// The size in device pixels of a display for windows at `scale`: room for
// the viewport asked for, or for the largest the tests use (1366 x 1024),
// whichever is larger, and for the browser's toolbar above it. Kept no
// larger, as reading the screen takes longer the larger it is.
export const LARGEST_VIEWPORT = { width: 1366, height: 1024 };
const TOOLBAR_ROOM = 64;
export function screenFor(viewport, scale) {
  return {
    width: Math.max(viewport.width, LARGEST_VIEWPORT.width) * scale,
    height: (Math.max(viewport.height, LARGEST_VIEWPORT.height) + TOOLBAR_ROOM) * scale,
  };
}
const SETTLE_TRIES = 10;

// The rectangle { x, y, width, height } of the display's root window, in
// device pixels.
async function grab(display, { x, y, width, height }) {
  const { stdout } = await run(
    "import",
    ["-display", display, "-window", "root", "-crop", `${width}x${height}+${x}+${y}`, "+repage", "png:-"],
    { encoding: "buffer", maxBuffer: 256 * 1024 * 1024 },
  );
  return stdout;
}

// The rectangle once two grabs in a row agree: the browser may still be
// putting its last frame on the screen when the page says it has painted.
export async function grabSettled(display, rect) {
  let last = await grab(display, rect);
  for (let tries = 1; tries < SETTLE_TRIES; ++tries) {
    const next = await grab(display, rect);
    if (next.equals(last)) {
      return next;
    }
    last = next;
  }
  throw new Error(`the screen of ${display} never stopped changing`);
}
