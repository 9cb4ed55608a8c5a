// The page's layout: every control of the native core's layout has an element with its id at
// its place and size, with its caption; the form fills the window, keeping its proportions.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from './engines/chromium.mjs';
import { open, nextFrame, readExpected, canvasRgb, screenshotRgb } from './page.mjs';

const browser = await launch();
after(() => browser.close());

// Element boxes in the page's CSS pixels, the text they show (an unseen copy for a screen reader
// left out), and what the page's core holds for each control.
function boxes(page) {
  return page.evaluate(() => {
    const out = {};
    for (const c of polygonAngles.form().controls) {
      const el = document.getElementById(c.id);
      if (!el)
        continue;
      const r = el.getBoundingClientRect();
      out[c.id] = { left: r.left, top: r.top, width: r.width, height: r.height,
                    text: [...el.childNodes].filter(n => !n.classList?.contains('unseen'))
                      .map(n => n.textContent).join(''),
                    core: c, font: getComputedStyle(el).fontFamily,
                    tag: el.tagName.toLowerCase(), type: el.querySelector('input')?.type ?? null };
    }
    return out;
  });
}

const tags = { button: ['button', null], option: ['label', 'radio'], check: ['label', 'checkbox'],
               label: ['div', null], box: ['canvas', null] };

test('every control at its place and size at scale 1', async () => {
  const layout = JSON.parse(await readExpected('layout.json'));
  const tab = await open(browser);
  const { page } = tab;
  const found = await boxes(page);
  const byId = Object.fromEntries(layout.controls.map(c => [c.id, c]));
  assert.deepEqual(Object.keys(found).sort(), Object.keys(byId).sort());
  assert.equal(await page.evaluate(() => document.querySelectorAll('#form [id]').length),
               layout.controls.length, 'no element without a control');
  for (const c of layout.controls) {
    const el = found[c.id];
    const container = c.container ? byId[c.container] : { left: 0, top: 0 };
    // A label sized to its caption takes the size the page's own text measures.
    const size = c.autoSize ? el.core : c;
    assert.deepEqual([el.left, el.top, el.width, el.height],
                     [container.left + c.left, container.top + c.top, size.width, size.height],
                     `${c.id}: left, top, width, height`);
    if (c.autoSize)
      assert.ok(el.width > 0 && el.height > 0 || c.caption === '', `${c.id} has a measured size`);
    assert.deepEqual([el.tag, el.type], tags[c.kind], `${c.id} is a ${c.kind}`);
    if (c.kind !== 'box') {
      assert.equal(el.text, c.caption, `${c.id}: caption`);
      assert.match(el.font, /^polygon-angles-face, "ＭＳ Ｐゴシック", IPAPGothic, /, `${c.id}: faces`);
    }
  }
  assert.deepEqual(await tab.errors(), []);
});

test('the form face is the layout\'s faces in order, found on this machine', async () => {
  const tab = await open(browser);
  const { page } = tab;
  const face = await page.evaluate(() => {
    const rule = [...document.styleSheets[0].cssRules].find(r => r instanceof CSSFontFaceRule);
    const text = new OffscreenCanvas(8, 8).getContext('2d');
    const width = font => { text.font = font; return text.measureText('外側の図形 1260°').width; };
    return { family: rule.style.getPropertyValue('font-family'),
             src: rule.style.getPropertyValue('src'),
             status: [...document.fonts].map(f => f.status),
             widths: [12, 37].map(px => [width(`${px}px "polygon-angles-face"`),
                                         width(`${px}px IPAPGothic`)]) };
  });
  assert.equal(face.family, 'polygon-angles-face');
  assert.match(face.src, /^local\("ＭＳ Ｐゴシック"\), .*local\("IPAPGothic"\)$/);
  assert.deepEqual(face.status, ['loaded']);
  // This machine has IPAPGothic only: the face alone measures as IPAPGothic does.
  for (const [own, system] of face.widths)
    assert.equal(own, system);
  assert.deepEqual(await tab.errors(), []);
});

test('every caption shows in full in its control at scale 1', async () => {
  const tab = await open(browser);
  const { page } = tab;
  const clipped = await page.evaluate(() => polygonAngles.form().controls
    .filter(c => c.kind !== 'box' && c.caption !== '')
    .flatMap(c => {
      const el = document.getElementById(c.id);
      const range = document.createRange();
      range.selectNodeContents(el.querySelector('.caption, span') ?? el);
      const text = range.getBoundingClientRect();
      const box = el.getBoundingClientRect();
      return text.left >= box.left && text.right <= box.right ? []
        : [`${c.id} "${c.caption}": text ${text.left}..${text.right}, box ${box.left}..${box.right}`];
    }));
  assert.deepEqual(clipped, []);
  assert.deepEqual(await tab.errors(), []);
});

