// The status-bar line and tooltip for the dictation's engine and phase.
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import type { DictationPhase, Engine } from './buildCompanionSnapshot';

export interface TrayStatusInput {
  selectedMode: Engine;
  activeEngine: Engine | null;
  phase: DictationPhase;
  nimbrelLocked: boolean;
  copy: InterfaceTexts['tray'];
  /** The status-bar part of a recording-length notice, or empty. */
  recordingLimitLine: string;
}

export interface TrayStatus {
  statusLine: string;
  tooltip: string;
}

export function buildTrayStatus({ selectedMode, activeEngine, phase, nimbrelLocked, copy, recordingLimitLine }: TrayStatusInput): TrayStatus {
  let line: string;
  if (activeEngine !== null && (phase === 'recording' || phase === 'processing')) {
    const isNimbrel = activeEngine === 'nimbrel';
    const parts = [
      phase === 'recording'
        ? isNimbrel ? copy.recordingNimbrel : copy.recordingLocal
        : isNimbrel ? copy.processingNimbrel : copy.processingLocal,
    ];
    if (phase === 'recording' && recordingLimitLine !== '') parts.push(recordingLimitLine);
    const next = nimbrelLocked ? 'local' : selectedMode;
    if (next !== activeEngine) parts.push(next === 'local' ? copy.nextRecordingLocal : copy.nextRecordingNimbrel);
    line = parts.join(' · ');
  } else {
    line = nimbrelLocked ? copy.idleLocalLocked : selectedMode === 'nimbrel' ? copy.idleNimbrel : copy.idleLocal;
  }
  return { statusLine: line, tooltip: line };
}
