// The first-start walk-through: engine choice, hardware scan, model set-up,
// hotkey test, start at login and statistics. Native commands, shortcuts,
// recorder, clock and statistics are injected. Every answer that arrives
// after the wizard went away, or for a hotkey test no longer current, is
// dropped.
import type { Recording } from '../api/recording';
import type { NativeApi } from '../api/createNativeApi';
import type { QuorvelStatus, RunnableTiers } from '../bridge/types/quorvelTypes';
import type { Clock, TimerId } from '../clock/clock';
import { failureTextOr } from '../dictation/failures';
import { splitDownloadError, smallerModelThan } from '../engine/downloadFormat';
import type { DownloadTracker } from '../engine/trackDownloadProgress';
import { classifyHotkeyEvent } from '../hotkeys/classifyHotkeyEvent';
import type { GlobalShortcutApi } from '../hotkeys/globalShortcutApi';
import type { ActivationMode, HotkeySettings } from '../hotkeys/hotkeySettings';
import type { RecorderHandle } from '../recorder/recorderHandle';
import type { AnalyticsEvent } from '../statistics/analyticsPayload';
import type { StopResult } from '../statistics/createPermissionTracker';
import { createStore } from '../store/createStore';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { createHotkeyTest, type HotkeyTest } from './hotkeyTest';
import { initialOnboardingState, onboardingReducer, type OnboardingState, type OnboardingStep } from './onboardingState';
import { eventKey, shareEvents } from './shareEvents';

/** The test waits this long for the first press. */
export const kHotkeyWaitMs = 20_000;
/** Offered when the chosen shortcut could not be reserved or was never seen. */
export const kReplacementHotkey = 'Alt+Shift+D';
/** How often a download run by an earlier page is asked about again, besides its own events. */
export const kFollowRecheckMs = 2_000;

export type OnboardingNative = Pick<
  NativeApi,
  | 'getHardwareProfile'
  | 'detectGpu'
  | 'listQuorvelModels'
  | 'downloadQuorvelModel'
  | 'benchmarkTier'
  | 'finalizeCalibration'
  | 'listInputDevices'
>;

/** What the main window's root offers the wizard. */
export interface OnboardingRoot {
  readonly isDesktopShell: boolean;
  hotkeys(): HotkeySettings;
  changeHotkeys(hotkeys: HotkeySettings): void;
  microphoneName(): string | null;
  changeMicrophone(name: string | null): void;
  setUsageStats(enabled: boolean): Promise<void>;
  completeOnboarding(engine?: { readonly status: QuorvelStatus; readonly tiers: RunnableTiers }): void;
  chooseNimbrel(): Promise<void>;
  chooseLaunchAtLogin(enabled: boolean): void;
}

export interface OnboardingStatistics {
  emit(event: AnalyticsEvent, fields?: { modelId?: string; errorCode?: 'model_download_failed' }): unknown;
  /** Whether an event emitted now is sent (the user opted in). */
  isEnabled(): boolean;
  noteRecordingOutcome(outcome: StopResult): void;
}

export interface OnboardingDeps {
  readonly native: OnboardingNative;
  readonly shortcuts: GlobalShortcutApi;
  readonly downloads: DownloadTracker;
  readonly clock: Clock;
  readonly root: OnboardingRoot;
  readonly statistics: OnboardingStatistics;
  startRecorder(deviceName: string | null): Promise<RecorderHandle>;
  /** The wizard's model, or the engine's selected one for null. */
  transcribe(recording: Recording, modelId: string | null): Promise<{ readonly rawText: string; readonly finalizedText: string }>;
  texts(): InterfaceTexts['onboardingWizard'];
}

type DownloadEnd = { readonly kind: 'ready'; readonly status: QuorvelStatus } | { readonly kind: 'paused' };

const isAlreadyDownloading = (reason: unknown, modelId: string) => failureTextOr(reason, '') === `${modelId} is already downloading.`;

