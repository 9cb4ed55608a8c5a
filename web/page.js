'use strict';
// The page's front end: it makes one HTML element for each control of the core's form, passes
// each click and pointer event to the core and shows the update the same call returns, and
// copies the changed pixels of the picture boxes into their canvases once a frame. It sends
// nothing; what it keeps on the device, so that a reload brings the lesson back, is in
// keep_lesson.js.
// Its parts are the scripts before this one; start_page.js starts it.
var polygonAngles = (() => {
  // The parts are taken at once: where one of them could not be read or run, this throws, and
  // the page says that it cannot run.
  const { coreText, textMetrics, drawText } = pageText;
  const { stopGestures, pressHeld } = pagePointer;
  const { makeForm, show: showState, announce } = pageElements;
  const { state, askForFrame, boxChanged, ready, showPixels } = pageFrames;
  let formWidth = 0, formHeight = 0; // the core's form's size, from its JSON at the start
  let core = null;
  let controls = [];           // [control id] = { data, el, input }

  function show(message, action) {
    const notice = document.getElementById('notice');
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = action.caption;
    button.addEventListener('click', action.run);
    notice.replaceChildren(message, button);
    document.getElementById('form').hidden = true;
    notice.hidden = false;
  }

  // Shows the core's update at `p` (web/form_json.h; 0 where nothing changed): each changed
  // control's state, a frame for each changed box, the caption, what it announces, the end.
  function showUpdate(p) {
    if (!p)
      return;
    const update = JSON.parse(coreText(core, p));
    pageKeeping.changed(update);
    for (const [id, s] of update.controls)
      showState(controls[id], s);
    showBoxes(update);
    if (update.caption !== null)
      document.title = update.caption;
    if (update.announcement)
      announce(update.announcement);
    if (update.unload)
      end();
  }

  const showBoxes = update => {
    for (const [box, ...r] of update.boxes)
      boxChanged(box, r);
  };

  // The input the elements pass to the core.
  const input = {
    click: id => showUpdate(core._pa_click(id)),
    pointer: (box, kind, button, held, modifiers, x, y) =>
      showUpdate(core._pa_pointer(box, kind, button, held, modifiers, x, y)),
  };

  // The form fills the window, centred, keeping its proportions; at the form's own size its scale
  // is 1.
  // At start-up the window's size is read before the elements are made: read after them, it
  // makes the browser lay them out there and then, not in the frame.
  function fit(width = innerWidth, height = innerHeight) {
    const s = Math.min(width / formWidth, height / formHeight);
    const form = document.getElementById('form');
    form.style.transform = `translate(${(width - formWidth * s) / 2}px, ` +
                           `${(height - formHeight * s) / 2}px) scale(${s})`;
  }

  // 終了: a page the user opened may refuse to close itself; then it says that it has ended.
  function end() {
    window.close();
    setTimeout(() => show('終了しました。', { caption: 'もう一度始める', run: () => location.reload() }),
               300);
  }

  // Starts the form once `compiling` (the core's module, or null where it cannot run) is ready;
  // `hooks` are the page's functions the core calls.
  function start(compiling, hooks) {
    stopGestures();
    if (!compiling)
      return;
    Object.assign(hooks, { textMetrics, drawText, showPixels });
    // The form's face is looked up while the module compiles. Where none of its faces is
    // installed, the fonts' other faces are used.
    const face = document.fonts.load('12px "polygon-angles-face"').catch(() => {});
    Promise.all([compiling, face]).then(([module]) => {
      core = module;
      // Asked for before the long start-up, the first frame comes as soon as it is done; asked
      // for after it, Chromium lets one more frame pass first.
      askForFrame();
      const started = JSON.parse(coreText(core, core._pa_start()));
      const restored = pageKeeping.start(core, pressHeld);
      const width = innerWidth, height = innerHeight;
      const form = JSON.parse(coreText(core, core._pa_form()));
      document.title = form.caption;
      [formWidth, formHeight] = [form.width, form.height];
      const made = makeForm(input, form, document.getElementById('form'));
      controls = made.controls;
      addEventListener('resize', () => fit());
      fit(width, height);
      for (const update of [started, restored].filter(u => u))
        showBoxes(update);
      ready(core, made.boxes);
    }).catch(cannotRun);
  }

  // The core's form as it is now (web/form_json.h), for tests.
  const form = () => JSON.parse(coreText(core, core._pa_form()));

  return { start, state, form };
})();
