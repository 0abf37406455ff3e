// The companion's panel commands and the two legacy dictation commands that
// nothing calls.
import { callCommand } from '../bridge/callCommand';
import type { HitShape } from '../bridge/types/shellTypes';
import type { WrapperContext } from './wrapperContext';

export function createDirectCommands({ bridge }: WrapperContext) {
  return {
    /** Answers the one-line panel report. */
    async companionApplyNativePanel(): Promise<string> {
      return callCommand(bridge, 'companion_apply_native_panel', {});
    },

    async companionSetHitShapes(shapes: HitShape[], solid: boolean): Promise<void> {
      await callCommand(bridge, 'companion_set_hit_shapes', { shapes, solid });
    },

    async startDictation(): Promise<string> {
      return callCommand(bridge, 'start_dictation', {});
    },

    async stopDictation(): Promise<string> {
      return callCommand(bridge, 'stop_dictation', {});
    },
  };
}
