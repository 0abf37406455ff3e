import { describe, expect, it, vi } from 'vitest';
import type { QuorvelModel } from '../bridge/types/quorvelTypes';
import { trackDownloadProgress } from '../engine/trackDownloadProgress';
import type { ShortcutHandler } from '../hotkeys/globalShortcutApi';
import type { HotkeySettings } from '../hotkeys/hotkeySettings';
import type { RecorderHandle } from '../recorder/recorderHandle';
import { createFakeBridge } from '../testing/createFakeBridge';
import { createFakeClock } from '../testing/createFakeClock';
import { deferred, type Deferred } from '../testing/deferred';
import { sampleHardware, sampleModel, sampleStatus, sampleTiers } from '../testing/sampleAnswers';
import { en } from '../texts/locales/en';
import { createOnboardingWizard, kHotkeyWaitMs, kReplacementHotkey, type OnboardingNative } from './createOnboardingWizard';

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

const model = (id: string, label: string): QuorvelModel => ({ ...sampleModel, id, label, installed: false, selected: false, sizeLabel: `~${label} MB` });
const catalogue = [model('tiny', 'Tiny'), model('base', 'Base'), model('small', 'Small')];
const readyFor = (modelId: string) => ({ ...sampleStatus, modelId, ready: true });

type NativeName = keyof OnboardingNative;

/** Native commands that wait until the test answers them, oldest first. */
function pendingNative() {
  const calls: { name: NativeName; args: unknown[]; answer: Deferred<unknown> }[] = [];
  const log: string[] = [];
  const command = (name: NativeName) =>
    vi.fn((...args: unknown[]) => {
      const answer = deferred<unknown>();
      calls.push({ name, args, answer });
      log.push(args.length > 0 ? `${name}(${args.join(', ')})` : name);
      return answer.promise;
    });
  const native = {
    getHardwareProfile: command('getHardwareProfile'),
    detectGpu: command('detectGpu'),
    listQuorvelModels: command('listQuorvelModels'),
    downloadQuorvelModel: command('downloadQuorvelModel'),
    benchmarkTier: command('benchmarkTier'),
    finalizeCalibration: command('finalizeCalibration'),
    listInputDevices: command('listInputDevices'),
  } as unknown as OnboardingNative;
  async function settle(name: NativeName, outcome: { value?: unknown; error?: unknown }) {
    const at = calls.findIndex((call) => call.name === name);
    if (at < 0) throw new Error(`no pending ${name}`);
    const [call] = calls.splice(at, 1);
    if ('error' in outcome) call!.answer.reject(outcome.error);
    else call!.answer.resolve(outcome.value);
    await flush();
  }
  return {
    native,
    log,
    pending: () => calls.map((call) => call.name),
    answer: (name: NativeName, value: unknown) => settle(name, { value }),
    fail: (name: NativeName, error: unknown) => settle(name, { error }),
  };
}

function fakeShortcuts() {
  const log: string[] = [];
  const handlers = new Map<string, ShortcutHandler>();
  const refused = new Set<string>();
  const notHeld = new Set<string>();
  const gate: { held: Deferred<void> | null } = { held: null };
  return {
    log,
    refused,
    notHeld,
    /** Holds the next registrations until the returned function runs. */
    holdRegistering() {
      gate.held = deferred();
      const release = gate.held.resolve;
      return () => release();
    },
    press: (shortcut: string, state: 'Pressed' | 'Released' = 'Pressed') => handlers.get(shortcut)?.({ shortcut, state }),
    api: {
      register: vi.fn(async (shortcut: string | readonly string[], handler: ShortcutHandler) => {
        const name = String(shortcut);
        log.push(`register ${name}`);
        if (gate.held !== null) await gate.held.promise;
        if (refused.has(name)) throw new Error(`${name} is taken.`);
        handlers.set(name, handler);
      }),
      unregister: vi.fn(async (shortcut: string | readonly string[]) => {
        log.push(`unregister ${String(shortcut)}`);
        handlers.delete(String(shortcut));
      }),
      isRegistered: vi.fn(async (shortcut: string) => handlers.has(shortcut) && !notHeld.has(shortcut)),
    },
  };
}

