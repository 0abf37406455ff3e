// The main window's root: owns the view, the history list, the tiers, the
// hotkey status and the operation markers; composes the settings store, the
// dictation controller and the engine reads; runs the start-up and keeps the
// hotkeys, the companion and the status-bar line in step.
import { trackDownloadProgress } from '../engine/trackDownloadProgress';
import type { DictationState } from '../dictation/dictationState';
import { failureTextOr, ignoreFailure, ownFailureText } from '../dictation/failures';
import type { TimerId } from '../clock/clock';
import { createLimitTimer } from '../recorder/createLimitTimer';
import { recordingLimitsByEngine } from '../recorder/recordingLimits';
import { supportEmailAddress } from '../services/serviceAddresses';
import type { SettingsRecord } from '../settings/settingsRecord';
import { createStore } from '../store/createStore';
import { interfaceTextsLoader, textsForLocale } from '../texts/textsForLocale';
import { createCompanionSync } from './companionSync';
import { createConsentGate } from './consentGate';
import { createMainDictation } from './createMainDictation';
import { createMainWindowState, latestValue } from './createMainWindowState';
import { addSnippet, addTerm, withoutEntry } from './dictionaryEdits';
import { createEngineActions } from './engineActions';
import { followCompanionRequests, showMainWindow } from './followCompanionRequests';
import { createHistoryActions } from './historyActions';
import { createExportNotice } from '../history/createExportNotice';
import { followHotkeyRegistration, type HotkeyRegistration } from './hotkeyRegistration';
import { createLaunchAtLogin } from './launchAtLogin';
import { checkingEngineStatus } from './mainRootReads';
import { initialMainRootState, mainRootReducer, type MainRootAction } from './mainRootState';
import type { MainRoot, MainRootActions, MainRootOptions, MainView, SettingsSection } from './mainRootTypes';
import { createModeActions } from './modeActions';
import { createMainUpdates } from '../updates/createMainUpdates';
import { createStartUpReads } from './startUpReads';

// The local engine's reads matter once the onboarding is over and while Local is chosen.
const needsLocalEngine = (settings: SettingsRecord) => settings.onboardingCompleted && settings.transcriptionMode === 'local';

// How long the window manager gets to hand the focus to the window behind main.
const kFocusHandOverMs = 200;
// Typing in the live text updates the companion once the keys rest: a sync
// per keystroke would rebuild the snapshot from the whole text before the paint.
const kLiveTextSyncMs = 250;

/** Whether a dictation change is an edit of the live text and nothing else the companion shows. */
function isLiveTextEdit(before: DictationState, after: DictationState): boolean {
  if (before.liveText === after.liveText) return false;
  return (Object.keys(after) as (keyof DictationState)[]).every((key) => key === 'liveText' || key === 'lastTranscript' || before[key] === after[key]);
}

const companionKeys = [
  'companionEnabled', 'companionDisplayMode', 'companionAvatar', 'companionMotion', 'customCompanionAvatar',
  'companionPosition', 'hotkeys', 'language', 'transcriptionMode', 'nimbrelLocked', 'displayLocale',
] as const satisfies readonly (keyof SettingsRecord)[];

