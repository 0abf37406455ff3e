import { describe, expect, it } from 'vitest';
import type { CheckResult, UpdateAnnouncement, UpdateInfo } from '../bridge/types/serviceTypes';
import { toCommandError } from '../bridge/commandError';
import { deferred } from '../testing/deferred';
import { en } from '../texts/locales/en';
import { createUpdateController } from './createUpdateController';
import type { UpdateState } from './updateState';

const info = (version: string): UpdateInfo => ({ version, currentVersion: '1.3.0', pubDate: '2025-03-01', notes: '' });
const v140 = info('1.4.0');

function harness(start: UpdateState = { kind: 'idle' }) {
  let announce: (announcement: UpdateAnnouncement) => void = () => {};
  let released = 0;
  let check: () => Promise<CheckResult> = async () => ({ kind: 'upToDate', info: null, error: null });
  let install: () => Promise<void> = async () => {};
  const controller = createUpdateController({
    requestUpdateCheck: () => check(),
    installUpdate: () => install(),
    onUpdateAvailable: (handler) => {
      announce = handler;
      return () => released++;
    },
    texts: () => en,
  });
  const state = () => controller.getSnapshot().update;
  const reach = async (target: UpdateState) => {
    // Each state is reached the way the page reaches it.
    if (target.kind === 'idle') return;
    if (target.kind === 'available') return announce(target.info);
    if (target.kind === 'upToDate') return controller.checkForUpdates();
    if (target.kind === 'error') {
      check = async () => ({ kind: 'failed', info: null, error: 'x' });
      return controller.checkForUpdates();
    }
    if (target.kind === 'checking') {
      check = () => new Promise(() => {});
      void controller.checkForUpdates();
      return;
    }
    if (target.info !== null) announce(target.info);
    install = target.kind === 'installing' ? () => new Promise(() => {}) : async () => {};
    const installing = controller.installAvailableUpdate();
    if (target.kind === 'restarting') await installing;
  };
  return {
    controller, state, announce: (next: UpdateAnnouncement) => announce(next), released: () => released,
    setCheck: (answer: () => Promise<CheckResult>) => (check = answer),
    setInstall: (answer: () => Promise<void>) => (install = answer),
    ready: reach(start),
  };
}

const states: UpdateState[] = [
  { kind: 'idle' }, { kind: 'checking' }, { kind: 'upToDate' }, { kind: 'available', info: v140, cannotInstall: null },
  { kind: 'installing', info: v140 }, { kind: 'restarting', info: v140 }, { kind: 'error', message: en.updates.unreachable },
];

