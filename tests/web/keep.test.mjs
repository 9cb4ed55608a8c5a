// The lesson survives a reload of its tab, in any engine: the same screenshot after it, and
// after Back from another page of its server. A new tab, 初期画面, a damaged snapshot and storage
// that refuses give the start-up screen, and the page works as ever.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { cp, mkdtemp, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { engine, launch, open, openBeside, reload, back, nextFrame, canvasRgb, tabScreenshotRgb,
         firstDifference, readExpected, pageFile, withoutStorage } from './page.mjs';
import { gamen, hyo, blue, red, assertPixels, click, drag } from './lesson.mjs';
import { serve } from './serve.mjs';

const browser = await launch();
after(() => browser.close());

const key = 'polygon-angles-lesson';
const lines = JSON.parse(await readExpected('replays.json'))
  .find(r => r.name === 'two-lines-on-the-pentagon');
const blueLine = lines.steps.filter(s => s.drag).map(s => s.drag)[0];

// The screen is taken with no element focused (a click focuses its control; a reload focuses
// none) and the pointer over none, on the form's face between the boxes.

// WebKitGTK antialiases the controls' text of a reloaded page a few levels apart from its first
// load, so there the screen is compared as both boxes' pixels and every control's state; the
// other engines compare the whole screenshot too.
const wholeScreen = !engine.startsWith('webkit');

// What a tab shows: its screenshot, both boxes' pixels, each control's caption and state.
async function screen(tab) {
  await tab.evaluate(() => document.activeElement?.blur());
  await tab.mouseMove(858, 515);
  await nextFrame(tab);
  const controls = await tab.evaluate(() => [...document.querySelectorAll('#form [id]')].map(el => {
    const input = el.querySelector('input') ?? el;
    const style = getComputedStyle(el);
    return [el.id, el.textContent, input.checked, input.disabled, style.fontFamily, style.fontSize,
            style.fontStretch, style.fontWeight, style.color].join(' ');
  }));
  return { shot: wholeScreen ? await tabScreenshotRgb(tab) : null, controls,
           gamen: await canvasRgb(tab, 'gamen'), hyo: await canvasRgb(tab, 'hyo') };
}

function assertSameScreen(actual, expected, what) {
  assert.equal(firstDifference(actual.gamen, expected.gamen, gamen.width), null, `${what}: gamen`);
  assert.equal(firstDifference(actual.hyo, expected.hyo, hyo.width), null, `${what}: hyo`);
  assert.deepEqual(actual.controls, expected.controls, `${what}: the controls`);
  if (wholeScreen)
    assert.equal(firstDifference(actual.shot.rgb, expected.shot.rgb, actual.shot.width), null, what);
}

// Two recorded columns, blue notes on both boxes, a blue line, the pen on again. The grid's
// click is the last input, made in the page together with the page's hiding, so that only the
// hiding can have kept it: returns whether the hiding wrote to storage.
async function lesson(tab) {
  await click(tab, 'Command8');
  await click(tab, 'Command6_0');
  await click(tab, 'Command8');
  await click(tab, 'Command3');
  await click(tab, 'Option1_6');
  await drag(tab, gamen, [[100, 30], [200, 60], [300, 30]]);
  await drag(tab, hyo, [[600, 140], [700, 120], [800, 140]]);
  await click(tab, 'Command5');
  await click(tab, 'Option2_2');
  await drag(tab, gamen, blueLine);
  await click(tab, 'Command3');
  const kept = await tab.evaluate(() => {
    document.getElementById('Command4').click();
    let writes = 0;
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (...args) {
      ++writes;
      return setItem.apply(this, args);
    };
    dispatchEvent(new Event('pagehide'));
    Storage.prototype.setItem = setItem;
    return writes;
  });
  await nextFrame(tab);
  return kept;
}

// Resolves once the page has kept what the last input changed: its keeping waits 300 ms after
// an input, then for the page to be idle, which comes before this idle callback.
function keptOnceIdle() {
  return new Promise(resolve => setTimeout(() => (window.requestIdleCallback ?? setTimeout)(resolve), 600));
}

// Every storage call throws, as where storage is refused.
function refuseStorage() {
  for (const name of ['getItem', 'setItem', 'removeItem'])
    Storage.prototype[name] = () => { throw new DOMException('refused', 'SecurityError'); };
}

