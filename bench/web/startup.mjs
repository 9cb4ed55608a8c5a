// The start-up of pages opened from disk, in any of the test engines: each round opens each of
// `loads` (name: open()'s options) in a fresh tab, in turn, and each page records when its first
// frame began (its animation callback) and when that frame's rendering (style, layout, paint)
// was done. Resolves to the medians in ms from navigation, { name: { firstFrame, rendered } }.
import { open } from '../../tests/web/page.mjs';

export const median = values => {
  const s = [...values].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

export const bare = new URL('bare.html', import.meta.url).pathname;

export async function startups(browser, loads, rounds) {
  const starts = Object.fromEntries(Object.keys(loads).map(name => [name, []]));
  for (let r = 0; r < rounds; ++r) {
    for (const [name, how] of Object.entries(loads)) {
      const tab = await open(browser, how);
      starts[name].push(await tab.evaluate(() => new Promise(resolve => {
        const poll = () => {
          const s = window.polygonAngles ? polygonAngles.state : window;
          s.firstRendered ? resolve([s.firstFrame, s.firstRendered]) : requestAnimationFrame(poll);
        };
        poll();
      })));
      await tab.close();
    }
  }
  return Object.fromEntries(Object.entries(starts).map(([name, times]) => [name, {
    firstFrame: median(times.map(t => t[0])), rendered: median(times.map(t => t[1])) }]));
}
