import { describe, expect, it } from 'vitest';
import type { QuorvelModel } from '../bridge/types/quorvelTypes';
import { sampleModel, sampleTiers } from '../testing/sampleAnswers';
import { en } from '../texts/locales/en';
import { formatModelSize, formatSpeed, ramLabel, smallerModelThan, splitDownloadError, tierNamesFor } from './downloadFormat';

const catalogue: QuorvelModel[] = ['tiny', 'base', 'small', 'medium-q5_0', 'large-v3-turbo-q5_0', 'large-v3-turbo', 'large-v3'].map(
  (id) => ({ ...sampleModel, id, label: id.toUpperCase(), installed: false, selected: false }),
);

describe('formatModelSize', () => {
  it.each([
    [0, '0 MB'],
    [148_897_792, '142 MB'],
    [1_677_721_600, '1.6 GB'],
    // 1023.4 MB stays in megabytes; 1023.5 MB rounds to 1024 and is written in gigabytes.
    [1023.4 * 1_048_576, '1023 MB'],
    [1023.5 * 1_048_576, '1.0 GB'],
    [1_073_741_823, '1.0 GB'],
    [1_073_741_824, '1.0 GB'],
    [3_095_033_483, '2.9 GB'],
  ])('%d bytes -> %s', (bytes, text) => {
    expect(formatModelSize(bytes)).toBe(text);
  });
});

describe('formatSpeed', () => {
  it.each([
    [1_048_576 / 1000, '1.0 MB/s'],
    [(12.3 * 1_048_576) / 1000, '12.3 MB/s'],
    [0.5, '0.0 MB/s'],
  ])('%d bytes per ms -> %s', (rate, text) => {
    expect(formatSpeed(rate)).toBe(text);
  });
});

describe('splitDownloadError', () => {
  it.each([
    ['The model download could not be completed.', 'The model download could not be completed.', null],
    ['Download failed.\nDetails: HTTP 503 from mirror', 'Download failed.', 'HTTP 503 from mirror'],
    // Only the first "Details: " line cuts; a later one stays in the detail.
    ['Failed.\nDetails: a\nDetails: b', 'Failed.', 'a\nDetails: b'],
    // "Details: " without a line break before it is part of the headline.
    ['Failed. Details: none', 'Failed. Details: none', null],
    ['Failed.\nDetails: ', 'Failed.', ''],
  ])('%j', (text, headline, detail) => {
    expect(splitDownloadError(text)).toEqual({ headline, detail });
  });
});

describe('smallerModelThan', () => {
  it.each([
    ['small', 'base'],
    ['large-v3', 'large-v3-turbo'],
    ['tiny', null],
    ['unknown', null],
  ])('%s -> %s', (id, smaller) => {
    expect(smallerModelThan(catalogue, id)?.id ?? null).toBe(smaller);
  });
});

describe('ramLabel and tierNamesFor', () => {
  it.each([
    [17_179_869_184, '16 GB RAM'],
    [8_300_000_000, '8 GB RAM'],
    [0, 'RAM unknown'],
    [null, 'RAM unknown'],
    [undefined, 'RAM unknown'],
  ])('ramLabel(%s) -> %s', (bytes, text) => {
    expect(ramLabel(bytes, en.enginePanel)).toBe(text);
  });

  it('names every tier that holds the model, in the order fast, medium, slow', () => {
    const tiers = { ...sampleTiers, fast: { ...sampleTiers.fast, modelId: 'small' } };
    expect(tierNamesFor('small', tiers, en.tiers)).toBe('Fast, Medium');
    expect(tierNamesFor('medium-q5_0', tiers, en.tiers)).toBe('Quality');
    expect(tierNamesFor('tiny', tiers, en.tiers)).toBe('');
  });
});
