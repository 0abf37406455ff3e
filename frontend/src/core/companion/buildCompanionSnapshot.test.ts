import { describe, expect, it } from 'vitest';
import { en } from '../texts/locales/en';
import { buildCompanionSnapshot, type CompanionSnapshotInput } from './buildCompanionSnapshot';
import { buildTrayStatus, type TrayStatusInput } from './buildTrayStatus';

const base: CompanionSnapshotInput = {
  enabled: true,
  displayMode: 'pet',
  avatar: 'dog',
  phase: 'idle',
  hotkey: 'Ctrl+Shift+Space',
  liveText: '',
  statusMessage: '',
  pasteStatus: '',
  language: 'en',
};
const snapshot = (input: Partial<CompanionSnapshotInput>) => buildCompanionSnapshot({ ...base, ...input });
const DISCONNECTED =
  'The microphone USB Mic was disconnected during recording. Reconnect it, or choose another one in Settings › Engine, and try again.';

describe('buildCompanionSnapshot', () => {
  it('answers the keys in order, with the idle texts and the Local badge', () => {
    const idle = snapshot({ avatar: 'custom', customAvatarDataUrl: 'data:image/png;base64,AA==', customAvatarName: 'me.png' });
    expect(Object.keys(idle)).toEqual([
      'enabled', 'displayMode', 'avatar', 'motion', 'customAvatarDataUrl', 'customAvatarName', 'phase', 'hotkey', 'title',
      'detail', 'summary', 'transcriptPreview', 'pasteStatus', 'wordCount', 'selectedMode', 'activeEngine', 'nimbrelLocked',
      'engineBadge', 'recordingLine', 'nextRecordingLine',
    ]);
    expect(idle).toMatchObject({
      motion: 'natural',
      title: 'Standing by',
      detail: 'Ctrl+Shift+Space to record',
      summary: 'Local dictation is ready.',
      engineBadge: { label: 'Local', aria: 'Local', tone: 'local' },
      activeEngine: null,
    });
    expect(snapshot({ customAvatarDataUrl: 'data:image/png;base64,AA==' })).not.toHaveProperty('customAvatarDataUrl');
  });

  it.each([
    ['recording with Nimbrel', { phase: 'recording', activeEngine: 'nimbrel', selectedMode: 'nimbrel', recordingStartedAt: 5 },
      { title: 'Listening', detail: 'Ctrl+Shift+Space to stop', summary: 'Nimbrel · uploads when you stop',
        recordingLine: 'Nimbrel · uploads when you stop', recordingStartedAt: 5 }],
    ['recording locally', { phase: 'recording', activeEngine: 'local' },
      { summary: 'Sevanto is recording locally.', recordingLine: 'Local · stays on this device' }],
    ['stopping', { phase: 'processing', statusMessage: 'Stopping recording…', activeEngine: 'local', waitingForMicrophone: true },
      { title: 'Transcribing', detail: 'Waiting for microphone', summary: 'Stopping recording…', recordingLine: 'Processing · Local' }],
    ['processing with Nimbrel', { phase: 'processing', statusMessage: 'Sending audio', activeEngine: 'nimbrel' },
      { detail: 'Nimbrel is working', recordingLine: 'Processing · Nimbrel' }],
    ['processing without an engine, Nimbrel named in the text only', { phase: 'processing', statusMessage: 'Sending to Nimbrel' },
      { detail: 'Local engine is working', recordingLine: '' }],
    ['processing without a message', { phase: 'processing' },
      { detail: 'Local engine is working', summary: 'Processing audio on this device.' }],
    ['complete with one word', { phase: 'complete', liveText: '  Hello  ', pasteOutcome: 'pasted' },
      { title: 'Pasted', detail: '1 word saved. Looking sharp!', summary: 'Hello', wordCount: 1 }],
    ['complete, copied, nothing said', { phase: 'complete', pasteOutcome: 'copied', manualPasteKeys: 'Ctrl+V' },
      { title: 'Copied — press Ctrl+V to paste', detail: 'Transcript copied', summary: 'Captured 0 words.' }],
    ['complete, kept, nothing said', { phase: 'complete', pasteOutcome: 'kept' },
      { title: 'Kept in Sevanto', detail: 'Transcript kept in Sevanto' }],
    ['complete without an outcome', { phase: 'complete', liveText: 'a b c' },
      { title: 'Transcript ready', detail: '3 words saved. Looking sharp!' }],
    ['blocked', { phase: 'blocked', blockedReason: 'local-setup' },
      { title: 'Local setup needed', detail: 'Open Engine settings', summary: 'Sevanto needs a local engine check.', blockedReason: 'local-setup' }],
    ['a Nimbrel request that never reached the service', { phase: 'error', statusMessage: 'Nimbrel is unavailable right now.',
      failure: 'nimbrelUnreachable' },
      { title: 'Nimbrel needs action', detail: 'Check connection or use Local' }],
    ['another Nimbrel error', { phase: 'error', statusMessage: 'Nimbrel refused the audio.', failure: 'nimbrel' },
      { title: 'Nimbrel needs action', detail: 'Retry, or switch to Local' }],
    ['a disconnected microphone', { phase: 'error', statusMessage: DISCONNECTED, failure: 'microphoneDisconnected' },
      { title: 'Microphone disconnected', detail: 'Reconnect it, or choose another', summary: DISCONNECTED }],
    ['a microphone refused', { phase: 'error', statusMessage: 'Microphone access was denied.', failure: 'microphone' },
      { title: 'Microphone needs access', detail: 'Check microphone permission' }],
    ['a disconnect in German, decided by the failure', { phase: 'error', statusMessage: 'Das Mikrofon wurde getrennt.',
      failure: 'microphoneDisconnected' }, { title: 'Microphone disconnected', detail: 'Reconnect it, or choose another' }],
    ['a local failure whose text names Nimbrel and the microphone', { phase: 'error', failure: 'other',
      statusMessage: 'The Nimbrel microphone profile is unavailable.' },
      { title: 'Needs attention', detail: 'The Nimbrel microphone profile is unavailable.' }],
    ['a disconnect sentence in German', { phase: 'error', statusMessage: 'Das Mikrofon USB Mic wurde während der Aufnahme getrennt und muss neu verbunden werden.' },
      { title: 'Needs attention', detail: 'Das Mikrofon USB Mic wurde während der Aufnahme getrennt und muss...' }],
    ['an error without a message', { phase: 'error' }, { title: 'Needs attention', detail: 'Check the main window' }],
    ['a recording-length notice', { phase: 'recording', recordingLimit: { title: 'Still recording', line: 'Press X to stop' } },
      { title: 'Still recording', detail: 'Press X to stop' }],
  ] as const)('%s', (_case, input, expected) => {
    expect(snapshot(input as Partial<CompanionSnapshotInput>)).toMatchObject(expected);
  });

  it.each([
    ['200 characters', 'x'.repeat(200), 'x'.repeat(115) + '...', 1],
    ['the recording placeholder', 'Recording locally. Stop to transcribe with the on-device engine.', '', 0],
    ['runs of white space', ' one\n\ttwo   three ', 'one two three', 3],
  ])('previews %s', (_case, liveText, preview, words) => {
    expect(snapshot({ phase: 'complete', liveText })).toMatchObject({ transcriptPreview: preview, wordCount: words });
  });

  it('counts characters for Japanese, Chinese and Korean', () => {
    expect(snapshot({ phase: 'complete', liveText: 'こ ん に ち は', language: 'ja' }).wordCount).toBe(5);
    expect(snapshot({ phase: 'complete', liveText: 'こ ん に ち は', language: 'en' }).wordCount).toBe(5);
    expect(snapshot({ phase: 'complete', liveText: '你好世界', language: 'zh' }).wordCount).toBe(4);
  });

  it.each([
    [{ selectedMode: 'nimbrel' }, { label: 'Nimbrel', aria: 'Nimbrel', tone: 'nimbrel' }, ''],
    [{ selectedMode: 'nimbrel', nimbrelLocked: true }, { label: 'Local', aria: 'Local · Nimbrel locked', tone: 'local-locked' }, ''],
    [{ phase: 'recording', activeEngine: 'nimbrel', nimbrelLocked: true }, { label: 'Nimbrel', tone: 'nimbrel' }, 'Next recording: Local'],
    [{ phase: 'recording', activeEngine: 'local', selectedMode: 'nimbrel' }, { tone: 'local' }, 'Next recording: Nimbrel'],
  ] as const)('engine badge and next-recording line for %o', (input, badge, next) => {
    const built = snapshot(input as Partial<CompanionSnapshotInput>);
    expect(built.engineBadge).toMatchObject(badge);
    expect(built.nextRecordingLine).toBe(next);
  });
});

