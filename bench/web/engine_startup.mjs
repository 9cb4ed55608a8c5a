// The page's start-up in the engine POLYGON_ANGLES_ENGINE names (chromium, firefox, webkit,
// webkit-nosimd) against bench/web/bare.html in the same browser (startup.mjs). Prints what
// startups() gives as JSON for bench/web-report.
// Usage: POLYGON_ANGLES_ENGINE=firefox node bench/web/engine_startup.mjs [rounds]
import { launch, pageFile } from '../../tests/web/page.mjs';
import { startups, bare } from './startup.mjs';

const browser = await launch();
const starts = await startups(browser, { page: { file: pageFile }, bare: { file: bare } },
                              Number(process.argv[2] ?? 15));
await browser.close();
console.log(JSON.stringify(starts));
