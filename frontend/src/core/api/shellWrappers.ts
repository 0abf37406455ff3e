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
  PreviewPermissionStatus,
} from '../bridge/types/shellTypes';
import type { PageFacilities } from '../page/pageFacilities';
import type { WrapperContext } from './wrapperContext';

/** The permission rows: the microphone refined by the web view's own permission, or the preview's fixed rows. */
export type PermissionReport =
  | (Omit<PermissionStatus, 'microphone'> & { microphone: MicrophonePermission; microphoneNative: MicrophonePermission })
  | PreviewPermissionStatus;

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
  return {
    async getPermissionStatus(): Promise<PermissionReport> {
      const native = await callCommand(bridge, 'request_permissions', {});
      if (native.microphone === 'web-preview') return native;
      const fromWebView = await queryBrowserMicrophonePermission(page);
      const isDecided = native.microphone === 'granted' || native.microphone === 'denied';
      const microphone = isDecided ? native.microphone : (fromWebView ?? native.microphone);
      return { ...native, microphone, microphoneNative: native.microphone };
    },

    async openPermissionSettings(target: PermissionSettingsTarget): Promise<void> {
      await callCommand(bridge, 'open_permission_settings', { target });
    },

    async openExternalUrl(url: string): Promise<void> {
      await callCommand(bridge, 'open_external_url', { url });
    },

    async getClipboardMarker(): Promise<ClipboardMarker> {
      return callCommand(bridge, 'clipboard_marker', {});
    },

    async pasteText(text: string, marker?: ClipboardMarker | null): Promise<PasteResult> {
      return callCommand(bridge, 'paste_text', { text, expectedClipboardMarker: marker ?? null });
    },

    async copyText(text: string): Promise<CopyResult> {
      return callCommand(bridge, 'copy_text', { text });
    },

    /** Never fails: the status line is a courtesy, not worth an error. */
    async setTrayStatus(statusLine: string, tooltip: string): Promise<void> {
      try {
        await callCommand(bridge, 'tray_set_status', { statusLine, tooltip });
      } catch {
        // Swallowed on purpose, whatever the native side answers.
      }
    },

    async getLaunchAtLoginStatus(): Promise<LaunchAtLoginState> {
      return callCommand(bridge, 'launch_at_login_status', {});
    },

    async setLaunchAtLogin(enabled: boolean): Promise<LaunchAtLoginState> {
      return callCommand(bridge, 'set_launch_at_login', { enabled });
    },

    async openLaunchAtLoginSettings(): Promise<void> {
      await callCommand(bridge, 'open_launch_at_login_settings', {});
    },

    async openDataFolder(): Promise<string> {
      return callCommand(bridge, 'open_data_folder', {});
    },

    /** Shows a file the shell saved for this page in the desktop's file manager. */
    async showInFolder(path: string): Promise<void> {
      await callCommand(bridge, 'show_in_folder', { path });
    },

    async getDataLocations(): Promise<DataLocations> {
      return callCommand(bridge, 'data_locations', {});
    },

    async getAnonymousDeviceId(): Promise<string> {
      return callCommand(bridge, 'anonymous_device_id', {});
    },
  };
}
