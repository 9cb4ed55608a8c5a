'use strict';
// Text between the page and the core: the core's strings, read from its memory, and the text
// the core measures and draws on its canvases through the page (web/web_text_renderer.cpp).
const pageText = (() => {
  const utf8 = new TextDecoder();

  // The core's NUL-terminated UTF-8 text at `address`. (Emscripten's UTF8ToString looks for its
  // end a byte at a time in script, slow for the form's 20 kB before the browser optimises it.)
  function coreText(core, address) {
    const heap = core.HEAPU8;
    return utf8.decode(heap.subarray(address, heap.indexOf(0, address)));
  }

  // OffscreenCanvas where there is one (not before Safari 16.4 or Firefox 105).
  // eslint-disable-next-line compat/compat
  const scratch = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(64, 64)
                                                        : document.createElement('canvas');
  const text = scratch.getContext('2d', { willReadFrequently: true });
  const measured = new Map();   // font + '\n' + text: its metrics

  // The advance, the glyphs' box (left, right, ascent, descent) and the font's ascent and
  // descent, unstretched, of a text in a CSS font. Several controls show the same caption in the
  // same font; each is measured once.
  function measure(font, string) {
    const key = font + '\n' + string;
    let metrics = measured.get(key);
    if (!metrics) {
      text.font = font;
      const m = text.measureText(string);
      const [ascent, descent] = m.fontBoundingBoxAscent === undefined
        ? fontBox(font) : [m.fontBoundingBoxAscent, m.fontBoundingBoxDescent];
      metrics = { advance: m.width, glyphLeft: m.actualBoundingBoxLeft,
                  glyphRight: m.actualBoundingBoxRight, glyphAscent: m.actualBoundingBoxAscent,
                  glyphDescent: m.actualBoundingBoxDescent, ascent, descent };
      measured.set(key, metrics);
    }
    return metrics;
  }

  // A font's ascent and descent from the page's layout, where measureText does not tell them
  // (Firefox before 116): an inline box of text is the font's ascent and descent high, and an
  // empty inline block inside it sits on its baseline.
  const fontBoxes = new Map();
  function fontBox(font) {
    let box = fontBoxes.get(font);
    if (!box) {
      const probe = document.createElement('div');
      probe.style.cssText = 'position: absolute; visibility: hidden';
      const sample = document.createElement('span');
      sample.style.font = font;
      const baseline = document.createElement('span');
      baseline.style.display = 'inline-block';
      sample.append('x', baseline);
      probe.append(sample);
      document.body.append(probe);
      const outer = sample.getBoundingClientRect(), inner = baseline.getBoundingClientRect();
      probe.remove();
      box = [inner.bottom - outer.top, outer.bottom - inner.bottom];
      fontBoxes.set(font, box);
    }
    return box;
  }

  // The core's hooks get the font and the text as UTF-8 bytes.
  function textMetrics(font, string) {
    return measure(utf8.decode(font), utf8.decode(string));
  }

  // Draws the text in the font, both the core's UTF-8 bytes, over the RGBA pixels `bytes`
  // (width x height) and leaves the result there.
  function drawText(bytes, width, height, x, baseline, font, stretch, string, colour) {
    if (scratch.width < width || scratch.height < height) {
      scratch.width = Math.max(scratch.width, width);
      scratch.height = Math.max(scratch.height, height);
    }
    text.putImageData(new ImageData(new Uint8ClampedArray(bytes.buffer, bytes.byteOffset,
                                                          bytes.length), width, height), 0, 0);
    text.font = utf8.decode(font);
    text.fillStyle = hex(colour);
    text.textBaseline = 'alphabetic';
    text.setTransform(stretch / 100, 0, 0, 1, x, baseline);
    text.fillText(utf8.decode(string), 0, 0);
    text.setTransform(1, 0, 0, 1, 0, 0);
    bytes.set(text.getImageData(0, 0, width, height).data);
  }

  function hex(rgb) {
    return '#' + rgb.toString(16).padStart(6, '0');
  }

  return { coreText, textMetrics, drawText };
})();
