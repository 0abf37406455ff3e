// Keeps the main window's hotkeys registered: a registration that leaves a
// failure is tried again after 2, 5, 15, 30 and 60 seconds, and at every
// focus of the main window while a failure remains. Another application may
// let go of a shortcut at any time; the user should not have to restart.
import type { Clock, TimerId } from '../clock/clock';
import type { HotkeyUpdateResult } from '../hotkeys/createGlobalShortcutManager';

export const hotkeyRetryDelays = [2000, 5000, 15000, 30000, 60000] as const;

export interface HotkeyKeeperOptions {
  readonly clock: Clock;
  /** One attempt with the current hotkeys; a rejection is a failure of every hotkey. */
  attempt(): Promise<HotkeyUpdateResult>;
  /** Calls `handler` at every focus of the main window; answers its release. */
  onWindowFocus(handler: () => void): () => void;
  /** Every answer of an attempt that is still current. */
  onResult(result: HotkeyUpdateResult | { readonly failedWith: unknown }): void;
}

export interface HotkeyKeeper {
  /** Registers afresh (the hotkeys changed): the retry count starts again. */
  restart(): void;
  dispose(): void;
}

export function keepHotkeysRegistered(options: HotkeyKeeperOptions): HotkeyKeeper {
  const { clock } = options;
  let generation = 0;
  let retriesScheduled = 0;
  let retry: TimerId | null = null;
  let hasFailures = false;
  let disposed = false;

  function cancelRetry() {
    if (retry !== null) clock.clearTimeout(retry);
    retry = null;
  }

  function scheduleRetry() {
    if (retry !== null || retriesScheduled >= hotkeyRetryDelays.length) return;
    const delay = hotkeyRetryDelays[retriesScheduled++]!;
    retry = clock.setTimeout(() => {
      retry = null;
      attempt();
    }, delay);
  }

  function attempt() {
    const mine = generation;
    const settle = (result: HotkeyUpdateResult | { readonly failedWith: unknown }) => {
      if (disposed || mine !== generation) return;
      if ('stale' in result && result.stale) return;
      hasFailures = 'failedWith' in result || result.failures.length > 0;
      options.onResult(result);
      if (hasFailures) scheduleRetry();
    };
    options.attempt().then(settle, (reason: unknown) => settle({ failedWith: reason }));
  }

  // Re-registering drops a shortcut for a moment (and a key held down with
  // it), so a focus only retries what failed.
  const releaseFocus = options.onWindowFocus(() => {
    if (!disposed && hasFailures) attempt();
  });

  return {
    restart() {
      if (disposed) return;
      generation += 1;
      retriesScheduled = 0;
      hasFailures = false;
      cancelRetry();
      attempt();
    },
    dispose() {
      disposed = true;
      cancelRetry();
      releaseFocus();
    },
  };
}
