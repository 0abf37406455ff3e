// The on-device engine's operations of the main window: tiers, models,
// calibration, permission panes and the native status reads. Only one model
// operation runs at a time: two interleaved runs would clear each other's
// marker and send a tier back to the wrong one.
import type { NativeApi } from '../api/createNativeApi';
import type { PermissionSettingsTarget } from '../bridge/types/shellTypes';
import type { QuorvelModel, QuorvelStatus } from '../bridge/types/quorvelTypes';
import { failureTextOr } from '../dictation/failures';
import type { SettingsStore } from '../settings/createSettingsStore';
import type { SpeedTier } from '../settings/settingsRecord';
import type { Statistics } from '../statistics/createStatistics';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import type { MainRootAction } from './mainRootState';
import type { MainEngineStores, MainRootState, ModelAction, ModelOperation } from './mainRootTypes';
import { selectedModelIdOf } from './mainRootReads';
import { tierForModel, withMeasuredTier } from './tierChoice';

export interface EngineActionDeps {
  readonly native: Pick<
    NativeApi,
    | 'listQuorvelModels'
    | 'selectQuorvelModel'
    | 'downloadQuorvelModel'
    | 'deleteQuorvelModel'
    | 'importQuorvelModel'
    | 'benchmarkTier'
    | 'finalizeCalibration'
    | 'writeRunnableTiers'
    | 'rerunBenchmark'
    | 'openPermissionSettings'
  >;
  readonly engine: Pick<MainEngineStores, 'engineStatus' | 'models' | 'hardwareProfile' | 'permissions'>;
  readonly settings: Pick<SettingsStore, 'getSnapshot' | 'change'>;
  readonly statistics: Pick<Statistics, 'emit' | 'evaluateMicrophone'>;
  isDesktopShell(): boolean;
  now(): number;
  state(): MainRootState;
  dispatch(action: MainRootAction): void;
  /** The latest engine status and model list (the checking status before the first answer). */
  status(): QuorvelStatus;
  models(): readonly QuorvelModel[] | null;
  showStatusMessage(message: string): void;
  texts(): InterfaceTexts['mainRoot'];
  /** Resolves as the promise does while the root lives; never settles once it has gone. */
  whileAlive<Value>(pending: Promise<Value>): Promise<Value>;
}

