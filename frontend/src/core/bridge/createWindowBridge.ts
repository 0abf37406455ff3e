import { toCommandError } from './commandError';
import type { NativeBridge } from './nativeBridge';
import { en } from '../texts/locales/en';

export const OUTSIDE_SHELL_MESSAGE = en.preview.needsDesktop;

/** Where the shell's injected object is looked up; tests pass their own. */
export type ShellLookup = () => SevantoBridge | undefined;

/** The object the shell injects at document start; undefined in a plain browser. */
export function injectedShell(): SevantoBridge | undefined {
  return typeof window === 'undefined' ? undefined : window.__SEVANTO__;
}

/**
 * The bridge over the shell's injected `window.__SEVANTO__`. It looks the
 * object up on every call, never caching it: isDesktopShell must be asked
 * afresh, and tests install and remove the object between calls.
 */
export function createWindowBridge(lookUp: ShellLookup = injectedShell): NativeBridge {
  return {
    isDesktopShell: () => lookUp() !== undefined,
    windowLabel: () => lookUp()?.windowLabel ?? 'main',
    async invoke(command, args) {
      const shell = lookUp();
      if (shell === undefined) throw new Error(OUTSIDE_SHELL_MESSAGE);
      try {
        return await shell.invoke(command, args);
      } catch (reason) {
        throw toCommandError(reason);
      }
    },
    async listen(event, handler) {
      const shell = lookUp();
      if (shell === undefined) return () => {};
      return shell.listen(event, handler);
    },
    async emitTo(target, event, payload) {
      const shell = lookUp();
      if (shell === undefined) return;
      await shell.emitTo(target, event, payload);
    },
  };
}
