import { describe, expect, it, vi } from 'vitest';
import type { LaunchAtLoginState } from '../bridge/types/shellTypes';
import type { DictionaryTerm, Snippet } from '../settings/settingsRecord';
import { createRootHarness } from '../testing/createRootHarness';
import { recordedFailure } from '../testing/recordedEnvelopes';
import * as samples from '../testing/sampleAnswers';
import { en } from '../texts/locales/en';
import { addSnippet, addTerm } from './dictionaryEdits';
import { tierForModel, withMeasuredTier } from './tierChoice';

const stamp = { now: Date.parse('2025-06-01T12:00:00.000Z'), random: () => 0.5 };
const term = (value: string, language: DictionaryTerm['language']): DictionaryTerm => ({ id: `term_${value}`, value, language, createdAt: '' });
const snippet = (trigger: string, language: Snippet['language']): Snippet => ({ id: `snippet_${trigger}`, trigger, replacement: 'x', language, createdAt: '' });

describe('dictionary terms', () => {
  const terms = [term('Kubernetes', 'en'), term('İstanbul', 'de'), term('Zo\u00eb', 'en')];
  it.each([
    ['a new term goes in front, trimmed, with its language', '  Sevanto ', 'en', ['Sevanto', 'Kubernetes', 'İstanbul', 'Zo\u00eb']],
    ['a decomposed spelling of a stored term adds nothing', 'Zoe\u0308', 'en', null],
    ['the same term in other letter case and blanks adds nothing', ' kUBERNETES  ', 'en', null],
    ['the same term for another language is added', 'Kubernetes', 'fr', ['Kubernetes', 'Kubernetes', 'İstanbul', 'Zo\u00eb']],
    ['a blank adds nothing', '   ', 'en', null],
  ] as const)('%s', (_case, text, language, values) => {
    const next = addTerm(terms, text, language, stamp);
    if (values === null) {
      expect(next).toBe(terms);
      return;
    }
    expect(next.map((entry) => entry.value)).toEqual(values);
    expect(next[0]).toMatchObject({ language, createdAt: '2025-06-01T12:00:00.000Z' });
    expect(next[0]!.id).toMatch(/^term_[0-9a-z]+_[0-9a-z]{8}$/);
  });

  it('"auto" takes the language the term reads as', () => {
    expect(addTerm([], 'Straßenbahnhaltestelle und Bürgersteig', 'auto', stamp)[0]?.language).toBe('de');
  });
});

describe('snippets', () => {
  const snippets = [snippet('sig', 'en')];
  it.each([
    ['a new snippet goes in front', ' addr ', ' 1 Main St ', 'en', ['addr', 'sig']],
    ['the same trigger in other case for the language adds nothing', 'SIG ', 'Best', 'en', null],
    ['the same trigger for another language is added', 'sig', 'Grüße', 'de', ['sig', 'sig']],
    ['a blank trigger adds nothing', ' ', 'x', 'en', null],
    ['a blank replacement adds nothing', 'brb', '  ', 'en', null],
  ] as const)('%s', (_case, trigger, replacement, language, triggers) => {
    const next = addSnippet(snippets, trigger, replacement, language, stamp);
    if (triggers === null) expect(next).toBe(snippets);
    else {
      expect(next.map((entry) => entry.trigger)).toEqual(triggers);
      expect(next[0]).toMatchObject({ replacement: replacement.trim(), language });
    }
  });

  it('a decomposed spelling of a stored trigger adds nothing', () => {
    const stored = [snippet('caf\u00e9', 'en')];
    expect(addSnippet(stored, 'Cafe\u0301', 'x', 'en', stamp)).toBe(stored);
  });

  it('adding and removing through the root is saved', async () => {
    const { root, stored } = await createRootHarness();
    root.actions.addTerm('Sevanto');
    root.actions.addSnippet('sig', 'Best regards');
    expect(stored().dictionary.map((entry) => entry.value)).toEqual(['Sevanto']);
    root.actions.removeTerm(stored().dictionary[0]!.id);
    root.actions.removeSnippet(stored().snippets[0]!.id);
    expect(stored()).toMatchObject({ dictionary: [], snippets: [] });
  });
});

