// The updates and support section: where audio goes, the local-engine
// callout, support, the connection check and the updates block.
import { engineStatusOf, versionOf } from '../../core/app/mainRootReads';
import { updateIsBusy, updateStatusText } from '../../core/updates/updateState';
import { ConnectionCheckPanel } from '../updates/ConnectionCheckPanel';
import { ArrowUpIcon, InfoIcon, RefreshCwIcon } from '../updates/updateIcons';
import { useStore } from '../useStore';
import type { SettingsSectionProps } from './settingsSectionProps';

export function UpdatesSection({ root, texts }: SettingsSectionProps) {
  const settings = useStore(root.settings);
  const { update } = useStore(root.updates);
  const version = versionOf(useStore(root.engine.version));
  const engine = engineStatusOf(useStore(root.engine.engineStatus), texts);
  const t = texts.updates;
  const busy = updateIsBusy(update);
  const status = updateStatusText(update, texts);
  const offerNimbrel = settings.transcriptionMode === 'local' && !engine.ready && !settings.nimbrelLocked;

  return (
    <div className="updates-section">
      <p className="info-note">
        <InfoIcon />
        <span>{texts.updatesPanel.accountPrivacyNote}</span>
      </p>
      {offerNimbrel && (
        <div className="updates-callout">
          <span>{texts.updatesPanel.localEngineNotReady}</span>
          <button type="button" className="text-button primary" onClick={() => void root.actions.changeTranscriptionMode('nimbrel')}>
            {texts.updatesPanel.useNimbrelInstead}
          </button>
        </div>
      )}
      <p className="muted-line">
        {t.supportQuestion}{' '}
        <button type="button" className="link-button" onClick={() => void root.actions.contactSupport()}>{t.contactSupport}</button>
      </p>
      <hr className="section-divider" />
      <ConnectionCheckPanel check={root.connectionCheck} texts={texts} />
      <hr className="section-divider" />
      <section className="updates-block" aria-label={texts.settingsSections.updates}>
        <div className="fact-row">
          <span>{t.currentVersion}</span>
          <strong>{t.versionNumber(version)}</strong>
        </div>
        <div className="updates-block__actions">
          <button type="button" className="text-button" disabled={busy} onClick={() => void root.updates.checkForUpdates()}>
            <RefreshCwIcon />
            {t.checkForUpdates}
          </button>
          {update.kind === 'available' && update.cannotInstall === null && (
            <button type="button" className="text-button primary" disabled={busy} onClick={() => void root.updates.installAvailableUpdate()}>
              <ArrowUpIcon />
              {t.installAndRestartVersion(update.info.version)}
            </button>
          )}
        </div>
        {status !== '' && <p className="updates-block__status" role="status">{status}</p>}
        <p className="muted-line updates-block__footnote">{t.footnote}</p>
      </section>
    </div>
  );
}
