// What leaves this computer: the audio sentence, housekeeping, the
// clipboard, the statistics switch and the list of every connection.
import type { SettingsRecord } from '../../core/settings/settingsRecord';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { fillPlaceholders, serviceHosts } from '../../core/updates/serviceHosts';

export interface PrivacyNetworkProps {
  readonly settings: SettingsRecord;
  readonly texts: InterfaceTexts;
  onUsageStatsChange(enabled: boolean): void;
}

export function PrivacyNetwork({ settings, texts, onUsageStatsChange }: PrivacyNetworkProps) {
  const p = texts.privacy;
  const columns = p.columns;
  const hosts = { ...serviceHosts };
  return (
    <section className="privacy-network" aria-labelledby="privacy-network-title">
      <h3 id="privacy-network-title">{p.networkTitle}</h3>
      <p>{p.networkAudio}</p>
      <p>{p.networkRest}</p>
      <p>{texts.privacySection.clipboardLinux}</p>
      <label className="privacy-toggle">
        <input type="checkbox" role="switch" checked={settings.anonymousUsageStatsEnabled}
          onChange={(event) => onUsageStatsChange(event.target.checked)} />
        <span>{texts.settingsText.shareUsageStats}</span>
      </label>
      <p className="muted-line">{texts.privacySection.statisticsNote}</p>
      <details className="privacy-details">
        <summary>{`${p.connectionsTitle} — ${p.connectionsDetail}`}</summary>
        <p>{p.connectionsIntro}</p>
        <table className="privacy-connections" aria-label={p.connectionsTitle}>
          <tbody>
            {p.connections.map((row) => (
              <tr key={row.purpose}>
                <th scope="row">
                  <strong>{row.purpose}</strong>
                  <span>{fillPlaceholders(row.host, hosts)}</span>
                </th>
                <td>
                  <dl>
                    <dt>{columns.when}</dt>
                    <dd>{row.when}</dd>
                    <dt>{columns.carries}</dt>
                    <dd>{row.carries}</dd>
                    <dt>{columns.whileLocked}</dt>
                    <dd>{row.whileLocked}</dd>
                    <dt>{columns.safeToBlock}</dt>
                    <dd>{row.safeToBlock}</dd>
                  </dl>
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </details>
    </section>
  );
}
