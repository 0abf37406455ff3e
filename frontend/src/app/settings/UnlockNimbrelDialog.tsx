// Asked before the Nimbrel lock lifts: a modal dialog at the end of the page
// body whose primary answer keeps the lock.
import { createPortal } from 'react-dom';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { useModalDialog } from '../dialogs/useModalDialog';

export interface UnlockNimbrelDialogProps {
  readonly isOpen: boolean;
  readonly texts: InterfaceTexts['lock'];
  onKeepLocked(): void;
  onUnlock(): void;
}

export function UnlockNimbrelDialog({ isOpen, texts, onKeepLocked, onUnlock }: UnlockNimbrelDialogProps) {
  // The dialog itself takes the focus, so an Enter still held from the switch presses nothing.
  const { container, dialog, onKeyDown } = useModalDialog(isOpen, onKeepLocked);
  if (!isOpen) return null;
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
