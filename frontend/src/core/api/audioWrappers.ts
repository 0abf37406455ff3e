// Wrappers of the recorder and the sound cues. Recording and cues are asked
// for only inside the shell (the preview records and plays in the page), so
// outside it they refuse with the generic sentence.
import { callCommand } from '../bridge/callCommand';
import type { InputDeviceList, NativeRecordingStarted, NativeRecordingStopped, SoundCue } from '../bridge/types/audioTypes';
import { requireShell, type WrapperContext } from './wrapperContext';

export function createAudioWrappers({ bridge }: WrapperContext) {
  return {
    async listInputDevices(): Promise<InputDeviceList | null> {
      return bridge.isDesktopShell() ? callCommand(bridge, 'list_input_devices', {}) : null;
    },

    /** Records from the named microphone, or the system default for null. */
    async startNativeRecording(deviceName: string | null): Promise<NativeRecordingStarted> {
      requireShell(bridge);
      return callCommand(bridge, 'start_native_recording', { deviceName });
    },

    async stopNativeRecording(): Promise<NativeRecordingStopped> {
      requireShell(bridge);
      return callCommand(bridge, 'stop_native_recording', {});
    },

    async playSoundCue(cue: SoundCue, variant: string | null): Promise<void> {
      requireShell(bridge);
      await callCommand(bridge, 'play_sound_cue', { cue, variant });
    },
  };
}
