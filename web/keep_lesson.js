'use strict';
// What the page keeps of the lesson, so that a reload brings it back: the core's snapshot of the
// form (form/snapshot_format.h), on this device only, under one key. In a tab it is kept in the
// tab's sessionStorage, which the browser drops with the tab: a new tab, a new window or the next
// day starts as at start-up. An installed app (display-mode standalone; on iOS
// navigator.standalone) has no tab to restore: the home-screen app on an iPad that the system
// ended in the background loads anew when it is opened again, and its sessionStorage ends with
// the app's process; an installed app's window on a Chromebook, once closed, opens as a new one.
// Its localStorage outlives both, so there the lesson is kept in localStorage with the time it
// was taken, and lapses after eight hours or once the date changed, so that it is not back the
// next morning. 初期画面 and 終了 remove it. It is taken when the page is hidden and
// after inputs once the page is idle (at most about a second after the last), never while a
// press is held. Where storage is refused, full or absent, nothing is kept and nothing is said.
const pageKeeping = (() => {
  const key = 'polygon-angles-lesson';
  const lapse = 8 * 60 * 60 * 1000;
  const installed = matchMedia('(display-mode: standalone)').matches || navigator.standalone === true;
  let core = null;          // the module, once there is storage to keep its lesson in
  let unsaved = false;      // an input changed the form since it was last kept
  let waiting = 0;          // the timer of the save after an input, 0 when none is set
  let pressed = () => false;

  // Throws where storage is refused (SecurityError) or absent.
  const storage = () => installed ? localStorage : sessionStorage;
  const today = time => new Date(time).toDateString();

  function read() {
    try {
      const value = storage().getItem(key);
      if (!value || !installed)
        return value;
      const { at, snapshot } = JSON.parse(value);
      const now = Date.now();
      if (at <= now && now - at < lapse && today(at) === today(now))
        return snapshot;
      storage().removeItem(key);
    } catch {
      // Refused or unreadable: nothing is kept.
    }
    return null;
  }

  function stopWaiting() {
    clearTimeout(waiting);
    waiting = 0;
  }

  function forget() {
    stopWaiting();
    unsaved = false;
    try {
      storage().removeItem(key);
    } catch {
      // Refused: nothing was kept.
    }
  }

  function save() {
    stopWaiting();
    if (!unsaved)
      return;
    unsaved = false;
    const snapshot = pageText.coreText(core, core._pa_snapshot());
    try {
      storage().setItem(key, installed ? JSON.stringify({ at: Date.now(), snapshot }) : snapshot);
    } catch {
      // Full or refused: an older snapshot is not left in its place.
      forget();
    }
  }

  // While a press is held (a stroke, a line being laid) the save waits for its end.
  function whenIdle() {
    waiting = 0;
    if (pressed()) {
      waiting = setTimeout(whenIdle, 250);
      return;
    }
    // Where there is no requestIdleCallback, in a task of its own.
    if (typeof requestIdleCallback === 'function')
      requestIdleCallback(saveUnlessPressed, { timeout: 500 });
    else
      setTimeout(saveUnlessPressed, 0);
  }

  // A press that began while the save waited for the idle time defers it again.
  function saveUnlessPressed() {
    if (pressed())
      whenIdle();
    else
      save();
  }

  // Where there is no storage at all, the page runs as if it kept nothing: it takes no snapshot
  // and sets no timer.
  const available = (() => {
    try {
      storage();
      return true;
    } catch {
      return false;
    }
  })();
  // Read while the module compiles: the storage's first use costs about a millisecond, which
  // the start would otherwise wait for.
  const kept = available ? read() : null;

  // The form is made by `module`: what was kept of its lesson is restored, before the page makes
  // its elements from the form. `isPressed` tells whether a press is held on a box. Returns the
  // update the restoring made (web/form_json.h), or null.
  function start(module, isPressed) {
    if (!available)
      return null;
    core = module;
    pressed = isPressed;
    let restored = null;
    if (kept) {
      const bytes = new TextEncoder().encode(kept);
      core.HEAPU8.set(bytes, core._pa_snapshot_room(bytes.length));
      const p = core._pa_restore(bytes.length);
      if (p)
        restored = JSON.parse(pageText.coreText(core, p));
      else
        forget();
    }
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden')
        save();
    });
    addEventListener('pagehide', save);
    return restored;
  }

  // An input changed the form (`update`, the core's update): it is kept once the page is idle,
  // or what is kept goes.
  function changed(update) {
    if (!core)
      return;
    if (update.restart || update.unload) {
      forget();
      return;
    }
    unsaved = true;
    // One timer for a run of inputs, not one for each move of a stroke.
    if (!waiting)
      waiting = setTimeout(whenIdle, 300);
  }

  return { start, changed };
})();
