// The WebAssembly features the page's two modules use, checked by wabt's wasm-validate: the
// module a browser without SIMD loads uses only what Safari 15.4, Chrome 99 and Firefox 98 all
// have, and the other one adds SIMD and nothing else. wabt 1.0.32 enables by default exactly
// those features (mutable globals, saturating float-to-int, sign extension, multi-value, bulk
// memory, reference types) and SIMD; threads, tail calls, exceptions, relaxed SIMD, GC, memory64,
// multi-memory and extended constants are off unless enabled.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, writeFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { pageFile } from './page.mjs';

// Resolves to wasm-validate's error output, '' where the module is valid.
async function validate(file, flags) {
  try {
    await promisify(execFile)('wasm-validate', [...flags, file]);
    return '';
  } catch (e) {
    if (e.code === 'ENOENT')
      throw new Error('wasm-validate is missing: install Debian\'s wabt');
    return e.stderr || String(e);
  }
}

test('the module without SIMD uses only the baseline\'s features, the other adds SIMD', async () => {
  const html = await readFile(pageFile, 'utf8');
  const simd = html.match(/data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/)?.[1];
  const plain = html.match(/<script type="application\/octet-stream" id="plain-module">([A-Za-z0-9+/=]+)<\/script>/)?.[1];
  assert.ok(simd && plain, 'the page holds both modules');
  const folder = await mkdtemp(path.join(tmpdir(), 'polygon-angles-wasm-'));
  try {
    const files = {};
    for (const [name, base64] of Object.entries({ simd, plain })) {
      files[name] = path.join(folder, `${name}.wasm`);
      await writeFile(files[name], Buffer.from(base64, 'base64'));
    }
    assert.equal(await validate(files.plain, ['--disable-simd']), '', 'without SIMD: baseline only');
    assert.equal(await validate(files.simd, []), '', 'with SIMD: the baseline and SIMD');
    assert.notEqual(await validate(files.simd, ['--disable-simd']), '',
                    'the module with SIMD uses it, so the check above would see it');
  } finally {
    await rm(folder, { recursive: true });
  }
});
