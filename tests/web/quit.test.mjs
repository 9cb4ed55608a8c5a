// 終了, in Chromium: the page closes, or where it may not close itself it says it has ended
// and offers to start again.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './engines/chromium.mjs';
import { open } from './page.mjs';

const browser = await launch();
after(() => browser.close());

test('終了 ends the program; where the page may not close itself it offers to start again',
     async () => {
  const tab = await open(browser);
  const { page } = tab;
  const closed = new Promise(resolve => page.once('close', () => resolve('closed')));
  await tab.click('Command2');
  const ended = page.getByText('終了しました').waitFor().then(() => 'ended');
  if (await Promise.race([closed, ended]) === 'ended') {
    assert.equal(await page.isVisible('#form'), false);
    await page.getByRole('button', { name: 'もう一度始める' }).click();
    await page.waitForFunction(() => window.polygonAngles?.state.ready);
    assert.equal(await page.isVisible('#Command2'), true);
  }
  assert.deepEqual(await tab.errors(), []);
  await tab.close();
});
