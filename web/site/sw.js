// The site's service worker. The build puts `version`, a hash of the site's files, and `files`,
// each file's name and SHA-256, above this text.
//
// It keeps each build's files in a cache of its own and keeps only what the build wrote: a
// response whose bytes do not hash to the build's (an error page, a portal's login page, a
// transfer cut short, another build's file) is never kept. A new build installs only when its
// page arrives whole; otherwise the browser keeps the earlier worker and its complete cache, and
// tries again on its next update check. An icon or the manifest the server will not serve is
// left out and asked for again later. Once installed, the new worker takes over at once and
// deletes the caches of the site's earlier builds.
//
// The site's own files are answered from the cache first, without waiting on the network; the
// browser checks for a new sw.js in the background, so a new build shows from the next start.
// Any of them missing from the cache (storage cleared, another app's worker deleting caches)
// is fetched again on the next visit online. Every other address under the worker's scope
// goes to the network untouched.

// A copy of the site under another path of the same server keeps caches of its own.
const cachePrefix = 'polygon-angles ' + self.registration.scope + ' ';
const cacheName = cachePrefix + version;
// Without the page there is no program: a build installs only with it.
const required = ['index.html'];

const hex = bytes => Array.from(new Uint8Array(bytes), b => b.toString(16).padStart(2, '0')).join('');

// Fetches the file `name` past the HTTP cache and puts it in `cache` if it is the build's.
async function keep(cache, name) {
  const response = await fetch(name, { cache: 'no-cache' });
  const body = response.ok ? await response.arrayBuffer() : null;
  if (!body || hex(await crypto.subtle.digest('SHA-256', body)) !== files[name])
    throw new Error(`${name} is not this build's`);
  const type = response.headers.get('Content-Type');
  await cache.put(name, new Response(body, { headers: type ? { 'Content-Type': type } : {} }));
}

// Fetches every file of the build that `cache` lacks; fails if a required one is not had.
async function fill(cache) {
  const kept = new Set((await cache.keys()).map(request => request.url));
  const missing = Object.keys(files).filter(name => !kept.has(new URL(name, location).href));
  const results = await Promise.allSettled(missing.map(name => keep(cache, name)));
  const failed = missing.filter((name, i) => results[i].status === 'rejected');
  if (failed.some(name => required.includes(name)))
    throw new Error(`not kept: ${failed.join(', ')}`);
}

self.addEventListener('install', event => {
  // Each attempt starts from an empty cache: what a failed one put there is not relied on
  // (WebKitGTK was seen to lose it while still listing it).
  event.waitUntil(caches.delete(cacheName).then(() => caches.open(cacheName)).then(fill)
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  const earlier = name => name.startsWith(cachePrefix) && name !== cacheName;
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(earlier).map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The site's file that `url` names, or null for every other address. The folder is the page.
function fileOf(url) {
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname))
    return null;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  return Object.hasOwn(files, name) ? name : null;
}

// One filling of the cache at a time: the page and its icons ask together.
let filling = null;

self.addEventListener('fetch', event => {
  const name = event.request.method === 'GET' ? fileOf(new URL(event.request.url)) : null;
  if (!name)
    return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    const kept = await cache.match(name);
    // A visit fills in whatever is missing, the files the page never asks for too.
    if (!kept || event.request.mode === 'navigate') {
      filling ??= fill(cache).catch(() => {}).finally(() => { filling = null; });
      event.waitUntil(filling);
    }
    return kept ?? fetch(event.request);
  })());
});
