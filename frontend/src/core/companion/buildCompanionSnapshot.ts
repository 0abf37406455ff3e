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
  /** The companion part of a recording-length notice. */
  recordingLimit?: { title: string; line: string } | null;
  copy?: InterfaceTexts['companion'];
}

// The placeholders the controller puts into the live text while recording.
const kRecordingPlaceholders = ['Recording locally.', 'Recording for Nimbrel.'];
const kPreviewLength = 118;
const kPreviewCut = 115;

const collapse = (text: string) => text.replace(/\s+/g, ' ').trim();
const mentionsNimbrel = (text: string) => text.toLowerCase().includes('nimbrel');

export function transcriptPreview(liveText: string): string {
  const text = collapse(liveText);
  if (text === '' || kRecordingPlaceholders.some((placeholder) => text.startsWith(placeholder))) return '';
  return text.length > kPreviewLength ? `${text.slice(0, kPreviewCut).trim()}...` : text;
}

const wordsText = (count: number) => `${count} ${count === 1 ? 'word' : 'words'}`;

function titleFor(input: CompanionSnapshotInput, copy: InterfaceTexts['companion']): string {
  const message = input.statusMessage.toLowerCase();
  switch (input.phase) {
    case 'recording':
      return 'Listening';
    case 'processing':
      return 'Transcribing';
    case 'complete':
      if (input.pasteOutcome === 'pasted') return 'Pasted';
      if (input.pasteOutcome === 'copied') return `Copied — press ${input.manualPasteKeys ?? '⌘V'} to paste`;
      if (input.pasteOutcome === 'kept') return 'Kept in Sevanto';
      return 'Transcript ready';
    case 'blocked':
      return copy.blockedLocalSetup;
    case 'error':
      if (mentionsNimbrel(message)) return 'Nimbrel needs action';
      if (message.includes('microphone') && message.includes('disconnected')) return 'Microphone disconnected';
      if (message.includes('microphone')) return 'Microphone needs access';
      return 'Needs attention';
    default:
      return 'Standing by';
  }
}

function errorDetail(statusMessage: string): string {
  const message = statusMessage.toLowerCase();
  if (mentionsNimbrel(message)) {
    return ['network', 'connection', 'unavailable'].some((word) => message.includes(word))
      ? 'Check connection or use Local'
      : 'Retry, or switch to Local';
  }
  if (message.includes('microphone') && message.includes('disconnected')) return 'Reconnect it, or choose another';
  if (message.includes('microphone')) return 'Check microphone permission';
  const text = collapse(statusMessage);
  if (text === '') return 'Check the main window';
  return text.length > 68 ? `${text.slice(0, 65).trim()}...` : text;
}

function detailFor(input: CompanionSnapshotInput, wordCount: number): string {
  switch (input.phase) {
    case 'recording':
      return `${input.hotkey} to stop`;
    case 'processing': {
      if (input.statusMessage.toLowerCase().includes('stopping recording')) return 'Waiting for microphone';
      const engine = input.activeEngine ?? (mentionsNimbrel(input.statusMessage) ? 'nimbrel' : 'local');
      return engine === 'nimbrel' ? 'Nimbrel is working' : 'Local engine is working';
    }
    case 'complete':
      if (wordCount > 0) return `${wordsText(wordCount)} saved. Looking sharp!`;
      if (input.pasteOutcome === 'pasted') return 'Transcript pasted';
      if (input.pasteOutcome === 'kept') return 'Transcript kept in Sevanto';
      return 'Transcript copied';
    case 'blocked':
      return 'Open Engine settings';
    case 'error':
      return errorDetail(input.statusMessage);
    default:
      return `${input.hotkey} to record`;
  }
}

function summaryFor(input: CompanionSnapshotInput, preview: string, wordCount: number, copy: InterfaceTexts['companion']): string {
  switch (input.phase) {
    case 'recording':
      return input.activeEngine === 'nimbrel' ? copy.recordingNimbrel : 'Sevanto is recording locally.';
    case 'processing':
      return input.statusMessage || 'Processing audio on this device.';
    case 'complete':
      return preview || `Captured ${wordsText(wordCount)}.`;
    case 'blocked':
    case 'error':
      return input.statusMessage || 'Sevanto needs a local engine check.';
    default:
      return 'Local dictation is ready.';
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
  const preview = transcriptPreview(input.liveText);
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
    detail: input.recordingLimit?.line ?? detailFor(input, wordCount),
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
  };
  return snapshot;
}
