// Chromium's accessibility tree, as VoiceOver and ChromeVox read the page: each control's pressed,
// checked and disabled state as the core has it, hyo's table as recorded, the sum's label, and
// each input's announcement in the polite live region, once.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, nextFrame } from './page.mjs';
import { chromiumTree, tableCells } from './accessibility.mjs';
import { mouseDrag, path, boxPoints } from './input.mjs';

const browser = await launch();
after(() => browser.close());

const form = page => page.evaluate(() => polygonAngles.form());

// The controls whose node in the tree has other states than the core's control: disabled where it
// is not enabled, checked where its value is set, pressed (a tool button only) where its tool is on.
async function stateMismatches(page, tab) {
  const tree = await chromiumTree(tab);
  const wrong = [];
  for (const c of (await form(page)).controls) {
    const role = { button: 'button', toggle: 'button', radio: 'radio', check: 'checkbox' }[c.a11y.role];
    if (!role)
      continue;
    const node = tree.find(n => n.id === c.id && n.role === role);
    const { disabled = false, checked, pressed } = node?.states ?? {};
    const shown = { disabled, checked, pressed };
    const core = { disabled: !c.enabled,
                   checked: role === 'button' ? undefined : String(c.value !== 0),
                   pressed: c.a11y.role === 'toggle' ? String(c.a11y.pressed) : undefined };
    if (JSON.stringify(shown) !== JSON.stringify(core))
      wrong.push(`${c.id}: the tree has ${JSON.stringify(shown)}, the core ${JSON.stringify(core)}`);
  }
  return wrong;
}

test('pressed, checked and disabled in the tree are the core\'s, through a lesson', async () => {
  const tab = await open(browser);
  const { page } = tab;
  const gamen = await boxPoints(page, 'gamen');
  const click = id => page.click('#' + id);
  const steps = [
    ['start-up', () => {}, { Command5: 'false', Command3: 'false', Command4: 'false' }],
    ['メモ on', () => click('Command3'), { Command3: 'true' }],
    ['太字 青', () => click('Option1_6')],
    ['直線 on', () => click('Command5'), { Command5: 'true', Command3: 'false' }],
    ['青', () => click('Option2_2')],
    ['a line', () => mouseDrag(page, path([100, 100], [300, 250], 4).map(gamen))],
    ['方眼 on', () => click('Command4'), { Command4: 'true' }],
    ['line 1 unticked', () => click('Check1_0')],
    ['記録', () => click('Command8')],
    ['方眼 off', () => click('Command4'), { Command4: 'false' }],
  ];
  for (const [step, act, pressed = {}] of steps) {
    await act();
    await nextFrame(page);
    assert.deepEqual(await stateMismatches(page, tab), [], `after ${step}`);
    const tree = await chromiumTree(tab);
    for (const [id, state] of Object.entries(pressed))
      assert.equal(tree.find(n => n.id === id && n.role === 'button').states.pressed, state, `${step}: ${id}`);
  }
  assert.deepEqual(await tab.errors(), []);
  await tab.close();
});

test('hyo\'s table in the tree follows 記録, 戻る and 全消去', async () => {
  const tab = await open(browser);
  const { page } = tab;
  // The table the core describes, as rows of cell texts: the column headings, then each row.
  const coreTable = async () => {
    const { a11y } = (await form(page)).controls.find(c => c.id === 'hyo');
    return [['', ...a11y.table.columns], ...a11y.table.rows.map((h, r) => [h, ...a11y.table.cells[r]])];
  };
  const shown = async () => {
    const tables = (await chromiumTree(tab)).filter(n => n.role === 'table');
    assert.deepEqual(tables.map(t => [t.id, t.name]), [['hyo', '記録の表']]);
    return tableCells(tables[0]);
  };
  const empty = [[''], ['外側の図形'], ['内側の図形'], ['角の和']];
  assert.deepEqual(await shown(), empty);
  for (const [step, id, columns] of [['記録', 'Command8', 1], ['the outer ＋', 'Command6_0', 1],
                                     ['記録', 'Command8', 2], ['戻る', 'Command10', 1],
                                     ['記録', 'Command8', 2], ['全消去', 'Command9', 0]]) {
    await page.click('#' + id);
    await nextFrame(page);
    const table = await shown();
    assert.deepEqual(table, await coreTable(), `after ${step}`);
    assert.equal(table[0].length, 1 + columns, `after ${step}`);
    if (step === '記録' && columns === 1)
      assert.deepEqual(table, [['', '1回目'], ['外側の図形', '4'], ['内側の図形', '3'], ['角の和', '1260']]);
  }
  assert.deepEqual(await tab.errors(), []);
  await tab.close();
});

test('each input\'s announcement is in the polite live region once, the sum in its label', async () => {
  const tab = await open(browser);
  const { page } = tab;
  // The live region's changes: each new text is one change of its child list.
  await page.evaluate(() => {
    window.announced = 0;
    new MutationObserver(records => { window.announced += records.length; })
      .observe(document.getElementById('announcement'), { childList: true });
  });
  const region = async () => (await chromiumTree(tab)).find(n => n.id === 'announcement');
  const steps = [
    ['the outer ＋', 'Command6_0', '外側の図形は五角形、角の和は1440°です。', '1440°'],
    ['nonClear', 'Check3', null, '1440°'],
    ['記録', 'Command8', '1回目を記録しました。外側の図形 5、内側の図形 3、角の和 1440°。', '1440°'],
    ['方眼 on', 'Command4', '方眼をオンにしました。', '1440°'],
    ...[6, 7, 8].map(n => [`the outer ＋ to ${n}`, 'Command6_0', null, null]),
    // At 八角形 ＋ says the same again: it is read again.
    ['the outer ＋ at 八角形', 'Command6_0', '外側の図形は八角形、角の和は1980°です。', '1980°'],
    ['the outer ＋ at 八角形 again', 'Command6_0', '外側の図形は八角形、角の和は1980°です。', '1980°'],
  ];
  let before = '';
  for (const [step, id, text, sum] of steps) {
    await page.evaluate(() => { window.announced = 0; });
    await page.click('#' + id);
    await nextFrame(page);
    const node = await region();
    assert.equal(node.states.live, 'polite', step);
    if (text !== null) {
      assert.equal(node.text, text, step);
      assert.equal(await page.evaluate(() => announced), 1, `${step}: one change`);
    } else if (step === 'nonClear') {
      assert.equal(node.text, before, step);
      assert.equal(await page.evaluate(() => announced), 0, `${step}: no change`);
    }
    assert.equal(await page.evaluate(() => document.activeElement.closest('[id]')?.id), id,
                 `${step}: the focus stays`);
    if (sum !== null) {
      const label = (await chromiumTree(tab)).find(n => n.id === 'Label10' && n.role === 'StaticText');
      assert.equal(label?.name, sum, `${step}: the sum`);
    }
    before = node.text;
  }
  assert.deepEqual(await tab.errors(), []);
  await tab.close();
});
