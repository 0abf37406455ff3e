import { describe, expect, it } from 'vitest';
import type { QuorvelStatus } from '../bridge/types/quorvelTypes';
import type { SpeedTier } from '../settings/settingsRecord';
import { createRootHarness, type AnswerTable, type RootHarness } from '../testing/createRootHarness';
import { deferred } from '../testing/deferred';
import { recordedFailure } from '../testing/recordedEnvelopes';
import * as samples from '../testing/sampleAnswers';
import { en } from '../texts/locales/en';

const texts = en.mainRoot.engine;
const readyWith = (modelId: string): QuorvelStatus => ({ ...samples.sampleStatus, modelId, modelName: modelId });
const fail = (message: string) => () => {
  throw message === '' ? new Error('') : { ok: false, error: message, kind: 'other' };
};
const kOwnText = recordedFailure('network').error;

/** A working engine whose operations answer for the model they are given. */
const engineShell = (extra: AnswerTable = {}): AnswerTable => ({
  download_quorvel_model: (call) => readyWith(call.args['modelId'] as string),
  select_quorvel_model: (call) => readyWith(call.args['modelId'] as string),
  delete_quorvel_model: () => samples.sampleStatus,
  import_quorvel_model: (call) => readyWith(call.args['modelId'] as string),
  benchmark_tier: () => 0.5,
  finalize_calibration: () => ({ ...samples.sampleTiers, fingerprint: 'b'.repeat(64) }),
  rerun_benchmark: () => null,
  ...extra,
});

const engineCalls = (harness: RootHarness, from: number) =>
  harness.bridge.calls.slice(from).map((call) => call.command).filter((command) => !command.startsWith('plugin:') && command !== 'tray_set_status');

async function engineHarness(answers: AnswerTable = {}, inShell = true) {
  const harness = await createRootHarness({ answers: engineShell(answers), inShell });
  return { ...harness, from: harness.bridge.calls.length };
}

const events = (harness: RootHarness) => harness.statistics.emit.mock.calls.map(([event]) => event);

