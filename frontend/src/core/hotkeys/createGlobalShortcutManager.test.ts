import { describe, expect, it } from 'vitest';
import { textsForLocale } from '../texts/textsForLocale';
import type { GlobalShortcutApi, ShortcutHandler } from './globalShortcutApi';
import {
  createGlobalShortcutManager,
  NOTHING_RECORDED_MESSAGE,
  REGISTER_FAILED_MESSAGE,
  UNCONFIRMED_MESSAGE,
  type HotkeyBinding,
} from './createGlobalShortcutManager';

// The system's side of the facility, in memory: what is registered, which
// shortcuts other applications hold, which registrations it never confirms.
function createFakeSystem() {
  const registered = new Map<string, ShortcutHandler>();
  const log: string[] = [];
  const refusals = new Map<string, unknown>();
  const unconfirmed = new Set<string>();
  const failingQuestions = new Map<string, unknown>();
  let hold: Promise<void> | null = null;
  const api: GlobalShortcutApi = {
    async register(shortcuts, handler) {
      const shortcut = String(shortcuts);
      log.push(`register ${shortcut}`);
      if (hold !== null) await hold;
      if (refusals.has(shortcut)) throw refusals.get(shortcut);
      registered.set(shortcut, handler);
    },
    async unregister(shortcuts) {
      log.push(`unregister ${String(shortcuts)}`);
      registered.delete(String(shortcuts));
    },
    async isRegistered(shortcut) {
      log.push(`is-registered ${shortcut}`);
      if (failingQuestions.has(shortcut)) throw failingQuestions.get(shortcut);
      return registered.has(shortcut) && !unconfirmed.has(shortcut);
    },
  };
  return {
    api,
    registered,
    log,
    refusals,
    unconfirmed,
    failingQuestions,
    /** Holds every register until the returned function is called. */
    holdRegistrations() {
      let release = () => {};
      hold = new Promise((resolve) => {
        release = () => {
          hold = null;
          resolve();
        };
      });
      return release;
    },
  };
}

const dictation: HotkeyBinding = { role: 'dictation', shortcut: 'CommandOrControl+Shift+Space' };
const pasteLast: HotkeyBinding = { role: 'pasteLast', shortcut: 'CommandOrControl+Shift+V' };
const handler: ShortcutHandler = () => {};
const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('GlobalShortcutManager.update', () => {
  it('registers each binding, confirmed, and a refused one does not stop the other', async () => {
    const system = createFakeSystem();
    system.refusals.set(dictation.shortcut, 'Another application already uses the shortcut.');
    const manager = createGlobalShortcutManager(system.api);
    expect(await manager.update([dictation, pasteLast], handler)).toEqual({
      registered: [pasteLast],
      failures: [{ ...dictation, message: 'Another application already uses the shortcut.' }],
      stale: false,
    });
    expect([...system.registered.keys()]).toEqual([pasteLast.shortcut]);
    expect(system.registered.get(pasteLast.shortcut)).toBe(handler);
  });

  it('takes a failure text from plain text or an error object, else its own sentence', async () => {
    const system = createFakeSystem();
    const manager = createGlobalShortcutManager(system.api);
    const cases: [unknown, string][] = [
      ['Refused.', 'Refused.'],
      [new Error('Broken.'), 'Broken.'],
      [{ message: 'Object.' }, 'Object.'],
      ['  ', REGISTER_FAILED_MESSAGE],
      [undefined, REGISTER_FAILED_MESSAGE],
    ];
    for (const [reason, message] of cases) {
      system.refusals.set(dictation.shortcut, reason);
      const result = await manager.update([dictation], handler);
      expect(result.failures).toEqual([{ ...dictation, message }]);
    }
    system.refusals.clear();
    system.failingQuestions.set(dictation.shortcut, 'Cannot ask.');
    expect((await manager.update([dictation], handler)).failures).toEqual([{ ...dictation, message: 'Cannot ask.' }]);
    expect(system.registered.size).toBe(0);
  });

  it('releases a registration the system does not confirm', async () => {
    const system = createFakeSystem();
    system.unconfirmed.add(pasteLast.shortcut);
    const manager = createGlobalShortcutManager(system.api);
    const result = await manager.update([dictation, pasteLast], handler);
    expect(result.failures).toEqual([{ ...pasteLast, message: UNCONFIRMED_MESSAGE }]);
    expect([...system.registered.keys()]).toEqual([dictation.shortcut]);
  });

  it('releases what it holds before every attempt, and skips blank and repeated shortcuts', async () => {
    const system = createFakeSystem();
    const manager = createGlobalShortcutManager(system.api);
    await manager.update([dictation, pasteLast], handler);
    system.log.length = 0;
    const result = await manager.update(
      [{ role: 'dictation', shortcut: ` ${dictation.shortcut} ` }, { role: 'pasteLast', shortcut: dictation.shortcut },
        { role: 'pasteLast', shortcut: ' ' }],
      handler,
    );
    expect(result).toEqual({ registered: [dictation], failures: [], stale: false });
    expect(system.log).toEqual([
      `unregister ${dictation.shortcut}`,
      `unregister ${pasteLast.shortcut}`,
      `register ${dictation.shortcut}`,
      `is-registered ${dictation.shortcut}`,
    ]);
  });

  it('answers stale for an update overtaken before or while it runs, leaving nothing of it registered', async () => {
    const system = createFakeSystem();
    const manager = createGlobalShortcutManager(system.api);
    const release = system.holdRegistrations();
    const running = manager.update([dictation, pasteLast], handler);
    await flush();
    const waiting = manager.update([pasteLast], handler);
    const newest = manager.update([dictation], handler);
    release();
    expect(await running).toEqual({ registered: [], failures: [], stale: true });
    expect(await waiting).toEqual({ registered: [], failures: [], stale: true });
    expect(await newest).toEqual({ registered: [dictation], failures: [], stale: false });
    expect([...system.registered.keys()]).toEqual([dictation.shortcut]);
  });

  it('dispose releases everything and makes a pending update stale', async () => {
    const system = createFakeSystem();
    const manager = createGlobalShortcutManager(system.api);
    await manager.update([dictation, pasteLast], handler);
    const pending = manager.update([dictation], handler);
    await manager.dispose();
    expect((await pending).stale).toBe(true);
    expect(system.registered.size).toBe(0);
  });
});

