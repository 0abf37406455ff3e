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
  const failureText = () => core.texts().failures.somethingWentWrong;
  const state = {
    version: createRequestStore(() => readAppVersion(core.bridge), failureText),
    engineStatus: createRequestStore(() => core.native.getQuorvelStatus(), failureText),
    models: createRequestStore(() => core.native.listQuorvelModels(), failureText),
    hardwareProfile: createRequestStore(() => core.native.getHardwareProfile(), failureText),
    permissions: createRequestStore(() => core.native.getPermissionStatus(), failureText),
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

/**
 * The value of a request, waiting for one when none has answered yet: a read
 * under way is awaited, a failed or never-made one is asked again. Rejects
 * with an Error holding the failure's text when that read fails.
 */
export function settledValue<Value>(store: RequestStore<Value>, latest: () => Value | null): () => Promise<Value> {
  const outcome = (): Value => {
    const state = store.getSnapshot();
    if (state.status === 'ready') return state.value;
    throw new Error(state.status === 'failed' ? state.message : '');
  };
  return async () => {
    const held = latest();
    if (held !== null) return held;
    const state = store.getSnapshot();
    if (state.status === 'failed' || state.request === 0) {
      await store.refresh();
      return outcome();
    }
    if (state.status === 'pending') {
      await new Promise<void>((resolve) => {
        const release = store.subscribe(() => {
          if (store.getSnapshot().status === 'pending') return;
          release();
          resolve();
        });
      });
    }
    return latest() ?? outcome();
  };
}
