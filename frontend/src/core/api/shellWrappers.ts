// Wrappers of the application shell's commands: permissions, links, the
// clipboard, the status line, launch at login, the data folder and the
// install identifier.
import { callCommand } from '../bridge/callCommand';
import type {
  ClipboardMarker,
  CopyResult,
  DataLocations,
  LaunchAtLoginState,
  MicrophonePermission,
  PasteResult,
  PermissionSettingsTarget,
  PermissionStatus,
} from '../bridge/types/shellTypes';
import type { PageFacilities } from '../page/pageFacilities';
import { copyWithBrowser } from '../preview/copyWithBrowser';
import { previewRefusals } from '../preview/previewAnswers';
import { previewDeviceId } from '../preview/previewDeviceId';
import { refuse, type WrapperContext } from './wrapperContext';

/** The permission rows: refined inside the shell, fixed in the browser preview. */
export type PermissionReport =
  | (Omit<PermissionStatus, 'microphone'> & { microphone: MicrophonePermission; microphoneNative: MicrophonePermission })
  | { microphone: 'web-preview'; accessibility: 'web-preview'; pasteAutomation: 'clipboard-only' };

const kBrowserPermissionStates: Readonly<Record<string, MicrophonePermission>> = {
  granted: 'granted',
  denied: 'denied',
  prompt: 'not-determined',
};

/** The web view's own microphone permission; null when it cannot tell. */
export async function queryBrowserMicrophonePermission(page: PageFacilities): Promise<MicrophonePermission | null> {
  if (page.queryMicrophonePermission === null) return null;
  try {
    return kBrowserPermissionStates[await page.queryMicrophonePermission()] ?? null;
  } catch {
    return null;
  }
}

export function createShellWrappers({ bridge, page }: WrapperContext) {
  const inShell = () => bridge.isDesktopShell();

  return {
    async getPermissionStatus(): Promise<PermissionReport> {
      if (!inShell()) return { microphone: 'web-preview', accessibility: 'web-preview', pasteAutomation: 'clipboard-only' };
      const native = await callCommand(bridge, 'request_permissions', {});
      const fromWebView = await queryBrowserMicrophonePermission(page);
      const isDecided = native.microphone === 'granted' || native.microphone === 'denied';
      const microphone = isDecided ? native.microphone : (fromWebView ?? native.microphone);
      return { ...native, microphone, microphoneNative: native.microphone };
    },

    async openPermissionSettings(target: PermissionSettingsTarget): Promise<void> {
      if (!inShell()) refuse(previewRefusals.openPermissionSettings);
      await callCommand(bridge, 'open_permission_settings', { target });
    },

    async openExternalUrl(url: string): Promise<void> {
      if (inShell()) {
        await callCommand(bridge, 'open_external_url', { url });
        return;
      }
      if (page.openInNewTab === null) refuse(previewRefusals.openExternalUrl);
      page.openInNewTab(url);
    },

    async getClipboardMarker(): Promise<ClipboardMarker | null> {
      return inShell() ? callCommand(bridge, 'clipboard_marker', {}) : null;
    },

    async pasteText(text: string, marker?: ClipboardMarker | null): Promise<PasteResult> {
      if (inShell()) return callCommand(bridge, 'paste_text', { text, expectedClipboardMarker: marker ?? null });
      await copyWithBrowser(page, text);
      return { pasted: false, copied: true, method: 'clipboard' };
    },

    async copyText(text: string): Promise<CopyResult> {
      if (inShell()) return callCommand(bridge, 'copy_text', { text });
      await copyWithBrowser(page, text);
      return { copied: true, method: 'clipboard' };
    },

    /** Never fails: the status line is a courtesy, not worth an error. */
    async setTrayStatus(statusLine: string, tooltip: string): Promise<void> {
      if (!inShell()) return;
      try {
        await callCommand(bridge, 'tray_set_status', { statusLine, tooltip });
      } catch {
        // Swallowed on purpose, whatever the native side answers.
      }
    },

    async getLaunchAtLoginStatus(): Promise<LaunchAtLoginState> {
      return inShell() ? callCommand(bridge, 'launch_at_login_status', {}) : 'unsupported';
    },

    async setLaunchAtLogin(enabled: boolean): Promise<LaunchAtLoginState> {
      if (!inShell()) refuse(previewRefusals.setLaunchAtLogin);
      return callCommand(bridge, 'set_launch_at_login', { enabled });
    },

    async openLaunchAtLoginSettings(): Promise<void> {
      if (inShell()) await callCommand(bridge, 'open_launch_at_login_settings', {});
    },

    async openDataFolder(): Promise<string> {
      if (!inShell()) refuse(previewRefusals.openDataFolder);
      return callCommand(bridge, 'open_data_folder', {});
    },

    async getDataLocations(): Promise<DataLocations | null> {
      return inShell() ? callCommand(bridge, 'data_locations', {}) : null;
    },

    async getAnonymousDeviceId(): Promise<string> {
      return inShell() ? callCommand(bridge, 'anonymous_device_id', {}) : previewDeviceId(page);
    },
  };
}
