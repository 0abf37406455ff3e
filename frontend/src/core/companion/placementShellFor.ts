// Placement's view of the shell for one window, over the window operations.
import type { ShellWindow, createWindowOperations } from '../bridge/windowOperations';
import type { PlacementShell } from './companionPlacement';

export function placementShellFor(window: ShellWindow, windows: ReturnType<typeof createWindowOperations>): PlacementShell {
  return {
    outerSize: () => window.outerSize(),
    monitorWorkAreas: () => windows.monitorWorkAreas(),
    async primaryWorkArea() {
      const monitor = await windows.primaryMonitor();
      return monitor === null ? null : { ...monitor.workArea.position, ...monitor.workArea.size };
    },
    setPosition: (x, y) => window.setPosition(x, y),
  };
}
