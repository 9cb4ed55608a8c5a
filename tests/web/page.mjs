// What the page's tests and benchmarks share: Debian's Chromium driven by playwright-core, the
// page opened from disk with every request but file: refused and counted, and its pixels.
import { chromium } from 'playwright-core';
import { pathToFileURL } from 'node:url';
import path from 'node:path';

export const pageFile = path.resolve(process.env.POLYGON_ANGLES_PAGE ?? 'build-web/polygon-angles.html');

export function launch() {
  const args = ['--disable-gpu', '--disable-quic', '--disable-background-networking',
                '--disable-component-update', '--no-first-run', '--disable-sync'];
  if (process.getuid?.() === 0)
    args.push('--no-sandbox');
  return chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
                           headless: true, args });
}

// The page's module built without SIMD, beside the page in the build (web/CMakeLists.txt).
export const plainFolder = path.join(path.dirname(pageFile), 'plain');

// For an init script: WebAssembly as in a browser without SIMD (Safari before 16.4), which finds
// every module invalid that holds the byte of SIMD's opcodes, as the page's SIMD probe does.
export function withoutSimd() {
  const validate = WebAssembly.validate;
  WebAssembly.validate = bytes => !new Uint8Array(bytes).includes(0xfd) && validate(bytes);
}

// Opens `file` (the page by default) in a new context of the given window size, after running
// `init` in it first where given (a function, or a list of them). Every request that is not for a file: URL is
// aborted and listed in `refused`; errors of the page are listed in `errors`.
export async function open(browser, { width = 1024, height = 687, file = pageFile, init,
                                      ...context } = {}) {
  const ctx = await browser.newContext({ viewport: { width, height }, ...context });
  const page = await ctx.newPage();
  for (const script of [init ?? []].flat())
    await page.addInitScript(script);
  const refused = [];
  await page.route('**', route => {
    const url = route.request().url();
    if (url.startsWith('file:'))
      return route.continue();
    refused.push(url);
    return route.abort();
  });
  const errors = [];
  page.on('pageerror', e => errors.push(String(e)));
  page.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
  await page.goto(pathToFileURL(file).href);
  if (file === pageFile) {
    await page.waitForFunction(() => window.polygonAngles?.state.ready);
    await nextFrame(page);
  }
  return { ctx, page, refused, errors };
}

// Resolves after the page's next animation frame, in which it copies what changed.
export function nextFrame(page) {
  return page.evaluate(() => new Promise(r => requestAnimationFrame(() => r())));
}

// A canvas's pixels as RGB bytes, row by row.
export async function canvasRgb(page, id) {
  const base64 = await page.evaluate(id => {
    const c = document.getElementById(id);
    const rgba = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const rgb = new Uint8Array(rgba.length / 4 * 3);
    for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
      rgb[j] = rgba[i];
      rgb[j + 1] = rgba[i + 1];
      rgb[j + 2] = rgba[i + 2];
    }
    let s = '';
    for (let i = 0; i < rgb.length; i += 0x8000)
      s += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    return btoa(s);
  }, id);
  return Buffer.from(base64, 'base64');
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
