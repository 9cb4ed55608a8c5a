// Writes docs/page-screenshot.png: the web page at start-up in headless Chromium, at the form's
// own size (scale 1), once its first frame is in.
import { launch } from '../tests/web/engines/chromium.mjs';
import { open } from '../tests/web/page.mjs';

const browser = await launch();
const { page } = await open(browser);
await page.screenshot({ path: 'docs/page-screenshot.png' });
await browser.close();
