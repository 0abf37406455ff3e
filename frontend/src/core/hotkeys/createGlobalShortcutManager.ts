// Holds the system-wide hotkeys of the main window: replaces them as a whole,
// counts a registration only when the system confirms it, probes an
// accelerator without keeping it, and releases everything at the end. Every
// operation runs in turn on one queue; a newer update or a dispose makes the
// older updates answer stale and leave nothing registered behind them.
import type { GlobalShortcutApi, ShortcutHandler } from './globalShortcutApi';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { en } from '../texts/locales/en';

export type HotkeyRole = 'dictation' | 'pasteLast';

export interface HotkeyBinding {
  readonly role: HotkeyRole;
  readonly shortcut: string;
}

export interface HotkeyFailure extends HotkeyBinding {
  readonly message: string;
}

export interface HotkeyUpdateResult {
  readonly registered: readonly HotkeyBinding[];
  readonly failures: readonly HotkeyFailure[];
  /** A newer update or a dispose came first; nothing of this one is held. */
  readonly stale: boolean;
}

export interface ShortcutProbeResult {
  readonly ok: boolean;
  readonly message?: string;
}

export interface GlobalShortcutManager {
  /** Replaces every hotkey the manager holds with `bindings`. */
  update(bindings: readonly HotkeyBinding[], handler: ShortcutHandler): Promise<HotkeyUpdateResult>;
  /** Whether the system would grant the accelerator, without keeping it. */
  probe(accelerator: string): Promise<ShortcutProbeResult>;
  /** Releases everything; updates still pending become stale. */
  dispose(): Promise<void>;
}

export const UNCONFIRMED_MESSAGE = en.globalShortcuts.unconfirmed;
export const REGISTER_FAILED_MESSAGE = en.globalShortcuts.registerFailed;
export const NOTHING_RECORDED_MESSAGE = en.globalShortcuts.nothingRecorded;

/** The text of a facility failure, plain text or error object; the fallback when it has none. */
function failureText(reason: unknown, fallback: string): string {
  if (typeof reason === 'string' && reason.trim() !== '') return reason;
  if (reason instanceof Error && reason.message.trim() !== '') return reason.message;
  if (reason !== null && typeof reason === 'object' && 'message' in reason) {
    const message = (reason as { message: unknown }).message;
    if (typeof message === 'string' && message.trim() !== '') return message;
  }
  return fallback;
}

const ignore = () => {};
const noEvents: ShortcutHandler = () => {};

function cleanBindings(bindings: readonly HotkeyBinding[]): HotkeyBinding[] {
  const seen = new Set<string>();
  const clean: HotkeyBinding[] = [];
  for (const binding of bindings) {
    const shortcut = binding.shortcut.trim();
    if (shortcut === '' || seen.has(shortcut)) continue;
    seen.add(shortcut);
    clean.push({ role: binding.role, shortcut });
  }
  return clean;
}

export function createGlobalShortcutManager(
  api: GlobalShortcutApi,
  texts: () => InterfaceTexts['globalShortcuts'] = () => en.globalShortcuts,
): GlobalShortcutManager {
  let queue: Promise<unknown> = Promise.resolve();
  let revision = 0;
  const owned = new Map<HotkeyRole, HotkeyBinding>();

  const enqueue = <T>(operation: () => Promise<T>): Promise<T> => {
    const run = queue.then(operation);
    queue = run.catch(ignore);
    return run;
  };

  const releaseOwned = async () => {
    const accelerators = new Set([...owned.values()].map((binding) => binding.shortcut));
    owned.clear();
    for (const accelerator of accelerators) await api.unregister(accelerator).catch(ignore);
  };

  const stale: HotkeyUpdateResult = { registered: [], failures: [], stale: true };

  return {
    update(bindings, handler) {
      const mine = ++revision;
      const wanted = cleanBindings(bindings);
      return enqueue(async () => {
        await releaseOwned();
        if (revision !== mine) return stale;
        const registered: HotkeyBinding[] = [];
        const failures: HotkeyFailure[] = [];
        for (const binding of wanted) {
          let isRegistered = false;
          try {
            await api.register(binding.shortcut, handler);
          } catch (reason) {
            failures.push({ ...binding, message: failureText(reason, texts().registerFailed) });
            if (revision !== mine) break;
            continue;
          }
          try {
            isRegistered = await api.isRegistered(binding.shortcut);
            if (!isRegistered) failures.push({ ...binding, message: texts().unconfirmed });
          } catch (reason) {
            failures.push({ ...binding, message: failureText(reason, texts().registerFailed) });
          }
          if (isRegistered) {
            owned.set(binding.role, binding);
            registered.push(binding);
          } else {
            // Registered but not confirmed (or the question failed): hold nothing
            // the manager does not own.
            await api.unregister(binding.shortcut).catch(ignore);
          }
          if (revision !== mine) break;
        }
        if (revision !== mine) {
          await releaseOwned();
          return stale;
        }
        return { registered, failures, stale: false };
      });
    },

    probe(accelerator) {
      return enqueue(async (): Promise<ShortcutProbeResult> => {
        const shortcut = accelerator.trim();
        if (shortcut === '') return { ok: false, message: texts().nothingRecorded };
        for (const binding of owned.values()) if (binding.shortcut === shortcut) return { ok: true };
        try {
          try {
            await api.register(shortcut, noEvents);
          } catch (reason) {
            return { ok: false, message: failureText(reason, texts().registerFailed) };
          }
          try {
            return (await api.isRegistered(shortcut)) ? { ok: true } : { ok: false, message: texts().unconfirmed };
          } catch (reason) {
            return { ok: false, message: failureText(reason, texts().registerFailed) };
          }
        } finally {
          await api.unregister(shortcut).catch(ignore);
        }
      });
    },

    dispose() {
      ++revision;
      return enqueue(releaseOwned);
    },
  };
}
