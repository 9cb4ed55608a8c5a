// The mouse's right and middle buttons on the page's two boxes, with real input events: a right
// click is the core's alone (the browser's context menu does not open, nothing else of the page
// takes it), and a drag with either button draws nothing and lays no line, whatever tool is on.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, nextFrame, firstDifference } from './page.mjs';
import { boxPoints, path, click, bitmaps } from './input.mjs';

const browser = await launch();
after(() => browser.close());

const widths = { gamen: 846, hyo: 1009 };

// A drag through box pixels with the mouse button `button`.
async function drag(page, at, points, button) {
  await page.mouse.move(at(points[0]).x, at(points[0]).y);
  await page.mouse.down({ button });
  for (const p of points.slice(1))
    await page.mouse.move(at(p).x, at(p).y, { steps: 4 });
  await page.mouse.up({ button });
}

// The page at start-up, one column recorded, the pen on with a note on each box, and the boxes'
// points.
async function withNotes() {
  const tab = await open(browser);
  const { page } = tab;
  const start = await bitmaps(page);
  await click(page, 'Command8');
  await click(page, 'Command3');
  const at = { gamen: await boxPoints(page, 'gamen'), hyo: await boxPoints(page, 'hyo') };
  await drag(page, at.gamen, path([30, 440], [300, 440]), 'left');
  await drag(page, at.hyo, path([300, 85], [600, 85]), 'left');
  return { ...tab, start, at };
}

test('a right click on either box opens no context menu and nothing but the core takes it',
     async () => {
  const { page, ctx, errors, at } = await withNotes();
  // What the page's own handlers left of each context menu event, seen last, on the window.
  await page.evaluate(() => {
    window.menus = [];
    window.presses = [];
    addEventListener('contextmenu', e => menus.push({ on: e.target.id, prevented: e.defaultPrevented }));
    // A press the page leaves to the browser would also select text and move the focus.
    addEventListener('pointerdown', e => presses.push({ on: e.target.id, prevented: e.defaultPrevented }));
  });
  const focused = () => page.evaluate(() => [document.activeElement.tagName, getSelection().toString()]);
  const before = await focused();
  for (const box of ['gamen', 'hyo']) {
    const p = at[box]([500, 60]);
    await page.mouse.click(p.x, p.y, { button: 'right' });
  }
  await nextFrame(page);
  assert.deepEqual(await page.evaluate(() => menus),
                   [{ on: 'gamen', prevented: true }, { on: 'hyo', prevented: true }]);
  assert.deepEqual(await page.evaluate(() => presses),
                   [{ on: 'gamen', prevented: true }, { on: 'hyo', prevented: true }]);
  assert.deepEqual(await focused(), before, 'the focus (on メモ) and the selection (none)');
  assert.equal(await page.isDisabled('#Command9'), true, 'the table cleared');
  assert.deepEqual(await errors(), []);
  await ctx.close();
});

test('a drag with the right or the middle button draws nothing and lays no line', async () => {
  const cases = [
    { box: 'hyo', button: 'right', tool: 'pen' },
    { box: 'gamen', button: 'right', tool: 'pen' },
    { box: 'gamen', button: 'right', tool: 'eraser' },
    { box: 'gamen', button: 'right', tool: 'line' },
    { box: 'hyo', button: 'middle', tool: 'pen' },
    { box: 'gamen', button: 'middle', tool: 'pen' },
    { box: 'gamen', button: 'middle', tool: 'line' },
  ];
  for (const c of cases) {
    const name = `${c.button} on ${c.box}, ${c.tool}`;
    const { page, ctx, errors, at, start } = await withNotes();
    if (c.tool === 'eraser')
      await click(page, 'Option1_7');
    if (c.tool === 'line')
      await click(page, 'Command5');
    const noted = await bitmaps(page);
    await drag(page, at[c.box], [[200, 60], [300, 100], [400, 60], [500, 100]], c.button);
    const after = await bitmaps(page);
    // The right button wipes gamen's notes, bringing back the start-up marks, or clears the table.
    const cleared = c.button === 'right' ? c.box : null;
    for (const box of ['gamen', 'hyo']) {
      const expected = box === cleared ? start[box] : noted[box];
      assert.equal(firstDifference(after[box], expected, widths[box]), null, `${name}: ${box}`);
    }
    assert.equal(await page.isChecked('#Check1_0 input'), false, `${name}: no line`);
    assert.equal(await page.isDisabled('#Command9'), cleared === 'hyo', `${name}: 全消去`);
    assert.deepEqual(await errors(), []);
    await ctx.close();
  }
});
