// The settings screen's engine, general, hotkey and companion sections in the
// browser preview, driven as a user drives them.
import type { Page } from 'playwright-core';
import { describe, expect, inject, it } from 'vitest';
import { de } from '../src/core/texts/locales/de';
import { openWorkbench } from './openWorkbench';
import { usePreviewBrowser } from './usePreviewBrowser';

const origin = inject('previewOrigin');
const browser = usePreviewBrowser();
const kSettingsKey = 'sevanto-settings-v4';

/** A fresh profile past the onboarding, with the settings open. */
async function openSettings(appearance: 'dark' | 'glass-light' = 'dark'): Promise<Page> {
  const page = await openWorkbench(browser, origin, appearance);
  page.setDefaultTimeout(5000);
  await showSettings(page);
  return page;
}

async function showSettings(page: Page) {
  await page.getByRole('button', { name: 'Settings', exact: true }).click();
  await page.locator('.settings-screen').waitFor();
}

const nav = (page: Page) => page.getByRole('navigation', { name: 'Settings sections' });
const openSection = (page: Page, label: string) => nav(page).getByRole('button', { name: label }).click();
const stored = (page: Page) => page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? '{}'), kSettingsKey);
const heading = (page: Page) => page.locator('.settings-screen__panel .panel-title h2').textContent();

async function reloadInto(page: Page, section: string) {
  await page.reload();
  await showSettings(page);
  await openSection(page, section);
}

async function shoot(page: Page, name: string) {
  await page.evaluate(() => document.fonts.ready);
  console.info(`screenshot: ${await browser.screenshot(page, name)}`);
}

