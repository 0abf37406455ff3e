import { describe, expect, it } from 'vitest';
import { createRootHarness } from '../testing/createRootHarness';
import { createConsentGate } from './consentGate';

describe('the consent gate', () => {
  function gate(acceptedAtStart = false) {
    const log: string[] = [];
    const consent = createConsentGate({
      acceptedAtStart,
      setDialogOpen: (open) => log.push(open ? 'open' : 'close'),
      storeAcceptance: () => log.push('stored'),
      lockNimbrel: () => log.push('locked'),
    });
    return { consent, log };
  }

  it('answers at once once accepted, and opens nothing', async () => {
    const { consent, log } = gate(true);
    await expect(consent.request()).resolves.toBe('accepted');
    expect(log).toEqual([]);
  });

  it.each([
    ['useNimbrel', 'accepted', ['open', 'stored', 'close']],
    ['keepLocal', 'declined', ['open', 'close']],
    ['lockInstead', 'declined', ['open', 'close', 'locked']],
  ] as const)('"%s" answers every waiting request the same, %s', async (choice, answer, log) => {
    const { consent, log: seen } = gate();
    const first = consent.request();
    const second = consent.request();
    expect(second).toBe(first);
    consent.answer(choice);
    await expect(Promise.all([first, second])).resolves.toEqual([answer, answer]);
    expect(seen).toEqual(log);
    const after = consent.request();
    if (answer === 'accepted') await expect(after).resolves.toBe('accepted');
    else expect(seen.at(-1)).toBe('open');
  });

  it('an answer or a resolve with nothing waiting does nothing', () => {
    const { consent, log } = gate();
    consent.answer('useNimbrel');
    consent.resolve('accepted');
    expect(log).toEqual([]);
  });
});

describe('switching the transcription mode', () => {
  it('with the lock on: refused as locked, no dialog', async () => {
    const { root } = await createRootHarness({ settings: { nimbrelLocked: true, nimbrelLockedAt: '2025-05-01T00:00:00.000Z' } });
    await expect(root.actions.changeTranscriptionMode('nimbrel')).resolves.toEqual({ switched: false, reason: 'locked' });
    expect(root.state.getSnapshot().consentDialogOpen).toBe(false);
    expect(root.settings.getSnapshot().transcriptionMode).toBe('local');
  });

  it.each([
    ['useNimbrel', { switched: true }, 'nimbrel', false, true],
    ['keepLocal', { switched: false, reason: 'declined' }, 'local', false, false],
    ['lockInstead', { switched: false, reason: 'locked' }, 'local', true, false],
  ] as const)('the first time asks; "%s"', async (choice, answer, mode, locked, consented) => {
    const { root, stored } = await createRootHarness();
    const first = root.actions.changeTranscriptionMode('nimbrel');
    const second = root.actions.switchToNimbrel();
    expect(root.state.getSnapshot().consentDialogOpen).toBe(true);
    root.consent.answer(choice);
    await expect(first).resolves.toEqual(answer);
    await expect(second).resolves.toEqual(answer);
    expect(root.state.getSnapshot().consentDialogOpen).toBe(false);
    expect(root.settings.getSnapshot()).toMatchObject({ transcriptionMode: mode, nimbrelLocked: locked });
    expect(stored()).toMatchObject({ transcriptionMode: mode, nimbrelLocked: locked, nimbrelConsentAccepted: consented });
  });

  it('once accepted, later switches ask no more', async () => {
    const { root } = await createRootHarness();
    const first = root.actions.changeTranscriptionMode('nimbrel');
    root.consent.answer('useNimbrel');
    await first;
    await root.actions.changeTranscriptionMode('local');
    await expect(root.actions.changeTranscriptionMode('nimbrel')).resolves.toEqual({ switched: true });
    expect(root.state.getSnapshot().consentDialogOpen).toBe(false);
  });

  it('a switch with no dictation under way clears the last outcome', async () => {
    const { root } = await createRootHarness({ settings: { nimbrelConsentAccepted: true } });
    root.dictation.showPasteStatus('Copied history message', 'History message copied to clipboard.');
    await root.actions.changeTranscriptionMode('nimbrel');
    expect(root.dictation.getSnapshot()).toMatchObject({ phase: 'idle', statusMessage: '', pasteStatus: '', pasteOutcome: null });
  });
});

describe('the Nimbrel lock', () => {
  it('locking while Nimbrel is chosen turns the mode local in the same write; unlocking keeps it local', async () => {
    const { root, stored, clock } = await createRootHarness({ settings: { transcriptionMode: 'nimbrel', nimbrelConsentAccepted: true } });
    root.actions.lockNimbrel();
    const lockedAt = new Date(clock.now()).toISOString();
    expect(root.settings.getSnapshot()).toMatchObject({ nimbrelLocked: true, nimbrelLockedAt: lockedAt, transcriptionMode: 'local' });
    expect(stored()).toMatchObject({ nimbrelLocked: true, nimbrelLockedAt: lockedAt, transcriptionMode: 'local' });
    root.actions.unlockNimbrel();
    expect(stored()).toMatchObject({ nimbrelLocked: false, nimbrelLockedAt: null, transcriptionMode: 'local' });
  });
});

describe('choosing Nimbrel in the onboarding', () => {
  it.each([
    ['switched: ask about start at login later, onboarding done', {}, true, true],
    ['locked: nothing changes, the onboarding stays', { nimbrelLocked: true }, false, false],
  ])('%s', async (_case, settings, askLater, completed) => {
    const { root, stored } = await createRootHarness({ settings: { onboardingCompleted: false, nimbrelConsentAccepted: true, ...settings } });
    await root.actions.chooseNimbrelInOnboarding();
    expect(root.state.getSnapshot().launchAtLoginAskLater).toBe(askLater);
    expect(stored()).toMatchObject({ launchAtLoginAskLater: askLater, onboardingCompleted: completed });
  });
});
