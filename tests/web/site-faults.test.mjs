// The site under a server that misbehaves as a school's may (serve.mjs): after a first visit
// on a first build, the server misbehaves in one way of the table below while the device opens
// the site online and then offline; every time the program starts, of either build, never an
// error page. Then the server is good again with a second build: the device is on it by the
// second visit online, and offline after that.
//
// In Chromium each case has a profile of its own (POLYGON_ANGLES_ENGINE=chromium); in WebKitGTK
// (webkit) all cases run in one WebKitWebDriver session, whose browser keeps the worker and its
// cache only while the session lasts: each case has a server of its own, a separate origin.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { engine } from './page.mjs';
import { serve } from './serve.mjs';
import { webkitDevice, closeWebkit } from './site-webkit.mjs';
import { siteDir, filesOf, secondBuild, versionOf, chromiumDevice, started, eventually, until, takenOver }
  from './site.mjs';

const second = await secondBuild();
after(() => second.remove());
after(closeWebkit);
const versions = { first: await versionOf(siteDir), second: await versionOf(second.dir) };

// Devices: a new one for each case, `close()` when it is done.
const devices = {
  chromium: () => chromiumDevice(),
  webkit: webkitDevice,
};

// What the server has and does while the device visits. `first` misbehaves already on the first
// visit; `during` after it, given the server (and the device); with `installs`, sw.js changed
// and the second build's worker must have tried to install before the device goes offline;
// `kept`, the build whose files the kept copy must hold again by then; `online(site)` checks
// the server after the program started online.
const cases = [
  { name: 'a good server', during: site => { site.root = second.dir; }, installs: true },
  { name: 'an error page with status 200 for the page while the second build installs',
    during: site => { site.root = second.dir; site.faults['index.html'] = 'error page'; },
    installs: true },
  { name: 'the page cut off while the second build installs',
    during: site => { site.root = second.dir; site.faults['index.html'] = 'cut off'; },
    installs: true },
  { name: 'a server error for every address', during: site => { site.faults['*'] = 'server error'; } },
  { name: 'a login page with status 200 for every address',
    during: site => { site.faults['*'] = 'login page'; } },
  { name: 'every request taken and never answered', during: site => { site.faults['*'] = 'stall'; } },
  { name: 'every file trickling at 20 kB/s', during: site => { site.faults['*'] = 'trickle'; },
    // The program starts before the server has sent a tenth of its page, 290 kB, which takes
    // 15 s at that speed.
    online: site => assert.ok(!(site.sent['index.html'] > 29_000), 'the program waited for the page') },
  { name: 'the manifest and an icon not found from the first visit on',
    first: site => Object.assign(site.faults, { 'manifest.webmanifest': 'not found',
                                                'icons/polygon-angles-192.png': 'not found' }) },
  { name: 'the cache deleted with the worker kept',
    during: (site, device) => device.evaluate(async () => {
      for (const name of await caches.keys())
        await caches.delete(name);
    }),
    kept: 'first' },
  { name: 'an icon the page never asks for gone from the kept copy',
    during: (site, device) => device.evaluate(async () =>
      (await caches.open((await caches.keys())[0])).delete('icons/polygon-angles-512.png')),
    kept: 'first' },
  { name: 'sw.js copied before index.html',
    during: site => { site.copied['sw.js'] = second.dir; }, installs: true },
  { name: 'index.html copied before sw.js', during: site => { site.copied['index.html'] = second.dir; } },
];

const files = await filesOf(siteDir);

// Opens the site and waits for the program; resolves to its build.
async function start(device, site) {
  await device.visit(site.url);
  return started(device);
}

async function offline(device, site, on) {
  site.down = on;
  if (on)
    site.dropConnections();
  await device.offline(on);
}

for (const c of cases)
test(c.name, { timeout: 120_000 }, async () => {
  const site = await serve(siteDir);
  const device = await devices[engine]();
  try {
    c.first?.(site);
    assert.equal(await start(device, site), 'first');
    await takenOver(device, versions.first, files.filter(name => !(name in site.faults)));

    site.requests.length = 0;
    await c.during?.(site, device);
    await start(device, site);
    c.online?.(site);
    if (c.installs) {
      // The browser fetched the changed sw.js, its worker asked for the page, and the install
      // is over, whether it succeeded or not.
      await eventually('the second build\'s worker asks for the page',
                       () => site.requests.includes('index.html', site.requests.indexOf('sw.js')));
      await until(device, 'the install is over', async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return registration.installing ? null : { done: true };
      });
    }
    if (c.kept)
      await takenOver(device, versions[c.kept], files);
    await offline(device, site, true);
    await start(device, site);
    await offline(device, site, false);

    Object.assign(site, { root: second.dir, faults: {}, copied: {} });
    await start(device, site);
    await takenOver(device, versions.second, files);
    assert.equal(await start(device, site), 'second', 'the second visit online');
    await offline(device, site, true);
    assert.equal(await start(device, site), 'second', 'offline after that');
  } finally {
    await device.close();
    await site.close();
  }
});

// Another page of the same server under the worker's scope, slow to come: online it is what the
// server sends, not answered by the worker; offline it is the browser's own failure, never the
// program. The site at the server's root, where every page of the server is under its scope,
// and in a folder.
for (const mount of ['/', '/polygon-angles/'])
test(`another slow page under the worker's scope goes to the network (the site at ${mount})`,
     { timeout: 120_000 }, async () => {
  const site = await serve(siteDir, { mount });
  const device = await devices[engine]();
  try {
    site.pages['other/slow.html'] = `<!doctype html><title>another page</title>${' '.repeat(40_000)}`;
    site.faults['other/slow.html'] = 'trickle';
    const other = site.url + 'other/slow.html';
    assert.equal(await start(device, site), 'first');
    await takenOver(device, versions.first, files);

    const response = await device.visit(other);
    await until(device, 'the other page shows', () => Promise.resolve(
      document.title === 'another page' ? { done: true } : { title: document.title }));
    assert.equal(response?.fromServiceWorker() ?? false, false, 'answered by the worker');

    await offline(device, site, true);
    assert.equal(await start(device, site), 'first', 'the program offline');
    const shown = await device.visit(other).then(
      () => device.evaluate(() => window.polygonAngles ? 'the program' : document.title),
      e => `a failed navigation (${e.message.split('\n')[0]})`);
    assert.notEqual(shown, 'the program');
  } finally {
    await device.close();
    await site.close();
  }
});
