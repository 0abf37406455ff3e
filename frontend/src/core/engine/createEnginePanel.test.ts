import { describe, expect, it, vi } from 'vitest';
import type { QuorvelModel } from '../bridge/types/quorvelTypes';
import { sampleModel, sampleTiers } from '../testing/sampleAnswers';
import { en } from '../texts/locales/en';
import { createEnginePanel, modelForFileName, type EngineView } from './createEnginePanel';
import type { DownloadTracker } from './trackDownloadProgress';

const models: QuorvelModel[] = ['tiny', 'base', 'small', 'medium-q5_0', 'large-v3'].map((id) => ({
  ...sampleModel,
  id,
  label: id,
  installed: id === 'small' || id === 'base',
  selected: id === 'small',
}));
const view: EngineView = { tiers: sampleTiers, selectedTier: 'medium', currentModelId: 'small', models, isBusy: false };

function setUp(chosen: string | null | Error = null) {
  const operations = {
    changeTier: vi.fn(async () => {}),
    runModelAction: vi.fn(async () => {}),
    importLocalModel: vi.fn(async () => {}),
    chooseModelFile: vi.fn(async () => {
      if (chosen instanceof Error) throw chosen;
      return chosen;
    }),
  };
  const downloads = { clearFailure: vi.fn() } as unknown as DownloadTracker;
  const panel = createEnginePanel({ operations, downloads, texts: () => en });
  return { panel, operations, downloads };
}

describe('the engine panel', () => {
  it('asks before a tier download, then changes the tier once confirmed, with no second question', async () => {
    const { panel, operations } = setUp();
    await panel.chooseTier('slow', view);
    expect(panel.getSnapshot().confirmation?.title).toBe('Download Quality?');
    expect(operations.changeTier).not.toHaveBeenCalled();
    await panel.confirm();
    expect(operations.changeTier.mock.calls).toEqual([['slow']]);
    expect(panel.getSnapshot().confirmation).toBeNull();
  });

  it('deletes only after its confirmation; cancel closes it', async () => {
    const { panel, operations } = setUp();
    panel.askDelete(models[2]!);
    expect(panel.getSnapshot().confirmation).toMatchObject({ title: 'Delete small?', confirmLabel: 'Delete' });
    panel.dismissConfirmation();
    expect(panel.getSnapshot().confirmation).toBeNull();
    panel.askDelete(models[2]!);
    await panel.confirm();
    expect(operations.runModelAction.mock.calls).toEqual([['delete', 'small']]);
  });

  it('closes an open confirmation when another operation starts', async () => {
    const { panel, operations } = setUp();
    await panel.chooseTier('slow', view);
    await panel.select('base');
    expect(panel.getSnapshot().confirmation).toBeNull();
    expect(operations.runModelAction.mock.calls).toEqual([['select', 'base']]);
  });

  it('a download from the offer clears the remembered failure first', async () => {
    const { panel, operations, downloads } = setUp();
    await panel.download('base');
    expect(downloads.clearFailure).toHaveBeenCalled();
    expect(operations.runModelAction.mock.calls).toEqual([['download', 'base']]);
  });

  it('imports the chosen model from the trimmed path, and nothing from a blank one', async () => {
    const { panel, operations } = setUp();
    panel.setImportPath('   ');
    await panel.importModel();
    expect(operations.importLocalModel).not.toHaveBeenCalled();
    panel.setImportModel('base');
    panel.setImportPath('  /tmp/m.bin ');
    await panel.importModel();
    expect(operations.importLocalModel.mock.calls).toEqual([['base', '/tmp/m.bin']]);
  });

  it.each<[string, string | null | Error, Partial<ReturnType<ReturnType<typeof setUp>['panel']['getSnapshot']>>]>([
    ['a ggml-<id>.bin file preselects its model', '/home/me/ggml-medium-q5_0.bin', { importPath: '/home/me/ggml-medium-q5_0.bin', importModelId: 'medium-q5_0' }],
    ['another name keeps the chosen model', '/home/me/whisper.bin', { importPath: '/home/me/whisper.bin', importModelId: 'small' }],
    ['a cancelled chooser changes nothing', null, { importPath: '', importModelId: 'small', chooserError: '' }],
    ['a refusal shows its text', new Error('The chosen file\'s name is not valid UTF-8. Rename the file and choose it again.'),
      { importPath: '', chooserError: 'The chosen file\'s name is not valid UTF-8. Rename the file and choose it again.' }],
  ])('the file chooser: %s', async (_name, chosen, expected) => {
    const { panel } = setUp(chosen);
    await panel.chooseFile(models);
    expect(panel.getSnapshot()).toMatchObject(expected);
  });

  it.each([
    ['/m/ggml-large-v3.bin', 'large-v3'],
    ['/m/ggml-large-v3.bin.part', null],
    ['/m/ggml-unknown.bin', null],
    ['/ggml-base.bin/other.bin', null],
    ['ggml-tiny.bin', 'tiny'],
  ])('modelForFileName(%s) -> %s', (path, id) => {
    expect(modelForFileName(path, models)).toBe(id);
  });
});
