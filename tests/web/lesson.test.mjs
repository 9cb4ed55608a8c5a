// A short lesson with real input events, from the mouse, a finger and a pen: record columns
// and take one back, notes and the eraser on both boxes, two straight lines, the grid, the right
// button on both boxes, 初期画面, 終了. Each step is checked against what it must do to the
// pixels: gamen's and hyo's canvases hold the core's bitmaps, the objects' canvas above gamen
// holds the line objects.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, nextFrame, canvasRgb, readExpected, firstDifference } from './page.mjs';

const browser = await launch();
after(() => browser.close());

// Where the boxes lie on the page at scale 1.
const gamen = { id: 'gamen', x: 8, y: 48, width: 846 };
const hyo = { id: 'hyo', x: 8, y: 520, width: 1009 };

const white = [255, 255, 255], red = [255, 0, 0], blue = [0, 0, 255], grey = [192, 192, 192];

// RGBA of a box's bitmap (`layer` 'bitmap') or of the objects above it ('objects').
function pixel(page, box, x, y, layer = 'bitmap') {
  return page.evaluate(([id, x, y, layer]) => {
    const bitmap = document.getElementById(id);
    const canvas = layer === 'bitmap' ? bitmap : bitmap.nextElementSibling;
    return Array.from(canvas.getContext('2d').getImageData(x, y, 1, 1).data);
  }, [box.id, x, y, layer]);
}

async function assertPixels(page, box, points, rgb, what) {
  for (const [x, y] of points)
    assert.deepEqual((await pixel(page, box, x, y)).slice(0, 3), rgb, `${what}: ${box.id} (${x}, ${y})`);
}

// Non-white pixels of hyo within the given columns and rows.
function inked(rgb, left, right, top, bottom) {
  let n = 0;
  for (let y = top; y < bottom; ++y)
    for (let x = left; x < right; ++x) {
      const i = 3 * (y * hyo.width + x);
      n += rgb[i] !== 255 || rgb[i + 1] !== 255 || rgb[i + 2] !== 255 ? 1 : 0;
    }
  return n;
}

const state = (page, id) => page.evaluate(id => {
  const el = document.getElementById(id);
  const input = el.querySelector('input') ?? el;
  const style = getComputedStyle(el);
  return { checked: input.checked, disabled: input.disabled, weight: style.fontWeight,
           colour: style.color };
}, id);

// Drags through the points (box pixels): the mouse, a finger (CDP touch events) or a pen (CDP
// mouse events of pointer type pen); every move is awaited.
async function drag(page, cdp, kind, box, points) {
  const at = ([x, y]) => ({ x: box.x + x, y: box.y + y });
  if (kind === 'mouse') {
    await page.mouse.move(at(points[0]).x, at(points[0]).y);
    await page.mouse.down();
    for (const p of points.slice(1))
      await page.mouse.move(at(p).x, at(p).y, { steps: 8 });
    await page.mouse.up();
  } else if (kind === 'touch') {
    const touch = p => [{ ...at(p), id: 1, radiusX: 1, radiusY: 1, force: 0.5 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: touch(points[0]) });
    for (const p of points.slice(1))
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: touch(p) });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  } else {
    const pen = (type, p) => cdp.send('Input.dispatchMouseEvent', {
      type, ...at(p), pointerType: 'pen', button: 'left', buttons: type === 'mouseReleased' ? 0 : 1,
      clickCount: 1, force: 0.5 });
    await pen('mousePressed', points[0]);
    for (const p of points.slice(1))
      await pen('mouseMoved', p);
    await pen('mouseReleased', points.at(-1));
  }
  await nextFrame(page);
}

// Points from (x0, y) to (x1, y) every 10 pixels.
const row = (x0, x1, y) => Array.from({ length: (x1 - x0) / 10 + 1 }, (_, i) => [x0 + 10 * i, y]);

async function click(page, id) {
  await page.click('#' + id);
  await nextFrame(page);
}

