// The state machine of one dictation at a time: start, stop, the length
// limit and "paste last". Decisions that must not wait for a render live in
// plain flags that change at once; what the views show goes through the store.
import type { SoundCue } from '../bridge/types/audioTypes';
import type { HotkeyAction } from '../hotkeys/classifyHotkeyEvent';
import type { RecorderHandle } from '../recorder/recorderHandle';
import { createStore, type Store } from '../store/createStore';
import { dictationReducer, initialDictationState, type DictationAction, type DictationState, type Engine } from './dictationState';
import type { CompanionPush, DictationPorts, DictationSettings, EngineReadiness, StatusLineState } from './dictationPorts';
import { ignoreFailure, ownFailureText } from './failures';
import { finishDictation } from './finishDictation';
import { recordingPlaceholder, transcribingMessage } from './dictationTexts';
import { makeId } from './makeId';

export interface DictationRecording {
  readonly id: string;
  readonly engine: Engine;
  readonly startedAt: number;
}

export type StartDecision = { kind: 'start'; engine: Engine } | { kind: 'blocked'; reason: 'local-setup' };

export type LimitStage = 'reminder' | 'warning' | 'limit';


export function decideEngine(mode: Engine, nimbrelLocked: boolean, localReady: boolean): StartDecision {
  const engine = nimbrelLocked ? 'local' : mode;
  if (engine === 'local' && !localReady) return { kind: 'blocked', reason: 'local-setup' };
  return { kind: 'start', engine };
}

/** The flags an incoming hotkey event is classified with. */
export interface HotkeyInputs {
  readonly isRecording: boolean;
  readonly isStartPending: boolean;
}

/** Whether the controller took up a start or stop request; a refusal says why. */
export type DictationDecision = { readonly accepted: true } | { readonly accepted: false; readonly refusal: string };
type Decided = (decision: DictationDecision) => void;
const kAccepted: DictationDecision = { accepted: true };
const refused = (refusal: string): DictationDecision => ({ accepted: false, refusal });

export interface DictationController extends Pick<Store<DictationState, DictationAction>, 'getSnapshot' | 'subscribe'> {
  /** `decided` hears once whether the start was taken up: once the microphone is open, or why not. */
  startDictation(decided?: Decided): Promise<void>;
  /** `decided` hears once whether the stop was taken up, before the dictation is finished. */
  stopDictation(decided?: Decided): Promise<void>;
  toggleDictation(): Promise<void>;
  pasteLastTranscript(): Promise<void>;
  onLimitStage(stage: LimitStage): void;
  onHotkeyAction(action: HotkeyAction): Promise<void>;
  hotkeyInputs(): HotkeyInputs;
  editLiveText(text: string): void;
  setLastTranscript(text: string): void;
  /** The main window's status line, for news from outside the dictation. */
  showStatusMessage(message: string): void;
  /** A paste or copy from outside the dictation (the history's): its paste status and status line; the phase stays. */
  showPasteStatus(pasteStatus: string, message: string): void;
  /** The recording-limit banner was dismissed. */
  dismissLimitNotice(): void;
  /** The transcription mode changed or a blocked state is reset: back to "idle" unless a dictation runs. */
  resetToIdle(clearPaste: boolean): void;
}

const kNoEngineNeeded: EngineReadiness = { ready: true, message: '', setupHint: '' };

