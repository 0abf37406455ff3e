// The settings view of window "main": the list of sections on the left and
// the current section's panel on the right.
import { useEffect, useState, type ComponentType } from 'react';
import { versionOf } from '../../core/app/mainRootReads';
import type { MainRoot } from '../../core/app/mainRootTypes';
import { createSectionNavigation } from '../../core/settingsScreen/createSectionNavigation';
import { settingsSections, type SettingsSectionId } from '../../core/settingsScreen/settingsSections';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { PanelTitle } from '../controls/PanelTitle';
import { useStore } from '../useStore';
import { CompanionSettings } from './CompanionSettings';
import { EngineSettings } from './EngineSettings';
import { GeneralSettings } from './GeneralSettings';
import { HotkeySettings } from './HotkeySettings';
import { PrivacySection } from './PrivacySection';
import { SectionIcon } from './settingsIcons';
import type { SettingsSectionProps } from './settingsSectionProps';
import { UpdatesSection } from './UpdatesSection';

const sectionViews: Readonly<Record<SettingsSectionId, ComponentType<SettingsSectionProps>>> = {
  engine: EngineSettings,
  appearance: GeneralSettings,
  hotkeys: HotkeySettings,
  companion: CompanionSettings,
  updates: UpdatesSection,
  privacy: PrivacySection,
};

export interface SettingsScreenProps {
  readonly root: MainRoot;
  readonly texts: InterfaceTexts;
  readonly initialSection?: SettingsSectionId | null;
  onSectionChange?(section: SettingsSectionId): void;
}

export function SettingsScreen({ root, texts, initialSection, onSectionChange }: SettingsScreenProps) {
  const [navigation] = useState(() => createSectionNavigation(initialSection, (section) => onSectionChange?.(section)));
  const section = useStore(navigation);
  useEffect(() => navigation.request(initialSection), [navigation, initialSection]);
  const SectionView = sectionViews[section];
  return (
    <section className="settings-screen" aria-label={texts.views.settings}>
      <div className="settings-screen__side">
        <nav className="settings-nav" aria-label={texts.settingsScreen.sectionsLabel}>
          {settingsSections.map((id) => (
            <button key={id} type="button" className={`settings-nav__entry${id === section ? ' is-active' : ''}`}
              aria-current={id === section ? 'page' : undefined} onClick={() => navigation.open(id)}>
              <SectionIcon section={id} />
              {texts.settingsSections[id]}
            </button>
          ))}
        </nav>
        <VersionLine root={root} texts={texts} />
      </div>
      <div className="settings-screen__panel side-panel" data-section={section}>
        <PanelTitle icon={<SectionIcon section={section} size={20} />} title={texts.settingsSections[section]} />
        <SectionView root={root} texts={texts} openSection={(next) => navigation.open(next)} />
      </div>
    </section>
  );
}

function VersionLine({ root, texts }: { root: MainRoot; texts: InterfaceTexts }) {
  const request = useStore(root.engine.version);
  const t = texts.mainWindow;
  return (
    <p className="settings-screen__version">
      <span id="app-version" data-state={request.status === 'failed' ? 'error' : request.status}>{t.version(versionOf(request))}</span>
      {' · '}
      <span id="runtime" data-runtime={root.isDesktopShell ? 'desktop' : 'preview'}>{root.isDesktopShell ? t.desktopApp : t.browserPreview}</span>
    </p>
  );
}