describe('GlobalShortcutManager.probe', () => {
  it.each(['ko', 'fr'] as const)('words its own failures in the display language (%s)', async (locale) => {
    const copy = textsForLocale(locale).globalShortcuts;
    const system = createFakeSystem();
    system.refusals.set('Alt+R', undefined);
    system.unconfirmed.add('Alt+U');
    const manager = createGlobalShortcutManager(system.api, () => copy);
    expect(await manager.probe(' ')).toEqual({ ok: false, message: copy.nothingRecorded });
    expect(await manager.probe('Alt+R')).toEqual({ ok: false, message: copy.registerFailed });
    expect(await manager.probe('Alt+U')).toEqual({ ok: false, message: copy.unconfirmed });
    expect(copy.unconfirmed).not.toBe(UNCONFIRMED_MESSAGE);
  });

  it('answers whether the system would grant a shortcut, and keeps none', async () => {
    const system = createFakeSystem();
    system.refusals.set('Alt+T', 'Another application already uses the shortcut Alt+T.');
    system.unconfirmed.add('Alt+U');
    system.failingQuestions.set('Alt+Q', new Error('No answer.'));
    const manager = createGlobalShortcutManager(system.api);
    expect(await manager.probe('  ')).toEqual({ ok: false, message: NOTHING_RECORDED_MESSAGE });
    expect(await manager.probe(' Alt+F ')).toEqual({ ok: true });
    expect(await manager.probe('Alt+T')).toEqual({ ok: false, message: 'Another application already uses the shortcut Alt+T.' });
    expect(await manager.probe('Alt+U')).toEqual({ ok: false, message: UNCONFIRMED_MESSAGE });
    expect(await manager.probe('Alt+Q')).toEqual({ ok: false, message: 'No answer.' });
    expect(system.registered.size).toBe(0);
    expect(system.log.filter((line) => line.startsWith('unregister'))).toEqual([
      'unregister Alt+F', 'unregister Alt+T', 'unregister Alt+U', 'unregister Alt+Q',
    ]);
  });

  it('grants a shortcut the manager holds without asking the system, after the updates before it', async () => {
    const system = createFakeSystem();
    const manager = createGlobalShortcutManager(system.api);
    const updated = manager.update([dictation], handler);
    const probed = manager.probe(dictation.shortcut);
    await updated;
    system.log.length = 0;
    expect(await probed).toEqual({ ok: true });
    expect(system.log).toEqual([]);
    expect(system.registered.get(dictation.shortcut)).toBe(handler);
  });
});
