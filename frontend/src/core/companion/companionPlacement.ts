// Where the companion window goes on the monitors' work areas: the default
// top-right corner, keeping a saved position inside, and snapping to an edge
// after a drag. Everything in the physical pixels the shell reports.
import type { WorkArea } from '../bridge/windowOperations';

export interface Point {
  x: number;
  y: number;
}

export interface Size {
  width: number;
  height: number;
}

const kDefaultMargin = 24;
const kClampInset = 16;
const kSnapDistance = 40;
const kVisibleOverlap = 32;

/** min(max(v, lo), hi): hi wins when hi < lo. */
const clamp = (value: number, low: number, high: number) => Math.min(Math.max(value, low), high);

/** The top-right corner of the work area with a 24-pixel margin. */
export function defaultPosition(area: WorkArea, size: Size): Point {
  const right = area.x + area.width - size.width - kDefaultMargin;
  const bottom = area.y + area.height - size.height - kDefaultMargin;
  return {
    x: clamp(right, area.x, Math.max(area.x, right)),
    y: clamp(area.y + kDefaultMargin, area.y, Math.max(area.y, bottom)),
  };
}

function clampAxis(value: number, start: number, extent: number, size: number): number {
  const low = Math.min(start + kClampInset, start + Math.max(0, extent - size));
  const high = Math.max(start, start + extent - size - kClampInset);
  return clamp(value, low, Math.max(low, high));
}

/** The position moved 16 pixels inside the work area where it lies closer to an edge. */
export function clampInside(position: Point, area: WorkArea, size: Size): Point {
  return {
    x: clampAxis(position.x, area.x, area.width, size.width),
    y: clampAxis(position.y, area.y, area.height, size.height),
  };
}

/** The position on the nearest edge within 40 pixels on either axis, or null when neither axis snaps. */
export function snapToEdges(position: Point, area: WorkArea, size: Size): Point | null {
  const left = area.x;
  const right = area.x + area.width - size.width;
  const top = area.y;
  const bottom = area.y + area.height - size.height;
  let { x, y } = position;
  let snapped = false;
  if (Math.abs(x - left) <= kSnapDistance) [x, snapped] = [left, true];
  else if (Math.abs(x - right) <= kSnapDistance) [x, snapped] = [right, true];
  if (Math.abs(y - top) <= kSnapDistance) [y, snapped] = [top, true];
  else if (Math.abs(y - bottom) <= kSnapDistance) [y, snapped] = [bottom, true];
  return snapped ? { x: clamp(x, left, right), y: clamp(y, top, bottom) } : null;
}

/** Whether enough of the window at that position lies on the work area to be found and grabbed. */
export function isVisibleEnough(position: Point, area: WorkArea, size: Size): boolean {
  const overlapWidth = Math.min(position.x + size.width, area.x + area.width) - Math.max(position.x, area.x);
  const overlapHeight = Math.min(position.y + size.height, area.y + area.height) - Math.max(position.y, area.y);
  return overlapWidth >= Math.min(kVisibleOverlap, size.width) && overlapHeight >= Math.min(kVisibleOverlap, size.height);
}

/** What placement needs of the shell. */
export interface PlacementShell {
  outerSize(): Promise<Size>;
  /** Every monitor's work area in the shell's order; empty when they cannot be listed. */
  monitorWorkAreas(): Promise<WorkArea[]>;
  /** The primary monitor's work area, or null without one. */
  primaryWorkArea(): Promise<WorkArea | null>;
  setPosition(x: number, y: number): Promise<void>;
}

/**
 * Puts the companion where the user left it when that is still on a monitor
 * (kept 16 pixels inside), else in the top-right corner of the primary
 * monitor. With no monitors listed a saved position is used as it is; with
 * neither a saved position nor a primary monitor the window stays put.
 * Failures of the size, primary-monitor and move calls reach the caller.
 */
export async function placeCompanionWindow(shell: PlacementShell, saved: Point | null): Promise<void> {
  const size = await shell.outerSize();
  const areas = await shell.monitorWorkAreas().catch(() => []);
  if (saved !== null) {
    const area = areas.find((candidate) => isVisibleEnough(saved, candidate, size));
    if (area !== undefined) {
      const inside = clampInside(saved, area, size);
      await shell.setPosition(inside.x, inside.y);
      return;
    }
    if (areas.length === 0) {
      await shell.setPosition(saved.x, saved.y);
      return;
    }
  }
  const primary = await shell.primaryWorkArea();
  if (primary === null) return;
  const corner = defaultPosition(primary, size);
  await shell.setPosition(corner.x, corner.y);
}
