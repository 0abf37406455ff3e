import type { AppCore } from '../core/app/createAppCore';

declare global {
  interface Window {
    /** Test builds only: the page's core, for end-to-end tests that drive the wrappers. */
    __SEVANTO_TEST_HOOKS__?: { readonly core: AppCore };
  }
}

/** Exposes the core on window in test builds; release builds compile this away. */
export function installTestHooks(core: AppCore): void {
  if (!__SEVANTO_TEST_HOOKS__) return;
  Object.defineProperty(window, '__SEVANTO_TEST_HOOKS__', { value: Object.freeze({ core }), configurable: false });
}
