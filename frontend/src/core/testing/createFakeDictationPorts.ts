// Ports for dictation tests: every call is written to one ordered log, and
// each port can be replaced per test.
import { vi } from 'vitest';
import { createFakeClock } from '../testing/createFakeClock';
import { en } from '../texts/locales/en';
import type { PasteResult } from '../bridge/types/shellTypes';
import type { RecorderHandle } from '../recorder/recorderHandle';
import type { DictationPorts, DictationSettings, EngineReadiness, StatusLineState, TranscriptResult } from '../dictation/dictationPorts';

export { deferred } from './deferred';

export function fakeHandle(log: string[], overrides: Partial<RecorderHandle> = {}): RecorderHandle {
  const handle: RecorderHandle = {
    startedAt: 1_000,
    format: 'wav',
    source: 'microphone',
    deviceName: 'USB Mic',
    requestedDeviceMissing: false,
    stop: vi.fn(async () => {
      log.push('stop');
      handle.capturedDurationMs = 2_400;
      return new Blob([new Uint8Array(44)], { type: 'audio/wav' });
    }),
    ...overrides,
  };
  return handle;
}

export function createFakePorts(settingsOverrides: Partial<DictationSettings> = {}) {
  const log: string[] = [];
  const clock = createFakeClock(10_000);
  const settings: DictationSettings = {
    transcriptionMode: 'local',
    nimbrelLocked: false,
    startSound: 'bubble-air-pop',
    microphoneName: null,
    speechLanguage: 'en',
    historyRetention: 'keep-100',
    selectedTier: 'medium',
    pasteLastLabel: 'Ctrl+Shift+V',
    ...settingsOverrides,
  };
  const ports = {
    clock,
    settings: () => settings,
    engineReadiness: vi.fn((): EngineReadiness | Promise<EngineReadiness> => ({ ready: true, message: '', setupHint: '' })),
    reviveCompanion: vi.fn(() => void log.push('revive-companion')),
    openSettingsView: vi.fn(() => void log.push('open-settings')),
    playCue: vi.fn((cue: string) => void log.push(`cue:${cue}`)),
    startRecorder: vi.fn(async () => {
      log.push('start-recorder');
      return fakeHandle(log);
    }),
    sendLevels: vi.fn(),
    pushCompanion: vi.fn((phase: string) => void log.push(`companion:${phase}`)),
    showStatusLine: vi.fn(({ phase }: StatusLineState) => void log.push(`status-line:${phase}`)),
    pasteText: vi.fn(async (_text: string, marker: unknown): Promise<PasteResult> => {
      log.push(`paste:${marker === null ? 'no-marker' : 'marker'}`);
      return { pasted: true, copied: true, method: 'clipboard' };
    }),
    copyText: vi.fn(async () => {
      log.push('copy');
      return { copied: true, method: 'clipboard' as const };
    }),
    clipboardMarker: vi.fn(async () => {
      log.push('marker');
      return { kind: 'text' as const, signature: '0123456789abcdef' };
    }),
    newestHistoryText: vi.fn(() => ''),
    transcribe: vi.fn(async (): Promise<TranscriptResult> => {
      log.push('transcribe');
      return { rawText: 'hello world', finalizedText: 'Hello world.', language: 'en' as const, fallbackUsed: false, profileUsed: 'balanced' };
    }),
    refreshEngineStatus: vi.fn(),
    storeSession: vi.fn(async (): Promise<void> => void log.push('save')),
    waitForPaint: vi.fn(async (): Promise<void> => void log.push('paint')),
    track: vi.fn((event: string) => void log.push(`track:${event}`)),
    noteRecordingOutcome: vi.fn(),
    texts: {
      finishingPreviousDictation: () => 'Finishing the previous dictation…',
      microphoneFallback: (chosen: string, used: string | null) => `${chosen} is not connected, so Sevanto used ${used ?? 'the system default microphone'}.`,
      microphoneDisconnected: (name: string) => `The microphone ${name} was disconnected during recording. Reconnect it.`,
      localEngineCouldNotStart: () => 'The local engine could not start.',
      nimbrelErrorText: (message: string) => `Nimbrel: ${message}`,
      dictation: () => en.dictation,
    },
  } satisfies DictationPorts;
  return { ports, log, settings, clock };
}
