// The microphone permission as statistics and the census see it: the shell's
// answer, refined by how the last dictation recording ended. The three
// permission events are each attempted once per installation.
import type { PermissionReport } from '../api/shellWrappers';
import { errorText } from '../bridge/errorText';
import type { AnalyticsEvent } from './analyticsPayload';
import type { AccessibilityCensusState, InstallCensus, MicrophoneCensusState } from './createInstallCensus';
import type { StatisticsSettingsAccess } from './statisticsSettings';

export type RecordingOutcome = 'ok' | 'permission' | 'silent' | 'no_audio';
export type StopResult = { readonly ok: true } | { readonly ok: false; readonly error: unknown };

/** How a stopped recording ended, or null when its failure says nothing about the microphone. */
export function recordingOutcomeOf(result: StopResult): RecordingOutcome | null {
  if (result.ok) return 'ok';
  const { error } = result;
  if (typeof error === 'object' && error !== null && (error as { name?: unknown }).name === 'NotAllowedError') return 'permission';
  const text = errorText(error);
  if (text.includes('The microphone recording was silent')) return 'silent';
  if (text.includes('No microphone audio was captured')) return 'no_audio';
  return null;
}

const kNativeValues = new Set(['granted', 'denied', 'not-determined']);

/** The microphone state from the permission answer and the last recording's outcome; null when neither tells. */
export function observedMicrophoneState(report: PermissionReport, outcome: RecordingOutcome | null): MicrophoneCensusState | null {
  const native = 'microphoneNative' in report ? report.microphoneNative : report.microphone;
  const merged = report.microphone;
  const value = kNativeValues.has(native) ? native : merged === 'granted' || merged === 'denied' ? merged : null;
  if (value === 'granted' || outcome === 'ok') return 'granted';
  if (value === 'denied' || outcome === 'permission') return 'denied';
  if (outcome === 'silent' || outcome === 'no_audio') return 'no_audio';
  return null;
}

export interface PermissionTrackerDeps {
  isDesktopShell(): boolean;
  readonly settings: StatisticsSettingsAccess;
  /** Fire and forget. */
  emit(event: AnalyticsEvent): unknown;
  readonly census: InstallCensus;
}

export interface PermissionTracker {
  /** After every stop of a dictation recording. */
  noteRecordingOutcome(result: StopResult): void;
  /**
   * After each such stop and whenever the permission status was read: the
   * permission events, and inside the shell the two permission censuses.
   */
  evaluateMicrophone(report: PermissionReport): Promise<void>;
}

export function createPermissionTracker(deps: PermissionTrackerDeps): PermissionTracker {
  let lastOutcome: RecordingOutcome | null = null;

  function reportPermissionEvents(observed: string): void {
    const mapped = observed === 'no_audio' ? 'denied' : observed;
    if (!kNativeValues.has(mapped)) return;
    const settings = deps.settings.load();
    const change: { analyticsPermissionPromptedSent?: true; analyticsPermissionResolvedSent?: true } = {};
    if (!settings.analyticsPermissionPromptedSent) {
      deps.emit('permission_prompted');
      change.analyticsPermissionPromptedSent = true;
    }
    if (!settings.analyticsPermissionResolvedSent && mapped !== 'not-determined') {
      deps.emit(mapped === 'granted' ? 'permission_granted' : 'permission_denied');
      change.analyticsPermissionResolvedSent = true;
    }
    // Stored whether or not the user opted in: each event is attempted once per installation.
    if (Object.keys(change).length > 0) deps.settings.update(change);
  }

  return {
    noteRecordingOutcome(result) {
      lastOutcome = recordingOutcomeOf(result) ?? lastOutcome;
    },

    async evaluateMicrophone(report) {
      const state = observedMicrophoneState(report, lastOutcome);
      reportPermissionEvents(state ?? report.microphone);
      if (!deps.isDesktopShell()) return;
      const accessibility: AccessibilityCensusState | null =
        report.accessibility === 'granted' || report.accessibility === 'denied' ? report.accessibility : null;
      await Promise.all([deps.census.reportMicrophoneCensus(state), deps.census.reportAccessibilityCensus(accessibility)]);
    },
  };
}
