import { describe, expect, it } from 'vitest';
import type { QuorvelModel, RunnableTiers } from '../bridge/types/quorvelTypes';
import { sampleModel, sampleTiers } from '../testing/sampleAnswers';
import { en } from '../texts/locales/en';
import { chooseTierCard, markedModel, type TierCardInputs } from './tierCardChoice';

const models: QuorvelModel[] = [
  { ...sampleModel, id: 'base', label: 'Base', sizeLabel: '~142 MB', installed: true, selected: false },
  { ...sampleModel, id: 'small', label: 'Small', sizeLabel: '~466 MB', installed: true, selected: true },
  { ...sampleModel, id: 'medium-q5_0', label: 'Medium', sizeLabel: '~514 MB', installed: false, selected: false },
  { ...sampleModel, id: 'large-v3', label: 'Large', sizeLabel: '', installed: false, selected: false },
];
const slowOutOfBudget: RunnableTiers = { ...sampleTiers, slow: { modelId: 'large-v3', realtimeFactor: 5.26, predicted: true, downloaded: false, withinBudget: false } };
const base: TierCardInputs = { tier: 'medium', tiers: sampleTiers, selectedTier: 'medium', currentModelId: 'small', models, isBusy: false };

describe('choosing a tier card', () => {
  it.each<[string, Partial<TierCardInputs>, unknown]>([
    ['busy: nothing', { tier: 'fast', isBusy: true }, { type: 'none' }],
    ['the active tier: nothing', {}, { type: 'none' }],
    ['a downloaded tier: the change at once', { tier: 'fast' }, { type: 'change' }],
    ['the selected tier whose model is not the current one: the change', { currentModelId: 'base' }, { type: 'change' }],
    [
      'not downloaded: asks to download',
      { tier: 'slow' },
      {
        type: 'confirm',
        confirmation: {
          kind: 'tier-download',
          title: 'Download Quality?',
          body: 'This tier needs medium-q5_0 (~514 MB). Download and switch?',
          confirmLabel: 'Download',
          target: 'slow',
        },
      },
    ],
    [
      'out of budget: warns first, whether downloaded or not',
      { tier: 'slow', tiers: slowOutOfBudget },
      {
        type: 'confirm',
        confirmation: {
          kind: 'tier-warning',
          title: 'Quality may run slowly',
          body: 'large-v3 could take roughly 5.3× realtime on your hardware. 30 seconds of audio may take 158 seconds or more. Continue?',
          confirmLabel: 'Continue',
          target: 'slow',
        },
      },
    ],
  ])('%s', (_name, change, expected) => {
    expect(chooseTierCard({ ...base, ...change }, en.enginePanel, en.tiers)).toEqual(expected);
  });

  it('writes "size unknown" when the model has no size label or is not listed', () => {
    const tiers = { ...sampleTiers, slow: { ...slowOutOfBudget.slow, withinBudget: true } };
    const choice = chooseTierCard({ ...base, tier: 'slow', tiers }, en.enginePanel, en.tiers);
    expect(choice.type === 'confirm' && choice.confirmation.body).toBe('This tier needs large-v3 (size unknown). Download and switch?');
    const unlisted = chooseTierCard({ ...base, tier: 'slow', tiers, models: [] }, en.enginePanel, en.tiers);
    expect(unlisted.type === 'confirm' && unlisted.confirmation.body).toBe('This tier needs large-v3 (size unknown). Download and switch?');
  });

  it('trusts the model list over a stale calibration flag', () => {
    const stale = { ...sampleTiers, fast: { ...sampleTiers.fast, downloaded: true } };
    const deleted = models.map((model) => (model.id === 'base' ? { ...model, installed: false } : model));
    expect(chooseTierCard({ ...base, tier: 'fast', tiers: stale, models: deleted }, en.enginePanel, en.tiers).type).toBe('confirm');
  });
});

describe('markedModel', () => {
  it.each([
    ['download:large-v3-turbo-q5_0', 'download', 'large-v3-turbo-q5_0'],
    ['download:large-v3-turbo', 'download', 'large-v3-turbo'],
    ['select:small', 'download', null],
    ['', 'download', null],
    ['delete:small', 'delete', 'small'],
  ] as const)('%s as %s -> %s', (marker, action, model) => {
    expect(markedModel(marker, action)).toBe(model);
  });

  it('does not mark "large-v3-turbo" while "large-v3-turbo-q5_0" downloads', () => {
    expect(markedModel('download:large-v3-turbo-q5_0', 'download') === 'large-v3-turbo').toBe(false);
  });
});
