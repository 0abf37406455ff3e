import { describe, expect, it } from 'vitest';
import type { QuorvelModel, RunnableTiers } from '../bridge/types/quorvelTypes';
import { hotkeyFailureSentence } from '../hotkeys/hotkeyFailureSentence';
import { en } from '../texts/locales/en';
import { sampleModel, sampleStatus, sampleTiers } from '../testing/sampleAnswers';
import { accelerationLabel } from './accelerationLabel';
import { modelLabelFromId, tierModelLabel } from './modelLabelFromId';
import { tierReadinessPieces } from './tierReadiness';

describe('modelLabelFromId', () => {
  it.each([
    ['large-v3-turbo-q5_0', 'Large v3 Turbo Q5 0'],
    ['medium-q5_0', 'Medium Q5 0'],
    ['tiny', 'Tiny'],
    ['GGML-large-V3', 'Large v3'],
    ['ggml-small.en-q8', 'Small.en Q8'],
    ['base--v2__Q8', 'Base v2 Q8'],
    ['distil-largeV3', 'Distil LargeV3'],
    ['', ''],
  ])('%j reads %j', (id, label) => {
    expect(modelLabelFromId(id)).toBe(label);
  });
});

describe('tierModelLabel', () => {
  const model = (id: string, label: string): QuorvelModel => ({ ...sampleModel, id, label, selected: false });
  const sources = { models: [model('base', 'Base'), model('small', '')], selectedModel: null, status: sampleStatus, tierNames: en.tiers };

  it.each([
    ['the listed model\'s label', 'base', sources, 'Base'],
    ['the selected model when the list lacks it', 'tiny', { ...sources, selectedModel: model('tiny', 'Tiny (selected)') }, 'Tiny (selected)'],
    ['the engine\'s name for an unlabelled model', 'small', sources, 'Small'],
    ['a label made from the id', 'large-v3-turbo', sources, 'Large v3 Turbo'],
    ['the tier name without any model', '', sources, 'Quality'],
    ['the id when the engine names another model', 'small', { ...sources, status: { modelId: 'base', modelName: 'Base' } }, 'Small'],
  ])('%s', (_, modelId, given, expected) => {
    expect(tierModelLabel(modelId === '' ? 'slow' : 'fast', { modelId }, given)).toBe(expected);
  });
});

describe('accelerationLabel', () => {
  const w = en.workbench;
  it.each([
    ['metal', 'gpu-active', undefined, 'Metal GPU active'],
    ['vulkan', 'gpu-active', 'Vulkan (RADV)', 'Vulkan GPU active'],
    ['cuda', 'gpu-active', 'CUDA GPU', 'CUDA GPU'],
    ['cuda', 'gpu-active', '', 'CPU optimized'],
    ['cpu', 'gpu-detected-cpu-active', 'x', 'GPU detected, CPU active'],
    ['vulkan', 'gpu-check-needed', 'x', 'GPU detected, testing on setup'],
    ['vulkan', 'cpu-active', 'Vulkan', 'CPU optimized'],
    ['cpu', 'something-new', 'GPU detected: Intel UHD', 'GPU detected: Intel UHD'],
    ['cpu', '', null, 'CPU optimized'],
  ])('%s with %s and fallback %j reads %j', (backend, status, fallback, expected) => {
    expect(accelerationLabel(w, backend, status, fallback)).toBe(expected);
  });
});

describe('the tier readiness sentence', () => {
  const within = (fast: boolean, medium: boolean, slow: boolean): RunnableTiers => ({
    ...sampleTiers,
    fast: { ...sampleTiers.fast, withinBudget: fast },
    medium: { ...sampleTiers.medium, withinBudget: medium },
    slow: { ...sampleTiers.slow, withinBudget: slow },
  });
  const sentence = (tiers: RunnableTiers) =>
    tierReadinessPieces(tiers, en)
      .map((piece) => (piece.strong ? `**${piece.text}**` : piece.text))
      .join(' ');

  it.each([
    [[false, true, false], 'Your computer can run **Medium** smoothly. Other tiers may run slowly on this hardware. Quality may run slowly on this hardware.'],
    [[true, true, false], 'Your computer can run **Medium** smoothly. Fast is also available. Quality may run slowly on this hardware.'],
    [[true, true, true], 'Your computer can run **Medium** smoothly. Fast and Quality are also available.'],
    [[false, false, false], 'Your recommended **Medium** tier is ready, but it may run slowly. Other tiers may run slowly on this hardware. Quality may run slowly on this hardware.'],
    [[false, false, true], 'Your recommended **Medium** tier is ready, but it may run slowly. Quality is also available.'],
  ] as const)('fast, medium, slow within budget %j', ([fast, medium, slow], expected) => {
    expect(sentence(within(fast, medium, slow))).toBe(expected);
  });
});

describe('the hotkey failure banner', () => {
  const dictation = { role: 'dictation', shortcut: 'CommandOrControl+Shift+Space', message: '' } as const;
  const pasteLast = { role: 'pasteLast', shortcut: 'CommandOrControl+Shift+V', message: 'Another application holds it.' } as const;
  it.each([
    [[pasteLast, dictation], 'Dictation hotkey Ctrl+Shift+Space could not be reserved.'],
    [[pasteLast], 'Paste Last hotkey Ctrl+Shift+V could not be reserved — dictation remains ready. Another application holds it.'],
    [[{ ...dictation, shortcut: 'Super+Alt+D', message: 'Taken.' }], 'Dictation hotkey Super+Alt+D could not be reserved. Taken.'],
    [[{ role: 'other', shortcut: 'F5', message: 'x' }], 'A global hotkey is unavailable.'],
  ])('%j', (failures, expected) => {
    expect(hotkeyFailureSentence(failures as never, 'linux', en)).toBe(expected);
  });
});
