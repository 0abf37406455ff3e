import { describe, expect, it } from 'vitest';
import { defaultHotkeySettings } from '../hotkeys/hotkeySettings';
import { createRootHarness, type AnswerTable } from '../testing/createRootHarness';
import { deferred } from '../testing/deferred';
import { en } from '../texts/locales/en';
import { hotkeyOutcome, isHotkeyMessage } from './hotkeyRegistration';
import { hotkeyRetryDelays } from './keepHotkeysRegistered';

const texts = en.mainRoot.hotkeys;
const kDictation = 'CommandOrControl+Shift+Space';
const kPasteLast = 'CommandOrControl+Shift+V';

/** The shell confirms every shortcut except those it is told are taken. */
const takenShortcuts = (...taken: string[]): AnswerTable => ({
  'plugin:global-shortcut|is_registered': (call) => !taken.includes(call.args['shortcut'] as string),
});

describe('the hotkey status line', () => {
  it.each([
    ['the browser preview', { inShell: false }, texts.webPreviewOnly, []],
    ['an onboarding not finished', { settings: { onboardingCompleted: false } }, texts.completeSetup, []],
    ['both shortcuts blank', { settings: { hotkeys: { ...defaultHotkeySettings, dictation: '', pasteLast: '' } } }, texts.noneConfigured, []],
    ['both free', {}, 'Ctrl+Shift+Space ready', []],
    ['paste last taken', { answers: takenShortcuts(kPasteLast) }, 'Ctrl+Shift+Space ready · Paste Last unavailable', ['pasteLast']],
    ['dictation taken', { answers: takenShortcuts(kDictation) }, 'Dictation hotkey unavailable', ['dictation']],
    ['both taken', { answers: takenShortcuts(kDictation, kPasteLast) }, 'Dictation hotkey unavailable', ['dictation', 'pasteLast']],
  ])('%s', async (_case, options, status, failedRoles) => {
    const { root, commands } = await createRootHarness(options);
    const state = root.state.getSnapshot();
    expect(state.hotkeyStatus).toBe(status);
    expect(state.hotkeyFailures.map((failure) => failure.role)).toEqual(failedRoles);
    const registers = commands().includes('plugin:global-shortcut|register');
    expect(registers).toBe(status !== texts.webPreviewOnly && status !== texts.completeSetup && status !== texts.noneConfigured);
  });

  it('a Paste Last failure says so in the status line, and a later success clears it but no other message', async () => {
    const taken = [kPasteLast];
    const { root, settle, clock } = await createRootHarness({
      answers: { 'plugin:global-shortcut|is_registered': (call) => !taken.includes(call.args['shortcut'] as string) },
    });
    expect(root.dictation.getSnapshot().statusMessage).toBe('Paste Last hotkey Ctrl+Shift+V is unavailable. Dictation remains ready.');
    taken.length = 0;
    clock.advance(hotkeyRetryDelays[0]);
    await settle();
    expect(root.state.getSnapshot()).toMatchObject({ hotkeyStatus: 'Ctrl+Shift+Space ready', hotkeyFailures: [] });
    expect(root.dictation.getSnapshot().statusMessage).toBe('');

    root.dictation.showStatusMessage('Local model deleted.');
    root.actions.retryHotkeys();
    await settle();
    expect(root.dictation.getSnapshot().statusMessage).toBe('Local model deleted.');
  });

  it('retries a failure after 2, 5, 15, 30 and 60 s, then only at a focus of the main window', async () => {
    const { clock, settle, focus, bridge } = await createRootHarness({ answers: takenShortcuts(kPasteLast) });
    const attempts = () => bridge.calls.filter((call) => call.command === 'plugin:global-shortcut|register' && (call.args['shortcuts'] as string[])[0] === kDictation).length;
    expect(attempts()).toBe(1);
    for (const [index, delay] of hotkeyRetryDelays.entries()) {
      clock.advance(delay - 1);
      await settle();
      expect(attempts()).toBe(index + 1);
      clock.advance(1);
      await settle();
      expect(attempts()).toBe(index + 2);
    }
    clock.advance(600_000);
    await settle();
    expect(attempts()).toBe(hotkeyRetryDelays.length + 1);
    focus();
    await settle();
    expect(attempts()).toBe(hotkeyRetryDelays.length + 2);
  });

  it('an answer overtaken by a newer registration changes nothing', async () => {
    const first = deferred<boolean>();
    let asked = 0;
    const { root, settle } = await createRootHarness({
      answers: { 'plugin:global-shortcut|is_registered': () => (asked++ === 0 ? first.promise : true) },
    });
    expect(root.state.getSnapshot().hotkeyStatus).toBe(texts.registering);
    const seen: string[] = [];
    root.state.subscribe(() => seen.push(root.state.getSnapshot().hotkeyStatus));
    root.actions.changeHotkey('pasteLast', 'CommandOrControl+Alt+V');
    first.resolve(false);
    await settle();
    expect(seen).not.toContain(texts.dictationUnavailable);
    expect(root.state.getSnapshot()).toMatchObject({ hotkeyStatus: 'Ctrl+Shift+Space ready', hotkeyFailures: [] });
  });

  it('the end of the onboarding registers the hotkeys', async () => {
    const { root, settle } = await createRootHarness({ settings: { onboardingCompleted: false } });
    root.actions.completeOnboarding();
    await settle();
    expect(root.state.getSnapshot().hotkeyStatus).toBe('Ctrl+Shift+Space ready');
    expect(root.state.getSnapshot().view).toBe('dictation');
  });
});

describe('one answer of the registration', () => {
  const hotkeys = defaultHotkeySettings;
  it.each([
    ['a whole failure with its text', { failedWith: 'The shell refused.' }, texts.registrationFailed, 'The shell refused.', 2],
    ['a whole failure without text', { failedWith: new Error('') }, texts.registrationFailed, texts.registrationFailedFallback, 2],
  ])('%s makes every wanted hotkey a failure', (_case, result, status, message, failures) => {
    const outcome = hotkeyOutcome(result, hotkeys, texts);
    expect(outcome).toMatchObject({ status, message });
    expect(outcome.failures).toHaveLength(failures);
    expect(outcome.failures.every((failure) => failure.message === message)).toBe(true);
  });

  it('names shortcuts in the shell\'s failure texts as the interface writes them', () => {
    const taken = 'Another application already uses the shortcut CommandOrControl+Shift+V.';
    const outcome = hotkeyOutcome({ registered: [], failures: [{ role: 'pasteLast', shortcut: kPasteLast, message: taken }], stale: false }, hotkeys, texts);
    expect(outcome.failures[0]?.message).toBe('Another application already uses the shortcut Ctrl+Shift+V.');
    const whole = hotkeyOutcome({ failedWith: `Unable to register ${kDictation} or ${kPasteLast}.` }, hotkeys, texts);
    expect(whole.message).toBe('Unable to register Ctrl+Shift+Space or Ctrl+Shift+V.');
  });

  it.each([
    ['Paste Last hotkey Ctrl+Shift+V is unavailable. Dictation remains ready.', true],
    ['The HOTKEY could not be registered.', true],
    ['Unable to reserve the hotkey.', true],
    ['Hotkey registration failed', false],
    ['Dictation unavailable.', false],
  ])('"%s" is a hotkey message: %s', (message, expected) => {
    expect(isHotkeyMessage(message)).toBe(expected);
  });
});
