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


describe('the centre row of the stage', () => {
  // The microphone, the callout, the hint and the text box: centred across
  // the stage, 10px apart (the callout 18px), with the stage's spare height
  // split above and below them, and never over the rows around them.
  const measure = (page: Awaited<ReturnType<typeof openState>>) => page.evaluate(() => {
    const box = (selector: string) => document.querySelector(selector)!.getBoundingClientRect();
    const stage = box('.capture-stage');
    const top = box('.capture-top');
    const bottom = box('.capture-bottom');
    const items = [...document.querySelectorAll('.capture-center > *')].map((item) => item.getBoundingClientRect());
    return {
      centres: items.map((item) => item.left + item.width / 2 - (stage.left + stage.width / 2)),
      gaps: items.slice(1).map((item, index) => item.top - items[index]!.bottom),
      above: items[0]!.top - top.bottom,
      below: bottom.top - items[items.length - 1]!.bottom,
      stageHeight: stage.height,
    };
  });

  it.each([
    { width: 1240, height: 800, stage: 580 },
    { width: 980, height: 680, stage: 520 },
  ])('in a $width x $height window', async ({ width, height, stage }) => {
    const page = await openState('local-ready', 'dark');
    await page.setViewportSize({ width, height });
    const row = await measure(page);
    for (const offset of row.centres) expect(Math.abs(offset)).toBeLessThan(1);
    expect(row.gaps).toEqual([18, ...row.gaps.slice(1).map(() => 10)]);
    expect(row.above).toBeGreaterThanOrEqual(18);
    expect(Math.abs(row.above - row.below)).toBeLessThan(1);
    expect(row.stageHeight).toBeGreaterThanOrEqual(stage);

    // A text box made taller grows the stage instead of running into the bottom row.
    await page.locator('.live-text').evaluate((text) => {
      (text as HTMLElement).style.height = '420px';
    });
    const grown = await measure(page);
    expect(grown.stageHeight).toBeGreaterThan(row.stageHeight);
    expect(grown.below).toBeGreaterThanOrEqual(18);
    expect(grown.above).toBeGreaterThanOrEqual(18);
    await page.close();
  });
});