export function createEngineActions(deps: EngineActionDeps) {
  const { native, settings, engine } = deps;
  const texts = () => deps.texts().engine;
  let isBusy = false;

  const setMarker = (marker: ModelOperation) => deps.dispatch({ type: 'model-operation', marker });

  /** Runs one model operation, or refuses while another runs. */
  async function exclusive(run: () => Promise<void>): Promise<void> {
    if (isBusy) {
      deps.showStatusMessage(texts().modelBusy);
      return;
    }
    isBusy = true;
    try {
      await run();
    } finally {
      isBusy = false;
    }
  }

  async function takeStatus(pending: Promise<QuorvelStatus>): Promise<QuorvelStatus> {
    const status = await deps.whileAlive(pending);
    engine.engineStatus.replace(status);
    engine.models.replace(await deps.whileAlive(native.listQuorvelModels()));
    return status;
  }

  // The model list knows what is on disk; the calibration's flag may be stale.
  function isInstalled(modelId: string, calibrated: boolean): boolean {
    const models = deps.models();
    if (models === null) return calibrated;
    return models.some((model) => model.id === modelId && model.installed);
  }

  function moveTierTo(modelId: string) {
    const tier = tierForModel(modelId, deps.state().tiers, settings.getSnapshot().selectedTier);
    if (tier !== null) settings.change({ selectedTier: tier });
  }

  /** Downloads and measures the tier's model; false when the tier went back. */
  async function installTier(tier: SpeedTier, modelId: string, previous: SpeedTier): Promise<boolean> {
    const fields = { modelTier: tier, modelId };
    setMarker(`download:${modelId}`);
    void deps.statistics.emit('model_download_started', fields);
    try {
      const status = await takeStatus(native.downloadQuorvelModel(modelId));
      if (status.modelId !== modelId || !status.ready) {
        settings.change({ selectedTier: previous });
        deps.showStatusMessage(texts().downloadPaused);
        return false;
      }
      void deps.statistics.emit('model_download_completed', fields);
      const factor = await deps.whileAlive(native.benchmarkTier(modelId));
      let tiers;
      if (tier === 'medium') {
        tiers = await deps.whileAlive(native.finalizeCalibration(factor, modelId));
      } else {
        tiers = withMeasuredTier(deps.state().tiers, tier, factor, deps.now());
        await deps.whileAlive(native.writeRunnableTiers(tiers));
      }
      deps.dispatch({ type: 'tiers', tiers });
      void deps.statistics.emit('benchmark_completed', fields);
      return true;
    } catch (reason) {
      void deps.statistics.emit('model_download_failed', { ...fields, errorCode: 'model_download_failed' });
      deps.showStatusMessage(failureTextOr(reason, texts().switchTierFailed));
      settings.change({ selectedTier: previous });
      return false;
    } finally {
      setMarker('');
    }
  }

  async function activateTier(tier: SpeedTier, previous: SpeedTier) {
    const modelId = deps.state().tiers[tier].modelId;
    const models = deps.models() ?? [];
    if (!deps.isDesktopShell()) {
      const label = models.find((model) => model.id === modelId)?.label ?? modelId;
      engine.engineStatus.replace({ ...deps.status(), modelId, modelName: label });
      return;
    }
    if (modelId === selectedModelIdOf(models, deps.status())) return;
    try {
      await takeStatus(native.selectQuorvelModel(modelId));
    } catch (reason) {
      settings.change({ selectedTier: previous });
      deps.showStatusMessage(failureTextOr(reason, texts().activateTierFailed));
    }
  }

  function changeTier(tier: SpeedTier): Promise<void> {
    return exclusive(async () => {
      const previous = settings.getSnapshot().selectedTier;
      settings.change({ selectedTier: tier });
      const assignment = deps.state().tiers[tier];
      if (!isInstalled(assignment.modelId, assignment.downloaded)) {
        if (!(await installTier(tier, assignment.modelId, previous))) return;
      }
      await activateTier(tier, previous);
    });
  }

  function rerunCalibration(): Promise<void> {
    return exclusive(async () => {
      deps.dispatch({ type: 'recalibration', status: 'measuring', error: '' });
      const medium = deps.state().tiers.medium;
      try {
        // Checked before the stored calibration is dropped: a refused re-run keeps it.
        if (!isInstalled(medium.modelId, medium.downloaded)) throw new Error(texts().installModelFirst);
        await deps.whileAlive(native.rerunBenchmark());
        const factor = await deps.whileAlive(native.benchmarkTier(medium.modelId));
        const tiers = await deps.whileAlive(native.finalizeCalibration(factor, medium.modelId));
        deps.dispatch({ type: 'tiers', tiers });
        deps.dispatch({ type: 'recalibration', status: 'idle', error: '' });
      } catch (reason) {
        deps.dispatch({ type: 'recalibration', status: 'error', error: failureTextOr(reason, texts().rerunFailed) });
      }
    });
  }

  function runModelAction(action: ModelAction, modelId: string): Promise<void> {
    return exclusive(async () => {
      setMarker(`${action}:${modelId}`);
      deps.showStatusMessage('');
      try {
        const operation =
          action === 'select' ? native.selectQuorvelModel : action === 'download' ? native.downloadQuorvelModel : native.deleteQuorvelModel;
        const status = await takeStatus(operation(modelId));
        const isDone = action !== 'download' || (status.modelId === modelId && status.ready);
        if (action !== 'delete' && isDone) moveTierTo(status.modelId);
        if (action === 'delete') deps.showStatusMessage(texts().modelDeleted);
        else if (action === 'select') deps.showStatusMessage(texts().modelSelected);
        else deps.showStatusMessage(isDone ? texts().modelDownloaded : texts().downloadPaused);
      } catch (reason) {
        deps.showStatusMessage(failureTextOr(reason, texts().modelOperationFailed));
      } finally {
        setMarker('');
      }
    });
  }

  function importLocalModel(modelId: string, path: string): Promise<void> {
    const sourcePath = path.trim();
    if (sourcePath === '') {
      deps.showStatusMessage(texts().importPathMissing);
      return Promise.resolve();
    }
    return exclusive(async () => {
      setMarker(`import:${modelId}`);
      try {
        const status = await takeStatus(native.importQuorvelModel(modelId, sourcePath));
        moveTierTo(status.modelId);
        deps.showStatusMessage(texts().modelImported);
      } catch (reason) {
        deps.showStatusMessage(failureTextOr(reason, texts().importFailed));
      } finally {
        setMarker('');
      }
    });
  }

  async function openPermissionPane(target: PermissionSettingsTarget): Promise<void> {
    try {
      await deps.whileAlive(native.openPermissionSettings(target));
      deps.showStatusMessage(texts().permissionPaneOpened);
    } catch (reason) {
      deps.showStatusMessage(failureTextOr(reason, texts().permissionPaneFailed));
    }
  }

  async function refreshNativeStatus(): Promise<void> {
    const reads = [engine.engineStatus, engine.models, engine.hardwareProfile, engine.permissions] as const;
    await deps.whileAlive(Promise.all(reads.map((read) => read.refresh())));
    const permissions = engine.permissions.getSnapshot();
    if (permissions.status === 'ready') void deps.statistics.evaluateMicrophone(permissions.value).catch(() => {});
    const names = deps.texts().readNames;
    const failed = [names.engineStatus, names.models, names.hardwareProfile, names.permissions].filter(
      (_name, index) => reads[index]!.getSnapshot().status === 'failed',
    );
    if (failed.length > 0) deps.showStatusMessage(deps.texts().couldNotRead(failed));
  }

  return { changeTier, rerunCalibration, runModelAction, importLocalModel, openPermissionPane, refreshNativeStatus };
}
