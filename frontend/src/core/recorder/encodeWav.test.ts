import { describe, expect, it } from 'vitest';
import { encodeWav, normalisePeak, toPcm16 } from './encodeWav';
import { levelBands } from './levelBands';

async function readWav(blob: Blob) {
  const view = new DataView(await blob.arrayBuffer());
  const text = (offset: number) => String.fromCharCode(...new Uint8Array(view.buffer, offset, 4));
  const samples = Array.from({ length: (view.byteLength - 44) / 2 }, (_, index) => view.getInt16(44 + 2 * index, true));
  return {
    header: [text(0), view.getUint32(4, true), text(8), text(12), view.getUint32(16, true), view.getUint16(20, true),
      view.getUint16(22, true), view.getUint32(24, true), view.getUint32(28, true), view.getUint16(32, true),
      view.getUint16(34, true), text(36), view.getUint32(40, true)],
    samples,
  };
}

describe('encodeWav', () => {
  it('writes a 16 kHz mono 16-bit WAV, resampling 48 kHz chunks to a third of the samples', async () => {
    const chunk = new Float32Array(24_000).fill(0.5);
    const blob = encodeWav([chunk, chunk], 48_000);
    expect(blob.type).toBe('audio/wav');
    const { header, samples } = await readWav(blob);
    expect(header).toEqual(['RIFF', 36 + 32_000, 'WAVE', 'fmt ', 16, 1, 1, 16_000, 32_000, 2, 16, 'data', 32_000]);
    expect(samples).toHaveLength(16_000);
  });

  it('interpolates between neighbouring samples', async () => {
    const { samples } = await readWav(encodeWav([Float32Array.from([0, 0.3, 0.6, 0.9])], 24_000));
    // positions 0 and 1.5: 0 and the mean of 0.3 and 0.6 (peak 0.45, raised by 0.92 / 0.45)
    expect(samples).toEqual([0, toPcm16(0.45 * (0.92 / 0.45))]);
  });

  it.each([
    ['silence (peak below 0.001) stays unchanged', [0.0005, -0.0002], [0.0005, -0.0002]],
    ['a quiet recording is raised at most six times', [0.1, -0.05], [0.6, -0.3]],
    ['a peak near 0.92 stays unchanged', [0.915, 0.2], [0.915, 0.2]],
    ['a loud recording is brought down to 0.92', [1, -0.5], [0.92, -0.46]],
  ])('normalises: %s', (_case, input, expected) => {
    const output = Array.from(normalisePeak(Float32Array.from(input)));
    output.forEach((value, index) => expect(value).toBeCloseTo(expected[index]!, 6));
  });

  it.each([
    [-1, -32768],
    [1, 32767],
    [1.5, 32767],
    [-2, -32768],
    [-0.5, -16384],
    [0.99999, 32766],
    [0, 0],
  ])('writes the sample %s as %s', (sample, pcm) => {
    expect(toPcm16(sample)).toBe(pcm);
  });

  it('writes an empty recording as a bare header', async () => {
    const { header, samples } = await readWav(encodeWav([], 48_000));
    expect([header[1], header[12], samples]).toEqual([36, 0, []]);
  });
});

describe('levelBands', () => {
  it('splits bins 1 to 63 of 128 into seven bands, each its loudest bin on the 0.6 curve', () => {
    const bins = new Uint8Array(128);
    const bandStarts = [1, 10, 19, 28, 37, 46, 55];
    const bandEnds = [9, 18, 27, 36, 45, 54, 63];
    bandEnds.forEach((last, band) => (bins[last] = 51 * (band % 5) + 51));
    bins[0] = 255; // skipped
    bins[64] = 255; // beyond the bands
    const levels = levelBands(bins);
    expect(levels).toHaveLength(7);
    levels.forEach((level, band) => expect(level).toBeCloseTo(((51 * (band % 5) + 51) / 255) ** 0.6, 10));
    bandStarts.forEach((first, band) => {
      const only = new Uint8Array(128);
      only[first] = 255;
      expect(levelBands(only).map((level, index) => (index === band ? level : 0))).toEqual(levelBands(only));
    });
  });

  it('answers zeros for silence and for too few bins', () => {
    expect(levelBands(new Uint8Array(128))).toEqual([0, 0, 0, 0, 0, 0, 0]);
    // Four bins: the first band is empty, bins 1 to 3 fill the next three, the rest lie beyond.
    expect(levelBands(new Uint8Array(4).fill(255))).toEqual([0, 1, 1, 1, 0, 0, 0]);
  });
});
