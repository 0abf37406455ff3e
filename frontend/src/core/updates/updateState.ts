// What the three update places show for one update state: the status line of
// the settings block, the top bar's button and the banner.
import type { UpdateInfo } from '../bridge/types/serviceTypes';
import type { InterfaceTexts } from '../texts/InterfaceTexts';

export type UpdateState =
  | { readonly kind: 'idle' }
  | { readonly kind: 'checking' }
  | { readonly kind: 'upToDate' }
  /** `cannotInstall`: why this copy cannot install it, when the check said so. */
  | { readonly kind: 'available'; readonly info: UpdateInfo; readonly cannotInstall: string | null }
  | { readonly kind: 'installing'; readonly info: UpdateInfo | null }
  | { readonly kind: 'restarting'; readonly info: UpdateInfo | null }
  | { readonly kind: 'error'; readonly message: string };

export type UpdateAction = 'check' | 'install';
export type UpdateTone = 'quiet' | 'checking' | 'available' | 'busy' | 'error';

export interface UpdateButtonView {
  readonly action: UpdateAction;
  readonly label: string;
  readonly tooltip: string;
  readonly accessibleLabel: string;
  readonly icon: 'refresh' | 'arrow';
  readonly disabled: boolean;
  readonly tone: UpdateTone;
}

/** The status line of the settings block; empty for "idle". */
export function updateStatusText(state: UpdateState, texts: InterfaceTexts): string {
  const t = texts.updates;
  switch (state.kind) {
    case 'idle':
      return '';
    case 'checking':
      return t.checkingStatus;
    case 'upToDate':
      return t.upToDateStatus;
    case 'available':
      return state.cannotInstall ?? t.availableStatus(state.info.version);
    case 'installing':
      return t.installingStatus;
    case 'restarting':
      return t.restartingStatus;
    case 'error':
      return state.message;
  }
}

export function updateButtonView(state: UpdateState, texts: InterfaceTexts): UpdateButtonView {
  const b = texts.updates.button;
  const check = (label: string, tooltip: string, accessibleLabel: string, tone: UpdateTone, disabled = false): UpdateButtonView =>
    ({ action: 'check', label, tooltip, accessibleLabel, icon: 'refresh', disabled, tone });
  const install = (label: string, tooltip: string, accessibleLabel: string, tone: UpdateTone, disabled: boolean): UpdateButtonView =>
    ({ action: 'install', label, tooltip, accessibleLabel, icon: 'arrow', disabled, tone });
  switch (state.kind) {
    case 'idle':
      return check(b.checkLabel, b.checkTooltip, b.checkTooltip, 'quiet');
    case 'checking':
      return check(b.checkingLabel, b.checkingTooltip, b.checkingAccessible, 'checking', true);
    case 'upToDate':
      return check(b.upToDateLabel, b.upToDateTooltip, b.checkTooltip, 'quiet');
    case 'available': {
      const tooltip = state.cannotInstall ?? b.availableTooltip(state.info.version);
      // A copy that cannot install it only tells why.
      return install(b.availableLabel(state.info.version), tooltip, tooltip, 'available', state.cannotInstall !== null);
    }
    case 'installing':
      return install(b.installingLabel, b.installingTooltip, b.installingAccessible, 'busy', true);
    case 'restarting':
      return install(b.restartingLabel, b.restartingTooltip, b.restartingAccessible, 'busy', true);
    case 'error':
      return check(b.retryLabel, state.message, b.retryAccessible, 'error');
  }
}

/** The update buttons of the settings block wait while a check or an install runs. */
export function updateIsBusy(state: UpdateState): boolean {
  return state.kind === 'checking' || state.kind === 'installing' || state.kind === 'restarting';
}

/** Whether the banner shows for this state, given the version the user dismissed. */
export function updateBannerShown(state: UpdateState, dismissedVersion: string | null): boolean {
  if (state.kind === 'idle' || state.kind === 'checking' || state.kind === 'upToDate') return false;
  return !(state.kind === 'available' && state.info.version === dismissedVersion);
}

/** The banner's message for an available update: the notes follow after one space. */
export function updateBannerMessage(info: UpdateInfo, texts: InterfaceTexts): string {
  const ready = texts.updates.banner.ready(info.version);
  return info.notes === '' ? ready : `${ready} ${info.notes}`;
}