describe('changing the speed tier', () => {
  it.each<[SpeedTier, string[], string]>([
    // The model list has "small" installed and selected: nothing to download or activate.
    ['medium', [], 'small'],
    // "base" is not installed: downloaded, measured, written, then selected.
    ['fast', ['download_quorvel_model', 'quorvel_models', 'benchmark_tier', 'write_runnable_tiers', 'select_quorvel_model', 'quorvel_models'], 'base'],
    ['slow', ['download_quorvel_model', 'quorvel_models', 'benchmark_tier', 'write_runnable_tiers', 'select_quorvel_model', 'quorvel_models'], 'medium-q5_0'],
  ])('%s', async (tier, calls, model) => {
    const harness = await engineHarness();
    await harness.root.actions.changeTier(tier);
    expect(engineCalls(harness, harness.from)).toEqual(calls);
    expect(harness.root.settings.getSnapshot().selectedTier).toBe(tier);
    expect(harness.root.state.getSnapshot().modelOperation).toBe('');
    if (calls.length > 0) {
      expect(events(harness)).toEqual(['model_download_started', 'model_download_completed', 'benchmark_completed']);
      const tiers = harness.root.state.getSnapshot().tiers;
      expect(tiers[tier]).toMatchObject({ modelId: model, realtimeFactor: 0.5, predicted: false, downloaded: true, withinBudget: true });
      expect(harness.bridge.calls.find((call) => call.command === 'write_runnable_tiers')?.args['tiers']).toEqual(tiers);
      expect(harness.root.engine.engineStatus.getSnapshot()).toMatchObject({ value: { modelId: model } });
    }
  });

  it('a medium model that is missing is calibrated by the engine', async () => {
    const harness = await engineHarness({ quorvel_models: () => [{ ...samples.sampleModel, installed: false }] });
    await harness.root.actions.changeTier('medium');
    // The download leaves its model selected: nothing more to activate.
    expect(engineCalls(harness, harness.from)).toEqual(['download_quorvel_model', 'quorvel_models', 'benchmark_tier', 'finalize_calibration']);
    expect(harness.root.state.getSnapshot().tiers.fingerprint).toBe('b'.repeat(64));
  });

  it('a model the calibration still calls downloaded but the list does not have is downloaded again', async () => {
    const harness = await engineHarness({ runnable_tiers: () => ({ ...samples.sampleTiers, fast: { ...samples.sampleTiers.fast, downloaded: true } }) });
    await harness.root.actions.changeTier('fast');
    expect(engineCalls(harness, harness.from)[0]).toBe('download_quorvel_model');
  });

  it.each([
    ['a paused download', { download_quorvel_model: () => ({ ...samples.sampleStatus, ready: false, modelId: 'large-v3' }) }, texts.downloadPaused, false],
    ['a download of another model', { download_quorvel_model: () => readyWith('small') }, texts.downloadPaused, false],
    ['a failed download with its text', { download_quorvel_model: fail(kOwnText) }, kOwnText, true],
    ['a failed download without text', { download_quorvel_model: fail('') }, texts.switchTierFailed, true],
    ['a failed measurement', { benchmark_tier: fail('') }, texts.switchTierFailed, true],
    ['a failed activation with its text', { select_quorvel_model: fail(kOwnText) }, kOwnText, false],
    ['a failed activation without text', { select_quorvel_model: fail('') }, texts.activateTierFailed, false],
  ])('%s sends the tier back and says why', async (_case, answers, message, reportsFailure) => {
    const harness = await engineHarness(answers);
    await harness.root.actions.changeTier('slow');
    expect(harness.root.settings.getSnapshot().selectedTier).toBe('medium');
    expect(harness.stored().selectedTier).toBe('medium');
    expect(harness.root.dictation.getSnapshot()).toMatchObject({ statusMessage: message, phase: 'idle' });
    expect(harness.root.state.getSnapshot().modelOperation).toBe('');
    expect(events(harness).includes('model_download_failed')).toBe(reportsFailure);
    if (reportsFailure) {
      expect(harness.statistics.emit).toHaveBeenCalledWith('model_download_failed', { modelTier: 'slow', modelId: 'medium-q5_0', errorCode: 'model_download_failed' });
    }
  });

  it('runs one model operation at a time: a second one meanwhile is refused', async () => {
    const download = deferred<QuorvelStatus>();
    let downloads = 0;
    const harness = await engineHarness({
      download_quorvel_model: (call) => (downloads++ === 0 ? download.promise : readyWith(call.args['modelId'] as string)),
    });
    const slow = harness.root.actions.changeTier('slow');
    expect(harness.root.state.getSnapshot().modelOperation).toBe('download:medium-q5_0');
    await harness.root.actions.changeTier('fast');
    await harness.root.actions.runModelAction('delete', 'small');
    expect(harness.root.dictation.getSnapshot().statusMessage).toBe(texts.modelBusy);
    expect(harness.root.state.getSnapshot().modelOperation).toBe('download:medium-q5_0');
    download.resolve({ ...samples.sampleStatus, ready: false, modelId: 'medium-q5_0' });
    await slow;
    expect(harness.root.settings.getSnapshot().selectedTier).toBe('medium');
    expect(engineCalls(harness, harness.from).filter((command) => command.endsWith('_quorvel_model'))).toEqual(['download_quorvel_model']);
    await harness.root.actions.changeTier('fast');
    expect(harness.root.settings.getSnapshot().selectedTier).toBe('fast');
  });

  it('in the browser preview the status only takes the tier\'s model', async () => {
    const harness = await engineHarness({ quorvel_models: () => [samples.sampleModel, { ...samples.sampleModel, id: 'base', label: 'Base', selected: false }] }, false);
    await harness.root.actions.changeTier('fast');
    expect(engineCalls(harness, harness.from)).not.toContain('select_quorvel_model');
    expect(harness.root.engine.engineStatus.getSnapshot()).toMatchObject({ value: { modelId: 'base', modelName: 'Base' } });
  });
});