describe('updateController', () => {
  it.each(states.map((state) => [state.kind, state] as const))('an announcement while %s', async (_kind, start) => {
    const h = harness(start);
    await h.ready;
    expect(h.state()).toEqual(start);
    h.announce(info('1.4.1'));
    // An install under way stays as it is; anything else shows the new release.
    const busy = start.kind === 'installing' || start.kind === 'restarting';
    expect(h.state()).toEqual(busy ? start : { kind: 'available', info: info('1.4.1'), cannotInstall: null });
  });

  it.each<[string, () => Promise<CheckResult>, UpdateState]>([
    ['available', async () => ({ kind: 'available', info: v140, error: null, cannotInstall: null }), { kind: 'available', info: v140, cannotInstall: null }],
    ['available, not for this copy', async () => ({ kind: 'available', info: v140, error: null, cannotInstall: 'Managed by your package manager.' }),
      { kind: 'available', info: v140, cannotInstall: 'Managed by your package manager.' }],
    ['up to date', async () => ({ kind: 'upToDate', info: null, error: null }), { kind: 'upToDate' }],
    ['failed with its own text', async () => ({ kind: 'failed', info: null, error: 'Update check failed: GET https://x: 500' }),
      { kind: 'error', message: 'Could not reach the update server.' }],
    ['available without info', async () => ({ kind: 'available', info: null, error: null }) as unknown as CheckResult,
      { kind: 'error', message: 'Could not reach the update server.' }],
    ['a rejected call with text', async () => { throw toCommandError({ ok: false, error: 'offline', kind: 'network' }); }, { kind: 'error', message: 'offline' }],
    ['a rejected call without text', async () => { throw new Error(''); }, { kind: 'error', message: 'Update check failed.' }],
  ])('a check answered %s', async (_case, answer, expected) => {
    for (const start of states.filter((state) => state.kind !== 'installing' && state.kind !== 'restarting')) {
      const h = harness(start);
      await h.ready;
      const pending = deferred<CheckResult>();
      h.setCheck(() => pending.promise);
      const done = h.controller.checkForUpdates();
      expect(h.state()).toEqual({ kind: 'checking' });
      answer().then(pending.resolve, pending.reject);
      await done;
      expect(h.state()).toEqual(expected);
    }
  });

  it('keeps the reason a copy cannot install for a later announcement of the same version only', async () => {
    const h = harness();
    h.setCheck(async () => ({ kind: 'available', info: v140, error: null, cannotInstall: 'Read-only folder.' }));
    await h.controller.checkForUpdates();
    h.announce(v140);
    expect(h.state()).toEqual({ kind: 'available', info: v140, cannotInstall: 'Read-only folder.' });
    h.announce(info('1.4.1'));
    expect(h.state()).toEqual({ kind: 'available', info: info('1.4.1'), cannotInstall: null });
  });

  it('takes the reason from an announcement of a scheduled check', () => {
    const h = harness();
    h.announce({ ...v140, cannotInstall: 'Read-only folder.' });
    expect(h.state()).toEqual({ kind: 'available', info: v140, cannotInstall: 'Read-only folder.' });
  });

  it.each<[string, UpdateState, () => Promise<void>, UpdateState]>([
    ['from available, answered', { kind: 'available', info: v140, cannotInstall: null }, async () => {}, { kind: 'restarting', info: v140 }],
    ['from error, answered', { kind: 'error', message: 'x' }, async () => {}, { kind: 'restarting', info: null }],
    ['refused with text', { kind: 'available', info: v140, cannotInstall: null },
      async () => { throw toCommandError({ ok: false, error: 'No update is currently available.', kind: 'notFound' }); },
      { kind: 'error', message: 'No update is currently available.' }],
    ['refused without text', { kind: 'available', info: v140, cannotInstall: null }, async () => { throw ''; }, { kind: 'error', message: 'Install failed.' }],
  ])('an install %s', async (_case, start, answer, expected) => {
    const h = harness(start);
    await h.ready;
    const pending = deferred<void>();
    h.setInstall(() => pending.promise);
    const done = h.controller.installAvailableUpdate();
    expect(h.state()).toEqual({ kind: 'installing', info: start.kind === 'available' ? v140 : null });
    answer().then(pending.resolve, pending.reject);
    await done;
    expect(h.state()).toEqual(expected);
  });

  it('starts no second install or check while one is under way', async () => {
    const h = harness({ kind: 'available', info: v140, cannotInstall: null });
    await h.ready;
    let installs = 0;
    h.setInstall(() => { installs++; return new Promise(() => {}); });
    void h.controller.installAvailableUpdate();
    void h.controller.installAvailableUpdate();
    await h.controller.checkForUpdates();
    expect(installs).toBe(1);
    expect(h.state()).toEqual({ kind: 'installing', info: v140 });
  });

  it('dismisses to idle, remembers a dismissed version, and stops listening when disposed', async () => {
    const h = harness({ kind: 'error', message: 'x' });
    await h.ready;
    h.controller.dismissUpdateNotice();
    expect(h.state()).toEqual({ kind: 'idle' });
    h.controller.dismissVersion('1.4.0');
    expect(h.controller.getSnapshot().dismissedVersion).toBe('1.4.0');
    h.controller.dispose();
    expect(h.released()).toBe(1);
  });
});
