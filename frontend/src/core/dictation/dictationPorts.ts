// What the dictation controller and finishing need from the rest of the
// front end, passed in so both run (and are tested) without a page.
import type { Recording } from '../api/recording';
import type { ClipboardMarker, PasteResult, CopyResult } from '../bridge/types/shellTypes';
import type { Clock } from '../clock/clock';
import type { SoundCue } from '../bridge/types/audioTypes';
import type { RecorderHandle, LevelCallback } from '../recorder/recorderHandle';
import type { RecordingLimitNotice } from '../recorder/recordingLimitView';
import type { DictationLanguage, SpeechLanguage } from '../cleanup/dictationLanguages';
import type { HistoryRetention } from '../settings/settingsRecord';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import type { DictationFailure, DictationPhase, Engine, PasteOutcome } from './dictationState';

/** The settings that one dictation reads, current at the time of the call. */
export interface DictationSettings {
  readonly transcriptionMode: Engine;
  readonly nimbrelLocked: boolean;
  /** The sound theme; "none" mutes every cue. */
  readonly startSound: string;
  readonly microphoneName: string | null;
  readonly speechLanguage: SpeechLanguage;
  readonly historyRetention: HistoryRetention;
  /** The selected speed tier's name ("fast", "medium", "slow"). */
  readonly selectedTier: string;
  /** The paste-last hotkey's label, or null when none is set. */
  readonly pasteLastLabel: string | null;
}

export interface EngineReadiness {
  readonly ready: boolean;
  readonly message: string;
  readonly setupHint: string;
}

/** The overrides of one explicit companion push; absent keys come from the current state. */
export interface CompanionPush {
  readonly liveText?: string;
  readonly statusMessage?: string;
  readonly pasteStatus?: string;
  readonly pasteOutcome?: PasteOutcome | null;
  readonly recordingStartedAt?: number;
  readonly activeEngine?: Engine | null;
  readonly limitNotice?: RecordingLimitNotice | null;
  readonly failure?: DictationFailure | null;
}

export interface TranscriptResult {
  readonly rawText: string;
  readonly finalizedText: string;
  readonly language?: DictationLanguage;
  readonly fallbackUsed: boolean;
  /** Local passes only. */
  readonly profileUsed?: string;
  /** The local pass was slow: the completion sentence suggests a lighter setting. */
  readonly wasSlow?: true;
}

export interface SessionDraft {
  readonly title: string;
  readonly mode: 'message';
  readonly language: string;
  readonly privacyMode: 'local-only' | 'nimbrel';
  readonly provider: 'local-whisper' | 'nimbrel';
  readonly durationSeconds: number;
  readonly wordCount: number;
  readonly rawText: string;
  readonly text: string;
}

export interface StatusLineState {
  readonly phase: DictationPhase;
  readonly activeEngine: Engine | null;
  readonly limitNotice: RecordingLimitNotice | null;
}

export interface DictationPorts {
  readonly clock: Clock;
  settings(): DictationSettings;
  /** Read at the moment of the start, not from the last render. */
  /** The local engine's readiness: at once when a status is held, else once the status read under way answers. */
  engineReadiness(): EngineReadiness | Promise<EngineReadiness>;
  /** Turns the companion setting back on (saved with the other settings) and clears its hidden-until-next flag. */
  reviveCompanion(): void;
  openSettingsView(): void;
  /** Requests a cue in the theme; not waited for. */
  playCue(cue: SoundCue, theme: string): Promise<void> | void;
  startRecorder(options: { deviceName: string | null; onLevels: LevelCallback }): Promise<RecorderHandle>;
  /** Sends levels of in-page capture to the companion window. */
  sendLevels: LevelCallback;
  pushCompanion(phase: DictationPhase, push: CompanionPush): Promise<void> | void;
  /** The status-bar line; called at every change of the phase, the engine or the length-limit notice. */
  showStatusLine(state: StatusLineState): Promise<void> | void;
  pasteText(text: string, marker: ClipboardMarker | null): Promise<PasteResult>;
  copyText(text: string): Promise<CopyResult>;
  clipboardMarker(): Promise<ClipboardMarker | null>;
  /** The newest history entry's text, or empty. */
  newestHistoryText(): string;
  transcribe(engine: Engine, audio: Recording, durationSeconds: number): Promise<TranscriptResult>;
  /** Re-reads the on-device engine's status in the background. */
  refreshEngineStatus(): Promise<void> | void;
  /** Stores the entry (adding id and creation time) and prunes by the retention setting without waiting. */
  storeSession(draft: SessionDraft): Promise<void>;
  /** Resolves at the first painted frame, at most 200 ms, at once when hidden. */
  waitForPaint(): Promise<void>;
  track(event: 'dictation_failed' | 'dictation_completed' | 'paste_completed', properties: Record<string, unknown>): void;
  noteRecordingOutcome(outcome: 'ok' | unknown): void;
  /** Texts in the display language. */
  readonly texts: {
    finishingPreviousDictation(): string;
    microphoneFallback(chosen: string, used: string | null): string;
    microphoneDisconnected(deviceName: string): string;
    localEngineCouldNotStart(): string;
    nimbrelErrorText(message: string): string;
    dictation(): InterfaceTexts['dictation'];
  };
}
