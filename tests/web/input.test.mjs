// Pointer input on the page's two boxes, with real input events: one press at a time, whatever
// ends it; a tool switched under a finger's line; a stroke at other scales lands on the same box
// pixels; and nothing is drawn after a release outside the box. What each step does is read
// from the boxes' pixels.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, nextFrame, canvasRgb, firstDifference } from './page.mjs';
import { boxPoints, Fingers, pen, mouseDrag, path, click, bitmaps } from './input.mjs';

const browser = await launch();
after(() => browser.close());

const widths = { gamen: 846, hyo: 1009 };

// The page with touch, the pen switched on, and the boxes' points.
async function setUp({ penOn = true, ...size } = {}) {
  const opened = await open(browser, { hasTouch: true, ...size });
  const { ctx, page } = opened;
  const cdp = await ctx.newCDPSession(page);
  if (penOn)
    await click(page, 'Command3');
  const at = { gamen: await boxPoints(page, 'gamen'), hyo: await boxPoints(page, 'hyo') };
  return { ...opened, cdp, fingers: new Fingers(cdp), at };
}

// How many pixels of a box differ between two pictures of it, all of it or within
// [left, top, right, bottom].
function changed(before, after, box, [left, top, right, bottom] = [0, 0, widths[box], 1e4]) {
  let n = 0;
  const width = widths[box];
  for (let i = 0; i < before.length; i += 3) {
    const x = (i / 3) % width, y = Math.floor(i / 3 / width);
    if (x >= left && x < right && y >= top && y < bottom &&
        (before[i] !== after[i] || before[i + 1] !== after[i + 1] || before[i + 2] !== after[i + 2]))
      ++n;
  }
  return n;
}

const isRed = (rgb, box, [x, y]) => {
  const i = 3 * (y * widths[box] + x);
  return rgb[i] === 255 && rgb[i + 1] === 0 && rgb[i + 2] === 0;
};

// Two white rows of each box, where a stroke shows (below the figures on gamen, right of the
// table's columns on hyo): the holding pointer's and the other pointer's.
const rows = { gamen: [440, 20], hyo: [85, 140] };

// The other pointer's part in the first test: it acts on both boxes while the press is held.
const others = {
  'the mouse hovering': async ({ page, at }) => {
    for (const box of ['hyo', 'gamen'])
      for (const [x, y] of path([600, rows[box][1]], [800, rows[box][1]], 4))
        await page.mouse.move(at[box]([x, y]).x, at[box]([x, y]).y);
  },
  'a second finger dragging': async ({ fingers, at }) => {
    for (const box of ['gamen', 'hyo'])
      await fingers.drag(2, path([600, rows[box][1]], [800, rows[box][1]], 4).map(at[box]));
  },
  'the mouse dragging': async ({ page, at }) => {
    for (const box of ['gamen', 'hyo'])
      await mouseDrag(page, path([600, rows[box][1]], [800, rows[box][1]], 4).map(at[box]));
  },
  'a pen dragging and hovering': async ({ cdp, at }) => {
    for (const box of ['gamen', 'hyo']) {
      const points = path([600, rows[box][1]], [800, rows[box][1]], 4).map(at[box]);
      await pen(cdp, 'press', points[0]);
      for (const p of points.slice(1))
        await pen(cdp, 'move', p);
      await pen(cdp, 'lift', points.at(-1));
      for (const p of points.reverse())
        await pen(cdp, 'hover', p);
    }
  },
};

// The pointer that holds a press: pressed on its box's first row at x 30, moved to 130, later
// to 230, then released.
const holders = {
  finger: {
    press: ({ fingers }, p) => fingers.press(1, p),
    move: ({ fingers }, p) => fingers.move(1, p),
    release: ({ fingers }) => fingers.lift(1),
  },
  mouse: {
    press: async ({ page }, p) => { await page.mouse.move(p.x, p.y); await page.mouse.down(); },
    move: ({ page }, p) => page.mouse.move(p.x, p.y, { steps: 4 }),
    release: ({ page }) => page.mouse.up(),
  },
  pen: {
    press: ({ cdp }, p) => pen(cdp, 'press', p),
    move: ({ cdp }, p) => pen(cdp, 'move', p),
    release: ({ cdp }, p) => pen(cdp, 'lift', p),
  },
};

