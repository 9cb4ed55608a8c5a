// The lessons (tests/lessons) with the mouse, in any engine, and how the page greys a control.
// Then 記録 over a note, and what lies over what on gamen, checked against where things were
// drawn rather than the core's pictures.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, canvasRgb } from './page.mjs';
import { gamen, hyo, white, red, grey, assertPixels, state, click, drag } from './lesson.mjs';
import { readLessons, replay } from './lesson-replay.mjs';

const browser = await launch();
after(() => browser.close());

// Every lesson of tests/lessons, each from start-up in a tab of its own, with a finger where the
// engine has one.
test('the lessons', async () => {
  for (const lesson of await readLessons()) {
    const tab = await open(browser, { hasTouch: true });
    await replay(tab, lesson);
    assert.deepEqual(await tab.errors(), [], lesson.name);
    await tab.close();
  }
});

// How the page greys a control that is off, which the core leaves to the front end.
test('the pen\'s options are greyed while it is off', async () => {
  const tab = await open(browser);
  assert.deepEqual(await state(tab, 'Option1_0'),
                   { checked: false, disabled: true, weight: '400', colour: 'rgb(128, 128, 128)' });
  await click(tab, 'Command3');
  assert.deepEqual(await state(tab, 'Option1_0'),
                   { checked: true, disabled: false, weight: '400', colour: 'rgb(0, 0, 0)' });
  await tab.close();
});

// The RGB of pixel (x, y) of a box's RGB bytes.
const at = (rgb, box, x, y) => [...rgb.subarray(3 * (y * box.width + x), 3 * (y * box.width + x) + 3)];
const same = (a, b) => a.every((v, i) => v === b[i]);

// Checked against where things were drawn, not against the core's pictures: a note written
// across the table's first two columns, then 記録 twice. The printing may touch only the boxes
// of its texts, from the print positions (the counts at x = 70k + 160, y 20 and 70, the sums
// at x = 70k + 140, y 120), no wider than a column, since the font is narrowed so that the
// widest sum fits one, and 1.5 times the table's font size (20.25 px) high; there it only
// darkens, black ink on the note.
test('記録 over a note across the columns prints the digits and leaves the note around them',
     async () => {
  const tab = await open(browser);
  await click(tab, 'Command3');
  await click(tab, 'Option1_4'); // thick red
  for (const y of [24, 30, 76, 126, 133])
    await drag(tab, hyo, [[130, y], [290, y]]);
  for (const x of [163, 185, 233, 255])
    await drag(tab, hyo, [[x, 5], [x, 155]]);
  const noted = await canvasRgb(tab, 'hyo');
  await click(tab, 'Command8');
  await click(tab, 'Command6_0');
  await click(tab, 'Command8');
  const printed = await canvasRgb(tab, 'hyo');

  const boxes = [0, 1].flatMap(k => [[70 * k + 160, 20], [70 * k + 160, 70], [70 * k + 140, 120]])
    .map(([x, y]) => [x - 1, y - 1, x + 71, y + 32]);
  const ink = boxes.map(() => 0);
  const wrong = [];
  let kept = 0, noteInBoxes = 0;
  for (let y = 0; y < 161; ++y)
    for (let x = 0; x < hyo.width; ++x) {
      const [before, after] = [at(noted, hyo, x, y), at(printed, hyo, x, y)];
      const inBoxes = boxes.map(([l, t, r, b]) => x >= l && x < r && y >= t && y < b);
      if (!inBoxes.some(Boolean)) {
        if (!same(before, after))
          wrong.push(`(${x}, ${y}) outside the texts' boxes`);
        continue;
      }
      if (after.some((v, i) => v > before[i]))
        wrong.push(`(${x}, ${y}) lighter: rgb(${before}) to rgb(${after})`);
      if (after.every(v => v < 100))
        inBoxes.forEach((inBox, i) => { ink[i] += inBox ? 1 : 0; });
      if (same(before, red)) {
        ++noteInBoxes;
        kept += same(after, red) ? 1 : 0;
      }
    }
  assert.deepEqual(wrong.slice(0, 5), [], `${wrong.length} pixels`);
  assert.ok(ink.every(n => n > 10), `the digits' ink in each box: ${ink}`);
  assert.ok(kept > noteInBoxes / 2, `the note between the digits: ${kept} of ${noteInBoxes}`);
  assert.deepEqual(await tab.errors(), []);
  await tab.close();
});

// What lies over what on gamen, checked against where things were drawn: a straight line over
// the shading is the line's colour, and so it stays when the eraser's band crosses it; the
// eraser's white is over the shading; the grid (every 25 pixels) is over a note.
test('a line is over the shading and the eraser, the eraser over the shading, the grid over a note',
     async () => {
  const tab = await open(browser);
  const start = await canvasRgb(tab, 'gamen');
  const greyOn = y => Array.from({ length: 200 }, (_, i) => 300 + i)
    .filter(x => same(at(start, gamen, x, y), grey));
  const shaded = { 142: greyOn(142), 150: greyOn(150), 158: greyOn(158) };
  for (const [y, xs] of Object.entries(shaded))
    assert.ok(xs.length > 50, `shading on row ${y} between x 300 and 500`);

  await click(tab, 'Command5');
  await click(tab, 'Option2_0');
  await drag(tab, gamen, [[300, 150], [500, 150]]);
  await assertPixels(tab, gamen, shaded[150].map(x => [x, 150]), red, 'the line over the shading');

  await click(tab, 'Command3');
  await click(tab, 'Option1_7'); // the thick eraser, 25 wide
  await drag(tab, gamen, [[250, 150], [550, 150]]);
  await assertPixels(tab, gamen, shaded[150].map(x => [x, 150]), red, 'the line over the eraser');
  for (const y of [142, 158])
    await assertPixels(tab, gamen, shaded[y].map(x => [x, y]), white, 'the eraser over the shading');

  await click(tab, 'Option1_4'); // thick red
  await drag(tab, gamen, [[30, 440], [130, 440]]);
  await click(tab, 'Command4');
  await assertPixels(tab, gamen, [[50, 440], [75, 440], [100, 440], [125, 440], [75, 438]], grey,
                     'the grid over the note');
  await assertPixels(tab, gamen, [[40, 440], [60, 440], [90, 439], [115, 441]], red, 'the note');
  assert.deepEqual(await tab.errors(), []);
  await tab.close();
});
