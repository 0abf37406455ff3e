// The main window's root as its views see it: the state the root owns, the
// stores it composes, and every action a view may call. Views subscribe to
// these stores and call these actions; they hold no state of their own.
import type { Clock } from '../clock/clock';
import type { CustomAvatar } from '../characters/customAvatar';
import type { LocalProcessing } from '../cleanup/cleanupOptions';
import type { DictationController } from '../dictation/createDictationController';
import type { HotkeyFailure, HotkeyRole, ShortcutProbeResult } from '../hotkeys/createGlobalShortcutManager';
import type { LocalSession } from '../bridge/types/serviceTypes';
import type { PermissionSettingsTarget } from '../bridge/types/shellTypes';
import type { QuorvelStatus, RunnableTiers } from '../bridge/types/quorvelTypes';
import type { SettingsChange, SettingsStore } from '../settings/createSettingsStore';
import type { AppearanceMode, HistoryRetention, SpeedTier, TranscriptionMode } from '../settings/settingsRecord';
import type { Statistics } from '../statistics/createStatistics';
import type { Unsubscribe } from '../store/createStore';
import type { AppCore } from './createAppCore';
import type { DictationWiring } from './createDictationPorts';
import type { DownloadTracker } from '../engine/trackDownloadProgress';
import type { MainWindowState } from './createMainWindowState';
import type { ExportNoticeStore } from '../history/createExportNotice';
import type { ConnectionCheck } from '../updates/createConnectionCheck';
import type { UpdateController } from '../updates/createUpdateController';
import type { SettingsSectionId } from '../settingsScreen/settingsSections';

export type MainView = 'dictation' | 'history' | 'dictionary' | 'settings';
/** The settings section to open with the settings view; null for its default. */
export type SettingsSection = SettingsSectionId | null;
export type RecalibrationStatus = 'idle' | 'measuring' | 'error';

/** "<action>:<model id>" while a model operation runs, else empty. */
export type ModelOperation = '' | `${'select' | 'download' | 'delete' | 'import'}:${string}`;
/** The history operation under way, else empty. */
export type HistoryOperation = '' | 'clear' | `delete:${string}` | `copy:${string}:${'raw' | 'final'}` | `paste:${string}`;
export type HistoryCopyKind = 'raw' | 'final';

export type ConsentAnswer = 'accepted' | 'declined';
/** The consent dialog's three buttons. */
export type ConsentDialogChoice = 'useNimbrel' | 'keepLocal' | 'lockInstead';
export type ModeSwitchAnswer = { readonly switched: true } | { readonly switched: false; readonly reason: 'locked' | 'declined' };
export type ModelAction = 'select' | 'download' | 'delete';

/** What the root itself owns; everything else lives in the composed stores. */
export interface MainRootState {
  readonly view: MainView;
  readonly settingsSection: SettingsSection;
  /** Newest first, at most 100. */
  readonly history: readonly LocalSession[];
  readonly historySearch: string;
  readonly modelOperation: ModelOperation;
  readonly historyOperation: HistoryOperation;
  readonly tiers: RunnableTiers;
  readonly recalibration: { readonly status: RecalibrationStatus; readonly error: string };
  /** "Not registered" at first; shortcuts in it are written by `shortcutLabel`. */
  readonly hotkeyStatus: string;
  readonly hotkeyFailures: readonly HotkeyFailure[];
  /** The Nimbrel consent dialog is open (a switch waits for its answer). */
  readonly consentDialogOpen: boolean;
  /** The companion stays hidden until the next dictation. */
  readonly companionHidden: boolean;
  /** Show the launch-at-login prompt on the dictation view. */
  readonly launchAtLoginAskLater: boolean;
}

/** The engine's reads, as `createMainWindowState` holds them. */
export type MainEngineStores = Omit<MainWindowState, 'refresh'>;

export interface ReadableStore<State> {
  getSnapshot(): State;
  subscribe(listener: () => void): Unsubscribe;
}

export interface MainRootActions {
  // Navigation
  openView(view: MainView, section?: SettingsSection): void;
  /** The settings view at the section "privacy". */
  openPrivacySettings(): void;
  setHistorySearch(text: string): void;

  // Local engine
  refreshNativeStatus(): Promise<void>;
  changeTier(tier: SpeedTier): Promise<void>;
  rerunCalibration(): Promise<void>;
  runModelAction(action: ModelAction, modelId: string): Promise<void>;
  importLocalModel(modelId: string, path: string): Promise<void>;
  openPermissionPane(target: PermissionSettingsTarget): Promise<void>;

  // Mode and privacy
  changeTranscriptionMode(mode: TranscriptionMode): Promise<ModeSwitchAnswer>;
  switchToNimbrel(): Promise<ModeSwitchAnswer>;
  lockNimbrel(): void;
  unlockNimbrel(): void;

