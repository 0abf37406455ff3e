/**
 * A recording the native recorder still keeps after it stopped: the engine is
 * handed its id rather than its bytes, and the page holds the WAV only as the
 * base64 text it came in. It is decoded only when bytes are really wanted,
 * which for a long recording saves tens of milliseconds before the engine
 * starts.
 */
export class KeptRecording {
  constructor(
    readonly base64: string,
    readonly type: string,
    readonly recordingId: string,
  ) {}
}

/** A finished recording: bytes, or the native recorder's kept one. */
export type Recording = Blob | KeptRecording;

/** Base64 text as bytes; atob's text holds one byte per character. */
export function base64ToBytes(text: string): Uint8Array<ArrayBuffer> {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let index = 0; index < binary.length; index += 1) bytes[index] = binary.charCodeAt(index);
  return bytes;
}

// Bytes per String.fromCharCode call: large recordings must not overflow the call stack.
const kBase64BlockBytes = 32_768;

/** A recording's bytes as standard base64. */
async function blobToBase64(recording: Blob): Promise<string> {
  const bytes = new Uint8Array(await recording.arrayBuffer());
  let binary = '';
  for (let start = 0; start < bytes.length; start += kBase64BlockBytes) {
    binary += String.fromCharCode(...bytes.subarray(start, start + kBase64BlockBytes));
  }
  return btoa(binary);
}

export function recordingBase64(recording: Recording): Promise<string> {
  return recording instanceof KeptRecording ? Promise.resolve(recording.base64) : blobToBase64(recording);
}

export function recordingBlob(recording: Recording): Blob {
  return recording instanceof KeptRecording
    ? new Blob([base64ToBytes(recording.base64)], { type: recording.type })
    : recording;
}
