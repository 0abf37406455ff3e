import { describe, expect, it, vi } from 'vitest';
import { createRootHarness } from '../testing/createRootHarness';
import { deferred } from '../testing/deferred';
import { recordedFailure } from '../testing/recordedEnvelopes';
import * as samples from '../testing/sampleAnswers';
import { SETTINGS_KEY } from '../settings/settingsStorage';
import { de } from '../texts/locales/de';
import { en } from '../texts/locales/en';

const kEngineReads = ['quorvel_status', 'quorvel_models', 'hardware_profile', 'request_permissions'];
// What start-up asks of the shell, in order, leaving out the window, shortcut and status-line calls.
const startUpCalls = (commands: string[]) =>
  commands.filter((command) => !command.startsWith('plugin:window') && !command.startsWith('plugin:global-shortcut') && command !== 'tray_set_status');

describe('start-up of the main window', () => {
  it('reads version, history, engine and tiers in order; applies a pending start at login', async () => {
    const { root, commands, appearance, statistics } = await createRootHarness({
      settings: { appearanceMode: 'dark', launchAtLoginPending: true },
    });
    expect(startUpCalls(commands())).toEqual([
      'plugin:app|version', 'prune_sessions', ...kEngineReads, 'runnable_tiers', 'set_launch_at_login', 'list_sessions',
    ]);
    expect(appearance).toEqual(['dark']);
    expect(statistics.startMainWindow).toHaveBeenCalledOnce();
    expect(root.state.getSnapshot()).toMatchObject({ history: [samples.sampleSession()], tiers: samples.sampleTiers });
    expect(root.dictation.getSnapshot().lastTranscript).toBe(samples.sampleSession().text);
    expect(root.engine.engineStatus.getSnapshot()).toMatchObject({ status: 'ready', value: samples.sampleStatus });
  });

  it.each([
    ['history off: nothing pruned, the list read, the last transcript empty', { historyRetention: 'off' as const }, false, ''],
    ['30 days: pruned by age first', { historyRetention: '30-days' as const }, true, samples.sampleSession().text],
  ])('%s', async (_case, settings, prunes, lastTranscript) => {
    const { root, bridge } = await createRootHarness({ settings });
    const prune = bridge.calls.find((call) => call.command === 'prune_sessions');
    expect(prune !== undefined).toBe(prunes);
    if (prune) expect(prune.args).toEqual({ maxAgeDays: 30, maxCount: 100 });
    expect(root.state.getSnapshot().history).toHaveLength(1);
    expect(root.dictation.getSnapshot().lastTranscript).toBe(lastTranscript);
  });

  it.each([
    ['with its own text', () => { throw recordedFailure('disk'); }, recordedFailure('disk').error],
    ['without text', () => { throw new Error(''); }, 'Unable to load local history.'],
  ])('a history read that fails %s ends in the status line', async (_case, answer, message) => {
    const { root } = await createRootHarness({ answers: { list_sessions: answer } });
    expect(root.dictation.getSnapshot().statusMessage).toBe(message);
  });

  it('an onboarding not finished shows and focuses main, reads no engine and registers no hotkeys', async () => {
    const { root, commands } = await createRootHarness({ settings: { onboardingCompleted: false, launchAtLoginPending: true } });
    expect(commands()).toEqual(expect.arrayContaining(['plugin:window|show', 'plugin:window|unminimize', 'plugin:window|set_focus']));
    expect(commands()).not.toContain('quorvel_status');
    expect(commands()).not.toContain('runnable_tiers');
    expect(commands()).not.toContain('set_launch_at_login');
    expect(commands()).not.toContain('plugin:global-shortcut|register');
    expect(root.state.getSnapshot().hotkeyStatus).toBe('Complete setup to enable hotkeys');
  });

  it('Nimbrel chosen: no local engine reads until the mode becomes local', async () => {
    const { root, commands, settle } = await createRootHarness({ settings: { transcriptionMode: 'nimbrel', nimbrelConsentAccepted: true } });
    expect(commands()).not.toContain('quorvel_status');
    await root.actions.changeTranscriptionMode('local');
    await settle();
    expect(commands().filter((command) => command === 'quorvel_status' || command === 'runnable_tiers')).toEqual(['quorvel_status', 'runnable_tiers']);
  });

  it('names every engine read that failed, in order', async () => {
    const { root } = await createRootHarness({
      answers: {
        quorvel_models: () => { throw recordedFailure('other'); },
        request_permissions: () => { throw recordedFailure('permission'); },
      },
    });
    expect(root.dictation.getSnapshot().statusMessage).toBe('Could not read: local models, permissions.');
  });

  it('a tier cache that cannot be read ends in the status line', async () => {
    const { root } = await createRootHarness({ answers: { runnable_tiers: () => { throw new Error(''); } } });
    expect(root.dictation.getSnapshot().statusMessage).toBe('Unable to load local engine tier cache.');
  });

  it('answers arriving after dispose change nothing', async () => {
    const history = deferred<unknown>();
    const { root, settle, appearance } = await createRootHarness({ answers: { list_sessions: () => history.promise } });
    await root.dispose();
    history.resolve([samples.sampleSession({ text: 'Late.' })]);
    await settle();
    expect(root.state.getSnapshot().history).toEqual([]);
    expect(root.dictation.getSnapshot().lastTranscript).toBe('');
    expect(appearance.at(-1)).toBeNull();
  });

  it('a settings save the storage refuses shows in the status line', async () => {
    const { root, page } = await createRootHarness();
    const storage = page.storage!;
    const setItem = storage.setItem.bind(storage);
    storage.setItem = (key, value) => {
      if (key === SETTINGS_KEY) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      setItem(key, value);
    };
    root.actions.changeSettings({ companionMotion: 'lively' });
    expect(root.dictation.getSnapshot().statusMessage).toBe('Your settings could not be saved: The quota has been exceeded.');
  });
});

