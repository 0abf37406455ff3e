// What a recording-length notice shows: the main window's banner, the
// status-bar line and the companion's title and line.
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { limitMinutes, recordingLimitsByEngine, warningMinutesLeft, type LimitEngine } from './recordingLimits';

export interface RecordingLimitNotice {
  readonly kind: 'reminder' | 'warning' | 'stopped';
  readonly engine: LimitEngine;
  /** For "stopped": where the text went; null while it is still being transcribed. */
  readonly transcript?: 'history' | 'window' | null;
}

export interface RecordingLimitView {
  readonly banner: string;
  readonly tone: 'info' | 'warning';
  readonly dismissible: boolean;
  /** The status-bar part; empty for none. */
  readonly tray: string;
  readonly companion: { readonly title: string; readonly line: string } | null;
}

export type PasteOutcome = 'pasted' | 'copied' | 'kept';

export interface RecordingLimitViewInput {
  readonly notice: RecordingLimitNotice | null;
  readonly phase: string;
  readonly pasteOutcome?: PasteOutcome | null;
  /** The dictation hotkey's label, or null when none is set. */
  readonly hotkeyLabel: string | null;
  readonly texts: InterfaceTexts['recordingLimit'];
}

export function recordingLimitView({ notice, phase, pasteOutcome, hotkeyLabel, texts }: RecordingLimitViewInput): RecordingLimitView | null {
  if (notice === null) return null;
  const limits = recordingLimitsByEngine[notice.engine];
  if (notice.kind === 'stopped') {
    const transcript = notice.transcript ?? null;
    const showsCompanion = phase === 'complete' && pasteOutcome !== 'pasted' && pasteOutcome !== 'copied' && transcript !== null;
    return {
      banner: texts.stoppedBanner(limitMinutes(limits), transcript),
      tone: 'info',
      dismissible: true,
      tray: '',
      companion: showsCompanion
        ? {
            title: texts.stoppedTitle(limitMinutes(limits)),
            line: transcript === 'history' ? texts.stoppedInHistory : texts.stoppedInWindow,
          }
        : null,
    };
  }
  const isReminder = notice.kind === 'reminder';
  const title = isReminder ? texts.stillRecording : texts.stopsSoon(warningMinutesLeft(limits));
  const line = texts.pressToStop(hotkeyLabel);
  const isRecording = phase === 'recording';
  return {
    banner: isReminder ? texts.reminderBanner(hotkeyLabel) : texts.warningBanner(hotkeyLabel, warningMinutesLeft(limits)),
    tone: isReminder ? 'info' : 'warning',
    dismissible: false,
    tray: isRecording ? `${title} · ${line}` : '',
    companion: isRecording ? { title, line } : null,
  };
}