describe('buildTrayStatus', () => {
  const tray = (input: Partial<TrayStatusInput>) =>
    buildTrayStatus({ selectedMode: 'local', activeEngine: null, phase: 'idle', nimbrelLocked: false, copy: en.tray, recordingLimitLine: '', ...input });

  it.each([
    [{}, 'Local · audio stays on this device'],
    [{ selectedMode: 'nimbrel' }, 'Nimbrel · recordings are uploaded'],
    [{ selectedMode: 'nimbrel', nimbrelLocked: true }, 'Local · Nimbrel locked'],
    [{ activeEngine: 'local', phase: 'complete' }, 'Local · audio stays on this device'],
    [{ activeEngine: 'local', phase: 'recording', recordingLimitLine: 'Still recording · Press X to stop' },
      'Recording · Local · Still recording · Press X to stop'],
    [{ activeEngine: 'nimbrel', selectedMode: 'nimbrel', phase: 'recording', nimbrelLocked: true },
      'Recording · Nimbrel · uploads when you stop · Next recording: Local'],
    [{ activeEngine: 'nimbrel', selectedMode: 'nimbrel', phase: 'processing', recordingLimitLine: 'ignored' }, 'Processing · Nimbrel'],
    [{ activeEngine: 'local', selectedMode: 'nimbrel', phase: 'processing' }, 'Processing · Local · Next recording: Nimbrel'],
  ] as const)('%o reads "%s"', (input, line) => {
    expect(tray(input as Partial<TrayStatusInput>)).toEqual({ statusLine: line, tooltip: line });
  });
});
