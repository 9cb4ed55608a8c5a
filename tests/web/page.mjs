// What the page's tests and benchmarks share: Debian's Chromium driven by playwright-core, the
// page opened from disk with every request but file: refused and counted, and its pixels.
import { chromium } from 'playwright-core';
import { pathToFileURL } from 'node:url';
import path from 'node:path';
import zlib from 'node:zlib';

export const pageFile = path.resolve(process.env.POLYGON_ANGLES_PAGE ?? 'build-web/polygon-angles.html');

export function launch() {
  const args = ['--disable-gpu', '--disable-quic', '--disable-background-networking',
                '--disable-component-update', '--no-first-run', '--disable-sync'];
  if (process.getuid?.() === 0)
    args.push('--no-sandbox');
  return chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
                           headless: true, args });
}

// Opens `file` (the page by default) in a new context of the given window size. Every request
// that is not for a file: URL is aborted and listed in `refused`; errors of the page are listed
// in `errors`.
export async function open(browser, { width = 1024, height = 687, file = pageFile, ...context } = {}) {
  const ctx = await browser.newContext({ viewport: { width, height }, ...context });
  const page = await ctx.newPage();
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
