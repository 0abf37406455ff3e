// The companion's dependencies in the browser preview, where there is no
// shell: the window is a box on the page whose size follows the companion's
// requests, and what it would send to "main" is recorded on the box.
import type { ReleaseListener } from '../../core/bridge/nativeBridge';
import type { CompanionSnapshot } from '../../core/bridge/types/companionTypes';
import type { CompanionWindowDeps } from '../../core/companion/createCompanionWindow';

export interface PreviewCompanionFeed {
  deps: CompanionWindowDeps;
  /** Shows a new snapshot, as "main" would send it. */
  sendSnapshot(snapshot: CompanionSnapshot): void;
  /** Shows new level bands, as the recorder would send them. */
  sendLevels(bands: number[]): void;
}

export interface PreviewWindow {
  resize(width: number, height: number): void;
  hide(): void;
  record(what: string, value: unknown): void;
}

export function createPreviewCompanionDeps(window: PreviewWindow): PreviewCompanionFeed {
  let onSnapshot: (snapshot: CompanionSnapshot) => void = () => {};
  let onLevels: (bands: number[]) => void = () => {};
  const keep = <T>(set: (handler: T) => void) => (handler: T): ReleaseListener => {
    set(handler);
    return () => {};
  };
  return {
    sendSnapshot: (snapshot) => onSnapshot(snapshot),
    sendLevels: (bands) => onLevels(bands),
    deps: {
      onSnapshot: keep((handler) => (onSnapshot = handler)),
      onLevels: keep((handler) => (onLevels = handler)),
      onPointerInside: () => () => {},
      onMoved: () => () => {},
      applyNativePanel: async () => 'browser preview: no native panel',
      setHitShapes: async (shapes, solid) => window.record('hit-shapes', { shapes, solid }),
      setSize: async (width, height) => window.resize(width, height),
      hide: async () => window.hide(),
      startDragging: () => Promise.reject(new Error('No window to drag in the browser preview.')),
      outerPosition: async () => ({ x: 0, y: 0 }),
      outerSize: async () => ({ width: 0, height: 0 }),
      currentWorkArea: async () => null,
      setPosition: async () => {},
      sendToMain: async (event, payload) => window.record(event, payload),
      sendPosition: async (position) => window.record('companion-position-changed', position),
      info: (message) => console.info(message),
      warn: (message) => console.warn(message),
    },
  };
}
