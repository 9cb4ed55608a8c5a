// Runs in headless Chromium, from one run: Memset and FullRedraw inside each of the page's two
// WebAssembly modules, with SIMD and without (build-web/polygon-angles-bench.html and its twin
// in build-web/plain/), the page's start-up from navigation to its first frame with each module
// (the one without SIMD taken as a browser without SIMD takes it) against bench/web/bare.html,
// a pen stroke's frames with the lesson kept against the same with storage refused, a ＋ click's
// frame and the renderer's memory on a 3840 x 2160 screen of device pixel ratio 2 against the
// same at 1024 x 687 and 1, and the page's size. Prints JSON for bench/web-report.
// Usage: node bench/web/web_bench.mjs [start-up rounds]
import { launch } from '../../tests/web/engines/chromium.mjs';
import { open, pageFile, plainFolder, withoutSimd, withoutStorage } from '../../tests/web/page.mjs';
import { readFile, stat } from 'node:fs/promises';
import { startups, median, middleMean, bare } from './startup.mjs';
import path from 'node:path';

const rounds = Number(process.argv[2] ?? 15);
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

// Start-up: the page with SIMD, the page as a browser without SIMD loads it, and the bare page.
const starts = await startups(browser, { page: { file: pageFile },
                                         plain: { file: pageFile, init: withoutSimd },
                                         bare: { file: bare } }, rounds);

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
const cdp = await browser.playwright.newBrowserCDPSession();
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
// The calls between the page's script and the module for one ＋ click, in both directions (the
// module's entry points and the page's hooks, the text renderer's included), counted from the
// click to the end of the frame after it.
async function callsOfAClick() {
  const { ctx, page } = await open(browser);
  const calls = await page.evaluate(() => compiling.then(core => new Promise(resolve => {
    let calls = 0;
    const count = (owner, name) => {
      const f = owner[name];
      owner[name] = (...args) => {
        ++calls;
        return f(...args);
      };
    };
    for (const name of Object.keys(core).filter(n => n.startsWith('_pa_')))
      count(core, name);
    for (const name of Object.keys(pageHooks))
      count(pageHooks, name);
    document.getElementById('Command6_0').click();
    requestAnimationFrame(() => requestAnimationFrame(() => resolve(calls)));
  })));
  await ctx.close();
  return calls;
}
const clickCalls = await callsOfAClick();

// A pen stroke on gamen, 200 moves of the mouse with its button held: the time of its frames
// (the mean of their middle half), from each frame's start to the end of its rendering (as for
// a click; the frame's start comes before its input events are handled), and how many
// snapshots the page took during it (it takes none while a press is held); then the time one
// snapshot of that lesson takes to be made and kept, which the page spends once the page is idle.
// With `refused`, the page's storage throws at every access, as where it is refused: the page
// then keeps nothing and runs as before it kept lessons, the baseline of the stroke's frames.
async function stroke(refused) {
  const { ctx, page } = await open(browser, refused ? { init: withoutStorage } : {});
  await page.click('#Command3');
  await page.evaluate(() => compiling.then(core => {
    window.strokeFrames = [];
    window.snapshots = 0;
    const take = core._pa_snapshot;
    core._pa_snapshot = () => { ++snapshots; return take(); };
    const frame = start => {
      setTimeout(() => strokeFrames.push(performance.now() - start));
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }));
  const box = await page.locator('#gamen').boundingBox();
  await page.mouse.move(box.x + 100, box.y + 100);
  await page.mouse.down();
  for (let i = 0; i < 200; ++i)
    await page.mouse.move(box.x + 100 + 3 * i, box.y + 100 + 150 * Math.sin(i / 20));
  const during = await page.evaluate(() => ({ frames: strokeFrames.slice(), snapshots }));
  await page.mouse.up();
  const keep = refused ? [] : await page.evaluate(() => compiling.then(core => {
    const start = performance.now();
    sessionStorage.setItem('bench', pageText.coreText(core, core._pa_snapshot()));
    return [performance.now() - start, sessionStorage.getItem('bench').length];
  }));
  await ctx.close();
  return { frame: middleMean(during.frames), frames: during.frames.length, snapshots: during.snapshots,
           keep: keep[0], snapshotLength: keep[1] };
}
// Ten strokes each way, in the order kept, refused, refused, kept, so that neither is always first.
const strokes = { kept: [], refused: [] };
for (let r = 0; r < 20; ++r) {
  const refused = [false, true, true, false][r % 4];
  strokes[refused ? 'refused' : 'kept'].push(await stroke(refused));
}
const strokeFrame = median(strokes.kept.map(s => s.frame));
const refusedStrokeFrame = median(strokes.refused.map(s => s.frame));
const strokeSnapshots = strokes.kept.reduce((n, s) => n + s.snapshots, 0);
const keepTime = median(strokes.kept.map(s => s.keep));
const snapshotLength = strokes.kept[0].snapshotLength;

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

const firstFrame = name => starts[name].firstFrame;
const rendered = name => starts[name].rendered;
console.log(JSON.stringify({
  strokeFrame, refusedStrokeFrame, strokeSnapshots, keepTime, snapshotLength,
  clickCalls, smallClick: median(clicks.small), largeClick: median(clicks.large),
  smallMemory: median(memory.small), largeMemory: median(memory.large),
  simd, plain,
  pageFirstFrame: firstFrame('page'), plainFirstFrame: firstFrame('plain'),
  bareFirstFrame: firstFrame('bare'), bareFirstFrames: starts.bare.firstFrames,
  pageRendered: rendered('page'), plainRendered: rendered('plain'), bareRendered: rendered('bare'),
  bytes: (await stat(pageFile)).size, rounds,
}));
