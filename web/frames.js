'use strict';
// The page's frames: once a frame after the core changed a picture box, the rectangle around
// what the updates since the last frame changed of what the box shows, composed by the core, is
// copied into its canvas (as a toolkit repaints the region its widgets were updated in). The
// form shows from the first frame.
const pageFrames = (() => {
  // For tests and benchmarks: when the first frame began, and when its rendering was done.
  const state = { ready: false, frames: 0, firstFrame: 0, firstRendered: 0 };
  let core = null;
  let boxes = [];              // gamen (0) and hyo (1), from form_elements.js
  let framePending = false;
  const unshown = new Map();   // box id: [left, top, right, bottom] changed since the last frame

  function askForFrame() {
    if (!framePending) {
      framePending = true;
      requestAnimationFrame(frame);
    }
  }

  // The box of id `box` shows the rectangle `[left, top, right, bottom]` differently.
  function boxChanged(box, [left, top, right, bottom]) {
    const r = unshown.get(box);
    unshown.set(box, r ? [Math.min(r[0], left), Math.min(r[1], top), Math.max(r[2], right),
                          Math.max(r[3], bottom)]
                       : [left, top, right, bottom]);
    askForFrame();
  }

  // The form is made: from the next frame on, the pixels of `pictureBoxes` come from `module`.
  function ready(module, pictureBoxes) {
    core = module;
    boxes = pictureBoxes;
    state.ready = true;
  }

  function frame() {
    framePending = false;
    // A start that failed shows nothing of the form.
    if (!state.ready)
      return;
    // The form shows from the frame that first fills its picture boxes. Hidden until then, it
    // also costs nothing in the layout the browser makes when the page has loaded, which would
    // otherwise come before this frame whenever the page's parsing ends after the start-up.
    if (!state.frames)
      document.getElementById('form').hidden = false;
    for (const [box, r] of unshown)
      core._pa_compose(box, ...r);
    unshown.clear();
    ++state.frames;
    if (!state.firstFrame) {
      state.firstFrame = performance.now();
      setTimeout(() => { state.firstRendered = performance.now(); });
    }
  }

  // The core's hook for a frame's pixels: a rectangle of box `index`, from RGBA bytes.
  function showPixels(index, left, top, width, height, rgba) {
    const bytes = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
    boxes[index].pixels.putImageData(new ImageData(bytes, width, height), left, top);
  }

  return { state, askForFrame, boxChanged, ready, showPixels };
})();
