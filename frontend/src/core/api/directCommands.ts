// The companion's panel commands, called only inside the shell, and the two
// legacy dictation commands that nothing calls. Outside the shell they refuse
// with the generic sentence.
import { callCommand } from '../bridge/callCommand';
import type { HitShape } from '../bridge/types/shellTypes';
import { requireShell, type WrapperContext } from './wrapperContext';

export function createDirectCommands({ bridge }: WrapperContext) {
  return {
    /** Answers the one-line panel report. */
    async companionApplyNativePanel(): Promise<string> {
      requireShell(bridge);
      return callCommand(bridge, 'companion_apply_native_panel', {});
    },

    async companionSetHitShapes(shapes: HitShape[], solid: boolean): Promise<void> {
      requireShell(bridge);
      await callCommand(bridge, 'companion_set_hit_shapes', { shapes, solid });
    },

    async startDictation(): Promise<string> {
      requireShell(bridge);
      return callCommand(bridge, 'start_dictation', {});
    },

    async stopDictation(): Promise<string> {
      requireShell(bridge);
      return callCommand(bridge, 'stop_dictation', {});
    },
  };
}
