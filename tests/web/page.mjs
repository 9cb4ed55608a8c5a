// What the page's tests and benchmarks share: a browser engine, the page opened from disk in it,
// and its pixels. The engine is POLYGON_ANGLES_ENGINE's: chromium (the default), firefox, webkit,
// or webkit-nosimd (WebKit with WebAssembly SIMD off).
//
// Each engine's adapter (engines/) launches a browser whose open(url, { width, height }) gives
// a tab with the same operations in every engine:
//   evaluate(f, ...args)   runs the self-contained function f with the (JSON) arguments in the
//                          page and resolves to its result, awaited
//   click(id)              clicks the element with that id
//   mouseDown(x, y, button), mouseMove(x, y), mouseUp(x, y, button)
//                          the mouse at page coordinates; button 'left' (the default) or 'right'
//   reload(), close(), errors() (the page's errors so far)
//   rightButtonSticks      true where the right button cannot be released: a press of it
//                          then holds it down for the rest of the page's life
import { pathToFileURL } from 'node:url';
import path from 'node:path';

export const pageFile = path.resolve(process.env.POLYGON_ANGLES_PAGE ?? 'build-web/polygon-angles.html');

const engines = {
  chromium: async () => (await import('./engines/chromium.mjs')).launch(),
  firefox: async () => (await import('./engines/firefox.mjs')).launch(),
  webkit: async () => (await import('./engines/webkit.mjs')).launch(),
  'webkit-nosimd': async () => (await import('./engines/webkit.mjs')).launch({ JSC_useWasmSIMD: '0' }),
};
const engine = process.env.POLYGON_ANGLES_ENGINE ?? 'chromium';

export function launch() {
  if (!engines[engine])
    throw new Error(`POLYGON_ANGLES_ENGINE is ${engine}, not one of ${Object.keys(engines).join(', ')}`);
  return engines[engine]();
}

// Opens `file` (the page by default) in a tab of the given size; the page is ready and has
// shown its first frame. Chromium takes Playwright's context options too.
export async function open(browser, { width = 1024, height = 687, file = pageFile, ...options } = {}) {
  const tab = await browser.open(pathToFileURL(file).href, { width, height, ...options });
  try {
    const inner = await tab.evaluate(() => [innerWidth, innerHeight]);
    if (inner[0] !== width || inner[1] !== height)
      throw new Error(`the page is ${inner.join(' x ')}, not ${width} x ${height}`);
    if (file === pageFile)
      await ready(tab);
  } catch (e) {
    await tab.close();
    throw e;
  }
  return tab;
}

// Reloads the page and waits until it is ready again.
export async function reload(tab) {
  await tab.reload();
  await ready(tab);
}

// Waits until the page has started and shown its first frame; where it shows a notice instead,
// fails with the notice's text.
async function ready(tab) {
  const notice = await tab.evaluate(() => new Promise(resolve => {
    const end = Date.now() + 20000;
    const poll = () => {
      const notice = document.getElementById('notice');
      if (window.polygonAngles?.state.ready)
        resolve(null);
      else if (notice && !notice.hidden || Date.now() > end)
        resolve(notice?.innerText || 'nothing');
      else
        setTimeout(poll, 20);
    };
    poll();
  }));
  if (notice !== null)
    throw new Error(`the page did not start; it shows ${notice}`);
  await nextFrame(tab);
}

// Resolves after the page's next animation frame, in which it copies what changed.
export function nextFrame(tab) {
  return tab.evaluate(() => new Promise(r => requestAnimationFrame(() => r())));
}

// RGBA bytes of a rectangle [x, y, width, height] of a box (all of it by default), row by row,
// from its bitmap (`layer` 'bitmap'), from the line objects above it ('objects'), or as shown,
// the bitmap with every canvas above it drawn over ('shown'). `tab` may be a Playwright page
// too: the function in the page takes its arguments as one array.
async function rgba(tab, id, layer, rect = null) {
  const base64 = await tab.evaluate(([id, layer, rect]) => {
    const bitmap = document.getElementById(id);
    let canvas = layer === 'objects' ? bitmap.nextElementSibling : bitmap;
    if (layer === 'shown') {
      canvas = document.createElement('canvas');
      canvas.width = bitmap.width;
      canvas.height = bitmap.height;
      const g = canvas.getContext('2d');
      g.imageSmoothingEnabled = false;
      for (const above of bitmap.parentElement.querySelectorAll('canvas'))
        g.drawImage(above, 0, 0, bitmap.width, bitmap.height);
    }
    const [x, y, width, height] = rect ?? [0, 0, canvas.width, canvas.height];
    const bytes = canvas.getContext('2d').getImageData(x, y, width, height).data;
    let s = '';
    for (let i = 0; i < bytes.length; i += 0x8000)
      s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(s);
  }, [id, layer, rect]);
  return Buffer.from(base64, 'base64');
}

// A box's pixels as RGB bytes, row by row.
export async function canvasRgb(tab, id, layer = 'bitmap') {
  const bytes = await rgba(tab, id, layer);
  const rgb = Buffer.alloc(bytes.length / 4 * 3);
  for (let i = 0, j = 0; i < bytes.length; i += 4, j += 3) {
    rgb[j] = bytes[i];
    rgb[j + 1] = bytes[i + 1];
    rgb[j + 2] = bytes[i + 2];
  }
  return rgb;
}

// What a box shows as RGB bytes, in the box's pixels: at scale 1 and one device pixel to a CSS
// pixel, what the user sees of it.
export function shownRgb(tab, id) {
  return canvasRgb(tab, id, 'shown');
}

// RGBA of one pixel of a box.
export async function pixel(tab, id, x, y, layer = 'bitmap') {
  return Array.from(await rgba(tab, id, layer, [x, y, 1, 1]));
}

// What the native core wrote for the tests (tests/web/expectations.cpp).
export const expectedDir = process.env.POLYGON_ANGLES_EXPECTED ?? 'build/tests/web/expected';

export async function readExpected(name) {
  const { readFile } = await import('node:fs/promises');
  return readFile(path.join(expectedDir, name));
}

// The first pixel where two RGB images of the given width differ, as a message, or null.
export function firstDifference(actual, expected, width) {
  if (actual.length !== expected.length)
    return `${actual.length / 3} pixels, expected ${expected.length / 3}`;
  for (let i = 0; i < actual.length; i += 3) {
    if (actual[i] !== expected[i] || actual[i + 1] !== expected[i + 1] || actual[i + 2] !== expected[i + 2]) {
      const p = i / 3;
      const rgb = b => `rgb(${b[i]}, ${b[i + 1]}, ${b[i + 2]})`;
      return `pixel (${p % width}, ${Math.floor(p / width)}) is ${rgb(actual)}, expected ${rgb(expected)}`;
    }
  }
  return null;
}
