// Commands that the recorder front, the companion and the sound cues call
// only inside the shell, and the two legacy dictation commands that nothing
// calls. Outside the shell they refuse with the generic sentence.
import { callCommand } from '../bridge/callCommand';
import { OUTSIDE_SHELL_MESSAGE } from '../bridge/createWindowBridge';
import type { NativeRecordingStarted, NativeRecordingStopped, SoundCue } from '../bridge/types/audioTypes';
import type { HitShape } from '../bridge/types/shellTypes';
import { refuse, type WrapperContext } from './wrapperContext';

export function createDirectCommands({ bridge }: WrapperContext) {
  const requireShell = () => {
    if (!bridge.isDesktopShell()) refuse(OUTSIDE_SHELL_MESSAGE);
  };

  return {
    /** Records from the named microphone, or the system default for null. */
    async startNativeRecording(deviceName: string | null): Promise<NativeRecordingStarted> {
      requireShell();
      return callCommand(bridge, 'start_native_recording', { deviceName });
    },

    async stopNativeRecording(): Promise<NativeRecordingStopped> {
      requireShell();
      return callCommand(bridge, 'stop_native_recording', {});
    },

    /** Answers the one-line panel report. */
    async companionApplyNativePanel(): Promise<string> {
      requireShell();
      return callCommand(bridge, 'companion_apply_native_panel', {});
    },

    async companionSetHitShapes(shapes: HitShape[], solid: boolean): Promise<void> {
      requireShell();
      await callCommand(bridge, 'companion_set_hit_shapes', { shapes, solid });
    },

    async playSoundCue(cue: SoundCue, variant: string | null): Promise<void> {
      requireShell();
      await callCommand(bridge, 'play_sound_cue', { cue, variant });
    },

    async startDictation(): Promise<string> {
      requireShell();
      return callCommand(bridge, 'start_dictation', {});
    },

    async stopDictation(): Promise<string> {
      requireShell();
      return callCommand(bridge, 'stop_dictation', {});
    },
  };
}
