// Runs in headless Chromium, from one run: Memset and FullRedraw inside the WebAssembly module
// (build-web/polygon-angles-bench.html), the page's start-up from navigation to its first frame
// against bench/web/bare.html, a ＋ click's frame and the renderer's memory on a 3840 x 2160
// screen of device pixel ratio 2 against the same at 1024 x 687 and 1, and the page's size.
// Prints JSON for bench/web-report.
// Usage: node bench/web/web_bench.mjs [start-up rounds]
import { launch } from '../../tests/web/engines/chromium.mjs';
import { open, pageFile } from '../../tests/web/page.mjs';
import { readFile, stat } from 'node:fs/promises';
import path from 'node:path';

const rounds = Number(process.argv[2] ?? 15);
const median = values => {
  const s = [...values].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const browser = await launch();

// Five repetitions of each benchmark, interleaved; each repetition long enough (about 0.2 s)
// for the browser's coarse clock, in microseconds per iteration.
const { ctx, page } = await open(browser, { file: path.join(path.dirname(pageFile), 'polygon-angles-bench.html') });
const wasm = await page.evaluate(async () => {
  const core = await window.benchCore;
  const perIteration = (f, iterations) => 1000 * f(iterations) / iterations;
  const iterations = {};
  for (const [name, f] of [['Memset', core._pa_bench_memset], ['FullRedraw', core._pa_bench_full_redraw]]) {
    let n = 16;
    while (f(n) < 200)
      n *= 2;
    iterations[name] = [f, n];
  }
  const times = { Memset: [], FullRedraw: [] };
  for (let r = 0; r < 5; ++r)
    for (const name of r % 2 ? ['FullRedraw', 'Memset'] : ['Memset', 'FullRedraw'])
      times[name].push(perIteration(...iterations[name]));
  return times;
});
await ctx.close();

// Start-up: each round loads the page and the bare page in a fresh tab each, in turn. Each
// records when its first frame began (its animation callback) and when that frame's rendering
// (style, layout, paint) was done.
const starts = { page: [], bare: [] };
const bare = path.resolve(path.dirname(new URL(import.meta.url).pathname), 'bare.html');
for (let r = 0; r < rounds; ++r) {
  for (const [name, file] of [['page', pageFile], ['bare', bare]]) {
    const { ctx, page } = await open(browser, { file });
    starts[name].push(await page.evaluate(() => new Promise(resolve => {
      const poll = () => {
        const s = window.polygonAngles ? polygonAngles.state : window;
        s.firstRendered ? resolve([s.firstFrame, s.firstRendered]) : requestAnimationFrame(poll);
      };
      poll();
    })));
    await ctx.close();
  }
}

// A ＋ or － click's frame, in ms: from the click, which runs the handler, to its end, and from
// the start of the next frame (the time its animation callbacks are given) to the end of that
// frame's rendering (style, layout, paint and the canvases' updates, timed by a task queued from
// an animation callback that runs after the page's own), without the wait between the two.
const clickFrame = (page, id) => page.evaluate(id => new Promise(resolve => {
  const start = performance.now();
  document.getElementById(id).click();
  const handled = performance.now();
  requestAnimationFrame(frame => setTimeout(() => {
    resolve(handled - start + performance.now() - frame);
  }));
}), id);

// The resident memory of the page's renderer process, in bytes: the largest renderer of the
// browser (any other is an idle spare). It holds the canvases' backing stores and the tiles the
// renderer rasterises, with the module's memory and the page's script heap.
const cdp = await browser.newBrowserCDPSession();
async function rendererMemory() {
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  let largest = 0;
  for (const p of processInfo.filter(p => p.type === 'renderer')) {
    const status = await readFile(`/proc/${p.id}/status`, 'utf8').catch(() => '');
    const kB = Number(/VmRSS:\s+(\d+)/.exec(status)?.[1] ?? 0);
    largest = Math.max(largest, kB * 1024);
  }
  return largest;
}

// Each round opens the page at each screen in turn, in a fresh context, and lets the browser
// finish its first rasterisation of the page (half a second): four clicks to warm up, then ten
// timed clicks, ＋ and － in turn, then the renderer's memory.
const screens = { small: { width: 1024, height: 687, deviceScaleFactor: 1 },
                  large: { width: 3840, height: 2160, deviceScaleFactor: 2 } };
const clicks = { small: [], large: [] }, memory = { small: [], large: [] };
for (let r = 0; r < 5; ++r) {
  for (const [name, screen] of Object.entries(screens)) {
    const { ctx, page } = await open(browser, screen);
    await page.waitForTimeout(500);
    for (let i = 0; i < 14; ++i) {
      const time = await clickFrame(page, i % 2 ? 'Command6_1' : 'Command6_0');
      if (i >= 4)
        clicks[name].push(time);
    }
    memory[name].push(await rendererMemory());
    await ctx.close();
  }
}
await browser.close();

console.log(JSON.stringify({
  smallClick: median(clicks.small), largeClick: median(clicks.large),
  smallMemory: median(memory.small), largeMemory: median(memory.large),
  memset: median(wasm.Memset), fullRedraw: median(wasm.FullRedraw),
  pageFirstFrame: median(starts.page.map(t => t[0])), bareFirstFrame: median(starts.bare.map(t => t[0])),
  pageRendered: median(starts.page.map(t => t[1])), bareRendered: median(starts.bare.map(t => t[1])),
  bytes: (await stat(pageFile)).size, rounds,
}));
