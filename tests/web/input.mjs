// Real input for the page's tests, through the DevTools protocol as the browser's own input
// arrives: fingers (touch events), a pen (mouse events of pointer type pen), and the points of a
// box's own pixels on the page at whatever scale the form is shown.
import { nextFrame, canvasRgb } from './page.mjs';

// A function from a box's pixel [x, y] to the page point that shows it.
export async function boxPoints(page, id) {
  const { left, top, scale } = await page.evaluate(id => {
    const canvas = document.getElementById(id);
    const r = canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, scale: r.width / canvas.width };
  }, id);
  return ([x, y]) => ({ x: left + x * scale, y: top + y * scale });
}

// Fingers on the touch screen, each by its number, at page points.
export class Fingers {
  constructor(cdp) {
    this.cdp = cdp;
    this.down = new Map();
  }

  send(type, touchPoints) {
    return this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  points() {
    return [...this.down].map(([id, p]) => ({ id, x: p.x, y: p.y, radiusX: 1, radiusY: 1, force: 0.5 }));
  }

  press(id, at) {
    this.down.set(id, at);
    return this.send('touchStart', this.points());
  }

  move(id, at) {
    this.down.set(id, at);
    return this.send('touchMove', this.points());
  }

  // Lifts one finger; the others stay down.
  lift(id) {
    const lifted = this.points().filter(p => p.id === id);
    this.down.delete(id);
    return this.send('touchEnd', lifted);
  }

  // The system takes every touch away (a touchcancel, pointercancel in the page).
  cancel() {
    this.down.clear();
    return this.send('touchCancel', []);
  }

  // A drag of one finger through the points, lifted at the last.
  async drag(id, points) {
    await this.press(id, points[0]);
    for (const p of points.slice(1))
      await this.move(id, p);
    await this.lift(id);
  }
}

// A pen's 'press', 'move' (pressed), 'hover' (not pressed) or 'lift' at a page point.
export function pen(cdp, what, at) {
  const type = { press: 'mousePressed', move: 'mouseMoved', hover: 'mouseMoved',
                 lift: 'mouseReleased' }[what];
  const held = what === 'press' || what === 'move';
  return cdp.send('Input.dispatchMouseEvent', {
    type, x: at.x, y: at.y, pointerType: 'pen', button: what === 'hover' ? 'none' : 'left',
    buttons: held ? 1 : 0, clickCount: 1, force: held ? 0.5 : 0 });
}

// A mouse drag through page points with the left button.
export async function mouseDrag(page, points) {
  await page.mouse.move(points[0].x, points[0].y);
  await page.mouse.down();
  for (const p of points.slice(1))
    await page.mouse.move(p.x, p.y, { steps: 2 });
  await page.mouse.up();
}

// Points from a to b, `n` steps apart, b included.
export function path(a, b, n = 8) {
  return Array.from({ length: n + 1 }, (_, i) => [a[0] + (b[0] - a[0]) * i / n,
                                                   a[1] + (b[1] - a[1]) * i / n]);
}

// A click on the element with the id, and the frame it leads to.
export async function click(page, id) {
  await page.click('#' + id);
  await nextFrame(page);
}

// Both boxes' bitmaps after the next frame.
export async function bitmaps(page) {
  await nextFrame(page);
  return { gamen: await canvasRgb(page, 'gamen'), hyo: await canvasRgb(page, 'hyo') };
}
