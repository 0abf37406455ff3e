// Everything a window's views reach the outside world through, built once
// per page from the injected bridge and page facilities.
import { createNativeApi } from '../api/createNativeApi';
import type { NativeBridge, ReleaseListener, WindowLabel } from '../bridge/nativeBridge';
import {
  listenToEvent,
  sendWindowEvent,
  type AppEventName,
  type AppEventPayload,
  type ListenOptions,
  type WindowEventName,
} from '../bridge/nativeEvents';
import { createWindowOperations } from '../bridge/windowOperations';
import { createGlobalShortcutManager } from '../hotkeys/createGlobalShortcutManager';
import { createGlobalShortcutApi } from '../hotkeys/globalShortcutApi';
import type { PageFacilities } from '../page/pageFacilities';
import { startRecorder, type RecorderOptions } from '../recorder/startRecorder';
import { createCuePlayer, type CueAssetTable } from '../sounds/createCuePlayer';

export function createAppCore(bridge: NativeBridge, page: PageFacilities, cueAssets: CueAssetTable) {
  const native = createNativeApi({ bridge, page });
  const globalShortcuts = createGlobalShortcutApi(bridge, () => page.random());
  return {
    bridge,
    native,
    cues: createCuePlayer({ bridge, page, cueAssets }),
    startRecorder: (options: RecorderOptions) => startRecorder({ bridge, native, page }, options),
    windows: createWindowOperations(bridge),
    globalShortcuts,
    /** A manager of the main window's hotkeys over this page's shortcut facility. */
    createShortcutManager: () => createGlobalShortcutManager(globalShortcuts),
    isDesktopShell: () => bridge.isDesktopShell(),
    listen<Name extends AppEventName>(
      event: Name,
      handler: (payload: AppEventPayload<Name>) => void,
      options?: ListenOptions,
    ): ReleaseListener {
      return listenToEvent(bridge, event, handler, options);
    },
    send<Name extends WindowEventName>(target: WindowLabel, event: Name, payload: AppEventPayload<Name>): Promise<void> {
      return sendWindowEvent(bridge, target, event, payload);
    },
  };
}

export type AppCore = ReturnType<typeof createAppCore>;
