// What the site's tests share: the site folder the build wrote, a second build of it, and a
// device, a browser that keeps what a site stores across visits, with the waits on it bounded
// so that a test that fails ends in seconds.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { launchProfile } from './engines/chromium.mjs';
import { tabOf } from './engines/shared.mjs';
import { pageFile } from './page.mjs';

export const siteDir = path.join(path.dirname(pageFile), 'site');

// The longest a step may take on a loaded machine before the test fails.
export const patience = 15_000;

// The version the build wrote into a site's service worker.
export async function versionOf(dir) {
  const worker = await readFile(path.join(dir, 'sw.js'), 'utf8');
  return worker.match(/^const version = '([0-9a-f]+)';$/m)[1];
}

// The files of the site in `dir` that its worker keeps: every one but the worker itself.
export async function filesOf(dir) {
  return (await readdir(dir, { recursive: true, withFileTypes: true }))
    .filter(f => f.isFile() && f.name !== 'sw.js')
    .map(f => path.relative(dir, path.join(f.parentPath, f.name))).sort();
}

// A second build in a folder of its own, `dir`: the page with one element more, written into
// `dir`/site by the build's own script, which gives its worker a new version. `remove` deletes it.
export async function secondBuild() {
  const dir = await mkdtemp(path.join(os.tmpdir(), 'polygon-angles-site-'));
  const first = await readFile(pageFile, 'utf8');
  const page = first.replace('<head>', '<head>\n<meta name="build" content="second">');
  assert.notEqual(page, first);
  await writeFile(path.join(dir, 'changed.html'), page);
  execFileSync(process.env.POLYGON_ANGLES_CMAKE ?? 'cmake',
               [`-DPAGE=${path.join(dir, 'changed.html')}`, `-DOUT=${path.join(dir, 'site')}`,
                '-P', 'web/site/write_site.cmake']);
  return { dir: path.join(dir, 'site'), remove: () => rm(dir, { recursive: true, force: true }) };
}

// Chromium with a profile of its own in a new folder, as a device: `page` and `ctx` are its
// Playwright page and context, `visit(url)` navigates and resolves to the response,
// `offline(on)` takes the browser's network away or gives it back, `close()` ends it and
// deletes the profile.
export async function chromiumDevice() {
  const profile = await mkdtemp(path.join(os.tmpdir(), 'polygon-angles-profile-'));
  const ctx = await launchProfile(profile, { viewport: { width: 1024, height: 687 } });
  ctx.setDefaultTimeout(patience);
  const page = ctx.pages()[0] ?? await ctx.newPage();
  const tab = tabOf(page, () => ctx.close());
  return {
    ...tab, page, ctx,
    visit: url => page.goto(url, { waitUntil: 'commit' }),
    offline: on => ctx.setOffline(on),
    async close() {
      await ctx.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}

// Waits until the page shown is the program, started, and resolves to its build ('first' or
// 'second'); fails with what the page shows instead (an error page, a login page).
export async function started(device) {
  const shows = await device.evaluate(end => new Promise(resolve => {
    const look = () => {
      if (window.polygonAngles?.state.ready)
        resolve({ build: document.querySelector('meta[name=build]')?.content ?? 'first' });
      else if ((document.readyState === 'complete' && !window.polygonAngles) || Date.now() > end)
        resolve({ text: document.title + ' ' + (document.body?.innerText ?? '').slice(0, 200) });
      else
        setTimeout(look, 20);
    };
    look();
  }), Date.now() + patience);
  assert.ok(shows.build, `the program did not start; the page shows "${shows.text}"`);
  return shows.build;
}

// Waits until `f()` is true in this process; after `patience`, fails with `what`.
export async function eventually(what, f) {
  for (const end = Date.now() + patience; !f();) {
    assert.ok(Date.now() < end, `${what}: not after ${patience} ms`);
    await new Promise(resolve => setTimeout(resolve, 50));
  }
}

// Waits until the polled function `f` (run in the page with `args`) gives something other than
// undefined, and resolves to it; after `patience`, fails with `what` and the last `f` gave.
export async function until(device, what, f, ...args) {
  const seen = await device.evaluate((f, end, args) => new Promise(resolve => {
    const look = async () => {
      const value = await eval(f)(...args).catch(e => ({ error: String(e) }));
      if (value?.done !== undefined || Date.now() > end)
        resolve(value);
      else
        setTimeout(look, 50);
    };
    look();
  }), String(f), Date.now() + patience, args);
  assert.ok(seen?.done !== undefined, `${what}: not after ${patience} ms, ${JSON.stringify(seen)}`);
  return seen.done;
}

// Waits until the worker of `version` has taken over: it is active and controls the page, its
// cache is the only one of the site's and holds the files `files` (names in the site's folder).
export function takenOver(device, version, files) {
  return until(device, `the worker of ${version} takes over, keeping ${files}`, async (version, files) => {
    const names = await caches.keys();
    const state = navigator.serviceWorker.controller?.state;
    if (state !== 'activated' || names.length !== 1 || !names[0].endsWith(' ' + version))
      return { state, names };
    const scope = (await navigator.serviceWorker.getRegistration()).scope;
    const kept = (await (await caches.open(names[0])).keys()).map(r => r.url.slice(scope.length));
    return kept.sort().join() === files.join() ? { done: true } : { kept };
  }, version, files);
}