test('a lesson with mouse, finger and pen', async () => {
  const { ctx, page, errors } = await open(browser, { hasTouch: true });
  const cdp = await ctx.newCDPSession(page);
  const startGamen = await canvasRgb(page, 'gamen');
  const startHyo = await canvasRgb(page, 'hyo');
  assert.equal(inked(startHyo, 0, hyo.width, 0, 161), 0, 'the table starts empty');

  // Two columns recorded (the second for 5 and 3 sides), the second taken back.
  await click(page, 'Command8');
  const oneColumn = await canvasRgb(page, 'hyo');
  for (const [top, bottom] of [[20, 50], [70, 100], [120, 150]]) {
    assert.ok(inked(oneColumn, 138, 230, top, bottom) > 20, `column 1, rows ${top} to ${bottom}`);
    assert.equal(inked(oneColumn, 240, hyo.width, top, bottom), 0, 'nothing right of column 1');
  }
  await click(page, 'Command6_0');
  await click(page, 'Command8');
  assert.ok(inked(await canvasRgb(page, 'hyo'), 240, 300, 20, 100) > 40, 'column 2');
  assert.equal((await state(page, 'Command10')).disabled, false);
  await click(page, 'Command10');
  assert.equal(firstDifference(await canvasRgb(page, 'hyo'), oneColumn, hyo.width), null,
               'taking back leaves the first column as it was printed');

  // Notes: blue thick with the mouse on gamen, red thin with a pen whose moves arrive
  // coalesced, blue thick with a finger on hyo.
  // The pen's options are greyed while it is off.
  assert.deepEqual(await state(page, 'Option1_0'),
                   { checked: false, disabled: true, weight: '400', colour: 'rgb(128, 128, 128)' });
  await click(page, 'Command3');
  assert.deepEqual(await state(page, 'Option1_0'),
                   { checked: true, disabled: false, weight: '400', colour: 'rgb(0, 0, 0)' });
  await click(page, 'Option1_6');
  await drag(page, cdp, 'mouse', gamen, [[100, 30], [300, 30]]);
  await assertPixels(page, gamen, row(110, 290, 30), blue, 'the mouse\'s note');
  await drag(page, cdp, 'touch', hyo, row(600, 800, 140));
  await assertPixels(page, hyo, row(610, 790, 140), blue, 'the finger\'s note');

  // 40 zigzag moves sent at once: each is one segment only if every coalesced move is passed.
  await click(page, 'Option1_0');
  const zigzag = Array.from({ length: 40 }, (_, i) => [104 + 4 * i, i % 2 ? 80 : 60]);
  const pen = (type, [x, y]) => cdp.send('Input.dispatchMouseEvent', {
    type, x: gamen.x + x, y: gamen.y + y, pointerType: 'pen', button: 'left',
    buttons: type === 'mouseReleased' ? 0 : 1, clickCount: 1, force: 0.5 });
  await pen('mousePressed', [100, 70]);
  await Promise.all(zigzag.map(p => pen('mouseMoved', p)));
  await pen('mouseReleased', zigzag.at(-1));
  await nextFrame(page);
  await assertPixels(page, gamen, zigzag, red, 'every corner of the zigzag');

  // The eraser: thick with the mouse on gamen, thin with the pen on hyo.
  await click(page, 'Option1_7');
  await drag(page, cdp, 'mouse', gamen, [[150, 30], [250, 30]]);
  await assertPixels(page, gamen, row(150, 250, 30), white, 'erased');
  await assertPixels(page, gamen, [[110, 30], [290, 30]], blue, 'the note beyond the eraser');
  await click(page, 'Option1_3');
  await drag(page, cdp, 'pen', hyo, row(650, 750, 140));
  await assertPixels(page, hyo, row(650, 750, 140), white, 'erased');
  await assertPixels(page, hyo, [[610, 140], [790, 140]], blue, 'the note beyond the eraser');

  // Two straight lines: blue with the mouse, red with a finger. They lie above the bitmap.
  await click(page, 'Command5');
  await click(page, 'Option2_2');
  await drag(page, cdp, 'mouse', gamen, [[50, 400], [250, 420]]);
  await click(page, 'Option2_0');
  await drag(page, cdp, 'touch', gamen, [[600, 20], [700, 40], [800, 60]]);
  assert.equal((await state(page, 'Check1_0')).checked, true);
  assert.equal((await state(page, 'Check1_1')).checked, true);
  assert.equal((await state(page, 'Check1_2')).checked, false);
  assert.deepEqual(await pixel(page, gamen, 150, 410, 'objects'), [...blue, 255]);
  assert.deepEqual(await pixel(page, gamen, 700, 40, 'objects'), [...red, 255]);

  // The right button on gamen: the notes go, the lines stay; the bitmap is the native core's
  // for 5 and 3 sides.
  await page.mouse.click(gamen.x + 420, gamen.y + 20, { button: 'right' });
  await nextFrame(page);
  assert.equal(firstDifference(await canvasRgb(page, 'gamen'), await readExpected('gamen-5-3.rgb'),
                               gamen.width), null, 'gamen after the right button');
  assert.deepEqual(await pixel(page, gamen, 150, 410, 'objects'), [...blue, 255]);

  // The grid, on and off.
  await click(page, 'Command4');
  assert.equal((await state(page, 'Command4')).weight, '700');
  assert.deepEqual(await pixel(page, gamen, 100, 5, 'objects'), [...grey, 255]);
  assert.deepEqual(await pixel(page, gamen, 5, 250, 'objects'), [...grey, 255]);
  await click(page, 'Command4');
  assert.equal((await state(page, 'Command4')).weight, '400');
  assert.deepEqual(await pixel(page, gamen, 100, 5, 'objects'), [0, 0, 0, 0]);

  // The right button on hyo clears the table, notes and all.
  await page.mouse.click(hyo.x + 500, hyo.y + 80, { button: 'right' });
  await nextFrame(page);
  assert.equal(firstDifference(await canvasRgb(page, 'hyo'), startHyo, hyo.width), null);
  assert.equal((await state(page, 'Command9')).disabled, true);

  // 初期画面: the start-up pixels, no lines.
  await click(page, 'Command1');
  assert.equal(firstDifference(await canvasRgb(page, 'gamen'), startGamen, gamen.width), null);
  assert.equal(firstDifference(await canvasRgb(page, 'hyo'), startHyo, hyo.width), null);
  assert.deepEqual(await pixel(page, gamen, 150, 410, 'objects'), [0, 0, 0, 0]);
  assert.equal((await state(page, 'Check1_0')).checked, false);
  assert.equal(await page.textContent('#Label6'), '四角形');
  assert.deepEqual(errors, []);
  await ctx.close();
});

test('終了 ends the program; where the page may not close itself it offers to start again',
     async () => {
  const { ctx, page, errors } = await open(browser);
  const closed = new Promise(resolve => page.once('close', () => resolve('closed')));
  await page.click('#Command2');
  const ended = page.getByText('終了しました').waitFor().then(() => 'ended');
  if (await Promise.race([closed, ended]) === 'ended') {
    assert.equal(await page.isVisible('#form'), false);
    await page.getByRole('button', { name: 'もう一度始める' }).click();
    await page.waitForFunction(() => window.polygonAngles?.state.ready);
    assert.equal(await page.isVisible('#Command2'), true);
  }
  assert.deepEqual(errors, []);
  await ctx.close();
});
