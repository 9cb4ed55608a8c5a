// What the lessons share: where the boxes lie, their colours, and checks of pixels and controls.
import assert from 'node:assert/strict';
import { nextFrame, pixel } from './page.mjs';

// Where the boxes lie on the page at scale 1.
export const gamen = { id: 'gamen', x: 8, y: 48, width: 846 };
export const hyo = { id: 'hyo', x: 8, y: 520, width: 1009 };

export const white = [255, 255, 255], red = [255, 0, 0], blue = [0, 0, 255], grey = [192, 192, 192];

export async function assertPixels(tab, box, points, rgb, what) {
  for (const [x, y] of points)
    assert.deepEqual((await pixel(tab, box.id, x, y)).slice(0, 3), rgb, `${what}: ${box.id} (${x}, ${y})`);
}

// Non-white pixels of hyo's RGB within the given columns and rows; with `printOnly`, only the
// greys of the table's own print (a pen note is a pure colour).
export function inked(rgb, left, right, top, bottom, printOnly = false) {
  let n = 0;
  for (let y = top; y < bottom; ++y)
    for (let x = left; x < right; ++x) {
      const [r, g, b] = rgb.subarray(3 * (y * hyo.width + x));
      const white = r === 255 && g === 255 && b === 255;
      n += !white && (!printOnly || (r === g && g === b)) ? 1 : 0;
    }
  return n;
}

// A control's check mark, whether it is disabled, its font weight and its caption's colour.
export const state = (tab, id) => tab.evaluate(id => {
  const el = document.getElementById(id);
  const input = el.querySelector('input') ?? el;
  const style = getComputedStyle(el);
  return { checked: input.checked, disabled: input.disabled, weight: style.fontWeight,
           colour: style.color };
}, id);

// Points from (x0, y) to (x1, y) every 10 pixels.
export const row = (x0, x1, y) => Array.from({ length: (x1 - x0) / 10 + 1 }, (_, i) => [x0 + 10 * i, y]);

// Drags with the left button through the points (box pixels): pressed at the first, moved to
// each further one, released at the last.
export async function drag(tab, box, points) {
  const at = ([x, y]) => [box.x + x, box.y + y];
  await tab.mouseDown(...at(points[0]));
  for (const point of points.slice(1))
    await tab.mouseMove(...at(point));
  await tab.mouseUp(...at(points.at(-1)));
  await nextFrame(tab);
}

export async function click(tab, id) {
  await tab.click(id);
  await nextFrame(tab);
}
