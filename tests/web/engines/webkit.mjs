// WebKitGTK: Debian's MiniBrowser in automation mode, on a virtual display of its own, driven by
// selenium-webdriver through WebKitWebDriver. Each page opens in a session (a browser) of its
// own. `env` is added to the driver's environment, which the browser inherits.
//
// Each tab's selenium `session` is there for what only WebDriver offers (an element's computed
// role and name).
//
// WebKitWebDriver speaks classic WebDriver only, which reports no page errors: each page gets a
// listener for errors, unhandled rejections and console.error once it has loaded, so an error
// while it loads shows only in what the test checks of the page (that it starts at all).
import { Builder, Button, Key, Origin } from 'selenium-webdriver';
import { spawn } from 'node:child_process';
import net from 'node:net';
import { startXvfb } from './xvfb.mjs';

const miniBrowser = process.env.MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// A loopback address of this process's own, made from its id, so that no other test's driver
// can listen there, and a port that is free on it.
const host = `127.${1 + (process.pid >> 16 & 63)}.${process.pid >> 8 & 255}.${process.pid & 255}`;

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer().once('error', reject);
    server.listen(0, host, () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function whenListening(port, driver) {
  for (const end = Date.now() + 10000; Date.now() < end;) {
    if (driver.exitCode !== null)
      throw new Error(`WebKitWebDriver ended (${driver.exitCode})`);
    const up = await new Promise(resolve => net.connect(port, host)
      .once('connect', function () { this.end(); resolve(true); })
      .once('error', () => resolve(false)));
    if (up)
      return;
    await new Promise(r => setTimeout(r, 50));
  }
  throw new Error('WebKitWebDriver does not listen');
}

// A page the browser kept for Back has its listener still.
function collectErrors() {
  if (window.testErrors)
    return;
  window.testErrors = [];
  addEventListener('error', e => testErrors.push(String(e.message)));
  addEventListener('unhandledrejection', e => testErrors.push(String(e.reason)));
  const error = console.error;
  console.error = (...args) => {
    testErrors.push(args.join(' '));
    error.apply(console, args);
  };
}

export async function launch(env = {}) {
  const xvfb = await startXvfb();
  const port = await freePort();
  // It holds one session at a time; a page that a failed test left open gives way to the next.
  // Its browsers outlive it but not their display, which ends them.
  const driver = spawn('WebKitWebDriver',
                       [`--host=${host}`, `--port=${port}`, '--replace-on-new-session'], {
    stdio: ['ignore', 'ignore', 'inherit'], env: { ...process.env, DISPLAY: xvfb.display, ...env } });
  const stop = () => { driver.kill('SIGKILL'); xvfb.stop(); };
  process.once('exit', stop);
  await whenListening(port, driver);

  return {
    // `pageLoad`: how long a navigation may take, in ms (WebDriver's default is 300 s).
    async open(url, { width, height, pageLoad = 300_000 }) {
      // A browser that cannot start (its display gone) leaves the driver waiting: the test fails
      // after a minute instead.
      let timer;
      const session = await Promise.race([
        new Builder().usingServer(`http://${host}:${port}`).withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
        }).build(),
        new Promise((_, reject) => {
          timer = setTimeout(() => reject(new Error('MiniBrowser did not start')), 60_000);
        }),
      ]).finally(() => clearTimeout(timer));
      // The window's size is its outer size: the toolbar's height is added to it.
      // A script may wait as long as the tests' own waits, on a machine as loaded as CI's.
      await session.manage().setTimeouts({ script: 120000, pageLoad });
      const window = session.manage().window();
      await window.setRect({ width, height });
      const [innerWidth, innerHeight] = await session.executeScript('return [innerWidth, innerHeight]');
      await window.setRect({ width: 2 * width - innerWidth, height: 2 * height - innerHeight });

      // The errors of the pages the tab has left.
      const earlier = [];
      const leave = async () =>
        earlier.push(...await session.executeScript('return window.testErrors?.splice(0) ?? []'));
      const load = async go => {
        await go();
        await session.executeScript(`(${collectErrors})()`);
      };
      await load(() => session.get(url));
      // Each call is one action sequence, the moves taking no time.
      const act = build => build(session.actions({ async: true })).perform();
      const at = (x, y) => ({ x, y, origin: Origin.VIEWPORT, duration: 0 });
      const buttons = { left: Button.LEFT, right: Button.RIGHT };
      return {
        session,
        async evaluate(f, ...args) {
          const { value, error } = await session.executeAsyncScript(`
            const done = arguments[arguments.length - 1];
            Promise.resolve().then(() => (${f})(...arguments[0]))
              .then(value => done({ value }), e => done({ error: String(e?.stack ?? e) }));`, args);
          if (error !== undefined)
            throw new Error(error);
          return value;
        },
        click: id => session.findElement({ id }).click(),
        async key(id) {
          const [input] = await session.findElements({ css: `#${id} input` });
          await (input ?? await session.findElement({ id })).sendKeys(Key.SPACE);
        },
        mouseDown: (x, y, button = 'left') => act(a => a.move(at(x, y)).press(buttons[button])),
        mouseMove: (x, y) => act(a => a.move(at(x, y))),
        mouseUp(x, y, button = 'left') {
          if (button !== 'left')
            throw new Error('WebKitWebDriver releases the left button instead of any other');
          return act(a => a.move(at(x, y)).release(buttons[button]));
        },
        // The release of any other button arrives as the left button's, and the browser holds
        // that button down from then on: the pointer stays with the element it was pressed on.
        rightButtonSticks: true,
        async reload() {
          await leave();
          await load(() => session.navigate().refresh());
        },
        // Opens `url` in the same browser, which keeps what the earlier pages stored.
        async navigate(url) {
          await leave();
          await load(() => session.get(url));
        },
        async back() {
          await leave();
          await load(() => session.navigate().back());
        },
        errors: async () => [...earlier, ...await session.executeScript('return testErrors')],
        screenshot: async () => Buffer.from(await session.takeScreenshot(), 'base64'),
        close: () => session.quit(),
      };
    },
    close: async () => stop(),
  };
}
