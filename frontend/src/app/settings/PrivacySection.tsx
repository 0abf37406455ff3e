// The privacy section of the settings screen.
import type { SettingsSectionProps } from './settingsSectionProps';

export function PrivacySection({ texts }: SettingsSectionProps) {
  return <p className="settings-placeholder">{texts.settingsSections.privacy}</p>;
}
