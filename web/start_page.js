// The page's last script: it starts the front end (page.js) with the module compile_core.js
// began to compile. A browser that could not read or run the front end's scripts shows why
// instead of a blank page; hence the same old syntax as compile_core.js.
if (window.polygonAngles)
  polygonAngles.start(compiling, pageHooks);
else
  cannotRun();