export function createDictationController(ports: DictationPorts): DictationController {
  const store = createStore(dictationReducer, initialDictationState);
  const state = () => store.getSnapshot();

  let isRecordingActive = false;
  let isMicrophoneOpening = false;
  let isStopRequested = false;
  let wasStopCuePlayed = false;
  let isStartPending = false;
  let shouldCancelPendingStart = false;
  let limitStopped: DictationRecording | null = null;
  let current: DictationRecording | null = null;
  let recorder: RecorderHandle | null = null;

  let shown: StatusLineState = { phase: state().phase, activeEngine: state().activeEngine, limitNotice: state().limitNotice };
  store.subscribe(() => {
    const { phase, activeEngine, limitNotice } = state();
    if (phase === shown.phase && activeEngine === shown.activeEngine && limitNotice === shown.limitNotice) return;
    shown = { phase, activeEngine, limitNotice };
    ignoreFailure(() => ports.showStatusLine(shown));
  });

  const dispatch = (action: DictationAction) => store.dispatch(action);

  function cue(name: SoundCue, settings: DictationSettings = ports.settings()) {
    if (settings.startSound === 'none') return;
    ignoreFailure(() => ports.playCue(name, settings.startSound));
  }

  function push(phase: DictationState['phase'], overrides: CompanionPush) {
    ignoreFailure(() => ports.pushCompanion(phase, overrides));
  }

  function playStopCueOnce() {
    if (wasStopCuePlayed) return;
    wasStopCuePlayed = true;
    cue('stop');
  }

  function failNoRecording() {
    isRecordingActive = false;
    dispatch({ type: 'no-recording', message: ports.texts.dictation().noActiveRecording });
    cue('error');
  }

  async function startDictation(decided: Decided = () => {}): Promise<void> {
    if (isRecordingActive || isMicrophoneOpening || isStartPending || current !== null) {
      if (!isRecordingActive && !isMicrophoneOpening && !isStartPending && current !== null) {
        const message = ports.texts.finishingPreviousDictation();
        dispatch({ type: 'status-message', message });
        push('processing', { statusMessage: message, activeEngine: current.engine });
        decided(refused(message));
      } else {
        decided(refused(ports.texts.dictation().alreadyRecording));
      }
      return;
    }
    isStartPending = true;
    shouldCancelPendingStart = false;
    // The local engine's readiness may still be on its way (the first status
    // read of the window): the decision waits for it rather than guessing.
    const wanted = ports.settings();
    const needsEngine = wanted.nimbrelLocked || wanted.transcriptionMode === 'local';
    const asked = needsEngine ? ports.engineReadiness() : kNoEngineNeeded;
    const readiness = asked instanceof Promise ? await asked : asked;
    if (shouldCancelPendingStart) {
      shouldCancelPendingStart = false;
      isStartPending = false;
      decided(refused(ports.texts.dictation().startWithdrawn));
      return;
    }

    const settings = ports.settings();
    const decision = decideEngine(settings.transcriptionMode, settings.nimbrelLocked, readiness.ready);
    if (decision.kind === 'blocked') {
      const message = [readiness.message, readiness.setupHint].filter((part) => part !== '').join(' ');
      dispatch({ type: 'blocked', message });
      ports.openSettingsView();
      isStartPending = false;
      decided(refused(message !== '' ? message : ports.texts.dictation().startFailed));
      return;
    }

    const recording: DictationRecording = { id: makeId('recording', ports.clock.now()), engine: decision.engine, startedAt: ports.clock.now() };
    current = recording;
    isStartPending = false;
    const previousLiveText = state().liveText;

    isRecordingActive = true;
    isMicrophoneOpening = true;
    isStopRequested = false;
    wasStopCuePlayed = false;
    ignoreFailure(() => ports.reviveCompanion());
    const placeholder = recordingPlaceholder(ports.texts.dictation(), recording.engine);
    dispatch({ type: 'recording-started', engine: recording.engine, startedAt: recording.startedAt, placeholder });
    push('recording', {
      liveText: placeholder,
      statusMessage: '',
      pasteStatus: '',
      recordingStartedAt: recording.startedAt,
      activeEngine: recording.engine,
      limitNotice: null,
    });
    cue('start', settings);

    let handle: RecorderHandle;
    try {
      handle = await ports.startRecorder({ deviceName: settings.microphoneName, onLevels: ports.sendLevels });
    } catch (reason) {
      current = null;
      isMicrophoneOpening = false;
      isStopRequested = false;
      wasStopCuePlayed = false;
      isRecordingActive = false;
      const text = ownFailureText(reason);
      const message = text.trim() !== '' ? text : ports.texts.dictation().startFailed;
      dispatch({ type: 'start-failed', message, previousLiveText });
      cue('error');
      decided(refused(message));
      return;
    }
    isMicrophoneOpening = false;
    decided(kAccepted);
    recorder = handle;
    if (handle.requestedDeviceMissing && settings.microphoneName !== null && settings.microphoneName !== '') {
      dispatch({ type: 'status-message', message: ports.texts.microphoneFallback(settings.microphoneName, handle.deviceName) });
    }
    if (isStopRequested) {
      isStopRequested = false;
      await stopDictation();
    }
  }

  async function stopDictation(decided: Decided = () => {}): Promise<void> {
    // A start still waiting for its engine decision has opened nothing yet: the stop withdraws it.
    if (isStartPending && current === null) {
      shouldCancelPendingStart = true;
      decided(kAccepted);
      return;
    }
    if (current === null) {
      const stray = recorder;
      recorder = null;
      if (stray !== null) stray.stop().catch(() => {});
      failNoRecording();
      decided(refused(ports.texts.dictation().noActiveRecording));
      return;
    }
    const recording = current;
    const isManual = limitStopped !== recording;

    if (isMicrophoneOpening && recorder === null) {
      playStopCueOnce();
      isStopRequested = true;
      const stoppingSoon = ports.texts.dictation().stoppingSoon;
      dispatch({ type: 'stop-waiting-for-microphone', message: stoppingSoon });
      push('processing', { statusMessage: stoppingSoon, activeEngine: recording.engine });
      decided(kAccepted);
      return;
    }

    // The recorder was already taken by an earlier stop: this recording is
    // being finished, and a second stop must neither fail it nor free the
    // controller for a start beside it.
    if (recorder === null) {
      decided(refused(ports.texts.dictation().noActiveRecording));
      return;
    }
    const handle = recorder;
    recorder = null;
    decided(kAccepted);

    playStopCueOnce();
    isRecordingActive = false;
    const showTranscribing = () => {
      const message = transcribingMessage(ports.texts.dictation(), recording.engine);
      dispatch({
        type: 'transcribing',
        message,
        limitNotice: isManual ? null : { kind: 'stopped', engine: recording.engine, transcript: null },
      });
      push('processing', { statusMessage: message, activeEngine: recording.engine });
    };

    try {
      await finishDictation({ recording, handle, shouldPaste: isManual, showTranscribing }, { ports, dispatch, getState: state, cue, push });
    } finally {
      if (limitStopped === recording) limitStopped = null;
      if (current === recording) {
        current = null;
        if (state().activeEngine !== null) dispatch({ type: 'engine-cleared' });
      }
    }
  }

  async function pasteLastTranscript(): Promise<void> {
    const snapshot = state();
    const fromHistory = ports.settings().historyRetention === 'off' ? '' : ports.newestHistoryText();
    const text = [snapshot.lastTranscript, fromHistory, snapshot.liveText].find((candidate) => candidate !== '') ?? '';
    const texts = ports.texts.dictation();
    if (text.trim() === '') {
      dispatch({ type: 'status-message', message: texts.nothingToPaste });
      return;
    }
    let result;
    try {
      result = await ports.pasteText(text, null);
    } catch (reason) {
      const failure = ownFailureText(reason);
      dispatch({ type: 'status-message', message: failure.trim() !== '' ? failure : texts.pasteLastFailed });
      return;
    }
    // A dictation under way keeps its phase: only the paste status says what happened.
    if (isRecordingActive || isMicrophoneOpening || current !== null) {
      dispatch({ type: 'status-message', message: result.pasted ? texts.lastTranscriptPasted : texts.lastTranscriptCopied });
      return;
    }
    dispatch({
      type: 'paste-last-succeeded',
      pasted: result.pasted,
      pasteStatus: result.pasted ? texts.lastPastedStatus : texts.lastCopiedStatus,
      message: result.pasted ? texts.lastTranscriptPasted : texts.lastTranscriptCopied,
    });
  }

  function onLimitStage(stage: LimitStage) {
    if (current === null || !isRecordingActive) return;
    if (stage === 'limit') {
      limitStopped = current;
      void stopDictation();
      return;
    }
    dispatch({ type: 'limit-notice', notice: { kind: stage, engine: current.engine } });
    cue(stage === 'reminder' ? 'start' : 'error');
  }

  async function onHotkeyAction(action: HotkeyAction) {
    switch (action) {
      case 'start-dictation':
        if (isStartPending) shouldCancelPendingStart = false;
        return startDictation();
      case 'stop-dictation':
        return stopDictation();
      case 'cancel-pending-start':
        shouldCancelPendingStart = true;
        return;
      case 'paste-last':
        return pasteLastTranscript();
      case 'none':
        return;
    }
  }

  return {
    getSnapshot: store.getSnapshot,
    subscribe: store.subscribe,
    startDictation,
    stopDictation,
    toggleDictation: () => (isRecordingActive ? stopDictation() : startDictation()),
    pasteLastTranscript,
    onLimitStage,
    onHotkeyAction,
    hotkeyInputs: () => ({ isRecording: isRecordingActive, isStartPending }),
    editLiveText: (text) => dispatch({ type: 'live-text-edited', text }),
    setLastTranscript: (text) => dispatch({ type: 'last-transcript', text }),
    showStatusMessage: (message) => dispatch({ type: 'status-message', message }),
    showPasteStatus: (pasteStatus, message) => dispatch({ type: 'paste-status', pasteStatus, message }),
    dismissLimitNotice: () => dispatch({ type: 'limit-notice', notice: null }),
    resetToIdle(clearPaste) {
      if (isRecordingActive || isMicrophoneOpening || current !== null) return;
      dispatch({ type: 'reset-idle', clearPaste });
    },
  };
}