function harness(options: { isDesktopShell?: boolean; statisticsOn?: boolean } = {}) {
  const clock = createFakeClock();
  const native = pendingNative();
  const bridge = createFakeBridge();
  const cancels: string[] = [];
  const downloads = trackDownloadProgress({
    bridge,
    clock,
    cancelDownload: async (modelId) => cancels.push(modelId),
    texts: () => en.enginePanel,
  });
  const shortcuts = fakeShortcuts();
  const events: string[] = [];
  let hotkeys: HotkeySettings = { dictation: 'CommandOrControl+Shift+Space', pasteLast: 'CommandOrControl+Shift+V', activationMode: 'toggle' };
  let statisticsOn = options.statisticsOn ?? false;
  const rootCalls: string[] = [];
  const recordings: Deferred<RecorderHandle>[] = [];
  const transcriptions: { modelId: string | null; answer: Deferred<{ rawText: string; finalizedText: string }> }[] = [];
  const wizard = createOnboardingWizard({
    native: native.native,
    shortcuts: shortcuts.api,
    downloads,
    clock,
    root: {
      isDesktopShell: options.isDesktopShell ?? true,
      hotkeys: () => hotkeys,
      changeHotkeys(next) {
        hotkeys = next;
      },
      microphoneName: () => 'Yeti',
      changeMicrophone: (name) => rootCalls.push(`microphone ${String(name)}`),
      async setUsageStats(enabled) {
        statisticsOn = enabled;
        rootCalls.push(`usage stats ${String(enabled)}`);
      },
      completeOnboarding: (engine) => rootCalls.push(`complete ${engine === undefined ? 'without engine' : engine.tiers.fingerprint}`),
      chooseNimbrel: async () => void rootCalls.push('nimbrel'),
      chooseLaunchAtLogin: (enabled) => rootCalls.push(`launch at login ${String(enabled)}`),
    },
    statistics: {
      emit(event, fields) {
        if (statisticsOn) events.push(fields?.modelId !== undefined ? `${event} ${fields.modelId}` : event);
      },
      isEnabled: () => statisticsOn,
      noteRecordingOutcome: () => {},
    },
    startRecorder() {
      const answer = deferred<RecorderHandle>();
      recordings.push(answer);
      return answer.promise;
    },
    transcribe(_recording, modelId) {
      const answer = deferred<{ rawText: string; finalizedText: string }>();
      transcriptions.push({ modelId, answer });
      return answer.promise;
    },
    texts: () => en.onboardingWizard,
  });
  wizard.start();
  const state = () => wizard.getSnapshot();

  /** Through "choose" and "scan" to "pick" with the catalogue known. */
  async function reachPick() {
    wizard.setUpLocal();
    await native.answer('getHardwareProfile', sampleHardware);
    await native.answer('detectGpu', []);
    wizard.continueToPick();
    await native.answer('listQuorvelModels', catalogue);
  }

  return {
    wizard, state, native, bridge, clock, shortcuts, downloads, events, rootCalls, recordings, transcriptions, cancels, reachPick,
    hotkeys: () => hotkeys,
    setStatistics(on: boolean) {
      statisticsOn = on;
    },
  };
}

const alreadyDownloading = (modelId: string) => new Error(`${modelId} is already downloading.`);

