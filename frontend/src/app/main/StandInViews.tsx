// Plain views that hold the places of the history, dictionary, settings and
// onboarding screens: what they show is what the full screens will build on.
import type { LocalSession } from '../../core/bridge/types/serviceTypes';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';

export function HistoryStandIn({ history, texts }: { history: readonly LocalSession[]; texts: InterfaceTexts }) {
  const m = texts.mainShell;
  return (
    <section className="stand-in-view" aria-label={texts.views.history}>
      <p className="stand-in-view__summary">{history.length === 0 ? m.standInHistoryEmpty : m.standInHistoryCount(history.length)}</p>
      <ol className="stand-in-history">
        {history.map((session) => (
          <li key={session.id} className="session-item" data-session-id={session.id}>
            <span>{session.text}</span>
            <small>{session.title}</small>
          </li>
        ))}
      </ol>
    </section>
  );
}

export function DictionaryStandIn({ terms, snippets, texts }: { terms: number; snippets: number; texts: InterfaceTexts }) {
  return (
    <section className="stand-in-view" aria-label={texts.views.dictionary}>
      <p className="stand-in-view__summary">{texts.mainShell.standInDictionary(terms, snippets)}</p>
    </section>
  );
}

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
