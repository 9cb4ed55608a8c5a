// The keyboard focus is seen, the mouse's is not: each control that Tab reaches shows a focus
// frame at its own box and nowhere else, while a control clicked with the mouse, which takes the
// focus in Chromium, looks as before.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, nextFrame, screenshotRgb } from './page.mjs';

const browser = await launch();
after(() => browser.close());

const width = 1024, height = 687;
const shot = async page => (await screenshotRgb(page, { x: 0, y: 0, width, height })).rgb;

// The smallest rectangle [left, top, right, bottom] holding every pixel that differs, or null.
function changed(before, now) {
  let box = null;
  for (let i = 0; i < before.length; i += 3) {
    if (before[i] === now[i] && before[i + 1] === now[i + 1] && before[i + 2] === now[i + 2])
      continue;
    const x = i / 3 % width, y = Math.floor(i / 3 / width);
    box = box ? [Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), Math.max(box[3], y)]
              : [x, y, x, y];
  }
  return box;
}

// Whether `box` lies within the control `c` (its page box, the form at scale 1) grown by
// `margin` pixels on each side.
const near = (box, c, margin) => box[0] >= c.left - margin && box[1] >= c.top - margin &&
  box[2] < c.left + c.width + margin && box[3] < c.top + c.height + margin;

const focusedId = page => page.evaluate(() => document.activeElement.closest('#form > *')?.id ?? null);

test('Tab shows a focus frame at each enabled control, and only there', async () => {
  // With the pen's options, then with the line colours enabled, each on a new page whose tool
  // the script switched on, so that nothing has the focus and the first Tab goes to the first
  // control.
  for (const tool of ['Command3', 'Command5']) {
    const { ctx, page, errors } = await open(browser);
    await page.evaluate(id => document.getElementById(id).click(), tool);
    await nextFrame(page);
    const form = await page.evaluate(() => polygonAngles.form());
    const byId = Object.fromEntries(form.controls.map(c => [c.id, c]));
    const order = form.tabOrder.filter(id => byId[id].enabled);
    const unfocused = await shot(page);
    for (const id of order) {
      await page.keyboard.press('Tab');
      assert.equal(await focusedId(page), id);
      const box = changed(unfocused, await shot(page));
      assert.ok(box, `${tool} on: the focus on ${id} shows nothing`);
      assert.ok(near(box, byId[id], 3), `${tool} on: the focus on ${id} changes [${box}]`);
    }
    assert.deepEqual(await errors(), []);
    await ctx.close();
  }
});

test('a control clicked with the mouse takes the focus without a frame', async () => {
  const { ctx, page, errors } = await open(browser);
  const before = await shot(page);
  // Each clicked twice, so that it ends as it began: the check box nonClear and the button 方眼.
  for (const id of ['Check3', 'Command4']) {
    await page.click('#' + id);
    await page.click('#' + id);
    // Away from the control, which shows the pointer over it.
    await page.mouse.move(0, 0);
    await nextFrame(page);
    assert.equal(await focusedId(page), id);
    const box = changed(before, await shot(page));
    assert.equal(box, null, `after clicks on ${id} the page differs at [${box}]`);
  }
  assert.deepEqual(await errors(), []);
  await ctx.close();
});
