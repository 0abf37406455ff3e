import { describe, expect, it } from 'vitest';
import type { UpdateInfo } from '../bridge/types/serviceTypes';
import { en } from '../texts/locales/en';
import { updateBannerMessage, updateBannerShown, updateButtonView, updateIsBusy, updateStatusText, type UpdateState } from './updateState';

const v140: UpdateInfo = { version: '1.4.0', currentVersion: '1.3.0', pubDate: '', notes: '' };
const error: UpdateState = { kind: 'error', message: 'Could not reach the update server.' };

describe('update views', () => {
  it.each<[UpdateState, string, string, string, string, boolean, string, string]>([
    // state, label, tooltip, accessible label, icon, disabled, tone, status line
    [{ kind: 'idle' }, 'Check updates', 'Check for Sevanto updates', 'Check for Sevanto updates', 'refresh', false, 'quiet', ''],
    [{ kind: 'checking' }, 'Checking...', 'Checking for Sevanto updates', 'Checking for updates', 'refresh', true, 'checking', 'Checking for updates...'],
    [{ kind: 'upToDate' }, 'Up to date', 'Check again for Sevanto updates', 'Check for Sevanto updates', 'refresh', false, 'quiet', "You're on the latest version."],
    [{ kind: 'available', info: v140, cannotInstall: null }, 'Update 1.4.0', 'Install Sevanto 1.4.0 and restart', 'Install Sevanto 1.4.0 and restart', 'arrow', false, 'available', 'Update 1.4.0 is ready.'],
    [{ kind: 'available', info: v140, cannotInstall: 'Update it with your package manager.' }, 'Update 1.4.0', 'Update it with your package manager.',
      'Update it with your package manager.', 'arrow', true, 'available', 'Update it with your package manager.'],
    [{ kind: 'installing', info: null }, 'Installing...', 'Downloading and installing update', 'Installing update', 'arrow', true, 'busy', 'Downloading and installing update...'],
    [{ kind: 'restarting', info: v140 }, 'Restarting...', 'Restarting Sevanto to finish the update', 'Restarting Sevanto', 'arrow', true, 'busy',
      'Restarting Sevanto to finish the update...'],
    [error, 'Retry update', 'Could not reach the update server.', 'Retry update check', 'refresh', false, 'error', 'Could not reach the update server.'],
  ])('%o', (state, label, tooltip, accessibleLabel, icon, disabled, tone, status) => {
    const view = updateButtonView(state, en);
    expect(view).toEqual({ action: icon === 'arrow' ? 'install' : 'check', label, tooltip, accessibleLabel, icon, disabled, tone });
    expect(updateStatusText(state, en)).toBe(status);
    expect(updateIsBusy(state)).toBe(['checking', 'installing', 'restarting'].includes(state.kind));
  });

  it.each<[string, UpdateState, string | null, boolean]>([
    ['idle', { kind: 'idle' }, null, false],
    ['checking', { kind: 'checking' }, null, false],
    ['up to date', { kind: 'upToDate' }, null, false],
    ['available', { kind: 'available', info: v140, cannotInstall: null }, null, true],
    ['available, that version dismissed', { kind: 'available', info: v140, cannotInstall: null }, '1.4.0', false],
    ['available, an older version dismissed', { kind: 'available', info: { ...v140, version: '1.4.1' }, cannotInstall: null }, '1.4.0', true],
    ['installing without a version', { kind: 'installing', info: null }, '1.4.0', true],
    ['restarting', { kind: 'restarting', info: v140 }, '1.4.0', true],
    ['error', error, null, true],
  ])('the banner for %s', (_case, state, dismissed, shown) => {
    expect(updateBannerShown(state, dismissed)).toBe(shown);
  });

  it('puts the notes after one space, and nothing after empty notes', () => {
    expect(updateBannerMessage(v140, en)).toBe('Sevanto 1.4.0 is ready.');
    expect(updateBannerMessage({ ...v140, notes: 'Faster start.' }, en)).toBe('Sevanto 1.4.0 is ready. Faster start.');
  });
});
