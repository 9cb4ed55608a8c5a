// The page's first script, run as soon as Emscripten's glue has defined createCore: the module
// compiles while the rest of the page is read; the page's front end gives it its hooks before it
// starts. It needs WebAssembly with bulk memory (memory.fill and memory.copy; Safari 15,
// Chrome 75, Firefox 79), asked of the browser with a tiny module using it; where the browser
// has no SIMD (Safari before 16.4), the module built without it, which the page carries beside
// its own, is compiled instead. A browser without them shows why at once. This script keeps to
// old syntax, so that even a browser that cannot read the page's own scripts says so.
var pageHooks = {};
var compiling = (function () {
  var memoryFill = [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 5, 3, 1, 0, 1, 10,
                    13, 1, 11, 0, 65, 0, 65, 0, 65, 0, 252, 11, 0, 11];
  var i32x4Splat = [0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 8, 1, 6,
                    0, 65, 0, 253, 17, 11];
  function valid(bytes) {
    return WebAssembly.validate(new Uint8Array(bytes));
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.validate !== 'function' ||
      typeof createCore !== 'function' || !valid(memoryFill))
    return cannotRun();
  var plain = valid(i32x4Splat) ? '' : document.getElementById('plain-module').textContent;
  try {
    return createCore({ front: pageHooks, wasmBase64: plain || null });
    // An optional catch binding would be newer syntax than this script keeps to.
    // eslint-disable-next-line no-unused-vars
  } catch (e) {
    return cannotRun();
  }
})();

// Shows that the page cannot run in this browser, in place of the form.
function cannotRun() {
  document.getElementById('cannot').hidden = false;
  return null;
}
