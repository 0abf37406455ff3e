// What the views read off the root's composed stores: the engine status with
// its first "checking" state, the model in use, the version, and shortcuts
// written the way this desktop writes them.
import type { QuorvelModel, QuorvelStatus } from '../bridge/types/quorvelTypes';
import { hotkeyLabel } from '../hotkeys/accelerator';
import { buildVersion } from '../services/serviceAddresses';
import type { RequestState } from '../store/createRequestStore';
import type { InterfaceTexts } from '../texts/InterfaceTexts';

/** A shortcut as the interface names it everywhere: "Ctrl+Shift+Space"; "Unset" when blank. */
export function shortcutLabel(accelerator: string): string {
  return hotkeyLabel(accelerator, 'linux');
}

/** The engine status before the first answer. */
export function checkingEngineStatus(texts: InterfaceTexts): QuorvelStatus {
  return {
    ready: false,
    modelId: '',
    modelName: '',
    backend: 'cpu',
    backendLabel: '',
    accelerationStatus: 'cpu-active',
    gpuDetected: false,
    gpuBackendAvailable: false,
    message: texts.mainRoot.checkingEngine,
    setupHint: texts.mainRoot.engineSetupHint,
  };
}

/** The latest engine status, or the checking one until the first answer. */
export function engineStatusOf(request: RequestState<QuorvelStatus>, texts: InterfaceTexts, latest: QuorvelStatus | null = null): QuorvelStatus {
  if (request.status === 'ready') return request.value;
  return latest ?? checkingEngineStatus(texts);
}

/** The list's entry marked selected, else the one the status names. */
export function selectedModelOf(models: readonly QuorvelModel[], status: QuorvelStatus): QuorvelModel | null {
  return models.find((model) => model.selected) ?? models.find((model) => model.id === status.modelId) ?? null;
}

/** The id of the model transcription uses and the views show as selected. */
export function selectedModelIdOf(models: readonly QuorvelModel[], status: QuorvelStatus): string {
  return selectedModelOf(models, status)?.id ?? status.modelId;
}

/** The shell's version once it has answered, else the built-in one. */
export function versionOf(request: RequestState<string>): string {
  return request.status === 'ready' && request.value.trim() !== '' ? request.value : buildVersion;
}
