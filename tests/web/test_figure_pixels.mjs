// The circuit figure in a screenshot, at device-pixel ratios 1 and 2, with
// the client area at its own size: the wires as bands six pixels wide, the
// zigzags, the two plates of the cell and the empty gap between them, all in
// light cyan on the window's black, every client pixel whole in device pixels.
// In each engine the run covers.
import assert from "node:assert/strict";
import { test } from "node:test";

import { forEachEngine } from "./support/browser.mjs";
import { openDrill } from "./support/drill_page.mjs";

const CYAN = [0, 255, 255];
const BLACK = [0, 0, 0];

// Client-area pixels [x, y] and what they show.
const lit = [
  ["the top wire, rows 100 to 105", [[100, 100], [100, 105], [300, 100], [300, 105], [500, 102]]],
  ["the left wire, columns 50 to 55", [[50, 200], [55, 200], [52, 120]]],
  ["the right wire, columns 550 to 555", [[550, 200], [555, 200], [553, 280]]],
  ["the bottom wire, rows 300 to 305", [[100, 300], [100, 305], [450, 303]]],
  ["the long plate, columns 290 to 295, rows 270 to 336", [[290, 270], [295, 336], [292, 280]]],
  ["the short plate, columns 310 to 315, rows 290 to 316", [[310, 290], [315, 316], [312, 295]]],
  ["the corners, each pass one pixel further down and right", [[50, 100], [555, 105], [555, 305], [55, 305]]],
  ["a stroke of each zigzag", [[170, 100], [350, 100]]],
];
const dark = [
  ["beside the top wire", [[100, 99], [100, 106]]],
  ["beside the left and right wires", [[49, 200], [56, 200], [549, 200], [556, 200]]],
  ["below the bottom wire", [[100, 306]]],
  ["outside the bottom-left corner's steps", [[50, 305], [51, 305]]],
  ["the gap between the plates, columns 296 to 309", [[296, 300], [300, 302], [305, 303], [309, 305]]],
  ["above and below the short plate", [[312, 289], [312, 317]]],
  ["above and below the long plate", [[292, 269], [292, 337]]],
  ["between the zigzag's strokes", [[170, 85], [210, 120]]],
  ["inside the loop", [[200, 200], [400, 250]]],
];

forEachEngine((browser) => {
  for (const ratio of [1, 2]) {
    test(`device-pixel ratio ${ratio}: wires, plates and the gap between them`, async () => {
      const context = await browser.browser.newContext({
        viewport: { width: 792, height: 573 },
        deviceScaleFactor: ratio,
      });
      try {
        const page = await openDrill(context, browser.url, [[2, 30, 60, 5, 4]]);
        const png = await page.screenshot({ clip: { x: 0, y: 0, width: 792, height: 573 } });
        // Decoded in a blank page of the same browser.
        const decoder = await context.newPage();
        const points = [...lit, ...dark].flatMap(([, list]) => list);
        const colours = await decoder.evaluate(
          async ({ png, points, ratio }) => {
            const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
            const image = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
            const canvas = new OffscreenCanvas(image.width, image.height);
            const context = canvas.getContext("2d");
            context.drawImage(image, 0, 0);
            const pixel = (x, y) => [...context.getImageData(x, y, 1, 1).data.slice(0, 3)];
            // Every device pixel of the client pixel.
            return {
              size: [image.width, image.height],
              at: points.map(([x, y]) =>
                Array.from({ length: ratio * ratio }, (_, k) => pixel(x * ratio + (k % ratio), y * ratio + Math.floor(k / ratio))),
              ),
            };
          },
          { png: png.toString("base64"), points, ratio },
        );
        assert.deepEqual(colours.size, [792 * ratio, 573 * ratio]);
        let index = 0;
        for (const [groups, want] of [
          [lit, CYAN],
          [dark, BLACK],
        ]) {
          for (const [what, list] of groups) {
            for (const point of list) {
              for (const device of colours.at[index++]) {
                assert.deepEqual(device, want, `${what}: (${point}) at ratio ${ratio}`);
              }
            }
          }
        }
      } finally {
        await context.close();
      }
    });
  }
});
