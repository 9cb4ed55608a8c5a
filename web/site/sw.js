// The site's service worker. The build puts `version`, a hash of the site's files, and `assets`,
// their names, above this text. Each build keeps its files in a cache of its own: its worker,
// which the browser fetches on the first visit online after sw.js changed, caches them, takes
// over the open pages at once and deletes the caches of the site's earlier builds. The page is
// asked of the network first, so that a new build shows on that visit; without a network it and
// every other file come from the cache.

// A copy of the site under another path of the same server keeps caches of its own.
const cachePrefix = 'polygon-angles ' + self.registration.scope + ' ';
const cacheName = cachePrefix + version;

self.addEventListener('install', event => {
  // Past the browser's HTTP cache, which may still hold an earlier build's files.
  const requests = assets.map(name => new Request(name, { cache: 'reload' }));
  event.waitUntil(caches.open(cacheName)
    .then(cache => cache.addAll(requests))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  const earlier = name => name.startsWith(cachePrefix) && name !== cacheName;
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(earlier).map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET')
    return;
  if (request.mode === 'navigate') {
    // Revalidated with the server, never an HTTP cache's stale copy; a redirect goes back to the
    // browser as it came. The site has one page: the folder and index.html alike are that page.
    const kept = () => caches.open(cacheName).then(cache => cache.match('index.html'));
    const network = fetch(request.url, { cache: 'no-cache', redirect: 'manual' });
    // A network that connects but never answers (a captive portal, a dead uplink) must not hold
    // the lesson up: after a few seconds the kept copy shows, and a later visit takes the build.
    const late = new Promise(resolve => setTimeout(resolve, 4000))
      .then(kept).then(copy => copy || network);
    event.respondWith(Promise.race([network, late]).catch(kept));
    return;
  }
  event.respondWith(caches.open(cacheName)
    .then(cache => cache.match(request))
    .then(cached => cached || fetch(request)));
});
