// Captions the layout narrows to fit, at their narrowed width: the angle sum, up to the widest,
// 2700, ends left of its degree sign; every narrowed caption of a label, an option or a check
// box lies within its box and is narrower than its natural width; and each sum printed into
// hyo, narrowed as the table's font is, stays within its column.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, nextFrame, canvasRgb } from './page.mjs';

const browser = await launch();
after(() => browser.close());

// To 8 and 7 sides, whose sum, 2700, is the widest.
async function widestSum(page) {
  for (const id of ['Command6_0', 'Command6_0', 'Command6_0', 'Command6_0',
                    'Command7_0', 'Command7_0', 'Command7_0', 'Command7_0'])
    await page.click('#' + id);
  await nextFrame(page);
}

test('narrowed captions keep to their boxes, and the sum ends left of its degree sign', async () => {
  const { page, errors } = await open(browser);
  await widestSum(page);
  // The captions to be narrowed: a label's where the core narrowed its font, an option's or a
  // check box's where its natural width is more than the room right of its mark.
  const narrowed = await page.evaluate(() => polygonAngles.form().controls.flatMap(c => {
    const control = document.getElementById(c.id);
    const span = control.querySelector('span');
    if (!span || !['label', 'option', 'check'].includes(c.kind))
      return [];
    const natural = span.cloneNode(true);
    natural.style.transform = '';
    span.after(natural);
    const width = natural.getBoundingClientRect().width;
    natural.remove();
    if (c.kind === 'label' ? c.stretch === 100 : width <= c.width - 15)
      return [];
    const text = span.getBoundingClientRect(), box = control.getBoundingClientRect();
    return [{ id: c.id, caption: span.textContent, left: text.left, right: text.right,
              width: text.width, natural: width, boxLeft: box.left, boxRight: box.right }];
  }));
  const byId = Object.fromEntries(narrowed.map(n => [n.id, n]));
  assert.ok(byId.Label10, 'the angle sum is narrowed');
  assert.equal(byId.Label10.caption.trim(), '2700');
  const degree = await page.evaluate(() => document.getElementById('Label11').getBoundingClientRect().left);
  assert.ok(byId.Label10.right <= degree, `the sum ends at ${byId.Label10.right}, the ° begins at ${degree}`);
  for (const n of narrowed) {
    assert.ok(n.left >= n.boxLeft && n.right <= n.boxRight,
              `${n.id} "${n.caption}": ${n.left}..${n.right} within ${n.boxLeft}..${n.boxRight}`);
    assert.ok(n.width < n.natural - 1, `${n.id}: ${n.width} px, narrower than ${n.natural} px`);
  }
  assert.deepEqual(await errors(), []);
});

test('the widest sum printed into hyo stays within its column', async () => {
  const { page, errors } = await open(browser);
  await widestSum(page);
  await page.click('#Command8');
  await page.click('#Command8');
  await nextFrame(page);
  const rgb = await canvasRgb(page, 'hyo');
  const width = 1009;
  // The columns of the sum row (y 120 down) that hold ink, but for the table's rule beside the
  // row headings (x 135 to 137).
  const inked = [];
  for (let x = 0; x < width; ++x)
    for (let y = 112; y < 161 && (x < 135 || x > 137); ++y) {
      const i = 3 * (y * width + x);
      if (rgb[i] !== 255 || rgb[i + 1] !== 255 || rgb[i + 2] !== 255) {
        inked.push(x);
        break;
      }
    }
  // Column k is x 70 k + 140 up to 70 k + 210: the sum begins with its sign's blank.
  for (const k of [0, 1]) {
    const left = 70 * k + 140, right = left + 70;
    const own = inked.filter(x => x >= left && x < right);
    assert.ok(own.length > 30, `column ${k} holds its sum`);
    assert.ok(own.at(-1) - own[0] > 45, `column ${k}: the sum spans ${own[0]}..${own.at(-1)}`);
  }
  assert.deepEqual(inked.filter(x => x < 140 || x >= 280 || (x >= 210 && x < 215)), [],
                   'no ink outside the two columns, nor in the second one\'s sign blank');
  assert.deepEqual(await errors(), []);
});