test('a lesson comes back after a reload; a new tab, 初期画面 and a damaged snapshot start anew', async () => {
  const tab = await open(browser);
  const startUp = await screen(tab);
  assert.equal(await lesson(tab), 1, 'hiding the page keeps the lesson');
  const taught = await screen(tab);
  assert.notDeepEqual(taught.controls, startUp.controls);

  await reload(tab);
  assertSameScreen(await screen(tab), taught, 'the lesson after a reload');
  assert.equal(await tab.evaluate(() => localStorage.length), 0, 'a tab keeps nothing in localStorage');
  // The restored pen draws on as before.
  await drag(tab, gamen, [[400, 310], [500, 310]]);
  await assertPixels(tab, gamen, [[412, 310], [437, 310], [462, 310]], red, 'a note after the reload, red as the pen starts');

  await click(tab, 'Command1');
  await reload(tab);
  assertSameScreen(await screen(tab), startUp, '初期画面, then a reload');
  assert.equal(await tab.evaluate(key => sessionStorage.getItem(key), key), null, 'nothing kept');

  // A snapshot with one character changed in its middle.
  await lesson(tab);
  await tab.evaluate(key => {
    const s = sessionStorage.getItem(key);
    const i = s.length >> 1;
    sessionStorage.setItem(key, s.slice(0, i) + (s[i] === 'A' ? 'B' : 'A') + s.slice(i + 1));
    // Kept as it is through the reload.
    Storage.prototype.setItem = () => {};
  }, key);
  await reload(tab);
  assertSameScreen(await screen(tab), startUp, 'a damaged snapshot');
  assert.deepEqual(await tab.errors(), []);

  // A new tab beside the one that keeps a lesson (in WebKit, whose driver holds one page at a
  // time, a new browser).
  await lesson(tab);
  if (!tab.openBeside)
    await tab.close();
  const beside = tab.openBeside ? await openBeside(tab) : await open(browser);
  assertSameScreen(await screen(beside), startUp, 'a new tab');
  await beside.close();
  if (tab.openBeside)
    await tab.close();
});

// What the tab has kept, once it differs from `before` or after `ms` milliseconds: a tab killed
// without warning has only what the page kept while idle.
function keptAfter(tab, before, ms) {
  return tab.evaluate((key, before, ms) => new Promise(resolve => {
    const end = Date.now() + ms;
    const poll = () => {
      const kept = sessionStorage.getItem(key);
      if (kept !== before || Date.now() > end)
        resolve(kept);
      else
        setTimeout(poll, 50);
    };
    poll();
  }), key, before, ms);
}

test('while the page is shown, an input is kept within a second or so, and never while a press is held', async () => {
  const tab = await open(browser);
  await click(tab, 'Command6_0');
  const afterPlus = await keptAfter(tab, null, 3000);
  assert.notEqual(afterPlus, null, 'the ＋ kept without the page being hidden');

  await click(tab, 'Command3');
  const penOn = await keptAfter(tab, afterPlus, 3000);
  assert.notEqual(penOn, afterPlus, 'メモ kept');
  const at = ([x, y]) => [gamen.x + x, gamen.y + y];
  await tab.mouseDown(...at([100, 300]));
  await tab.mouseMove(...at([200, 320]));
  assert.equal(await keptAfter(tab, penOn, 1500), penOn, 'nothing kept while the pen is down');
  await tab.mouseUp(...at([200, 320]));
  assert.notEqual(await keptAfter(tab, penOn, 3000), penOn, 'the stroke kept once the pen is up');
  await tab.close();
});

test('where storage is full, refused or absent, the page works and keeps nothing', async () => {
  const cases = [
    { name: 'full', async before(tab) {
      await tab.evaluate(() => {
        let i = 0;
        for (const size of [1 << 20, 1 << 14, 1 << 8, 1]) {
          const chunk = 'x'.repeat(size);
          try {
            for (;;)
              sessionStorage.setItem('filler' + i++, chunk);
          } catch {
            // Full for this size: the next is smaller.
          }
        }
      });
    } },
    { name: 'refused', init: refuseStorage, async before(tab) { await tab.evaluate(refuseStorage); } },
    { name: 'absent', init: withoutStorage, async before(tab) { await tab.evaluate(withoutStorage); } },
  ];
  for (const c of cases) {
    const tab = await open(browser, { init: c.init });
    const startUp = await screen(tab);
    await c.before(tab);
    await lesson(tab);
    await assertPixels(tab, gamen, [[160, 48]], blue, `the note, storage ${c.name}`);
    await reload(tab);
    if (c.init)
      await tab.evaluate(c.init);
    assertSameScreen(await screen(tab), startUp, `storage ${c.name}: a reload starts anew`);
    await lesson(tab);
    await assertPixels(tab, hyo, [[650, 130]], blue, `the note after the reload, storage ${c.name}`);
    await tab.evaluate(keptOnceIdle);
    assert.deepEqual(await tab.errors(), [], c.name);
    await tab.close();
  }
});

// The installed app, as its page sees it: where the display mode is standalone, and on iOS.
function standaloneDisplay() {
  const matchMedia = window.matchMedia;
  window.matchMedia = query => matchMedia.call(window, query === '(display-mode: standalone)' ? 'all' : query);
}
function homeScreenApp() {
  Object.defineProperty(Navigator.prototype, 'standalone', { get: () => true });
}

// An init script that sets the page's clock (Date.now) to `time` when the page starts.
const clockAt = time => `{
  const shift = ${time} - Date.now(), now = Date.now;
  Date.now = () => now() + shift;
}`;

// In Tokyo's time, which has no summer time: month 1 to 12.
const tokyo = (month, day, hour, minute) => Date.UTC(2025, month - 1, day, hour - 9, minute);
const minutes = 60 * 1000;

