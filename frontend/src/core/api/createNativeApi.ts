// Every native command as one asynchronous function. Inside the shell each
// calls its command and checks the answer; in the browser preview each gives
// the preview's answer or refuses with its sentence. The API keeps no state
// between calls beyond the preview's two local-storage records.
import { createAudioWrappers } from './audioWrappers';
import { createDirectCommands } from './directCommands';
import { createHistoryWrappers } from './historyWrappers';
import { createQuorvelWrappers } from './quorvelWrappers';
import { createServiceWrappers } from './serviceWrappers';
import { createShellWrappers } from './shellWrappers';
import type { WrapperContext } from './wrapperContext';

export function createNativeApi(context: WrapperContext) {
  return {
    ...createShellWrappers(context),
    ...createAudioWrappers(context),
    ...createHistoryWrappers(context),
    ...createQuorvelWrappers(context),
    ...createServiceWrappers(context),
    ...createDirectCommands(context),
  };
}

export type NativeApi = ReturnType<typeof createNativeApi>;
