import { describe, expect, it } from 'vitest';
import { en } from '../texts/locales/en';
import { sampleHardware, sampleModel, sampleStatus, sampleTiers } from '../testing/sampleAnswers';
import { sampleWorkbenchInputs } from '../testing/sampleWorkbenchInputs';
import { describeCountLine, describeWorkbench, type WorkbenchInputs } from './describeWorkbench';

const base = sampleWorkbenchInputs;
const describe_ = (change: Partial<WorkbenchInputs>) => describeWorkbench({ ...base, ...change }, en);

describe('the dictation view, derived from its inputs', () => {
  it('shows a calibrated local setup with Linux key labels', () => {
    expect(describe_({})).toMatchObject({
      speedLabel: 'Medium',
      modelLabel: 'Small',
      processingLabel: 'Balanced',
      accelerationText: 'CPU optimized',
      dictationKey: 'Ctrl+Shift+Space',
      pasteLastKey: 'Ctrl+Shift+V',
      firstTip: 'Start / stop dictation',
      callout: { headline: 'Hestora is ready', detail: 'Audio stays on this device.' },
      readinessChip: 'Engine ready',
    });
    expect(describeCountLine(base, en)).toBe('0 words · Ctrl+Shift+Space ready');
    expect(describe_({}).tierOptions.map((option) => [option.tier, option.modelLabel, option.accessibleLabel, option.isSelected])).toEqual([
      ['fast', 'Base', 'Fast, Model: Base', false],
      ['medium', 'Small', 'Medium, Model: Small', true],
      ['slow', 'Medium Q5 0', 'Quality, Model: Medium Q5 0', false],
    ]);
  });

  it.each([
    ['never calibrated', { runnableTiers: { ...sampleTiers, benchmarkedAt: '' } }, 'Medium · not measured'],
    ['never calibrated, another model', { runnableTiers: { ...sampleTiers, benchmarkedAt: '' }, selectedTier: 'fast' }, 'Fast · not measured'],
    ['a model outside the tiers', { selectedModel: { ...sampleModel, id: 'tiny', label: 'Tiny' } }, 'Advanced'],
    ['no model at all', { selectedModel: null, quorvelStatus: { ...sampleStatus, modelId: '', modelName: '' } }, 'Advanced'],
  ] as const)('speed label: %s', (_, change, expected) => {
    expect(describe_(change as Partial<WorkbenchInputs>).speedLabel).toBe(expected);
  });

  it('marks no tier selected for a model outside the tiers', () => {
    const options = describe_({ selectedModel: { ...sampleModel, id: 'tiny', label: 'Tiny' } }).tierOptions;
    expect(options.filter((option) => option.isSelected)).toEqual([]);
  });

  it.each([
    ['the selected model', {}, 'Small'],
    ['an empty selected label', { selectedModel: { ...sampleModel, label: '' } }, '—'],
    ['the engine\'s model name', { selectedModel: null, quorvelStatus: { ...sampleStatus, modelName: 'Small (engine)' } }, 'Small (engine)'],
    ['nothing known', { selectedModel: null, quorvelStatus: { ...sampleStatus, modelId: '', modelName: '' } }, '—'],
  ] as const)('model label: %s', (_, change, expected) => {
    expect(describe_(change as Partial<WorkbenchInputs>).modelLabel).toBe(expected);
  });

  it.each([
    ['Vulkan active', { backend: 'vulkan', accelerationStatus: 'gpu-active' }, null, 'Vulkan GPU active'],
    ['an unknown GPU path names its backend label', { backend: 'cuda', accelerationStatus: 'gpu-active', backendLabel: 'CUDA' }, null, 'CUDA'],
    ['else the first accelerator', { backend: 'cuda', accelerationStatus: 'gpu-active', backendLabel: '' }, ['Intel UHD 620'], 'GPU detected: Intel UHD 620'],
  ] as const)('acceleration: %s', (_, status, accelerators, expected) => {
    const hardwareProfile = accelerators === null ? sampleHardware : { ...sampleHardware, accelerators: [...accelerators] };
    expect(describe_({ quorvelStatus: { ...sampleStatus, ...status } as never, hardwareProfile }).accelerationText).toBe(expected);
  });

  it.each([
    ['ready, local', {}, 'Hestora is ready', 'Audio stays on this device.'],
    ['ready, Nimbrel', { transcriptionMode: 'nimbrel' }, 'Nimbrel is ready', 'Uploads audio for faster transcription.'],
    ['recording locally, switched to Nimbrel', { activeEngine: 'local', isDictating: true, transcriptionMode: 'nimbrel' },
      'Current recording: Local · stays on this device', 'Next recording: Nimbrel'],
    ['transcribing locally', { activeEngine: 'local' }, 'Current recording: Local · transcribing on this device', 'Audio stays on this device.'],
    ['recording with Nimbrel', { activeEngine: 'nimbrel', isDictating: true, transcriptionMode: 'nimbrel' },
      'Current recording: Nimbrel · uploads when you stop', 'Uploads audio for faster transcription.'],
    ['transcribing with Nimbrel, switched to local', { activeEngine: 'nimbrel' },
      'Current recording: Nimbrel · transcribing in the cloud', 'Next recording: Local'],
  ] as const)('callout: %s', (_, change, headline, detail) => {
    expect(describe_(change as Partial<WorkbenchInputs>).callout).toEqual({ headline, detail });
  });

  it.each([
    ['one word', { liveText: 'hello' }, '1 word · Ctrl+Shift+Space ready'],
    ['Japanese counts characters', { liveText: 'こんにちは 世界', language: 'ja' }, '7 characters · Ctrl+Shift+Space ready'],
    ['one character', { liveText: '字', language: 'zh' }, '1 character · Ctrl+Shift+Space ready'],
    ['with a paste status', { liveText: 'two words', pasteStatus: 'Pasted' }, '2 words · Ctrl+Shift+Space ready · Pasted'],
  ] as const)('count line: %s', (_, change, expected) => {
    expect(describeCountLine({ ...base, ...(change as Partial<WorkbenchInputs>) }, en)).toBe(expected);
  });

  it('offers no tier in Nimbrel mode or when none is within budget', () => {
    const none = { ...sampleTiers };
    for (const tier of ['fast', 'medium', 'slow'] as const) none[tier] = { ...none[tier], withinBudget: false };
    expect(describe_({ transcriptionMode: 'nimbrel' }).tierOptions).toEqual([]);
    expect(describe_({ runnableTiers: none }).tierOptions).toEqual([]);
  });

  it.each([
    ['hold mode', { hotkeys: { ...base.hotkeys, activationMode: 'hold' } }, 'firstTip', 'Hold and speak'],
    ['setup needed', { quorvelStatus: { ...sampleStatus, ready: false } }, 'readinessChip', 'Engine setup needed'],
    ['Nimbrel mode', { transcriptionMode: 'nimbrel', quorvelStatus: { ...sampleStatus, ready: false } }, 'readinessChip', 'Nimbrel ready'],
    ['a blank paste-last key', { hotkeys: { ...base.hotkeys, pasteLast: '' } }, 'pasteLastKey', 'Unset'],
  ] as const)('%s', (_, change, key, expected) => {
    expect(describe_(change as Partial<WorkbenchInputs>)[key]).toBe(expected);
  });
});
