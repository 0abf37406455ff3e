import type { SettingsSectionProps } from './settingsSectionProps';

export function CompanionSettings(_props: SettingsSectionProps) {
  return null;
}
