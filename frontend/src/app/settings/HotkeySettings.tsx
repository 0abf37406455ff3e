import type { SettingsSectionProps } from './settingsSectionProps';

export function HotkeySettings(_props: SettingsSectionProps) {
  return null;
}
