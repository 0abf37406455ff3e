import type { NativeBridge, WindowLabel } from '../bridge/nativeBridge';

/** Where the page marks its window role; the style sheet keys on it. */
export interface WindowRoleTarget {
  readonly dataset: Record<string, string | undefined>;
}

/**
 * The first step of a window's page, run once: reads the window's label
 * ("main" outside the shell) and marks the page body with it. The label does
 * not change afterwards.
 */
export function startWindow(bridge: NativeBridge, body: WindowRoleTarget): WindowLabel {
  const windowLabel = bridge.windowLabel();
  body.dataset.window = windowLabel;
  return windowLabel;
}
