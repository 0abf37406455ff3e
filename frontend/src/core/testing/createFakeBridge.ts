// An in-memory bridge for tests: records every call, answers from a handler,
// and delivers events to the listeners the core registered.
import { vi } from 'vitest';
import { toCommandError } from '../bridge/commandError';
import type { EventRecord, NativeBridge, WindowLabel } from '../bridge/nativeBridge';

export interface RecordedCall {
  command: string;
  args: Record<string, unknown>;
}

export type Answer = (call: RecordedCall) => unknown;

export interface FakeBridge extends NativeBridge {
  readonly calls: RecordedCall[];
  inShell: boolean;
  label: WindowLabel;
  /**
   * How commands answer: a value resolves. A thrown failed envelope
   * (`recordedFailure`) reaches the caller as the window bridge hands it on, a
   * CommandError with the text and kind; any other thrown value as it is.
   */
  answer: Answer;
  /** Delivers an event record to every listener of that event, as the shell does. */
  deliver(event: string, payload: unknown): void;
  listenerCount(event: string): number;
  /** Holds listen() pending until the returned function is called. */
  holdListening(): () => void;
}

export function createFakeBridge(options: { inShell?: boolean; answer?: Answer } = {}): FakeBridge {
  const listeners = new Map<string, Set<(record: EventRecord) => void>>();
  let held: Promise<void> | null = null;
  const bridge: FakeBridge = {
    calls: [],
    inShell: options.inShell ?? true,
    label: 'main',
    answer: options.answer ?? (() => null),
    isDesktopShell: () => bridge.inShell,
    windowLabel: () => (bridge.inShell ? bridge.label : 'main'),
    invoke: vi.fn(async (command: string, args: Record<string, unknown>) => {
      const call = { command, args };
      bridge.calls.push(call);
      try {
        return await bridge.answer(call);
      } catch (reason) {
        throw typeof reason === 'object' && reason !== null && 'ok' in reason ? toCommandError(reason) : reason;
      }
    }),
    async listen(event, handler) {
      if (held !== null) await held;
      const set = listeners.get(event) ?? new Set();
      listeners.set(event, set);
      set.add(handler);
      return () => set.delete(handler);
    },
    emitTo: vi.fn(async () => {}),
    deliver(event, payload) {
      for (const handler of [...(listeners.get(event) ?? [])]) handler({ event, payload });
    },
    listenerCount: (event) => listeners.get(event)?.size ?? 0,
    holdListening() {
      let release = () => {};
      held = new Promise((resolve) => {
        release = () => {
          held = null;
          resolve();
        };
      });
      return release;
    },
  };
  return bridge;
}