describe('the engine steps', () => {
  it('scans the hardware and the graphics, then lists the models once', async () => {
    const h = harness();
    h.wizard.setUpLocal();
    expect(h.state().step).toBe('scan');
    await h.native.answer('getHardwareProfile', sampleHardware);
    await h.native.fail('detectGpu', 'lspci is missing');
    expect(h.state()).toMatchObject({ profile: sampleHardware, gpus: [], scanError: '' });
    h.wizard.continueToPick();
    await h.native.fail('listQuorvelModels', new Error('The catalogue is unreadable.'));
    expect(h.state().modelsError).toBe('The catalogue is unreadable.');
    h.wizard.skip();
    h.wizard.setUpLocal();
    h.wizard.continueToPick();
    expect(h.native.log).toEqual(['getHardwareProfile', 'detectGpu', 'listQuorvelModels']);
  });

  it('a failed scan shows its text and does not scan again in the same visit', async () => {
    const h = harness();
    h.wizard.setUpLocal();
    await h.native.fail('getHardwareProfile', '');
    expect(h.state().scanError).toBe('Hardware scan failed');
    h.wizard.continueToPick();
    expect(h.state().step).toBe('scan');
    expect(h.native.pending()).toEqual([]);
    h.wizard.setUpLocal();
    expect(h.native.pending()).toEqual(['getHardwareProfile']);
  });

  it.each([
    ['inside the shell', true, 'login'],
    ['in the preview', false, 'share'],
  ] as const)('Skip goes on %s to %s', (_name, isDesktopShell, step) => {
    const h = harness({ isDesktopShell });
    h.wizard.skip();
    expect(h.state().step).toBe(step);
  });
});

