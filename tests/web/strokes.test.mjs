// Drawing with the mouse on the page against the native core: the input the core replays
// (tests/web/expectations.cpp) done with the page's mouse leaves both boxes showing, pixel for
// pixel, what the native core composes, on a screen of one device pixel per CSS pixel and of two;
// and the eraser's cursor circle sits centred on the pointer, at scale 1 and at scale 2.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, nextFrame, canvasRgb, readExpected, firstDifference, screenshotRgb }
  from './page.mjs';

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

// The first device pixel of a screenshot of a box (`shot`, at `n` device pixels per box pixel)
// that is not its box pixel of `rgb`, as a message, or null; pixels under the labels laid over the
// box (`covered`, box pixel rectangles [left, top, right, bottom]) are left out.
function notMagnified(shot, rgb, width, n, covered) {
  for (let y = 0; y < shot.height; ++y)
    for (let x = 0; x < shot.width; ++x) {
      const [u, v] = [Math.floor(x / n), Math.floor(y / n)];
      if (covered.some(([l, t, r, b]) => u >= l && u < r && v >= t && v < b))
        continue;
      const [i, j] = [3 * (y * shot.width + x), 3 * (v * width + u)];
      if (shot.rgb.compare(rgb, j, j + 3, i, i + 3) !== 0)
        return `device pixel (${x}, ${y}) is #${shot.rgb.readUIntBE(i, 3).toString(16)}, ` +
               `box pixel (${u}, ${v}) #${rgb.readUIntBE(j, 3).toString(16)}`;
    }
  return null;
}

// The rectangles of the labels laid over a box, in its pixels, a pixel wider on each side for
// their text's antialiased edges.
function labelsOver(page, id) {
  return page.evaluate(id => {
    const canvas = document.getElementById(id);
    const c = canvas.getBoundingClientRect();
    return [...canvas.parentElement.querySelectorAll('.label')].map(el => {
      const r = el.getBoundingClientRect();
      return [Math.floor(r.left - c.left) - 1, Math.floor(r.top - c.top) - 1,
              Math.ceil(r.right - c.left) + 1, Math.ceil(r.bottom - c.top) + 1];
    });
  }, id);
}

test('pen, eraser and line strokes leave both boxes as the native core shows them, at 1 and 2 ' +
     'device pixels per CSS pixel', async () => {
  const replays = JSON.parse(await readExpected('replays.json'));
  for (const deviceScaleFactor of [1, 2]) {
    for (const { name, steps, files } of replays) {
      const what = `${name} at ${deviceScaleFactor} device pixels`;
      const { ctx, page, errors } = await open(browser, { deviceScaleFactor });
      assert.equal(await page.evaluate(() => devicePixelRatio), deviceScaleFactor);
      await replay(page, steps);
      for (const [id, width, height] of [['gamen', 846, 462], ['hyo', 1009, 161]]) {
        const expected = await readExpected(files[id]);
        // One canvas pixel for each box pixel, whatever the screen's.
        const size = await page.evaluate(id => {
          const c = document.getElementById(id);
          return [c.width, c.height];
        }, id);
        assert.deepEqual(size, [width, height], `${what}, ${id}'s canvas`);
        const difference = firstDifference(await canvasRgb(page, id), expected, width);
        assert.equal(difference, null, `${what}, ${id}: ${difference}`);
        // On the screen each box pixel is a block of device pixels, none mixed with another.
        const at = await place(page, id);
        const shot = await screenshotRgb(page, { x: at.left, y: at.top, width, height });
        assert.deepEqual([shot.width, shot.height],
                         [width * deviceScaleFactor, height * deviceScaleFactor]);
        const shown = notMagnified(shot, expected, width, deviceScaleFactor,
                                   await labelsOver(page, id));
        assert.equal(shown, null, `${what}, ${id} on the screen: ${shown}`);
      }
      assert.deepEqual(await errors(), []);
      await ctx.close();
    }
  }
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
