// The page's notices, as a user sees them: the one shown with scripts off and the one at the
// end. Each line of a notice is centred, clear of the window's edges, and breaks only between
// sentences.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, pageFile } from './page.mjs';
import { pathToFileURL } from 'node:url';

const browser = await launch();
after(() => browser.close());

// The lines of text in the element, as laid out, but for its buttons' captions: the characters of
// each, its left and right.
const lines = (page, selector) => page.evaluate(selector => {
  const found = [];
  const walker = document.createTreeWalker(document.querySelector(selector), NodeFilter.SHOW_TEXT);
  const range = document.createRange();
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (node.parentElement.closest('button'))
      continue;
    for (let i = 0; i < node.length; ++i) {
      range.setStart(node, i);
      range.setEnd(node, i + 1);
      const r = range.getBoundingClientRect();
      if (!r.width)
        continue;
      let line = found.find(l => Math.abs(l.top - r.top) < r.height / 2);
      if (!line)
        found.push(line = { top: r.top, text: '', left: r.left, right: r.right });
      line.text += node.data[i];
      line.left = Math.min(line.left, r.left);
      line.right = Math.max(line.right, r.right);
    }
  }
  return found.sort((a, b) => a.top - b.top);
}, selector);

function assertLaidOut(found, width, what) {
  assert.ok(found.length > 0, `${what}: no text`);
  for (const line of found) {
    const where = `${what}: "${line.text}"`;
    assert.match(line.text.trim(), /[。.)]$/, `${where} ends a sentence`);
    assert.ok(line.left >= 16 && width - line.right >= 16, `${where} is clear of the edges`);
    assert.ok(Math.abs(line.left - (width - line.right)) <= 2, `${where} is centred`);
  }
}

test('with scripts off the notice says so, each sentence whole on its line, centred', async () => {
  for (const [width, height] of [[1280, 720], [1024, 687], [800, 600], [600, 800]]) {
    const ctx = await browser.playwright.newContext({ viewport: { width, height }, javaScriptEnabled: false });
    const page = await ctx.newPage();
    await page.goto(pathToFileURL(pageFile).href);
    const found = await lines(page, 'noscript .notice');
    assertLaidOut(found, width, `${width} x ${height}`);
    assert.match(found.map(l => l.text).join(''), /JavaScript が必要です/);
    await ctx.close();
  }
});

test('the notice at the end is laid out as the one without scripts', async () => {
  const { ctx, page, errors } = await open(browser);
  // Another history entry keeps the page from closing itself at 終了.
  await page.goto(page.url() + '#ended');
  await page.click('#Command2');
  await page.getByText('終了しました').waitFor();
  assertLaidOut(await lines(page, '#notice'), 1024, 'the end');
  assert.deepEqual(await errors(), []);
  await ctx.close();
});
