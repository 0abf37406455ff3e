// The hotkey step: activation, microphone, the shortcut and its live test.
import { hotkeyLabel } from '../../core/hotkeys/accelerator';
import type { HotkeySettings } from '../../core/hotkeys/hotkeySettings';
import type { OnboardingWizard } from '../../core/onboarding/createOnboardingWizard';
import { hotkeyTestMessage } from '../../core/onboarding/hotkeyTestMessage';
import { microphoneChoices } from '../../core/onboarding/microphoneChoices';
import { isTestRunning, type OnboardingState } from '../../core/onboarding/onboardingState';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { HotkeyRecorder } from '../hotkeys/HotkeyRecorder';
import { StepHeading } from './StepHeading';

export interface HotkeyStepProps {
  readonly wizard: OnboardingWizard;
  readonly state: OnboardingState;
  readonly hotkeys: HotkeySettings;
  readonly microphoneName: string | null;
  readonly texts: InterfaceTexts;
}

export function HotkeyStep({ wizard, state, hotkeys, microphoneName, texts }: HotkeyStepProps) {
  const t = texts.onboardingWizard;
  const phase = state.testPhase;
  const isRunning = isTestRunning(phase);
  const label = hotkeyLabel(hotkeys.dictation, state.profile?.platform);
  const message = phase === 'idle' || phase === 'rebinding' ? null : hotkeyTestMessage(phase, label, hotkeys.activationMode, t);
  const microphones = microphoneChoices(state.microphones, microphoneName, texts.microphone);
  return (
    <>
      <StepHeading>{t.hotkeyTitle}</StepHeading>
      <p>{t.hotkeyIntro}</p>
      <label className="onboarding-field">
        <span>{t.activation}</span>
        <select value={hotkeys.activationMode} disabled={isRunning}
          onChange={(event) => wizard.changeActivationMode(event.target.value === 'hold' ? 'hold' : 'toggle')}>
          <option value="toggle">{t.toggleChoice}</option>
          <option value="hold">{t.holdChoice}</option>
        </select>
      </label>
      {state.microphones !== null && (
        <label className="onboarding-field">
          <span>{texts.microphone.title}</span>
          <select value={microphoneName ?? ''} disabled={isRunning}
            onChange={(event) => wizard.changeMicrophone(event.target.value === '' ? null : event.target.value)}>
            {microphones.map((choice) => (
              <option key={choice.value} value={choice.value}>{choice.label}</option>
            ))}
          </select>
        </label>
      )}
      {phase === 'rebinding' ? (
        <HotkeyRecorder label={t.dictationHotkey} value={hotkeys.dictation} reservedShortcuts={[hotkeys.pasteLast]}
          onChange={(accelerator) => wizard.changeDictationHotkey(accelerator)} platform={state.profile?.platform}
          texts={texts.hotkeyRecorder} />
      ) : (
        <p className="onboarding-hotkey"><kbd>{label}</kbd></p>
      )}
      <p className="onboarding-test-line" data-tone={message?.tone} role="status" aria-live="polite">
        {message?.text}
        {message !== null && state.testText !== '' && ` — ${t.testQuote(state.testText)}`}
      </p>
      <div className="onboarding-actions">
        {phase === 'passed' ? (
          <button type="button" className="text-button primary" onClick={() => void wizard.leaveHotkeyStep()}>{t.continueOn}</button>
        ) : phase === 'recording' ? (
          <button type="button" className="text-button primary" onClick={() => wizard.stopHotkeyTest()}>{t.stopTest}</button>
        ) : (
          <button type="button" className="text-button primary" disabled={isRunning} onClick={() => void wizard.startHotkeyTest()}>
            {t.testHotkey}
          </button>
        )}
        {(phase === 'unavailable' || phase === 'timeout') && (
          <button type="button" className="text-button" onClick={() => wizard.tryDifferentShortcut()}>{t.tryDifferentShortcut}</button>
        )}
        {phase === 'waiting' && (
          <button type="button" className="text-button" onClick={() => wizard.didNotWork()}>{t.didNotWork}</button>
        )}
        <button type="button" className="text-button" onClick={() => void wizard.leaveHotkeyStep()}>{t.setUpLater}</button>
      </div>
      <p className="onboarding-note">{t.hotkeyNote}</p>
    </>
  );
}
