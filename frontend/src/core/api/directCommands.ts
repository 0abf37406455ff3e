// The companion's panel commands, the two legacy dictation commands that
// nothing in the page calls, and the main page's answer to them.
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

    /** The dictation controller's decision on a start or stop request; a refusal carries its text. */
    async answerDictationRequest(requestId: string, accepted: boolean, error?: string): Promise<void> {
      await callCommand(bridge, 'answer_dictation_request', { requestId, accepted, ...(error !== undefined ? { error } : {}) });
    },
  };
}
