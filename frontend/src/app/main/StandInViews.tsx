// A plain view that holds the place of the settings screen: what it shows
// is what the full screen will build on.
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
