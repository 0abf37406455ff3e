// Lets the window show the finished text before the paste takes the focus
// elsewhere: two animation frames, at most the paint limit.
import type { Clock } from '../clock/clock';

export const PAINT_WAIT_LIMIT_MS = 200;

export interface PaintContext {
  readonly clock: Clock;
  isHidden(): boolean;
  /** Absent when the page has no animation frames. */
  readonly requestAnimationFrame?: (run: () => void) => void;
}

export function waitForPaint({ clock, isHidden, requestAnimationFrame }: PaintContext): Promise<void> {
  if (isHidden() || requestAnimationFrame === undefined) return Promise.resolve();
  return new Promise((resolve) => {
    const timer = clock.setTimeout(resolve, PAINT_WAIT_LIMIT_MS);
    requestAnimationFrame(() =>
      requestAnimationFrame(() => {
        clock.clearTimeout(timer);
        resolve();
      }),
    );
  });
}
