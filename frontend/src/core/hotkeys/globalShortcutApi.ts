// The shell's global-shortcut facility: register accelerators with a handler
// that receives their "Pressed" and "Released" events, unregister them, ask
// whether one is registered. The shell sends each event to the registering
// window as "global-shortcut" with the handler's number; this page keeps the
// handlers and hands each event to the one it names.
import * as z from 'zod/mini';
import { callChecked } from '../bridge/callCommand';
import type { NativeBridge, ReleaseListener } from '../bridge/nativeBridge';

export type ShortcutState = 'Pressed' | 'Released';

export interface ShortcutEvent {
  /** The accelerator as it was registered. */
  readonly shortcut: string;
  readonly state: ShortcutState;
}

export type ShortcutHandler = (event: ShortcutEvent) => void;

export interface GlobalShortcutApi {
  /** Rejects with the shell's text when an accelerator is refused (then none of them is registered). */
  register(shortcuts: string | readonly string[], handler: ShortcutHandler): Promise<void>;
  unregister(shortcuts: string | readonly string[]): Promise<void>;
  isRegistered(shortcut: string): Promise<boolean>;
}

export const SHORTCUT_EVENT = 'global-shortcut';

const shortcutEventSchema = z.object({
  shortcut: z.string(),
  state: z.enum(['Pressed', 'Released']),
  handler: z.int().check(z.nonnegative()),
});

function asList(shortcuts: string | readonly string[]): string[] {
  return typeof shortcuts === 'string' ? [shortcuts] : [...shortcuts];
}

/**
 * `random` seeds the handler numbers, so that registrations a reloaded page
 * left behind never reach this page's handlers.
 */
export function createGlobalShortcutApi(bridge: NativeBridge, random: () => number): GlobalShortcutApi {
  const handlers = new Map<number, ShortcutHandler>();
  // Which handler each accelerator text was last registered with.
  const handlerOf = new Map<string, number>();
  let nextHandler = Math.floor(random() * 0x4000_0000) + 1;
  let listening: Promise<ReleaseListener> | null = null;

  const deliver = (payload: unknown) => {
    const event = shortcutEventSchema.safeParse(payload);
    if (!event.success) return;
    handlers.get(event.data.handler)?.({ shortcut: event.data.shortcut, state: event.data.state });
  };

  const forgetUnusedHandlers = () => {
    const used = new Set(handlerOf.values());
    for (const id of handlers.keys()) if (!used.has(id)) handlers.delete(id);
  };

  return {
    async register(shortcuts, handler) {
      // Listening first: a press right after the grab must find us.
      listening ??= bridge.listen(SHORTCUT_EVENT, (record) => deliver(record.payload));
      await listening;
      const list = asList(shortcuts);
      const id = nextHandler++;
      handlers.set(id, handler);
      try {
        await callChecked(bridge, 'plugin:global-shortcut|register', { shortcuts: list, handler: id }, z.null());
      } catch (reason) {
        forgetUnusedHandlers();
        throw reason;
      }
      for (const shortcut of list) handlerOf.set(shortcut, id);
      forgetUnusedHandlers();
    },
    async unregister(shortcuts) {
      const list = asList(shortcuts);
      await callChecked(bridge, 'plugin:global-shortcut|unregister', { shortcuts: list }, z.null());
      for (const shortcut of list) handlerOf.delete(shortcut);
      forgetUnusedHandlers();
    },
    async isRegistered(shortcut) {
      return callChecked(bridge, 'plugin:global-shortcut|is_registered', { shortcut }, z.boolean());
    },
  };
}
