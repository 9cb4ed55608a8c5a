// What the Chromium and the Firefox adapters share: Playwright's and puppeteer's pages have the
// same calls for these.

// Errors of the page and of its console, as they come.
export function collectErrors(page) {
  const errors = [];
  page.on('pageerror', e => errors.push(String(e)));
  page.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
  return errors;
}

// The tab's mouse operations at page coordinates.
export function mouseOf(page) {
  const to = (x, y) => page.mouse.move(x, y);
  return {
    mouseDown: async (x, y, button = 'left') => { await to(x, y); await page.mouse.down({ button }); },
    mouseMove: to,
    mouseUp: async (x, y, button = 'left') => { await to(x, y); await page.mouse.up({ button }); },
  };
}
