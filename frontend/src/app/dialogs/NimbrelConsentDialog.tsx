// The question asked before the first switch to Nimbrel: a modal dialog at
// the end of the page body; its three answers resolve the root's consent gate.
import { createPortal } from 'react-dom';
import type { ConsentDialogChoice } from '../../core/app/mainRootTypes';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { useModalDialog } from './useModalDialog';

export interface NimbrelConsentDialogProps {
  readonly isOpen: boolean;
  readonly texts: InterfaceTexts['consent'];
  onAnswer(choice: ConsentDialogChoice): void;
}

export function NimbrelConsentDialog({ isOpen, texts, onAnswer }: NimbrelConsentDialogProps) {
  const { container, dialog, onKeyDown } = useModalDialog(isOpen, () => onAnswer('keepLocal'));
  if (!isOpen) return null;
  return createPortal(
    <div className="modal-backdrop" ref={container}>
      <div className="modal-dialog consent-dialog" role="dialog" aria-modal="true" aria-labelledby="nimbrel-consent-title"
        tabIndex={-1} ref={dialog} onKeyDown={onKeyDown}>
        <h2 id="nimbrel-consent-title">{texts.title}</h2>
        <p>{texts.body1}</p>
        <p>{texts.body2}</p>
        <p>{texts.body3}</p>
        <div className="modal-dialog__actions">
          <button type="button" className="text-button" onClick={() => onAnswer('keepLocal')}>
            {texts.keepLocal}
          </button>
          <button type="button" className="text-button primary" onClick={() => onAnswer('useNimbrel')}>
            {texts.useNimbrel}
          </button>
        </div>
        <p className="modal-dialog__footnote">
          <button type="button" className="link-button" onClick={() => onAnswer('lockInstead')}>
            {texts.lockInstead}
          </button>
          {' · '}
          {texts.onceNote}
        </p>
      </div>
    </div>,
    document.body,
  );
}
