// The one interface through which the front-end core reaches the shell:
// commands, events and the window's own label. The page chooses one at
// start-up (chooseBridge): the shell's (createWindowBridge) or, in a plain
// browser, the preview's (createPreviewBridge); tests inject a fake that
// records what it is asked.

export type WindowLabel = 'main' | 'companion';

export interface EventRecord {
  readonly event: string;
  readonly payload: unknown;
}

/** Stops a listener. Calling it more than once does nothing more. */
export type ReleaseListener = () => void;

export interface NativeBridge {
  /** Whether the page runs inside the desktop shell. */
  isDesktopShell(): boolean;
  /** The label of the window the page runs in; "main" outside the shell. */
  windowLabel(): WindowLabel;
  /**
   * Calls a command with one argument object. Resolves with its JSON answer;
   * a failed command rejects with a CommandError carrying the native text
   * unchanged and its kind. The preview answers a stand-in of the command's
   * answer type, or rejects with an Error saying the desktop app is needed.
   */
  invoke(command: string, args: Record<string, unknown>): Promise<unknown>;
  /**
   * Listens to an event sent to this window or to all windows. Resolves with
   * the release once listening; outside the shell nothing is ever delivered.
   */
  listen(event: string, handler: (record: EventRecord) => void): Promise<ReleaseListener>;
  /** Sends an event to one window. Outside the shell it does nothing. */
  emitTo(target: WindowLabel, event: string, payload: unknown): Promise<void>;
}
