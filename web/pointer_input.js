'use strict';
// Pointer input on the picture boxes, passed to the core: mouse, finger and pen, one press at a
// time; and the touch gestures that would pan or zoom the page, stopped.
const pagePointer = (() => {
  // Mouse, finger and pen: a finger or a pen is the left button; the core's buttons are 1 left,
  // 2 right, 3 middle, and the buttons held are bits: 1 left, 2 right, 4 middle. One press at a time on the two boxes, as the desktop's mouse
  // grab has it: the box pressed takes that pointer's moves and buttons until its release, its
  // cancel or the loss of its capture, and every other pointer's input on either box is ignored
  // meanwhile. With no press held, a pointer moving over a box moves its cursor.
  let press = null;            // { box, id, button, x, y }: the press held and its last position

  // Passes the pointer input on the picture box `box` (form_elements.js) to `front`'s
  // pointer(box, kind, button, held, modifiers, x, y): kind 0 press, 1 move, 2 release.
  function attachPointer(front, box) {
    const el = box.bitmap;
    const where = (e, r) => {
      const s = r.width / box.data.width;
      return [(e.clientX - r.left) / s, (e.clientY - r.top) / s];
    };
    const modifiers = e => (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
    const button = e => e.pointerType === 'mouse' ? ([1, 3, 2][e.button] || 0) : 1;
    const bit = code => [0, 1, 2, 4][code];
    const held = e => e.pointerType === 'mouse' ? e.buttons & 7 : (e.buttons ? 1 : 0);
    const send = (kind, code, e, r = el.getBoundingClientRect()) => {
      const [x, y] = where(e, r);
      if (press) {
        press.x = x;
        press.y = y;
      }
      front.pointer(box.index, kind, code, held(e), modifiers(e), x, y);
    };
    const ours = e => press !== null && press.box === box && press.id === e.pointerId;
    el.addEventListener('pointerdown', e => {
      e.preventDefault();
      if (press || !button(e))
        return;
      press = { box, id: e.pointerId, button: button(e), x: 0, y: 0 };
      el.setPointerCapture(e.pointerId);
      send(0, press.button, e);
    });
    el.addEventListener('pointermove', e => {
      if (press && !ours(e))
        return;
      // A second mouse button pressed or released during a drag comes as a move.
      if (press && e.pointerType === 'mouse' && e.button >= 0 && button(e)) {
        send((e.buttons & bit(button(e))) ? 0 : 2, button(e), e);
        return;
      }
      const r = el.getBoundingClientRect();
      const moves = e.getCoalescedEvents ? e.getCoalescedEvents() : [];
      for (const m of moves.length ? moves : [e])
        send(1, 0, m, r);
    });
    // A release ends the press where it happens; a cancel or a lost capture (which also follows
    // every release), where the press was last reported.
    const end = e => {
      if (!ours(e))
        return;
      const { button: code, x, y } = press;
      press = null;
      if (e.type === 'pointerup')
        send(2, button(e), e);
      else
        front.pointer(box.index, 2, code, held(e), modifiers(e), x, y);
    };
    el.addEventListener('pointerup', end);
    el.addEventListener('pointercancel', end);
    el.addEventListener('lostpointercapture', end);
    box.el.addEventListener('contextmenu', e => e.preventDefault());
  }

  // Safari 15 has no overscroll-behavior, and on iOS it zooms whatever the viewport says: its
  // gesture events and the touches' moves are cancelled (a touch's start and end are left alone,
  // so taps still click), and so are a trackpad's pinches, which come as wheel events with Ctrl
  // held.
  function stopGestures() {
    const cancel = e => e.preventDefault();
    for (const type of ['gesturestart', 'gesturechange', 'gestureend'])
      document.addEventListener(type, cancel);
    document.addEventListener('touchmove', cancel, { passive: false });
    document.addEventListener('wheel', e => { if (e.ctrlKey) e.preventDefault(); },
                              { passive: false });
  }

  // Whether a press is held on a box.
  const pressHeld = () => press !== null;

  return { attachPointer, stopGestures, pressHeld };
})();
