// The site for a web server (build-web/site/), served from http://localhost: the page is an
// installable web app; after one visit it works with the network gone, the same program as from
// a file; a second build served at the same address replaces the first on the next visit online,
// and then offline too. Each test has a browser profile of its own.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { nextFrame, canvasRgb, readExpected, firstDifference, pageFile } from './page.mjs';
import { launchProfile } from './engines/chromium.mjs';
import { tabOf } from './engines/shared.mjs';
import { serve } from './serve.mjs';

const siteDir = path.join(path.dirname(pageFile), 'site');

// Runs `body(page, site, ctx, tab)` with the site folder `dir` served and a new browser profile,
// `page` its Playwright page and `tab` the same as the other tests' tabs; every error of the page
// fails the test.
async function withSite(dir, body) {
  const profile = await mkdtemp(path.join(os.tmpdir(), 'polygon-angles-profile-'));
  const site = await serve(dir);
  const ctx = await launchProfile(profile, { viewport: { width: 1024, height: 687 } });
  try {
    const page = ctx.pages()[0] ?? await ctx.newPage();
    const tab = tabOf(page, () => ctx.close());
    await body(page, site, ctx, tab);
    assert.deepEqual(await tab.errors(), []);
  } finally {
    await ctx.close();
    await site.close();
    await rm(profile, { recursive: true, force: true });
  }
}

async function started(page) {
  await page.waitForFunction(() => window.polygonAngles?.state.ready);
  await nextFrame(page);
}

// The version the build wrote into a site's service worker.
async function versionOf(dir) {
  const worker = await readFile(path.join(dir, 'sw.js'), 'utf8');
  return worker.match(/^const version = '([0-9a-f]+)';$/m)[1];
}

// Resolves once the worker of `version` has taken over: it is active and controls the page, and
// its cache is the only one left. Each step of a worker's life is a moment to look again.
function takenOver(page, version) {
  return page.evaluate(version => new Promise(resolve => {
    const workers = navigator.serviceWorker;
    const look = async () => {
      const names = await caches.keys();
      if (workers.controller?.state === 'activated' && names.length === 1 &&
          names[0].endsWith(' ' + version))
        resolve(names[0]);
    };
    const watch = worker => worker?.addEventListener('statechange', look);
    workers.addEventListener('controllerchange', look);
    workers.getRegistration().then(registration => {
      registration.addEventListener('updatefound', () => watch(registration.installing));
      [registration.installing, registration.waiting, registration.active].forEach(watch);
      look();
    });
  }), version);
}

// The network gone: the server refuses every request and the browser is offline.
async function goOffline(site, ctx) {
  site.down = true;
  await ctx.setOffline(true);
}

test('the browser finds the site installable', { timeout: 60_000 }, () =>
  withSite(siteDir, async (page, site, ctx) => {
    await page.goto(site.url);
    await started(page);
    const cdp = await ctx.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.equal(manifest.url, site.url + 'manifest.webmanifest');
    assert.deepEqual(manifest.errors, []);
    assert.equal(JSON.parse(manifest.data).name, '多角形の性質の利用');
    assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  }));

// The network after the first visit: gone (the server refuses every request and the browser is
// offline), or stalled (the server takes the page's request and never answers).
const lostNetworks = [
  { how: 'gone', lose: goOffline },
  { how: 'stalled', lose: site => { site.stalled = true; } },
];

for (const { how, lose } of lostNetworks)
test(`after one visit the site works with the network ${how}`, { timeout: 60_000 }, () =>
  withSite(siteDir, async (page, site, ctx, tab) => {
    await page.goto(site.url);
    await started(page);
    const cache = await takenOver(page, await versionOf(siteDir));
    // Every file of the site but the worker itself is kept, under its address.
    const files = (await readdir(siteDir, { recursive: true, withFileTypes: true }))
      .filter(f => f.isFile() && f.name !== 'sw.js')
      .map(f => path.relative(siteDir, path.join(f.parentPath, f.name))).sort();
    const kept = await page.evaluate(async name => (await (await caches.open(name)).keys())
      .map(request => new URL(request.url).pathname.slice(1)).sort(), cache);
    assert.deepEqual(kept, files);

    await lose(site, ctx);
    await page.reload();
    await started(page);
    for (const [click, file] of [[null, 'shown-gamen-4-3.rgb'], ['Command7_0', 'shown-gamen-4-4.rgb']]) {
      if (click) {
        await page.click('#' + click);
        await nextFrame(page);
      }
      assert.equal(firstDifference(await canvasRgb(tab, 'gamen'), await readExpected(file), 846),
                   null, file);
    }
  }));

// A second build: the page with one element more, written into a site folder by the build's own
// script, which gives its worker a new version.
async function secondBuild() {
  const dir = await mkdtemp(path.join(os.tmpdir(), 'polygon-angles-site-'));
  const first = await readFile(pageFile, 'utf8');
  const page = first.replace('<head>', '<head>\n<meta name="build" content="second">');
  assert.notEqual(page, first);
  await writeFile(path.join(dir, 'changed.html'), page);
  execFileSync(process.env.POLYGON_ANGLES_CMAKE ?? 'cmake',
               [`-DPAGE=${path.join(dir, 'changed.html')}`, `-DOUT=${path.join(dir, 'site')}`,
                '-P', 'web/site/write_site.cmake']);
  return dir;
}

test('a second build replaces the first on the next visit online', { timeout: 60_000 }, async () => {
  const second = await secondBuild();
  const secondSite = path.join(second, 'site');
  try {
    await withSite(siteDir, async (page, site, ctx) => {
      const build = () => page.evaluate(() => document.querySelector('meta[name=build]')?.content ?? 'first');
      await page.goto(site.url);
      await started(page);
      await takenOver(page, await versionOf(siteDir));
      assert.equal(await build(), 'first');

      site.root = secondSite;
      await page.reload();
      await started(page);
      assert.equal(await build(), 'second', 'online, the first visit after the new build');
      await takenOver(page, await versionOf(secondSite));

      await goOffline(site, ctx);
      await page.reload();
      await started(page);
      assert.equal(await build(), 'second', 'offline after that visit');
    });
  } finally {
    await rm(second, { recursive: true, force: true });
  }
});
