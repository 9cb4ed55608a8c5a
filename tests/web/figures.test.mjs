// What the page's picture boxes show against what the native core composes, every pixel: gamen
// and hyo in the very first frame, with no input (gamen's edge lines and hyo's rules are there),
// and gamen for every pair of side counts, reached by clicks on the page's ＋ and －, with the
// module the browser takes and, in Chromium, also with the one a browser without SIMD takes.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, nextFrame, canvasRgb, readExpected, firstDifference, withoutSimd,
         engine } from './page.mjs';

const browser = await launch();
after(() => browser.close());

test('the first frame shows gamen\'s figure with its edges and hyo\'s rules', async () => {
  const tab = await open(browser);
  assert.equal(await tab.evaluate(() => polygonAngles.state.frames), 1, 'one frame so far');
  for (const [id, file, width] of [['gamen', 'shown-gamen-4-3.rgb', 846],
                                   ['hyo', 'shown-hyo-start.rgb', 1009]]) {
    const difference = firstDifference(await canvasRgb(tab, id), await readExpected(file), width);
    assert.equal(difference, null, `${id}: ${difference}`);
  }
  assert.deepEqual(await tab.errors(), []);
  await tab.close();
});

const modules = [{ module: 'the module this browser takes' },
                 ...engine === 'chromium' ? [{ module: 'the module without SIMD', init: withoutSimd }] : []];
for (const { module, init } of modules) {
  test(`gamen shows the native composition for all 25 pairs of side counts, ${module}`, async () => {
    const steps = JSON.parse(await readExpected('figures.json'));
    assert.equal(new Set(steps.map(s => `${s.outer},${s.inner}`)).size, 25);
    const tab = await open(browser, init ? { init } : {});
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
}
