// The long-press menu.
import { ChevronIcon, CrossIcon, EyeIcon, GearIcon } from './companionIcons';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';

export interface CompanionMenuProps {
  texts: InterfaceTexts;
  onShowMain(): void;
  onOpenSettings(): void;
  onHide(): void;
  onDismiss(): void;
}

export function CompanionMenu({ texts, onShowMain, onOpenSettings, onHide, onDismiss }: CompanionMenuProps) {
  return (
    <div className="companion-menu" role="menu" data-no-gesture>
      <button type="button" role="menuitem" className="companion-menu__item" onClick={onShowMain}>
        <EyeIcon />
        <span>{texts.companionWindow.showMain}</span>
        <ChevronIcon />
      </button>
      <button type="button" role="menuitem" className="companion-menu__item" onClick={onOpenSettings}>
        <GearIcon />
        <span>{texts.companionWindow.settings}</span>
        <ChevronIcon />
      </button>
      <button type="button" role="menuitem" className="companion-menu__item" onClick={onHide}>
        <CrossIcon />
        <span>{texts.characters.hideCompanion}</span>
      </button>
      <button type="button" role="menuitem" className="companion-menu__item" onClick={onDismiss}>
        <span className="companion-icon" aria-hidden="true" />
        <span>{texts.companionWindow.dismiss}</span>
      </button>
    </div>
  );
}
