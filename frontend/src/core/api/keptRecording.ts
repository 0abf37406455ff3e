/**
 * A recording the native recorder still keeps after it stopped: the engine is
 * handed its id rather than its bytes, which saves encoding the recording
 * again and sending it back.
 */
export class KeptRecording extends Blob {
  constructor(
    parts: BlobPart[],
    type: string,
    readonly recordingId: string,
  ) {
    super(parts, { type });
  }
}
