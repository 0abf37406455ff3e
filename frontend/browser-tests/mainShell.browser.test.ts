// The main window's shell in the browser preview, driven as a user drives it:
// past the onboarding, the views by mouse and keyboard, the Nimbrel
// consent dialog, the lock, and a dictation from the microphone button with
// Chromium's fake microphone against a stand-in Nimbrel service on loopback.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, inject, it } from 'vitest';
import { startFakeService, type FakeService } from './startFakeService';
import { openWorkbench as openPreviewWorkbench } from './openWorkbench';
import { skipOnboarding, usePreviewBrowser } from './usePreviewBrowser';

const origin = inject('previewOrigin');
const nimbrelOrigin = inject('nimbrelOrigin');
const browser = usePreviewBrowser();
let service: FakeService;

beforeAll(async () => {
  service = await startFakeService(Number(new URL(nimbrelOrigin).port));
  service.reply = () => ({ status: 200, json: { text: 'the fake service heard you', fallbackUsed: false } });
});

afterAll(async () => {
  await service?.close();
});

/** A fresh profile past the onboarding (skipped, nothing shared), on the dictation view. */
const openWorkbench = (appearance: 'dark' | 'glass-light' = 'dark') => openPreviewWorkbench(browser, origin, appearance);

const modeOf = (page: Page) =>
  page.evaluate(() => document.querySelector('[role="radio"][aria-checked="true"] strong')?.textContent ?? null);
const heading = (page: Page) => page.locator('.topbar h1').textContent();
const focusedLabel = (page: Page) =>
  page.evaluate(() => document.activeElement?.getAttribute('aria-label') ?? document.activeElement?.textContent ?? null);

async function shoot(page: Page, name: string) {
  await page.evaluate(() => document.fonts.ready);
  console.info(`screenshot: ${await browser.screenshot(page, name)}`);
}

