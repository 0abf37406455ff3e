// The hotkey step's status line for each phase of the test.
import type { ActivationMode } from '../hotkeys/hotkeySettings';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import type { HotkeyTestPhase } from './hotkeyTest';

/** The test's own phases and the wizard's around them. */
export type HotkeyStepPhase = HotkeyTestPhase | 'idle' | 'arming' | 'unavailable' | 'timeout' | 'rebinding';

export type MessageTone = 'waiting' | 'error' | 'success';

/** `hotkeyLabel` is the accelerator as the interface writes it. */
export function hotkeyTestMessage(
  phase: HotkeyStepPhase,
  hotkeyLabel: string,
  mode: ActivationMode,
  texts: InterfaceTexts['onboardingWizard'],
): { readonly tone: MessageTone; readonly text: string } {
  const isHold = mode === 'hold';
  switch (phase) {
    case 'arming':
      return { tone: 'waiting', text: texts.testArming };
    case 'preparing':
      return { tone: 'waiting', text: texts.testPreparing };
    case 'recording':
      return { tone: 'waiting', text: isHold ? texts.testRecordingHold : texts.testRecordingToggle(hotkeyLabel) };
    case 'processing':
      return { tone: 'waiting', text: texts.testProcessing };
    case 'no-speech':
      return { tone: 'error', text: texts.testNoSpeech };
    case 'capture-failed':
      return { tone: 'error', text: texts.testCaptureFailed };
    case 'transcription-failed':
      return { tone: 'error', text: texts.testTranscriptionFailed };
    case 'passed':
      return { tone: 'success', text: texts.testPassed };
    case 'unavailable':
      return { tone: 'error', text: texts.testUnavailable(hotkeyLabel) };
    case 'timeout':
      return { tone: 'error', text: texts.testTimeout(hotkeyLabel) };
    default:
      return { tone: 'waiting', text: isHold ? texts.testReadyHold(hotkeyLabel) : texts.testReadyToggle(hotkeyLabel) };
  }
}
