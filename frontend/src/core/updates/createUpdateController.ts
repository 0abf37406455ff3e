// The one update state of window "main": manual checks, the native side's
// announcements and the install, which ends in a restart of the application.
import type { ReleaseListener } from '../bridge/nativeBridge';
import type { CheckResult, UpdateAnnouncement, UpdateInfo } from '../bridge/types/serviceTypes';
import { failureTextOr } from '../dictation/failures';
import { createStore } from '../store/createStore';
import type { Unsubscribe } from '../store/createStore';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import type { UpdateState } from './updateState';

export interface UpdateControllerState {
  readonly update: UpdateState;
  /** The version whose banner the user dismissed; forgotten with the page. */
  readonly dismissedVersion: string | null;
}

export interface UpdateControllerDeps {
  requestUpdateCheck(): Promise<CheckResult>;
  installUpdate(): Promise<void>;
  /** Inside the shell: listens to the native announcements of an update; null outside it. */
  onUpdateAvailable: ((handler: (announcement: UpdateAnnouncement) => void) => ReleaseListener) | null;
  texts(): InterfaceTexts;
}

export interface UpdateController {
  getSnapshot(): UpdateControllerState;
  subscribe(listener: () => void): Unsubscribe;
  checkForUpdates(): Promise<void>;
  installAvailableUpdate(): Promise<void>;
  /** Back to "idle" (the banner's close after a failure or during the restart). */
  dismissUpdateNotice(): void;
  /** "Not this version": the banner stays hidden for this version until the page reloads. */
  dismissVersion(version: string): void;
  dispose(): void;
}

export function createUpdateController(deps: UpdateControllerDeps): UpdateController {
  const store = createStore<UpdateControllerState, Partial<UpdateControllerState>>(
    (state, change) => ({ ...state, ...change }),
    { update: { kind: 'idle' }, dismissedVersion: null },
  );
  // Why this copy cannot install a version, as the last check told; an
  // announcement of the same version keeps it.
  let refusal: { version: string; reason: string } | null = null;
  let disposed = false;

  const current = () => store.getSnapshot().update;
  const set = (update: UpdateState) => {
    if (!disposed) store.dispatch({ update });
  };
  const isInstalling = () => current().kind === 'installing' || current().kind === 'restarting';
  const available = (info: UpdateInfo): UpdateState => ({
    kind: 'available',
    info,
    cannotInstall: refusal?.version === info.version ? refusal.reason : null,
  });

  // An announcement never undoes an install under way: the buttons would
  // come back and a second install would fail.
  const release = deps.onUpdateAvailable?.(({ cannotInstall, ...info }) => {
    if (cannotInstall !== undefined) refusal = { version: info.version, reason: cannotInstall };
    if (!isInstalling()) set(available(info));
  });

  return {
    getSnapshot: store.getSnapshot,
    subscribe: store.subscribe,

    async checkForUpdates() {
      if (isInstalling()) return;
      set({ kind: 'checking' });
      let result: CheckResult;
      try {
        result = await deps.requestUpdateCheck();
      } catch (reason) {
        set({ kind: 'error', message: failureTextOr(reason, deps.texts().updates.checkFailed) });
        return;
      }
      if (result.kind === 'available' && result.info !== null) {
        refusal = result.cannotInstall ? { version: result.info.version, reason: result.cannotInstall } : null;
        if (!isInstalling()) set(available(result.info));
      } else if (result.kind === 'upToDate') {
        set({ kind: 'upToDate' });
      } else {
        // The server's own words stay in the log; the user reads one sentence.
        set({ kind: 'error', message: deps.texts().updates.unreachable });
      }
    },

    async installAvailableUpdate() {
      if (isInstalling()) return;
      const before = current();
      const info = before.kind === 'available' ? before.info : null;
      set({ kind: 'installing', info });
      try {
        await deps.installUpdate();
      } catch (reason) {
        set({ kind: 'error', message: failureTextOr(reason, deps.texts().updates.installFailed) });
        return;
      }
      set({ kind: 'restarting', info });
    },

    dismissUpdateNotice: () => set({ kind: 'idle' }),
    dismissVersion(version) {
      if (!disposed) store.dispatch({ dismissedVersion: version });
    },
    dispose() {
      disposed = true;
      release?.();
    },
  };
}
