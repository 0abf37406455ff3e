// The companion's dependencies in the browser preview, where there is no
// shell: the window is a box on the page whose size follows the companion's
// requests, and what it would send to "main" is recorded on the box.
import type { CompanionWindowDeps } from '../../core/companion/createCompanionWindow';
import { en } from '../../core/texts/locales/en';

export interface PreviewCompanionFeed {
  deps: CompanionWindowDeps;
  /** Shows new level bands, as the recorder would send them. */
  sendLevels(bands: number[]): void;
}

export interface PreviewWindow {
  resize(width: number, height: number): void;
  hide(): void;
  record(what: string, value: unknown): void;
}

export function createPreviewCompanionDeps(window: PreviewWindow): PreviewCompanionFeed {
  let showLevels: (bands: number[]) => void = () => {};
  return {
    sendLevels: (bands) => showLevels(bands),
    deps: {
      onSnapshot: () => () => {},
      onLevels: (handler) => {
        showLevels = handler;
        return () => {};
      },
      onPointerInside: () => () => {},
      onMoved: () => () => {},
      applyNativePanel: async () => 'browser preview: no native panel',
      setHitShapes: async (shapes, solid) => window.record('hit-shapes', { shapes, solid }),
      setSize: async (width, height) => window.resize(width, height),
      hide: async () => window.hide(),
      startDragging: () => Promise.reject(new Error(en.preview.noWindowToDrag)),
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
