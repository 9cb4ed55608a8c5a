// The lessons of tests/lessons (the format is described in tests/lessons/lesson.h), read and
// replayed on the page with the engine's mouse, keyboard and, where its driver has one, a finger
// (elsewhere a tap is the mouse's click and a touch drag the mouse's). After each input every
// control the page shows must have the core's state; each step's expectation is checked on the
// page against the lesson's facts and, for "shows", against what the native core showed at that
// step (tests/web/expectations.cpp).
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { nextFrame, canvasRgb, pixel, readExpected, firstDifference } from './page.mjs';
import { gamen, hyo, inked, click, drag as dragThrough } from './lesson.mjs';

const folder = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'lessons');
const boxes = { gamen, hyo };

const point = word => word.split(',').map(Number);
const column = word => word.split('/').map(Number);

function parse(text, file) {
  const lessons = [];
  text.split('\n').forEach((raw, i) => {
    const words = raw.replace(/#.*/, '').trim().split(/\s+/).filter(Boolean);
    if (!words.length)
      return;
    const [verb, target, ...rest] = words;
    const line = i + 1;
    if (verb === 'lesson')
      return lessons.push({ name: target, steps: [] });
    const step = { verb, target, line };
    if (verb === 'drag')
      Object.assign(step, { button: rest[0], points: rest.slice(1).map(point) });
    else if (verb === 'pixel')
      Object.assign(step, { points: rest.slice(0, -1).map(point),
                            colour: [0, 2, 4].map(k => parseInt(rest.at(-1).slice(k, k + 2), 16)) });
    else if (verb === 'same')
      step.mark = rest[1];
    else if (verb === 'table')
      Object.assign(step, { columns: [target, ...rest].filter(w => w.includes('/')).map(column),
                            overNotes: rest.includes('over-notes') || target === 'over-notes' });
    else if (verb === 'state') {
      const facts = raw.replace(/#.*/, '').trim().split(/\s+/).slice(2).join(' ');
      const caption = facts.indexOf('caption=');
      step.facts = Object.fromEntries(facts.slice(0, caption < 0 ? undefined : caption).split(' ')
        .filter(Boolean).map(f => f.split('=')).map(([k, v]) => [k, Number(v)]));
      if (caption >= 0)
        step.facts.caption = facts.slice(caption + 'caption='.length);
    } else if (!['click', 'tap', 'key', 'shows', 'mark'].includes(verb))
      throw new Error(`${file}, line ${line}: no such step: ${verb}`);
    if (!lessons.length)
      throw new Error(`${file}, line ${line}: a step before the first lesson`);
    lessons.at(-1).steps.push(step);
  });
  return lessons;
}

export async function readLessons() {
  const files = (await readdir(folder)).filter(f => f.endsWith('.lesson')).sort();
  const lessons = [];
  for (const file of files)
    lessons.push(...parse(await readFile(path.join(folder, file), 'utf8'), file));
  return lessons;
}

// A control as the page shows it: its caption, whether it is enabled, its value and bold.
const shownState = (tab, id) => tab.evaluate(id => {
  const el = document.getElementById(id);
  if (!el)
    return null;
  const input = el.querySelector('input') ?? el;
  return { caption: el.textContent.trim(), enabled: input.disabled ? 0 : 1,
           value: input.type === 'radio' || input.type === 'checkbox' ? Number(input.checked) : 0,
           bold: Number(getComputedStyle(el).fontWeight) >= 600 ? 1 : 0 };
}, id);

// Column k's three print areas on hyo, as [left, right, top, bottom]: the counts right of
// x = 70k + 160 at y 20 and 70, the sum right of x = 70k + 140 at y 120 (its sign's blank
// first), each clear of the columns beside it.
const columnAreas = k => [[70 * k + 155, 70 * k + 215, 20, 50], [70 * k + 155, 70 * k + 215, 70, 100],
                          [70 * k + 150, 70 * k + 218, 120, 150]];

// Every button, option and check box whose look on the page (the DOM's disabled and checked,
// the computed font weight) differs from the core's state of it.
export const controlMismatches = tab => tab.evaluate(() => {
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

const centre = (tab, id) => tab.evaluate(id => {
  const r = document.getElementById(id).getBoundingClientRect();
  return [r.left + r.width / 2, r.top + r.height / 2];
}, id);

// A click, a tap or Space on the step's control.
async function press(tab, step) {
  if (step.verb === 'key')
    await tab.key(step.target);
  else if (step.verb === 'tap' && tab.tap)
    await tab.tap(...await centre(tab, step.target));
  else
    await click(tab, step.target);
}

// A drag of the step; a right one is a press and its release at its first point. Whether the
// button stays down (WebKit's driver holds the right button down for good).
async function drag(tab, step) {
  const box = boxes[step.target];
  if (step.button === 'touch' && tab.touchDrag) {
    await tab.touchDrag(step.points.map(([x, y]) => [box.x + x, box.y + y]));
    return false;
  }
  if (step.button !== 'right') {
    await dragThrough(tab, box, step.points);
    return false;
  }
  const [x, y] = [box.x + step.points[0][0], box.y + step.points[0][1]];
  await tab.mouseDown(x, y, 'right');
  if (!tab.rightButtonSticks)
    await tab.mouseUp(x, y, 'right');
  return Boolean(tab.rightButtonSticks);
}

// Replays the lesson from the page's start-up in the tab, checking each expectation.
export async function replay(tab, lesson) {
  let stuck = false;
  const marks = new Map();
  for (const step of lesson.steps) {
    const where = `${lesson.name}, line ${step.line} (${step.verb} ${step.target})`;
    if (['click', 'tap', 'key', 'drag'].includes(step.verb)) {
      assert.equal(stuck, false, `${where}: input after a right press in an engine whose right button sticks`);
      if (step.verb === 'drag')
        stuck = await drag(tab, step);
      else
        await press(tab, step);
      await nextFrame(tab);
      assert.deepEqual(await controlMismatches(tab), [], `${where}: the controls against the core`);
    } else if (step.verb === 'mark') {
      marks.set(step.target, Object.fromEntries(
        await Promise.all(Object.keys(boxes).map(async id => [id, await canvasRgb(tab, id)]))));
    } else if (step.verb === 'same') {
      assert.ok(marks.has(step.mark), `${where}: no mark ${step.mark} before it`);
      const difference = firstDifference(await canvasRgb(tab, step.target),
                                         marks.get(step.mark)[step.target], boxes[step.target].width);
      assert.equal(difference, null, `${where}: since the mark, ${difference}`);
    } else if (step.verb === 'state') {
      const shown = await shownState(tab, step.target);
      assert.ok(shown, `${where}: no element`);
      for (const [fact, value] of Object.entries(step.facts))
        assert.equal(shown[fact], value, `${where}: ${fact}`);
    } else if (step.verb === 'pixel') {
      for (const [x, y] of step.points)
        assert.deepEqual((await pixel(tab, step.target, x, y)).slice(0, 3), step.colour,
                         `${where}: (${x}, ${y})`);
    } else if (step.verb === 'shows') {
      const expected = await readExpected(`lesson-${lesson.name}-${step.line}-${step.target}.rgb`);
      const difference = firstDifference(await canvasRgb(tab, step.target), expected,
                                         boxes[step.target].width);
      assert.equal(difference, null, `${where}: ${difference}`);
    } else if (step.verb === 'table') {
      // Ink in each recorded column's three areas, and none in the others: over notes, none of
      // the table's own print (a grey, which no pen colour is).
      const rgb = await canvasRgb(tab, 'hyo');
      for (let k = 0; k < 12; ++k)
        for (const [left, right, top, bottom] of columnAreas(k)) {
          if (k < step.columns.length) {
            const ink = inked(rgb, left, right, top, bottom);
            assert.ok(ink > 20, `${where}: column ${k}, rows ${top} to ${bottom}: ${ink} inked`);
          } else {
            assert.equal(inked(rgb, left, right, top, bottom, step.overNotes), 0,
                         `${where}: column ${k}, rows ${top} to ${bottom}`);
          }
        }
    }
  }
}
