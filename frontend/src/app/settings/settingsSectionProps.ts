import type { MainRoot } from '../../core/app/mainRootTypes';
import type { SettingsSectionId } from '../../core/settingsScreen/settingsSections';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';

/** What every section of the settings screen is given: the main window's root and the current texts. */
export interface SettingsSectionProps {
  readonly root: MainRoot;
  readonly texts: InterfaceTexts;
  /** Shows another section of the screen. */
  openSection(section: SettingsSectionId): void;
}
