'use strict';
// The page's frames: once a frame after the core changed a picture box, the changed rectangle
// of what the box shows, composed by the core, is copied into its canvas. The form shows from
// the first frame.
const pageFrames = (() => {
  // For tests and benchmarks: when the first frame began, and when its rendering was done.
  const state = { ready: false, frames: 0, firstFrame: 0, firstRendered: 0 };
  let core = null;
  let boxes = [];              // gamen (0) and hyo (1), from form_elements.js
  let framePending = false;
  const changed = new Set();   // the indices of the boxes changed since the last frame

  // Box `index` changed (0 gamen, 1 hyo), so a frame is asked for.
  function boxChanged(index) {
    changed.add(index);
    if (!framePending) {
      framePending = true;
      requestAnimationFrame(frame);
    }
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
    for (const box of boxes) {
      if (!changed.delete(box.index))
        continue;
      core._pa_take_dirty(box.index);
    }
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

  return { state, boxChanged, ready, showPixels };
})();
