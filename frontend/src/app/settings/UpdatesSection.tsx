// The updates and support section of the settings screen.
import type { SettingsSectionProps } from './settingsSectionProps';

export function UpdatesSection({ texts }: SettingsSectionProps) {
  return <p className="settings-placeholder">{texts.settingsSections.updates}</p>;
}
