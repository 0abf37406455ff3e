// Every text the companion shows, built by the main window from the
// dictation's state and sent to the companion as one snapshot.
import type { CompanionSnapshot, EngineBadge } from '../bridge/types/companionTypes';
import type { DictationLanguage } from '../cleanup/dictationLanguages';
import { countWords } from '../cleanup/guessLanguage';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { en } from '../texts/locales/en';

export type DictationPhase = CompanionSnapshot['phase'];
export type Engine = 'local' | 'nimbrel';
export type CompanionMotion = CompanionSnapshot['motion'];

/** What a failed dictation failed on, as the dictation decided it; the companion words its error by it. */
export type DictationFailure = 'nimbrelUnreachable' | 'nimbrel' | 'microphoneDisconnected' | 'microphone' | 'other';

export interface CompanionSnapshotInput {
  enabled: boolean;
  displayMode: 'card' | 'pet';
  avatar: string;
  motion?: CompanionMotion;
  customAvatarDataUrl?: string;
  customAvatarName?: string;
  phase: DictationPhase;
  hotkey: string;
  liveText: string;
  statusMessage: string;
  pasteStatus: string;
  pasteOutcome?: 'pasted' | 'copied' | 'kept';
  /** The platform's label of the paste keys; "⌘V" when absent. */
  manualPasteKeys?: string;
  recordingStartedAt?: number;
  /** The dictation language resolved for the live text. */
  language: DictationLanguage;
  selectedMode?: Engine;
  activeEngine?: Engine | null;
  nimbrelLocked?: boolean;
  blockedReason?: 'local-setup';
  /** In phase "error": what failed; "other" when absent. */
  failure?: DictationFailure | null;
  /** In phase "processing": the stop still waits for the microphone to open. */
  waitingForMicrophone?: boolean;
  /** The companion part of a recording-length notice. */
  recordingLimit?: { title: string; line: string } | null;
  copy?: InterfaceTexts['companion'];
  /** The display language the texts above are in. */
  displayLocale?: string;
  /** The placeholders the dictation puts into the live text while recording; English when absent. */
  recordingPlaceholders?: readonly string[];
}

const kPreviewLength = 118;
const kPreviewCut = 115;

const collapse = (text: string) => text.replace(/\s+/g, ' ').trim();

export function transcriptPreview(liveText: string, recordingPlaceholders: readonly string[]): string {
  const text = collapse(liveText);
  if (text === '' || recordingPlaceholders.some((placeholder) => text.startsWith(collapse(placeholder)))) return '';
  return text.length > kPreviewLength ? `${text.slice(0, kPreviewCut).trim()}...` : text;
}

type CompanionTexts = InterfaceTexts['companion'];

// The error's title and, but for "other" (which shows the status line itself), its detail.
const kErrorWording: Readonly<Record<DictationFailure, (copy: CompanionTexts) => { title: string; detail: string | null }>> = {
  nimbrelUnreachable: (copy) => ({ title: copy.nimbrelNeedsAction, detail: copy.checkConnectionOrLocal }),
  nimbrel: (copy) => ({ title: copy.nimbrelNeedsAction, detail: copy.retryOrLocal }),
  microphoneDisconnected: (copy) => ({ title: copy.microphoneDisconnected, detail: copy.reconnectOrChooseAnother }),
  microphone: (copy) => ({ title: copy.microphoneNeedsAccess, detail: copy.checkMicrophonePermission }),
  other: (copy) => ({ title: copy.needsAttention, detail: null }),
};

function titleFor(input: CompanionSnapshotInput, copy: InterfaceTexts['companion']): string {
  switch (input.phase) {
    case 'recording':
      return copy.listening;
    case 'processing':
      return copy.transcribing;
    case 'complete':
      if (input.pasteOutcome === 'pasted') return copy.pasted;
      if (input.pasteOutcome === 'copied') return copy.copiedPressToPaste(input.manualPasteKeys ?? '⌘V');
      if (input.pasteOutcome === 'kept') return copy.keptInSevanto;
      return copy.transcriptReady;
    case 'blocked':
      return copy.blockedLocalSetup;
    case 'error':
      return kErrorWording[input.failure ?? 'other'](copy).title;
    default:
      return copy.standingBy;
  }
}

function errorDetail(input: CompanionSnapshotInput, copy: CompanionTexts): string {
  const { detail } = kErrorWording[input.failure ?? 'other'](copy);
  if (detail !== null) return detail;
  const text = collapse(input.statusMessage);
  if (text === '') return copy.checkMainWindow;
  return text.length > 68 ? `${text.slice(0, 65).trim()}...` : text;
}

