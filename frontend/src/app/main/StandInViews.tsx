// Plain views that hold the places of the settings and onboarding screens:
// what they show is what the full screens will build on.
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';

export interface SettingsStandInProps {
  readonly texts: InterfaceTexts;
  readonly version: { readonly state: string; readonly text: string };
  readonly isDesktopShell: boolean;
  readonly engineMessage: string;
}

export function SettingsStandIn({ texts, version, isDesktopShell, engineMessage }: SettingsStandInProps) {
  const t = texts.mainWindow;
  return (
    <section className="stand-in-view" aria-label={texts.views.settings}>
      <p className="stand-in-view__summary">{texts.mainShell.standInSettings}</p>
      <dl className="stand-in-facts">
        <dt>{texts.settingsSections.engine}</dt>
        <dd>{engineMessage}</dd>
        <dt>Sevanto</dt>
        <dd>
          <span id="app-version" data-state={version.state}>{version.text}</span>
          {' · '}
          <span id="runtime" data-runtime={isDesktopShell ? 'desktop' : 'preview'}>{isDesktopShell ? t.desktopApp : t.browserPreview}</span>
        </dd>
      </dl>
    </section>
  );
}

export function OnboardingStandIn({ texts, onFinish }: { texts: InterfaceTexts; onFinish(): void }) {
  const m = texts.mainShell;
  return (
    <main className="onboarding-stand-in">
      <section className="side-panel onboarding-stand-in__card" aria-labelledby="onboarding-title">
        <div className="brand-mark" aria-hidden="true">S</div>
        <h1 id="onboarding-title">{m.onboardingTitle}</h1>
        <p>{m.onboardingBody}</p>
        <button type="button" className="text-button primary" onClick={onFinish}>
          {m.onboardingFinish}
        </button>
      </section>
    </main>
  );
}
