import { describe, expect, it } from 'vitest';
import { createFakeBridge, type Answer } from '../testing/createFakeBridge';
import { createGlobalShortcutApi, SHORTCUT_EVENT, type ShortcutEvent } from './globalShortcutApi';

function setUp(answer: Answer = () => null) {
  const bridge = createFakeBridge({ answer });
  const api = createGlobalShortcutApi(bridge, () => 0.5);
  return { bridge, api };
}

describe('the global-shortcut facility', () => {
  it('listens before it registers, and hands each event to the handler it names', async () => {
    const { bridge, api } = setUp((call) => (call.command.endsWith('is_registered') ? true : null));
    const listenersAtRegister: number[] = [];
    bridge.answer = (call) => {
      listenersAtRegister.push(bridge.listenerCount(SHORTCUT_EVENT));
      return call.command.endsWith('is_registered') ? true : null;
    };
    const dictation: ShortcutEvent[] = [];
    const paste: ShortcutEvent[] = [];
    await api.register(['CommandOrControl+Shift+Space'], (event) => dictation.push(event));
    await api.register('CommandOrControl+Shift+V', (event) => paste.push(event));
    expect(listenersAtRegister).toEqual([1, 1]);
    const [first, second] = bridge.calls.map((call) => call.args);
    expect(first).toEqual({ shortcuts: ['CommandOrControl+Shift+Space'], handler: expect.any(Number) });
    expect(second).toEqual({ shortcuts: ['CommandOrControl+Shift+V'], handler: (first?.handler as number) + 1 });

    bridge.deliver(SHORTCUT_EVENT, { shortcut: 'CommandOrControl+Shift+Space', state: 'Pressed', handler: first?.handler });
    bridge.deliver(SHORTCUT_EVENT, { shortcut: 'CommandOrControl+Shift+V', state: 'Released', handler: second?.handler });
    bridge.deliver(SHORTCUT_EVENT, { shortcut: 'CommandOrControl+Shift+V', state: 'Held', handler: second?.handler });
    bridge.deliver(SHORTCUT_EVENT, { shortcut: 'Alt+K', state: 'Pressed', handler: 12 });
    expect(dictation).toEqual([{ shortcut: 'CommandOrControl+Shift+Space', state: 'Pressed' }]);
    expect(paste).toEqual([{ shortcut: 'CommandOrControl+Shift+V', state: 'Released' }]);
    expect(await api.isRegistered('CommandOrControl+Shift+V')).toBe(true);
    expect(bridge.calls.at(-1)).toEqual({
      command: 'plugin:global-shortcut|is_registered',
      args: { shortcut: 'CommandOrControl+Shift+V' },
    });
  });

  it('forgets a handler once its shortcuts are registered anew or released', async () => {
    const { bridge, api } = setUp();
    const old: ShortcutEvent[] = [];
    await api.register('Alt+K', (event) => old.push(event));
    const oldHandler = bridge.calls[0]?.args.handler;
    await api.register('Alt+K', () => {});
    await api.unregister(['Alt+K']);
    bridge.deliver(SHORTCUT_EVENT, { shortcut: 'Alt+K', state: 'Pressed', handler: oldHandler });
    expect(old).toEqual([]);
    expect(bridge.calls.at(-1)).toEqual({ command: 'plugin:global-shortcut|unregister', args: { shortcuts: ['Alt+K'] } });
  });

  it('rejects with the shell text when a shortcut is refused', async () => {
    const { api } = setUp(() => {
      throw 'Another application already uses the shortcut Alt+K.';
    });
    await expect(api.register('Alt+K', () => {})).rejects.toBe('Another application already uses the shortcut Alt+K.');
  });
});

describe('facility answers are checked like command answers', () => {
  it.each<[string, (api: ReturnType<typeof setUp>['api']) => Promise<unknown>, string]>([
    ['register', (api) => api.register('Alt+K', () => {}), 'plugin:global-shortcut|register'],
    ['unregister', (api) => api.unregister('Alt+K'), 'plugin:global-shortcut|unregister'],
    ['is-registered', (api) => api.isRegistered('Alt+K'), 'plugin:global-shortcut|is_registered'],
  ])('%s rejects a malformed answer with an error naming the operation', async (_case, run, command) => {
    const { api } = setUp(() => 'yes');
    await expect(run(api)).rejects.toMatchObject({ name: 'CommandAnswerError', command });
  });
});
