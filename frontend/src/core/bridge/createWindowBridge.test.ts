import { afterEach, describe, expect, it, vi } from 'vitest';
import { recordedFailure, recordedFailures } from '../testing/recordedEnvelopes';
import { CommandError, type CommandErrorKind } from './commandError';
import { createWindowBridge, OUTSIDE_SHELL_MESSAGE } from './createWindowBridge';
import { errorText } from './errorText';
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

  describe('a failed command rejects with a CommandError: the text unchanged and its kind', () => {
    const ownError = new Error('The argument is not JSON.');
    it.each<[string, unknown, string, CommandErrorKind | 'unchanged']>([
      ...recordedFailures().map(([kind, envelope]) => [`a "${kind}" envelope`, envelope, envelope.error, kind] as [string, unknown, string, CommandErrorKind]),
      ['an envelope without a kind', { ok: false, error: 'Disk full.' }, 'Disk full.', 'other'],
      ['an envelope with an unknown kind', { ok: false, error: 'Odd.', kind: 'kFuture' }, 'Odd.', 'other'],
      ['plain text from a shell without kinds', 'No microphone is connected.', 'No microphone is connected.', 'other'],
      ['an Error carrying a kind', Object.assign(new Error('Gone.'), { kind: 'disconnected' }), 'Gone.', 'disconnected'],
      ['the page’s own Error', ownError, ownError.message, 'unchanged'],
    ])('%s', async (_case, rejection, text, kind) => {
      installShell('main', vi.fn<Invoke>().mockRejectedValue(rejection));
      const failure = await bridge.invoke('stop_native_recording', {}).catch((reason: unknown) => reason);
      if (kind === 'unchanged') {
        expect(failure).toBe(rejection);
        return;
      }
      expect(failure).toBeInstanceOf(CommandError);
      expect(failure).toMatchObject({ message: text, kind });
      expect(errorText(failure)).toBe(text);
    });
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

    it.each<[string, () => Promise<unknown>]>([
      ['a failed question', () => Promise.reject(recordedFailure('other'))],
      ['a plain-text failure', () => Promise.reject('Version is unavailable.')],
      ['no answer', () => Promise.resolve(null)],
      ['a number', () => Promise.resolve(42)],
      ['an empty text', () => Promise.resolve('')],
      ['a blank text', () => Promise.resolve('  ')],
    ])('answers the built-in version after %s', async (_case, answer) => {
      installShell('main', vi.fn<Invoke>().mockImplementation(answer));
      await expect(readAppVersion(bridge)).resolves.toBe('0.0.0-test');
    });
  });
});
