import { describe, expect, it } from 'vitest';
import { formatShortDate } from './formatShortDate';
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
});
