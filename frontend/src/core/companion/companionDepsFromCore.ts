// The companion window's dependencies over the page's core: its own shell
// window, the native panel commands and the events between the windows.
import type { AppCore } from '../app/createAppCore';
import { createShellWindow } from '../bridge/windowOperations';
import type { CompanionWindowDeps } from './createCompanionWindow';

function listenQuietly(subscribe: Promise<() => void>): () => void {
  let isReleased = false;
  let release: (() => void) | null = null;
  subscribe.then(
    (stop) => (isReleased ? stop() : (release = stop)),
    () => {},
  );
  return () => {
    isReleased = true;
    release?.();
  };
}

export function companionDepsFromCore(core: AppCore): CompanionWindowDeps {
  const own = createShellWindow(core.bridge, 'companion');
  return {
    onSnapshot: (handler) => core.listen('companion-state', handler),
    onLevels: (handler) => core.listen('companion-audio-levels', ({ bands }) => handler(bands)),
    onPointerInside: (handler) => core.listen('companion-pointer', handler),
    onMoved: (handler) => listenQuietly(own.onMoved(() => handler())),
    applyNativePanel: () => core.native.companionApplyNativePanel(),
    setHitShapes: (shapes, solid) => core.native.companionSetHitShapes(shapes, solid),
    setSize: (width, height) => own.setSize(width, height),
    hide: () => own.hide(),
    startDragging: () => own.startDragging(),
    outerPosition: () => own.outerPosition(),
    outerSize: () => own.outerSize(),
    async currentWorkArea() {
      const monitor = await own.currentMonitor();
      return monitor === null ? null : { ...monitor.workArea.position, ...monitor.workArea.size };
    },
    setPosition: (x, y) => own.setPosition(x, y),
    sendToMain: (event, payload) => core.send('main', event, payload),
    sendPosition: (position) => core.send('main', 'companion-position-changed', position),
    info: (message) => console.info(message),
    warn: (message) => console.warn(message),
  };
}
