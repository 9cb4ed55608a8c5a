// Every pair of side counts, reached by clicks on the page's ＋ and －: the page's gamen holds
// exactly the native core's bitmap for that pair, all 846 x 462 pixels.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, nextFrame, canvasRgb, readExpected, firstDifference } from './page.mjs';

const browser = await launch();
after(() => browser.close());

test('gamen equals the native bitmap for all 25 pairs of side counts', async () => {
  const steps = JSON.parse(await readExpected('figures.json'));
  assert.equal(new Set(steps.map(s => `${s.outer},${s.inner}`)).size, 25);
  const tab = await open(browser);
  for (const step of steps) {
    if (step.click) {
      await tab.click(step.click);
      await nextFrame(tab);
    }
    const difference = firstDifference(await canvasRgb(tab, 'gamen'),
                                       await readExpected(step.file), 846);
    assert.equal(difference, null, `${step.outer} and ${step.inner} sides: ${difference}`);
  }
  assert.deepEqual(await tab.errors(), []);
  await tab.close();
});
