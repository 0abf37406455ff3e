// The main window's dictation at page start: the controller over the real
// ports, driven by the registered global shortcuts, shown in the companion
// window and the status-bar line.
import type { Clock } from '../clock/clock';
import type { DictationController } from '../dictation/createDictationController';
import { bindDictationHotkeys, hotkeyBindings } from '../dictation/bindDictationHotkeys';
import { ignoreFailure } from '../dictation/failures';
import { REGISTER_FAILED_MESSAGE, type HotkeyUpdateResult } from '../hotkeys/createGlobalShortcutManager';
import { createLimitTimer } from '../recorder/createLimitTimer';
import { recordingLimitsByEngine } from '../recorder/recordingLimits';
import type { SettingsStore } from '../settings/createSettingsStore';
import type { Statistics } from '../statistics/createStatistics';
import { errorText } from '../bridge/errorText';
import type { AppCore } from './createAppCore';
import type { DictationWiring } from './createDictationPorts';
import { createMainDictation } from './createMainDictation';
import type { MainWindowState } from './createMainWindowState';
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

export function startMainDictation(options: MainDictationOptions): MainDictation {
  const { core, settings, windowState } = options;
  let newestHistoryText = '';
  const { controller: dictation, ports, release } = createMainDictation({
    core,
    clock: options.clock,
    settings,
    statistics: options.statistics,
    windowState,
    paint: options.paint,
    openSettingsView: options.openSettingsView,
    history: {
      onStored: (entry) => void (newestHistoryText = entry.text),
      onListReloaded: (entries) => void (newestHistoryText = entries[0]?.text ?? ''),
      newestText: () => newestHistoryText,
    },
  });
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
      release();
      stopLimits();
      limitTimer.dispose();
      hotkeys.dispose();
      await manager.dispose();
    },
  };
}
