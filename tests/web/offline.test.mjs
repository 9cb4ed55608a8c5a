// The page opened from disk with every request but the page's own file refused: it asks for
// nothing else, and it is the same program (what gamen shows at start-up and after a side-count
// click, against the native core). A browser without WebAssembly, or with scripts off, shows a
// plain message.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './engines/chromium.mjs';
import { open, reload, nextFrame, canvasRgb, readExpected, firstDifference, pageFile } from './page.mjs';
import { pathToFileURL } from 'node:url';

const browser = await launch();
after(() => browser.close());

test('from file:// with the network refused, the page requests nothing and works', async () => {
  const tab = await open(browser);
  const requested = [];
  tab.page.on('request', r => requested.push(r.url()));
  for (const [click, file] of [[null, 'shown-gamen-4-3.rgb'], ['Command7_0', 'shown-gamen-4-4.rgb']]) {
    if (click) {
      await tab.click(click);
      await nextFrame(tab);
    }
    assert.equal(firstDifference(await canvasRgb(tab, 'gamen'), await readExpected(file), 846), null);
  }
  await reload(tab);
  assert.deepEqual(requested, [pathToFileURL(pageFile).href], 'only the page itself');
  assert.deepEqual(tab.refused, []);
  assert.deepEqual(await tab.errors(), []);
  await tab.close();
});

test('without WebAssembly or without scripts the page says why it cannot run', async () => {
  const cases = [
    { why: 'no WebAssembly', context: {}, init: () => { delete globalThis.WebAssembly; },
      says: /WebAssembly/ },
    { why: 'scripts off', context: { javaScriptEnabled: false }, says: /JavaScript/ },
  ];
  for (const c of cases) {
    const ctx = await browser.playwright.newContext({ viewport: { width: 1024, height: 687 }, ...c.context });
    const page = await ctx.newPage();
    if (c.init)
      await page.addInitScript(c.init);
    await page.goto(pathToFileURL(pageFile).href);
    await page.waitForLoadState('load');
    const shown = await page.locator('.notice:visible').innerText();
    assert.match(shown, c.says, c.why);
    assert.equal(await page.isVisible('#gamen'), false, c.why);
    await ctx.close();
  }
});
