type WindowLabel = 'main' | 'companion';

/** What the native shell injects, frozen, at document start of every window. */
interface SevantoBridge {
  readonly windowLabel: WindowLabel;
  /** Resolves with the command's JSON value; rejects with plain English error text (a string). */
  invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown>;
}

interface Window {
  readonly __SEVANTO__?: SevantoBridge;
}
