// The main window's dictation at page start: the controller over the real
// ports, driven by the registered global shortcuts, shown in the companion
// window and the status-bar line.
import { placeCompanionWindow } from '../companion/companionPlacement';
import { placementShellFor } from '../companion/placementShellFor';
import type { Clock } from '../clock/clock';
import { createDictationController, type DictationController, type DictationDecision } from '../dictation/createDictationController';
import { bindDictationHotkeys, hotkeyBindings } from '../dictation/bindDictationHotkeys';
import { ignoreFailure } from '../dictation/failures';
import { REGISTER_FAILED_MESSAGE, type HotkeyUpdateResult } from '../hotkeys/createGlobalShortcutManager';
import { createLimitTimer } from '../recorder/createLimitTimer';
import { recordingLimitsByEngine } from '../recorder/recordingLimits';
import type { SettingsStore } from '../settings/createSettingsStore';
import type { Statistics } from '../statistics/createStatistics';
import { errorText } from '../bridge/errorText';
import { textsForLocale } from '../texts/textsForLocale';
import { createCompanionPusher, type CompanionWindowHandle } from './companionPush';
import type { AppCore } from './createAppCore';
import { createDictationPorts, type DictationWiring } from './createDictationPorts';
import { latestValue, settledValue, type MainWindowState } from './createMainWindowState';
import { followCompanionRequests } from './followCompanionRequests';
import { keepHotkeysRegistered } from './keepHotkeysRegistered';

export interface MainDictationOptions {
  readonly core: AppCore;
  readonly clock: Clock;
  readonly settings: SettingsStore;
  readonly statistics: Pick<Statistics, 'emit' | 'noteRecordingOutcome' | 'evaluateMicrophone'>;
  readonly windowState: Pick<MainWindowState, 'engineStatus' | 'models' | 'hardwareProfile' | 'permissions'>;
  readonly paint: DictationWiring['paint'];
  openSettingsView(): void;
  /** Calls `handler` at every focus of the main window; answers its release. */
  onWindowFocus?(handler: () => void): () => void;
  /** Hotkey registration outcomes, for the settings screen. */
  onHotkeysRegistered?(result: HotkeyUpdateResult): void;
}

export interface MainDictation {
  readonly controller: DictationController;
  /** Releases the shortcuts and stops following the settings. */
  dispose(): Promise<void>;
}

function companionWindowOf(core: AppCore) {
  return async (): Promise<CompanionWindowHandle | null> => {
    const window = await core.windows.findWindow('companion');
    if (window === null) return null;
    return {
      place: (saved) => placeCompanionWindow(placementShellFor(window, core.windows), saved),
      show: () => window.show(),
      send: (snapshot) => core.send('companion', 'companion-state', snapshot),
    };
  };
}

