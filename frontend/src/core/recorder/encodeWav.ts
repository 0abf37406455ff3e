// The in-page recording as the same 16 kHz mono 16-bit WAV that the native
// recorder writes.

export const WAV_SAMPLE_RATE = 16_000;
const kHeaderBytes = 44;
const kTargetPeak = 0.92;
const kMaxGain = 6;
const kSilentPeak = 0.001;

function joinChunks(chunks: readonly Float32Array[]): Float32Array {
  const joined = new Float32Array(chunks.reduce((total, chunk) => total + chunk.length, 0));
  let offset = 0;
  for (const chunk of chunks) {
    joined.set(chunk, offset);
    offset += chunk.length;
  }
  return joined;
}

/** Linear interpolation from one rate to another. */
export function resample(input: Float32Array, fromRate: number, toRate: number): Float32Array {
  if (input.length === 0 || fromRate === toRate) return input;
  const ratio = fromRate / toRate;
  const output = new Float32Array(Math.max(1, Math.floor(input.length / ratio)));
  for (let index = 0; index < output.length; index += 1) {
    const position = index * ratio;
    const before = Math.floor(position);
    const after = Math.min(before + 1, input.length - 1);
    const weight = position - before;
    output[index] = input[before]! * (1 - weight) + input[after]! * weight;
  }
  return output;
}

/** Raises a quiet recording towards a peak of 0.92, at most six times; silence and near-target recordings stay as they are. */
export function normalisePeak(samples: Float32Array): Float32Array {
  let peak = 0;
  for (const sample of samples) peak = Math.max(peak, Math.abs(sample));
  if (samples.length === 0 || peak < kSilentPeak) return samples;
  const gain = Math.min(kTargetPeak / peak, kMaxGain);
  if (Math.abs(gain - 1) < 0.01) return samples;
  return samples.map((sample) => sample * gain);
}

/** One sample as signed 16-bit PCM: clamped to -1..1, cut toward zero. */
export function toPcm16(sample: number): number {
  const clamped = Math.max(-1, Math.min(1, sample));
  return Math.trunc(clamped < 0 ? clamped * 32768 : clamped * 32767);
}

/** Joins, resamples to 16 kHz and normalises the chunks, and writes them as a WAV typed "audio/wav". */
export function encodeWav(chunks: readonly Float32Array[], fromRate: number): Blob {
  const samples = normalisePeak(resample(joinChunks(chunks), fromRate, WAV_SAMPLE_RATE));
  const view = new DataView(new ArrayBuffer(kHeaderBytes + 2 * samples.length));
  const text = (offset: number, value: string) => {
    for (let index = 0; index < value.length; index += 1) view.setUint8(offset + index, value.charCodeAt(index));
  };
  text(0, 'RIFF');
  view.setUint32(4, 36 + 2 * samples.length, true);
  text(8, 'WAVE');
  text(12, 'fmt ');
  view.setUint32(16, 16, true);
  view.setUint16(20, 1, true);
  view.setUint16(22, 1, true);
  view.setUint32(24, WAV_SAMPLE_RATE, true);
  view.setUint32(28, 2 * WAV_SAMPLE_RATE, true);
  view.setUint16(32, 2, true);
  view.setUint16(34, 16, true);
  text(36, 'data');
  view.setUint32(40, 2 * samples.length, true);
  samples.forEach((sample, index) => view.setInt16(kHeaderBytes + 2 * index, toPcm16(sample), true));
  return new Blob([view.buffer], { type: 'audio/wav' });
}