  // History
  changeHistoryRetention(retention: HistoryRetention): void;
  clearHistory(): Promise<void>;
  deleteHistoryEntry(id: string): Promise<void>;
  copyHistoryEntry(entry: LocalSession, kind: HistoryCopyKind): Promise<void>;
  pasteHistoryEntry(entry: LocalSession): Promise<void>;

  // Dictionary and snippets
  addTerm(text: string): void;
  removeTerm(id: string): void;
  addSnippet(trigger: string, replacement: string): void;
  removeSnippet(id: string): void;

  // Onboarding and start
  /** A given engine status and tiers (from the onboarding's own reads) replace the root's. */
  completeOnboarding(engine?: { readonly status: QuorvelStatus; readonly tiers: RunnableTiers }): void;
  /** Shows the onboarding again. */
  reopenOnboarding(): void;
  chooseNimbrelInOnboarding(): Promise<void>;
  chooseLaunchAtLoginInOnboarding(enabled: boolean): void;
  applyPendingLaunchAtLogin(): Promise<void>;
  answerLaunchAtLoginPrompt(accept: boolean): Promise<void>;

  // Others
  /** Stores the switch at once; settles when the statistics have taken it (the first-open event sent or the outbox emptied). */
  setUsageStats(enabled: boolean): Promise<void>;
  contactSupport(): Promise<void>;
  changeHotkey(role: HotkeyRole, accelerator: string): void;
  changeProcessingSwitch(key: keyof LocalProcessing, value: boolean): void;
  changeCustomAvatar(avatar: CustomAvatar | null): void;
  probeShortcut(accelerator: string): Promise<ShortcutProbeResult>;
  /** Registers the hotkeys again from the start (the failure banner's retry). */
  retryHotkeys(): void;
  /** The sidebar mascot: the companion on again and shown. */
  showCompanionFromSidebar(): Promise<void>;
  /** The companion switched off from the dictation view. */
  switchCompanionOff(): void;
  /** The recording-limit banner's dismiss. */
  dismissLimitNotice(): void;
  /** Plain setters for the settings the views edit directly (language, microphone, appearance, companion, sounds, …). */
  changeSettings(change: SettingsChange): void;
}

/** The download events and the model file chooser, for the engine panel while it is shown. */
export interface EngineReach {
  trackDownloadProgress(): DownloadTracker;
  /** The chosen file's path, or null when the chooser was cancelled. */
  chooseModelFile(): Promise<string | null>;
}

/** The consent dialog's side of the gate: open while `consentDialogOpen` holds. */
export interface ConsentDialogHandle {
  answer(choice: ConsentDialogChoice): void;
}

export interface MainRoot {
  /** What the root owns. */
  readonly state: ReadableStore<MainRootState>;
  /** The stored settings: the persisted truth. */
  readonly settings: SettingsStore;
  /** The dictation: phase, live text, paste status, status line (`statusMessage`), limit notice. */
  readonly dictation: DictationController;
  /** Version, engine status, models, hardware profile, permissions. */
  readonly engine: MainEngineStores;
  readonly actions: MainRootActions;
  readonly consent: ConsentDialogHandle;
  /** What became of the last history export the shell saved. */
  readonly exportNotice: ExportNoticeStore;
  /** The update state of the top bar, the banner and the updates section. */
  readonly updates: UpdateController;
  /** The connection check of the updates section; its report stays while the window lives. */
  readonly connectionCheck: ConnectionCheck;
  /** What the engine panel reaches beyond the root's operations. */
  readonly engineReach: EngineReach;
  /** The page's outside world, for the settings panels that ask the shell themselves (microphone, start at login, …). */
  readonly core: AppCore;
  /** Calls `handler` at every focus of the main window; answers its release. */
  onWindowFocus(handler: () => void): () => void;
  readonly isDesktopShell: boolean;
  /** The start-up after the first render; once. */
  start(): void;
  /** Stops every listener, timer and sync; answers arriving later change nothing. */
  dispose(): Promise<void>;
}

/** What the root is built from; everything outside the page's own logic is injected. */
export interface MainRootOptions {
  readonly core: AppCore;
  readonly clock: Clock;
  /** The settings store over the page's storage, read once when it was made. */
  readonly settings: SettingsStore;
  readonly statistics: Statistics;
  readonly paint: DictationWiring['paint'];
  /** Calls `handler` at every focus of the main window; answers its release. */
  onWindowFocus(handler: () => void): () => void;
  /** Marks the page with the appearance; null when the root goes. */
  setAppearance(mode: AppearanceMode | null): void;
}
