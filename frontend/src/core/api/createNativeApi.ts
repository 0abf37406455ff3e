// Every native command as one asynchronous function: each calls its command
// through the injected bridge and checks the answer. The browser preview is a
// bridge of its own, so nothing here asks where the page runs. The API keeps
// no state between calls.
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
