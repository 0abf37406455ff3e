// The steps before and after the model set-up: the engine choice, the
// hardware scan, the calibration and the readiness sentence.
import type { OnboardingWizard } from '../../core/onboarding/createOnboardingWizard';
import type { OnboardingState } from '../../core/onboarding/onboardingState';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { TierReadinessSentence } from '../workbench/TierReadinessSentence';
import { StepHeading } from './StepHeading';

const kBytesPerGb = 1_073_741_824;

/** "Skip setup": on to start at login, or to sharing. */
export function SkipSetupButton({ wizard, texts, isDisabled = false }: { wizard: OnboardingWizard; texts: InterfaceTexts; isDisabled?: boolean }) {
  return (
    <button type="button" className="text-button" disabled={isDisabled} onClick={() => wizard.skip()}>
      {texts.onboardingWizard.skipSetup}
    </button>
  );
}

interface StepProps {
  readonly wizard: OnboardingWizard;
  readonly state: OnboardingState;
  readonly texts: InterfaceTexts;
}

export function ChooseStep({ wizard, texts, isNimbrelLocked }: StepProps & { readonly isNimbrelLocked: boolean }) {
  const t = texts.onboardingWizard;
  return (
    <>
      <StepHeading>{t.chooseTitle}</StepHeading>
      <p>{texts.onboarding.chooseLocal}</p>
      <p>{texts.onboarding.chooseNimbrel}</p>
      <div className="onboarding-actions">
        <button type="button" className="text-button primary" onClick={() => wizard.setUpLocal()}>
          {t.setUpLocal}
        </button>
        {!isNimbrelLocked && (
          <button type="button" className="text-button" onClick={() => void wizard.chooseNimbrel()}>
            {t.setUpNimbrel}
          </button>
        )}
        <SkipSetupButton wizard={wizard} texts={texts} />
      </div>
    </>
  );
}

export function ScanStep({ wizard, state, texts }: StepProps) {
  const t = texts.onboardingWizard;
  const { profile, gpus, scanError } = state;
  const memory = profile?.memoryTotalBytes;
  const firstGpu = gpus[0];
  return (
    <>
      <StepHeading>{t.scanTitle}</StepHeading>
      {profile === null && scanError === '' && <p role="status">{t.detecting}</p>}
      {profile !== null && (
        <ul className="onboarding-facts">
          <li>{t.cpuLine(profile.cpuCores)}</li>
          <li>{t.ramLine(memory === null || memory === undefined ? null : Math.round(memory / kBytesPerGb))}</li>
          <li>{firstGpu === undefined ? t.gpuNotDetected : t.gpuLine(firstGpu.name)}</li>
        </ul>
      )}
      {scanError !== '' && <p className="onboarding-error" role="alert">{scanError}</p>}
      <div className="onboarding-actions">
        <button type="button" className="text-button primary" disabled={profile === null} onClick={() => wizard.continueToPick()}>
          {t.continueOn}
        </button>
        <SkipSetupButton wizard={wizard} texts={texts} />
      </div>
    </>
  );
}

export function CalibrateStep({ state, texts }: StepProps) {
  const t = texts.onboardingWizard;
  return (
    <>
      <StepHeading>{t.calibrateTitle}</StepHeading>
      <p role="status">{state.busyText || t.calibrateSample}</p>
    </>
  );
}

export function DoneStep({ wizard, state, texts }: StepProps) {
  const t = texts.onboardingWizard;
  return (
    <>
      <StepHeading>{t.readyTitle}</StepHeading>
      {state.tiers !== null && <TierReadinessSentence tiers={state.tiers} texts={texts} />}
      <div className="onboarding-actions">
        <button type="button" className="text-button primary" onClick={() => wizard.continueToHotkey()}>
          {t.continueOn}
        </button>
      </div>
    </>
  );
}
