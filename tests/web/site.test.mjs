// The site for a web server (build-web/site/), served from http://localhost: the page is an
// installable web app whose markup names what an iPad reads at Add to Home Screen; after one
// visit it works with the network gone, the same program as from a file; the page file served
// on its own asks for nothing that is not there. Each test has a browser profile of its own.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { nextFrame, canvasRgb, readExpected, firstDifference, pageFile } from './page.mjs';
import { serve } from './serve.mjs';
import { siteDir, filesOf, versionOf, chromiumDevice, started, takenOver } from './site.mjs';

// Runs `body(device, site)` with the folder `dir` served and a new device; every error of the
// page fails the test.
async function withSite(dir, body) {
  const site = await serve(dir);
  const device = await chromiumDevice();
  try {
    await body(device, site);
    assert.deepEqual(await device.errors(), []);
  } finally {
    await device.close();
    await site.close();
  }
}

test('the browser finds the site installable', { timeout: 60_000 }, () =>
  withSite(siteDir, async (device, site) => {
    const { page, ctx } = device;
    await device.visit(site.url);
    await started(device);
    const cdp = await ctx.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.equal(manifest.url, site.url + 'manifest.webmanifest');
    assert.deepEqual(manifest.errors, []);
    assert.equal(JSON.parse(manifest.data).name, '多角形の性質の利用');
    assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  }));

// Safari reads these from the markup the server sent, not from what a script adds later.
test('the site\'s page names its manifest, icons and home-screen metadata in its markup',
     { timeout: 60_000 }, () =>
  withSite(siteDir, async (device, site) => {
    const markup = await (await fetch(site.url)).text();
    const head = markup.slice(0, markup.indexOf('</head>'));
    const named = [
      ['link', 'rel', 'manifest', 'href', 'manifest.webmanifest'],
      ['link', 'rel', 'icon', 'href', 'icons/polygon-angles-192.png'],
      ['link', 'rel', 'apple-touch-icon', 'href', 'icons/polygon-angles-maskable-180.png'],
      ['meta', 'name', 'apple-mobile-web-app-title', 'content', '多角形の性質の利用'],
      ['meta', 'name', 'apple-mobile-web-app-capable', 'content', 'yes'],
      ['meta', 'name', 'mobile-web-app-capable', 'content', 'yes'],
      ['meta', 'name', 'apple-mobile-web-app-status-bar-style', 'content', 'default'],
    ];
    for (const [element, key, value, attribute, expected] of named) {
      const tag = head.match(new RegExp(`<${element}\\b[^>]*\\b${key}="${value}"[^>]*>`))?.[0];
      assert.ok(tag, `<${element} ${key}="${value}"> in the head`);
      assert.equal(tag.match(new RegExp(`\\b${attribute}="([^"]*)"`))?.[1], expected, tag);
      if (attribute === 'href') {
        const response = await fetch(new URL(expected, site.url));
        assert.equal(response.status, 200, expected);
      }
    }
    // And the browser reads them as the page's.
    await device.visit(site.url);
    await started(device);
    assert.equal(await device.page.evaluate(() => document.querySelector('link[rel=apple-touch-icon]').href),
                 site.url + 'icons/polygon-angles-maskable-180.png');
  }));

test('the page file served on its own asks for nothing that is not there', { timeout: 60_000 },
     () => withSite(path.dirname(pageFile), async (device, site) => {
  const failed = [];
  device.page.on('response', r => { if (!r.ok()) failed.push(`${r.status()} ${r.url()}`); });
  device.page.on('requestfailed', r => failed.push(`${r.failure()?.errorText} ${r.url()}`));
  await device.visit(site.url + path.basename(pageFile));
  await started(device);
  await device.page.waitForLoadState('load');
  await nextFrame(device);
  assert.deepEqual(failed, []);
  assert.deepEqual(site.requests, [path.basename(pageFile)]);
  assert.equal(await device.page.evaluate(() => navigator.serviceWorker.getRegistration()), undefined);
}));

// The network after the first visit: gone (the server refuses every request and the browser is
// offline), or stalled (the server takes every request and never answers).
const lostNetworks = [
  { how: 'gone', lose: async (site, device) => { site.down = true; await device.offline(true); } },
  { how: 'stalled', lose: site => { site.faults['*'] = 'stall'; } },
];

for (const { how, lose } of lostNetworks)
test(`after one visit the site works with the network ${how}`, { timeout: 60_000 }, () =>
  withSite(siteDir, async (device, site) => {
    await device.visit(site.url);
    await started(device);
    // Every file of the site but the worker itself is kept, under its address.
    await takenOver(device, await versionOf(siteDir), await filesOf(siteDir));

    await lose(site, device);
    await device.page.reload({ waitUntil: 'commit' });
    await started(device);
    await nextFrame(device);
    for (const [click, file] of [[null, 'shown-gamen-4-3.rgb'], ['Command7_0', 'shown-gamen-4-4.rgb']]) {
      if (click) {
        await device.click(click);
        await nextFrame(device);
      }
      assert.equal(firstDifference(await canvasRgb(device, 'gamen'), await readExpected(file), 846),
                   null, file);
    }
  }));
