// The dictation controller's ports over the main window's real parts: the
// native commands, the recorder, the cues, the settings, the engine status
// and the statistics.
import type { PermissionReport } from '../api/shellWrappers';
import type { QuorvelModel, QuorvelStatus, TranscriptionProfile } from '../bridge/types/quorvelTypes';
import type { Clock } from '../clock/clock';
import { buildTrayStatus } from '../companion/buildTrayStatus';
import type { DictationPorts, CompanionPush } from '../dictation/dictationPorts';
import type { DictationPhase } from '../dictation/dictationState';
import { makeId } from '../dictation/makeId';
import { storeSession, type SessionStoreContext } from '../dictation/storeSession';
import { waitForPaint } from '../dictation/waitForPaint';
import { errorText } from '../bridge/errorText';
import { hotkeyLabel } from '../hotkeys/accelerator';
import { nimbrelErrorText } from '../nimbrel/nimbrelErrorText';
import type { SettingsStore } from '../settings/createSettingsStore';
import type { Statistics } from '../statistics/createStatistics';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import type { AppCore } from './createAppCore';
import { limitViewFor } from './limitViewFor';

export function profileForTier(tier: string): TranscriptionProfile {
  return tier === 'fast' ? 'fast' : tier === 'slow' ? 'quality' : 'balanced';
}

// The model of each speed tier before the tiers are calibrated.
const kDefaultTierModels: Record<string, string> = { fast: 'base', medium: 'small', slow: 'large-v3' };

/**
 * The model a local dictation uses: the model list's selected entry, else the
 * entry the engine status names, else the status's model id, else the
 * selected tier's model.
 */
export function modelForTranscription(models: readonly QuorvelModel[], status: QuorvelStatus | null, tier: string): string {
  const statusModel = status?.modelId ?? '';
  const chosen = models.find((model) => model.selected) ?? models.find((model) => model.id === statusModel && statusModel !== '');
  if (chosen !== undefined) return chosen.id;
  if (statusModel !== '') return statusModel;
  return kDefaultTierModels[tier] ?? kDefaultTierModels['medium']!;
}

export interface DictationWiring {
  readonly core: AppCore;
  readonly clock: Clock;
  readonly settings: SettingsStore;
  readonly statistics: Pick<Statistics, 'emit' | 'noteRecordingOutcome' | 'evaluateMicrophone'>;
  texts(): InterfaceTexts;
  /** The latest engine status the window holds, or null before the first answer. */
  engineStatus(): QuorvelStatus | null;
  /** The engine status, waiting for the first answer; rejects with the read's failure. */
  settledEngineStatus(): Promise<QuorvelStatus>;
  /** The latest model list, empty before the first answer. */
  models(): readonly QuorvelModel[];
  /** The permissions as last read, or null before the first answer. */
  permissions(): PermissionReport | null;
  refreshEngineStatus(): void;
  /** The hardware profile's platform, when known. */
  platform(): string | undefined;
  readonly history: Pick<SessionStoreContext, 'onStored' | 'onListReloaded'> & { newestText(): string };
  openSettingsView(): void;
  /** A dictation start brought the companion back (its hidden-until-next flag ends). */
  onCompanionRevived?(): void;
  pushCompanion(phase: DictationPhase, push: CompanionPush): Promise<void> | void;
  readonly paint: { isHidden(): boolean; requestAnimationFrame?: (run: () => void) => void };
}

