// The page and its module, in Chromium: each input is one call into the module, which returns
// its update, and the module calls the page back for nothing but text (measuring a caption it
// has not measured, drawing the table's numbers); a frame takes the pixels of the boxes the
// updates named, once each, which the module hands to the page's showPixels within that call.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './engines/chromium.mjs';
import { open } from './page.mjs';

const browser = await launch();
after(() => browser.close());

// Counts every call of the module's entry points and of the page's hooks but the text
// renderer's from now on.
function countCalls() {
  return compiling.then(core => {
    window.calls = {};
    const count = (owner, name, label) => {
      const f = owner[name];
      owner[name] = (...args) => {
        calls[label] = (calls[label] ?? 0) + 1;
        return f(...args);
      };
    };
    for (const name of Object.keys(core).filter(n => n.startsWith('_pa_')))
      count(core, name, name);
    for (const name of Object.keys(pageHooks).filter(n => n !== 'textMetrics' && n !== 'drawText'))
      count(pageHooks, name, 'hook ' + name);
  });
}

const twoFrames = () => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)));

test('＋ is one call into the module, and its frame takes gamen once', async () => {
  const tab = await open(browser);
  const { page } = tab;
  await page.evaluate(countCalls);
  await tab.click('Command6_0');
  await page.evaluate(twoFrames);
  assert.deepEqual(await page.evaluate(() => calls), { _pa_click: 1, _pa_compose: 1, 'hook showPixels': 1 });
  assert.equal(await page.textContent('#Label6'), '五角形');
  assert.deepEqual(await tab.errors(), []);
  await tab.close();
});

test('a pointer move is one call into the module', async () => {
  const tab = await open(browser);
  const { page } = tab;
  await tab.click('Command3');
  await page.evaluate(twoFrames);
  await page.evaluate(countCalls);
  const box = await page.locator('#gamen').boundingBox();
  await page.mouse.move(box.x + 300, box.y + 200);
  await page.evaluate(twoFrames);
  const calls = await page.evaluate(() => calls);
  assert.equal(calls._pa_pointer, 1);
  assert.deepEqual(Object.keys(calls).filter(name => !name.startsWith('_pa_')), []);
  assert.deepEqual(await tab.errors(), []);
  await tab.close();
});
