// A short lesson with the mouse, in any engine: record columns and take one back, notes and the
// eraser on both boxes, two straight lines, the grid, 初期画面; and the right button on both boxes.
// Each step is checked against what it must do to the pixels: gamen's and hyo's canvases show
// the core's bitmaps with the line objects above them. Then 記録 over a note, and what lies over
// what on gamen, checked against where things were drawn rather than the core's pictures.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, nextFrame, canvasRgb, pixel, readExpected, firstDifference } from './page.mjs';
import { gamen, hyo, white, blue, red, grey, assertPixels, inked, state, row, click } from './lesson.mjs';

const browser = await launch();
after(() => browser.close());

// The two straight lines lie where the native core's replay lays them, and gamen then shows what
// the native core shows.
const lines = JSON.parse(await readExpected('replays.json'))
  .find(r => r.name === 'two-lines-on-the-pentagon');
const [blueLine, redLine] = lines.steps.filter(s => s.drag).map(s => s.drag);

// Drags with the left button through the points (box pixels), each stretch in 8 moves.
async function drag(tab, box, points) {
  const at = ([x, y]) => [Math.round(box.x + x), Math.round(box.y + y)];
  await tab.mouseDown(...at(points[0]));
  for (let i = 1; i < points.length; ++i) {
    const [[x0, y0], [x1, y1]] = [points[i - 1], points[i]];
    for (let step = 1; step <= 8; ++step)
      await tab.mouseMove(...at([x0 + (x1 - x0) * step / 8, y0 + (y1 - y0) * step / 8]));
  }
  await tab.mouseUp(...at(points.at(-1)));
  await nextFrame(tab);
}

test('a lesson with the mouse', async () => {
  const tab = await open(browser);
  const startGamen = await canvasRgb(tab, 'gamen');
  const startHyo = await canvasRgb(tab, 'hyo');
  assert.equal(firstDifference(startHyo, await readExpected('shown-hyo-start.rgb'), hyo.width), null,
               'the table starts empty, its rules shown');

  // Two columns recorded (the second for 5 and 3 sides), the second taken back.
  await click(tab, 'Command8');
  const oneColumn = await canvasRgb(tab, 'hyo');
  for (const [top, bottom] of [[20, 50], [70, 100], [120, 150]]) {
    assert.ok(inked(oneColumn, 138, 230, top, bottom) > 20, `column 1, rows ${top} to ${bottom}`);
    assert.equal(inked(oneColumn, 240, hyo.width, top, bottom), 0, 'nothing right of column 1');
  }
  await click(tab, 'Command6_0');
  await click(tab, 'Command8');
  const twoColumns = await canvasRgb(tab, 'hyo');
  assert.ok(inked(twoColumns, 240, 300, 20, 50) + inked(twoColumns, 240, 300, 60, 100) > 40,
            'column 2, between the rules');
  assert.equal((await state(tab, 'Command10')).disabled, false);
  await click(tab, 'Command10');
  assert.equal(firstDifference(await canvasRgb(tab, 'hyo'), oneColumn, hyo.width), null,
               'taking back leaves the first column as it was printed');

  // Notes in blue, thick, on both boxes; then the eraser, thick on gamen and thin on hyo.
  // The pen's options are greyed while it is off.
  assert.deepEqual(await state(tab, 'Option1_0'),
                   { checked: false, disabled: true, weight: '400', colour: 'rgb(128, 128, 128)' });
  await click(tab, 'Command3');
  assert.deepEqual(await state(tab, 'Option1_0'),
                   { checked: true, disabled: false, weight: '400', colour: 'rgb(0, 0, 0)' });
  await click(tab, 'Option1_6');
  await drag(tab, gamen, [[100, 30], [300, 30]]);
  await assertPixels(tab, gamen, row(110, 290, 30), blue, 'the note');
  await drag(tab, hyo, [[600, 140], [800, 140]]);
  await assertPixels(tab, hyo, row(610, 790, 140), blue, 'the note');
  await click(tab, 'Option1_7');
  await drag(tab, gamen, [[150, 30], [250, 30]]);
  await assertPixels(tab, gamen, row(150, 250, 30), white, 'erased');
  await assertPixels(tab, gamen, [[110, 30], [290, 30]], blue, 'the note beyond the eraser');
  await click(tab, 'Option1_3');
  await drag(tab, hyo, [[650, 140], [750, 140]]);
  await assertPixels(tab, hyo, row(650, 750, 140), white, 'erased');
  await assertPixels(tab, hyo, [[610, 140], [790, 140]], blue, 'the note beyond the eraser');

  // Two straight lines, blue and red. They lie above the notes.
  await click(tab, 'Command5');
  await click(tab, 'Option2_2');
  await drag(tab, gamen, blueLine);
  await click(tab, 'Option2_0');
  await drag(tab, gamen, redLine);
  assert.equal((await state(tab, 'Check1_0')).checked, true);
  assert.equal((await state(tab, 'Check1_1')).checked, true);
  assert.equal((await state(tab, 'Check1_2')).checked, false);
  assert.deepEqual(await pixel(tab, 'gamen', 150, 410), [...blue, 255]);
  assert.deepEqual(await pixel(tab, 'gamen', 700, 40), [...red, 255]);

  // The grid, on and off.
  await click(tab, 'Command4');
  assert.equal((await state(tab, 'Command4')).weight, '700');
  assert.deepEqual(await pixel(tab, 'gamen', 100, 5), [...grey, 255]);
  assert.deepEqual(await pixel(tab, 'gamen', 5, 250), [...grey, 255]);
  await click(tab, 'Command4');
  assert.equal((await state(tab, 'Command4')).weight, '400');
  assert.deepEqual(await pixel(tab, 'gamen', 100, 5), [...white, 255]);

  // 初期画面: the start-up pixels, no notes, no columns, no straight lines.
  await click(tab, 'Command1');
  assert.equal(firstDifference(await canvasRgb(tab, 'gamen'), startGamen, gamen.width), null);
  assert.equal(firstDifference(await canvasRgb(tab, 'hyo'), startHyo, hyo.width), null);
  assert.equal((await state(tab, 'Check1_0')).checked, false);
  assert.equal(await tab.evaluate(() => document.getElementById('Label6').textContent), '四角形');
  assert.deepEqual(await tab.errors(), []);
  await tab.close();
});