describe('setUpLocalModel', () => {
  it('downloads, calibrates and reaches "done", in order', async () => {
    const h = harness({ statisticsOn: true });
    await h.reachPick();
    void h.wizard.setUpLocalModel();
    expect(h.state()).toMatchObject({ isBusy: true, busyText: 'Downloading model...', downloadingModelId: 'small' });
    await h.native.answer('downloadQuorvelModel', readyFor('small'));
    expect(h.state()).toMatchObject({ step: 'calibrate', busyText: 'Running quick calibration...' });
    await h.native.answer('benchmarkTier', 0.4);
    await h.native.answer('finalizeCalibration', sampleTiers);
    expect(h.state()).toMatchObject({ step: 'done', tiers: sampleTiers, downloadedModelId: 'small', isBusy: false, busyText: '' });
    expect(h.native.log.slice(3)).toEqual(['downloadQuorvelModel(small)', 'benchmarkTier(small)', 'finalizeCalibration(0.4, small)']);
    expect(h.events).toEqual(['model_download_started small', 'model_download_completed small', 'benchmark_completed small']);
  });

  it('a cancel before the end pauses; Resume downloads the same model again', async () => {
    const h = harness();
    await h.reachPick();
    void h.wizard.setUpLocalModel();
    h.wizard.cancelDownload();
    expect(h.cancels).toEqual(['small']);
    // The engine answers its current status, which is another model's.
    await h.native.answer('downloadQuorvelModel', readyFor('base'));
    expect(h.state()).toMatchObject({ step: 'pick', pausedModelId: 'small', isBusy: false, errorHeadline: '' });
    expect(h.native.pending()).toEqual([]);
    void h.wizard.setUpLocalModel();
    expect(h.state().pausedModelId).toBeNull();
    expect(h.native.log.at(-1)).toBe('downloadQuorvelModel(small)');
  });

  it('a cancel after the download finished does not pause: the calibration goes on', async () => {
    const h = harness();
    await h.reachPick();
    void h.wizard.setUpLocalModel();
    h.wizard.cancelDownload();
    await h.native.answer('downloadQuorvelModel', readyFor('small'));
    expect(h.state().step).toBe('calibrate');
    expect(h.native.pending()).toEqual(['benchmarkTier']);
  });

  it('an answer not naming the model as ready is a pause, without a cancel: no completion event, no calibration', async () => {
    const h = harness({ statisticsOn: true });
    await h.reachPick();
    void h.wizard.setUpLocalModel();
    await h.native.answer('downloadQuorvelModel', { ...readyFor('small'), ready: false });
    expect(h.state()).toMatchObject({ step: 'pick', pausedModelId: 'small' });
    expect(h.events).toEqual(['model_download_started small']);
    expect(h.native.pending()).toEqual([]);
  });

  it('a failed download shows headline and detail and offers the smaller model, which starts at once', async () => {
    const h = harness({ statisticsOn: true });
    await h.reachPick();
    void h.wizard.setUpLocalModel();
    await h.native.fail('downloadQuorvelModel', 'Model download failed.\nDetails: HTTP 503 from the mirror');
    expect(h.state()).toMatchObject({
      step: 'pick',
      errorHeadline: 'Model download failed.',
      errorDetail: 'HTTP 503 from the mirror',
      smallerModel: catalogue[1],
      isBusy: false,
    });
    expect(h.events.at(-1)).toBe('model_download_failed small');
    void h.wizard.setUpLocalModel(h.state().smallerModel!.id);
    expect(h.state()).toMatchObject({ errorHeadline: '', smallerModel: null, downloadingModelId: 'base' });
    await h.native.fail('downloadQuorvelModel', new Error('Disk full'));
    expect(h.state()).toMatchObject({ errorHeadline: 'Disk full', errorDetail: null, smallerModel: catalogue[0] });
  });

  it('"tiny" has nothing smaller, and a failed calibration offers nothing smaller either', async () => {
    const h = harness();
    await h.reachPick();
    void h.wizard.setUpLocalModel('tiny');
    await h.native.fail('downloadQuorvelModel', 'Network unreachable');
    expect(h.state()).toMatchObject({ errorHeadline: 'Network unreachable', smallerModel: null });
    void h.wizard.setUpLocalModel();
    await h.native.answer('downloadQuorvelModel', readyFor('small'));
    await h.native.fail('benchmarkTier', '');
    expect(h.state()).toMatchObject({ step: 'pick', errorHeadline: 'Setup failed', smallerModel: null });
  });

  it('without a model list the recommended id still works', async () => {
    const h = harness();
    h.wizard.setUpLocal();
    await h.native.answer('getHardwareProfile', sampleHardware);
    await h.native.answer('detectGpu', []);
    h.wizard.continueToPick();
    await h.native.fail('listQuorvelModels', 'offline');
    void h.wizard.setUpLocalModel();
    await h.native.fail('downloadQuorvelModel', 'offline');
    expect(h.native.log.at(-1)).toBe('downloadQuorvelModel(small)');
    expect(h.state().smallerModel).toBeNull();
  });

  it('drops every answer once the wizard has gone; the download is not cancelled', async () => {
    const h = harness({ statisticsOn: true });
    await h.reachPick();
    void h.wizard.setUpLocalModel();
    h.wizard.dispose();
    const before = h.state();
    await h.native.answer('downloadQuorvelModel', readyFor('small'));
    expect(h.state()).toBe(before);
    expect(h.native.pending()).toEqual([]);
    expect(h.cancels).toEqual([]);
    expect(h.events).toEqual(['model_download_started small']);
  });

  it('follows a download an earlier page left running, instead of failing, and calibrates once it is done', async () => {
    const h = harness();
    await h.reachPick();
    void h.wizard.setUpLocalModel();
    await h.native.fail('downloadQuorvelModel', alreadyDownloading('small'));
    expect(h.state()).toMatchObject({ isBusy: true, errorHeadline: '' });
    h.bridge.deliver('quorvel-download-progress', { modelId: 'small', receivedBytes: 10, totalBytes: 100, source: 'mirror' });
    expect(h.downloads.getSnapshot()).toMatchObject({ modelId: 'small', progress: { phase: 'downloading', receivedBytes: 10 } });
    h.bridge.deliver('quorvel-download-done', { modelId: 'small' });
    await flush();
    expect(h.native.pending()).toEqual(['downloadQuorvelModel']);
    await h.native.answer('downloadQuorvelModel', readyFor('small'));
    expect(h.state().step).toBe('calibrate');
  });

  it('on "pick", takes up a running download seen in the events by itself; its failure is shown', async () => {
    const h = harness();
    await h.reachPick();
    h.bridge.deliver('quorvel-download-progress', { modelId: 'base', receivedBytes: 10, totalBytes: 100, source: 'mirror' });
    expect(h.state()).toMatchObject({ isBusy: true, downloadingModelId: 'base' });
    await h.native.fail('downloadQuorvelModel', alreadyDownloading('base'));
    h.clock.advance(2_000);
    await flush();
    await h.native.fail('downloadQuorvelModel', alreadyDownloading('base'));
    h.bridge.deliver('quorvel-download-failed', { modelId: 'base', message: 'Checksum mismatch' });
    await flush();
    expect(h.state()).toMatchObject({ step: 'pick', isBusy: false, errorHeadline: 'Checksum mismatch' });
  });
});

