// What the page's tests and benchmarks share: a browser engine, the page opened from disk in it,
// and its pixels. The engine is POLYGON_ANGLES_ENGINE's: chromium (the default), firefox, webkit,
// or webkit-nosimd (WebKit with WebAssembly SIMD off).
//
// Each engine's adapter (engines/) launches a browser whose open(url, { width, height }) gives
// a tab with the same operations in every engine:
//   evaluate(f, ...args)   runs the self-contained function f with the (JSON) arguments in the
//                          page and resolves to its result, awaited
//   click(id)              clicks the element with that id
//   key(id)                presses Space with the keyboard's focus on that control
//   tap(x, y), touchDrag([[x, y], ...])
//                          one finger at page coordinates, where the engine's driver has touch
//                          input (Chromium's, opened with hasTouch); absent elsewhere
//   mouseDown(x, y, button), mouseMove(x, y), mouseUp(x, y, button)
//                          the mouse at page coordinates; button 'left' (the default) or 'right'
//   reload(), close(), errors() (the page's errors so far), screenshot() (a PNG of the tab)
//   navigate(url)          goes to another page in the same tab
//   back()                 goes back in the tab's history, resolving once the page is there
//   rightButtonSticks      true where the right button cannot be released: a press of it
//                          then holds it down for the rest of the page's life
import { pathToFileURL } from 'node:url';
import path from 'node:path';
import zlib from 'node:zlib';

export const pageFile = path.resolve(process.env.POLYGON_ANGLES_PAGE ?? 'build-web/polygon-angles.html');

const engines = {
  chromium: async options => (await import('./engines/chromium.mjs')).launch(options),
  firefox: async () => (await import('./engines/firefox.mjs')).launch(),
  webkit: async () => (await import('./engines/webkit.mjs')).launch(),
  'webkit-nosimd': async () => (await import('./engines/webkit.mjs')).launch({ JSC_useWasmSIMD: '0' }),
};
export const engine = process.env.POLYGON_ANGLES_ENGINE ?? 'chromium';

// Chromium takes the options of engines/chromium.mjs's launch.
export function launch(options) {
  if (!engines[engine])
    throw new Error(`POLYGON_ANGLES_ENGINE is ${engine}, not one of ${Object.keys(engines).join(', ')}`);
  return engines[engine](options);
}

// The page's module built without SIMD, beside the page in the build (web/CMakeLists.txt).
export const plainFolder = path.join(path.dirname(pageFile), 'plain');

// For an init script: WebAssembly as in a browser without SIMD (Safari before 16.4), which finds
// every module invalid that holds the byte of SIMD's opcodes, as the page's SIMD probe does.
export function withoutSimd() {
  const validate = WebAssembly.validate;
  WebAssembly.validate = bytes => !new Uint8Array(bytes).includes(0xfd) && validate(bytes);
}

// For an init script: the page's storage as where the browser refuses it at all, every access
// to sessionStorage or localStorage throwing.
export function withoutStorage() {
  for (const name of ['sessionStorage', 'localStorage'])
    Object.defineProperty(window, name, { configurable: true,
      get() { throw new DOMException('refused', 'SecurityError'); } });
}

// Opens `file` (the page by default), or the page a test serves at `url`, in a tab of the given
// size; the page is ready and has shown its first frame. Chromium takes Playwright's context
// options too, and `init`, a function or a list of them run in the page before its own scripts.
export async function open(browser, { width = 1024, height = 687, file = pageFile,
                                      url = pathToFileURL(file).href, ...options } = {}) {
  const tab = await browser.open(url, { width, height, ...options });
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

// Opens the page in another tab of `tab`'s browser context (tab.openBeside, which Chromium's takes
// `init` for) and waits until it is ready.
export async function openBeside(tab, options) {
  const beside = await tab.openBeside(options);
  await ready(beside);
  return beside;
}

// Reloads the page and waits until it is ready again.
export async function reload(tab) {
  await tab.reload();
  await ready(tab);
}

// Goes back in the tab's history to the page and waits until it is ready again, whether the
// browser kept it for Back or loads it anew.
export async function back(tab) {
  await tab.back();
  await ready(tab);
}

// Waits until the page has started and shown its first frame; where it shows a notice instead,
// fails with the notice's text.
async function ready(tab) {
  const notice = await tab.evaluate(() => new Promise(resolve => {
    const end = Date.now() + 60000;
    const poll = () => {
      const notice = document.querySelector('.notice:not([hidden])');
      if (window.polygonAngles?.state.ready)
        resolve(null);
      else if (notice || Date.now() > end)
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

// RGBA bytes of a rectangle [x, y, width, height] of what a box shows (all of it by default),
// row by row. `tab` may be a Playwright page too: the function in the page takes its arguments
// as one array.
async function rgba(tab, id, rect = null) {
  const base64 = await tab.evaluate(([id, rect]) => {
    const canvas = document.getElementById(id);
    const [x, y, width, height] = rect ?? [0, 0, canvas.width, canvas.height];
    const bytes = canvas.getContext('2d').getImageData(x, y, width, height).data;
    let s = '';
    for (let i = 0; i < bytes.length; i += 0x8000)
      s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(s);
  }, [id, rect]);
  return Buffer.from(base64, 'base64');
}

// What a box shows as RGB bytes, row by row.
export async function canvasRgb(tab, id) {
  const bytes = await rgba(tab, id);
  const rgb = Buffer.alloc(bytes.length / 4 * 3);
  for (let i = 0, j = 0; i < bytes.length; i += 4, j += 3) {
    rgb[j] = bytes[i];
    rgb[j + 1] = bytes[i + 1];
    rgb[j + 2] = bytes[i + 2];
  }
  return rgb;
}

// RGBA of one pixel of what a box shows.
export async function pixel(tab, id, x, y) {
  return Array.from(await rgba(tab, id, [x, y, 1, 1]));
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

// All of what a tab shows, as { width, height, rgb } (RGB bytes row by row).
export async function tabScreenshotRgb(tab) {
  return decodePng(await tab.screenshot());
}

// The part `clip` (CSS pixels) of what the page shows, as { width, height, rgb } in screen
// pixels, RGB bytes row by row.
export async function screenshotRgb(page, clip) {
  return decodePng(await page.screenshot({ clip, type: 'png' }));
}

// A PNG of 8-bit RGB or RGBA pixels, not interlaced (as the browser's screenshots are).
function decodePng(png) {
  let width = 0, height = 0, channels = 0;
  const data = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const chunk = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      [width, height, channels] = [chunk.readUInt32BE(0), chunk.readUInt32BE(4), { 2: 3, 6: 4 }[chunk[9]]];
      if (chunk[8] !== 8 || !channels || chunk[12] !== 0)
        throw new Error('a PNG of another kind');
    } else if (type === 'IDAT') {
      data.push(chunk);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const o = y * stride + i;
      const a = i >= channels ? pixels[o - channels] : 0;
      const b = y ? pixels[o - stride] : 0;
      const c = y && i >= channels ? pixels[o - stride - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      pixels[o] = (line[i] + predicted) & 0xFF;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0, j = 0; i < pixels.length; i += channels, j += 3)
    pixels.copy(rgb, j, i, i + 3);
  return { width, height, rgb };
}
