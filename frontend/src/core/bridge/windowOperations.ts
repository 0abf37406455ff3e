// The shell's window operations that the views use. Positions and outer
// sizes are physical pixels; setSize takes logical points.
import * as z from 'zod/mini';
import { callChecked } from './callCommand';
import type { NativeBridge, ReleaseListener, WindowLabel } from './nativeBridge';

const pointSchema = z.object({ x: z.number(), y: z.number() });
const sizeSchema = z.object({ width: z.number(), height: z.number() });
const monitorSchema = z.object({
  name: z.nullable(z.string()),
  scaleFactor: z.number(),
  position: pointSchema,
  size: sizeSchema,
  workArea: z.object({ position: pointSchema, size: sizeSchema }),
});

export type PhysicalPoint = z.infer<typeof pointSchema>;
export type PhysicalSize = z.infer<typeof sizeSchema>;
export type MonitorInfo = z.infer<typeof monitorSchema>;
export interface WorkArea {
  x: number;
  y: number;
  width: number;
  height: number;
}

// The shell's own event when a window has moved, sent to that window.
const kWindowMovedEvent = 'sevanto://window-moved';

function windowCommand<T>(bridge: NativeBridge, operation: string, args: Record<string, unknown>, schema: z.ZodMiniType<T>): Promise<T> {
  return callChecked(bridge, `plugin:window|${operation}`, args, schema);
}

export function createShellWindow(bridge: NativeBridge, label: WindowLabel) {
  const act = (operation: string, extra: Record<string, unknown> = {}) =>
    windowCommand(bridge, operation, { label, ...extra }, z.null()).then(() => undefined);
  return {
    label,
    show: () => act('show'),
    unminimize: () => act('unminimize'),
    setFocus: () => act('set_focus'),
    hide: () => act('hide'),
    setSize: (width: number, height: number) => act('set_size', { width, height }),
    setPosition: (x: number, y: number) => act('set_position', { x, y }),
    startDragging: () => act('start_dragging'),
    outerPosition: () => windowCommand(bridge, 'outer_position', { label }, pointSchema),
    outerSize: () => windowCommand(bridge, 'outer_size', { label }, sizeSchema),
    currentMonitor: () => windowCommand(bridge, 'current_monitor', { label }, z.nullable(monitorSchema)),
    /** Listens to this page's own window being moved; the release works as for listenToEvent. */
    onMoved(handler: (position: PhysicalPoint) => void): Promise<ReleaseListener> {
      return bridge.listen(kWindowMovedEvent, (record) => {
        const checked = pointSchema.safeParse(record.payload);
        if (checked.success) handler(checked.data);
      });
    },
  };
}

export type ShellWindow = ReturnType<typeof createShellWindow>;

export function createWindowOperations(bridge: NativeBridge) {
  return {
    /** The window with that label; null when there is none (always in the browser preview). */
    async findWindow(label: WindowLabel): Promise<ShellWindow | null> {
      const labels = await windowCommand(bridge, 'get_all_windows', {}, z.array(z.string()));
      return labels.includes(label) ? createShellWindow(bridge, label) : null;
    },

    primaryMonitor: () => windowCommand(bridge, 'primary_monitor', {}, z.nullable(monitorSchema)),

    /** The work areas of all monitors in the shell's order; empty when they cannot be listed. */
    async monitorWorkAreas(): Promise<WorkArea[]> {
      try {
        const monitors = await windowCommand(bridge, 'available_monitors', {}, z.array(monitorSchema));
        return monitors.map(({ workArea }) => ({ ...workArea.position, ...workArea.size }));
      } catch {
        return [];
      }
    },
  };
}
