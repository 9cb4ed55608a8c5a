// The tab's operations over a Playwright or a puppeteer page, whose calls for these are the
// same. Made before the page loads, so that its errors from the start are listed; `close` ends
// the page's context.
export function tabOf(page, close) {
  const errors = [];
  page.on('pageerror', e => errors.push(String(e)));
  page.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
  const to = (x, y) => page.mouse.move(x, y);
  return {
    evaluate: (f, ...args) => page.evaluate(`(${f})(...${JSON.stringify(args)})`),
    click: id => page.click('#' + id),
    // Space with the keyboard's focus on the control (on its input, for an option or a check box).
    key: async id => { await page.focus(`#${id} input, #${id}`); await page.keyboard.press(' '); },
    mouseDown: async (x, y, button = 'left') => { await to(x, y); await page.mouse.down({ button }); },
    mouseMove: to,
    mouseUp: async (x, y, button = 'left') => { await to(x, y); await page.mouse.up({ button }); },
    reload: () => page.reload(),
    navigate: url => page.goto(url),
    screenshot: () => page.screenshot({ type: 'png' }),
    errors: async () => errors,
    close,
  };
}
