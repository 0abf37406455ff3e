/** An event as the shell delivers it to a page. */
interface SevantoEventRecord {
  readonly event: string;
  readonly payload: unknown;
}

/** What the native shell injects, frozen, at document start of every window. */
interface SevantoBridge {
  readonly windowLabel: 'main' | 'companion';
  /** Resolves with the command's JSON value; rejects with the failure's text, alone or with its kind. */
  invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown>;
  /** Resolves with the release function once the page listens. */
  listen(event: string, callback: (record: SevantoEventRecord) => void): Promise<() => void>;
  emit(event: string, payload?: unknown): Promise<unknown>;
  emitTo(target: string, event: string, payload?: unknown): Promise<unknown>;
}

interface Window {
  readonly __SEVANTO__?: SevantoBridge;
}
