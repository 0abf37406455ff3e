// Choosing the transcription mode, behind the Nimbrel lock and consent.
import type { DictationController } from '../dictation/createDictationController';
import type { SettingsStore } from '../settings/createSettingsStore';
import type { TranscriptionMode } from '../settings/settingsRecord';
import type { ConsentGate } from './consentGate';
import type { ModeSwitchAnswer } from './mainRootTypes';

export interface ModeActionDeps {
  readonly settings: Pick<SettingsStore, 'getSnapshot' | 'change'>;
  readonly gate: Pick<ConsentGate, 'request'>;
  readonly dictation: Pick<DictationController, 'resetToIdle'>;
}

export function createModeActions({ settings, gate, dictation }: ModeActionDeps) {
  const isLocked = () => settings.getSnapshot().nimbrelLocked;

  async function switchToNimbrel(): Promise<ModeSwitchAnswer> {
    if (isLocked()) return { switched: false, reason: 'locked' };
    const answer = await gate.request();
    // "Lock Nimbrel instead" declines and locks: the lock is the answer then.
    if (isLocked()) return { switched: false, reason: 'locked' };
    if (answer !== 'accepted') return { switched: false, reason: 'declined' };
    return { switched: true };
  }

  async function changeTranscriptionMode(mode: TranscriptionMode): Promise<ModeSwitchAnswer> {
    if (mode === 'nimbrel') {
      const answer = await switchToNimbrel();
      if (!answer.switched) return answer;
    }
    settings.change({ transcriptionMode: mode });
    // A dictation under way keeps its engine; the controller leaves it alone.
    dictation.resetToIdle(true);
    return { switched: true };
  }

  return { switchToNimbrel, changeTranscriptionMode };
}
