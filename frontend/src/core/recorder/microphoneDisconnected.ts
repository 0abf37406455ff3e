import { errorText } from '../bridge/errorText';

/** The native recorder's sentence for a microphone that went away while recording, with its name. */
export class MicrophoneDisconnectedError extends Error {
  constructor(
    message: string,
    readonly deviceName: string,
  ) {
    super(message);
    this.name = 'MicrophoneDisconnectedError';
  }
}

const kDisconnected = /^The microphone (.+) was disconnected during recording\./;

/** The disconnect error a failure stands for, or null; the sentence without a device name does not count. */
export function parseMicrophoneDisconnected(reason: unknown): MicrophoneDisconnectedError | null {
  if (reason instanceof MicrophoneDisconnectedError) return reason;
  const text = typeof reason === 'string' || reason instanceof Error ? errorText(reason) : '';
  const match = kDisconnected.exec(text);
  return match?.[1] ? new MicrophoneDisconnectedError(text, match[1]) : null;
}
