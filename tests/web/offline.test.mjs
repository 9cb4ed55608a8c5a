// The page opened from disk with every request but the page's own file refused: it asks for
// nothing else, and it is the same program (what gamen shows at start-up and after a side-count
// click, against the native core). A browser that cannot run it, or with scripts off, shows a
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

// Browsers below the page's baseline: each shows the notice and none of the form, never a blank
// page or a form half made.
test('a browser that cannot run the page says why, and shows no control', async () => {
  const cases = [
    { why: 'no WebAssembly', init: () => { delete globalThis.WebAssembly; }, says: /WebAssembly/ },
    { why: 'WebAssembly without bulk memory, as before Safari 15',
      init: () => {
        // Such an engine rejects every module with memory.fill (0xfc 0x0b) or memory.copy.
        const bulk = bytes => new Uint8Array(bytes).some((b, i, all) =>
          b === 0xfc && (all[i + 1] === 0x0a || all[i + 1] === 0x0b));
        const { validate, instantiate } = WebAssembly;
        WebAssembly.validate = bytes => !bulk(bytes) && validate(bytes);
        WebAssembly.instantiate = (bytes, imports) => bulk(bytes)
          ? Promise.reject(new WebAssembly.CompileError('invalid opcode 0xfc'))
          : instantiate(bytes, imports);
      },
      says: /WebAssembly/ },
    { why: 'the module fails to compile',
      init: () => {
        WebAssembly.instantiate = () => Promise.reject(new WebAssembly.CompileError('refused'));
      },
      says: /WebAssembly/ },
    { why: 'the front end\'s script cannot run (no TextDecoder)',
      init: () => { delete globalThis.TextDecoder; }, says: /WebAssembly/ },
    { why: 'scripts off', context: { javaScriptEnabled: false }, says: /JavaScript/ },
  ];
  for (const c of cases) {
    const ctx = await browser.playwright.newContext({ viewport: { width: 1024, height: 687 }, ...c.context });
    const page = await ctx.newPage();
    if (c.init)
      await page.addInitScript(c.init);
    await page.goto(pathToFileURL(pageFile).href);
    await page.waitForLoadState('load');
    await page.locator('.notice:visible').waitFor();
    // Long enough for the module's compile and any frame the page asked for.
    await page.waitForTimeout(300);
    const shown = await page.locator('.notice:visible').allInnerTexts();
    assert.equal(shown.length, 1, `${c.why}: one notice`);
    assert.match(shown[0], c.says, c.why);
    const visible = await page.locator('#form button, #form label, #form canvas').evaluateAll(
      els => els.filter(el => el.checkVisibility()).length);
    assert.equal(visible, 0, `${c.why}: no control visible`);
    assert.equal(await page.isVisible('#form'), false, c.why);
    await ctx.close();
  }
});
