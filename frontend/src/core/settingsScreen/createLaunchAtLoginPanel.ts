// The start-at-login switch's state: the registration as the shell reports
// it, read when the panel appears and at every focus of the main window,
// and the user's own changes to it.
import type { LaunchAtLoginState } from '../bridge/types/shellTypes';
import { createStore } from '../store/createStore';

export interface LaunchAtLoginPanelState {
  /** Nothing until the first answer. */
  readonly status: LaunchAtLoginState | null;
  readonly busy: boolean;
  /** The inline error of the last failed change, else empty. */
  readonly error: string;
}

export interface LaunchAtLoginPanelDeps {
  getLaunchAtLoginStatus(): Promise<LaunchAtLoginState>;
  setLaunchAtLogin(enabled: boolean): Promise<LaunchAtLoginState>;
  /** Calls `handler` at every focus of the main window; answers its release. */
  onWindowFocus(handler: () => void): () => void;
  /** A change by hand overtakes a request still waiting to be applied. */
  clearPendingRequest(): void;
  /** The inline error for a failed change, from the shell's reason. */
  changeFailedText(reason: unknown): string;
}

export function createLaunchAtLoginPanel(deps: LaunchAtLoginPanelDeps) {
  const store = createStore(
    (state: LaunchAtLoginPanelState, change: Partial<LaunchAtLoginPanelState>) => ({ ...state, ...change }),
    { status: null, busy: false, error: '' } as LaunchAtLoginPanelState,
  );
  let isGone = false;
  // Each read and each change takes the next number; an answer counts only
  // while nothing was asked after it, so a status read before a change and
  // answered after it cannot undo what the change answered.
  let latest = 0;
  const update = (change: Partial<LaunchAtLoginPanelState>) => {
    if (!isGone) store.dispatch(change);
  };

  async function read(): Promise<void> {
    if (store.getSnapshot().busy) return;
    const asked = ++latest;
    try {
      const status = await deps.getLaunchAtLoginStatus();
      if (asked === latest) update({ status });
    } catch {
      // the last state stays
    }
  }

  async function change(enabled: boolean): Promise<void> {
    if (isGone || store.getSnapshot().busy) return;
    const asked = ++latest;
    update({ busy: true, error: '' });
    deps.clearPendingRequest();
    try {
      const status = await deps.setLaunchAtLogin(enabled);
      update({ busy: false, ...(asked === latest ? { status } : {}) });
    } catch (reason) {
      update({ busy: false, error: deps.changeFailedText(reason) });
      await read();
    }
  }

  let releaseFocus: (() => void) | null = null;
  return {
    getSnapshot: store.getSnapshot,
    subscribe: store.subscribe,
    change,
    /** Reads the state now and at every focus of the main window. */
    start() {
      if (isGone || releaseFocus !== null) return;
      releaseFocus = deps.onWindowFocus(() => void read());
      void read();
    },
    dispose() {
      isGone = true;
      releaseFocus?.();
      releaseFocus = null;
    },
  };
}

export type LaunchAtLoginPanel = ReturnType<typeof createLaunchAtLoginPanel>;