// The installed app's window is closed and opened again (the system ended it in the background,
// or it was relaunched): a new page of the same context, with the same local storage, at the
// time `now`. The lesson is back until it lapses: after eight hours, or once the date changed;
// 初期画面 ends it at once.
test('the installed app keeps the lesson through a relaunch until it lapses', { skip: engine !== 'chromium' }, async () => {
  const morning = tokyo(6, 10, 8, 0);
  const cases = [
    { name: 'within eight hours', now: morning + 479 * minutes, back: true },
    { name: 'on iOS, a minute later', standalone: homeScreenApp, now: morning + minutes, back: true },
    { name: 'eight hours later', now: morning + 481 * minutes, back: false },
    { name: 'after midnight, 90 minutes later', at: tokyo(6, 10, 23, 0), now: tokyo(6, 11, 0, 30), back: false },
    { name: '初期画面, a minute later', end: tab => click(tab, 'Command1'), now: morning + minutes, back: false },
  ];
  for (const { name, standalone = standaloneDisplay, at = morning, now, back, end } of cases) {
    const tab = await open(browser, { init: [standalone, clockAt(at)], timezoneId: 'Asia/Tokyo' });
    const startUp = await screen(tab);
    await lesson(tab);
    await end?.(tab);
    const taught = await screen(tab);
    const kept = await tab.evaluate(key => [localStorage.getItem(key) !== null, sessionStorage.length], key);
    assert.deepEqual(kept, [!end, 0], `${name}: kept in localStorage only, until 初期画面`);
    await tab.page.close();
    const relaunched = await openBeside(tab, { init: [standalone, clockAt(now)] });
    assertSameScreen(await screen(relaunched), back ? taught : startUp, `${name}: relaunched`);
    if (!back)
      assert.equal(await relaunched.evaluate(key => localStorage.getItem(key), key), null, `${name}: nothing kept`);
    assert.deepEqual(await relaunched.errors(), [], name);
    await tab.close();
  }
});

// Records in the page whether it comes back from the browser's back-forward cache.
function watchReturn() {
  addEventListener('pageshow', e => { window.cameBack = e.persisted; });
}

// Resolves once the site's worker controls the page (at most 20 s), so that it takes the page
// over before the page is left, not while the browser keeps it for Back (which would evict it).
function controlled() {
  const workers = navigator.serviceWorker;
  if (!workers || workers.controller)
    return true;
  return new Promise(resolve => {
    workers.addEventListener('controllerchange', () => resolve(true));
    setTimeout(() => resolve(false), 20000);
  });
}

// The site (build-web/site/) served with two plain pages beside it. In Chromium both ways back:
// Playwright's browser, which keeps no page for Back, so the lesson comes from its snapshot, and
// one with the back-forward cache on. Elsewhere the engine's own way: where it keeps a plain page
// for Back, it must keep the lesson's page too (nothing of the page, as an unload handler, may
// stop it).
test('Back from another page of the server shows the same lesson', async t => {
  const dir = await mkdtemp(path.join(os.tmpdir(), 'polygon-angles-back-'));
  await cp(path.join(path.dirname(pageFile), 'site'), dir, { recursive: true });
  for (const name of ['other', 'third'])
    await writeFile(path.join(dir, name + '.html'), `<!doctype html><link rel="icon" href="data:,"><title>${name}</title><p>${name}`);
  const site = await serve(dir);
  const browsers = [{ name: engine, browser }];
  if (engine === 'chromium')
    browsers.push({ name: 'chromium with its back-forward cache', browser: await launch({ backForwardCache: true }) });
  try {
    for (const { name, browser } of browsers) {
      const tab = await open(browser, { url: site.url });
      assert.equal(await tab.evaluate(controlled), true, `${name}: the site's worker controls the page`);
      await lesson(tab);
      const taught = await screen(tab);
      await tab.evaluate(watchReturn);
      await tab.navigate(site.url + 'other.html');
      await tab.evaluate(watchReturn);
      await tab.navigate(site.url + 'third.html');
      await tab.back();
      const plainKept = await tab.evaluate(() => window.cameBack === true);
      await back(tab);
      assertSameScreen(await screen(tab), taught, `${name}: the lesson after Back`);
      const [kept, reasons] = await tab.evaluate(() => [window.cameBack === true,
        JSON.stringify(performance.getEntriesByType('navigation')[0].notRestoredReasons ?? null)]);
      if (plainKept)
        assert.equal(kept, true, `${name} keeps a plain page for Back but not the lesson's: ${reasons}`);
      t.diagnostic(`${name}: the lesson ${kept ? 'from the back-forward cache' : 'from its snapshot'}` +
                   (plainKept ? '' : ', a plain page not kept for Back either'));
      assert.deepEqual(await tab.errors(), [], name);
      await tab.close();
    }
  } finally {
    if (browsers[1])
      await browsers[1].browser.close();
    await site.close();
    await rm(dir, { recursive: true, force: true });
  }
});
