// A finger and a pen, in Chromium, whose protocol sends touch events and pen pointers: a note
// with a finger on hyo, a pen's zigzag on gamen whose moves arrive coalesced, the eraser with a
// pen, and a straight line drawn with a finger.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './engines/chromium.mjs';
import { open, nextFrame, pixel } from './page.mjs';
import { gamen, hyo, white, blue, red, assertPixels, state, row, click } from './lesson.mjs';

const browser = await launch();
after(() => browser.close());

// Drags a finger (CDP touch events) or a pen (CDP mouse events of pointer type pen) through the
// points (box pixels); every move is awaited.
async function drag(tab, cdp, kind, box, points) {
  const at = ([x, y]) => ({ x: box.x + x, y: box.y + y });
  if (kind === 'touch') {
    const touch = p => [{ ...at(p), id: 1, radiusX: 1, radiusY: 1, force: 0.5 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: touch(points[0]) });
    for (const p of points.slice(1))
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: touch(p) });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  } else {
    await pen(cdp, 'mousePressed', at(points[0]));
    for (const p of points.slice(1))
      await pen(cdp, 'mouseMoved', at(p));
    await pen(cdp, 'mouseReleased', at(points.at(-1)));
  }
  await nextFrame(tab);
}

function pen(cdp, type, { x, y }) {
  return cdp.send('Input.dispatchMouseEvent', {
    type, x, y, pointerType: 'pen', button: 'left', buttons: type === 'mouseReleased' ? 0 : 1,
    clickCount: 1, force: 0.5 });
}

test('a finger and a pen write, erase and draw lines', async () => {
  const tab = await open(browser, { hasTouch: true });
  const cdp = await tab.ctx.newCDPSession(tab.page);

  // Notes: blue thick with a finger on hyo, red thin with a pen on gamen.
  await click(tab, 'Command3');
  await click(tab, 'Option1_6');
  await drag(tab, cdp, 'touch', hyo, row(600, 800, 140));
  await assertPixels(tab, hyo, row(610, 790, 140), blue, 'the finger\'s note');

  // 40 zigzag moves sent at once: each is one segment only if every coalesced move is passed.
  await click(tab, 'Option1_0');
  const zigzag = Array.from({ length: 40 }, (_, i) => [104 + 4 * i, i % 2 ? 80 : 60]);
  const at = ([x, y]) => ({ x: gamen.x + x, y: gamen.y + y });
  await pen(cdp, 'mousePressed', at([100, 70]));
  await Promise.all(zigzag.map(p => pen(cdp, 'mouseMoved', at(p))));
  await pen(cdp, 'mouseReleased', at(zigzag.at(-1)));
  await nextFrame(tab);
  await assertPixels(tab, gamen, zigzag, red, 'every corner of the zigzag');

  // The eraser, thin, with the pen on hyo.
  await click(tab, 'Option1_3');
  await drag(tab, cdp, 'pen', hyo, row(650, 750, 140));
  await assertPixels(tab, hyo, row(650, 750, 140), white, 'erased');
  await assertPixels(tab, hyo, [[610, 140], [790, 140]], blue, 'the note beyond the eraser');

  // A red straight line with a finger, above the notes.
  await click(tab, 'Command5');
  await click(tab, 'Option2_0');
  await drag(tab, cdp, 'touch', gamen, [[600, 20], [700, 40], [800, 60]]);
  assert.equal((await state(tab, 'Check1_0')).checked, true);
  assert.deepEqual(await pixel(tab, 'gamen', 700, 40), [...red, 255]);
  assert.deepEqual(await tab.errors(), []);
  await tab.close();
});
