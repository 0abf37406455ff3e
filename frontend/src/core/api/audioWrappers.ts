// Wrappers of the recorder and the sound cues.
import { callCommand } from '../bridge/callCommand';
import type { InputDeviceList, NativeRecordingStarted, NativeRecordingStopped, SoundCue } from '../bridge/types/audioTypes';
import type { WrapperContext } from './wrapperContext';

export function createAudioWrappers({ bridge }: WrapperContext) {
  return {
    async listInputDevices(): Promise<InputDeviceList> {
      return callCommand(bridge, 'list_input_devices', {});
    },

    /** Records from the named microphone, or the system default for null. */
    async startNativeRecording(deviceName: string | null): Promise<NativeRecordingStarted> {
      return callCommand(bridge, 'start_native_recording', { deviceName });
    },

    async stopNativeRecording(): Promise<NativeRecordingStopped> {
      return callCommand(bridge, 'stop_native_recording', {});
    },

    async playSoundCue(cue: SoundCue, variant: string | null): Promise<void> {
      await callCommand(bridge, 'play_sound_cue', { cue, variant });
    },
  };
}
