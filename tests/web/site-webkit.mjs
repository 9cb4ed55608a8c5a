// WebKitGTK as the site's device: MiniBrowser keeps a site's worker and cache only while its
// WebKitWebDriver session lasts, so every device is the same browser, opened once, and every
// case must have an origin (a server) of its own. Without a way to take the browser's network
// away, offline is the server refusing every request.
import { launch } from './engines/webkit.mjs';
import { patience } from './site.mjs';

let browser = null;
let tab = null;

export async function webkitDevice() {
  browser ??= await launch();
  tab ??= await browser.open('about:blank', { width: 1024, height: 687, pageLoad: patience });
  return { ...tab, visit: url => tab.navigate(url), offline: async () => {}, close: async () => {} };
}

// Ends the browser, once every case is done.
export const closeWebkit = () => browser?.close();
