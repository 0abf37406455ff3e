// The Privacy and Updates & Support sections in the browser preview, driven
// as a user drives them: changes that survive a reload, the unlock dialog,
// the way to Nimbrel from the updates section, retention pruning at once,
// the update check and the connection check, and a keyboard-only pass.
import type { Page } from 'playwright-core';
import { describe, expect, inject, it } from 'vitest';
import { usePreviewBrowser } from './usePreviewBrowser';

const origin = inject('previewOrigin');
const browser = usePreviewBrowser();
const kSettingsKey = 'sevanto-settings-v4';
const kHistoryKey = 'sevanto-local-sessions';

const session = (id: string, createdAt: string) => ({
  id, title: id, mode: 'message', language: 'en', privacyMode: 'local-only', provider: 'local-whisper',
  createdAt, durationSeconds: 3, wordCount: 2, rawText: 'raw words', text: 'Final words.',
});

/** A fresh profile past the onboarding, on the settings section asked for. */
async function openSection(section: 'Privacy' | 'Updates & Support', appearance: 'dark' | 'glass-light' = 'dark'): Promise<Page> {
  const page = await browser.newPage();
  await page.setViewportSize({ width: 1240, height: 900 });
  await page.goto(`${origin}/`);
  await page.evaluate(([key, mode]) => {
    localStorage.clear();
    localStorage.setItem(key, JSON.stringify({ onboardingCompleted: true, appearanceMode: mode }));
  }, [kSettingsKey, appearance]);
  await page.reload();
  await page.getByRole('button', { name: 'Settings', exact: true }).click();
  await page.getByRole('navigation').getByRole('button', { name: section }).click();
  return page;
}

const stored = (page: Page) => page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? '{}'), kSettingsKey);
const focused = (page: Page) =>
  page.evaluate(() => document.activeElement?.getAttribute('aria-label') ?? document.activeElement?.textContent?.trim() ?? null);
const lockSwitch = (page: Page) => page.getByRole('switch', { name: 'Lock Nimbrel' });
const hasFocus = (page: Page, name: string) =>
  page.getByRole('switch', { name }).evaluate((element) => element === document.activeElement);
// The preview sends the install census to a service no test runs here.
const pageFaults = () => browser.pageErrors.filter((error) => !error.startsWith('Failed to load resource'));

async function shoot(page: Page, name: string) {
  await page.evaluate(() => document.fonts.ready);
  console.info(`screenshot: ${await browser.screenshot(page, name)}`);
}