test('while a press is held on a box, no other pointer does anything on either box', async () => {
  const cases = [
    ['finger', 'gamen', 'the mouse hovering'],
    ['finger', 'gamen', 'a second finger dragging'],
    ['finger', 'hyo', 'the mouse dragging'],
    ['mouse', 'gamen', 'a second finger dragging'],
    ['pen', 'hyo', 'a second finger dragging'],
    ['finger', 'hyo', 'a pen dragging and hovering'],
  ];
  for (const [holderName, box, otherName] of cases) {
    const name = `${holderName} on ${box}, ${otherName}`;
    const context = await setUp();
    const { page, at, ctx, errors } = context;
    const holder = holders[holderName];
    const y = rows[box][0];
    const start = await bitmaps(page);
    await holder.press(context, at[box]([30, y]));
    await holder.move(context, at[box]([130, y]));
    const held = await bitmaps(page);
    assert.ok(changed(start[box], held[box], box, [40, y - 5, 130, y + 5]) > 100,
              `${name}: the holder draws`);

    await others[otherName](context);
    const after = await bitmaps(page);
    for (const b of ['gamen', 'hyo'])
      assert.equal(changed(held[b], after[b], b), 0, `${name}: ${b} changed`);

    await holder.move(context, at[box]([230, y]));
    const moved = await bitmaps(page);
    assert.ok(changed(after[box], moved[box], box, [140, y - 5, 230, y + 5]) > 100,
              `${name}: the holder still draws`);
    await holder.release(context, at[box]([230, y]));
    if (otherName !== 'the mouse hovering') {
      await others[otherName](context);
      const free = await bitmaps(page);
      for (const b of ['gamen', 'hyo'])
        assert.ok(changed(moved[b], free[b], b) > 100,
                  `${name}: after the release the other pointer draws on ${b}`);
    }
    assert.deepEqual(await errors(), []);
    await ctx.close();
  }
});

test('a cancel or a lost capture ends the press as a release does', async () => {
  // The capture is taken away from the page's script, as the browser does when it stops a
  // pointer without a release.
  const loseCapture = page => page.evaluate(() => {
    const gamen = document.getElementById('gamen');
    gamen.releasePointerCapture(window.capturedPointer);
  });
  const cases = [
    { name: 'a touch cancelled', end: ({ fingers }) => fingers.cancel() },
    { name: 'a finger\'s capture lost', end: ({ page }) => loseCapture(page),
      lift: ({ fingers }) => fingers.lift(1) },
  ];
  for (const c of cases) {
    for (const tool of ['pen', 'line']) {
      const name = `${c.name}, ${tool}`;
      const context = await setUp({ penOn: tool === 'pen' });
      const { page, at, fingers, ctx, errors } = context;
      if (tool === 'line')
        await click(page, 'Command5');
      await page.evaluate(() => document.getElementById('gamen').addEventListener(
        'gotpointercapture', e => { window.capturedPointer = e.pointerId; }));
      await fingers.press(1, at.gamen([200, 440]));
      await fingers.move(1, at.gamen([300, 440]));
      await c.end(context);
      await nextFrame(page);
      const ended = await bitmaps(page);
      // A finger still down moves on (the browser tells of a lost capture at the pointer's next
      // event): the press it made is over.
      if (c.lift)
        await fingers.move(1, at.gamen([400, 440]));
      if (tool === 'line') {
        assert.equal(await page.isChecked('#Check1_0 input'), true, `${name}: the line is laid`);
        const shown = await canvasRgb(page, 'gamen');
        assert.ok(isRed(shown, 'gamen', [250, 440]), `${name}: and shows`);
        assert.ok(!isRed(shown, 'gamen', [350, 440]), `${name}: up to where the press ended`);
      } else {
        assert.equal(changed(ended.gamen, (await bitmaps(page)).gamen, 'gamen'), 0,
                     `${name}: the finger draws no more`);
      }
      if (c.lift)
        await c.lift(context);
      // Neither box is held: a new drag on each acts.
      await mouseDrag(page, path([600, 20], [800, 20]).map(at.gamen));
      await fingers.drag(3, path([600, 140], [800, 140]).map(at.hyo));
      await nextFrame(page);
      if (tool === 'pen') {
        const now = await bitmaps(page);
        assert.ok(changed(ended.gamen, now.gamen, 'gamen', [600, 10, 800, 30]) > 100,
                  `${name}: the mouse draws on gamen`);
        assert.ok(changed(ended.hyo, now.hyo, 'hyo', [600, 130, 800, 150]) > 100,
                  `${name}: a finger draws on hyo`);
      } else {
        assert.equal(await page.isChecked('#Check1_1 input'), true, `${name}: a second line`);
      }
      assert.deepEqual(await errors(), []);
      await ctx.close();
    }
  }
});

