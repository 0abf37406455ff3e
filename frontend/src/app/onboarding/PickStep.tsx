// The model set-up: the recommended model, the download with its progress,
// a failure with its details and the smaller model to try instead.
import type { DownloadTracker } from '../../core/engine/trackDownloadProgress';
import type { OnboardingWizard } from '../../core/onboarding/createOnboardingWizard';
import type { OnboardingState } from '../../core/onboarding/onboardingState';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { DownloadProgressView } from '../engine/DownloadProgressView';
import { useStore } from '../useStore';
import { SkipSetupButton } from './EngineSteps';
import { StepHeading } from './StepHeading';

export interface PickStepProps {
  readonly wizard: OnboardingWizard;
  readonly state: OnboardingState;
  readonly downloads: DownloadTracker;
  readonly texts: InterfaceTexts;
}

function mainButtonText(state: OnboardingState, t: InterfaceTexts['onboardingWizard']): string {
  if (state.isBusy) return state.busyText || t.working;
  if (state.errorHeadline !== '') return t.trySetupAgain;
  if (state.pausedModelId !== null) return t.resumeDownload;
  return t.downloadAndSetUp;
}

export function PickStep({ wizard, state, downloads, texts }: PickStepProps) {
  const t = texts.onboardingWizard;
  const download = useStore(downloads);
  const { profile, models, smallerModel } = state;
  if (profile === null) return null;
  const recommended = models.find((model) => model.id === profile.recommendedModelId);
  return (
    <>
      <StepHeading>{texts.enginePanel.recommendedTitle}</StepHeading>
      <p className="onboarding-recommended">
        {t.recommendedLead} <strong>{recommended?.label ?? profile.recommendedModelId}</strong>
        {recommended?.sizeLabel ? ` · ${recommended.sizeLabel}` : ''} {t.recommendedReason(profile.reason)}
      </p>
      {state.modelsError !== null && <p role="status">{t.modelsUnavailable(state.modelsError)}</p>}
      {state.pausedModelId !== null && state.errorHeadline === '' && <p role="status">{t.downloadPaused}</p>}
      {state.errorHeadline !== '' && (
        <p className="onboarding-error" role="alert">
          {state.errorHeadline}
        </p>
      )}
      {state.errorDetail !== null && state.errorHeadline !== '' && (
        <details className="onboarding-details">
          <summary>{t.technicalDetails}</summary>
          <pre>{state.errorDetail}</pre>
        </details>
      )}
      {smallerModel !== null && (
        <div className="onboarding-smaller">
          <p>{texts.enginePanel.smallerOffer(smallerModel.label, smallerModel.sizeLabel)}</p>
          <button type="button" className="text-button" disabled={state.isBusy} onClick={() => void wizard.setUpLocalModel(smallerModel.id)}>
            {texts.enginePanel.downloadModel(smallerModel.label)}
          </button>
        </div>
      )}
      {state.isBusy && state.downloadingModelId !== null && download.modelId === state.downloadingModelId && (
        <DownloadProgressView download={download} texts={texts.enginePanel} onCancel={() => wizard.cancelDownload()} />
      )}
      <div className="onboarding-actions">
        <button type="button" className="text-button primary" disabled={state.isBusy} onClick={() => void wizard.setUpLocalModel()}>
          {mainButtonText(state, t)}
        </button>
        <SkipSetupButton wizard={wizard} texts={texts} isDisabled={state.isBusy} />
      </div>
    </>
  );
}