describe('the privacy section', () => {
  it('renders every block in order, and its choices survive a reload', async () => {
    const page = await openSection('Privacy');
    const order = await page.locator('.privacy-section > *').evaluateAll((blocks) => blocks.map((block) => block.className));
    expect(order).toEqual([
      'info-note privacy-pledge', 'privacy-lock', 'privacy-retention', 'privacy-network', 'privacy-details privacy-storage',
      'privacy-details', 'permission-list', 'fact-row',
    ]);
    // No answer in the preview: the XDG defaults and their intro.
    await page.getByText('Where your data lives on this device').click();
    await page.getByText('The standard locations for this platform.', { exact: false }).waitFor();
    expect(await page.locator('.privacy-storage__list dd').first().textContent()).toMatch(/^~\/\.local\/share\/Sevanto — /);
    await page.getByRole('button', { name: 'Open folder' }).click();
    await page.getByText('Could not open the folder.').waitFor();

    await page.getByRole('radio', { name: /Don't keep history/ }).check();
    await page.getByRole('switch', { name: 'Share usage statistics' }).check();
    await lockSwitch(page).check();
    expect(await page.locator('.privacy-lock__status').textContent()).toMatch(/^Locked since \d{1,2} \w{3} \d{4}$/);
    await page.reload();
    await page.getByRole('button', { name: 'Settings', exact: true }).click();
    await page.getByRole('navigation').getByRole('button', { name: 'Privacy' }).click();
    expect(await page.getByRole('radio', { name: /Don't keep history/ }).isChecked()).toBe(true);
    expect(await page.getByRole('switch', { name: 'Share usage statistics' }).isChecked()).toBe(true);
    expect(await lockSwitch(page).isChecked()).toBe(true);
    expect(await stored(page)).toMatchObject({ historyRetention: 'off', anonymousUsageStatsEnabled: true, nimbrelLocked: true });
    expect(pageFaults()).toEqual([]);
    await page.close();
  });

  it('asks before unlocking: Enter on opening unlocks nothing, Escape keeps the lock, focus returns to the switch', async () => {
    const page = await openSection('Privacy');
    await lockSwitch(page).focus();
    await page.keyboard.press('Space');
    expect(await lockSwitch(page).isChecked()).toBe(true);

    await page.keyboard.press('Space');
    const dialog = page.getByRole('dialog', { name: 'Unlock Nimbrel?' });
    await dialog.waitFor();
    expect(await lockSwitch(page).isChecked()).toBe(true);
    await page.keyboard.press('Enter');
    expect(await dialog.isVisible()).toBe(true);
    expect((await stored(page)).nimbrelLocked).toBe(true);
    await shoot(page, 'privacy-unlock-dialog-dark');

    await page.keyboard.press('Escape');
    await dialog.waitFor({ state: 'detached' });
    expect(await hasFocus(page, 'Lock Nimbrel')).toBe(true);
    expect(await lockSwitch(page).isChecked()).toBe(true);
    expect(await page.evaluate(() => document.querySelectorAll('[inert]').length)).toBe(0);

    await lockSwitch(page).click();
    await page.getByRole('button', { name: 'Keep it locked' }).click();
    expect(await lockSwitch(page).isChecked()).toBe(true);
    await lockSwitch(page).click();
    await page.getByRole('button', { name: 'Unlock', exact: true }).click();
    await dialog.waitFor({ state: 'detached' });
    expect(await lockSwitch(page).isChecked()).toBe(false);
    expect(await stored(page)).toMatchObject({ nimbrelLocked: false, nimbrelLockedAt: null, transcriptionMode: 'local' });
    await page.close();
  });

  it('prunes at once when "Delete after 30 days" is chosen', async () => {
    const page = await openSection('Privacy');
    const now = Date.now();
    await page.evaluate(([key, entries]) => localStorage.setItem(key, JSON.stringify(entries)), [kHistoryKey, [
      session('session_recent', new Date(now - 86_400_000).toISOString()),
      session('session_old', new Date(now - 40 * 86_400_000).toISOString()),
    ]] as const);
    await page.getByRole('radio', { name: /Delete after 30 days/ }).check();
    await expect.poll(() => page.evaluate((key) => JSON.parse(localStorage.getItem(key)!).map((entry: { id: string }) => entry.id), kHistoryKey))
      .toEqual(['session_recent']);
    await page.close();
  });

  it('follows "Details: Where Nimbrel audio goes" to the opened block', async () => {
    const page = await openSection('Privacy');
    await page.getByText('Why lock Nimbrel?').click();
    await page.getByRole('link', { name: 'Details: Where Nimbrel audio goes' }).click();
    expect(await page.locator('#nimbrel-audio-path').evaluate((block) => (block as HTMLDetailsElement).open)).toBe(true);
    await page.close();
  });
});

describe('the updates section', () => {
  it('reaches the consent dialog through "Use Nimbrel instead", checks for updates and runs the connection check', async () => {
    const page = await openSection('Updates & Support');
    await page.getByRole('button', { name: 'Use Nimbrel instead' }).click();
    const consent = page.getByRole('dialog', { name: 'Upload recordings for faster transcription?' });
    await consent.waitFor();
    await page.getByRole('button', { name: 'Keep Local' }).click();
    await consent.waitFor({ state: 'detached' });

    await page.getByRole('button', { name: 'Check for updates' }).click();
    await page.getByText("You're on the latest version.").waitFor();
    expect(await page.locator('.update-status-button').textContent()).toBe('Up to date');
    expect(await page.locator('.update-banner').count()).toBe(0);

    await page.getByRole('button', { name: 'Run check' }).click();
    await page.getByText('Connection checks are only available in the desktop app.').waitFor();
    expect(await page.locator('.connection-report').getAttribute('class')).toBe('connection-report is-ok');
    expect(pageFaults()).toEqual([]);
    await page.close();
  });

  it('takes the keyboard through both sections', async () => {
    const page = await openSection('Updates & Support');
    await page.getByRole('navigation').getByRole('button', { name: 'Updates & Support' }).focus();
    const stops: string[] = [];
    for (let step = 0; step < 8; step += 1) {
      await page.keyboard.press('Tab');
      stops.push((await focused(page)) ?? '');
    }
    expect(stops).toEqual(expect.arrayContaining(['Use Nimbrel instead', 'Contact support', 'Run check', 'Check for updates']));

    await page.getByRole('navigation').getByRole('button', { name: 'Privacy' }).focus();
    await page.keyboard.press('Enter');
    // Every control of the section is a Tab stop that shows the focus ring; the radio group counts once.
    const privacyStops: string[] = [];
    for (let step = 0; step < 14; step += 1) {
      await page.keyboard.press('Tab');
      const stop = await page.evaluate(() => {
        const element = document.activeElement as HTMLElement;
        const name = element.closest('label')?.textContent ?? element.textContent ?? '';
        return { name: name.trim(), control: /^(BUTTON|INPUT|SUMMARY|A)$/.test(element.tagName), ring: getComputedStyle(element).outlineStyle };
      });
      if (!stop.control) continue;
      privacyStops.push(stop.name);
      expect(stop.ring, stop.name).not.toBe('none');
    }
    expect(privacyStops.slice(0, 7)).toEqual([
      'Lock Nimbrel', 'Why lock Nimbrel?', 'Keep the last 100', 'Share usage statistics', 'Connections — the full list, server by server',
      'Where your data lives on this device', 'Where Nimbrel audio goes',
    ]);
    await page.close();
  });

  it.each(['dark', 'glass-light'] as const)('looks right in the %s appearance', async (appearance) => {
    for (const section of ['Privacy', 'Updates & Support'] as const) {
      const page = await openSection(section, appearance);
      if (section === 'Updates & Support') {
        await page.getByRole('button', { name: 'Run check' }).click();
        await page.getByText('Connection checks are only available in the desktop app.').waitFor();
      } else {
        await page.getByText('Why lock Nimbrel?').click();
      }
      await shoot(page, `${section === 'Privacy' ? 'privacy' : 'updates'}-section-${appearance}`);
      if (section === 'Privacy') {
        await lockSwitch(page).check();
        await lockSwitch(page).click();
        await page.getByRole('dialog', { name: 'Unlock Nimbrel?' }).waitFor();
        await shoot(page, `privacy-unlock-dialog-${appearance}`);
      }
      await page.close();
    }
  });
});
