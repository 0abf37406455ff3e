import type { AppCore } from '../core/app/createAppCore';
import { cleanUpTranscript } from '../core/cleanup/cleanUpTranscript';

declare global {
  interface Window {
    /**
     * Test builds only: the page's core, for end-to-end tests that drive the
     * wrappers, and the clean-up, for benchmarks in the page's own engine.
     */
    __SEVANTO_TEST_HOOKS__?: { readonly core: AppCore; readonly cleanUpTranscript: typeof cleanUpTranscript };
  }
}

/** Exposes the core on window in test builds; release builds compile this away. */
export function installTestHooks(core: AppCore): void {
  if (!__SEVANTO_TEST_HOOKS__) return;
  Object.defineProperty(window, '__SEVANTO_TEST_HOOKS__', { value: Object.freeze({ core, cleanUpTranscript }), configurable: false });
}
