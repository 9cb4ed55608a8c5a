// Runs in headless Chromium, from one run: Memset and FullRedraw inside the WebAssembly module
// (build-web/polygon-angles-bench.html), the page's start-up from navigation to its first frame
// against bench/web/bare.html, and the page's size. Prints JSON for bench/web-report.
// Usage: node bench/web/web_bench.mjs [start-up rounds]
import { launch } from '../../tests/web/engines/chromium.mjs';
import { open, pageFile } from '../../tests/web/page.mjs';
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
await browser.close();

console.log(JSON.stringify({
  memset: median(wasm.Memset), fullRedraw: median(wasm.FullRedraw),
  pageFirstFrame: median(starts.page.map(t => t[0])), bareFirstFrame: median(starts.bare.map(t => t[0])),
  pageRendered: median(starts.page.map(t => t[1])), bareRendered: median(starts.bare.map(t => t[1])),
  bytes: (await stat(pageFile)).size, rounds,
}));
