// The start-up of pages opened from disk, in any of the test engines: each round opens each of
// `loads` (name: open()'s options) in a fresh tab, in turn, and each page records when its first
// frame began (its animation callback) and when that frame's rendering (style, layout, paint)
// was done. A first round, not counted, warms up what the browser loads once per run (its first
// tab's process, fonts and shader caches). Resolves, in ms from navigation, to
// { name: { firstFrame, rendered, firstFrames } }: the means of the middle half of the loads,
// and every load's first frame in the order taken, for their spread.
import { open } from '../../tests/web/page.mjs';

export const median = values => {
  const s = [...values].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// The mean of the middle half of `values`: finer than their median where the clock is coarse
// (0.1 ms in Chromium, 1 ms in WebKit), and as deaf to the few slow ones.
export function middleMean(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.slice(sorted.length >> 2, sorted.length - (sorted.length >> 2));
  return middle.reduce((sum, v) => sum + v, 0) / middle.length;
}

export const bare = new URL('bare.html', import.meta.url).pathname;

async function load(browser, how) {
  const tab = await open(browser, how);
  const times = await tab.evaluate(() => new Promise(resolve => {
    const poll = () => {
      const s = window.polygonAngles ? polygonAngles.state : window;
      s.firstRendered ? resolve([s.firstFrame, s.firstRendered]) : requestAnimationFrame(poll);
    };
    poll();
  }));
  await tab.close();
  return times;
}

export async function startups(browser, loads, rounds) {
  for (const how of Object.values(loads))
    await load(browser, how);
  const starts = Object.fromEntries(Object.keys(loads).map(name => [name, []]));
  for (let r = 0; r < rounds; ++r)
    for (const [name, how] of Object.entries(loads))
      starts[name].push(await load(browser, how));
  return Object.fromEntries(Object.entries(starts).map(([name, times]) => [name, {
    firstFrame: middleMean(times.map(t => t[0])), rendered: middleMean(times.map(t => t[1])),
    firstFrames: times.map(t => t[0]) }]));
}
