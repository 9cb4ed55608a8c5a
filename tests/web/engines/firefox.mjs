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
    async open(url, { width, height, init }) {
      const ctx = await browser.createBrowserContext();
      const newTab = async close => {
        const page = await ctx.newPage();
        await page.setViewport({ width, height });
        for (const script of [init ?? []].flat())
          await page.evaluateOnNewDocument(script);
        const tab = tabOf(page, close ?? (() => page.close()));
        await page.goto(url);
        // Puppeteer's goBack waits for a load, which a page restored from the back-forward cache
        // never has; BiDi's traversal ends once the page is there.
        return { ...tab, page, back: () => page.mainFrame().browsingContext.traverseHistory(-1) };
      };
      // openBeside: another tab of the same context, its storage and all.
      return { ...await newTab(() => ctx.close()), openBeside: () => newTab() };
    },
    close: () => browser.close(),
  };
}
