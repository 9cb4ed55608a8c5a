// The page's start-up in the engine POLYGON_ANGLES_ENGINE names (chromium, firefox, webkit,
// webkit-nosimd), from navigation to its first frame and to the end of that frame's rendering,
// against bench/web/bare.html in the same browser: each round loads the page and the bare page
// in a fresh tab each, in turn. Prints the medians as JSON for bench/web-report.
// Usage: POLYGON_ANGLES_ENGINE=firefox node bench/web/engine_startup.mjs [rounds]
import { launch, open, pageFile } from '../../tests/web/page.mjs';
import path from 'node:path';

const rounds = Number(process.argv[2] ?? 15);
const median = values => {
  const s = [...values].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const bare = path.resolve(path.dirname(new URL(import.meta.url).pathname), 'bare.html');

const browser = await launch();
const starts = { page: [], bare: [] };
for (let r = 0; r < rounds; ++r) {
  for (const [name, file] of [['page', pageFile], ['bare', bare]]) {
    const tab = await open(browser, { file });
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
await browser.close();

console.log(JSON.stringify({
  pageFirstFrame: median(starts.page.map(t => t[0])), bareFirstFrame: median(starts.bare.map(t => t[0])),
  pageRendered: median(starts.page.map(t => t[1])), bareRendered: median(starts.bare.map(t => t[1])),
}));
