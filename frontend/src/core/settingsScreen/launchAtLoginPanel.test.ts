import { describe, expect, it, vi } from 'vitest';
import type { LaunchAtLoginState } from '../bridge/types/shellTypes';
import { deferred, type Deferred } from '../testing/deferred';
import { en } from '../texts/locales/en';
import { createLaunchAtLoginPanel } from './createLaunchAtLoginPanel';
import { launchAtLoginView } from './launchAtLoginView';

const s = en.settingsScreen;

describe('the start-at-login switch', () => {
  it.each<[LaunchAtLoginState | null, boolean, boolean, string]>([
    [null, false, false, ''],
    ['enabled', true, true, ''],
    ['disabled', false, true, ''],
    ['unsupported', false, false, s.launchAtLoginUnsupported],
    ['requiresApproval', true, false, ''],
    ['disabledByWindows', false, false, ''],
    ['needsApplicationsFolder', false, false, ''],
  ])('%s: on %s, usable %s', (status, checked, usable, note) => {
    expect(launchAtLoginView(status, false, s)).toEqual({ checked, usable, note });
    expect(launchAtLoginView(status, true, s).usable).toBe(false);
  });

  it('speaks of no other system on Linux', () => {
    const shown = [s.launchAtLoginDescription, s.launchAtLoginUnsupported, s.launchAtLoginChangeFailed(null)].join(' ');
    expect(shown).not.toMatch(/mac|windows|login items|system settings|startup apps/i);
    expect(s.launchAtLoginUnsupported).toContain('~/.config');
  });
});

function setUp() {
  const reads: Deferred<LaunchAtLoginState>[] = [];
  const sets: Deferred<LaunchAtLoginState>[] = [];
  let focus: (() => void) | null = null;
  const releaseFocus = vi.fn();
  const clearPendingRequest = vi.fn();
  const setLaunchAtLogin = vi.fn((_enabled: boolean) => {
    sets.push(deferred());
    return sets.at(-1)!.promise;
  });
  const panel = createLaunchAtLoginPanel({
    getLaunchAtLoginStatus: () => {
      reads.push(deferred());
      return reads.at(-1)!.promise;
    },
    setLaunchAtLogin,
    onWindowFocus(handler) {
      focus = handler;
      return releaseFocus;
    },
    clearPendingRequest,
    changeFailedText: (reason) => s.launchAtLoginChangeFailed(reason instanceof Error ? reason.message : String(reason)),
  });
  const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
  return { panel, reads, sets, focus: () => focus?.(), releaseFocus, clearPendingRequest, setLaunchAtLogin, settle };
}

describe('the start-at-login panel', () => {
  it('reads the state when shown and again at every focus of the main window, until it goes', async () => {
    const h = setUp();
    h.panel.start();
    h.reads[0]!.resolve('disabled');
    await h.settle();
    expect(h.panel.getSnapshot().status).toBe('disabled');
    // The entry was deleted by hand meanwhile: the next focus shows it off.
    h.focus();
    h.reads[1]!.resolve('enabled');
    await h.settle();
    expect(h.panel.getSnapshot().status).toBe('enabled');
    h.panel.dispose();
    expect(h.releaseFocus).toHaveBeenCalledTimes(1);
  });

  it('drops a status asked before a change and answered after it', async () => {
    const h = setUp();
    h.panel.start();
    h.reads[0]!.resolve('disabled');
    await h.settle();
    h.focus();
    void h.panel.change(true);
    expect(h.panel.getSnapshot()).toMatchObject({ busy: true });
    expect(h.clearPendingRequest).toHaveBeenCalledTimes(1);
    h.sets[0]!.resolve('enabled');
    await h.settle();
    h.reads[1]!.resolve('disabled');
    await h.settle();
    expect(h.panel.getSnapshot()).toEqual({ status: 'enabled', busy: false, error: '' });
  });

  it('shows the shell\'s reason after a failed change, then reads the state again', async () => {
    const h = setUp();
    h.panel.start();
    h.reads[0]!.resolve('disabled');
    await h.settle();
    const reason = 'Start at login cannot start Sevanto from a folder whose name contains "%". Move Sevanto first.';
    const changing = h.panel.change(true);
    h.sets[0]!.reject(new Error(reason));
    await h.settle();
    expect(h.reads).toHaveLength(2);
    h.reads[1]!.resolve('disabled');
    await changing;
    expect(h.panel.getSnapshot()).toEqual({ status: 'disabled', busy: false, error: `Couldn't change this setting. ${reason}` });
  });

  it('keeps the last state when a read fails, and changes nothing once gone', async () => {
    const h = setUp();
    h.panel.start();
    h.reads[0]!.resolve('enabled');
    await h.settle();
    h.focus();
    h.reads[1]!.reject(new Error('gone'));
    await h.settle();
    expect(h.panel.getSnapshot().status).toBe('enabled');
    h.focus();
    h.panel.dispose();
    h.reads[2]!.resolve('disabled');
    await h.settle();
    expect(h.panel.getSnapshot().status).toBe('enabled');
  });
});
