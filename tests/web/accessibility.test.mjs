// What a screen reader gets of the page in each engine, as far as its driver shows it: every
// control's role and the core's name for it (gamen's, its text alternative, following the figure;
// hyo, its table), each name on one control only.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, nextFrame, engine } from './page.mjs';
import { chromiumTree, firefoxFind, webkitComputed } from './accessibility.mjs';

const browser = await launch();
after(() => browser.close());

// The role each of the core's roles has in the browser (the name all three engines report).
const roles = { button: 'button', toggle: 'button', radio: 'radio', check: 'checkbox',
                graphic: 'image', table: 'table' };

// What the core's form says a screen reader should get of its controls: [{ id, selector, role,
// name }], `selector` finding the element that has the role.
const wanted = form => form.controls.filter(c => roles[c.a11y.role]).map(c => ({
  id: c.id,
  selector: { option: `#${c.id} input`, check: `#${c.id} input` }[c.kind] ??
            (c.a11y.role === 'table' ? `#${c.id} + table` : `#${c.id}`),
  role: roles[c.a11y.role],
  name: c.a11y.role === 'graphic' ? c.a11y.description : c.a11y.name,
}));

// Where the engine shows a control of `expected` otherwise: a message for each. Chromium's tree
// and Firefox's search by role and name find each name on its control and nowhere else with that
// role; WebKit tells the role and name of each element.
const differences = {
  async chromium(tab, expected) {
    const tree = await chromiumTree(tab);
    return expected.flatMap(w => {
      const ids = tree.filter(n => n.role === w.role && n.name === w.name).map(n => n.id);
      return ids.length === 1 && ids[0] === w.id ? [] : [`${w.id}: ${w.role} "${w.name}" is on [${ids}]`];
    });
  },
  async firefox(tab, expected) {
    const found = [];
    for (const w of expected) {
      const ids = await firefoxFind(tab, w.role, w.name);
      if (ids.length !== 1 || ids[0] !== w.id)
        found.push(`${w.id}: ${w.role} "${w.name}" is on [${ids}]`);
    }
    return found;
  },
  async webkit(tab, expected) {
    const found = [];
    for (const w of expected) {
      const shown = await webkitComputed(tab, w.selector);
      if (shown.role !== w.role || shown.name !== w.name)
        found.push(`${w.id}: ${shown.role} "${shown.name}", not ${w.role} "${w.name}"`);
    }
    return found;
  },
};

test('every control has its role and the core\'s name, a name no other control has', async () => {
  const tab = await open(browser);
  const form = await tab.evaluate(() => polygonAngles.form());
  const expected = wanted(form);
  // The names the core gives, which the page's elements must carry: the captions alone repeat.
  const byId = Object.fromEntries(expected.map(w => [w.id, w]));
  for (const [id, role, name] of [['Option2_0', 'radio', '直線の色 赤'], ['Option1_4', 'radio', '太字 赤'],
                                  ['Option1_0', 'radio', '細字 赤'], ['Option1_3', 'radio', '細字 消しゴム'],
                                  ['Command6_0', 'button', '外側の図形の辺を増やす'],
                                  ['Command7_1', 'button', '内側の図形の辺を減らす'],
                                  ['Check1_0', 'checkbox', '直線 1'], ['Command4', 'button', '方眼'],
                                  ['hyo', 'table', '記録の表']])
    assert.deepEqual([byId[id].role, byId[id].name], [role, name], id);
  assert.equal(new Set(expected.map(w => w.name)).size, expected.length, 'the core\'s names repeat');
  assert.deepEqual(await differences[engine](tab, expected), []);
  assert.deepEqual(await tab.errors(), []);
  await tab.close();
});

test('gamen\'s text alternative follows the figure, the grid and the lines', async () => {
  const tab = await open(browser);
  const gamen = () => tab.evaluate(() => polygonAngles.form()).then(form => wanted(form).find(w => w.id === 'gamen'));
  const start = await gamen();
  assert.match(start.name, /外側の図形は四角形、内側の図形は三角形です。.*1260°/);
  // A line dragged across gamen (at 8, 48 on the page) with 直線 on.
  const drawLine = async () => {
    await tab.click('Command5');
    await tab.mouseDown(150, 150);
    await tab.mouseMove(250, 200);
    await tab.mouseUp(350, 250);
  };
  for (const [step, act, part] of [['the outer ＋', () => tab.click('Command6_0'), /外側の図形は五角形.*1440°/],
                                   ['the inner ＋', () => tab.click('Command7_0'), /内側の図形は四角形/],
                                   ['a line drawn', drawLine, /直線が1本引いてあります。/],
                                   ['方眼 on', () => tab.click('Command4'), /方眼を表示しています。/]]) {
    await act();
    await nextFrame(tab);
    const now = await gamen();
    assert.match(now.name, part, step);
    assert.deepEqual(await differences[engine](tab, [now]), [], step);
  }
  assert.deepEqual(await tab.errors(), []);
  await tab.close();
});