describe('the hotkey step', () => {
  async function atHotkeyStep(options: Parameters<typeof harness>[0] = {}) {
    const h = harness(options);
    h.wizard.continueToHotkey();
    await h.native.answer('listInputDevices', { defaultName: 'Built-in', devices: ['Built-in'] });
    return h;
  }
  const S = 'CommandOrControl+Shift+Space';
  const handle = (log: string[]): RecorderHandle => ({
    startedAt: 0, format: 'wav', source: 'microphone', deviceName: null, requestedDeviceMissing: false,
    stop: async () => {
      log.push('recording stopped');
      return new Blob(['wav']);
    },
  });

  it('toggle: registers, waits, records with the second press and quotes the text of the wizard\'s model', async () => {
    const h = await atHotkeyStep();
    await h.wizard.startHotkeyTest();
    expect(h.shortcuts.log).toEqual([`unregister ${S}`, `register ${S}`]);
    expect(h.state().testPhase).toBe('waiting');
    h.shortcuts.press(S);
    expect(h.state().testPhase).toBe('preparing');
    const log: string[] = [];
    h.recordings[0]!.resolve(handle(log));
    await flush();
    expect(h.state().testPhase).toBe('recording');
    h.clock.advance(kHotkeyWaitMs);
    expect(h.state().testPhase).toBe('recording');
    h.shortcuts.press(S);
    await flush();
    expect(h.transcriptions[0]!.modelId).toBeNull();
    h.transcriptions[0]!.answer.resolve({ rawText: 'hello', finalizedText: 'Hello.' });
    await flush();
    expect(h.state()).toMatchObject({ testPhase: 'passed', testText: 'Hello.' });
    await h.wizard.leaveHotkeyStep();
    expect(h.shortcuts.log.at(-1)).toBe(`unregister ${S}`);
    expect(h.state().step).toBe('login');
  });

  it('hold: the press records and the release stops, also while the microphone still opens', async () => {
    const h = await atHotkeyStep();
    h.wizard.changeActivationMode('hold');
    await h.wizard.startHotkeyTest();
    h.shortcuts.press(S, 'Pressed');
    h.shortcuts.press(S, 'Released');
    const log: string[] = [];
    h.recordings[0]!.resolve(handle(log));
    await flush();
    expect(log).toEqual(['recording stopped']);
    expect(h.state().testPhase).toBe('processing');
  });

  it('times out after 20 seconds without a press and gives the shortcut back', async () => {
    const h = await atHotkeyStep();
    await h.wizard.startHotkeyTest();
    h.clock.advance(kHotkeyWaitMs - 1);
    expect(h.state().testPhase).toBe('waiting');
    h.clock.advance(1);
    await flush();
    expect(h.state().testPhase).toBe('timeout');
    expect(h.shortcuts.log.at(-1)).toBe(`unregister ${S}`);
    h.shortcuts.press(S);
    expect(h.recordings).toHaveLength(0);
  });

  it.each([
    ['the shell does not hold it', (h: ReturnType<typeof harness>) => h.shortcuts.notHeld.add(S)],
    ['the shell refuses it', (h: ReturnType<typeof harness>) => h.shortcuts.refused.add(S)],
  ])('is "unavailable" when %s; a different shortcut is "Alt+Shift+D", then the recorder', async (_name, breakIt) => {
    const h = await atHotkeyStep();
    breakIt(h);
    await h.wizard.startHotkeyTest();
    expect(h.state().testPhase).toBe('unavailable');
    h.wizard.tryDifferentShortcut();
    expect(h.hotkeys().dictation).toBe(kReplacementHotkey);
    expect(h.state().testPhase).toBe('rebinding');
    h.wizard.changeDictationHotkey('Alt+Shift+K');
    expect(h.state().testPhase).toBe('idle');
    expect(h.hotkeys().dictation).toBe('Alt+Shift+K');
  });

  it('"It didn\'t work?" ends the wait as a timeout', async () => {
    const h = await atHotkeyStep();
    await h.wizard.startHotkeyTest();
    h.wizard.didNotWork();
    await flush();
    expect(h.state().testPhase).toBe('timeout');
    expect(h.shortcuts.log.at(-1)).toBe(`unregister ${S}`);
    expect(h.clock.pendingTimers()).toBe(0);
  });

  it('an older test\'s events are ignored once a newer one runs, and a test whose step was left releases its registration', async () => {
    const h = await atHotkeyStep();
    const first = h.wizard.startHotkeyTest();
    const second = h.wizard.startHotkeyTest();
    await Promise.all([first, second]);
    expect(h.state().testPhase).toBe('waiting');
    h.shortcuts.press(S);
    expect(h.recordings).toHaveLength(1);

    const third = harness();
    third.wizard.continueToHotkey();
    const release = third.shortcuts.holdRegistering();
    const pending = third.wizard.startHotkeyTest();
    await flush();
    third.wizard.skip();
    release();
    await pending;
    expect(third.shortcuts.log).toEqual([`unregister ${S}`, `register ${S}`, `unregister ${S}`]);
  });

  it('changing the mode while waiting disposes the test and unregisters the shortcut', async () => {
    const h = await atHotkeyStep();
    await h.wizard.startHotkeyTest();
    h.wizard.changeActivationMode('hold');
    await flush();
    expect(h.state().testPhase).toBe('idle');
    expect(h.shortcuts.log.at(-1)).toBe(`unregister ${S}`);
    expect(h.clock.pendingTimers()).toBe(0);
  });
});

