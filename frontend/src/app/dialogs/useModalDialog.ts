// What both modal dialogs share: the focus trap while open, and Escape,
// which answers the dialog's cautious choice and goes no further.
import { useLayoutEffect, useRef, type KeyboardEvent } from 'react';
import { trapModalFocus } from '../../core/dialogs/trapModalFocus';

export function useModalDialog(isOpen: boolean, onEscape: () => void) {
  const container = useRef<HTMLDivElement>(null);
  const dialog = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => trapModalFocus(container.current, dialog.current, isOpen), [isOpen]);
  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key !== 'Escape') return;
    event.preventDefault();
    event.stopPropagation();
    onEscape();
  };
  return { container, dialog, onKeyDown };
}
