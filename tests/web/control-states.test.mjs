// A control clicked while a finger is still laying a line, which the lessons' format cannot say
// (its drags are whole, from the press to the release): every button, option and check box as
// the page shows it must have the core's state after each input. The rest of the controls'
// lesson is tests/lessons/control-states.lesson, which the page's replay checks the same way.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, nextFrame } from './page.mjs';
import { boxPoints, Fingers } from './input.mjs';
import { controlMismatches } from './lesson-replay.mjs';

const browser = await launch();
after(() => browser.close());

test('メモ clicked during a finger\'s line ends the line and every control shows the core\'s state',
     async () => {
  const { ctx, page, errors } = await open(browser, { hasTouch: true });
  const fingers = new Fingers(await ctx.newCDPSession(page));
  const gamen = await boxPoints(page, 'gamen');
  const shown = async when => {
    await nextFrame(page);
    assert.deepEqual(await controlMismatches(page), [], when);
  };
  await page.click('#Command5');
  await fingers.press(1, gamen([100, 100]));
  await fingers.move(1, gamen([200, 150]));
  await shown('with the finger down');
  await page.click('#Command3');
  await shown('after メモ');
  await fingers.lift(1);
  await shown('after the lift');
  const form = await page.evaluate(() => polygonAngles.form());
  const bold = id => form.controls.find(c => c.id === id).bold;
  assert.deepEqual([bold('Command3'), bold('Command5')], [true, false], 'メモ on, 直線 off');
  assert.deepEqual(await errors(), []);
  await ctx.close();
});
