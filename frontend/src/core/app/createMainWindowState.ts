// What the main window reads from the native side at start: the version, the
// engine's status and models, the hardware profile and the permissions.
import type { PermissionReport } from '../api/shellWrappers';
import type { HardwareProfile, QuorvelModel, QuorvelStatus } from '../bridge/types/quorvelTypes';
import { readAppVersion } from '../bridge/readAppVersion';
import { createRequestStore, type RequestStore } from '../store/createRequestStore';
import type { AppCore } from './createAppCore';

export interface MainWindowState {
  readonly version: RequestStore<string>;
  readonly engineStatus: RequestStore<QuorvelStatus>;
  readonly models: RequestStore<QuorvelModel[]>;
  readonly hardwareProfile: RequestStore<HardwareProfile>;
  readonly permissions: RequestStore<PermissionReport>;
  /** Asks for everything afresh; answers that arrive after a newer request are dropped. */
  refresh(): void;
}

export function createMainWindowState(core: AppCore): MainWindowState {
  const state = {
    version: createRequestStore(() => readAppVersion(core.bridge)),
    engineStatus: createRequestStore(() => core.native.getQuorvelStatus()),
    models: createRequestStore(() => core.native.listQuorvelModels()),
    hardwareProfile: createRequestStore(() => core.native.getHardwareProfile()),
    permissions: createRequestStore(() => core.native.getPermissionStatus()),
  };
  return {
    ...state,
    refresh() {
      for (const store of Object.values(state)) void store.refresh();
    },
  };
}

/** The value of a request once it has answered, kept while a newer request is under way. */
export function latestValue<Value>(store: RequestStore<Value>): () => Value | null {
  let latest: Value | null = null;
  const read = () => {
    const state = store.getSnapshot();
    if (state.status === 'ready') latest = state.value;
    return latest;
  };
  store.subscribe(read);
  return read;
}
