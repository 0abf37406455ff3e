// Well-formed native values, as the native side sends them.
import type { NativeRecordingStarted, NativeRecordingStopped } from '../bridge/types/audioTypes';
import type { HardwareProfile, QuorvelModel, QuorvelStatus, QuorvelTranscript, RunnableTiers } from '../bridge/types/quorvelTypes';
import type { CheckResult, LocalSession, NetworkDiagnosticsReport } from '../bridge/types/serviceTypes';
import type { DataLocations, PermissionStatus } from '../bridge/types/shellTypes';

export function sampleSession(overrides: Partial<LocalSession> = {}): LocalSession {
  return {
    id: 'session_m1abc_12345678',
    title: 'Message 09:41',
    mode: 'message',
    language: 'en',
    privacyMode: 'local-only',
    provider: 'local-whisper',
    createdAt: '2025-05-30T09:41:00.000Z',
    durationSeconds: 4,
    wordCount: 3,
    rawText: 'hello there world',
    text: 'Hello there, world.',
    ...overrides,
  };
}

export const sampleDataLocations: DataLocations = {
  dataDir: '/home/u/.local/share/Sevanto',
  historyDb: '/home/u/.local/share/Sevanto/local.sqlite3',
  modelsRoot: '/home/u/.local/share/Sevanto/quorvel/models',
  workDir: '/home/u/.local/share/Sevanto/quorvel/work',
  cacheDir: '/home/u/.local/share/com.sevanto.desktop',
};

export const samplePermissions: PermissionStatus = { microphone: 'granted', accessibility: 'denied', pasteAutomation: 'not-verified' };

export const sampleStatus: QuorvelStatus = {
  ready: true,
  binaryPath: '/opt/sevanto/quorvel/whisper-cli',
  modelPath: '/models/ggml-small.bin',
  modelId: 'small',
  modelName: 'Small',
  backend: 'cpu',
  backendLabel: 'CPU optimized',
  accelerationStatus: 'cpu-active',
  gpuDetected: false,
  gpuBackendAvailable: false,
  message: 'Quorvel is ready.',
  setupHint: '',
};

export const sampleModel: QuorvelModel = {
  id: 'small', label: 'Small', useCase: 'Quorvel default dictation', speed: 'Fast', quality: 'Good',
  sizeLabel: '~469 MB', notes: 'n', installed: true, selected: true, path: '/models/ggml-small.bin', sizeBytes: 487601967,
};

export const sampleTiers: RunnableTiers = {
  fast: { modelId: 'base', realtimeFactor: 0.2, predicted: true, downloaded: true, withinBudget: true },
  medium: { modelId: 'small', realtimeFactor: 0.6, predicted: false, downloaded: true, withinBudget: true },
  slow: { modelId: 'medium-q5_0', realtimeFactor: 1.8, predicted: true, downloaded: false, withinBudget: true },
  fingerprint: 'a'.repeat(64),
  benchmarkedAt: '2025-05-01T10:00:00Z',
};

export const sampleHardware: HardwareProfile = {
  platform: 'linux', arch: 'x86_64', cpuCores: 8, memoryTotalBytes: 17179869184, accelerators: [],
  performanceClass: 'cpuStrong', recommendedModelId: 'small', recommendedProfile: 'balanced', reason: 'Eight cores.',
};

export const sampleTranscript: QuorvelTranscript = {
  text: 'Hello world.', durationMs: 812, binaryPath: '/b', modelPath: '/m', backend: 'cpu', backendLabel: 'CPU optimized',
};

export const sampleReport: NetworkDiagnosticsReport = {
  checkedAt: '2025-06-01T12:00:00Z',
  summary: 'partial',
  message: 'One service could not be reached.',
  items: [
    { id: 'updates', label: 'App updates', status: 'ok', message: 'ok', detail: 'd', code: '' },
    { id: 'appService', label: 'App service', status: 'failed', message: 'refused', detail: 'd', code: 'refused', statusCode: 403 },
    { id: 'nimbrel', label: 'Nimbrel', status: 'ok', message: 'ok', detail: 'd', code: '' },
  ],
};

export const sampleUpdate: CheckResult = {
  kind: 'available',
  info: { version: '0.4.0', currentVersion: '0.3.61', pubDate: '', notes: 'Fixes.' },
  error: null,
};

export const sampleStarted: NativeRecordingStarted = { startedAt: 1748779200000, sampleRate: 48000, deviceName: 'Mic', requestedDeviceMissing: false };
export const sampleStopped: NativeRecordingStopped = { audioBase64: 'UklGRg==', mimeType: 'audio/wav', startedAt: 1748779200000, durationMs: 1500 };
