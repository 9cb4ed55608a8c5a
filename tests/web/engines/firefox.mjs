// Debian's Firefox ESR, headless, driven by puppeteer-core over WebDriver BiDi. Each page opens
// in a new browser context.
import puppeteer from 'puppeteer-core';
import { collectErrors, mouseOf } from './shared.mjs';

export async function launch() {
  const browser = await puppeteer.launch({
    browser: 'firefox', protocol: 'webDriverBiDi', headless: true,
    executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr' });
  return {
    async open(url, { width, height }) {
      const ctx = await browser.createBrowserContext();
      const page = await ctx.newPage();
      await page.setViewport({ width, height });
      const errors = collectErrors(page);
      await page.goto(url);
      return {
        evaluate: (f, ...args) => page.evaluate(f, ...args),
        click: id => page.click('#' + id),
        ...mouseOf(page),
        reload: () => page.reload(),
        errors: async () => errors,
        close: () => ctx.close(),
      };
    },
    close: () => browser.close(),
  };
}
