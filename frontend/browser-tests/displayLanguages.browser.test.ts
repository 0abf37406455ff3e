// The main window and the companion in each display language: no label
// cut off, no table text left in English after a switch, the companion card
// in its fixed size. Screenshots of the languages a reader checks by eye.
import type { Page } from 'playwright-core';
import { describe, expect, inject, it } from 'vitest';
import { displayLocaleNames, type DisplayLocale } from '../src/core/texts/displayLocales';
import type { InterfaceTexts } from '../src/core/texts/InterfaceTexts';
import { en } from '../src/core/texts/locales/en';
import { shownTextsOf } from '../src/core/texts/textLeaves';
import { interfaceTexts } from '../src/core/texts/allInterfaceTexts';
import { usePreviewBrowser } from './usePreviewBrowser';

const origin = inject('previewOrigin');
const browser = usePreviewBrowser();
const kSettingsKey = 'sevanto-settings-v4';

const translations = (Object.entries(interfaceTexts) as [DisplayLocale, InterfaceTexts][]).filter(([locale]) => locale !== 'en');
const kScreenshotLocales: readonly DisplayLocale[] = ['de', 'fr', 'zh', 'ja', 'ko'];

/** A fresh profile in `locale`, with `extra` settings, opened at its first screen; `prepare` goes first. */
async function openIn(locale: DisplayLocale, extra: Record<string, unknown> = {}, prepare?: (page: Page) => Promise<void>): Promise<Page> {
  const page = await browser.newPage();
  await prepare?.(page);
  page.setDefaultTimeout(5000);
  await page.setViewportSize({ width: 1240, height: 800 });
  await page.goto(`${origin}/`);
  await page.evaluate(
    ([key, settings]) => {
      localStorage.clear();
      localStorage.setItem(key, JSON.stringify(settings));
    },
    [kSettingsKey, { displayLocale: locale, ...extra }] as const,
  );
  await page.reload();
  return page;
}

/**
 * Buttons, chips, tabs, headings and card texts whose text runs past their
 * box: the element's own text and how far it overflows.
 */
function clippedTexts(page: Page): Promise<string[]> {
  return page.evaluate(() => {
    const selector = [
      'button', '[role="tab"]', '[role="radio"]', '[role="switch"]', 'h1', 'h2', 'h3', 'h4',
      '[class*="chip"]', '[class*="badge"]', '[class*="card"] strong', '[class*="card"] span', '[class*="card"] p',
    ].join(',');
    return [...document.querySelectorAll<HTMLElement>(selector)]
      .filter((element) => element.clientWidth > 0 && element.getClientRects().length > 0)
      .filter((element) => (element.textContent ?? '').trim() !== '')
      .filter((element) => element.scrollWidth > element.clientWidth + 1)
      .map((element) => `${element.tagName.toLowerCase()}.${element.className} "${element.textContent!.trim()}" +${element.scrollWidth - element.clientWidth}px`);
  });
}

/** The texts on screen (text, aria-label, title, placeholder), each trimmed. */
function textsOnScreen(page: Page): Promise<string[]> {
  return page.evaluate(() => {
    const found: string[] = [];
    for (const element of document.querySelectorAll<HTMLElement>('body *')) {
      if (element.getClientRects().length === 0) continue;
      const own = [...element.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE).map((node) => node.textContent).join('');
      for (const text of [own, ...['aria-label', 'title', 'placeholder'].map((name) => element.getAttribute(name) ?? '')]) {
        if (text.trim() !== '') found.push(text.trim());
      }
    }
    return found;
  });
}

/**
 * The browser preview's stand-in for the native side answers as the desktop's
 * native side does, in English: its refusals and engine status are not the page's texts.
 */
const isNativeStandIn = (path: string) => path.startsWith('preview.refusals.') || path === 'preview.quorvelSetupHint';

