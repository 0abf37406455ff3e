// The update banner under the top bar: an available release, the install's
// progress, or what went wrong. Release notes and failures are plain text.
import type { UpdateController } from '../../core/updates/createUpdateController';
import { updateBannerMessage, updateBannerShown } from '../../core/updates/updateState';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { useStore } from '../useStore';
import { ArrowUpIcon, CloseIcon } from './updateIcons';

export function UpdateBanner({ updates, texts }: { updates: UpdateController; texts: InterfaceTexts }) {
  const { update, dismissedVersion } = useStore(updates);
  if (!updateBannerShown(update, dismissedVersion)) return null;
  const t = texts.updates.banner;
  const close = (onClose: () => void) => (
    <button type="button" className="icon-button icon-button--neutral update-banner__close" aria-label={t.dismiss} title={t.dismiss} onClick={onClose}>
      <CloseIcon />
    </button>
  );

  if (update.kind === 'available') {
    const dismiss = () => updates.dismissVersion(update.info.version);
    return (
      <div className="update-banner" role="status" aria-live="polite">
        <ArrowUpIcon />
        <span className="update-banner__message">{updateBannerMessage(update.info, texts)}</span>
        <div className="update-banner__actions">
          <button type="button" className="text-button" onClick={dismiss}>{t.notThisVersion}</button>
          {update.cannotInstall === null
            ? <button type="button" className="text-button primary" onClick={() => void updates.installAvailableUpdate()}>{t.installAndRestart}</button>
            : <span className="update-banner__refusal">{update.cannotInstall}</span>}
        </div>
        {close(dismiss)}
      </div>
    );
  }
  if (update.kind === 'error') {
    return (
      <div className="update-banner is-error" role="alert">
        <span className="update-banner__message">{update.message}</span>
        {close(() => updates.dismissUpdateNotice())}
      </div>
    );
  }
  return (
    <div className="update-banner" role="status" aria-live="polite">
      <ArrowUpIcon />
      <span className="update-banner__message">{update.kind === 'installing' ? t.installing : t.restarting}</span>
      {update.kind === 'restarting' && close(() => updates.dismissUpdateNotice())}
    </div>
  );
}
