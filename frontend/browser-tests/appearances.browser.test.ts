import type { Page } from 'playwright-core';
import { describe, expect, inject, it } from 'vitest';
import { appearanceSampleHtml } from './appearanceSample';
import { addCompanionShell, usePreviewBrowser } from './usePreviewBrowser';

const origin = inject('previewOrigin');
const browser = usePreviewBrowser();

/** The built page with its style sheet, its body replaced by both appearances side by side. */
async function openSideBySide(size = { width: 1800, height: 1000 }): Promise<Page> {
  const page = await browser.newPage();
  await page.setViewportSize(size);
  await page.goto(`${origin}/`);
  await page.locator('.onboarding').waitFor();
  const html = `<div style="display: grid; grid-template-columns: 1fr 1fr; grid-template-rows: 100%; height: 100%">${appearanceSampleHtml('dark')}${appearanceSampleHtml('glass-light')}</div>`;
  await page.evaluate((markup) => {
    // The page's own appearance mark would reach into both samples.
    delete document.body.dataset.appearance;
    document.body.innerHTML = markup;
  }, html);
  await page.evaluate(() => document.fonts.ready);
  return page;
}

/** Computed styles of the first match of a selector in each appearance's layout (itself included), dark first. */
function stylesIn(page: Page, selector: string, properties: string[]) {
  return page.evaluate(
    ({ selector, properties }) =>
      ['dark', 'glass-light'].map((mode) => {
        const layout = document.querySelector(`[data-appearance="${mode}"]`);
        const element = layout?.matches(selector) ? layout : layout?.querySelector(selector);
        if (!element) throw new Error(`no ${selector} under ${mode}`);
        const style = getComputedStyle(element);
        return properties.map((property) => style.getPropertyValue(property).trim());
      }),
    { selector, properties },
  );
}

describe('the two appearances', () => {
  it('show Midnight and Liquid Glass side by side with their own palettes', async () => {
    const page = await openSideBySide();
    const shot = await browser.screenshot(page, 'appearances-side-by-side');
    console.info(`screenshot: ${shot}`);

    const layout = await page.evaluate(() =>
      [...document.querySelectorAll<HTMLElement>('.app-shell')].map((shell) => {
        const style = getComputedStyle(shell);
        return [shell.dataset.appearance, style.getPropertyValue('--canvas').trim(), style.colorScheme, style.backgroundColor];
      }),
    );
    expect(layout).toEqual([
      ['dark', '#0a0a0c', 'dark', 'rgb(10, 10, 12)'],
      ['glass-light', '#d1d8dd', 'light', 'rgb(209, 216, 221)'],
    ]);
    expect(await stylesIn(page, '.app-shell', ['grid-template-columns'])).toEqual([
      [expect.stringMatching(/^72px /)],
      [expect.stringMatching(/^72px /)],
    ]);
    expect(await stylesIn(page, '.text-button.primary', ['background-color', 'color'])).toEqual([
      ['rgb(167, 139, 250)', 'rgb(10, 10, 12)'],
      ['rgb(17, 20, 23)', 'rgb(246, 248, 250)'],
    ]);
    expect(await stylesIn(page, '.side-panel', ['border-top-left-radius', 'backdrop-filter'])).toEqual([
      ['24px', 'none'],
      ['34px', 'blur(28px) saturate(1.45)'],
    ]);
    expect([browser.pageErrors, browser.blockedRequests]).toEqual([[], []]);
    await page.close();
  });

  it('outline a control focused from the keyboard in the accent of its appearance', async () => {
    const page = await openSideBySide();
    // A key press first, so that focus moved by script counts as keyboard focus.
    await page.keyboard.press('Tab');
    const outlineOf = (mode: string) =>
      page.evaluate((mode) => {
        const button = document.querySelector<HTMLElement>(`[data-appearance="${mode}"] .nav-button`)!;
        button.focus();
        const style = getComputedStyle(button);
        return [button.matches(':focus-visible'), style.outlineStyle, style.outlineWidth, style.outlineOffset, style.outlineColor];
      }, mode);
    const dark = await outlineOf('dark');
    const light = await outlineOf('glass-light');
    expect([dark, light]).toEqual([
      [true, 'solid', '2px', '2px', 'rgb(167, 139, 250)'],
      [true, 'solid', '2px', '2px', 'rgb(17, 20, 23)'],
    ]);
    await page.close();
  });

  it('follow the breakpoints of narrow and short windows', async () => {
    const measure = (page: Page) =>
      page.evaluate(() => {
        const style = (selector: string) => getComputedStyle(document.querySelector(`[data-appearance="dark"] ${selector}`)!);
        return {
          topbar: style('.topbar').flexDirection,
          engineColumns: style('.engine-mode-selector').gridTemplateColumns.split(' ').length,
          setupColumns: style('.local-setup-strip').gridTemplateColumns.split(' ').length,
          captureButton: style('.capture-button').width,
          stageMinHeight: style('.capture-stage').minHeight,
        };
      });
    const wide = await openSideBySide({ width: 1800, height: 1000 });
    const narrow = await openSideBySide({ width: 700, height: 1000 });
    const short = await openSideBySide({ width: 1800, height: 740 });
    expect([await measure(wide), await measure(narrow), await measure(short)]).toEqual([
      { topbar: 'row', engineColumns: 2, setupColumns: 4, captureButton: '88px', stageMinHeight: '580px' },
      { topbar: 'column', engineColumns: 1, setupColumns: 2, captureButton: '88px', stageMinHeight: '580px' },
      { topbar: 'row', engineColumns: 2, setupColumns: 4, captureButton: '72px', stageMinHeight: '520px' },
    ]);
    await Promise.all([wide.close(), narrow.close(), short.close()]);
  });

  it('leave the companion window transparent and on the dark palette', async () => {
    const page = await browser.newPage();
    await addCompanionShell(page);
    await page.goto(`${origin}/`);
    await page.locator('.companion-card').waitFor();
    const companion = await page.evaluate(() => {
      const body = getComputedStyle(document.body);
      const root = getComputedStyle(document.documentElement);
      return [
        document.body.dataset.appearance ?? null,
        body.backgroundColor,
        body.overflow,
        root.getPropertyValue('--canvas').trim(),
        getComputedStyle(document.querySelector('.companion-card')!).backgroundColor,
      ];
    });
    expect(companion).toEqual([null, 'rgba(0, 0, 0, 0)', 'hidden', '#0a0a0c', 'rgba(14, 14, 18, 0.92)']);
    await page.close();
  });
});