export function startMainDictation(options: MainDictationOptions): MainDictation {
  const { core, settings, windowState } = options;
  // The last answer stays in use while a newer read is under way, so a
  // dictation started during a refresh is not taken for an engine without a model.
  const engineStatus = latestValue(windowState.engineStatus);
  const models = latestValue(windowState.models);
  const hardwareProfile = latestValue(windowState.hardwareProfile);
  const permissions = latestValue(windowState.permissions);
  const platform = () => hardwareProfile()?.platform;
  const texts = () => textsForLocale(settings.getSnapshot().displayLocale);

  let newestHistoryText = '';
  const companion = createCompanionPusher({
    isDesktopShell: () => core.isDesktopShell(),
    findCompanion: companionWindowOf(core),
    settings: () => settings.getSnapshot(),
    // Pushes come from the controller itself, so it exists by then.
    dictation: () => dictation.getSnapshot(),
    texts,
    platform,
  });
  const ports = createDictationPorts({
    core,
    clock: options.clock,
    settings,
    statistics: options.statistics,
    texts,
    engineStatus,
    settledEngineStatus: settledValue(windowState.engineStatus, engineStatus),
    models: () => models() ?? [],
    permissions,
    refreshEngineStatus: () => void windowState.engineStatus.refresh(),
    platform,
    history: {
      onStored: (entry) => void (newestHistoryText = entry.text),
      onListReloaded: (entries) => void (newestHistoryText = entries[0]?.text ?? ''),
      newestText: () => newestHistoryText,
    },
    openSettingsView: options.openSettingsView,
    pushCompanion: (phase, push) => companion.push(phase, push),
    paint: options.paint,
  });
  const dictation = createDictationController(ports);

  // The start_dictation and stop_dictation commands, from whichever page or
  // tool called them: the native side holds the caller's answer until the
  // controller has decided.
  const answerTo = (request: { requestId: string } | null) => (decision: DictationDecision) => {
    if (request === null) return;
    const refusal = decision.accepted ? undefined : decision.refusal;
    ignoreFailure(() => core.native.answerDictationRequest(request.requestId, decision.accepted, refusal));
  };
  const commandListeners = [
    core.listen('dictation-start-requested', (request) => void dictation.startDictation(answerTo(request))),
    core.listen('dictation-stop-requested', (request) => void dictation.stopDictation(answerTo(request))),
  ];
  const stopCompanionRequests = followCompanionRequests({
    core,
    settings,
    showStatusMessage: dictation.showStatusMessage,
    openSettingsView: options.openSettingsView,
  });

  // "Paste last" works from the first moment with the newest saved dictation.
  if (settings.getSnapshot().historyRetention !== 'off') {
    core.native.listSessions().then(
      (entries) => {
        newestHistoryText = entries[0]?.text ?? newestHistoryText;
        if (dictation.getSnapshot().lastTranscript === '' && newestHistoryText !== '') dictation.setLastTranscript(newestHistoryText);
      },
      () => {},
    );
  }

  // The length limits of the dictation under way ("local" before one runs).
  const limitTimer = createLimitTimer(options.clock);
  const followLimits = () => {
    const { recordingStartedAt, activeEngine } = dictation.getSnapshot();
    limitTimer.update(recordingStartedAt, recordingLimitsByEngine[activeEngine ?? 'local'], dictation.onLimitStage);
  };
  const stopLimits = dictation.subscribe(followLimits);

  const manager = core.createShortcutManager();
  const hotkeys = keepHotkeysRegistered({
    clock: options.clock,
    attempt: () => bindDictationHotkeys(manager, dictation, () => settings.getSnapshot().hotkeys),
    onWindowFocus: options.onWindowFocus ?? (() => () => {}),
    onResult(result) {
      if (!('failedWith' in result)) {
        options.onHotkeysRegistered?.(result);
        return;
      }
      const message = errorText(result.failedWith).trim() || REGISTER_FAILED_MESSAGE;
      const failures = hotkeyBindings(settings.getSnapshot().hotkeys).map((binding) => ({ ...binding, message }));
      options.onHotkeysRegistered?.({ registered: [], failures, stale: false });
    },
  });
  hotkeys.restart();

  const showStatusLine = () => {
    const { phase, activeEngine, limitNotice } = dictation.getSnapshot();
    ignoreFailure(() => ports.showStatusLine({ phase, activeEngine, limitNotice }));
  };
  showStatusLine();

  let seen = settings.getSnapshot();
  const stopFollowing = settings.subscribe(() => {
    const current = settings.getSnapshot();
    const previous = seen;
    seen = current;
    if (current.hotkeys !== previous.hotkeys) hotkeys.restart();
    const modeChanged = current.transcriptionMode !== previous.transcriptionMode || current.nimbrelLocked !== previous.nimbrelLocked;
    if (!modeChanged && current.displayLocale === previous.displayLocale) return;
    showStatusLine();
    // A blocked start is over once the user picks another way to transcribe.
    if (modeChanged && dictation.getSnapshot().phase === 'blocked') dictation.resetToIdle(false);
  });

  return {
    controller: dictation,
    async dispose() {
      stopFollowing();
      stopCompanionRequests();
      commandListeners.forEach((release) => release());
      stopLimits();
      limitTimer.dispose();
      hotkeys.dispose();
      await manager.dispose();
    },
  };
}
