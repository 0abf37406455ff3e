// Turns a stopped recording into delivered text: marker, stop, transcription,
// the paint wait, paste (or copy), history and the closing cue.
import type { Recording } from '../api/recording';
import { errorKind, type CommandErrorKind } from '../bridge/commandError';
import type { SoundCue } from '../bridge/types/audioTypes';
import type { ClipboardMarker } from '../bridge/types/shellTypes';
import { resolveLanguage, countWords } from '../cleanup/guessLanguage';
import { isEngineStartFailure } from '../cleanup/transcribeLocally';
import type { RecorderHandle } from '../recorder/recorderHandle';
import { MicrophoneDisconnectedError } from '../recorder/microphoneDisconnected';
import type { RecordingLimitNotice } from '../recorder/recordingLimitView';
import { analyticsErrorCode } from '../statistics/analyticsErrorCode';
import type { DictationAction, DictationFailure, DictationPhase, DictationState, Engine } from './dictationState';
import type { CompanionPush, DictationPorts, TranscriptResult } from './dictationPorts';
import { recordingPlaceholder, type DictationTexts } from './dictationTexts';
import { ignoreFailure, ownFailureText } from './failures';

export interface FinishingJob {
  readonly recording: { readonly engine: Engine };
  readonly handle: RecorderHandle;
  /** False after the automatic stop at the length limit. */
  readonly shouldPaste: boolean;
  /**
   * Shows that the recording is being transcribed. Called once, right after
   * the transcription is asked for, or when the stop fails: the new phase's
   * paint then no longer holds back the answers that lead to the transcription.
   */
  readonly showTranscribing: () => void;
}

export interface FinishingHost {
  readonly ports: DictationPorts;
  dispatch(action: DictationAction): void;
  getState(): DictationState;
  cue(name: SoundCue): void;
  push(phase: DictationPhase, overrides: CompanionPush): void;
}

// A Nimbrel request that failed on these never reached the service.
const kUnreachableKinds: ReadonlySet<CommandErrorKind> = new Set(['network', 'timeout']);

const kByEngine = {
  local: { privacyMode: 'local-only', provider: 'local-whisper' },
  nimbrel: { privacyMode: 'nimbrel', provider: 'nimbrel' },
} as const;

class StageFailure {
  constructor(
    readonly reason: unknown,
    readonly stage: 'recording' | 'transcription',
  ) {}
}

function rejectionText(reason: unknown): string {
  return ownFailureText(reason).trim();
}


function completionText(texts: DictationTexts, engine: Engine, result: TranscriptResult, selectedTier: string): string {
  if (engine === 'nimbrel') return result.fallbackUsed ? texts.nimbrelBackupRoute : texts.nimbrelCompleted;
  if (result.fallbackUsed) return texts.localFastFallback(selectedTier);
  if (result.wasSlow === true) return texts.slowLocalPass;
  return texts.localCompleted(result.profileUsed ?? 'balanced');
}

function progressText(texts: DictationTexts, shouldPaste: boolean, isHistoryOn: boolean): string {
  if (shouldPaste) return isHistoryOn ? texts.pastingAndSaving : texts.pasting;
  return isHistoryOn ? texts.saving : '';
}

function dictationErrorText(ports: DictationPorts, engine: Engine, reason: unknown): string {
  if (reason instanceof MicrophoneDisconnectedError) return ports.texts.microphoneDisconnected(reason.deviceName);
  if (engine === 'nimbrel') return ports.texts.nimbrelErrorText(rejectionText(reason));
  if (isEngineStartFailure(reason)) return ports.texts.localEngineCouldNotStart();
  const text = rejectionText(reason);
  return text !== '' ? text : ports.texts.dictation().localFailed;
}

/** What a dictation failed on, from where it failed and the failure's own kind. */
function failureOf(engine: Engine, stage: StageFailure['stage'] | null, reason: unknown): DictationFailure {
  if (reason instanceof MicrophoneDisconnectedError) return 'microphoneDisconnected';
  if (stage === 'recording') return 'microphone';
  if (stage === 'transcription' && engine === 'nimbrel') {
    return kUnreachableKinds.has(errorKind(reason)) ? 'nimbrelUnreachable' : 'nimbrel';
  }
  return 'other';
}

function timeOfDay(now: number): string {
  return new Date(now).toLocaleTimeString();
}