function detailFor(input: CompanionSnapshotInput, wordCount: number, copy: InterfaceTexts['companion']): string {
  switch (input.phase) {
    case 'recording':
      return copy.hotkeyToStop(input.hotkey);
    case 'processing':
      if (input.waitingForMicrophone === true) return copy.waitingForMicrophone;
      return input.activeEngine === 'nimbrel' ? copy.nimbrelWorking : copy.localWorking;
    case 'complete':
      if (wordCount > 0) return copy.wordsSaved(wordCount);
      if (input.pasteOutcome === 'pasted') return copy.transcriptPasted;
      if (input.pasteOutcome === 'kept') return copy.transcriptKept;
      return copy.transcriptCopied;
    case 'blocked':
      return copy.openEngineSettings;
    case 'error':
      return errorDetail(input, copy);
    default:
      return copy.hotkeyToRecord(input.hotkey);
  }
}

function summaryFor(input: CompanionSnapshotInput, preview: string, wordCount: number, copy: InterfaceTexts['companion']): string {
  switch (input.phase) {
    case 'recording':
      return input.activeEngine === 'nimbrel' ? copy.recordingNimbrel : copy.recordingLocallySummary;
    case 'processing':
      return input.statusMessage || copy.processingSummary;
    case 'complete':
      return preview || copy.capturedWords(wordCount);
    case 'blocked':
    case 'error':
      return input.statusMessage || copy.engineCheckSummary;
    default:
      return copy.readySummary;
  }
}

export function engineBadge(
  selectedMode: Engine,
  activeEngine: Engine | null,
  nimbrelLocked: boolean,
  copy: InterfaceTexts['companion'],
): EngineBadge {
  const shown = activeEngine ?? (nimbrelLocked ? 'local' : selectedMode);
  if (shown === 'nimbrel') return { label: copy.engineNimbrel, aria: copy.engineNimbrel, tone: 'nimbrel' };
  if (nimbrelLocked) return { label: copy.engineLocal, aria: copy.engineLocalLocked, tone: 'local-locked' };
  return { label: copy.engineLocal, aria: copy.engineLocal, tone: 'local' };
}

function recordingLine(phase: DictationPhase, activeEngine: Engine | null, copy: InterfaceTexts['companion']): string {
  if (activeEngine === null) return '';
  if (phase === 'processing') return activeEngine === 'nimbrel' ? copy.processingNimbrel : copy.processingLocal;
  if (phase === 'recording') return activeEngine === 'nimbrel' ? copy.recordingNimbrel : copy.recordingLocal;
  return '';
}

function nextRecordingLine(selectedMode: Engine, activeEngine: Engine | null, nimbrelLocked: boolean, copy: InterfaceTexts['companion']): string {
  if (activeEngine === null) return '';
  const next = nimbrelLocked ? 'local' : selectedMode;
  if (next === activeEngine) return '';
  return next === 'local' ? copy.nextRecordingLocal : copy.nextRecordingNimbrel;
}

export function buildCompanionSnapshot(input: CompanionSnapshotInput): CompanionSnapshot {
  const copy = input.copy ?? en.companion;
  const selectedMode = input.selectedMode ?? 'local';
  const activeEngine = input.activeEngine ?? null;
  const nimbrelLocked = input.nimbrelLocked ?? false;
  const placeholders = input.recordingPlaceholders ?? [en.dictation.recordingPlaceholderLocal, en.dictation.recordingPlaceholderNimbrel];
  const preview = transcriptPreview(input.liveText, placeholders);
  const wordCount = countWords(preview, input.language);
  const isCustom = input.avatar === 'custom';
  const snapshot: CompanionSnapshot = {
    enabled: input.enabled,
    displayMode: input.displayMode,
    avatar: input.avatar,
    motion: input.motion ?? 'natural',
    ...(isCustom && input.customAvatarDataUrl !== undefined ? { customAvatarDataUrl: input.customAvatarDataUrl } : {}),
    ...(isCustom && input.customAvatarName !== undefined ? { customAvatarName: input.customAvatarName } : {}),
    phase: input.phase,
    hotkey: input.hotkey,
    title: input.recordingLimit?.title ?? titleFor(input, copy),
    detail: input.recordingLimit?.line ?? detailFor(input, wordCount, copy),
    summary: summaryFor(input, preview, wordCount, copy),
    transcriptPreview: preview,
    pasteStatus: input.pasteStatus,
    ...(input.recordingStartedAt !== undefined ? { recordingStartedAt: input.recordingStartedAt } : {}),
    wordCount,
    selectedMode,
    activeEngine,
    nimbrelLocked,
    ...(input.blockedReason !== undefined ? { blockedReason: input.blockedReason } : {}),
    engineBadge: engineBadge(selectedMode, activeEngine, nimbrelLocked, copy),
    recordingLine: recordingLine(input.phase, activeEngine, copy),
    nextRecordingLine: nextRecordingLine(selectedMode, activeEngine, nimbrelLocked, copy),
    ...(input.displayLocale !== undefined ? { displayLocale: input.displayLocale } : {}),
  };
  return snapshot;
}
