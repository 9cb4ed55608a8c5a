// Served over http(s), from the site folder the build writes (build-web/site/), the page is a
// web app that installs and works offline: it links the site's manifest and icons and registers
// its service worker, sw.js. Opened from a file it does neither and requests nothing.
(() => {
  if (location.protocol !== 'http:' && location.protocol !== 'https:')
    return;
  const links = [['manifest', 'manifest.webmanifest'], ['icon', 'icons/polygon-angles-192.png'],
                 ['apple-touch-icon', 'icons/polygon-angles-maskable-180.png']];
  for (const [rel, href] of links) {
    const link = document.createElement('link');
    link.rel = rel;
    link.href = href;
    document.head.append(link);
  }
  if (!('serviceWorker' in navigator))
    return;
  // After the load, so that the worker's start and its first caching stay out of the page's
  // start-up. The page file served on its own, without the site's files, has no worker to
  // register; it runs as it does from a file.
  addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
})();
