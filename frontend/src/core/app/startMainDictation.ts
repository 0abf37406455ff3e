// The main window's dictation at page start: the controller over the real
// ports, driven by the registered global shortcuts.
import type { Clock } from '../clock/clock';
import { createDictationController, type DictationController } from '../dictation/createDictationController';
import { bindDictationHotkeys } from '../dictation/bindDictationHotkeys';
import type { HotkeyUpdateResult } from '../hotkeys/createGlobalShortcutManager';
import { createLimitTimer } from '../recorder/createLimitTimer';
import { recordingLimitsByEngine } from '../recorder/recordingLimits';
import type { SettingsStore } from '../settings/createSettingsStore';
import type { Statistics } from '../statistics/createStatistics';
import { textsForLocale } from '../texts/textsForLocale';
import type { AppCore } from './createAppCore';
import { createDictationPorts, type DictationWiring } from './createDictationPorts';
import type { MainWindowState } from './createMainWindowState';

export interface MainDictationOptions {
  readonly core: AppCore;
  readonly clock: Clock;
  readonly settings: SettingsStore;
  readonly statistics: Pick<Statistics, 'emit' | 'noteRecordingOutcome'>;
  readonly windowState: Pick<MainWindowState, 'engineStatus'>;
  readonly paint: DictationWiring['paint'];
  openSettingsView(): void;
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
  const engineStatus = () => {
    const state = windowState.engineStatus.getSnapshot();
    return state.status === 'ready' ? state.value : null;
  };
  let newestHistoryText = '';
  const controller = createDictationController(
    createDictationPorts({
      core,
      clock: options.clock,
      settings,
      statistics: options.statistics,
      texts: () => textsForLocale(settings.getSnapshot().displayLocale),
      engineStatus,
      refreshEngineStatus: () => void windowState.engineStatus.refresh(),
      platform: () => undefined,
      history: {
        onStored: (entry) => void (newestHistoryText = entry.text),
        onListReloaded: (entries) => void (newestHistoryText = entries[0]?.text ?? ''),
        newestText: () => newestHistoryText,
      },
      openSettingsView: options.openSettingsView,
      // The companion follows the controller once its snapshot wiring lands.
      pushCompanion: () => {},
      paint: options.paint,
    }),
  );

  // "Paste last" works from the first moment with the newest saved dictation.
  if (settings.getSnapshot().historyRetention !== 'off') {
    core.native.listSessions().then(
      (entries) => {
        newestHistoryText = entries[0]?.text ?? newestHistoryText;
        if (controller.getSnapshot().lastTranscript === '' && newestHistoryText !== '') controller.setLastTranscript(newestHistoryText);
      },
      () => {},
    );
  }

  // The length limits of the dictation under way ("local" before one runs).
  const limitTimer = createLimitTimer(options.clock);
  const followLimits = () => {
    const { recordingStartedAt, activeEngine } = controller.getSnapshot();
    limitTimer.update(recordingStartedAt, recordingLimitsByEngine[activeEngine ?? 'local'], controller.onLimitStage);
  };
  const stopLimits = controller.subscribe(followLimits);

  const manager = core.createShortcutManager();
  const register = () =>
    bindDictationHotkeys(manager, controller, () => settings.getSnapshot().hotkeys).then(
      (result) => options.onHotkeysRegistered?.(result),
      () => {},
    );
  let seen = settings.getSnapshot();
  void register();
  const stopFollowing = settings.subscribe(() => {
    const current = settings.getSnapshot();
    const previous = seen;
    seen = current;
    if (current.hotkeys !== previous.hotkeys) void register();
    // A blocked start is over once the user picks another way to transcribe.
    const modeChanged = current.transcriptionMode !== previous.transcriptionMode || current.nimbrelLocked !== previous.nimbrelLocked;
    if (modeChanged && controller.getSnapshot().phase === 'blocked') controller.resetToIdle(false);
  });

  return {
    controller,
    async dispose() {
      stopFollowing();
      stopLimits();
      limitTimer.dispose();
      await manager.dispose();
    },
  };
}
