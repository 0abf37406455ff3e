// Where data lives on this device: the folders in use (or the platform's
// defaults) and "Open folder". Paths are shown as text, whatever they hold.
import { useState } from 'react';
import type { DataLocations } from '../../core/bridge/types/shellTypes';
import { dataLocationsView, locationPlaceholders } from '../../core/privacy/dataLocations';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { fillPlaceholders } from '../../core/updates/serviceHosts';

export interface PrivacyStorageProps {
  readonly answer: DataLocations | null;
  readonly texts: InterfaceTexts;
  openDataFolder(): Promise<unknown>;
}

export function PrivacyStorage({ answer, texts, openDataFolder }: PrivacyStorageProps) {
  const [error, setError] = useState('');
  const p = texts.privacy;
  const values = locationPlaceholders(dataLocationsView(answer));
  const open = async () => {
    setError('');
    try {
      await openDataFolder();
    } catch {
      // The native reason does not help here; the folder is named above.
      setError(p.openFolderFailed);
    }
  };
  return (
    <details className="privacy-details privacy-storage">
      <summary>{p.storageTitle}</summary>
      <p>{answer === null ? p.storageIntroDefault : p.storageIntro}</p>
      <dl className="privacy-storage__list">
        {p.storage.map((row) => (
          <div key={row.label}>
            <dt>{row.label}</dt>
            <dd>{fillPlaceholders(row.detail, values)}</dd>
          </div>
        ))}
      </dl>
      <button type="button" className="text-button" onClick={() => void open()}>{p.openFolder}</button>
      {error !== '' && <p className="field-feedback is-error" role="alert">{error}</p>}
    </details>
  );
}