export function createDictationPorts(wiring: DictationWiring): DictationPorts {
  const { core, clock, settings } = wiring;
  const record = () => settings.getSnapshot();
  return {
    clock,
    settings() {
      const current = record();
      return {
        transcriptionMode: current.transcriptionMode,
        nimbrelLocked: current.nimbrelLocked,
        startSound: current.startSound,
        microphoneName: current.microphoneName,
        speechLanguage: current.language,
        historyRetention: current.historyRetention,
        selectedTier: current.selectedTier,
        pasteLastLabel: current.hotkeys.pasteLast === '' ? null : hotkeyLabel(current.hotkeys.pasteLast, wiring.platform()),
      };
    },
    engineReadiness() {
      return (
        wiring.engineStatus() ??
        wiring.settledEngineStatus().catch((reason: unknown) => ({ ready: false, message: errorText(reason, wiring.texts().failures.somethingWentWrong), setupHint: '' }))
      );
    },
    reviveCompanion() {
      settings.change({ companionEnabled: true });
      wiring.onCompanionRevived?.();
    },
    openSettingsView: () => wiring.openSettingsView(),
    playCue: (cue, theme) => void core.cues.playCue(cue, theme),
    startRecorder: ({ deviceName, onLevels }) => core.startRecorder({ source: 'microphone', deviceName, onLevels }),
    // Only in-page capture reports levels here, and the browser preview has no companion window.
    sendLevels: () => {},
    pushCompanion: (phase, push) => wiring.pushCompanion(phase, push),
    async showStatusLine({ phase, activeEngine, limitNotice }) {
      const current = record();
      const texts = wiring.texts();
      const limit = limitViewFor({ notice: limitNotice, phase, settings: current, platform: wiring.platform(), texts });
      const line = buildTrayStatus({
        selectedMode: current.transcriptionMode,
        activeEngine,
        phase,
        nimbrelLocked: current.nimbrelLocked,
        copy: texts.tray,
        recordingLimitLine: limit?.tray ?? '',
      });
      await core.native.setTrayStatus(line.statusLine, line.tooltip);
    },
    pasteText: (text, marker) => core.native.pasteText(text, marker),
    copyText: (text) => core.native.copyText(text),
    clipboardMarker: () => core.native.getClipboardMarker(),
    newestHistoryText: () => wiring.history.newestText(),
    async transcribe(engine, audio, durationSeconds) {
      const current = record();
      if (engine === 'nimbrel') {
        const platform = wiring.platform();
        return core.transcribeWithNimbrel(audio, {
          clientSessionId: makeId('cloud', clock.now()),
          language: current.language,
          dictionary: current.dictionary.map((term) => term.value),
          snippets: current.snippets,
          mode: 'message',
          durationSeconds,
          appVersion: __SEVANTO_VERSION__,
          ...(platform !== undefined ? { platform } : {}),
          localProcessing: current.localProcessing,
        });
      }
      return core.transcribeLocally(audio, {
        modelId: modelForTranscription(wiring.models(), wiring.engineStatus(), current.selectedTier),
        language: current.language,
        dictionary: current.dictionary,
        snippets: current.snippets,
        profile: profileForTier(current.selectedTier),
        processing: current.localProcessing,
      });
    },
    refreshEngineStatus: () => wiring.refreshEngineStatus(),
    storeSession: async (draft) => {
      await storeSession(
        { native: core.native, clock, retention: () => record().historyRetention, ...wiring.history },
        draft,
      );
    },
    waitForPaint: () => waitForPaint({ clock, ...wiring.paint }),
    track: (event, properties) => void wiring.statistics.emit(event, properties as never),
    noteRecordingOutcome(outcome) {
      wiring.statistics.noteRecordingOutcome(outcome === 'ok' ? { ok: true } : { ok: false, error: outcome });
      const permissions = wiring.permissions();
      if (permissions !== null) void wiring.statistics.evaluateMicrophone(permissions).catch(() => {});
    },
    texts: {
      finishingPreviousDictation: () => wiring.texts().workbench.finishingPreviousDictation,
      microphoneFallback: (chosen, used) => wiring.texts().microphone.fallback(chosen, used ?? undefined),
      microphoneDisconnected: (name) => wiring.texts().microphone.disconnected(name),
      localEngineCouldNotStart: () => wiring.texts().localEngine.couldNotStart,
      nimbrelErrorText: (message) => nimbrelErrorText(message, wiring.texts().nimbrel),
      dictation: () => wiring.texts().dictation,
    },
  };
}
