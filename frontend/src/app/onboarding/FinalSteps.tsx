// The last two steps: start at login (inside the desktop shell) and sharing.
import type { OnboardingWizard } from '../../core/onboarding/createOnboardingWizard';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { StepHeading } from './StepHeading';

export function LoginStep({ wizard, texts }: { readonly wizard: OnboardingWizard; readonly texts: InterfaceTexts }) {
  const t = texts.onboarding;
  return (
    <>
      <StepHeading>{t.launchAtLoginTitle}</StepHeading>
      <p>{t.launchAtLoginBody}</p>
      <div className="onboarding-actions">
        <button type="button" className="text-button primary" onClick={() => wizard.chooseLaunchAtLogin(true)}>{t.launchAtLoginAccept}</button>
        <button type="button" className="text-button" onClick={() => wizard.chooseLaunchAtLogin(false)}>{t.launchAtLoginDecline}</button>
      </div>
    </>
  );
}

export function ShareStep({ wizard, texts }: { readonly wizard: OnboardingWizard; readonly texts: InterfaceTexts }) {
  const t = texts.onboardingWizard;
  return (
    <>
      <StepHeading>{t.shareTitle}</StepHeading>
      <section className="usage-sharing-step">
        <p>{t.shareBody}</p>
        <div className="onboarding-actions">
          <button type="button" className="text-button primary" onClick={() => void wizard.finish(true)}>{t.share}</button>
          <button type="button" className="text-button" onClick={() => void wizard.finish(false)}>{t.dontShare}</button>
        </div>
      </section>
    </>
  );
}
