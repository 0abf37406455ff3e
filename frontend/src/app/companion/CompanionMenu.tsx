// The long-press menu.
import { ChevronIcon, CrossIcon, EyeIcon, GearIcon } from './companionIcons';
import { en } from '../../core/texts/locales/en';

export interface CompanionMenuProps {
  onShowMain(): void;
  onOpenSettings(): void;
  onHide(): void;
  onDismiss(): void;
}

export function CompanionMenu({ onShowMain, onOpenSettings, onHide, onDismiss }: CompanionMenuProps) {
  return (
    <div className="companion-menu" role="menu" data-no-gesture>
      <button type="button" role="menuitem" className="companion-menu__item" onClick={onShowMain}>
        <EyeIcon />
        <span>Show Sevanto</span>
        <ChevronIcon />
      </button>
      <button type="button" role="menuitem" className="companion-menu__item" onClick={onOpenSettings}>
        <GearIcon />
        <span>Settings</span>
        <ChevronIcon />
      </button>
      <button type="button" role="menuitem" className="companion-menu__item" onClick={onHide}>
        <CrossIcon />
        <span>{en.characters.hideCompanion}</span>
      </button>
      <button type="button" role="menuitem" className="companion-menu__item" onClick={onDismiss}>
        <span className="companion-icon" aria-hidden="true" />
        <span>Dismiss</span>
      </button>
    </div>
  );
}
