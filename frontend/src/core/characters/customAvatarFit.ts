// How the user's own image sits in the pet's circle: a photo fills it; a
// cut-out on a transparent background is centred and scaled so that its
// farthest opaque pixel lies at 97 % of the radius.

export type CustomAvatarFit = { mode: 'cover' } | { mode: 'fit'; scale: number; tx: number; ty: number };

export const COVER: CustomAvatarFit = Object.freeze({ mode: 'cover' });

const kClearAlpha = 128;
const kContentAlpha = 40;
const kClearShare = 0.05;
export const FIT_SAMPLE_SIZE = 96;

/** The size the image is sampled at: at most 96 pixels on its longer side. */
export function sampleSize(width: number, height: number): { width: number; height: number } {
  const factor = Math.min(1, FIT_SAMPLE_SIZE / Math.max(width, height));
  return { width: Math.max(1, Math.round(width * factor)), height: Math.max(1, Math.round(height * factor)) };
}

/** The fit of an image from its RGBA pixels (row by row, 4 bytes each). */
export function analyseFit(rgba: ArrayLike<number>, w: number, h: number): CustomAvatarFit {
  const alpha = (x: number, y: number) => rgba[(y * w + x) * 4 + 3]!;
  let clear = 0;
  let isBorderClear = false;
  let minX = Infinity;
  let minY = Infinity;
  let maxX = -Infinity;
  let maxY = -Infinity;
  for (let y = 0; y < h; y += 1) {
    for (let x = 0; x < w; x += 1) {
      const a = alpha(x, y);
      if (a < kClearAlpha) {
        clear += 1;
        if (x === 0 || y === 0 || x === w - 1 || y === h - 1) isBorderClear = true;
      }
      if (a >= kContentAlpha) {
        minX = Math.min(minX, x);
        maxX = Math.max(maxX, x);
        minY = Math.min(minY, y);
        maxY = Math.max(maxY, y);
      }
    }
  }
  if (!isBorderClear && clear < kClearShare * w * h) return COVER;
  if (minX === Infinity) return COVER;
  const cx = (minX + maxX + 1) / 2;
  const cy = (minY + maxY + 1) / 2;
  let farthest = 0;
  for (let y = minY; y <= maxY; y += 1) {
    for (let x = minX; x <= maxX; x += 1) {
      if (alpha(x, y) >= kContentAlpha) farthest = Math.max(farthest, Math.hypot(x + 0.5 - cx, y + 0.5 - cy));
    }
  }
  const radius = farthest + 0.5;
  const longest = Math.max(w, h);
  const scale = Math.min(2.5, Math.max(0.6, (0.97 * longest) / (2 * radius)));
  // (+ 0 turns a centred -0 into 0.)
  return { mode: 'fit', scale, tx: (-scale * (cx - w / 2) * 100) / longest + 0, ty: (-scale * (cy - h / 2) * 100) / longest + 0 };
}

/** Decodes an image and reads its pixels at the sample size; injected so the analysis runs without a page. */
export type ReadImagePixels = (dataUrl: string) => Promise<{ rgba: ArrayLike<number>; width: number; height: number }>;

/**
 * The fit of each image, analysed once per data URL for the life of the
 * page; any failure gives "cover".
 */
export function createFitAnalyser(readPixels: ReadImagePixels) {
  const results = new Map<string, Promise<CustomAvatarFit>>();
  return (dataUrl: string): Promise<CustomAvatarFit> => {
    let result = results.get(dataUrl);
    if (result === undefined) {
      result = readPixels(dataUrl).then(
        ({ rgba, width, height }) => analyseFit(rgba, width, height),
        () => COVER,
      ).catch(() => COVER);
      results.set(dataUrl, result);
    }
    return result;
  };
}
