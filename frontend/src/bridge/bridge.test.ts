import { afterEach, describe, expect, it, vi } from 'vitest';
import { currentWindowLabel } from './currentWindowLabel';
import { invokeCommand, OUTSIDE_SHELL_MESSAGE } from './invokeCommand';
import { isDesktopShell } from './isDesktopShell';
import { readAppVersion } from './readAppVersion';

type Invoke = SevantoBridge['invoke'];

function installShell(windowLabel: WindowLabel, invoke: Invoke = vi.fn<Invoke>()): Invoke {
  vi.stubGlobal('window', { __SEVANTO__: Object.freeze({ windowLabel, invoke }) });
  return invoke;
}

afterEach(() => {
  vi.unstubAllGlobals();
});

describe('outside the desktop shell', () => {
  it.each([
    ['window is undefined (node)', () => {}],
    ['window has no bridge (browser)', () => vi.stubGlobal('window', {})],
  ])('when %s: not a shell, label "main", commands reject', async (_case, setUp) => {
    setUp();
    expect(isDesktopShell()).toBe(false);
    expect(currentWindowLabel()).toBe('main');
    await expect(invokeCommand('anything')).rejects.toThrow(new Error(OUTSIDE_SHELL_MESSAGE));
  });

  it('readAppVersion answers the build constant', async () => {
    await expect(readAppVersion()).resolves.toBe('0.0.0-test');
  });
});

describe('inside the desktop shell', () => {
  it.each<WindowLabel>(['main', 'companion'])('reports the injected label "%s"', (label) => {
    installShell(label);
    expect(isDesktopShell()).toBe(true);
    expect(currentWindowLabel()).toBe(label);
  });

  it('looks the bridge up afresh on every call', () => {
    expect(isDesktopShell()).toBe(false);
    installShell('companion');
    expect(isDesktopShell()).toBe(true);
    vi.unstubAllGlobals();
    expect(isDesktopShell()).toBe(false);
  });

  it.each([
    ['no args', undefined, {}],
    ['given args', { language: 'en', count: 2 }, { language: 'en', count: 2 }],
  ])('invokeCommand forwards the command with %s and resolves with its value', async (_case, args, sent) => {
    const invoke = installShell('main', vi.fn<Invoke>().mockResolvedValue({ ok: true, items: [1, 2] }));
    await expect(invokeCommand('settings_get', args)).resolves.toEqual({ ok: true, items: [1, 2] });
    expect(invoke).toHaveBeenCalledWith('settings_get', sent);
  });

  it('invokeCommand rejects with the shell error text unchanged, not wrapped in an Error', async () => {
    installShell('main', vi.fn<Invoke>().mockRejectedValue('No microphone is connected.'));
    const failure = await invokeCommand('recording_start').catch((reason: unknown) => reason);
    expect(failure).toBe('No microphone is connected.');
  });

  describe('readAppVersion', () => {
    it('asks the shell, not the build constant', async () => {
      const invoke = installShell('main', vi.fn<Invoke>().mockResolvedValue('1.2.3'));
      await expect(readAppVersion()).resolves.toBe('1.2.3');
      expect(invoke).toHaveBeenCalledWith('plugin:app|version', {});
    });

    it('passes the shell error text through', async () => {
      installShell('main', vi.fn<Invoke>().mockRejectedValue('Version is unavailable.'));
      await expect(readAppVersion()).rejects.toBe('Version is unavailable.');
    });

    it.each([null, 42, ''])('rejects a non-version answer (%j)', async (answer) => {
      installShell('main', vi.fn<Invoke>().mockResolvedValue(answer));
      await expect(readAppVersion()).rejects.toThrow('The desktop app reported no version.');
    });
  });
});