test('the form fills the window, keeping its proportions, and the canvases stay crisp', async () => {
  const windows = [
    { width: 1024, height: 687, scale: 1, why: 'the form\'s own size' },
    { width: 2048, height: 1374, scale: 2, why: 'twice the size' },
    { width: 1280, height: 687, scale: 1, why: 'wider: the height limits it' },
    { width: 1024, height: 1000, scale: 1, why: 'taller: the width limits it' },
    { width: 768, height: 1024, scale: 0.75, why: 'a portrait tablet' },
  ];
  for (const w of windows) {
    const tab = await open(browser, w);
    const { page } = tab;
    const got = await page.evaluate(() => {
      const form = document.getElementById('form').getBoundingClientRect();
      const gamen = document.getElementById('gamen');
      return { form: [form.left, form.top, form.width, form.height],
               gamen: gamen.getBoundingClientRect().width,
               rendering: [getComputedStyle(gamen).imageRendering,
                           getComputedStyle(document.getElementById('hyo')).imageRendering] };
    });
    const s = w.scale;
    assert.deepEqual(got.form, [(w.width - 1024 * s) / 2, (w.height - 687 * s) / 2, 1024 * s, 687 * s],
                     `${w.width} x ${w.height}, ${w.why}`);
    assert.equal(got.gamen, 846 * s);
    assert.deepEqual(got.rendering, ['pixelated', 'pixelated']);
    await tab.close();
  }
});

// The box pixels a screen pixel may show at a scale: the one under its centre, or the two on
// either side where the centre lies on their border.
function sourcesOf(screen, scale) {
  const centre = (screen + 0.5) / scale, nearest = Math.round(centre);
  return Math.abs(centre - nearest) < 1e-6 ? [nearest - 1, nearest] : [Math.floor(centre)];
}

test('after the window is resized, gamen shows what the core composed, enlarged without smoothing',
     async () => {
  for (const [width, height, scale] of [[2048, 1374, 2], [1536, 1031, 1.5]]) {
    const tab = await open(browser);
    const { page } = tab;
    await page.click('#Command4'); // the grid, one pixel wide
    await nextFrame(page);
    await page.setViewportSize({ width, height });
    await nextFrame(page);
    const source = await canvasRgb(page, 'gamen');
    const r = await page.evaluate(() => document.getElementById('gamen').getBoundingClientRect().toJSON());
    assert.equal(r.width, 846 * scale);
    const shot = await screenshotRgb(page, { x: Math.ceil(r.x), y: Math.ceil(r.y),
                                             width: Math.floor(r.width) - 1,
                                             height: Math.floor(r.height) - 1 });
    const wrong = [];
    for (let y = 0; y < shot.height; ++y)
      for (let x = 0; x < shot.width; ++x) {
        const i = 3 * (y * shot.width + x);
        const colour = shot.rgb.readUIntBE(i, 3);
        const rows = sourcesOf(y + Math.ceil(r.y) - r.y, scale);
        const columns = sourcesOf(x + Math.ceil(r.x) - r.x, scale);
        if (!rows.some(v => columns.some(u => source.readUIntBE(3 * (v * 846 + u), 3) === colour)))
          wrong.push(`(${x}, ${y}) #${colour.toString(16)}`);
      }
    assert.deepEqual(wrong.slice(0, 8), [], `at ${scale}: ${wrong.length} screen pixels`);
    assert.deepEqual(await tab.errors(), []);
    await tab.close();
  }
});

// The page's web face is declared in its style sheet, to be looked up while the module compiles;
// it must name the core's faces in the core's order (other names of the same faces between them).
test('the page\'s web face names the form\'s faces in their order', async () => {
  const tab = await open(browser);
  const { faces, local } = await tab.page.evaluate(() => {
    const rule = [...document.styleSheets].flatMap(sheet => [...sheet.cssRules])
      .find(r => r instanceof CSSFontFaceRule &&
                 r.style.getPropertyValue('font-family').includes('polygon-angles-face'));
    const src = rule.style.getPropertyValue('src');
    return { faces: polygonAngles.form().faces,
             local: [...src.matchAll(/local\("?([^")]+)"?\)/g)].map(m => m[1]) };
  });
  const layout = JSON.parse(await readExpected('layout.json'));
  assert.deepEqual(faces, layout.faces, 'the native core\'s faces');
  assert.deepEqual(local.filter(name => faces.includes(name)), faces);
  assert.deepEqual(await tab.errors(), []);
  await tab.close();
});