describe('the main window in the browser preview', () => {
  it('starts a fresh profile at the onboarding, then shows the workbench, and moves between views by mouse and keyboard', async () => {
    const page = await browser.newPage();
    await page.goto(`${origin}/`);
    await page.evaluate(() => localStorage.clear());
    await page.reload();
    await page.locator('.onboarding').waitFor();
    expect(await page.locator('.app-shell').count()).toBe(0);
    await skipOnboarding(page);
    await page.locator('.dictation-workspace').waitFor();
    expect(await heading(page)).toBe('Private Dictation.');
    expect(JSON.parse((await page.evaluate(() => localStorage.getItem('sevanto-settings-v4')))!).onboardingCompleted).toBe(true);

    await page.getByRole('button', { name: 'History', exact: true }).click();
    expect(await heading(page)).toBe('Local History');
    await page.getByRole('button', { name: 'Dictionary', exact: true }).click();
    expect(await heading(page)).toBe('Dictionary & Snippets');

    // Keyboard: Tab from the page's start reaches the navigation, Enter opens a view, every stop shows the focus ring.
    await page.getByRole('button', { name: 'Dictation', exact: true }).focus();
    await page.keyboard.press('Enter');
    expect(await heading(page)).toBe('Private Dictation.');
    await page.keyboard.press('Tab');
    expect(await focusedLabel(page)).toBe('History');
    const ring = await page.evaluate(() => getComputedStyle(document.activeElement!).outlineStyle);
    expect(ring).toBe('solid');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    expect(await focusedLabel(page)).toBe('Settings');
    await page.keyboard.press('Enter');
    expect(await heading(page)).toBe('Settings');

    // Every control of the workbench is a Tab stop, radio groups count once, arrows move inside them.
    await page.getByRole('button', { name: 'Dictation', exact: true }).click();
    const stops: string[] = [];
    await page.getByRole('button', { name: 'Show floating companion' }).focus();
    for (let step = 0; step < 6; step += 1) {
      await page.keyboard.press('Tab');
      stops.push((await focusedLabel(page)) ?? '');
    }
    // The top bar's update button comes first; the preview's engine has measured no tiers, so no tier picker follows the text.
    expect(stops).toEqual([
      'Check for Sevanto updates', 'Resume from history', 'HestoraAudio stays here', 'Lock Nimbrel', 'Start dictation', 'Live dictation text',
    ]);
    await page.getByRole('radio', { name: /Hestora/ }).focus();
    await page.keyboard.press('ArrowRight');
    expect(await focusedLabel(page)).toBe('NimbrelUploads for speed');
    expect(await modeOf(page)).toBe('Hestora');
    expect(browser.pageErrors).toEqual([]);
    await page.close();
  });

  it('asks before the first switch to Nimbrel, with the focus trapped; Escape declines, and an accepted answer is kept', async () => {
    const page = await openWorkbench();
    await page.getByRole('radio', { name: /Nimbrel/ }).click();
    const dialog = page.getByRole('dialog', { name: 'Upload recordings for faster transcription?' });
    await dialog.waitFor();
    const trap = await page.evaluate(() => ({
      focusInDialog: document.querySelector('.consent-dialog')!.contains(document.activeElement),
      inert: [...document.body.children].map((child) => [child.id || child.className, child.hasAttribute('inert')]),
    }));
    expect(trap).toEqual({ focusInDialog: true, inert: [['root', true], ['modal-backdrop', false]] });
    await page.keyboard.press('Tab');
    expect(await page.evaluate(() => document.querySelector('.consent-dialog')!.contains(document.activeElement))).toBe(true);
    await shoot(page, 'main-consent-dialog-dark');

    await page.keyboard.press('Escape');
    await dialog.waitFor({ state: 'detached' });
    expect(await modeOf(page)).toBe('Hestora');
    expect(await page.evaluate(() => document.querySelectorAll('[inert]').length)).toBe(0);
    expect(await focusedLabel(page)).toBe('NimbrelUploads for speed');

    await page.getByRole('radio', { name: /Nimbrel/ }).click();
    await page.getByRole('button', { name: 'Use Nimbrel' }).click();
    await dialog.waitFor({ state: 'detached' });
    expect(await modeOf(page)).toBe('Nimbrel');
    expect(await heading(page)).toBe('Nimbrel Dictation.');

    await page.reload();
    await page.getByRole('radio', { name: /Hestora/ }).click();
    expect(await modeOf(page)).toBe('Hestora');
    await page.getByRole('radio', { name: /Nimbrel/ }).click();
    expect(await modeOf(page)).toBe('Nimbrel');
    expect(await dialog.count()).toBe(0);
    await page.close();
  });

  it('dictates from the microphone button through the loopback Nimbrel service into the text, its count and History', async () => {
    const page = await openWorkbench();
    await page.evaluate(() => {
      const key = 'sevanto-settings-v4';
      const record = JSON.parse(localStorage.getItem(key) ?? '{}');
      localStorage.setItem(key, JSON.stringify({ ...record, transcriptionMode: 'nimbrel', nimbrelConsentAccepted: true }));
    });
    await page.reload();
    await page.getByRole('button', { name: 'Start dictation' }).click();
    await page.getByRole('button', { name: 'Stop dictation' }).waitFor();
    await page.locator('.capture-stage[data-phase="recording"]').waitFor();
    await shoot(page, 'main-recording-dark');
    await page.waitForTimeout(1200);
    await page.getByRole('button', { name: 'Stop dictation' }).click();
    await page.locator('.capture-stage[data-phase="complete"]').waitFor({ timeout: 15_000 });
    expect(await page.getByLabel('Live dictation text').inputValue()).toBe('The fake service heard you.');
    expect(await page.locator('.count-line').textContent()).toMatch(/^5 words · Web preview only/);
    expect(service.received.at(-1)).toMatchObject({ method: 'POST', path: '/v1/nimbrel/transcribe' });
    await shoot(page, 'main-nimbrel-complete-dark');

    await page.getByRole('button', { name: 'Resume from history' }).click();
    expect(await page.locator('.session-item .session-item__text').allTextContents()).toEqual(['The fake service heard you.']);
    await page.close();
  });

  it('locks Nimbrel from its bubble, explains the lock, and opens privacy from the explanation', async () => {
    const page = await openWorkbench();
    await page.getByRole('button', { name: 'Lock Nimbrel' }).click({ timeout: 5000 });
    const question = page.getByRole('dialog', { name: 'Lock Nimbrel?' });
    await question.waitFor({ timeout: 5000 });
    await page.keyboard.press('Escape');
    await question.waitFor({ state: 'detached' });
    expect(await focusedLabel(page)).toBe('Lock Nimbrel');

    await page.getByRole('button', { name: 'Lock Nimbrel' }).click({ timeout: 5000 });
    await question.getByRole('button', { name: 'Lock Nimbrel' }).click({ timeout: 5000 });
    await page.getByText('Nimbrel locked', { exact: true }).waitFor({ timeout: 5000 });
    expect(await page.getByRole('button', { name: 'Lock Nimbrel' }).count()).toBe(0);

    // Marked disabled for assistive technology, the option still takes a click: it opens the explanation.
    await page.getByRole('radio', { name: /Nimbrel/ }).click({ force: true });
    const explanation = page.getByRole('dialog', { name: 'Nimbrel is locked.' });
    await explanation.waitFor({ timeout: 5000 });
    expect(await page.getByRole('radio', { name: /Nimbrel/ }).getAttribute('aria-describedby')).toBe('nimbrel-locked-bubble');
    expect(await modeOf(page)).toBe('Hestora');
    await shoot(page, 'main-locked-dark');
    await page.getByRole('button', { name: 'Open Privacy settings' }).click();
    expect(await heading(page)).toBe('Settings');
    await page.close();
  });

  it.each(['dark', 'glass-light'] as const)('shows the setup-needed workbench and a Nimbrel one in %s', async (appearance) => {
    const page = await openWorkbench(appearance);
    expect(await page.locator('#engine-status').textContent()).toBe('Engine setup needed');
    await shoot(page, `main-setup-needed-${appearance}`);
    await page.evaluate(() => {
      const key = 'sevanto-settings-v4';
      const record = JSON.parse(localStorage.getItem(key) ?? '{}');
      localStorage.setItem(key, JSON.stringify({ ...record, transcriptionMode: 'nimbrel', nimbrelConsentAccepted: true }));
    });
    await page.reload();
    expect(await page.locator('#engine-status').textContent()).toBe('Nimbrel ready');
    await shoot(page, `main-nimbrel-${appearance}`);
    await page.close();
  });
});
