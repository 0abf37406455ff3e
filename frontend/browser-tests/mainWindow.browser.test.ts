import { describe, expect, inject, it } from 'vitest';
import { addCompanionShell, skipOnboarding, usePreviewBrowser } from './usePreviewBrowser';

// What these tests reach through the page's test hook (test builds only).
interface PreviewHooks {
  core: {
    native: Record<string, (...args: unknown[]) => Promise<unknown>>;
  };
}
declare global {
  interface Window {
    __SEVANTO_TEST_HOOKS__?: PreviewHooks;
  }
}

const origin = inject('previewOrigin');
const browser = usePreviewBrowser();

function scriptsLoaded(page: import('playwright-core').Page): Promise<string[]> {
  return page.evaluate(() =>
    performance
      .getEntriesByType('resource')
      .map((entry) => new URL(entry.name).pathname)
      .filter((path) => path.endsWith('.js')),
  );
}

describe('the main window in the browser preview', () => {
  it('starts in the preview, and a preview command answers on screen', async () => {
    const page = await browser.newPage();
    await page.goto(`${origin}/`);
    // A fresh profile starts at the onboarding; the engine's answer shows on the dictation view, the rest in settings.
    await skipOnboarding(page);
    const engine = page.locator('#engine-status[data-state="ready"]');
    await engine.waitFor();
    expect(await engine.getAttribute('title')).toBe('Quorvel requires the desktop app runtime.');
    await page.getByRole('button', { name: 'Settings' }).click();
    expect(await page.locator('#app-version').textContent()).toBe('Version 0.3.61');
    expect(await page.locator('#runtime').getAttribute('data-runtime')).toBe('preview');
    expect(await page.locator('#runtime').textContent()).toBe('Browser preview');
    expect(await page.evaluate(() => [document.title, document.body.dataset.window])).toEqual(['Sevanto', 'main']);

    const scripts = await scriptsLoaded(page);
    expect(scripts.some((path) => /\/MainWindow-[\w-]+\.js$/.test(path))).toBe(true);
    expect(scripts.some((path) => /\/CompanionWindow-/.test(path))).toBe(false);

    const shot = await browser.screenshot(page, 'main-window-preview');
    console.info(`screenshot: ${shot}`);
    expect([browser.pageErrors, browser.blockedRequests]).toEqual([[], []]);
    await page.close();
  });

  it('keeps the preview history and install identifier in local storage, repairing a damaged record', async () => {
    const page = await browser.newPage();
    await page.goto(`${origin}/`);
    await page.waitForFunction(() => window.__SEVANTO_TEST_HOOKS__ !== undefined);
    const session = {
      id: 'session_m1_abcdefgh', title: 'Message 09:41', mode: 'message', language: 'en', privacyMode: 'local-only',
      provider: 'local-whisper', createdAt: '2025-05-30T09:41:00.000Z', durationSeconds: 4, wordCount: 2, text: 'Hello there.',
    };
    const first = await page.evaluate(async (entry) => {
      const native = window.__SEVANTO_TEST_HOOKS__!.core.native;
      await native.saveSession!(entry);
      localStorage.setItem(
        'sevanto-local-sessions',
        JSON.stringify([...JSON.parse(localStorage.getItem('sevanto-local-sessions')!), { id: 'broken', language: 'auto' }]),
      );
      return { deviceId: await native.getAnonymousDeviceId!(), permissions: await native.getPermissionStatus!() };
    }, session);
    expect(first.deviceId).toMatch(/^device-[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(first.permissions).toEqual({ microphone: 'web-preview', accessibility: 'web-preview', pasteAutomation: 'clipboard-only' });

    await page.reload();
    await page.waitForFunction(() => window.__SEVANTO_TEST_HOOKS__ !== undefined);
    const after = await page.evaluate(async () => {
      const native = window.__SEVANTO_TEST_HOOKS__!.core.native;
      const listed = await native.listSessions!();
      const refusal = await native.openDataFolder!().catch((error: Error) => [error.constructor.name, error.message]);
      return { listed, stored: localStorage.getItem('sevanto-local-sessions'), deviceId: await native.getAnonymousDeviceId!(), refusal };
    });
    expect(after.listed).toEqual([session]);
    expect(JSON.parse(after.stored ?? 'null')).toEqual([session]);
    expect(after.deviceId).toBe(first.deviceId);
    expect(after.refusal).toEqual(['Error', 'Opening the data folder requires the desktop app runtime.']);
    await page.close();
  });
});

describe('the companion role', () => {
  it('loads only the companion view when the shell says the window is the companion', async () => {
    const page = await browser.newPage();
    await addCompanionShell(page);
    await page.goto(`${origin}/`);
    await page.locator('.companion-card').waitFor();
    expect(await page.evaluate(() => document.body.dataset.window)).toBe('companion');
    const scripts = await scriptsLoaded(page);
    expect(scripts.some((path) => /\/CompanionWindow-/.test(path))).toBe(true);
    expect(scripts.some((path) => /\/MainWindow-/.test(path))).toBe(false);
    await page.close();
  });
});