/** The English table texts a language words otherwise: any of them on screen is left untranslated. */
function englishOnlyTexts(texts: InterfaceTexts): Set<string> {
  const own = new Set(shownTextsOf(texts).map((shown) => shown.text));
  const english = shownTextsOf(en).filter((shown) => shown.args.length === 0 && !isNativeStandIn(shown.path));
  return new Set(english.filter((shown) => !own.has(shown.text)).map((shown) => shown.text));
}

async function shoot(page: Page, name: string) {
  await page.evaluate(() => document.fonts.ready);
  console.info(`screenshot: ${await browser.screenshot(page, name)}`);
}

async function openView(page: Page, label: string) {
  await page.getByRole('navigation').first().getByRole('button', { name: label, exact: true }).click();
}

/** Keeps every text the page puts into its document, from the first one on, in `window.textsSeen`. */
async function watchTexts(page: Page) {
  await page.addInitScript(() => {
    const seen: string[] = [];
    (window as unknown as { textsSeen: string[] }).textsSeen = seen;
    const note = (node: Node) => {
      const walker = document.createTreeWalker(node, NodeFilter.SHOW_TEXT | NodeFilter.SHOW_ELEMENT);
      for (let current: Node | null = walker.currentNode; current !== null; current = walker.nextNode()) {
        if (current.nodeType === Node.TEXT_NODE) seen.push((current.textContent ?? '').trim());
        else if (current instanceof Element) for (const name of ['aria-label', 'title', 'placeholder']) seen.push((current.getAttribute(name) ?? '').trim());
      }
    };
    new MutationObserver((records) => {
      for (const record of records) {
        if (record.type === 'childList') record.addedNodes.forEach(note);
        else note(record.target);
      }
    }).observe(document, { childList: true, subtree: true, characterData: true, attributes: true });
  });
}

describe('each display language', () => {
  it('(the clip check itself finds a label cut off, and a label that fits passes)', async () => {
    const page = await openIn('en');
    await page.getByRole('heading', { level: 1 }).first().waitFor();
    await page.evaluate(() => {
      for (const width of ['40px', 'auto']) {
        const button = document.createElement('button');
        Object.assign(button.style, { width, whiteSpace: 'nowrap', overflow: 'hidden', display: 'inline-block' });
        button.className = `probe-${width}`;
        button.textContent = 'Einrichtung überspringen';
        document.body.append(button);
      }
    });
    expect((await clippedTexts(page)).filter((text) => text.includes('probe'))).toEqual([
      expect.stringMatching(/^button\.probe-40px "Einrichtung überspringen" \+\d+px$/),
    ]);
    await page.close();
  });

  it.each(translations)('%s cuts off no label on the onboarding, dictation, settings, history and dictionary screens', async (locale, texts) => {
    const clipped: Record<string, string[]> = {};
    const check = async (page: Page, screen: string) => {
      clipped[screen] = await clippedTexts(page);
      if (kScreenshotLocales.includes(locale)) await shoot(page, `language-${locale}-${screen}`);
    };

    const fresh = await openIn(locale);
    await fresh.getByRole('heading', { level: 1 }).first().waitFor();
    await check(fresh, 'onboarding');
    await fresh.close();

    const page = await openIn(locale, { onboardingCompleted: true });
    await page.locator('.dictation-workspace').waitFor();
    await check(page, 'dictation');
    await openView(page, texts.nav.settings);
    for (const section of [texts.settingsSections.engine, texts.settingsSections.privacy, texts.settingsSections.companion]) {
      const tab = page.getByRole('navigation').getByRole('button', { name: section, exact: true });
      if ((await tab.count()) > 0) await tab.click();
      await check(page, `settings-${section}`);
    }
    await openView(page, texts.nav.history);
    await check(page, 'history');
    await openView(page, texts.nav.dictionary);
    await check(page, 'dictionary');
    expect(clipped).toEqual(Object.fromEntries(Object.keys(clipped).map((screen) => [screen, []])));
    expect(browser.pageErrors).toEqual([]);
    await page.close();
  });

  it.each(translations)('%s: a switch in the open window leaves no table text in English, and the fixed English ones as they are', async (locale, texts) => {
    const page = await openIn('en', { onboardingCompleted: true });
    await page.locator('.dictation-workspace').waitFor();
    await openView(page, en.nav.settings);
    await page.getByRole('navigation').getByRole('button', { name: en.settingsSections.appearance, exact: true }).click();
    await page.getByRole('combobox', { name: en.settingsDisplayTitle }).selectOption({ label: displayLocaleNames[locale] });
    const englishOnly = englishOnlyTexts(texts);
    const leftInEnglish: Record<string, string[]> = {};
    let historyScreen: string[] = [];
    const views = [['dictation', texts.nav.dictation], ['settings', texts.nav.settings], ['history', texts.nav.history], ['dictionary', texts.nav.dictionary]];
    for (const [view, label] of views) {
      await openView(page, label!);
      await page.getByRole('heading', { level: 1, name: texts.views[view as 'history'] }).waitFor();
      const onScreen = await textsOnScreen(page);
      leftInEnglish[view!] = onScreen.filter((text) => englishOnly.has(text));
      if (view === 'history') historyScreen = onScreen;
    }
    expect(leftInEnglish).toEqual({ dictation: [], settings: [], history: [], dictionary: [] });
    expect(historyScreen).toContain(texts.historyView.empty);
    expect(browser.pageErrors).toEqual([]);
    await page.close();
  });
});

