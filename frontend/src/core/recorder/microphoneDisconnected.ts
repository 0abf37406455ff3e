import { errorKind } from '../bridge/commandError';

/** The microphone of a running recording went away; carries the name of the device that was opened. */
export class MicrophoneDisconnectedError extends Error {
  constructor(
    message: string,
    readonly deviceName: string,
  ) {
    super(message);
    this.name = 'MicrophoneDisconnectedError';
  }
}

/**
 * The disconnect error a failed stop stands for, or null. The recorder says
 * so by the failure's kind; the name is the device the recording opened, as
 * the start answered it. Without a name there is nothing to tell the user
 * beyond the recorder's own text, so that failure does not count.
 */
export function asMicrophoneDisconnected(reason: unknown, openedDevice: string | null): MicrophoneDisconnectedError | null {
  if (reason instanceof MicrophoneDisconnectedError) return reason;
  if (errorKind(reason) !== 'disconnected' || openedDevice === null || openedDevice === '') return null;
  return new MicrophoneDisconnectedError((reason as Error).message, openedDevice);
}
