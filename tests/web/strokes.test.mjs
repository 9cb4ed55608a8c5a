// Drawing with the mouse on the page against the native core: the input the core replays
// (tests/web/expectations.cpp) done with the page's mouse leaves both boxes showing, pixel for
// pixel, what the native core composes; and the eraser's cursor circle sits centred on the
// pointer, at scale 1 and at scale 2.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, nextFrame, canvasRgb, readExpected, firstDifference } from './page.mjs';

const browser = await launch();
after(() => browser.close());

// The place of a box's canvas on the page and its scale there.
function place(page, id) {
  return page.evaluate(id => {
    const c = document.getElementById(id);
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, scale: r.width / c.width };
  }, id);
}

// The mouse at box pixel `p` of the box placed at `at`.
const onPage = (at, [x, y]) => [at.left + x * at.scale, at.top + y * at.scale];

// A replay's steps (a click on an element, or a drag through whole box pixels: a move to the
// first point, the left button pressed there, a move to each further point, the release at the
// last), with the page's mouse.
async function replay(page, steps) {
  for (const step of steps) {
    if (step.click) {
      await page.click('#' + step.click);
    } else {
      const at = await place(page, step.box);
      await page.mouse.move(...onPage(at, step.drag[0]));
      await page.mouse.down();
      for (const p of step.drag.slice(1))
        await page.mouse.move(...onPage(at, p));
      await page.mouse.up();
    }
    await nextFrame(page);
  }
}

test('a pen stroke and an eraser stroke leave both boxes as the native core shows them', async () => {
  const replays = JSON.parse(await readExpected('replays.json'));
  const { name, steps, files } = replays.find(r => r.name === 'pen-and-eraser');
  const { ctx, page, errors } = await open(browser);
  await replay(page, steps);
  for (const [id, width] of [['gamen', 846], ['hyo', 1009]]) {
    const difference = firstDifference(await canvasRgb(page, id), await readExpected(files[id]),
                                       width);
    assert.equal(difference, null, `${name}, ${id}: ${difference}`);
  }
  assert.deepEqual(await errors(), []);
  await ctx.close();
});

// The grey pixels of the canvas within 20 pixels of (x, y), as offsets from it.
function greyAround(page, id, [x, y]) {
  return page.evaluate(([id, x, y]) => {
    const d = document.getElementById(id).getContext('2d').getImageData(x - 20, y - 20, 41, 41).data;
    const grey = [];
    for (let i = 0; i < d.length; i += 4)
      if (d[i] === 192 && d[i + 1] === 192 && d[i + 2] === 192)
        grey.push([(i / 4) % 41 - 20, Math.floor(i / 4 / 41) - 20]);
    return grey;
  }, [id, x, y]);
}

// The circle's pixels around the pointer: the same mirrored left to right and top to bottom,
// reaching 12 pixels out (the thick eraser's 25-pixel circle) on every side.
function assertCentredCircle(grey, what) {
  const key = ([dx, dy]) => `${dx},${dy}`;
  const set = new Set(grey.map(key));
  assert.ok(grey.length > 40, `${what}: a circle of ${grey.length} pixels`);
  for (const [dx, dy] of grey)
    for (const mirrored of [[-dx, dy], [dx, -dy]])
      assert.ok(set.has(key(mirrored)), `${what}: (${dx}, ${dy}) is grey, (${mirrored}) is not`);
  const reach = Math.max(...grey.map(([dx, dy]) => Math.max(Math.abs(dx), Math.abs(dy))));
  assert.equal(reach, 12, what);
}

test('the eraser\'s circle is centred on the pointer, hovering and dragging', async () => {
  for (const viewport of [{ width: 1024, height: 687 }, { width: 2048, height: 1374 }]) {
    const { ctx, page, errors } = await open(browser, viewport);
    for (const id of ['Command3', 'Option1_7'])
      await page.click('#' + id);
    const at = await place(page, 'gamen');
    // Odd and even places, white around them.
    const hover = [761, 417], from = [700, 440], to = [790, 431];
    await page.mouse.move(...onPage(at, hover));
    await nextFrame(page);
    assertCentredCircle(await greyAround(page, 'gamen', hover), `hovering at ${viewport.width}`);
    await page.mouse.move(...onPage(at, from));
    await page.mouse.down();
    await page.mouse.move(...onPage(at, to));
    await nextFrame(page);
    assertCentredCircle(await greyAround(page, 'gamen', to), `dragging at ${viewport.width}`);
    await page.mouse.up();
    assert.deepEqual(await errors(), []);
    await ctx.close();
  }
});
