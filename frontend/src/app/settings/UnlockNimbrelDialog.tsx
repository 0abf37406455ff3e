// Asked before the Nimbrel lock lifts: a modal dialog at the end of the page
// body whose primary answer keeps the lock.
import { useLayoutEffect, useRef, type KeyboardEvent } from 'react';
import { createPortal } from 'react-dom';
import { trapModalFocus } from '../../core/dialogs/trapModalFocus';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';

export interface UnlockNimbrelDialogProps {
  readonly isOpen: boolean;
  readonly texts: InterfaceTexts['lock'];
  onKeepLocked(): void;
  onUnlock(): void;
}

export function UnlockNimbrelDialog({ isOpen, texts, onKeepLocked, onUnlock }: UnlockNimbrelDialogProps) {
  const container = useRef<HTMLDivElement>(null);
  const dialog = useRef<HTMLDivElement>(null);
  // The dialog itself takes the focus, so an Enter still held from the switch presses nothing.
  useLayoutEffect(() => trapModalFocus(container.current, dialog.current, isOpen), [isOpen]);
  if (!isOpen) return null;

  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key !== 'Escape') return;
    event.preventDefault();
    event.stopPropagation();
    onKeepLocked();
  };
  return createPortal(
    <div className="modal-backdrop" ref={container}>
      <div className="modal-dialog unlock-dialog" role="dialog" aria-modal="true" aria-labelledby="unlock-nimbrel-title"
        aria-describedby="unlock-nimbrel-body" tabIndex={-1} ref={dialog} onKeyDown={onKeyDown}>
        <h2 id="unlock-nimbrel-title">{texts.unlockTitle}</h2>
        <p id="unlock-nimbrel-body">{texts.unlockBody}</p>
        <div className="modal-dialog__actions">
          <button type="button" className="text-button" onClick={onUnlock}>{texts.unlock}</button>
          <button type="button" className="text-button primary" onClick={onKeepLocked}>{texts.keepLocked}</button>
        </div>
      </div>
    </div>,
    document.body,
  );
}
