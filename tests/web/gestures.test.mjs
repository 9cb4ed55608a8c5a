// Touch gestures over every part of the page, the form and its notices: one-finger swipes of
// 300 px each way and two-finger pinches, sent as real touch events. None may take the browser
// to another history entry, zoom or scroll the page, or do anything to the form.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, nextFrame, canvasRgb, pageFile } from './page.mjs';
import { Fingers } from './input.mjs';
import { pathToFileURL } from 'node:url';

const browser = await launch();
after(() => browser.close());

const width = 1024, height = 687;
const clamp = (v, high) => Math.min(Math.max(v, 1), high - 1);

// Each gesture about a page point: its name and the fingers' paths, 4 moves each.
function gestures({ x, y }) {
  const at = (dx, dy) => ({ x: clamp(x + dx, width), y: clamp(y + dy, height) });
  const move = (a, b) => Array.from({ length: 5 }, (_, i) => ({ x: a.x + (b.x - a.x) * i / 4,
                                                                y: a.y + (b.y - a.y) * i / 4 }));
  return [
    ['swipe right', [move(at(0, 0), at(300, 0))]],
    ['swipe left', [move(at(0, 0), at(-300, 0))]],
    ['swipe down', [move(at(0, 0), at(0, 300))]],
    ['swipe up', [move(at(0, 0), at(0, -300))]],
    ['pinch out', [move(at(-10, -10), at(-120, -120)), move(at(10, 10), at(120, 120))]],
    ['pinch in', [move(at(-150, 0), at(-10, 0)), move(at(150, 0), at(10, 0))]],
  ];
}

// A gesture's moves are sent at once, as a quick gesture's come, but each press before them and
// each lift after them once the browser has taken what came before: sent all at once, Chromium
// under load was seen to zoom on a pinch in (a pinch taken backwards, in a touch sequence that
// no touch-action governed), as if a move came before its finger's press or after its lift.
async function perform(fingers, paths) {
  for (const [i, points] of paths.entries())
    await fingers.press(i + 1, points[0]);
  const moves = [];
  for (let step = 1; step < paths[0].length; ++step)
    for (const [i, points] of paths.entries())
      moves.push(fingers.move(i + 1, points[step]));
  await Promise.all(moves);
  for (const i of paths.keys())
    await fingers.lift(i + 1);
}

// Sends every gesture from every point and gives what went wrong: a history entry left (the
// page's location then differs), a zoom or a scroll seen after the gesture.
async function gesturesAt(page, fingers, points) {
  const faults = [];
  for (const [part, at] of points) {
    for (const [gesture, paths] of gestures(at)) {
      await perform(fingers, paths);
      const seen = await page.evaluate(() => ({
        href: location.href, scale: visualViewport.scale, left: visualViewport.pageLeft,
        top: visualViewport.pageTop, scrollX, scrollY }));
      const where = `${gesture} on ${part}`;
      if (seen.scale !== 1 || seen.left || seen.top || seen.scrollX || seen.scrollY)
        faults.push(`${where}: zoomed or scrolled, ${JSON.stringify(seen)}`);
      if (!seen.href.endsWith('#here'))
        faults.push(`${where}: went to ${seen.href}`);
    }
  }
  // A history swipe finishes after the touch is lifted.
  await page.waitForTimeout(500);
  if (!(await page.evaluate(() => location.href)).endsWith('#here'))
    faults.push('a gesture went to another history entry');
  return faults;
}

// A history entry before the page's and one after it, so that a swipe either way would leave it.
async function betweenEntries(page) {
  const url = page.url().split('#')[0];
  for (const hash of ['#before', '#here', '#after'])
    await page.goto(url + hash);
  await page.goBack();
}

// A page point in each kind of part of the form: a control of each kind and place, the gaps
// between them, and the boxes.
async function formParts(page) {
  const form = await page.evaluate(() => polygonAngles.form());
  const ids = ['Label1', 'Command5', 'Option2_0', 'Check1_3', 'Label4_0', 'Option1_7', 'Command1',
               'Label9_0', 'Command6_0', 'Label10', 'Check3', 'Command2', 'gamen', 'hyo'];
  const parts = ids.map(id => form.controls.find(c => c.id === id))
    .map(c => [c.id, { x: c.left + c.width / 2, y: c.top + c.height / 2 }]);
  return parts.concat([
    ['the title row right of the title', { x: 240, y: 44 }],
    ['the gap above the table', { x: 400, y: 515 }],
    ['the right-hand column between the labels', { x: 950, y: 100 }],
    ['the strip below the table', { x: 500, y: 685 }],
  ]);
}

test('no swipe or pinch on any part of the form navigates, zooms or does anything', async () => {
  const { ctx, page, errors } = await open(browser, { hasTouch: true, width, height });
  const fingers = new Fingers(await ctx.newCDPSession(page));
  await betweenEntries(page);
  const formBefore = await page.evaluate(() => JSON.stringify(polygonAngles.form()));
  const gamen = await canvasRgb(page, 'gamen');
  const hyo = await canvasRgb(page, 'hyo');

  assert.deepEqual(await gesturesAt(page, fingers, await formParts(page)), []);
  await nextFrame(page);
  assert.equal(await page.evaluate(() => JSON.stringify(polygonAngles.form())), formBefore,
               'the controls are as they were');
  assert.ok((await canvasRgb(page, 'gamen')).equals(gamen), 'gamen is as it was');
  assert.ok((await canvasRgb(page, 'hyo')).equals(hyo), 'hyo is as it was');
  assert.deepEqual(await errors(), []);
  await ctx.close();
});

// Points all over a notice that fills the window, its button included where it has one.
async function noticeParts(page, selector) {
  const button = await page.evaluate(s => {
    const b = document.querySelector(s + ' button');
    if (!b)
      return null;
    const r = b.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, selector);
  const parts = [];
  for (const [fx, fy] of [[0.5, 0.5], [0.05, 0.05], [0.95, 0.05], [0.05, 0.95], [0.95, 0.95]])
    parts.push([`the notice at ${fx}, ${fy}`, { x: width * fx, y: height * fy }]);
  return button ? parts.concat([['the notice\'s button', button]]) : parts;
}

test('no swipe or pinch on a notice navigates or zooms', async () => {
  {
    // 終了: where the page may not close itself, it shows that it has ended.
    const { ctx, page, errors } = await open(browser, { hasTouch: true, width, height });
    const fingers = new Fingers(await ctx.newCDPSession(page));
    await betweenEntries(page);
    await page.click('#Command2');
    await page.getByText('終了しました').waitFor();
    assert.deepEqual(await gesturesAt(page, fingers, await noticeParts(page, '#notice')), [],
                     'the notice of the end');
    assert.equal(await page.isVisible('#notice'), true);
    assert.deepEqual(await errors(), []);
    await ctx.close();
  }
  {
    const ctx = await browser.playwright.newContext({ viewport: { width, height }, hasTouch: true,
                                           javaScriptEnabled: false });
    const page = await ctx.newPage();
    await page.goto(pathToFileURL(pageFile).href);
    await betweenEntries(page);
    const fingers = new Fingers(await ctx.newCDPSession(page));
    assert.ok(await page.evaluate(() => document.querySelector('noscript .notice').offsetWidth),
              'the notice shows');
    assert.deepEqual(await gesturesAt(page, fingers, await noticeParts(page, 'noscript')), [],
                     'the notice without scripts');
    await ctx.close();
  }
});
