// Whether a test recording (16-bit PCM WAV) carries sound worth reporting.
// The recorders refuse only digital silence and raise quiet recordings up to
// six times, so a muted or unplugged microphone's hiss still arrives: it
// counts as sound only when its loudest sample reaches the floor.

/** 0.05 of full scale: a voice, even a soft one at a distance, peaks far above it; hiss raised six times does not. */
export const SOUND_FLOOR_PEAK = 0.05;

function dataChunk(view: DataView): { offset: number; length: number } | null {
  const tag = (at: number) => String.fromCharCode(view.getUint8(at), view.getUint8(at + 1), view.getUint8(at + 2), view.getUint8(at + 3));
  if (view.byteLength < 12 || tag(0) !== 'RIFF' || tag(8) !== 'WAVE') return null;
  for (let at = 12; at + 8 <= view.byteLength; ) {
    const size = view.getUint32(at + 4, true);
    if (tag(at) === 'data') return { offset: at + 8, length: Math.min(size, view.byteLength - at - 8) };
    at += 8 + size + (size % 2);
  }
  return null;
}

/** The loudest sample as a fraction of full scale; 0 for anything that is not a PCM WAV. */
export function wavPeak(bytes: ArrayBuffer): number {
  const view = new DataView(bytes);
  const data = dataChunk(view);
  if (data === null) return 0;
  let peak = 0;
  for (let at = data.offset; at + 1 < data.offset + data.length; at += 2) peak = Math.max(peak, Math.abs(view.getInt16(at, true)));
  return Math.min(peak / 32768, 1);
}

export async function recordingHasSound(recording: Blob): Promise<boolean> {
  return wavPeak(await recording.arrayBuffer()) >= SOUND_FLOOR_PEAK;
}
