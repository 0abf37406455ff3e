import { describe, expect, it } from 'vitest';
import type { PermissionReport } from '../api/shellWrappers';
import { previewPermissions } from '../preview/previewAnswers';
import { observedMicrophoneState, recordingOutcomeOf, type RecordingOutcome } from './createPermissionTracker';

const shellReport = (native: string, merged: string) =>
  ({ microphone: merged, accessibility: 'granted', pasteAutomation: 'not-verified', microphoneNative: native }) as PermissionReport;

describe('recordingOutcomeOf', () => {
  it.each<[string, Parameters<typeof recordingOutcomeOf>[0], RecordingOutcome | null]>([
    ['a successful stop', { ok: true }, 'ok'],
    ['a refused page microphone', { ok: false, error: new DOMException('Permission denied', 'NotAllowedError') }, 'permission'],
    ['a silent recording', { ok: false, error: 'The microphone recording was silent. Check the input level.' }, 'silent'],
    ['no audio, as an error object', { ok: false, error: new Error('No microphone audio was captured.') }, 'no_audio'],
    ['anything else', { ok: false, error: 'Recorder is busy.' }, null],
  ])('%s', (_case, result, expected) => {
    expect(recordingOutcomeOf(result)).toBe(expected);
  });
});

describe('observedMicrophoneState', () => {
  it.each<[string, PermissionReport, RecordingOutcome | null, string | null]>([
    ['the native answer decides first', shellReport('granted', 'granted'), 'permission', 'granted'],
    ['native denied', shellReport('denied', 'granted'), null, 'denied'],
    ['undecided, then a recording worked', shellReport('not-determined', 'not-determined'), 'ok', 'granted'],
    ['undecided, then the page was refused', shellReport('not-determined', 'not-determined'), 'permission', 'denied'],
    ['undecided, then a silent recording', shellReport('not-determined', 'not-determined'), 'silent', 'no_audio'],
    ['an odd native value falls back to the merged one', shellReport('restricted', 'denied'), null, 'denied'],
    ['nothing tells', shellReport('not-determined', 'not-determined'), null, null],
    ['the preview without a recording', previewPermissions, null, null],
  ])('%s', (_case, report, outcome, expected) => {
    expect(observedMicrophoneState(report, outcome)).toBe(expected);
  });
});
