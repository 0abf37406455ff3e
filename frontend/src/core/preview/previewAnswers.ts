// The browser preview's substitute answers and refusals.
import type { HardwareProfile, QuorvelModel, QuorvelStatus, RunnableTiers } from '../bridge/types/quorvelTypes';
import type { NetworkDiagnosticsReport } from '../bridge/types/serviceTypes';
import type { PreviewPermissionStatus } from '../bridge/types/shellTypes';
import { en } from '../texts/locales/en';

export const previewRefusals = en.preview.refusals;

// The page can neither ask the system nor paste: its rows say so.
export const previewPermissions: PreviewPermissionStatus = {
  microphone: 'web-preview',
  accessibility: 'web-preview',
  pasteAutomation: 'clipboard-only',
};

export const previewQuorvelStatus: QuorvelStatus = {
  ready: false,
  modelId: 'tiny',
  modelName: 'Tiny',
  backend: 'cpu',
  backendLabel: 'CPU optimized',
  accelerationStatus: 'cpu-active',
  gpuDetected: false,
  gpuBackendAvailable: false,
  message: en.preview.refusals.transcribeWithQuorvel,
  setupHint: en.preview.quorvelSetupHint,
};

export const previewRunnableTiers: RunnableTiers = {
  fast: { modelId: 'tiny', realtimeFactor: 0.3, predicted: true, downloaded: true, withinBudget: true },
  medium: { modelId: 'tiny', realtimeFactor: 0.3, predicted: false, downloaded: true, withinBudget: true },
  slow: { modelId: 'large-v3', realtimeFactor: 3.2, predicted: true, downloaded: false, withinBudget: false },
  fingerprint: 'web-preview',
  benchmarkedAt: '',
};

const kCatalogue = [
  ['tiny', '~75 MB'],
  ['base', '~142 MB'],
  ['small', '~469 MB'],
  ['medium-q5_0', '~540 MB'],
  ['large-v3-turbo-q5_0', '~600 MB'],
  ['large-v3-turbo', '~1.6 GB'],
  ['large-v3', '~3.1 GB'],
] as const;

export const previewQuorvelModels: readonly QuorvelModel[] = kCatalogue.map(([id, sizeLabel]) => {
  const { label, useCase, speed, quality, notes } = en.preview.models[id];
  return { id, label, useCase, speed, quality, sizeLabel, notes, installed: false, selected: false };
});

const kGiB = 1024 ** 3;

/** The preview's estimate of this device from what the browser reports. */
export function previewHardwareProfile(logicalProcessors: number | undefined, deviceMemoryGiB: number | undefined): HardwareProfile {
  const cpuCores = logicalProcessors ?? 4;
  const performanceClass = cpuCores >= 10 ? 'gpuHigh' : cpuCores >= 6 ? 'cpuStrong' : 'cpuWeak';
  return {
    platform: 'web',
    arch: 'browser',
    cpuCores,
    ...(deviceMemoryGiB !== undefined ? { memoryTotalBytes: deviceMemoryGiB * kGiB } : {}),
    accelerators: [],
    performanceClass,
    recommendedModelId: 'tiny',
    recommendedProfile: 'fast',
    reason: en.preview.hardwareReason,
  };
}

/** The preview's calibration result for a measured real-time factor; nothing is stored. */
export function previewCalibration(realtimeFactor: number, now: number): RunnableTiers {
  return {
    fast: { modelId: 'tiny', realtimeFactor, predicted: true, downloaded: true, withinBudget: true },
    medium: { modelId: 'tiny', realtimeFactor, predicted: false, downloaded: true, withinBudget: true },
    slow: { modelId: 'large-v3', realtimeFactor: 5 * realtimeFactor, predicted: true, downloaded: false, withinBudget: false },
    fingerprint: 'web-preview',
    benchmarkedAt: new Date(now).toISOString(),
  };
}

export function previewConnectionReport(now: number): NetworkDiagnosticsReport {
  return {
    checkedAt: new Date(now).toISOString(),
    summary: 'ok',
    message: en.preview.connectionCheck,
    items: [],
  };
}
