// The permission rows of the privacy section and the refresh of the native status.
import type { PermissionReport } from '../../core/api/shellWrappers';
import type { PermissionSettingsTarget } from '../../core/bridge/types/shellTypes';
import { permissionKeys, permissionStatusView } from '../../core/privacy/permissionView';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { MicIcon } from '../main/mainIcons';
import { ClipboardPasteIcon } from '../main/mainIcons';
import { RefreshCwIcon, ShieldCheckIcon } from '../updates/updateIcons';

const icons = { microphone: MicIcon, accessibility: ShieldCheckIcon, pasteAutomation: ClipboardPasteIcon };

export interface PermissionListProps {
  readonly report: PermissionReport | null;
  readonly texts: InterfaceTexts;
  /** The shell runs on the Linux desktop. */
  readonly isLinux: boolean;
  onOpenSettings(target: PermissionSettingsTarget): void;
  onRefresh(): void;
}

export function PermissionList({ report, texts, isLinux, onOpenSettings, onRefresh }: PermissionListProps) {
  const t = texts.settingsText.permissions;
  return (
    <section className="permission-list" aria-label={texts.mainRoot.readNames.permissions}>
      <ul>
        {permissionKeys.map((key) => {
          const view = permissionStatusView(key, report?.[key], texts, isLinux);
          const KeyIcon = icons[key];
          return (
            <li key={key} className="permission-item" data-permission={key}>
              <KeyIcon size={18} />
              <div className="permission-item__text">
                <strong>{t[key].label}</strong>
                <p>{t[key].description}</p>
                <small>{view.detail}</small>
              </div>
              <span className={`chip permission-chip is-${view.tone}`}>{view.label}</span>
              {view.canOpenSettings && (
                <button type="button" className="text-button" onClick={() => onOpenSettings(key)}>{t.openSettings}</button>
              )}
            </li>
          );
        })}
      </ul>
      <button type="button" className="text-button" onClick={onRefresh}>
        <RefreshCwIcon />
        {t.refresh}
      </button>
    </section>
  );
}