/** Runs to the end whatever fails; every outcome is a change of the dictation's state. */
export async function finishDictation({ recording, handle, shouldPaste, showTranscribing: show }: FinishingJob, host: FinishingHost): Promise<void> {
  const { ports, dispatch } = host;
  let isTranscribingShown = false;
  const showTranscribing = () => {
    if (isTranscribingShown) return;
    isTranscribingShown = true;
    show();
  };
  const { engine } = recording;
  const identity = kByEngine[engine];
  const settings = ports.settings();
  const texts = ports.texts.dictation();
  const isHistoryOn = settings.historyRetention !== 'off';

  // The marker is asked for first and the stop follows at once; the marker
  // is awaited only for the paste. The page paints the new phase meanwhile
  // and answers wait for that paint, so waiting for one answer before the
  // next call would add a frame each time.
  const markerTaken: Promise<ClipboardMarker | null> = ports.clipboardMarker().catch(() => null);
  const audioTaken = (async () => handle.stop())();
  audioTaken.catch(() => {});

  let result: TranscriptResult;
  let durationSeconds: number;
  try {
    let audio: Recording;
    try {
      audio = await audioTaken;
    } catch (reason) {
      ports.track('dictation_failed', { errorCode: analyticsErrorCode('recording', reason), ...identity });
      ports.noteRecordingOutcome(reason);
      throw new StageFailure(reason, 'recording');
    }
    ports.noteRecordingOutcome('ok');
    const capturedMs = handle.capturedDurationMs ?? ports.clock.now() - handle.startedAt;
    durationSeconds = Math.max(1, Math.round(capturedMs / 1000));
    try {
      const transcription = ports.transcribe(engine, audio, durationSeconds);
      showTranscribing();
      result = await transcription;
    } catch (reason) {
      ports.track('dictation_failed', { errorCode: analyticsErrorCode('transcription', reason), ...identity });
      throw new StageFailure(reason, 'transcription');
    }
    if (engine === 'local') ignoreFailure(() => ports.refreshEngineStatus());
  } catch (failure) {
    showTranscribing();
    const reason = failure instanceof StageFailure ? failure.reason : failure;
    const message = dictationErrorText(ports, engine, reason);
    const cause = failureOf(engine, failure instanceof StageFailure ? failure.stage : null, reason);
    dispatch({ type: 'finishing-failed', message, placeholder: recordingPlaceholder(ports.texts.dictation(), engine), failure: cause });
    host.cue('error');
    host.push('error', { liveText: '', statusMessage: message, pasteStatus: '', activeEngine: engine, failure: cause });
    return;
  }

  const finalText = result.finalizedText;
  const language = result.language ?? resolveLanguage(languageSetting(ports), finalText);
  const wordCount = countWords(finalText, language);
  const completion = completionText(texts, engine, result, settings.selectedTier);
  const progress = progressText(texts, shouldPaste, isHistoryOn);
  const readyMessage = progress === '' ? completion : `${completion} ${progress}`;
  dispatch({ type: 'transcript-ready', text: finalText, statusMessage: readyMessage, pasteStatus: progress });
  host.push('complete', { liveText: finalText, statusMessage: readyMessage, pasteStatus: progress, activeEngine: engine });

  await ports.waitForPaint();

  let paste: { pasted: boolean; copied: boolean; method: string } | null = null;
  let pasteError = '';
  let copyFailure = '';
  if (shouldPaste) {
    try {
      paste = await ports.pasteText(finalText, await markerTaken);
    } catch (reason) {
      pasteError = rejectionText(reason) || texts.pasteFailed;
      try {
        const copy = await ports.copyText(finalText);
        paste = { pasted: false, copied: copy.copied, method: `fallback-${copy.method || 'clipboard'}` };
      } catch (copyReason) {
        copyFailure = texts.pasteAndCopyFailed(pasteError, rejectionText(copyReason) || texts.copyFailed);
        ports.track('dictation_failed', { errorCode: analyticsErrorCode('paste', reason), ...identity });
      }
    }
  }

  let saveError = '';
  let isSaved = false;
  if (isHistoryOn) {
    try {
      await ports.storeSession({
        title: texts.sessionTitle(timeOfDay(ports.clock.now())),
        mode: 'message',
        language,
        ...identity,
        durationSeconds,
        wordCount,
        rawText: result.rawText,
        text: finalText,
      });
      isSaved = true;
    } catch (reason) {
      saveError = rejectionText(reason) || texts.historySaveFailed;
    }
  }

  let notice: RecordingLimitNotice | null = null;
  if (!shouldPaste) {
    notice = { kind: 'stopped', engine, transcript: isSaved ? 'history' : 'window' };
    dispatch({ type: 'limit-notice', notice });
  }

  const pasted = paste?.pasted === true;
  const copied = paste?.copied === true;
  const isKept = paste?.method === 'clipboard-changed-kept';
  const pasteStatus = pasted ? texts.pastedStatus : isKept ? texts.keptStatus : copied ? texts.copiedStatus : texts.notDeliveredStatus;
  const pasteOutcome = pasted ? 'pasted' : copied ? 'copied' : 'kept';

  ports.track('dictation_completed', { outcome: pasteOutcome, durationSeconds, wordCount, ...identity, language });
  if (pasted) ports.track('paste_completed', {});

  let outcomeNote: string;
  if (copyFailure !== '' && saveError !== '') {
    outcomeNote = texts.notDeliveredNotSaved(copyFailure, saveError);
  } else if (copyFailure !== '') {
    outcomeNote = texts.notDelivered(copyFailure);
  } else if (saveError !== '') {
    outcomeNote = texts.notSaved(saveError);
  } else if (pasteError !== '' && copied) {
    outcomeNote = texts.copiedAfterPasteFailed(pasteError);
  } else if (isKept) {
    const hint = settings.pasteLastLabel !== null
      ? texts.pasteWithHotkey(settings.pasteLastLabel)
      : isHistoryOn ? texts.pasteFromHistory : texts.openToCopy;
    outcomeNote = `${texts.keptAfterClipboardChange} ${hint}`;
  } else if (copied || pasted || !shouldPaste) {
    outcomeNote = '';
  } else {
    outcomeNote = texts.notCopied;
  }
  const statusMessage = outcomeNote === '' ? completion : `${completion} ${outcomeNote}`;
  dispatch({ type: 'delivered', statusMessage, pasteStatus, pasteOutcome });
  host.cue('success');
  host.push('complete', { liveText: finalText, statusMessage, pasteStatus, pasteOutcome, activeEngine: engine, limitNotice: notice });
}

function languageSetting(ports: DictationPorts) {
  return ports.settings().speechLanguage;
}