describe('the last steps', () => {
  async function setUp(h: ReturnType<typeof harness>) {
    await h.reachPick();
    void h.wizard.setUpLocalModel();
    await h.native.answer('downloadQuorvelModel', readyFor('small'));
    await h.native.answer('benchmarkTier', 0.4);
    await h.native.answer('finalizeCalibration', sampleTiers);
  }

  it.each([
    ['with tiers and a download', true, ['onboarding_started', 'onboarding_completed', 'model_download_started small', 'model_download_completed small', 'benchmark_completed small']],
    ['skipped', false, ['onboarding_started']],
  ] as const)('"Share" %s sends the events in order, then completes', async (_name, withSetUp, expected) => {
    const h = harness();
    if (withSetUp) await setUp(h);
    await h.wizard.finish(true);
    expect(h.events).toEqual(expected);
    expect(h.rootCalls).toEqual(['usage stats true', withSetUp ? `complete ${sampleTiers.fingerprint}` : 'complete without engine']);
  });

  it('a download without tiers sends its two download events only', async () => {
    const h = harness();
    await h.reachPick();
    void h.wizard.setUpLocalModel();
    await h.native.answer('downloadQuorvelModel', readyFor('small'));
    await h.native.fail('benchmarkTier', 'whisper-cli crashed');
    await h.wizard.finish(true);
    expect(h.events).toEqual(['onboarding_started', 'model_download_started small', 'model_download_completed small']);
  });

  it('reopened with statistics on: what the set-up sent is not sent again', async () => {
    const h = harness({ statisticsOn: true });
    await setUp(h);
    h.events.length = 0;
    await h.wizard.finish(true);
    expect(h.events).toEqual(['onboarding_started', 'onboarding_completed']);
  });

  it('"Don\'t share" sends nothing and completes', async () => {
    const h = harness();
    await setUp(h);
    await h.wizard.finish(false);
    expect(h.events).toEqual([]);
    expect(h.rootCalls).toEqual(['usage stats false', `complete ${sampleTiers.fingerprint}`]);
  });

  it('the start-at-login choice is stored and leads to "share"', () => {
    const h = harness();
    h.wizard.chooseLaunchAtLogin(true);
    expect(h.rootCalls).toEqual(['launch at login true']);
    expect(h.state().step).toBe('share');
  });
});
