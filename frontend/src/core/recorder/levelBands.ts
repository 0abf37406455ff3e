/**
 * Seven level bands from an analyser's byte frequency data: bin 0 skipped,
 * the lower half of the bins split into equal runs, each band its highest
 * byte over 255 raised to 0.6 (the native recorder's curve).
 */
export function levelBands(bins: Uint8Array, count = 7): number[] {
  const used = Math.max(count, Math.floor(bins.length / 2));
  return Array.from({ length: count }, (_, band) => {
    const from = 1 + Math.floor(((used - 1) * band) / count);
    const to = Math.min(1 + Math.floor(((used - 1) * (band + 1)) / count), bins.length);
    let highest = -1;
    for (let bin = from; bin < to; bin += 1) highest = Math.max(highest, bins[bin]!);
    return highest < 0 ? 0 : (highest / 255) ** 0.6;
  });
}