// A press of the right button on each box, after a column, a note on each box and two lines,
// for 5 and 3 sides. WebKit's driver holds the right button down for good (its release arrives as the
// left button's), so each press ends its page there.
test('the right button wipes gamen\'s notes, keeping the lines, and clears the table', async () => {
  const cases = [
    { on: gamen, at: [420, 20], async check(tab) {
      assert.equal(firstDifference(await canvasRgb(tab, 'gamen'),
                                   await readExpected(lines.files.gamen), gamen.width), null,
                   'gamen with its lines');
      await assertPixels(tab, hyo, row(610, 790, 140), blue, 'the note on the other box');
    } },
    { on: hyo, at: [500, 80], async check(tab, startHyo) {
      assert.equal(firstDifference(await canvasRgb(tab, 'hyo'), startHyo, hyo.width), null, 'hyo');
      assert.equal((await state(tab, 'Command9')).disabled, true, '全消去 with no column');
      await assertPixels(tab, gamen, row(110, 290, 30), blue, 'the note on the other box');
    } },
  ];
  for (const c of cases) {
    const tab = await open(browser);
    const startHyo = await canvasRgb(tab, 'hyo');
    await click(tab, 'Command6_0');
    await click(tab, 'Command8');
    await click(tab, 'Command3');
    await click(tab, 'Option1_6');
    await drag(tab, gamen, [[100, 30], [300, 30]]);
    await drag(tab, hyo, [[600, 140], [800, 140]]);
    await click(tab, 'Command5');
    await click(tab, 'Option2_2');
    await drag(tab, gamen, blueLine);
    await click(tab, 'Option2_0');
    await drag(tab, gamen, redLine);
    const [x, y] = [c.on.x + c.at[0], c.on.y + c.at[1]];
    await tab.mouseDown(x, y, 'right');
    if (!tab.rightButtonSticks)
      await tab.mouseUp(x, y, 'right');
    await nextFrame(tab);
    await c.check(tab, startHyo);
    assert.deepEqual(await tab.errors(), [], c.on.id);
    await tab.close();
  }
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
