import { describe, expect, it, vi } from 'vitest';
import type { CompanionSnapshot } from '../bridge/types/companionTypes';
import { initialDictationState, type DictationState } from '../dictation/dictationState';
import { defaultSettings } from '../settings/settingsRecord';
import { textsForLocale } from '../texts/textsForLocale';
import { createCompanionPusher, type CompanionWindowHandle } from './companionPush';

function pusher(dictation: Partial<DictationState> = {}, companion: CompanionWindowHandle | null = null) {
  return createCompanionPusher({
    isDesktopShell: () => true,
    findCompanion: async () => companion,
    settings: () => ({ ...defaultSettings(), companionPosition: { x: 40, y: 50 } }),
    dictation: () => ({ ...initialDictationState, ...dictation }),
    texts: () => textsForLocale('en'),
    platform: () => 'linux',
  });
}

describe('companion snapshots of a phase', () => {
  it('takes overrides before the state; the start time only from an override, the blocked reason only in "blocked"', () => {
    const state = { liveText: 'Earlier text.', statusMessage: 'Old.', recordingStartedAt: 5, blockedReason: 'local-setup' as const };
    const recording = pusher(state).snapshotFor('recording', { liveText: '', statusMessage: '', recordingStartedAt: 9, activeEngine: 'local' });
    expect(recording).toMatchObject({ enabled: true, phase: 'recording', recordingStartedAt: 9, activeEngine: 'local', hotkey: 'Ctrl+Shift+Space' });
    expect(recording.blockedReason).toBeUndefined();

    const processing = pusher(state).snapshotFor('processing', { statusMessage: 'Transcribing with local engine...' });
    expect(processing.recordingStartedAt).toBeUndefined();
    expect(processing.transcriptPreview).toBe('Earlier text.');
    expect(pusher(state).snapshotFor('blocked', {}).blockedReason).toBe('local-setup');
  });

  it('shows the length notice while recording', () => {
    const snapshot = pusher().snapshotFor('recording', { recordingStartedAt: 1, activeEngine: 'local', limitNotice: { kind: 'reminder', engine: 'local' } });
    expect(snapshot.title).toBe('Still recording');
    expect(pusher().snapshotFor('recording', { limitNotice: null }).title).toBe('Listening');
  });
});

/** A companion window whose every show waits until its release is called. */
function companionWithHeldShows() {
  const releases: (() => void)[] = [];
  const companion = {
    place: vi.fn(async () => {}),
    show: vi.fn(() => new Promise<void>((resolve) => releases.push(resolve))),
    send: vi.fn(async (_: CompanionSnapshot) => {}),
  };
  return { companion, releases };
}

describe('pushing a snapshot', () => {
  it('places the window once, then shows it and sends the snapshot; a newer push overtakes an older one', async () => {
    const { companion, releases } = companionWithHeldShows();
    const pushes = pusher({}, companion);
    const older = pushes.push('recording', { recordingStartedAt: 1 });
    await vi.waitFor(() => expect(releases).toHaveLength(1));
    const newer = pushes.push('processing', {});
    await vi.waitFor(() => expect(releases).toHaveLength(2));
    releases.forEach((release) => release());
    await Promise.all([older, newer]);
    expect(companion.place).toHaveBeenCalledTimes(1);
    expect(companion.place).toHaveBeenCalledWith({ x: 40, y: 50 });
    expect(companion.send.mock.calls.map(([snapshot]) => snapshot.phase)).toEqual(['processing']);
  });

  it('sends the snapshot again without showing the window, unless a newer push has started', async () => {
    const { companion, releases } = companionWithHeldShows();
    const pushes = pusher({}, companion);
    const snapshot = pushes.snapshotFor('idle', {});
    await pushes.resend(snapshot);
    expect(companion.send).toHaveBeenCalledWith(snapshot);
    expect(companion.show).not.toHaveBeenCalled();
    expect(companion.place).not.toHaveBeenCalled();

    const resent = pushes.resend(snapshot);
    const newer = pushes.push('recording', { recordingStartedAt: 1 });
    await vi.waitFor(() => expect(releases).toHaveLength(1));
    releases[0]!();
    await Promise.all([resent, newer]);
    expect(companion.send.mock.calls.map(([sent]) => sent.phase)).toEqual(['idle', 'recording']);
  });

  it('does nothing without a companion window', async () => {
    await expect(pusher().push('recording', {})).resolves.toBeUndefined();
  });
});
