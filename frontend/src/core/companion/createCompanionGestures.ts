// Pointer gestures on the companion: a long press opens its menu, moving
// past a few pixels starts a native window drag, and where the window ends
// up is reported to the main window, snapped to the monitor's edge once the
// release was seen.
import type { WorkArea } from '../bridge/windowOperations';
import { pageClock, type Clock, type TimerId } from '../clock/clock';
import { snapToEdges, type Point, type Size } from './companionPlacement';

const kLongPressMs = 600;
const kDragThresholdPx = 5;
const kSettleMs = 250;

export interface GestureShell {
  startDragging(): Promise<void>;
  outerPosition(): Promise<Point>;
  outerSize(): Promise<Size>;
  /** The work area of the monitor the window is on, or null when unknown. */
  currentWorkArea(): Promise<WorkArea | null>;
  setPosition(x: number, y: number): Promise<void>;
}

export interface GestureOptions {
  shell: GestureShell;
  openMenu(): void;
  reportPosition(position: Point): void;
  clock?: Clock;
}

interface Gesture {
  start: Point;
  longPress: TimerId | null;
  isConsumed: boolean;
}

interface DragRecord {
  isReleased: boolean;
  settle: TimerId | null;
}

export interface CompanionGestures {
  /** A press on the companion; only the primary button starts a gesture. */
  pointerDown(point: Point, button: number): void;
  pointerMove(point: Point): void;
  /** Pointer up or cancel on the companion. */
  pointerEnd(): void;
  /** Pointer up or cancel anywhere in the window. */
  releaseSeen(): void;
  /** The shell says the window has moved. */
  windowMoved(): void;
  dispose(): void;
}

export function createCompanionGestures({ shell, openMenu, reportPosition, clock = pageClock }: GestureOptions): CompanionGestures {
  let gesture: Gesture | null = null;
  let drag: DragRecord | null = null;

  const cancelLongPress = () => {
    if (gesture?.longPress != null) clock.clearTimeout(gesture.longPress);
    if (gesture !== null) gesture.longPress = null;
  };

  const cancelSettle = (record: DragRecord | null) => {
    if (record?.settle != null) clock.clearTimeout(record.settle);
    if (record !== null) record.settle = null;
  };

  async function report(): Promise<void> {
    const record = drag;
    if (record === null) return;
    if (record.isReleased) drag = null;
    try {
      const [position, size, area] = await Promise.all([shell.outerPosition(), shell.outerSize(), shell.currentWorkArea()]);
      let at = position;
      if (record.isReleased && area !== null) {
        const snapped = snapToEdges(position, area, size);
        if (snapped !== null) {
          await shell.setPosition(snapped.x, snapped.y);
          at = snapped;
        }
      }
      reportPosition(at);
    } catch {
      // The window went away or the shell could not say where: nothing to report.
    }
  }

  const scheduleReport = () => {
    const record = drag;
    if (record === null) return;
    cancelSettle(record);
    record.settle = clock.setTimeout(() => {
      record.settle = null;
      void report();
    }, kSettleMs);
  };

  const startDrag = () => {
    cancelLongPress();
    cancelSettle(drag);
    const record: DragRecord = { isReleased: false, settle: null };
    drag = record;
    shell.startDragging().catch(() => {
      if (drag === record) drag = null;
    });
  };

  return {
    pointerDown(point, button) {
      if (button !== 0) return;
      cancelLongPress();
      const started: Gesture = { start: point, longPress: null, isConsumed: false };
      started.longPress = clock.setTimeout(() => {
        started.longPress = null;
        if (started.isConsumed) return;
        started.isConsumed = true;
        openMenu();
      }, kLongPressMs);
      gesture = started;
    },
    pointerMove(point) {
      if (gesture === null || gesture.isConsumed) return;
      if (Math.hypot(point.x - gesture.start.x, point.y - gesture.start.y) <= kDragThresholdPx) return;
      gesture.isConsumed = true;
      startDrag();
    },
    pointerEnd() {
      cancelLongPress();
      gesture = null;
    },
    releaseSeen() {
      if (drag === null || drag.isReleased) return;
      drag.isReleased = true;
      scheduleReport();
    },
    windowMoved: scheduleReport,
    dispose() {
      cancelLongPress();
      cancelSettle(drag);
      gesture = null;
      drag = null;
    },
  };
}
