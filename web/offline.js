// The site's page (index.html of the site folder the build writes, build-web/site/) is a web app
// that installs and works offline: the build puts the links to its manifest and icons in its
// head (site/head.html), and this registers its service worker, sw.js. The page on its own,
// opened from a file or served without the site's files, has no such links: it registers
// nothing and requests nothing.
//
// After the load, so that the worker's start and its first caching stay out of the page's
// start-up.
addEventListener('load', () => {
  if (document.querySelector('link[rel=manifest]') && 'serviceWorker' in navigator)
    navigator.serviceWorker.register('sw.js').catch(() => {});
});