describe('a change of display language', () => {
  it('switches once the new language\'s texts are there; the other keys of the change apply at once', async () => {
    const { root, bridge, settle } = await createRootHarness();
    root.actions.changeSettings({ displayLocale: 'de', companionMotion: 'lively' });
    expect(root.settings.getSnapshot()).toMatchObject({ displayLocale: 'en', companionMotion: 'lively' });
    await settle();
    expect(root.settings.getSnapshot().displayLocale).toBe('de');
    const lines = bridge.calls.filter((call) => call.command === 'tray_set_status').map((call) => call.args['statusLine']);
    expect(lines.at(-1)).toBe(de.tray.idleLocal);
  });
});

describe('the status-bar line and a blocked start', () => {
  it('follows a mode change and leaves "blocked" for idle', async () => {
    const { root, bridge, settle } = await createRootHarness({
      answers: { quorvel_status: () => ({ ...samples.sampleStatus, ready: false, message: 'No model.' }) },
    });
    await root.dictation.startDictation();
    expect(root.dictation.getSnapshot().phase).toBe('blocked');
    root.actions.changeSettings({ transcriptionMode: 'nimbrel' });
    await settle();
    expect(root.dictation.getSnapshot()).toMatchObject({ phase: 'idle', statusMessage: '', blockedReason: null });
    const lines = bridge.calls.filter((call) => call.command === 'tray_set_status').map((call) => call.args['statusLine']);
    expect(lines.at(-1)).toBe(en.tray.idleNimbrel);
  });
});

describe('the companion while the live text is typed', () => {
  it('gets the text once the keys rest, and any other change at once', async () => {
    const { root, bridge, clock, settle } = await createRootHarness();
    const sent = () => vi.mocked(bridge.emitTo).mock.calls.filter(([, event]) => event === 'companion-state').map(([, , snapshot]) => snapshot as { transcriptPreview: string; pasteStatus: string });
    const before = sent().length;
    for (const text of ['H', 'He', 'Hey']) {
      root.dictation.editLiveText(text);
      clock.advance(100);
      await settle();
    }
    expect(sent()).toHaveLength(before);
    clock.advance(250);
    await settle();
    expect(sent().slice(before).map((snapshot) => snapshot.transcriptPreview)).toEqual(['Hey']);

    root.dictation.editLiveText('Hey there');
    root.dictation.showPasteStatus('Final text copied', 'Final text copied to clipboard.');
    await settle();
    expect(sent().at(-1)).toMatchObject({ transcriptPreview: 'Hey there', pasteStatus: 'Final text copied' });
    clock.advance(1000);
    await settle();
    expect(sent().slice(before)).toHaveLength(2);
  });
});
