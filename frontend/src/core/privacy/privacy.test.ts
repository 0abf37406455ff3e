import { describe, expect, it, vi } from 'vitest';
import { en } from '../texts/locales/en';
import { createLockSwitch } from './createLockSwitch';
import { dataLocationsView, defaultDataLocations } from './dataLocations';
import { permissionStatusView, type PermissionKey } from './permissionView';

const s = en.settingsText.permissions.status;

describe('permission view', () => {
  it.each<[PermissionKey, string | undefined, boolean, string, string, string, boolean]>([
    // key, value, Linux, label, detail, tone, "Open settings"
    ['microphone', 'granted', true, s.granted.label, s.granted.detail, 'ready', false],
    ['accessibility', 'granted', true, s.granted.label, s.granted.detail, 'ready', false],
    ['pasteAutomation', 'granted', true, s.granted.label, s.granted.detail, 'ready', false],
    ['accessibility', 'denied', true, s.denied.label, en.privacySection.keystrokesMissing, 'attention', false],
    ['pasteAutomation', 'denied', true, s.denied.label, en.privacySection.keystrokesMissing, 'attention', false],
    ['microphone', 'denied', true, s.denied.label, s.denied.detail, 'attention', true],
    ['accessibility', 'denied', false, s.denied.label, s.denied.detail, 'attention', true],
    ['pasteAutomation', 'not-verified', false, s.notVerified.label, s.notVerified.detail, 'neutral', true],
    ['microphone', 'not-determined', true, s.notDetermined.label, s.notDetermined.detail, 'attention', true],
    ['microphone', undefined, true, s.notDetermined.label, s.notDetermined.detail, 'attention', true],
    ['microphone', 'web-preview', false, s.webPreview.label, s.webPreview.detail, 'neutral', false],
    ['pasteAutomation', 'clipboard-only', false, s.clipboardOnly.label, s.clipboardOnly.detail, 'neutral', false],
    ['accessibility', 'restricted', true, s.notVerified.label, s.notVerified.detail, 'neutral', false],
  ])('%s %s (Linux: %s)', (key, value, isLinux, label, detail, tone, canOpenSettings) => {
    expect(permissionStatusView(key, value, en, isLinux)).toEqual({ label, detail, tone, canOpenSettings });
  });

  it('names no macOS or Windows facility in what Linux shows', () => {
    const linuxTexts = [en.privacySection.keystrokesMissing, en.privacySection.clipboardLinux, ...Object.values(defaultDataLocations)];
    for (const text of linuxTexts) expect(text).not.toMatch(/macOS|Windows|Library|Privacy & Security|System Settings/);
  });
});

describe('data locations', () => {
  it('shows XDG defaults without an answer, and the answer over them', () => {
    expect(dataLocationsView(null)).toBe(defaultDataLocations);
    const answer = { dataDir: '/d', historyDb: '/d/h', modelsRoot: '/m', workDir: '/w', cacheDir: '/c' };
    expect(dataLocationsView(answer)).toEqual({ ...answer, webViewDir: defaultDataLocations.webViewDir });
    expect(dataLocationsView({ ...answer, webViewDir: '/c/webview' }).webViewDir).toBe('/c/webview');
  });
});

describe('lock switch', () => {
  function harness() {
    const operations = { lockNimbrel: vi.fn(), unlockNimbrel: vi.fn() };
    return { operations, lockSwitch: createLockSwitch(operations) };
  }

  it('locks at once when ticked, and only opens the dialog when unticked', () => {
    const { operations, lockSwitch } = harness();
    lockSwitch.toggle(true);
    expect(operations.lockNimbrel).toHaveBeenCalledTimes(1);
    expect(lockSwitch.getSnapshot()).toBe(false);
    lockSwitch.toggle(false);
    expect(lockSwitch.getSnapshot()).toBe(true);
    expect(operations.unlockNimbrel).not.toHaveBeenCalled();
  });

  it.each([
    ['Keep it locked', (lockSwitch: ReturnType<typeof createLockSwitch>) => lockSwitch.keepLocked(), 0],
    ['Unlock', (lockSwitch: ReturnType<typeof createLockSwitch>) => lockSwitch.unlock(), 1],
  ])('%s closes the dialog', (_case, choose, unlocks) => {
    const { operations, lockSwitch } = harness();
    lockSwitch.toggle(false);
    choose(lockSwitch);
    expect(lockSwitch.getSnapshot()).toBe(false);
    expect(operations.unlockNimbrel).toHaveBeenCalledTimes(unlocks);
    lockSwitch.unlock();
    expect(operations.unlockNimbrel).toHaveBeenCalledTimes(unlocks);
  });
});