export function createOnboardingWizard(deps: OnboardingDeps) {
  const store = createStore(onboardingReducer, initialOnboardingState);
  const { native, root, clock } = deps;
  const state = (): OnboardingState => store.getSnapshot();
  let isShown = true;
  const sentDuringSetUp = new Set<string>();
  let test: HotkeyTest | null = null;
  let waitTimer: TimerId | null = null;
  /** The accelerator the wizard holds registered, if any. */
  let heldAccelerator: string | null = null;
  let isFinishing = false;
  const releases: (() => void)[] = [];

  /** Settles with the answer while the wizard is shown; never settles after it went away. */
  function whileShown<T>(pending: Promise<T>): Promise<T> {
    return pending.then(
      (value) => (isShown ? value : new Promise<T>(() => {})),
      (reason: unknown) => (isShown ? Promise.reject(reason) : new Promise<T>(() => {})),
    );
  }

  function report(event: AnalyticsEvent, modelId: string, extra: { errorCode?: 'model_download_failed' } = {}) {
    if (deps.statistics.isEnabled()) sentDuringSetUp.add(eventKey(event, modelId));
    void deps.statistics.emit(event, { modelId, ...extra });
  }

  const skipStep = (): OnboardingStep => (root.isDesktopShell ? 'login' : 'share');

  // ---- scan and model list

  async function scan() {
    if (state().profile !== null || state().scanError !== '') return;
    try {
      const profile = await whileShown(native.getHardwareProfile());
      const gpus = await whileShown(native.detectGpu().catch(() => []));
      store.dispatch({ type: 'scanned', profile, gpus });
    } catch (reason) {
      if (isShown) store.dispatch({ type: 'scan-failed', error: failureTextOr(reason, deps.texts().scanFailed) });
    }
  }

  async function loadModels() {
    if (state().models.length > 0 || state().modelsError !== null) return;
    try {
      store.dispatch({ type: 'models', models: await whileShown(native.listQuorvelModels()) });
    } catch (reason) {
      if (isShown) store.dispatch({ type: 'models-failed', error: failureTextOr(reason, '') });
    }
  }

  // ---- the model set-up

  /** Ends at a terminal event of the followed download, or after the recheck delay. */
  function downloadSettles(modelId: string): Promise<'done' | 'failed' | 'cancelled' | 'recheck'> {
    return new Promise((resolve) => {
      const finish = (end: 'done' | 'failed' | 'cancelled' | 'recheck') => {
        unsubscribe();
        clock.clearTimeout(timer);
        resolve(end);
      };
      const unsubscribe = deps.downloads.subscribe(() => {
        const { modelId: followed, progress } = deps.downloads.getSnapshot();
        if (followed !== modelId) return;
        if (progress.phase === 'done' || progress.phase === 'failed' || progress.phase === 'cancelled') finish(progress.phase);
      });
      const timer = clock.setTimeout(() => finish('recheck'), kFollowRecheckMs);
    });
  }

  /**
   * Downloads the model; a download of it already running (started by an
   * earlier page) is followed to its end instead of failing.
   */
  async function download(modelId: string): Promise<DownloadEnd> {
    for (;;) {
      try {
        const status = await whileShown(native.downloadQuorvelModel(modelId));
        // An answer not naming this model as ready means the download stopped short.
        return status.modelId === modelId && status.ready ? { kind: 'ready', status } : { kind: 'paused' };
      } catch (reason) {
        if (!isAlreadyDownloading(reason, modelId)) throw reason;
      }
      const end = await whileShown(downloadSettles(modelId));
      if (end === 'cancelled') return { kind: 'paused' };
      if (end === 'failed') throw new Error(deps.downloads.getSnapshot().progress.message);
    }
  }

  async function setUpLocalModel(given?: string) {
    const current = state();
    const modelId = given ?? current.pausedModelId ?? current.profile?.recommendedModelId;
    if (current.isBusy || current.profile === null || modelId === undefined || modelId === '') return;
    const texts = deps.texts();
    store.dispatch({ type: 'set-up-started', modelId, busyText: texts.downloadingBusy });
    deps.downloads.follow(modelId);
    report('model_download_started', modelId);
    let isDownloaded = false;
    try {
      const end = await download(modelId);
      if (end.kind === 'paused') {
        store.dispatch({ type: 'paused', modelId });
        return;
      }
      isDownloaded = true;
      report('model_download_completed', modelId);
      store.dispatch({ type: 'downloaded', modelId, status: end.status, busyText: texts.calibratingBusy });
      const factor = await whileShown(native.benchmarkTier(modelId));
      const tiers = await whileShown(native.finalizeCalibration(factor, modelId));
      report('benchmark_completed', modelId);
      store.dispatch({ type: 'calibrated', tiers });
    } catch (reason) {
      if (!isShown) return;
      report('model_download_failed', modelId, { errorCode: 'model_download_failed' });
      const { headline, detail } = splitDownloadError(failureTextOr(reason, texts.setupFailed));
      // A smaller model helps with a download, not with a calibration that failed.
      const smallerModel = isDownloaded ? null : smallerModelThan(state().models, modelId);
      store.dispatch({ type: 'set-up-failed', headline, detail, smallerModel });
    } finally {
      if (isShown) {
        deps.downloads.follow(null);
        store.dispatch({ type: 'set-up-ended' });
      }
    }
  }

  function cancelDownload() {
    if (!state().isBusy || state().isCancelRequested) return;
    store.dispatch({ type: 'cancel-requested' });
    deps.downloads.cancel();
  }

  /** On "pick", a download an earlier page left running is taken up and followed to the end. */
  function followRunningDownload() {
    const { modelId, isOwn, progress } = deps.downloads.getSnapshot();
    const current = state();
    if (current.step !== 'pick' || current.isBusy || current.profile === null) return;
    if (modelId === null || isOwn || progress.phase !== 'downloading') return;
    void setUpLocalModel(modelId);
  }

  // ---- the hotkey test

  function setPhase(phase: OnboardingState['testPhase']) {
    store.dispatch({ type: 'test-phase', phase });
  }

  function cancelWait() {
    if (waitTimer !== null) clock.clearTimeout(waitTimer);
    waitTimer = null;
  }

  function releaseAccelerator() {
    const held = heldAccelerator;
    heldAccelerator = null;
    if (held === null) return Promise.resolve();
    return deps.shortcuts.unregister(held).catch(() => {});
  }

  /** Ends whatever test runs and gives its shortcut back. */
  function endTest() {
    cancelWait();
    test?.dispose();
    test = null;
    return releaseAccelerator();
  }

  async function startHotkeyTest() {
    cancelWait();
    test?.dispose();
    store.dispatch({ type: 'test-text', text: '' });
    setPhase('arming');
    const accelerator = root.hotkeys().dictation;
    const own: HotkeyTest = createHotkeyTest({
      clock,
      startRecording: () => deps.startRecorder(root.microphoneName()),
      transcribe: (recording) => deps.transcribe(recording, state().downloadedModelId),
      noteRecordingOutcome: (outcome) => deps.statistics.noteRecordingOutcome(outcome),
      onPhase(phase) {
        if (!isCurrent()) return;
        if (phase !== 'waiting') cancelWait();
        setPhase(phase);
      },
      onText(text) {
        if (isCurrent()) store.dispatch({ type: 'test-text', text });
      },
    });
    test = own;
    const isCurrent = () => isShown && test === own;
    try {
      await deps.shortcuts.unregister(accelerator).catch(() => {});
      if (!isCurrent()) return;
      await deps.shortcuts.register(accelerator, (event) => {
        if (!isCurrent()) return;
        const action = classifyHotkeyEvent(event, root.hotkeys(), own.isRecording());
        if (action === 'start-dictation') void own.start();
        else if (action === 'stop-dictation') void own.stop();
      });
      if (!isCurrent()) {
        // A newer test on the same shortcut registers it again itself; anything else gives it back.
        if (!isShown || test === null || root.hotkeys().dictation !== accelerator) await deps.shortcuts.unregister(accelerator).catch(() => {});
        return;
      }
      heldAccelerator = accelerator;
      const isRegistered = await deps.shortcuts.isRegistered(accelerator);
      if (!isCurrent()) return;
      if (!isRegistered) {
        own.dispose();
        setPhase('unavailable');
        return;
      }
      if (own.phase() !== 'waiting') return;
      setPhase('waiting');
      waitTimer = clock.setTimeout(() => {
        waitTimer = null;
        if (!isCurrent()) return;
        own.dispose();
        void releaseAccelerator();
        setPhase('timeout');
      }, kHotkeyWaitMs);
    } catch {
      if (!isCurrent()) return;
      own.dispose();
      setPhase('unavailable');
    }
  }

  /** Leaving the hotkey step, or changing its shortcut or mode, ends the test. */
  function resetTest() {
    void endTest();
    setPhase('idle');
  }

  async function leaveHotkeyStep() {
    await endTest();
    if (isShown) store.dispatch({ type: 'go', step: skipStep() });
  }

  // ---- steps

  function go(step: OnboardingStep) {
    if (state().step === 'hotkey' && step !== 'hotkey') void endTest();
    store.dispatch({ type: 'go', step });
    if (step === 'scan') void scan();
    if (step === 'pick') {
      void loadModels();
      followRunningDownload();
    }
    if (step === 'hotkey') {
      native.listInputDevices().then(
        (microphones) => isShown && store.dispatch({ type: 'microphones', microphones }),
        () => {},
      );
    }
  }

  return {
    getSnapshot: store.getSnapshot,
    subscribe: store.subscribe,
    /** Listens to the download events while the wizard is shown. */
    start() {
      releases.push(deps.downloads.listen(), deps.downloads.subscribe(followRunningDownload));
    },
    /** The wizard went away: answers arriving later change nothing; a running download keeps running. */
    dispose() {
      if (!isShown) return;
      void endTest();
      isShown = false;
      releases.splice(0).forEach((release) => release());
    },

    setUpLocal() {
      store.dispatch({ type: 'scan-error-cleared' });
      go('scan');
    },
    chooseNimbrel: () => root.chooseNimbrel(),
    skip: () => go(skipStep()),
    continueToPick() {
      if (state().profile !== null) go('pick');
    },
    setUpLocalModel,
    cancelDownload,
    continueToHotkey: () => go('hotkey'),

    startHotkeyTest,
    stopHotkeyTest: () => void test?.stop(),
    changeActivationMode(mode: ActivationMode) {
      if (root.hotkeys().activationMode === mode) return;
      resetTest();
      root.changeHotkeys({ ...root.hotkeys(), activationMode: mode });
    },
    changeDictationHotkey(accelerator: string) {
      resetTest();
      if (root.hotkeys().dictation !== accelerator) root.changeHotkeys({ ...root.hotkeys(), dictation: accelerator });
    },
    changeMicrophone: (name: string | null) => root.changeMicrophone(name),
    tryDifferentShortcut() {
      if (root.hotkeys().dictation !== kReplacementHotkey) resetTest();
      if (root.hotkeys().dictation !== kReplacementHotkey) root.changeHotkeys({ ...root.hotkeys(), dictation: kReplacementHotkey });
      setPhase('rebinding');
    },
    didNotWork() {
      void endTest();
      setPhase('timeout');
    },
    /** "Continue →" after a passed test and "Set up later in Settings". */
    leaveHotkeyStep,

    chooseLaunchAtLogin(enabled: boolean) {
      root.chooseLaunchAtLogin(enabled);
      go('share');
    },

    async finish(share: boolean) {
      if (isFinishing) return;
      isFinishing = true;
      // The switch is stored at once; a failure to reach the service must not keep the wizard open.
      await whileShown(root.setUsageStats(share).catch(() => {}));
      const { status, tiers, downloadedModelId } = state();
      if (share) {
        const record = { hasTiers: tiers !== null, downloadedModelId, alreadySent: sentDuringSetUp };
        for (const { event, modelId } of shareEvents(record)) void deps.statistics.emit(event, modelId !== undefined ? { modelId } : undefined);
      }
      root.completeOnboarding(status !== null && tiers !== null ? { status, tiers } : undefined);
    },
  };
}

export type OnboardingWizard = ReturnType<typeof createOnboardingWizard>;
