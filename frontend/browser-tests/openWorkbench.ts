// A main window of a fresh profile past the onboarding (skipped, nothing shared), in the
// appearance asked for, on the dictation view.
import type { Page } from 'playwright-core';
import type { PreviewBrowser } from './openPreviewBrowser';
import { skipOnboarding } from './usePreviewBrowser';

export async function openWorkbench(
  browser: Pick<PreviewBrowser, 'newPage'>,
  origin: string,
  appearance: 'dark' | 'glass-light' = 'dark',
): Promise<Page> {
  const page = await browser.newPage();
  await page.setViewportSize({ width: 1240, height: 800 });
  await page.goto(`${origin}/`);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await skipOnboarding(page);
  await page.locator('.dictation-workspace').waitFor();
  await page.evaluate((mode) => {
    const key = 'sevanto-settings-v4';
    localStorage.setItem(key, JSON.stringify({ ...JSON.parse(localStorage.getItem(key) ?? '{}'), appearanceMode: mode }));
  }, appearance);
  await page.reload();
  await page.locator('.dictation-workspace').waitFor();
  return page;
}