describe('re-running the calibration', () => {
  it('measures the medium model and replaces the tiers', async () => {
    const harness = await engineHarness();
    await harness.root.actions.rerunCalibration();
    expect(engineCalls(harness, harness.from)).toEqual(['rerun_benchmark', 'benchmark_tier', 'finalize_calibration']);
    expect(harness.bridge.calls.find((call) => call.command === 'finalize_calibration')?.args).toEqual({ measuredMediumRtf: 0.5, mediumModelId: 'small' });
    expect(harness.root.state.getSnapshot()).toMatchObject({ recalibration: { status: 'idle', error: '' }, tiers: { fingerprint: 'b'.repeat(64) } });
  });

  it.each([
    ['the medium model is not installed: the calibration is kept', { quorvel_models: () => [] }, texts.installModelFirst, []],
    ['the measurement fails with its text', { benchmark_tier: fail(kOwnText) }, kOwnText, ['rerun_benchmark', 'benchmark_tier']],
    ['the measurement fails without text', { benchmark_tier: fail('') }, texts.rerunFailed, ['rerun_benchmark', 'benchmark_tier']],
  ])('%s', async (_case, answers, error, calls) => {
    const harness = await engineHarness(answers);
    await harness.root.actions.rerunCalibration();
    expect(engineCalls(harness, harness.from)).toEqual(calls);
    expect(harness.root.state.getSnapshot()).toMatchObject({ recalibration: { status: 'error', error }, tiers: samples.sampleTiers });
  });
});

describe('model operations', () => {
  it.each([
    ['select', 'base', {}, 'select_quorvel_model', texts.modelSelected, 'fast'],
    ['download', 'large-v3', {}, 'download_quorvel_model', texts.modelDownloaded, 'medium'],
    ['download', 'medium-q5_0', { download_quorvel_model: () => ({ ...samples.sampleStatus, ready: false }) }, 'download_quorvel_model', texts.downloadPaused, 'medium'],
    ['download', 'medium-q5_0', {}, 'download_quorvel_model', texts.modelDownloaded, 'slow'],
    ['delete', 'base', {}, 'delete_quorvel_model', texts.modelDeleted, 'medium'],
  ] as const)('%s %s', async (action, modelId, answers, command, message, tier) => {
    const harness = await engineHarness(answers);
    const markers: string[] = [];
    harness.root.state.subscribe(() => markers.push(harness.root.state.getSnapshot().modelOperation));
    await harness.root.actions.runModelAction(action, modelId);
    expect(engineCalls(harness, harness.from)).toEqual([command, 'quorvel_models']);
    expect(harness.root.dictation.getSnapshot().statusMessage).toBe(message);
    expect(harness.root.settings.getSnapshot().selectedTier).toBe(tier);
    expect(markers).toEqual([`${action}:${modelId}`, '']);
  });

  it.each([
    ['with its text', fail(kOwnText), kOwnText],
    ['without text', fail(''), texts.modelOperationFailed],
  ])('a failed operation %s', async (_case, answer, message) => {
    const harness = await engineHarness({ delete_quorvel_model: answer });
    await harness.root.actions.runModelAction('delete', 'small');
    expect(harness.root.dictation.getSnapshot().statusMessage).toBe(message);
    expect(harness.root.state.getSnapshot().modelOperation).toBe('');
  });

  it.each([
    ['a blank path', '  ', {}, texts.importPathMissing, []],
    ['a file', ' /tmp/ggml-base.bin ', {}, texts.modelImported, ['import_quorvel_model', 'quorvel_models']],
    ['a refused file with its text', '/tmp/x.bin', { import_quorvel_model: fail(kOwnText) }, kOwnText, ['import_quorvel_model']],
    ['a refused file without text', '/tmp/x.bin', { import_quorvel_model: fail('') }, texts.importFailed, ['import_quorvel_model']],
  ])('importing %s', async (_case, path, answers, message, calls) => {
    const harness = await engineHarness(answers);
    await harness.root.actions.importLocalModel('base', path);
    expect(engineCalls(harness, harness.from)).toEqual(calls);
    expect(harness.root.dictation.getSnapshot().statusMessage).toBe(message);
    if (calls.length === 2) {
      expect(harness.bridge.calls.find((call) => call.command === 'import_quorvel_model')?.args).toEqual({ modelId: 'base', sourcePath: '/tmp/ggml-base.bin' });
      expect(harness.root.settings.getSnapshot().selectedTier).toBe('fast');
    }
  });

  it.each([
    ['opens', {}, texts.permissionPaneOpened],
    ['fails with its text', { open_permission_settings: fail(kOwnText) }, kOwnText],
    ['fails without text', { open_permission_settings: fail('') }, texts.permissionPaneFailed],
  ])('the permission pane %s', async (_case, answers, message) => {
    const harness = await engineHarness(answers);
    await harness.root.actions.openPermissionPane('microphone');
    expect(harness.root.dictation.getSnapshot().statusMessage).toBe(message);
  });
});
