// ESLint for the page's scripts (web/*.js, which the build puts inline in web/shell.html) and
// every other script of web/, for the browsers of package.json's "browserslist", the page's
// baseline: the recommended rules, eslint-plugin-compat's check of the browser APIs against
// those browsers, and ECMAScript no newer than they all read: ES2022 but its static class blocks
// (Safari 16.4), and none of the built-ins of ES2023 and ES2024 (eslint-plugin-es-x).
import js from '@eslint/js';
import compat from 'eslint-plugin-compat';
import esX from 'eslint-plugin-es-x';
import html from 'eslint-plugin-html';
import globals from 'globals';

const files = ['web/**/*.html', 'web/**/*.js'];

// The page's scripts in the order the shell runs them, with the names each defines in the scope
// they share with Emscripten's glue, which defines createCore. A script may use the names of
// those before it, so that a name misspelt or not yet defined is an error. The first and the
// last keep to ES5, so that a browser too old for the others still shows why it cannot run the
// page.
const pageScripts = [
  ['compile_core.js', ['pageHooks', 'compiling', 'cannotRun']],
  ['core_text.js', ['pageText']],
  ['pointer_input.js', ['pagePointer']],
  ['form_elements.js', ['pageElements']],
  ['frames.js', ['pageFrames']],
  ['keep_lesson.js', ['pageKeeping']],
  ['page.js', ['polygonAngles']],
  ['start_page.js', []],
];
const oldSyntax = ['compile_core.js', 'start_page.js'];
const pageScriptConfigs = pageScripts.map(([name, defines], i) => ({
  files: [`web/${name}`],
  languageOptions: {
    ...(oldSyntax.includes(name) ? { parserOptions: { ecmaVersion: 5 } } : {}),
    globals: Object.fromEntries(['createCore', ...pageScripts.slice(0, i).flatMap(([, d]) => d)]
      .map(global => [global, 'readonly'])),
  },
  // What a script defines is used by the scripts after it.
  rules: defines.length
    ? { 'no-unused-vars': ['error', { varsIgnorePattern: `^(${defines.join('|')})$` }] } : {},
}));

export default [
  ...[js.configs.recommended, compat.configs['flat/recommended'],
      esX.configs['flat/no-new-in-es2023'], esX.configs['flat/no-new-in-es2024']]
    .map(config => ({ ...config, files })),
  {
    files,
    plugins: { html, 'es-x': esX },
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'script',
      globals: { ...globals.browser },
    },
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    rules: { 'es-x/no-class-static-block': 'error' },
  },
  ...pageScriptConfigs,
  {
    // Emscripten's pre-js is pasted into the glue, whose names it uses.
    files: ['web/instantiate.js'],
    languageOptions: {
      globals: { Module: 'readonly', wasmBinaryFile: 'readonly', dataURIPrefix: 'readonly',
                 readyPromiseReject: 'readonly' },
    },
  },
  {
    // The site's service worker runs in a worker's scope; the build puts its version and the
    // site's files with their SHA-256 above it (web/site/write_site.cmake).
    files: ['web/site/sw.js'],
    languageOptions: {
      globals: { ...globals.serviceworker, version: 'readonly', files: 'readonly' },
    },
  },
];
