import { afterEach, describe, expect, it, vi } from 'vitest';
import { createWindowBridge, OUTSIDE_SHELL_MESSAGE } from './createWindowBridge';
import type { WindowLabel } from './nativeBridge';
import { readAppVersion } from './readAppVersion';

type Invoke = SevantoBridge['invoke'];

function installShell(windowLabel: WindowLabel, invoke: Invoke = vi.fn<Invoke>()): Invoke {
  const shell = {
    windowLabel,
    invoke,
    listen: vi.fn<SevantoBridge['listen']>().mockResolvedValue(() => {}),
    emit: vi.fn<SevantoBridge['emit']>(),
    emitTo: vi.fn<SevantoBridge['emitTo']>().mockResolvedValue(null),
  };
  vi.stubGlobal('window', { __SEVANTO__: Object.freeze(shell) });
  return invoke;
}

const bridge = createWindowBridge();

afterEach(() => {
  vi.unstubAllGlobals();
});

describe('outside the desktop shell', () => {
  it.each([
    ['window is undefined (node)', () => {}],
    ['window has no bridge (browser)', () => vi.stubGlobal('window', {})],
  ])('when %s: not a shell, label "main", commands reject, events do nothing', async (_case, setUp) => {
    setUp();
    expect(bridge.isDesktopShell()).toBe(false);
    expect(bridge.windowLabel()).toBe('main');
    await expect(bridge.invoke('anything', {})).rejects.toThrow(new Error(OUTSIDE_SHELL_MESSAGE));
    const release = await bridge.listen('companion-state', () => {});
    expect(release).toBeTypeOf('function');
    await expect(bridge.emitTo('companion', 'companion-state', {})).resolves.toBeUndefined();
  });

  it('readAppVersion answers the build constant', async () => {
    await expect(readAppVersion(bridge)).resolves.toBe('0.0.0-test');
  });
});

describe('inside the desktop shell', () => {
  it.each<WindowLabel>(['main', 'companion'])('reports the injected label "%s"', (label) => {
    installShell(label);
    expect(bridge.isDesktopShell()).toBe(true);
    expect(bridge.windowLabel()).toBe(label);
  });

  it('looks the bridge up afresh on every call', () => {
    expect(bridge.isDesktopShell()).toBe(false);
    installShell('companion');
    expect(bridge.isDesktopShell()).toBe(true);
    vi.unstubAllGlobals();
    expect(bridge.isDesktopShell()).toBe(false);
  });

  it('invoke forwards the command with its arguments and resolves with its value', async () => {
    const invoke = installShell('main', vi.fn<Invoke>().mockResolvedValue({ ok: true, items: [1, 2] }));
    await expect(bridge.invoke('settings_get', { language: 'en', count: 2 })).resolves.toEqual({ ok: true, items: [1, 2] });
    expect(invoke).toHaveBeenCalledWith('settings_get', { language: 'en', count: 2 });
  });

  it('invoke rejects with the shell error text unchanged, not wrapped in an Error', async () => {
    installShell('main', vi.fn<Invoke>().mockRejectedValue('No microphone is connected.'));
    const failure = await bridge.invoke('recording_start', {}).catch((reason: unknown) => reason);
    expect(failure).toBe('No microphone is connected.');
  });

  it('emitTo addresses the other window through the shell', async () => {
    installShell('companion');
    await bridge.emitTo('main', 'companion-show-main', {});
    expect(window.__SEVANTO__?.emitTo).toHaveBeenCalledWith('main', 'companion-show-main', {});
  });

  describe('readAppVersion', () => {
    it('asks the shell, not the build constant', async () => {
      const invoke = installShell('main', vi.fn<Invoke>().mockResolvedValue('1.2.3'));
      await expect(readAppVersion(bridge)).resolves.toBe('1.2.3');
      expect(invoke).toHaveBeenCalledWith('plugin:app|version', {});
    });

    it('passes the shell error text through', async () => {
      installShell('main', vi.fn<Invoke>().mockRejectedValue('Version is unavailable.'));
      await expect(readAppVersion(bridge)).rejects.toBe('Version is unavailable.');
    });

    it.each([null, 42, ''])('rejects a non-version answer (%j)', async (answer) => {
      installShell('main', vi.fn<Invoke>().mockResolvedValue(answer));
      await expect(readAppVersion(bridge)).rejects.toThrow('The desktop app reported no version.');
    });
  });
});
