import { describe, expect, it, vi } from 'vitest';
import { analyseFit, createFitAnalyser, sampleSize } from './customAvatarFit';
import { FIXED_NOW } from '../testing/createFakePage';
import { de } from '../texts/locales/de';
import { checkAvatarFile, isAvatarDataUrl, normaliseCustomAvatar, readCustomAvatar } from './customAvatar';

/** RGBA pixels of a w x h image whose alpha is given per pixel. */
function image(w: number, h: number, alphaAt: (x: number, y: number) => number) {
  const rgba = new Uint8ClampedArray(w * h * 4);
  for (let y = 0; y < h; y += 1) for (let x = 0; x < w; x += 1) rgba[(y * w + x) * 4 + 3] = alphaAt(x, y);
  return rgba;
}

describe('the user’s own companion image', () => {
  it.each([
    ['a PNG of 1.5 MB', { size: 1_500_000, type: 'image/png' }, null],
    ['a JPEG', { size: 10, type: 'image/jpeg' }, null],
    ['a WebP', { size: 10, type: 'image/webp' }, null],
    ['a GIF', { size: 10, type: 'image/gif' }, null],
    ['one byte too large', { size: 1_500_001, type: 'image/png' }, 'Choose an image under 1.5 MB.'],
    ['an SVG', { size: 10, type: 'image/svg+xml' }, 'Choose a PNG, JPG, WebP, or GIF image.'],
    ['a BMP', { size: 10, type: 'image/bmp' }, 'Choose a PNG, JPG, WebP, or GIF image.'],
    ['a file without a type', { size: 10, type: '' }, 'Choose a PNG, JPG, WebP, or GIF image.'],
  ])('file check: %s', (_case, file, refusal) => {
    expect(checkAvatarFile(file)).toBe(refusal);
  });

  it.each([
    ['a PNG', 'data:image/png;base64,iVBORw0KGgo=', true],
    ['upper-case type', 'DATA:IMAGE/JPEG;BASE64,/9j/4AAQ', true],
    ['padded with blanks', '  data:image/gif;base64,R0lGOD==  ', true],
    ['an SVG', 'data:image/svg+xml;base64,PHN2Zz48L3N2Zz4=', false],
    ['an SVG as text', 'data:image/svg+xml,<svg onload="x()"/>', false],
    ['not base64', 'data:image/png,rawbytes', false],
    ['characters outside base64', 'data:image/png;base64,abc"onerror', false],
    ['a web address', 'https://example.invalid/cat.png', false],
    ['too long', `data:image/png;base64,${'A'.repeat(2_100_064)}`, false],
    ['not a text', 42, false],
  ])('data URL check: %s', (_case, value, accepted) => {
    expect(isAvatarDataUrl(value)).toBe(accepted);
  });

  it('reads a file into a stored record, refusing what the checks refuse', async () => {
    const now = () => new Date('2025-06-01T12:00:00.000Z');
    const file = { size: 20, type: 'image/png', name: 'me.png' };
    await expect(readCustomAvatar(file, async () => 'data:image/png;base64,AAAA', now)).resolves.toEqual({
      dataUrl: 'data:image/png;base64,AAAA',
      name: 'me.png',
      updatedAt: '2025-06-01T12:00:00.000Z',
    });
    await expect(readCustomAvatar({ ...file, type: 'image/svg+xml' }, vi.fn(), now)).rejects.toThrow('Choose a PNG, JPG, WebP, or GIF image.');
    await expect(readCustomAvatar(file, async () => '', now)).rejects.toThrow('Unable to read avatar image.');
    await expect(readCustomAvatar(file, () => Promise.reject(new Error('io')), now)).rejects.toThrow('Unable to read avatar image.');
    // A PNG file whose content says SVG.
    await expect(readCustomAvatar(file, async () => 'data:image/svg+xml;base64,PHN2Zz4=', now)).rejects.toThrow(
      'Choose a PNG, JPG, WebP, or GIF image under 1.5 MB.',
    );
  });

  it.each([
    ['no language known', undefined, 'Custom avatar'],
    ['German', de.characters.customAvatarName, de.characters.customAvatarName],
  ])('names an image stored without a name in the display language: %s', (_case, fallbackName, expected) => {
    expect(normaliseCustomAvatar({ dataUrl: 'data:image/png;base64,AAAA', name: ' ' }, fallbackName)?.name).toBe(expected);
    expect(de.characters.customAvatarName).not.toBe('Custom avatar');
  });

  it('reads a custom avatar or says why not', async () => {
    const reading = (dataUrl: string | null) => async () => dataUrl;
    const now = () => new Date(FIXED_NOW);
    const file = { name: 'me.png', size: 1000, type: 'image/png' };
    await expect(readCustomAvatar(file, reading('data:image/png;base64,iVBORw=='), now)).resolves.toEqual({
      dataUrl: 'data:image/png;base64,iVBORw==', name: 'me.png', updatedAt: '2025-06-01T12:00:00.000Z' });
    await expect(readCustomAvatar({ ...file, size: 1_500_001 }, reading(null), now)).rejects.toThrow(
      'Choose an image under 1.5 MB.');
    await expect(readCustomAvatar({ ...file, type: 'image/svg+xml' }, reading(null), now)).rejects.toThrow(
      'Choose a PNG, JPG, WebP, or GIF image.');
    await expect(readCustomAvatar(file, reading(null), now)).rejects.toThrow('Unable to read avatar image.');
    await expect(readCustomAvatar(file, reading('data:image/png;base64,<>'), now)).rejects.toThrow(
      'Choose a PNG, JPG, WebP, or GIF image under 1.5 MB.');
    // In the display language it is given.
    await expect(readCustomAvatar({ ...file, size: 1_500_001 }, reading(null), now, de.characters)).rejects.toThrow(de.characters.avatarTooLarge);
    await expect(readCustomAvatar(file, reading(null), now, de.characters)).rejects.toThrow(de.characters.avatarUnreadable);
  });

  it.each([
    ['a fully opaque photo', 40, 30, () => 255, { mode: 'cover' }],
    ['a photo with a few clear pixels inside', 40, 40, (x: number, y: number) => (x === 20 && y === 20 ? 0 : 255), { mode: 'cover' }],
    ['a clear image without content', 20, 20, () => 10, { mode: 'cover' }],
    ['a centred disc on a clear background', 40, 40, (x: number, y: number) => (Math.hypot(x + 0.5 - 20, y + 0.5 - 20) < 16 ? 255 : 0),
      { mode: 'fit', scale: expect.closeTo((0.97 * 40) / (2 * 16), 1), tx: 0, ty: 0 }],
    ['a tiny logo in a large clear canvas', 96, 96, (x: number, y: number) => (x >= 10 && x < 14 && y >= 10 && y < 14 ? 255 : 0),
      { mode: 'fit', scale: 2.5, tx: expect.closeTo((-2.5 * (12 - 48) * 100) / 96, 5), ty: expect.closeTo((-2.5 * (12 - 48) * 100) / 96, 5) }],
  ])('fit of %s', (_case, w, h, alphaAt, expected) => {
    expect(analyseFit(image(w, h, alphaAt), w, h)).toEqual(expected);
  });

  it('samples at most 96 pixels on the longer side and analyses each image once', async () => {
    expect(sampleSize(1000, 500)).toEqual({ width: 96, height: 48 });
    expect(sampleSize(50, 2)).toEqual({ width: 50, height: 2 });
    expect(sampleSize(4000, 10)).toEqual({ width: 96, height: 1 });
    const read = vi.fn(async () => ({ rgba: image(2, 2, () => 255), width: 2, height: 2 }));
    const analyse = createFitAnalyser(read);
    await analyse('data:image/png;base64,AA');
    await analyse('data:image/png;base64,AA');
    expect(read).toHaveBeenCalledTimes(1);
    const failing = createFitAnalyser(() => Promise.reject(new Error('decode failed')));
    await expect(failing('data:image/png;base64,BB')).resolves.toEqual({ mode: 'cover' });
  });
});
