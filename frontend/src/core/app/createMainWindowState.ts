// What the main window shows before its full screens exist: the version and
// the engine's status line, each read once at start.
import type { QuorvelStatus } from '../bridge/types/quorvelTypes';
import { readAppVersion } from '../bridge/readAppVersion';
import { createRequestStore, type RequestStore } from '../store/createRequestStore';
import type { AppCore } from './createAppCore';

export interface MainWindowState {
  readonly version: RequestStore<string>;
  readonly engineStatus: RequestStore<QuorvelStatus>;
  /** Asks for everything afresh; answers that arrive after a newer request are dropped. */
  refresh(): void;
}

export function createMainWindowState(core: AppCore): MainWindowState {
  const version = createRequestStore(() => readAppVersion(core.bridge));
  const engineStatus = createRequestStore(() => core.native.getQuorvelStatus());
  return {
    version,
    engineStatus,
    refresh() {
      void version.refresh();
      void engineStatus.refresh();
    },
  };
}
