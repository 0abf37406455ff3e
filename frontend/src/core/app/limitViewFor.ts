// The recording-length notice as the status-bar line and the companion show
// it, labelled with the dictation shortcut as the user's platform writes it.
import type { DictationPhase, PasteOutcome } from '../dictation/dictationState';
import { hotkeyLabel } from '../hotkeys/accelerator';
import { recordingLimitView, type RecordingLimitNotice, type RecordingLimitView } from '../recorder/recordingLimitView';
import type { SettingsRecord } from '../settings/settingsRecord';
import type { InterfaceTexts } from '../texts/InterfaceTexts';

export interface LimitViewInput {
  readonly notice: RecordingLimitNotice | null;
  readonly phase: DictationPhase;
  readonly pasteOutcome?: PasteOutcome | null;
  readonly settings: Pick<SettingsRecord, 'hotkeys'>;
  readonly platform: string | undefined;
  readonly texts: InterfaceTexts;
}

export function limitViewFor({ notice, phase, pasteOutcome, settings, platform, texts }: LimitViewInput): RecordingLimitView | null {
  const shortcut = settings.hotkeys.dictation;
  return recordingLimitView({
    notice,
    phase,
    ...(pasteOutcome !== undefined ? { pasteOutcome } : {}),
    hotkeyLabel: shortcut === '' ? null : hotkeyLabel(shortcut, platform),
    texts: texts.recordingLimit,
  });
}
