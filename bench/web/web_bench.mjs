// Runs in headless Chromium, from one run: Memset and FullRedraw inside each of the page's two
// WebAssembly modules, with SIMD and without (build-web/polygon-angles-bench.html and its twin
// in build-web/plain/), the page's start-up from navigation to its first frame with each module
// (the one without SIMD taken as a browser without SIMD takes it) against bench/web/bare.html,
// and the page's size. Prints JSON for bench/web-report.
// Usage: node bench/web/web_bench.mjs [start-up rounds]
import { launch, open, pageFile, plainFolder, withoutSimd } from '../../tests/web/page.mjs';
import { stat } from 'node:fs/promises';
import path from 'node:path';

const rounds = Number(process.argv[2] ?? 15);
const median = values => {
  const s = [...values].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const browser = await launch();

// Five repetitions of each benchmark, interleaved; each repetition long enough (about 0.2 s)
// for the browser's coarse clock, in microseconds per iteration.
async function redraw(folder) {
  const { ctx, page } = await open(browser, { file: path.join(folder, 'polygon-angles-bench.html') });
  const times = await page.evaluate(async () => {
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
  return { memset: median(times.Memset), fullRedraw: median(times.FullRedraw) };
}
const simd = await redraw(path.dirname(pageFile));
const plain = await redraw(plainFolder);

// Start-up: each round loads the page with SIMD, the page as a browser without SIMD loads it,
// and the bare page, in a fresh tab each, in turn. Each records when its first frame began (its
// animation callback) and when that frame's rendering (style, layout, paint) was done.
const bare = path.resolve(path.dirname(new URL(import.meta.url).pathname), 'bare.html');
const loads = { page: { file: pageFile }, plain: { file: pageFile, init: withoutSimd },
                bare: { file: bare } };
const starts = { page: [], plain: [], bare: [] };
for (let r = 0; r < rounds; ++r) {
  for (const [name, how] of Object.entries(loads)) {
    const { ctx, page } = await open(browser, how);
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
await browser.close();

const firstFrame = name => median(starts[name].map(t => t[0]));
const rendered = name => median(starts[name].map(t => t[1]));
console.log(JSON.stringify({
  simd, plain,
  pageFirstFrame: firstFrame('page'), plainFirstFrame: firstFrame('plain'),
  bareFirstFrame: firstFrame('bare'),
  pageRendered: rendered('page'), plainRendered: rendered('plain'), bareRendered: rendered('bare'),
  bytes: (await stat(pageFile)).size, rounds,
}));