describe('tiers of a model', () => {
  const tiers = { ...samples.sampleTiers, slow: { ...samples.sampleTiers.slow, modelId: 'small' } };
  it.each([
    ['', 'medium', null],
    ['small', 'slow', 'slow'],
    ['small', 'fast', 'medium'],
    ['base', 'slow', 'fast'],
    ['tiny', 'medium', null],
  ] as const)('%s with %s selected: %s', (modelId, selected, expected) => {
    expect(tierForModel(modelId, tiers, selected)).toBe(expected);
  });

  it.each([
    ['fast', 0.9, true],
    ['fast', 1.2, false],
    ['slow', 4, true],
  ] as const)('measuring %s at %s is within budget: %s', (tier, factor, withinBudget) => {
    const measured = withMeasuredTier(samples.sampleTiers, tier, factor, stamp.now);
    expect(measured[tier]).toEqual({ ...samples.sampleTiers[tier], realtimeFactor: factor, predicted: false, downloaded: true, withinBudget });
    expect(measured.benchmarkedAt).toBe('2025-06-01T12:00:00.000Z');
  });
});

describe('start at login', () => {
  it.each<[LaunchAtLoginState | 'fails', boolean]>([
    ['enabled', false],
    ['requiresApproval', false],
    ['disabledByWindows', false],
    ['needsApplicationsFolder', true],
    ['unsupported', true],
    ['fails', true],
  ])('an answer "%s" leaves it pending: %s', async (answer, pending) => {
    const { stored, root } = await createRootHarness({
      settings: { launchAtLoginPending: true },
      answers: { set_launch_at_login: () => { if (answer === 'fails') throw recordedFailure('permission'); return answer; } },
    });
    expect(stored().launchAtLoginPending).toBe(pending);
    expect(root.dictation.getSnapshot().statusMessage).toBe('');
  });

  it.each([
    [true, ['set_launch_at_login'], false],
    [false, [], false],
  ])('the prompt answered %s stops asking', async (accept, calls, pending) => {
    const { root, stored, commands } = await createRootHarness({ settings: { launchAtLoginAskLater: true } });
    expect(root.state.getSnapshot().launchAtLoginAskLater).toBe(true);
    await root.actions.answerLaunchAtLoginPrompt(accept);
    expect(root.state.getSnapshot().launchAtLoginAskLater).toBe(false);
    expect(stored()).toMatchObject({ launchAtLoginAskLater: false, launchAtLoginPending: pending });
    expect(commands().filter((command) => command === 'set_launch_at_login')).toEqual(calls);
  });

  it('the onboarding\'s choice is applied when it ends', async () => {
    const { root, stored, commands, settle } = await createRootHarness({ settings: { onboardingCompleted: false } });
    root.actions.chooseLaunchAtLoginInOnboarding(true);
    expect(stored().launchAtLoginPending).toBe(true);
    root.actions.completeOnboarding({ status: samples.sampleStatus, tiers: samples.sampleTiers });
    await settle();
    expect(commands()).toContain('set_launch_at_login');
    expect(stored()).toMatchObject({ launchAtLoginPending: false, onboardingCompleted: true });
  });
});

