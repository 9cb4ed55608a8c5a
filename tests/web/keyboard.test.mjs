// The keyboard on the page: Tab and Shift+Tab visit the enabled controls in the core's tab
// order, the reading order the desktop uses, with playwright's real key presses.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, nextFrame } from './page.mjs';

const browser = await launch();
after(() => browser.close());

// The control whose element has the focus: a button itself, an option's or a check box's label
// around its input.
const focused = page => page.evaluate(() => {
  const el = document.activeElement;
  return el.closest('#form > *')?.id ?? null;
});

test('Tab and Shift+Tab follow the core\'s tab order over the enabled controls', async () => {
  const { ctx, page, errors } = await open(browser);
  // At start-up, with the pen's options enabled, and with the line colours enabled.
  for (const [state, click] of [['start-up', null], ['メモ on', 'Command3'], ['直線 on', 'Command5']]) {
    if (click) {
      await page.click('#' + click);
      await nextFrame(page);
    }
    const form = await page.evaluate(() => polygonAngles.form());
    const enabled = new Set(form.controls.filter(c => c.enabled).map(c => c.id));
    const order = form.tabOrder.filter(id => enabled.has(id));
    assert.ok(order.length > 15, `${state}: ${order.length} controls take the focus`);

    await page.evaluate(id => {
      const el = document.getElementById(id);
      (el.querySelector('input') ?? el).focus();
    }, order[0]);
    const forward = [await focused(page)];
    for (const _ of order.slice(1)) {
      await page.keyboard.press('Tab');
      forward.push(await focused(page));
    }
    assert.deepEqual(forward, order, `${state}: Tab`);
    const backward = [await focused(page)];
    for (const _ of order.slice(1)) {
      await page.keyboard.press('Shift+Tab');
      backward.push(await focused(page));
    }
    assert.deepEqual(backward, order.slice().reverse(), `${state}: Shift+Tab`);
  }
  assert.deepEqual(await errors(), []);
  await ctx.close();
});