describe('the settings screen in the browser preview', () => {
  it('shows each section, and a change in each survives a reload', async () => {
    const page = await openSettings();
    expect(await heading(page)).toBe('Engine');
    expect(await nav(page).getByRole('button').allTextContents()).toEqual(
      ['Engine', 'General', 'Hotkeys', 'Companion', 'Updates & Support', 'Privacy']);
    // No shell: neither the microphone panel nor start at login.
    expect(await page.getByText('Test microphone').count()).toBe(0);

    // Engine: the speech language by its own name, a clean-up switch, the local model block in Local only.
    await page.getByRole('combobox', { name: 'Speech language' }).selectOption({ label: 'Tiếng Việt' });
    await page.getByText('Text cleanup').click();
    await page.getByRole('switch', { name: 'Remove fillers' }).uncheck();
    expect(await page.getByRole('heading', { name: 'Local model setup' }).count()).toBe(1);
    await reloadInto(page, 'Engine');
    expect(await page.getByRole('combobox', { name: 'Speech language' }).inputValue()).toBe('vi');
    expect(await page.getByText('With a fixed language, your dictionary terms').count()).toBe(1);
    expect((await stored(page)).localProcessing.fillerWords).toBe(false);

    // General: the appearance takes effect at once and stays.
    await openSection(page, 'General');
    expect(await page.getByText('Start at login').count()).toBe(0);
    await page.getByRole('radio', { name: /Liquid Glass/ }).click();
    expect(await page.evaluate(() => document.body.dataset.appearance)).toBe('glass-light');
    await reloadInto(page, 'General');
    expect(await page.evaluate(() => document.body.dataset.appearance)).toBe('glass-light');
    expect(await page.getByRole('radio', { name: /Liquid Glass/ }).getAttribute('aria-checked')).toBe('true');

    // Hotkeys: the activation mode.
    await openSection(page, 'Hotkeys');
    await page.getByRole('combobox', { name: 'Dictation activation' }).selectOption('hold');
    await reloadInto(page, 'Hotkeys');
    expect(await page.getByRole('combobox', { name: 'Dictation activation' }).inputValue()).toBe('hold');

    // Companion: display mode and sound theme.
    await openSection(page, 'Companion');
    await page.getByRole('radio', { name: /Animated pet/ }).click();
    await page.getByRole('radio', { name: /Soft droplet/ }).click();
    await reloadInto(page, 'Companion');
    expect(await page.getByRole('radio', { name: /Animated pet/ }).getAttribute('aria-checked')).toBe('true');
    expect((await stored(page)).startSound).toBe('water-soft-droplet');
    expect(await page.getByRole('button', { name: 'Muted' }).isDisabled()).toBe(true);

    // Nimbrel mode hides the local model block.
    await openSection(page, 'Engine');
    await page.evaluate((key) => {
      localStorage.setItem(key, JSON.stringify({ ...JSON.parse(localStorage.getItem(key)!), transcriptionMode: 'nimbrel', nimbrelConsentAccepted: true }));
    }, kSettingsKey);
    await reloadInto(page, 'Engine');
    expect(await page.getByRole('radio', { name: /Nimbrel/ }).getAttribute('aria-checked')).toBe('true');
    expect(await page.getByRole('heading', { name: 'Local model setup' }).count()).toBe(0);
    expect(await page.getByText('Text cleanup').count()).toBe(1);

    // General: the display language, last, as the window speaks it after the reload.
    await openSection(page, 'General');
    await page.getByRole('combobox', { name: 'Display language' }).selectOption({ label: 'Deutsch' });
    // The window switches once the German texts have loaded, and stores the choice with the switch.
    await page.getByRole('combobox', { name: de.settingsDisplayTitle }).waitFor();
    await page.reload();
    await page.getByRole('button', { name: de.nav.settings, exact: true }).click();
    await page.locator('.settings-screen').getByRole('button', { name: de.settingsSections.appearance, exact: true }).click();
    expect(await page.getByRole('combobox', { name: de.settingsDisplayTitle }).inputValue()).toBe('de');
    expect([browser.pageErrors, browser.blockedRequests]).toEqual([[], []]);
    await page.close();
  }, 90_000);

  it('opens Privacy from a locked Nimbrel card without changing the mode', async () => {
    const page = await openSettings();
    await page.evaluate((key) => {
      localStorage.setItem(key, JSON.stringify({ ...JSON.parse(localStorage.getItem(key)!), nimbrelLocked: true }));
    }, kSettingsKey);
    await page.reload();
    await showSettings(page);
    const card = page.getByRole('radio', { name: /Nimbrel/ });
    expect(await card.getAttribute('aria-disabled')).toBe('true');
    expect(await card.textContent()).toContain('Locked — unlock in Privacy.');
    // Marked unavailable for assistive technology, the card still takes the click that leads to Privacy.
    await card.click({ force: true });
    expect(await heading(page)).toBe('Privacy');
    expect(await nav(page).getByRole('button', { name: 'Privacy' }).getAttribute('aria-current')).toBe('page');
    expect((await stored(page)).transcriptionMode).toBe('local');
    await page.close();
  });

  it('refuses a hotkey without a modifier and the other hotkey\'s chord, and Escape keeps the old one', async () => {
    const page = await openSettings();
    await openSection(page, 'Hotkeys');
    const dictation = page.locator('.hotkey-recorder').first();
    const before = await dictation.locator('kbd').textContent();
    const feedback = dictation.locator('.field-feedback');

    await dictation.getByRole('button', { name: 'Change' }).click();
    await page.keyboard.press('Shift+K');
    expect(await feedback.textContent()).toBe('Use Ctrl, Alt, or Super with another key.');
    await page.keyboard.press('Control+Shift+V');
    expect(await feedback.textContent()).toBe('This shortcut is already assigned.');
    await page.keyboard.press('Escape');
    expect(await dictation.getByRole('button').textContent()).toBe('Change');
    expect(await dictation.locator('kbd').textContent()).toBe(before);
    expect((await stored(page)).hotkeys.dictation).toBe(before);
    await page.close();
  });

  it('takes a PNG as the companion image, refuses an SVG, and removing it brings back the dog', async () => {
    const page = await openSettings();
    await openSection(page, 'Companion');
    const upload = page.getByLabel('Upload custom companion avatar');
    const png = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==', 'base64');
    await upload.setInputFiles({ name: 'me.png', mimeType: 'image/png', buffer: png });
    await page.getByText('Replace my image').waitFor();
    expect((await stored(page)).companionAvatar).toBe('custom');
    expect((await stored(page)).customCompanionAvatar.name).toBe('me.png');

    await upload.setInputFiles({ name: 'evil.svg', mimeType: 'image/svg+xml', buffer: Buffer.from('<svg xmlns="http://www.w3.org/2000/svg"/>') });
    expect(await page.getByRole('alert').textContent()).toBe('Choose a PNG, JPG, WebP, or GIF image.');
    expect((await stored(page)).customCompanionAvatar.name).toBe('me.png');

    await page.getByRole('button', { name: 'Remove custom' }).click();
    await page.getByText('Add my image').waitFor();
    expect((await stored(page)).companionAvatar).toBe('dog');
    expect((await stored(page)).customCompanionAvatar).toBeNull();
    await page.close();
  });

  it('is usable from the keyboard alone', async () => {
    const page = await openSettings();
    await nav(page).getByRole('button', { name: 'Engine' }).focus();
    const focused = () => page.evaluate(() => {
      const element = document.activeElement as HTMLElement | null;
      return element?.getAttribute('aria-label') ?? element?.textContent?.trim() ?? '';
    });
    // Down the list by Tab, a section opened by Enter.
    for (const label of ['General', 'Hotkeys', 'Companion']) {
      await page.keyboard.press('Tab');
      expect(await focused()).toBe(label);
    }
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Enter');
    expect(await heading(page)).toBe('General');
    // The appearance group is one Tab stop; arrows move inside it and Space chooses.
    await page.getByRole('combobox', { name: 'Display language' }).focus();
    await page.keyboard.press('Tab');
    expect(await focused()).toMatch(/^Midnight/);
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Space');
    expect(await page.evaluate(() => document.body.dataset.appearance)).toBe('glass-light');

    await nav(page).getByRole('button', { name: 'Hotkeys' }).focus();
    await page.keyboard.press('Enter');
    expect(await heading(page)).toBe('Hotkeys');
    await page.getByRole('combobox', { name: 'Dictation activation' }).focus();
    await page.keyboard.press('ArrowDown');
    expect((await stored(page)).hotkeys.activationMode).toBe('hold');

    await nav(page).getByRole('button', { name: 'Companion' }).focus();
    await page.keyboard.press('Enter');
    await page.getByRole('switch', { name: 'Show floating companion' }).focus();
    await page.keyboard.press('Space');
    expect((await stored(page)).companionEnabled).toBe(false);
    await page.keyboard.press('Tab');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Space');
    expect((await stored(page)).companionDisplayMode).toBe('pet');
    await page.close();
  });

  it.each(['dark', 'glass-light'] as const)('shows each section in %s', async (appearance) => {
    const page = await openSettings(appearance);
    await page.setViewportSize({ width: 1240, height: 1500 });
    for (const [label, name] of [['Engine', 'engine'], ['General', 'general'], ['Hotkeys', 'hotkeys'], ['Companion', 'companion']]) {
      await openSection(page, label!);
      if (label === 'Engine') await page.getByText('Text cleanup').click();
      await shoot(page, `settings-${name}-${appearance}`);
    }
    expect(browser.pageErrors).toEqual([]);
    await page.close();
  });
});
