// Every button, option and check box as the page shows it, against the core's own control state,
// after each step of a lesson given with the mouse, a finger and the keyboard: whether it is
// enabled, checked and bold on the page (the DOM's disabled and checked, the computed font
// weight) as the core's form says.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, nextFrame } from './page.mjs';
import { boxPoints, Fingers, mouseDrag, path } from './input.mjs';

const browser = await launch();
after(() => browser.close());

// The controls whose look differs between the page and the core.
const mismatches = page => page.evaluate(() => {
  const wrong = [];
  for (const c of polygonAngles.form().controls) {
    if (!['button', 'option', 'check'].includes(c.kind))
      continue;
    const el = document.getElementById(c.id);
    const input = el.querySelector('input');
    const shown = { enabled: !(input ?? el).disabled, checked: input ? input.checked : false,
                    bold: Number(getComputedStyle(el).fontWeight) >= 600 };
    const core = { enabled: c.enabled, checked: c.value !== 0, bold: c.bold };
    if (JSON.stringify(shown) !== JSON.stringify(core))
      wrong.push(`${c.id}: the page shows ${JSON.stringify(shown)}, the core has ${JSON.stringify(core)}`);
  }
  return wrong;
});

test('after each step of a lesson every control shows the core\'s state', async () => {
  const { ctx, page, errors } = await open(browser, { hasTouch: true });
  const fingers = new Fingers(await ctx.newCDPSession(page));
  const gamen = await boxPoints(page, 'gamen');
  const hyo = await boxPoints(page, 'hyo');
  const centre = id => page.evaluate(id => {
    const r = document.getElementById(id).getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, id);
  const click = id => page.click('#' + id);
  const tap = async id => { await fingers.press(1, await centre(id)); await fingers.lift(1); };
  const space = async id => { await page.focus(`#${id} input, #${id}`); await page.keyboard.press('Space'); };
  const line = i => path([40 + 100 * i, 60], [80 + 100 * i, 300], 4).map(gamen);
  const drawLine = i => i % 2 ? fingers.drag(1, line(i)) : mouseDrag(page, line(i));

  const steps = [
    ['start-up', () => {}],
    ['メモ clicked', () => click('Command3')],
    ['thick blue clicked', () => click('Option1_6')],
    ['the thick eraser tapped', () => tap('Option1_7'), { Option1_7: 'checked', Option1_6: '' }],
    ['a note with a finger', () => fingers.drag(1, path([30, 440], [300, 440], 4).map(gamen))],
    ['直線 tapped', () => tap('Command5'), { Command5: 'bold', Option1_7: 'disabled' }],
    ['青 clicked', () => click('Option2_2')],
    ...[0, 1, 2, 3, 4, 5, 6].map(i => [`line ${i + 1} drawn`, () => drawLine(i)]),
    ['直線 clicked with every slot in use', () => click('Command5'),
     { Command5: '', Check1_6: 'checked', Option2_2: 'checked disabled' }],
    ['box 3 unticked', () => click('Check1_2'), { Check1_2: '' }],
    ['直線 clicked', () => click('Command5')],
    ['Space on 黄', () => space('Option2_4'), { Option2_4: 'checked', Option2_0: '' }],
    ['box 1 unticked by a finger', () => tap('Check1_0'), { Check1_0: '' }],
    ['box 1 ticked by hand', () => click('Check1_0'), { Check1_0: 'checked' }],
    ['方眼 clicked', () => click('Command4')],
    ['nonClear clicked', () => click('Check3'), { Check3: 'checked' }],
    ['Space on nonClear', () => space('Check3'), { Check3: '' }],
    ...Array.from({ length: 12 }, (_, i) => [`記録 ${i + 1}`, () => click('Command8')]),
    ['戻る clicked', () => click('Command10'), { Command8: '' }],
    ['全消去 tapped', () => tap('Command9')],
    ['記録 again', () => click('Command8'), { Command9: '' }],
    ['the right button on hyo', () => page.mouse.click(hyo([500, 80]).x, hyo([500, 80]).y,
                                                        { button: 'right' })],
    ['the outer ＋ tapped', () => tap('Command6_0')],
    ['the inner － clicked', () => click('Command7_1')],
    ['メモ clicked during a finger\'s line', async () => {
      await click('Command5');
      await fingers.press(1, gamen([100, 100]));
      await fingers.move(1, gamen([200, 150]));
      await click('Command3');
      await fingers.lift(1);
    }],
    ['初期画面 clicked', () => click('Command1'), { Option2_3: 'checked disabled', Command3: '' }],
  ];
  steps.splice(steps.findIndex(([name]) => name === '記録 12') + 1, 0,
               ['(the table full)', () => {}, { Command8: 'disabled', Command10: '' }]);
  for (const [name, act, expected = {}] of steps) {
    await act();
    await nextFrame(page);
    assert.deepEqual(await mismatches(page), [], `after ${name}`);
    // The lesson is where it means to be: each control named has just these states.
    const form = await page.evaluate(() => polygonAngles.form());
    for (const [id, state] of Object.entries(expected)) {
      const c = form.controls.find(k => k.id === id);
      const has = [c.value ? 'checked' : '', c.enabled ? '' : 'disabled', c.bold ? 'bold' : '']
        .filter(Boolean).join(' ');
      assert.equal(has, state, `after ${name}: ${id}`);
    }
  }
  assert.deepEqual(await errors(), []);
  await ctx.close();
});
