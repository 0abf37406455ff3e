import { shellBridge } from './shellBridge';

export const OUTSIDE_SHELL_MESSAGE = 'This action requires the desktop app runtime.';

/** Runs a shell command. A failure from the shell arrives as its plain error text, unchanged. */
export async function invokeCommand(cmd: string, args: Record<string, unknown> = {}): Promise<unknown> {
  const bridge = shellBridge();
  if (bridge === undefined) {
    throw new Error(OUTSIDE_SHELL_MESSAGE);
  }
  return bridge.invoke(cmd, args);
}
