// The one way the front end records: the native recorder inside the shell,
// capture in the page in the browser preview.
import type { NativeApi } from '../api/createNativeApi';
import { base64ToBytes, KeptRecording } from '../api/recording';
import type { NativeBridge } from '../bridge/nativeBridge';
import type { PageFacilities } from '../page/pageFacilities';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { capturePageMicrophone } from './capturePageMicrophone';
import { asMicrophoneDisconnected } from './microphoneDisconnected';
import type { LevelCallback, RecorderHandle } from './recorderHandle';

export interface RecorderContext {
  readonly bridge: NativeBridge;
  readonly native: NativeApi;
  readonly page: PageFacilities;
  /** The current display language's texts; English when none is given. */
  readonly texts?: () => InterfaceTexts;
}

export interface RecorderOptions {
  source: 'microphone';
  /** Levels of in-page capture; the native recorder sends its own level events to the companion. */
  onLevels?: LevelCallback;
  /** The wanted microphone; the system default when absent. */
  deviceName?: string | null;
}

async function startNativeRecorder({ native, page }: RecorderContext, deviceName: string | null): Promise<RecorderHandle> {
  const started = await native.startNativeRecording(deviceName);
  const handle: RecorderHandle = {
    startedAt: started.startedAt > 0 ? started.startedAt : page.now(),
    format: 'wav',
    source: 'microphone',
    deviceName: started.deviceName ?? null,
    requestedDeviceMissing: started.requestedDeviceMissing === true,
    async stop() {
      let stopped;
      try {
        stopped = await native.stopNativeRecording();
      } catch (reason) {
        throw asMicrophoneDisconnected(reason, handle.deviceName) ?? reason;
      }
      if (Number.isFinite(stopped.durationMs) && stopped.durationMs > 0) handle.capturedDurationMs = stopped.durationMs;
      const type = stopped.mimeType || 'audio/wav';
      if (stopped.recordingId) return new KeptRecording(stopped.audioBase64, type, stopped.recordingId);
      return new Blob([base64ToBytes(stopped.audioBase64)], { type });
    },
  };
  return handle;
}

/** Opens the microphone and answers the running recording; fails with the reason when it cannot open. */
export function startRecorder(context: RecorderContext, options: RecorderOptions): Promise<RecorderHandle> {
  return context.bridge.isDesktopShell()
    ? startNativeRecorder(context, options.deviceName ?? null)
    : capturePageMicrophone(context.page, options.onLevels, context.texts?.().microphone);
}
