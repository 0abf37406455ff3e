// The privacy section of the settings screen: the pledge, the Nimbrel lock,
// history retention, what leaves this computer, where data lives, where
// Nimbrel audio goes, the permissions and the version.
import { useEffect, useRef, useState } from 'react';
import { versionOf } from '../../core/app/mainRootReads';
import type { DataLocations } from '../../core/bridge/types/shellTypes';
import { readDataLocations } from '../../core/privacy/dataLocations';
import type { HistoryRetention } from '../../core/settings/settingsRecord';
import { ShieldCheckIcon } from '../updates/updateIcons';
import { useStore } from '../useStore';
import { PermissionList } from './PermissionList';
import { PrivacyLockBlock } from './PrivacyLockBlock';
import { PrivacyNetwork } from './PrivacyNetwork';
import { PrivacyStorage } from './PrivacyStorage';
import type { SettingsSectionProps } from './settingsSectionProps';

const retentions: readonly HistoryRetention[] = ['keep-100', '30-days', 'off'];

export function PrivacySection({ root, texts }: SettingsSectionProps) {
  const { actions } = root;
  const settings = useStore(root.settings);
  const permissions = useStore(root.engine.permissions);
  const version = versionOf(useStore(root.engine.version));
  const [locations, setLocations] = useState<DataLocations | null>(null);
  const [audioPathOpen, setAudioPathOpen] = useState(false);
  const audioPath = useRef<HTMLDetailsElement>(null);

  useEffect(() => {
    // In Nimbrel mode the start-up reads nothing native; the permission rows still want their values.
    if (root.engine.permissions.getSnapshot().request === 0) void root.actions.refreshNativeStatus();
  }, [root]);

  useEffect(() => {
    let current = true;
    void readDataLocations(() => root.core.native.getDataLocations()).then((answer) => current && setLocations(answer));
    return () => {
      current = false;
    };
  }, [root]);

  const openAudioPath = () => {
    setAudioPathOpen(true);
    audioPath.current?.scrollIntoView({ block: 'nearest' });
  };
  const r = texts.historyRetention;
  const retentionTexts: Record<HistoryRetention, { label: string; note?: string }> = {
    'keep-100': { label: r.keep100 },
    '30-days': { label: r.days30, note: r.days30Note },
    off: { label: r.off, note: r.offNote },
  };
  const p = texts.privacy;

  return (
    <div className="privacy-section">
      <p className="info-note privacy-pledge">
        <ShieldCheckIcon />
        <span><strong>{texts.settingsText.localByDefaultTitle}</strong> {texts.promise}</span>
      </p>
      <PrivacyLockBlock settings={settings} texts={texts} actions={actions} onOpenAudioPath={openAudioPath} />
      <fieldset className="privacy-retention">
        <legend>{r.title}</legend>
        <p className="muted-line">{r.description}</p>
        {retentions.map((retention) => (
          <label key={retention} className="privacy-radio">
            <input type="radio" name="history-retention" value={retention} checked={settings.historyRetention === retention}
              onChange={() => actions.changeHistoryRetention(retention)} />
            <span>
              {retentionTexts[retention].label}
              {retentionTexts[retention].note !== undefined && <small>{retentionTexts[retention].note}</small>}
            </span>
          </label>
        ))}
      </fieldset>
      <PrivacyNetwork settings={settings} texts={texts} onUsageStatsChange={(enabled) => actions.setUsageStats(enabled)} />
      <PrivacyStorage answer={locations} texts={texts} openDataFolder={() => root.core.native.openDataFolder()} />
      <details id="nimbrel-audio-path" className="privacy-details" ref={audioPath} open={audioPathOpen}
        onToggle={(event) => setAudioPathOpen(event.currentTarget.open)}>
        <summary>{p.audioPathTitle}</summary>
        <p>{p.audioPathP1}</p>
        <p>{p.audioPathP2}</p>
        <p>{p.audioPathP3}</p>
        <p>{p.audioPathP4}</p>
      </details>
      {/* The desktop shell runs on the Linux desktop only; the preview reports its own values. */}
      <PermissionList report={permissions.status === 'ready' ? permissions.value : null} texts={texts} isLinux={root.isDesktopShell}
        onOpenSettings={(target) => void actions.openPermissionPane(target)} onRefresh={() => void actions.refreshNativeStatus()} />
      <p className="fact-row" aria-label={texts.privacySection.appVersion}>
        <span>{texts.privacySection.version}</span>
        <strong>{texts.updates.versionNumber(version)}</strong>
      </p>
    </div>
  );
}
