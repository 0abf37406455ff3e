// Everything a window's views reach the outside world through, built once
// per page from the injected bridge and page facilities.
import type { Recording } from '../api/recording';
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
import { transcribeLocally, type LocalTranscriptionRequest } from '../cleanup/transcribeLocally';
import { createGlobalShortcutManager } from '../hotkeys/createGlobalShortcutManager';
import { createGlobalShortcutApi } from '../hotkeys/globalShortcutApi';
import { transcribeWithNimbrel, type NimbrelTranscriptionOptions } from '../nimbrel/transcribeWithNimbrel';
import type { PageFacilities } from '../page/pageFacilities';
import { startRecorder, type RecorderOptions } from '../recorder/startRecorder';
import { appBaseUrl, nimbrelApiBaseUrl } from '../services/serviceAddresses';
import { createCuePlayer, type CueAssetTable } from '../sounds/createCuePlayer';
import { createStatistics } from '../statistics/createStatistics';
import type { StatisticsSettingsAccess } from '../statistics/statisticsSettings';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { en } from '../texts/locales/en';

export function createAppCore(bridge: NativeBridge, page: PageFacilities, cueAssets: CueAssetTable) {
  const native = createNativeApi({ bridge, page });
  const globalShortcuts = createGlobalShortcutApi(bridge, () => page.random());
  // English until the window that knows the display language hands over its texts.
  let currentTexts: () => InterfaceTexts = () => en;
  const texts = () => currentTexts();
  return {
    bridge,
    native,
    cues: createCuePlayer({ bridge, page, cueAssets, texts }),
    startRecorder: (options: RecorderOptions) => startRecorder({ bridge, native, page, texts }, options),
    windows: createWindowOperations(bridge),
    globalShortcuts,
    /** A manager of the main window's hotkeys over this page's shortcut facility. */
    createShortcutManager: () => createGlobalShortcutManager(globalShortcuts, () => texts().globalShortcuts),
    isDesktopShell: () => bridge.isDesktopShell(),
    /** Words the status and error lines built here in the display language `source` gives. */
    useTexts(source: () => InterfaceTexts): void {
      currentTexts = source;
    },
    /** The texts `useTexts` was given; English before. */
    texts,
    /** A local dictation: one pass, a fast retry where it helps, then the clean-up. */
    transcribeLocally: (recording: Recording, request: LocalTranscriptionRequest) =>
      transcribeLocally({ transcribe: (audio, options) => native.transcribeWithQuorvel(audio, options), now: () => page.now() }, recording, request),
    /**
     * A Nimbrel dictation. `previewTimeoutMs` limits the browser preview's own
     * request; without it the preview waits as long as the browser does.
     */
    transcribeWithNimbrel: (recording: Recording, options: NimbrelTranscriptionOptions, limits: { previewTimeoutMs?: number } = {}) =>
      transcribeWithNimbrel(
        {
          isDesktopShell: () => bridge.isDesktopShell(),
          getAnonymousDeviceId: () => native.getAnonymousDeviceId(),
          requestNimbrelTranscription: (apiBaseUrl, identity, body) => native.requestNimbrelTranscription(apiBaseUrl, identity, body),
          page,
          apiBaseUrl: nimbrelApiBaseUrl,
          texts: () => texts().nimbrel,
          ...limits,
        },
        recording,
        options,
      ),
    /** Statistics and the census of window "main"; call once per page, with the settings store's access. */
    createStatistics: (settings: StatisticsSettingsAccess) =>
      createStatistics({
        isDesktopShell: () => bridge.isDesktopShell(),
        getAnonymousDeviceId: () => native.getAnonymousDeviceId(),
        page,
        settings,
        appBaseUrl,
      }),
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