export function createMainRoot(options: MainRootOptions): MainRoot {
  const { core, clock, settings, statistics } = options;
  const isShell = core.isDesktopShell();
  const texts = () => textsForLocale(settings.getSnapshot().displayLocale);
  const rootTexts = () => texts().mainRoot;
  core.useTexts(texts);
  const storedAtStart = settings.getSnapshot();

  let isAlive = true;
  /** Settles as `pending` does while the root lives; an answer after it has gone changes nothing. */
  const whileAlive = <Value>(pending: Promise<Value>) =>
    new Promise<Value>((resolve, reject) => {
      pending.then(
        (value) => isAlive && resolve(value),
        (reason: unknown) => isAlive && reject(reason),
      );
    });

  // Sevanto never pastes into its own window, and main has the focus while
  // the user clicks in it: it goes first, and the paste lands behind it.
  async function hideMainForPaste() {
    if (!isShell) return;
    const main = await core.windows.findWindow('main');
    if (main === null) return;
    const hidden = await main.hide().then(() => true, () => false);
    if (hidden) await new Promise<void>((resolve) => clock.setTimeout(resolve, kFocusHandOverMs));
  }

  const engine = createMainWindowState(core);
  const latestStatus = latestValue(engine.engineStatus);
  const latestModels = latestValue(engine.models);
  const store = createStore(mainRootReducer, initialMainRootState(rootTexts().hotkeys.notRegistered, storedAtStart.launchAtLoginAskLater));
  const state = store.getSnapshot;
  const dispatch = (action: MainRootAction) => {
    if (isAlive) store.dispatch(action);
  };
  const openView = (view: MainView, section: SettingsSection = null) =>
    dispatch({ type: 'view', view, section: view === 'settings' ? section : null });

  const parts = createMainDictation({
    core,
    clock,
    settings,
    statistics,
    windowState: engine,
    paint: options.paint,
    openSettingsView: () => openView('settings'),
    onCompanionRevived: () => dispatch({ type: 'companion-hidden', hidden: false }),
    history: {
      onStored: (entry) => dispatch({ type: 'history-stored', entry }),
      onListReloaded: (entries) => dispatch({ type: 'history-list', entries }),
      newestText: () => state().history[0]?.text ?? '',
    },
  });
  const dictation = parts.controller;
  const showStatusMessage = (message: string) => {
    if (isAlive) dictation.showStatusMessage(message);
  };

  const engineActions = createEngineActions({
    native: core.native,
    engine,
    settings,
    statistics,
    isDesktopShell: () => isShell,
    now: () => clock.now(),
    state,
    dispatch,
    status: () => latestStatus() ?? checkingEngineStatus(texts()),
    models: latestModels,
    showStatusMessage,
    texts: rootTexts,
    whileAlive,
  });
  const gate = createConsentGate({
    acceptedAtStart: storedAtStart.nimbrelConsentAccepted,
    setDialogOpen: (open) => dispatch({ type: 'consent-dialog', open }),
    storeAcceptance: () => settings.acceptNimbrelConsent(),
    lockNimbrel: () => settings.lockNimbrel(),
  });
  const modes = createModeActions({ settings, gate, dictation });
  const history = createHistoryActions({
    native: core.native,
    settings,
    dictation: { ...dictation, showStatusMessage },
    state,
    dispatch,
    texts: () => rootTexts().history,
    stepAsideForPaste: hideMainForPaste,
    whileAlive,
  });
  const launchAtLogin = createLaunchAtLogin({
    native: core.native,
    settings,
    isDesktopShell: () => isShell,
    showPrompt: (askLater) => dispatch({ type: 'ask-later', askLater }),
    whileAlive,
  });
  const companionSync = createCompanionSync({
    companion: parts.companion,
    dictation,
    settings,
    isDesktopShell: () => isShell,
    isHidden: () => state().companionHidden,
    setHidden: (hidden) => dispatch({ type: 'companion-hidden', hidden }),
    isAlive: () => isAlive,
    texts: () => rootTexts().companion,
  });
  const manager = core.createShortcutManager();

  // A save the storage refused (full, blocked) would be lost at the next start unnoticed.
  const stopSaveFailures = settings.onSaveFailed(({ reason }) =>
    showStatusMessage(rootTexts().settingsSaveFailed(ownFailureText(reason).trim() || null)),
  );

  const { loadHistory, loadTiers } = createStartUpReads({
    native: core.native,
    settings,
    dictation,
    dispatch,
    showStatusMessage,
    texts: rootTexts,
    whileAlive,
  });

  function loadLocalEngine() {
    void engineActions.refreshNativeStatus();
    void loadTiers();
  }

  function showStatusLine() {
    if (!isShell) return;
    const { phase, activeEngine, limitNotice } = dictation.getSnapshot();
    ignoreFailure(() => parts.ports.showStatusLine({ phase, activeEngine, limitNotice }));
  }

  async function contactSupport() {
    const url = `mailto:${supportEmailAddress}?subject=${encodeURIComponent(rootTexts().supportSubject)}`;
    try {
      // The browser preview opens it in a new window.
      await whileAlive(core.native.openExternalUrl(url));
    } catch (reason) {
      showStatusMessage(failureTextOr(reason, rootTexts().supportFailed));
    }
  }

  function completeOnboarding(given?: Parameters<MainRootActions['completeOnboarding']>[0]) {
    if (given !== undefined) {
      engine.engineStatus.replace(given.status);
      dispatch({ type: 'tiers', tiers: given.tiers });
    }
    const before = settings.getSnapshot();
    settings.change({ onboardingCompleted: true });
    openView('dictation');
    // The settings follower reads the engine when Local just became usable; otherwise read it here.
    if (needsLocalEngine(before) || !needsLocalEngine(settings.getSnapshot())) void engineActions.refreshNativeStatus();
    void launchAtLogin.applyPendingLaunchAtLogin();
  }

  const actions: MainRootActions = {
    openView,
    openPrivacySettings: () => openView('settings', 'privacy'),
    setHistorySearch: (text) => dispatch({ type: 'history-search', text }),
    ...engineActions,
    ...modes,
    lockNimbrel: () => settings.lockNimbrel(),
    unlockNimbrel: () => settings.unlockNimbrel(),
    ...history,
    addTerm(text) {
      const { dictionary, language } = settings.getSnapshot();
      settings.change({ dictionary: addTerm(dictionary, text, language, { now: clock.now() }) });
    },
    removeTerm: (id) => settings.change({ dictionary: withoutEntry(settings.getSnapshot().dictionary, id) }),
    addSnippet(trigger, replacement) {
      const { snippets, language } = settings.getSnapshot();
      settings.change({ snippets: addSnippet(snippets, trigger, replacement, language, { now: clock.now() }) });
    },
    removeSnippet: (id) => settings.change({ snippets: withoutEntry(settings.getSnapshot().snippets, id) }),
    completeOnboarding,
    reopenOnboarding: () => settings.change({ onboardingCompleted: false }),
    async chooseNimbrelInOnboarding() {
      const answer = await modes.changeTranscriptionMode('nimbrel');
      if (!answer.switched || !isAlive) return;
      launchAtLogin.askLater();
      settings.change({ onboardingCompleted: true });
    },
    chooseLaunchAtLoginInOnboarding: launchAtLogin.chooseInOnboarding,
    applyPendingLaunchAtLogin: launchAtLogin.applyPendingLaunchAtLogin,
    answerLaunchAtLoginPrompt: launchAtLogin.answerPrompt,
    setUsageStats(enabled) {
      settings.setUsageStats(enabled);
      return statistics.setUsageStats(enabled);
    },
    contactSupport,
    changeHotkey: (role, accelerator) => settings.change({ hotkeys: { ...settings.getSnapshot().hotkeys, [role]: accelerator } }),
    changeProcessingSwitch: (key, value) =>
      settings.change({ localProcessing: { ...settings.getSnapshot().localProcessing, [key]: value } }),
    changeCustomAvatar(avatar) {
      const current = settings.getSnapshot().companionAvatar;
      const companionAvatar = avatar !== null ? 'custom' : current === 'custom' ? 'dog' : current;
      settings.change({ customCompanionAvatar: avatar, companionAvatar });
    },
    probeShortcut: (accelerator) => (isShell ? manager.probe(accelerator) : Promise.resolve({ ok: true })),
    retryHotkeys: () => hotkeys?.restart(),
    showCompanionFromSidebar: companionSync.showFromSidebar,
    switchCompanionOff: () => settings.change({ companionEnabled: false }),
    dismissLimitNotice: () => dictation.dismissLimitNotice(),
    changeSettings({ displayLocale, ...rest }) {
      if (Object.keys(rest).length > 0) settings.change(rest);
      // The new language's texts are loaded first, so the window switches in one step.
      if (displayLocale === undefined) return;
      void interfaceTextsLoader.switchTo(displayLocale, (locale) => {
        if (isAlive) settings.change({ displayLocale: locale });
      });
    },
  };

  let hotkeys: HotkeyRegistration | null = null;
  let hasStarted = false;
  const stops: (() => void)[] = [];

  function start() {
    if (hasStarted || !isAlive) return;
    hasStarted = true;
    const current = settings.getSnapshot();
    options.setAppearance(current.appearanceMode);
    void engine.version.refresh();
    statistics.startMainWindow();
    void loadHistory();
    if (needsLocalEngine(current)) void engineActions.refreshNativeStatus();
    if (!current.onboardingCompleted && isShell) ignoreFailure(() => showMainWindow(core));
    settings.saveNow();
    if (needsLocalEngine(current)) void loadTiers();
    if (storedAtStart.onboardingCompleted) void launchAtLogin.applyPendingLaunchAtLogin();

    const limitTimer = createLimitTimer(clock);
    stops.push(() => limitTimer.dispose());
    hotkeys = followHotkeyRegistration({
      clock,
      manager,
      controller: dictation,
      isDesktopShell: () => isShell,
      hotkeys: () => settings.getSnapshot().hotkeys,
      isOnboardingCompleted: () => settings.getSnapshot().onboardingCompleted,
      onWindowFocus: options.onWindowFocus,
      texts: () => rootTexts().hotkeys,
      show: (status, failures) => dispatch({ type: 'hotkeys', status, failures: failures ?? state().hotkeyFailures }),
      statusMessage: () => dictation.getSnapshot().statusMessage,
      showStatusMessage,
    });
    hotkeys.restart();
    stops.push(
      followCompanionRequests({
        core,
        settings,
        showStatusMessage,
        openSettingsView: () => openView('settings'),
        onHideRequested: () => dispatch({ type: 'companion-hidden', hidden: true }),
        onCompanionReady: () => companionSync.resend(),
        texts: () => texts().characters,
      }),
    );

    let seenDictation = dictation.getSnapshot();
    let liveTextSync: TimerId | null = null;
    const cancelLiveTextSync = () => {
      if (liveTextSync !== null) clock.clearTimeout(liveTextSync);
      liveTextSync = null;
    };
    stops.push(cancelLiveTextSync);
    stops.push(
      dictation.subscribe(() => {
        const now = dictation.getSnapshot();
        const before = seenDictation;
        if (now === before) return;
        seenDictation = now;
        if (isLiveTextEdit(before, now)) {
          cancelLiveTextSync();
          liveTextSync = clock.setTimeout(() => {
            liveTextSync = null;
            companionSync.sync();
          }, kLiveTextSyncMs);
          return;
        }
        cancelLiveTextSync();
        limitTimer.update(now.recordingStartedAt, recordingLimitsByEngine[now.activeEngine ?? 'local'], dictation.onLimitStage);
        companionSync.sync();
      }),
    );
    let seenSettings = settings.getSnapshot();
    stops.push(
      settings.subscribe(() => {
        const now = settings.getSnapshot();
        const before = seenSettings;
        seenSettings = now;
        if (now.appearanceMode !== before.appearanceMode) options.setAppearance(now.appearanceMode);
        const { dictation: shortcut, pasteLast } = now.hotkeys;
        if (shortcut !== before.hotkeys.dictation || pasteLast !== before.hotkeys.pasteLast || now.onboardingCompleted !== before.onboardingCompleted) {
          hotkeys?.restart();
        }
        if (needsLocalEngine(now) && !needsLocalEngine(before)) loadLocalEngine();
        const modeChanged = now.transcriptionMode !== before.transcriptionMode;
        if (modeChanged || now.nimbrelLocked !== before.nimbrelLocked || now.displayLocale !== before.displayLocale) showStatusLine();
        // A blocked start is over once the user picks another way to transcribe.
        if (modeChanged && dictation.getSnapshot().phase === 'blocked') dictation.resetToIdle(false);
        if (companionKeys.some((key) => now[key] !== before[key])) companionSync.sync();
      }),
    );
    let seenHidden = state().companionHidden;
    stops.push(
      store.subscribe(() => {
        if (state().companionHidden === seenHidden) return;
        seenHidden = state().companionHidden;
        companionSync.sync();
      }),
    );
    companionSync.sync();
    showStatusLine();
  }

  const exportNotice = createExportNotice({
    listen: (event, handler) => core.listen(event, handler),
    showInFolder: (path) => core.native.showInFolder(path),
  });
  stops.push(() => exportNotice.dispose());

  const { updates, connectionCheck } = createMainUpdates(core, texts);
  stops.push(() => updates.dispose());

  return {
    state: store,
    settings,
    dictation,
    engine,
    actions,
    consent: { answer: (choice) => gate.answer(choice) },
    exportNotice,
    updates,
    connectionCheck,
    engineReach: {
      trackDownloadProgress: () =>
        trackDownloadProgress({
          bridge: core.bridge,
          clock,
          cancelDownload: (modelId) => core.native.cancelQuorvelDownload(modelId),
          texts: () => texts().enginePanel,
        }),
      chooseModelFile: () => whileAlive(core.native.chooseModelFile()),
    },
    core,
    onWindowFocus: (handler) => options.onWindowFocus(handler),
    isDesktopShell: isShell,
    start,
    async dispose() {
      if (!isAlive) return;
      isAlive = false;
      stopSaveFailures();
      stops.splice(0).forEach((stop) => stop());
      parts.release();
      hotkeys?.dispose();
      options.setAppearance(null);
      await manager.dispose();
    },
  };
}
