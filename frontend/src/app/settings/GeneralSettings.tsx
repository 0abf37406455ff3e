import type { SettingsSectionProps } from './settingsSectionProps';

export function GeneralSettings(_props: SettingsSectionProps) {
  return null;
}
