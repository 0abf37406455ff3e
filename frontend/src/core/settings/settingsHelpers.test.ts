import { describe, expect, it } from 'vitest';
import { FIXED_NOW } from '../testing/createFakePage';
import { formatShortDate } from './formatShortDate';
import { readCustomAvatar } from './readCustomAvatar';
import { retentionToPrune } from './retentionToPrune';

describe('settings helpers', () => {
  it('turns the retention setting into prune arguments', () => {
    expect(retentionToPrune('keep-100')).toEqual({ maxAgeDays: null, maxCount: 100 });
    expect(retentionToPrune('30-days')).toEqual({ maxAgeDays: 30, maxCount: 100 });
    expect(retentionToPrune('off')).toBeNull();
  });

  it('writes a short date in the locale, and leaves a text that is no date alone', () => {
    expect(formatShortDate('2025-06-05T12:00:00.000Z', 'en')).toBe('5 Jun 2025');
    expect(formatShortDate('2025-06-05T12:00:00.000Z', 'de')).toBe('5. Juni 2025');
    expect(formatShortDate('soon', 'fr')).toBe('soon');
  });

  it('reads a custom avatar or says why not', async () => {
    const reading = (dataUrl: string | null) => ({ readDataUrl: async () => dataUrl, now: () => FIXED_NOW });
    const file = { name: 'me.png', size: 1000, type: 'image/png' };
    await expect(readCustomAvatar(file, reading('data:image/png;base64,iVBORw=='))).resolves.toEqual({
      dataUrl: 'data:image/png;base64,iVBORw==', name: 'me.png', updatedAt: '2025-06-01T12:00:00.000Z' });
    await expect(readCustomAvatar({ ...file, size: 1_500_001 }, reading(null))).rejects.toThrow(
      'Choose an image under 1.5 MB.');
    await expect(readCustomAvatar({ ...file, type: 'image/svg+xml' }, reading(null))).rejects.toThrow(
      'Choose a PNG, JPG, WebP, or GIF image.');
    await expect(readCustomAvatar(file, reading(null))).rejects.toThrow('Unable to read avatar image.');
    await expect(readCustomAvatar(file, reading('data:image/png;base64,<>'))).rejects.toThrow(
      'Choose a PNG, JPG, WebP, or GIF image under 1.5 MB.');
  });
});