describe('a saved display language', () => {
  const onboarding = { extra: {}, selector: '.onboarding', shows: (texts: InterfaceTexts) => texts.onboardingWizard.skipSetup };
  const dictation = { extra: { onboardingCompleted: true }, selector: '.dictation-workspace', shows: (texts: InterfaceTexts) => texts.nav.dictation };
  it.each([
    ['de', 'onboarding', onboarding],
    ['de', 'dictation', dictation],
    ['ja', 'dictation', dictation],
  ] as const)('%s is the %s screen\'s first paint: no English table text is ever shown before it', async (locale, _screen, { extra, selector, shows }) => {
    const page = await openIn(locale, extra, watchTexts);
    await page.locator(selector).waitFor();
    const seen = await page.evaluate(() => (window as unknown as { textsSeen: string[] }).textsSeen);
    const texts = interfaceTexts[locale];
    expect(seen.filter((text) => englishOnlyTexts(texts).has(text))).toEqual([]);
    expect(seen).toContain(shows(texts));
    expect(browser.pageErrors).toEqual([]);
    await page.close();
  });
});

describe('the companion card', () => {
  it.each(['de', 'ja'] as DisplayLocale[])('in %s keeps within 300 × 104 with no text cut off, in every phase', async (locale) => {
    const faults: Record<string, unknown> = {};
    for (const phase of ['idle', 'recording', 'processing', 'complete', 'error', 'blocked']) {
      const page = await browser.newPage();
      await page.goto(`${origin}/?view=companion&mode=card&phase=${phase}&avatar=dog&motion=off&locale=${locale}`);
      const box = page.locator('.companion-preview-window');
      await box.waitFor();
      await page.waitForTimeout(300);
      const size = await box.evaluate((element: HTMLElement) => [element.offsetWidth, element.offsetHeight]);
      const clipped = await page.evaluate(() =>
        [...document.querySelectorAll<HTMLElement>('.companion-preview-window *')]
          .filter((element) => element.clientWidth > 0 && (element.textContent ?? '').trim() !== '' && element.children.length === 0)
          .filter((element) => element.scrollWidth > element.clientWidth + 1 && getComputedStyle(element).textOverflow !== 'ellipsis')
          .map((element) => element.textContent!.trim()),
      );
      if (size[0]! > 300 || size[1]! > 104 || clipped.length > 0) faults[phase] = { size, clipped };
      if (phase === 'recording' || phase === 'error') await shoot(page, `language-${locale}-companion-${phase}`);
      await page.close();
    }
    expect(faults).toEqual({});
  });
});
