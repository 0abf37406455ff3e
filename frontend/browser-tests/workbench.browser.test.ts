import { describe, expect, inject, it } from 'vitest';
import { interfaceTexts } from '../src/core/texts/allInterfaceTexts';
import type { DisplayLocale } from '../src/core/texts/displayLocales';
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

describe('the hint under the microphone button', () => {
  it.each<DisplayLocale>(['en', 'ja', 'zh', 'fr'])('is one %s sentence with the dictation key drawn inside it', async (locale) => {
    const page = await browser.newPage();
    await page.goto(`${origin}/`);
    await page.evaluate((settings) => {
      localStorage.clear();
      localStorage.setItem('sevanto-settings-v4', JSON.stringify(settings));
    }, { displayLocale: locale, onboardingCompleted: true });
    await page.reload();
    const hint = page.locator('.capture-hint');
    const key = (await hint.locator('kbd.key-cap').textContent()) ?? '';
    expect(key).not.toBe('');
    expect(await hint.textContent()).toBe(interfaceTexts[locale].captureHint.tapMicOrPress(key));
    await page.close();
  });
});

