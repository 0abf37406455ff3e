// The top bar's update button: its look and action follow the update state.
import type { UpdateController } from '../../core/updates/createUpdateController';
import { updateButtonView } from '../../core/updates/updateState';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { useStore } from '../useStore';
import { ArrowUpIcon, RefreshCwIcon } from './updateIcons';

export function UpdateStatusButton({ updates, texts }: { updates: UpdateController; texts: InterfaceTexts }) {
  const { update } = useStore(updates);
  const view = updateButtonView(update, texts);
  const run = () => void (view.action === 'install' ? updates.installAvailableUpdate() : updates.checkForUpdates());
  return (
    <button type="button" className={`text-button update-status-button update-status-button--${view.tone}`} title={view.tooltip}
      aria-label={view.accessibleLabel} disabled={view.disabled} onClick={run}>
      {view.icon === 'arrow' ? <ArrowUpIcon /> : <RefreshCwIcon />}
      {view.label}
    </button>
  );
}
