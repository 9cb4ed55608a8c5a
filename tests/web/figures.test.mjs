// Every pair of side counts, reached by clicks on the page's ＋ and －: the page's gamen holds
// exactly the native core's bitmap for that pair, all 846 x 462 pixels, with either of the
// page's modules: the one with SIMD, and the one a browser without SIMD takes.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, nextFrame, canvasRgb, readExpected, firstDifference,
         withoutSimd } from './page.mjs';

const browser = await launch();
after(() => browser.close());

for (const { module, init } of [{ module: 'with SIMD' }, { module: 'without SIMD', init: withoutSimd }]) {
  test(`gamen equals the native bitmap for all 25 pairs of side counts, ${module}`, async () => {
    const steps = JSON.parse(await readExpected('figures.json'));
    assert.equal(new Set(steps.map(s => `${s.outer},${s.inner}`)).size, 25);
    const { ctx, page, errors } = await open(browser, { init });
    for (const step of steps) {
      if (step.click) {
        await page.click('#' + step.click);
        await nextFrame(page);
      }
      const difference = firstDifference(await canvasRgb(page, 'gamen'),
                                         await readExpected(step.file), 846);
      assert.equal(difference, null, `${step.outer} and ${step.inner} sides: ${difference}`);
    }
    assert.deepEqual(errors, []);
    await ctx.close();
  });
}