describe('other actions', () => {
  it('support mail opens a mail to the support address', async () => {
    const { root, bridge } = await createRootHarness();
    await root.actions.contactSupport();
    const call = bridge.calls.find((entry) => entry.command === 'open_external_url');
    expect(call?.args).toEqual({ url: 'mailto:support@sevanto.test?subject=Sevanto%20support%20request' });
  });

  it.each([
    ['its text', () => { throw recordedFailure('invalidArgument'); }, recordedFailure('invalidArgument').error],
    ['no text', () => { throw new Error(''); }, en.mainRoot.supportFailed],
  ])('a support mail that fails with %s', async (_case, answer, message) => {
    const { root } = await createRootHarness({ answers: { open_external_url: answer } });
    await root.actions.contactSupport();
    expect(root.dictation.getSnapshot().statusMessage).toBe(message);
  });

  it('the statistics switch is stored at once and told to the statistics', async () => {
    const { root, stored, statistics } = await createRootHarness();
    root.actions.setUsageStats(true);
    expect(stored().anonymousUsageStatsEnabled).toBe(true);
    expect(statistics.setUsageStats).toHaveBeenCalledWith(true);
  });

  it('hotkey and processing changes keep the other values', async () => {
    const { root, stored } = await createRootHarness();
    root.actions.changeHotkey('pasteLast', 'Alt+V');
    root.actions.changeProcessingSwitch('fillerWords', false);
    expect(stored().hotkeys).toMatchObject({ dictation: 'CommandOrControl+Shift+Space', pasteLast: 'Alt+V' });
    expect(stored().localProcessing).toMatchObject({ fillerWords: false, spokenPunctuation: true });
  });

  it.each([
    ['an avatar chosen', 'mimo', { name: 'me.png', dataUrl: 'data:image/png;base64,AAAA', updatedAt: '2025-06-01T12:00:00.000Z' }, 'custom'],
    ['removed while custom', 'custom', null, 'dog'],
    ['removed while another', 'cat', null, 'cat'],
  ] as const)('custom avatar: %s', async (_case, before, avatar, after) => {
    const { root } = await createRootHarness({ settings: { companionAvatar: before } });
    root.actions.changeCustomAvatar(avatar);
    expect(root.settings.getSnapshot()).toMatchObject({ companionAvatar: after, customCompanionAvatar: avatar });
  });

  it.each([
    ['the browser', false, { ok: true }],
    ['the shell', true, { ok: false, message: en.globalShortcuts.unconfirmed }],
  ])('a shortcut probe in %s', async (_case, inShell, answer) => {
    const { root } = await createRootHarness({ inShell, answers: { 'plugin:global-shortcut|is_registered': () => false } });
    await expect(root.actions.probeShortcut('Alt+F9')).resolves.toEqual(answer);
  });

  it('views: privacy settings opens its section, other views forget it', async () => {
    const { root } = await createRootHarness();
    root.actions.openPrivacySettings();
    expect(root.state.getSnapshot()).toMatchObject({ view: 'settings', settingsSection: 'privacy' });
    root.actions.openView('history', 'hotkeys');
    expect(root.state.getSnapshot()).toMatchObject({ view: 'history', settingsSection: null });
  });
});

describe('the companion window', () => {
  it('a hide request hides it until the next dictation; the sidebar shows it again', async () => {
    const { root, bridge, settle } = await createRootHarness();
    const hides = () => bridge.calls.filter((call) => call.command === 'plugin:window|hide' && call.args['label'] === 'companion').length;
    bridge.deliver('companion-hide-requested', null);
    await settle();
    expect(root.state.getSnapshot().companionHidden).toBe(true);
    expect(root.dictation.getSnapshot().statusMessage).toBe(en.characters.hiddenUntilNextDictation);
    expect(hides()).toBeGreaterThan(0);
    const sent = vi.mocked(bridge.emitTo).mock.calls.length;
    await root.actions.showCompanionFromSidebar();
    await settle();
    expect(root.state.getSnapshot().companionHidden).toBe(false);
    expect(root.dictation.getSnapshot().statusMessage).toBe('');
    const [target, event, snapshot] = vi.mocked(bridge.emitTo).mock.calls.at(-1) as [string, string, { enabled: boolean }];
    expect(vi.mocked(bridge.emitTo).mock.calls.length).toBeGreaterThan(sent);
    expect([target, event, snapshot.enabled]).toEqual(['companion', 'companion-state', true]);
  });

  it.each([
    ['no companion window', { 'plugin:window|get_all_windows': () => ['main'] }, en.mainRoot.companion.windowUnavailable],
    ['a show that fails', { 'plugin:window|show': () => { throw new Error(''); } }, en.mainRoot.companion.showFailed],
  ])('the sidebar with %s says so', async (_case, answers, message) => {
    const { root } = await createRootHarness({ answers });
    await root.actions.showCompanionFromSidebar();
    expect(root.dictation.getSnapshot().statusMessage).toBe(message);
  });

  it('a drag to 10.6, 20.4 is stored as 11, 20', async () => {
    const { bridge, stored, settle } = await createRootHarness();
    bridge.deliver('companion-position-changed', { x: 10.6, y: 20.4 });
    await settle();
    expect(stored().companionPosition).toEqual({ x: 11, y: 20 });
  });

  it('switched off, the sync hides it', async () => {
    const { root, bridge, settle } = await createRootHarness();
    const before = bridge.calls.length;
    root.actions.switchCompanionOff();
    await settle();
    expect(bridge.calls.slice(before).some((call) => call.command === 'plugin:window|hide' && call.args['label'] === 'companion')).toBe(true);
  });
});
