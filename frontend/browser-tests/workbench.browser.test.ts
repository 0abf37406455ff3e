import { describe, expect, inject, it } from 'vitest';
import { usePreviewBrowser } from './usePreviewBrowser';

const origin = inject('previewOrigin');
const browser = usePreviewBrowser();

async function openState(state: string, appearance: string) {
  const page = await browser.newPage();
  await page.setViewportSize({ width: 1240, height: 800 });
  await page.goto(`${origin}/?view=workbench&state=${state}&appearance=${appearance}`);
  await page.locator('.dictation-workspace').waitFor();
  await page.evaluate(() => document.fonts.ready);
  return page;
}

describe('the dictation view in its states', () => {
  it.each(['local-ready', 'setup-needed', 'nimbrel', 'locked', 'recording'].flatMap((state) => [
    [state, 'dark'],
    [state, 'glass-light'],
  ]))('%s in %s', async (state, appearance) => {
    const page = await openState(state, appearance);
    const shot = await browser.screenshot(page, `workbench-${state}-${appearance}`);
    console.info(`screenshot: ${shot}`);
    expect(browser.pageErrors).toEqual([]);
    await page.close();
  });
});
