// How the start-at-login switch shows a state. The shell's autostart entry
// knows three states; the login-item states of other systems never arrive
// here and show as a switch that cannot be turned.
import type { LaunchAtLoginState } from '../bridge/types/shellTypes';
import type { InterfaceTexts } from '../texts/InterfaceTexts';

export interface LaunchAtLoginView {
  readonly checked: boolean;
  readonly usable: boolean;
  /** The note under the description, else empty. */
  readonly note: string;
}

export function launchAtLoginView(status: LaunchAtLoginState | null, busy: boolean, texts: InterfaceTexts['settingsScreen']): LaunchAtLoginView {
  const checked = status === 'enabled' || status === 'requiresApproval';
  const usable = !busy && (status === 'enabled' || status === 'disabled');
  return { checked, usable, note: status === 'unsupported' ? texts.launchAtLoginUnsupported : '' };
}
