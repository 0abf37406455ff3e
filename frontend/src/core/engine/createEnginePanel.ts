// The local-engine panel's own state: the import row, the open confirmation,
// and the download it follows. The engine's data and the operations that
// change it belong to the main window's root; the panel only chooses which
// to call.
import type { QuorvelModel, RunnableTiers } from '../bridge/types/quorvelTypes';
import type { SpeedTier } from '../settings/settingsRecord';
import { createStore } from '../store/createStore';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { chooseTierCard, type EngineConfirmation } from './tierCardChoice';
import type { DownloadTracker } from './trackDownloadProgress';

const kDefaultImportModel = 'small';
const kModelFileName = /^ggml-(.+)\.bin$/;

export interface EnginePanelState {
  readonly importModelId: string;
  readonly importPath: string;
  readonly confirmation: EngineConfirmation | null;
  /** Why the file chooser could not open; empty otherwise. */
  readonly chooserError: string;
}

/** The root's operations the panel calls. */
export interface EnginePanelOperations {
  changeTier(tier: SpeedTier): Promise<void>;
  runModelAction(action: 'select' | 'download' | 'delete', modelId: string): Promise<void>;
  importLocalModel(modelId: string, path: string): Promise<void>;
  /** Opens the native file chooser; the chosen path, or null when none was chosen. */
  chooseModelFile(): Promise<string | null>;
}

export interface EngineView {
  readonly tiers: RunnableTiers;
  readonly selectedTier: SpeedTier;
  readonly currentModelId: string;
  readonly models: readonly QuorvelModel[];
  readonly isBusy: boolean;
}

export interface EnginePanelDeps {
  readonly operations: EnginePanelOperations;
  readonly downloads: DownloadTracker;
  texts(): InterfaceTexts;
}

/** The model a file named "ggml-<id>.bin" holds, when the list has it. */
export function modelForFileName(path: string, models: readonly QuorvelModel[]): string | null {
  const name = path.split('/').pop() ?? '';
  const id = kModelFileName.exec(name)?.[1];
  return id !== undefined && models.some((model) => model.id === id) ? id : null;
}

type PanelAction = { readonly type: 'change'; readonly change: Partial<EnginePanelState> };

export function createEnginePanel(deps: EnginePanelDeps) {
  const initial: EnginePanelState = { importModelId: kDefaultImportModel, importPath: '', confirmation: null, chooserError: '' };
  const store = createStore<EnginePanelState, PanelAction>((state, action) => {
    const next = { ...state, ...action.change };
    return (Object.keys(action.change) as (keyof EnginePanelState)[]).every((key) => state[key] === next[key]) ? state : next;
  }, initial);
  const change = (fields: Partial<EnginePanelState>) => store.dispatch({ type: 'change', change: fields });
  const { operations, downloads } = deps;

  /** Every operation closes an open confirmation as it starts. */
  function start(run: () => Promise<void>): Promise<void> {
    change({ confirmation: null });
    return run();
  }

  function download(modelId: string): Promise<void> {
    downloads.clearFailure();
    return start(() => operations.runModelAction('download', modelId));
  }

  return {
    getSnapshot: store.getSnapshot,
    subscribe: store.subscribe,

    chooseTier(tier: SpeedTier, view: EngineView): Promise<void> {
      const texts = deps.texts();
      const choice = chooseTierCard({ tier, ...view }, texts.enginePanel, texts.tiers);
      if (choice.type === 'confirm') change({ confirmation: choice.confirmation });
      if (choice.type !== 'change') return Promise.resolve();
      downloads.clearFailure();
      return start(() => operations.changeTier(tier));
    },

    askDelete(model: QuorvelModel): void {
      const texts = deps.texts().enginePanel;
      change({
        confirmation: {
          kind: 'model-delete',
          title: texts.deleteTitle(model.label),
          body: texts.deleteBody,
          confirmLabel: texts.delete,
          target: model.id,
        },
      });
    },

    confirm(): Promise<void> {
      const confirmation = store.getSnapshot().confirmation;
      if (confirmation === null) return Promise.resolve();
      if (confirmation.kind === 'model-delete') return start(() => operations.runModelAction('delete', confirmation.target));
      downloads.clearFailure();
      return start(() => operations.changeTier(confirmation.target as SpeedTier));
    },

    dismissConfirmation(): void {
      change({ confirmation: null });
    },

    select(modelId: string): Promise<void> {
      return start(() => operations.runModelAction('select', modelId));
    },

    download,

    setImportModel(modelId: string): void {
      change({ importModelId: modelId });
    },

    setImportPath(path: string): void {
      change({ importPath: path });
    },

    async chooseFile(models: readonly QuorvelModel[]): Promise<void> {
      change({ chooserError: '' });
      try {
        const path = await operations.chooseModelFile();
        if (path === null) return;
        const modelId = modelForFileName(path, models);
        change({ importPath: path, ...(modelId !== null ? { importModelId: modelId } : {}) });
      } catch (reason) {
        change({ chooserError: reason instanceof Error ? reason.message : String(reason) });
      }
    },

    importModel(): Promise<void> {
      const { importModelId, importPath } = store.getSnapshot();
      if (importPath.trim() === '') return Promise.resolve();
      return start(() => operations.importLocalModel(importModelId, importPath.trim()));
    },
  };
}

export type EnginePanel = ReturnType<typeof createEnginePanel>;
