// Debian's Firefox ESR, headless, driven by puppeteer-core over WebDriver BiDi. Each page opens
// in a new browser context; its puppeteer `page` is there for what only the protocol offers (the
// accessibility tree's queries).
import puppeteer from 'puppeteer-core';
import { tabOf } from './shared.mjs';

export async function launch() {
  const browser = await puppeteer.launch({
    browser: 'firefox', protocol: 'webDriverBiDi', headless: true,
    executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr' });
  return {
    async open(url, { width, height }) {
      const ctx = await browser.createBrowserContext();
      const page = await ctx.newPage();
      await page.setViewport({ width, height });
      const tab = tabOf(page, () => ctx.close());
      await page.goto(url);
      return { ...tab, page };
    },
    close: () => browser.close(),
  };
}