test('a control that changes the tool under a finger\'s line ends the line: ticked, or gone at a reset',
     async () => {
  const cases = [
    { name: '直線 clicked with the mouse', act: page => page.click('#Command5'), kept: true },
    { name: 'Enter on the focused 直線',
      act: async page => { await page.focus('#Command5'); await page.keyboard.press('Enter'); },
      kept: true },
    { name: 'メモ clicked', act: page => page.click('#Command3'), kept: true },
    { name: 'the outer figure\'s ＋ clicked', act: page => page.click('#Command6_0'), kept: false },
  ];
  for (const c of cases) {
    const { page, at, fingers, ctx, errors } = await setUp({ penOn: false });
    await click(page, 'Command5');
    await fingers.press(1, at.gamen([200, 100]));
    await fingers.move(1, at.gamen([300, 200]));
    await c.act(page);
    await fingers.move(1, at.gamen([400, 300]));
    await fingers.lift(1);
    await nextFrame(page);
    const core = page.evaluate(() => polygonAngles.form().controls.find(k => k.id === 'Check1_0').value);
    assert.equal(await core, c.kept ? 1 : 0, `${c.name}: the core's box`);
    assert.equal(await page.isChecked('#Check1_0 input'), c.kept, `${c.name}: the page's box`);
    const shown = await canvasRgb(page, 'gamen');
    assert.equal(isRed(shown, 'gamen', [250, 150]), c.kept, `${c.name}: the line shows`);
    assert.equal(isRed(shown, 'gamen', [370, 270]), false, `${c.name}: to where the finger was`);
    if (c.kept) {
      await click(page, 'Check1_0');
      assert.equal(isRed(await canvasRgb(page, 'gamen'), 'gamen', [250, 150]), false,
                   `${c.name}: unticking takes the line away`);
    }
    assert.deepEqual(await errors(), []);
    await ctx.close();
  }
});

// The same strokes, a finger's on gamen and the mouse's on hyo, through box pixels that are
// whole numbers, on a page of the form's own size and on windows the form is fitted to.
async function strokes(size) {
  const { page, at, fingers, ctx, errors } = await setUp(size);
  await fingers.drag(1, [[30, 440], [80, 430], [130, 447], [200, 440], [260, 20]].map(at.gamen));
  await mouseDrag(page, [[300, 85], [350, 95], [400, 80], [700, 150]].map(at.hyo));
  const drawn = await bitmaps(page);
  assert.deepEqual(await errors(), []);
  await ctx.close();
  return drawn;
}

test('at any scale a stroke lands on the box pixels it lands on at scale 1', async () => {
  const atScale1 = await strokes({ width: 1024, height: 687 });
  for (const [width, height] of [[1536, 1031], [1280, 1031], [900, 800]]) {
    const drawn = await strokes({ width, height });
    for (const box of ['gamen', 'hyo'])
      assert.equal(firstDifference(drawn[box], atScale1[box], widths[box]), null,
                   `${box} in a window of ${width} x ${height}`);
  }
});

test('a drag released outside its box leaves no ink when the pointer comes back', async () => {
  const cases = [
    { name: 'the mouse, released on the right-hand column', pointer: 'mouse', out: { x: 940, y: 300 } },
    { name: 'the mouse, released over hyo', pointer: 'mouse', out: { x: 500, y: 600 } },
    { name: 'the mouse, released beyond the page', pointer: 'mouse', out: { x: 1100, y: 300 } },
    { name: 'a pen, released on the title', pointer: 'pen', out: { x: 100, y: 20 } },
  ];
  for (const c of cases) {
    const context = await setUp();
    const { page, cdp, at, ctx, errors } = context;
    const holder = holders[c.pointer];
    const start = await bitmaps(page);
    await holder.press(context, at.gamen([30, 440]));
    await holder.move(context, at.gamen([300, 440]));
    await holder.move(context, c.out);
    await holder.release(context, c.out);
    const released = await bitmaps(page);
    assert.ok(changed(start.gamen, released.gamen, 'gamen', [40, 435, 290, 445]) > 100,
              `${c.name}: the stroke`);
    for (const [box, y] of [['gamen', 300], ['hyo', 100], ['gamen', 440]])
      for (const p of path([800, y], [100, y], 4).map(at[box])) {
        if (c.pointer === 'pen')
          await pen(cdp, 'hover', p);
        else
          await page.mouse.move(p.x, p.y);
      }
    const back = await bitmaps(page);
    for (const box of ['gamen', 'hyo'])
      assert.equal(changed(released[box], back[box], box), 0, `${c.name}: ink on ${box}`);
    assert.deepEqual(await errors(), []);
    await ctx.close();
  }
});
