// Debian's Chromium, headless, driven by playwright-core. Each page opens in a new context in
// which every request that is not for a file: URL (for a page a test serves, not for its server)
// is aborted and listed in `refused`. The
// Playwright objects (`playwright`, and each page's `ctx` and `page`) are there for the tests
// that need what only Chromium offers: touch and pen events, request routing, layout queries.
// A page opened with hasTouch has a finger too: tap(x, y) and touchDrag([[x, y], ...]).
import { chromium } from 'playwright-core';
import { tabOf } from './shared.mjs';
import { Fingers } from '../input.mjs';

function options() {
  const args = ['--disable-gpu', '--disable-quic', '--disable-background-networking',
                '--disable-component-update', '--no-first-run', '--disable-sync'];
  if (process.getuid?.() === 0)
    args.push('--no-sandbox');
  return { executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true, args };
}

// The browser with a user's profile in the folder `dir`, as one Playwright context with the
// given options. Unlike the contexts of launch(), which are incognito, it can install a web app.
export function launchProfile(dir, context = {}) {
  return chromium.launchPersistentContext(dir, { ...options(), ...context });
}

// Runs `init`, a function or a list of them, in each document of the page before its own scripts.
async function addInit(page, init) {
  for (const script of [init ?? []].flat())
    await page.addInitScript(script);
}

// With `backForwardCache`, the browser keeps the pages a tab leaves for Back, as Chromium does
// outside automation; Playwright turns that off by default.
export async function launch({ backForwardCache = false } = {}) {
  const browser = await chromium.launch({
    ...options(), ignoreDefaultArgs: backForwardCache ? ['--disable-back-forward-cache'] : [] });
  return {
    playwright: browser,
    async open(url, { width, height, init, ...context }) {
      const ctx = await browser.newContext({ viewport: { width, height }, ...context });
      const page = await ctx.newPage();
      await addInit(page, init);
      const refused = [];
      const own = url.startsWith('file:') ? 'file:' : new URL(url).origin + '/';
      await page.route('**', route => {
        const url = route.request().url();
        if (url.startsWith(own))
          return route.continue();
        refused.push(url);
        return route.abort();
      });
      const tab = tabOf(page, () => ctx.close());
      await page.goto(url);
      // One finger through the DevTools protocol, at page points: a tap, and a drag lifted at the
      // last point (the context made with hasTouch).
      let fingers;
      const finger = async () => (fingers ??= new Fingers(await ctx.newCDPSession(page)));
      const tap = async (x, y) => { const f = await finger(); await f.press(1, { x, y }); await f.lift(1); };
      const touchDrag = async points => (await finger()).drag(1, points.map(([x, y]) => ({ x, y })));
      // Another tab of the same context, its storage and all, with init scripts of its own.
      const openBeside = async ({ init } = {}) => {
        const other = await ctx.newPage();
        await addInit(other, init);
        const beside = tabOf(other, () => other.close());
        await other.goto(url);
        return beside;
      };
      // A page restored from the back-forward cache has no load event to wait for.
      const back = () => page.goBack({ waitUntil: 'commit' });
      return { ...tab, back, ctx, page, refused, openBeside, ...context.hasTouch && { tap, touchDrag } };
    },
    close: () => browser.close(),
  };
}
