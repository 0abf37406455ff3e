// The first-start walk-through in the browser preview, from a fresh profile:
// each step as a user meets it, reloads, the Nimbrel choice and its lock, and
// screenshots of each step the preview reaches in both appearances.
import type { Page } from 'playwright-core';
import { describe, expect, inject, it } from 'vitest';
import { usePreviewBrowser } from './usePreviewBrowser';

const origin = inject('previewOrigin');
const browser = usePreviewBrowser();
const kSettingsKey = 'sevanto-settings-v4';

/** A fresh profile at "choose"; `stored` is written into the settings record first. */
async function openFresh(stored: Record<string, unknown> = {}): Promise<Page> {
  const page = await browser.newPage();
  await page.setViewportSize({ width: 1240, height: 800 });
  await page.goto(`${origin}/`);
  await page.evaluate(({ key, record }) => {
    localStorage.clear();
    if (Object.keys(record).length > 0) localStorage.setItem(key, JSON.stringify(record));
  }, { key: kSettingsKey, record: stored });
  await page.reload();
  await page.locator('.onboarding').waitFor();
  return page;
}

/** The step's heading, once it has the focus. */
async function focusedHeading(page: Page): Promise<string | null> {
  await page.waitForFunction(() => document.activeElement?.tagName === 'H1');
  return page.evaluate(() => document.activeElement?.textContent ?? null);
}

const litMark = (page: Page) => page.locator('.onboarding-mark[data-lit="true"]').textContent();
const stored = (page: Page) => page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? '{}'), kSettingsKey);

async function shoot(page: Page, name: string) {
  await page.evaluate(() => document.fonts.ready);
  console.info(`screenshot: ${await browser.screenshot(page, name)}`);
}

describe('the onboarding in the browser preview', () => {
  it('walks from "choose" through scan and pick (the preview refuses the download), Skip and Share to the main window', async () => {
    const page = await openFresh();
    expect(await focusedHeading(page)).toBe('Choose your engine');
    expect(await litMark(page)).toBe('1');
    expect(await page.locator('.onboarding-step p').allTextContents()).toEqual([
      'Local transcribes on this device; audio never leaves it.',
      'Nimbrel uploads recordings to cloud providers for speed. It is optional and can be added later.',
    ]);

    await page.getByRole('button', { name: 'Set up Local' }).click();
    expect(await focusedHeading(page)).toBe('Looking at your computer');
    expect(await litMark(page)).toBe('2');
    await page.locator('.onboarding-facts').waitFor();
    const facts = await page.locator('.onboarding-facts li').allTextContents();
    expect(facts[0]).toMatch(/^CPU · \d+ cores$/);
    expect(facts[1]).toMatch(/^RAM · (\d+ GB|Unknown)$/);
    expect(facts[2]).toBe('GPU · Not detected');

    await page.getByRole('button', { name: 'Continue →' }).click();
    expect(await focusedHeading(page)).toBe('Recommended for your hardware');
    expect(await litMark(page)).toBe('3');
    await page.getByRole('button', { name: 'Download & set up' }).click();
    const alert = page.getByRole('alert');
    await alert.waitFor();
    expect(await alert.textContent()).toBe('Quorvel model download requires the desktop app runtime.');
    expect(await page.getByRole('button', { name: 'Try setup again' }).isEnabled()).toBe(true);

    await page.getByRole('button', { name: 'Skip setup' }).click();
    expect(await focusedHeading(page)).toBe('One last thing');
    expect(await litMark(page)).toBe('4');
    expect(await page.getByRole('button', { name: 'Start at login' }).count()).toBe(0);
    await page.getByRole('button', { name: 'Share', exact: true }).click();
    await page.locator('.app-shell').waitFor();
    expect(await stored(page)).toMatchObject({ onboardingCompleted: true, anonymousUsageStatsEnabled: true });

    await page.reload();
    await page.locator('.app-shell').waitFor();
    expect(await page.locator('.onboarding').count()).toBe(0);
    await page.close();
  });

  it('a reload mid-way starts again at "choose"', async () => {
    const page = await openFresh();
    await page.getByRole('button', { name: 'Set up Local' }).click();
    await page.getByRole('button', { name: 'Continue →' }).click();
    await page.getByRole('button', { name: 'Download & set up' }).waitFor();
    await page.reload();
    expect(await focusedHeading(page)).toBe('Choose your engine');
    expect(await stored(page)).toMatchObject({ onboardingCompleted: false });
    await page.close();
  });

  it('Set up Nimbrel asks first: Keep Local stays, Use Nimbrel ends in Nimbrel mode; locked, it is not offered', async () => {
    const page = await openFresh();
    await page.getByRole('button', { name: 'Set up Nimbrel' }).click();
    const dialog = page.getByRole('dialog', { name: 'Upload recordings for faster transcription?' });
    await dialog.waitFor();
    await page.getByRole('button', { name: 'Keep Local' }).click();
    await dialog.waitFor({ state: 'detached' });
    expect(await page.locator('.onboarding[data-step="choose"]').count()).toBe(1);
    expect(await stored(page)).toMatchObject({ onboardingCompleted: false, transcriptionMode: 'local' });

    await page.getByRole('button', { name: 'Set up Nimbrel' }).click();
    await page.getByRole('button', { name: 'Use Nimbrel' }).click();
    await page.locator('.app-shell').waitFor();
    expect(await stored(page)).toMatchObject({ onboardingCompleted: true, transcriptionMode: 'nimbrel' });
    await page.close();

    const locked = await openFresh({ nimbrelLocked: true });
    expect(await focusedHeading(locked)).toBe('Choose your engine');
    expect(await locked.getByRole('button', { name: 'Set up Nimbrel' }).count()).toBe(0);
    expect(await locked.getByRole('button', { name: 'Skip setup' }).count()).toBe(1);
    await locked.close();
  });

  it.each(['dark', 'glass-light'] as const)('shows each step the preview reaches in %s', async (appearance) => {
    const page = await openFresh({ appearanceMode: appearance });
    await focusedHeading(page);
    await shoot(page, `onboarding-choose-${appearance}`);
    await page.getByRole('button', { name: 'Set up Local' }).click();
    await page.locator('.onboarding-facts').waitFor();
    await shoot(page, `onboarding-scan-${appearance}`);
    await page.getByRole('button', { name: 'Continue →' }).click();
    await page.getByRole('button', { name: 'Download & set up' }).click();
    await page.getByRole('alert').waitFor();
    await shoot(page, `onboarding-pick-failed-${appearance}`);
    await page.getByRole('button', { name: 'Skip setup' }).click();
    await page.getByRole('button', { name: "Don't share" }).waitFor();
    await shoot(page, `onboarding-share-${appearance}`);
    await page.close();
  });
});
