// What the privacy section shows for each permission value the shell reports.
import type { InterfaceTexts } from '../texts/InterfaceTexts';

export type PermissionKey = 'microphone' | 'accessibility' | 'pasteAutomation';
export const permissionKeys: readonly PermissionKey[] = ['microphone', 'accessibility', 'pasteAutomation'];

export type PermissionTone = 'ready' | 'neutral' | 'attention';

export interface PermissionStatusView {
  readonly label: string;
  readonly detail: string;
  readonly tone: PermissionTone;
  /** Whether "Open settings" can help: never on Linux for the keystroke check, which no settings pane grants. */
  readonly canOpenSettings: boolean;
}

/** Whether the value asks the user to act. */
export function needsPermissionAction(value: string | null | undefined): boolean {
  return value === 'denied' || value === 'not-determined' || value === 'not-verified' || value === null || value === undefined;
}

/**
 * `isLinux`: the shell runs on the Linux desktop, where accessibility and the
 * paste are one check (XTEST and xdotool) that a denied value explains
 * instead of sending the user to a pane that cannot grant it.
 */
export function permissionStatusView(
  key: PermissionKey,
  value: string | null | undefined,
  texts: InterfaceTexts,
  isLinux: boolean,
): PermissionStatusView {
  const s = texts.settingsText.permissions.status;
  const view = (texts: { label: string; detail: string }, tone: PermissionTone): PermissionStatusView => ({
    ...texts,
    tone,
    canOpenSettings: needsPermissionAction(value),
  });
  switch (value) {
    case 'granted':
      return view(s.granted, 'ready');
    case 'clipboard-only':
      return view(s.clipboardOnly, 'neutral');
    case 'web-preview':
      return view(s.webPreview, 'neutral');
    case 'denied':
      if (isLinux && key !== 'microphone') {
        return { label: s.denied.label, detail: texts.privacySection.keystrokesMissing, tone: 'attention', canOpenSettings: false };
      }
      return view(s.denied, 'attention');
    case 'not-determined':
    case null:
    case undefined:
      return view(s.notDetermined, 'attention');
    default:
      return view(s.notVerified, 'neutral');
  }
}
