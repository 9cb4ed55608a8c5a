// axe-core over the page, at start-up, with each tool on and with a column recorded: no
// violation but those that the form's fixed colours and layout decide, each on just the elements
// listed here.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open, nextFrame } from './page.mjs';
import { axeViolations } from './accessibility.mjs';

const browser = await launch();
after(() => browser.close());

// Each rule that the form decides, the ids of the elements (or the selectors, for an element
// outside the form) it may fail on, and why.
const decided = form => [
  { rule: 'color-contrast', on: ['Label9_2'],
    why: 'the heading ２つの図形の角の和 is white on magenta, 3.1:1, the form\'s colours' },
  { rule: 'tabindex', on: form.tabOrder,
    why: 'Tab follows the form\'s tab order, the desktop\'s, while the elements keep the layout\'s ' +
         'order, in which they are painted one above the other' },
  { rule: 'meta-viewport', on: ['meta[name="viewport"]'],
    why: 'the page scales the form to fit the window itself, and a finger on the form draws: a ' +
         'pinch would zoom the page under the pen' },
];

test('axe finds nothing but what the form decides, at start-up and with each tool on', async () => {
  const tab = await open(browser);
  const form = await tab.evaluate(() => polygonAngles.form());
  const allowed = new Map(decided(form).map(d => [d.rule, [...d.on].sort()]));
  for (const [state, click] of [['start-up', null], ['メモ on', 'Command3'], ['直線 on', 'Command5'],
                                ['方眼 on', 'Command4'], ['a column recorded', 'Command8']]) {
    if (click) {
      await tab.click(click);
      await nextFrame(tab);
    }
    for (const v of await axeViolations(tab)) {
      const on = v.targets.map(t => t.id ?? t.selector).sort();
      assert.deepEqual(on, allowed.get(v.id) ?? [], `${state}: ${v.id} (${v.help})`);
    }
  }
  assert.deepEqual(await tab.errors(), []);
  await tab.close();
});
