// The main window's sidebar: the brand mark, one button per view and the
// companion's avatar, which shows the floating companion again.
import type { ReactNode } from 'react';
import type { MainView } from '../../core/app/mainRootTypes';
import type { SettingsRecord } from '../../core/settings/settingsRecord';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { CompanionAvatar } from '../characters/CompanionAvatar';
import { BookIcon, GearIcon, HistoryIcon, MicIcon } from './mainIcons';

interface NavButtonProps {
  readonly label: string;
  readonly isActive: boolean;
  readonly icon: ReactNode;
  onClick(): void;
}

export function NavButton({ label, isActive, icon, onClick }: NavButtonProps) {
  return (
    <button type="button" className={`nav-button${isActive ? ' is-active' : ''}`} title={label} aria-label={label}
      aria-current={isActive ? 'page' : undefined} onClick={onClick}>
      {icon}
    </button>
  );
}

export interface SidebarProps {
  readonly view: MainView;
  readonly texts: InterfaceTexts;
  readonly settings: Pick<SettingsRecord, 'companionAvatar' | 'customCompanionAvatar'>;
  onOpenView(view: MainView): void;
  onShowCompanion(): void;
}

const views: readonly [MainView, (size: { size: number }) => ReactNode][] = [
  ['dictation', MicIcon],
  ['history', HistoryIcon],
  ['dictionary', BookIcon],
  ['settings', GearIcon],
];

export function Sidebar({ view, texts, settings, onOpenView, onShowCompanion }: SidebarProps) {
  const custom = settings.customCompanionAvatar;
  return (
    <aside className="sidebar" aria-label={texts.mainShell.primaryNav}>
      <div className="brand-mark" aria-hidden="true">S</div>
      <nav className="nav-list">
        {views.map(([id, Icon]) => (
          <NavButton key={id} label={texts.nav[id]} isActive={view === id} icon={<Icon size={18} />} onClick={() => onOpenView(id)} />
        ))}
      </nav>
      <button type="button" className="sidebar-mascot" title={texts.mainShell.showCompanion} aria-label={texts.mainShell.showCompanion}
        onClick={onShowCompanion}>
        <CompanionAvatar avatar={settings.companionAvatar} shape="circle" animate={false} texts={texts.characters}
          {...(custom !== null ? { customAvatarDataUrl: custom.dataUrl, customAvatarName: custom.name } : {})} />
      </button>
    </aside>
  );
}
