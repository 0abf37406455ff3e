// The browser preview's substitute answers and refusals.
import type { HardwareProfile, QuorvelModel, QuorvelStatus, RunnableTiers } from '../bridge/types/quorvelTypes';
import type { NetworkDiagnosticsReport } from '../bridge/types/serviceTypes';
import type { PermissionStatus } from '../bridge/types/shellTypes';

export const previewRefusals = {
  openPermissionSettings: 'Opening system permission settings requires the desktop app runtime.',
  openExternalUrl: 'Opening external links requires a browser or desktop app runtime.',
  benchmarkTier: 'Benchmark requires the desktop app runtime.',
  selectQuorvelModel: 'Quorvel model selection requires the desktop app runtime.',
  downloadQuorvelModel: 'Quorvel model download requires the desktop app runtime.',
  importQuorvelModel: 'Quorvel model import requires the desktop app runtime.',
  deleteQuorvelModel: 'Quorvel model deletion requires the desktop app runtime.',
  transcribeWithQuorvel: 'Quorvel requires the desktop app runtime.',
  requestNimbrelTranscription: 'Native Nimbrel transcription requires the desktop app runtime.',
  installUpdate: 'Installing updates requires the desktop app runtime.',
  setLaunchAtLogin: 'Start at login requires the desktop app runtime.',
  openDataFolder: 'Opening the data folder requires the desktop app runtime.',
} as const;

// The page can neither ask the system nor paste: the microphone row is then
// refined from the browser's own permission, as inside the shell.
export const previewPermissions: PermissionStatus = {
  microphone: 'not-determined',
  accessibility: 'denied',
  pasteAutomation: 'not-verified',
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
  message: 'Quorvel requires the desktop app runtime.',
  setupHint: 'Open Sevanto.app, then download or import a local model in Settings -> Engine.',
};

export const previewRunnableTiers: RunnableTiers = {
  fast: { modelId: 'tiny', realtimeFactor: 0.3, predicted: true, downloaded: true, withinBudget: true },
  medium: { modelId: 'tiny', realtimeFactor: 0.3, predicted: false, downloaded: true, withinBudget: true },
  slow: { modelId: 'large-v3', realtimeFactor: 3.2, predicted: true, downloaded: false, withinBudget: false },
  fingerprint: 'web-preview',
  benchmarkedAt: '',
};

function catalogueEntry(
  id: string,
  label: string,
  useCase: string,
  speed: string,
  quality: string,
  sizeLabel: string,
  notes: string,
): QuorvelModel {
  return { id, label, useCase, speed, quality, sizeLabel, notes, installed: false, selected: false };
}

export const previewQuorvelModels: readonly QuorvelModel[] = [
  catalogueEntry('tiny', 'Tiny', 'Smoke test / very old machines', 'Fastest', 'Low', '~75 MB',
    'Use only to test permissions and end-to-end flow.'),
  catalogueEntry('base', 'Base', 'Ultra-fast short dictation', 'Very fast', 'Basic', '~142 MB',
    'Good for quick feasibility checks; weaker on names and mixed language.'),
  catalogueEntry('small', 'Small', 'Quorvel default dictation', 'Fast', 'Good', '~469 MB',
    'Best first local model for resource-aware dictation testing.'),
  catalogueEntry('medium-q5_0', 'Medium Q5', 'Longer dictation and CPU-friendly higher accuracy', 'Moderate', 'Better',
    '~540 MB', 'Quantized model for better local dictation without a large memory footprint.'),
  catalogueEntry('large-v3-turbo-q5_0', 'Large v3 Turbo Q5', 'Recommended high-end local dictation', 'Moderate', 'High',
    '~600 MB', 'Best balance for strong local dictation on Apple Silicon and capable Windows machines.'),
  catalogueEntry('large-v3-turbo', 'Large v3 Turbo', 'Fast high-quality transcription', 'Slower', 'High', '~1.6 GB',
    'Fast and strong, but pruned for speed; not the highest-accuracy Whisper option.'),
  catalogueEntry('large-v3', 'Large v3', 'Highest accuracy local transcription', 'Slowest', 'Highest', '~3.1 GB',
    'Use when quality matters more than disk, memory, and latency.'),
];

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
    reason: 'The browser preview only estimates this device; the desktop app measures it.',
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
    message: 'Connection checks are only available in the desktop app.',
    items: [],
  };
}
