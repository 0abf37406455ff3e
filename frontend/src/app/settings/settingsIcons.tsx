// The icons of the settings sections (24 x 24 line icons of the main window).
import type { ReactNode } from 'react';
import type { SettingsSectionId } from '../../core/settingsScreen/settingsSections';
import { Icon } from '../main/mainIcons';

const paths: Readonly<Record<SettingsSectionId, ReactNode>> = {
  engine: (
    <>
      <rect x={6} y={6} width={12} height={12} rx={2} />
      <path d="M9.5 2.5v3.5M14.5 2.5v3.5M9.5 18v3.5M14.5 18v3.5M2.5 9.5H6M2.5 14.5H6M18 9.5h3.5M18 14.5h3.5" />
    </>
  ),
  appearance: <path d="M4 6.5h9M17 6.5h3M4 12h3M11 12h9M4 17.5h11M19 17.5h1M15 4.5v4M9 10v4M17 15.5v4" />,
  hotkeys: (
    <>
      <rect x={2.5} y={6} width={19} height={12} rx={2} />
      <path d="M6 10h.01M10 10h.01M14 10h.01M18 10h.01M8 14h8" />
    </>
  ),
  companion: (
    <>
      <circle cx={12} cy={12} r={9} />
      <path d="M8.5 14.5a4.5 4.5 0 0 0 7 0M9 9.5h.01M15 9.5h.01" />
    </>
  ),
  updates: <path d="M20 12a8 8 0 1 1-2.3-5.7M20 4v4.5h-4.5M12 8v4.5l3 1.5" />,
  privacy: <path d="M12 2.5 4.5 5.5v6c0 4.7 3.2 8.6 7.5 10 4.3-1.4 7.5-5.3 7.5-10v-6z" />,
};

export function SectionIcon({ section, size = 16 }: { section: SettingsSectionId; size?: number }) {
  return <Icon size={size}>{paths[section]}</Icon>;
}
