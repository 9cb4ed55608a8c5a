// The page in a browser of its baseline (Safari 15.4, Chrome and Edge 99, Firefox 98), which
// lacks features of today's Chromium that the page uses where they are there: with each taken
// away, and all at once, the page runs the module it should and shows the same form, figure,
// table and notes as with all of them.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, nextFrame, canvasRgb, readExpected, firstDifference,
         withoutSimd } from './page.mjs';

const browser = await launch();
after(() => browser.close());

// Init scripts, each taking away one feature as the named browsers lack it.
function withoutFromBase64() { delete Uint8Array.fromBase64; }                // Safari, Firefox 98
function withoutOffscreenCanvas() { delete globalThis.OffscreenCanvas; }     // Safari 15, Firefox 98
function withoutCoalescedEvents() { delete PointerEvent.prototype.getCoalescedEvents; } // Safari
function withoutFontBox() {                                                  // Firefox before 116
  delete TextMetrics.prototype.fontBoundingBoxAscent;
  delete TextMetrics.prototype.fontBoundingBoxDescent;
}
// Records the size of each module the page instantiates.
function recordModules() {
  const instantiate = WebAssembly.instantiate;
  window.instantiated = [];
  WebAssembly.instantiate = (bytes, imports) => {
    window.instantiated.push(bytes.byteLength);
    return instantiate(bytes, imports);
  };
}

const cases = [
  { why: 'no Uint8Array.fromBase64', init: [withoutFromBase64], module: 'simd' },
  { why: 'no WebAssembly SIMD', init: [withoutSimd], module: 'plain' },
  { why: 'no OffscreenCanvas', init: [withoutOffscreenCanvas], module: 'simd' },
  { why: 'no getCoalescedEvents', init: [withoutCoalescedEvents], module: 'simd' },
  { why: 'no font box in measureText', init: [withoutFontBox], module: 'simd' },
  { why: 'none of them', module: 'plain',
    init: [withoutFromBase64, withoutSimd, withoutOffscreenCanvas, withoutCoalescedEvents,
           withoutFontBox] },
];

// What a short lesson shows: every control's box and caption, gamen at start-up and after one
// ＋, hyo with one column recorded, and the pixels of a pen stroke on gamen.
async function lesson(page) {
  const controls = await page.evaluate(() => polygonAngles.form().controls.map(c => {
    const r = document.getElementById(c.id).getBoundingClientRect();
    return [c.id, c.caption, c.width, c.height, r.left, r.top, r.width, r.height];
  }));
  const start = await canvasRgb(page, 'gamen');
  await page.click('#Command7_0');
  await nextFrame(page);
  const plusOne = await canvasRgb(page, 'gamen');
  await page.click('#Command8');
  await nextFrame(page);
  const table = await canvasRgb(page, 'hyo');
  await page.click('#Command3');
  await page.mouse.move(8 + 100, 48 + 30);
  await page.mouse.down();
  await page.mouse.move(8 + 300, 48 + 30, { steps: 8 });
  await page.mouse.up();
  await nextFrame(page);
  const stroke = (await canvasRgb(page, 'gamen')).subarray(3 * 846 * 25, 3 * 846 * 36);
  return { controls, start, plusOne, table, stroke };
}

test('without each newer feature, the page shows what it shows with all of them', async () => {
  const full = await open(browser, { init: recordModules });
  const expected = await lesson(full.page);
  const modules = await full.page.evaluate(() => ({
    simd: window.instantiated[0],
    plain: Uint8Array.from(atob(document.getElementById('plain-module').textContent),
                           c => c.charCodeAt(0)).length }));
  assert.notEqual(modules.simd, modules.plain);
  assert.equal(firstDifference(expected.start, await readExpected('shown-gamen-4-3.rgb'), 846), null);
  assert.equal(firstDifference(expected.plusOne, await readExpected('shown-gamen-4-4.rgb'), 846), null);
  await full.ctx.close();

  for (const c of cases) {
    const { ctx, page, errors } = await open(browser, { init: [...c.init, recordModules] });
    assert.deepEqual(await page.evaluate(() => window.instantiated), [modules[c.module]],
                     `${c.why}: the module with${c.module === 'simd' ? '' : 'out'} SIMD`);
    const got = await lesson(page);
    assert.deepEqual(got.controls, expected.controls, `${c.why}: the controls`);
    for (const what of ['start', 'plusOne', 'table', 'stroke']) {
      const width = what === 'table' ? 1009 : 846;
      assert.equal(firstDifference(got[what], expected[what], width), null, `${c.why}: ${what}`);
    }
    assert.deepEqual(await errors(), [], c.why);
    await ctx.close();
  }
});
