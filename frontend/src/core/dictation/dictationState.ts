// The dictation's rendered state and the one reducer that changes it.
import type { DictationFailure, DictationPhase, Engine } from '../companion/buildCompanionSnapshot';
import type { PasteOutcome, RecordingLimitNotice } from '../recorder/recordingLimitView';

export type { DictationFailure, DictationPhase, Engine, PasteOutcome };

export interface DictationState {
  readonly phase: DictationPhase;
  /** The main window's one status line; empty for none. */
  readonly statusMessage: string;
  readonly liveText: string;
  readonly pasteStatus: string;
  readonly pasteOutcome: PasteOutcome | null;
  readonly blockedReason: 'local-setup' | null;
  /** In phase "error": what failed. */
  readonly failure: DictationFailure | null;
  readonly recordingStartedAt: number | null;
  readonly activeEngine: Engine | null;
  readonly isDictating: boolean;
  readonly limitNotice: RecordingLimitNotice | null;
  /** What "paste last" pastes; not rendered. */
  readonly lastTranscript: string;
}

export const initialDictationState: DictationState = {
  phase: 'idle',
  statusMessage: '',
  liveText: '',
  pasteStatus: '',
  pasteOutcome: null,
  blockedReason: null,
  failure: null,
  recordingStartedAt: null,
  activeEngine: null,
  isDictating: false,
  limitNotice: null,
  lastTranscript: '',
};

export type DictationAction =
  | { type: 'status-message'; message: string }
  | { type: 'paste-status'; pasteStatus: string; message: string }
  | { type: 'live-text-edited'; text: string }
  | { type: 'last-transcript'; text: string }
  | { type: 'blocked'; message: string }
  | { type: 'recording-started'; engine: Engine; startedAt: number; placeholder: string }
  | { type: 'start-failed'; message: string; previousLiveText: string }
  | { type: 'stop-waiting-for-microphone'; message: string }
  | { type: 'no-recording'; message: string }
  | { type: 'transcribing'; message: string; limitNotice: RecordingLimitNotice | null }
  | { type: 'engine-cleared' }
  | { type: 'limit-notice'; notice: RecordingLimitNotice | null }
  | { type: 'transcript-ready'; text: string; statusMessage: string; pasteStatus: string }
  | { type: 'delivered'; statusMessage: string; pasteStatus: string; pasteOutcome: PasteOutcome }
  | { type: 'finishing-failed'; message: string; placeholder: string; failure: DictationFailure }
  | { type: 'paste-last-succeeded'; pasted: boolean; pasteStatus: string; message: string }
  | { type: 'reset-idle'; clearPaste: boolean };


export function dictationReducer(state: DictationState, action: DictationAction): DictationState {
  switch (action.type) {
    case 'status-message':
      return { ...state, statusMessage: action.message };
    case 'paste-status':
      return { ...state, pasteStatus: action.pasteStatus, statusMessage: action.message };
    case 'live-text-edited':
      return { ...state, liveText: action.text };
    case 'last-transcript':
      return { ...state, lastTranscript: action.text };
    case 'blocked':
      return { ...state, phase: 'blocked', blockedReason: 'local-setup', statusMessage: action.message };
    case 'recording-started':
      return {
        ...state,
        phase: 'recording',
        activeEngine: action.engine,
        isDictating: true,
        recordingStartedAt: action.startedAt,
        liveText: action.placeholder,
        statusMessage: '',
        pasteStatus: '',
        pasteOutcome: null,
        limitNotice: null,
      };
    case 'start-failed':
      return {
        ...state,
        phase: 'error',
        activeEngine: null,
        isDictating: false,
        recordingStartedAt: null,
        liveText: action.previousLiveText,
        statusMessage: action.message,
        // The recorder could not open the microphone.
        failure: 'microphone',
      };
    case 'stop-waiting-for-microphone':
      return { ...state, phase: 'processing', recordingStartedAt: null, statusMessage: action.message };
    case 'no-recording':
      return { ...state, phase: 'error', isDictating: false, recordingStartedAt: null, statusMessage: action.message, failure: 'other' };
    case 'transcribing':
      return {
        ...state,
        phase: 'processing',
        isDictating: false,
        recordingStartedAt: null,
        limitNotice: action.limitNotice,
        statusMessage: action.message,
      };
    case 'engine-cleared':
      return { ...state, activeEngine: null };
    case 'limit-notice':
      return { ...state, limitNotice: action.notice };
    case 'transcript-ready':
      return {
        ...state,
        phase: 'complete',
        lastTranscript: action.text,
        liveText: action.text,
        statusMessage: action.statusMessage,
        pasteStatus: action.pasteStatus,
      };
    case 'delivered':
      return { ...state, statusMessage: action.statusMessage, pasteStatus: action.pasteStatus, pasteOutcome: action.pasteOutcome };
    case 'finishing-failed':
      return {
        ...state,
        phase: 'error',
        failure: action.failure,
        statusMessage: action.message,
        pasteStatus: '',
        pasteOutcome: null,
        // The recording's placeholder goes; a text the user typed meanwhile stays.
        liveText: state.liveText === action.placeholder ? '' : state.liveText,
      };
    case 'paste-last-succeeded':
      return {
        ...state,
        phase: 'complete',
        pasteStatus: action.pasteStatus,
        pasteOutcome: action.pasted ? 'pasted' : 'copied',
        statusMessage: action.message,
      };
    case 'reset-idle':
      return {
        ...state,
        phase: 'idle',
        blockedReason: null,
        recordingStartedAt: null,
        statusMessage: '',
        ...(action.clearPaste ? { pasteStatus: '', pasteOutcome: null } : {}),
      };
  }
}
