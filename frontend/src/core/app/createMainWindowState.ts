// What the main window shows before its full screens exist: the version and
// the engine's status line, each read once at start.
import type { QuorvelStatus } from '../bridge/types/quorvelTypes';
import { readAppVersion } from '../bridge/readAppVersion';
import { createRequestStore, type RequestStore } from '../store/createRequestStore';
import type { AppCore } from './createAppCore';

export interface MainWindowState {
  readonly version: RequestStore<string>;
  readonly engineStatus: RequestStore<QuorvelStatus>;
}

export function createMainWindowState(core: AppCore): MainWindowState {
  const state = {
    version: createRequestStore(() => readAppVersion(core.bridge)),
    engineStatus: createRequestStore(() => core.native.getQuorvelStatus()),
  };
  void state.version.refresh();
  void state.engineStatus.refresh();
  return state;
}
