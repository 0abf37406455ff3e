import { describe, expect, it } from 'vitest';
import { nativeCommandList } from '../../generated/nativeCommandList';
import { createNativeApi } from '../api/createNativeApi';
import { nativeCommands } from '../bridge/nativeCommands';
import { buildVersion } from '../services/serviceAddresses';
import { createCopyDocument, createFakePage, FIXED_NOW, type FakePage } from '../testing/createFakePage';
import { sampleSession, sampleTiers } from '../testing/sampleAnswers';
import { createPreviewBridge } from './createPreviewBridge';
import { previewQuorvelModels } from './previewAnswers';

function previewApi(page: FakePage = createFakePage()) {
  const bridge = createPreviewBridge(page);
  return { api: createNativeApi({ bridge, page }), bridge, page };
}

const nowIso = new Date(FIXED_NOW).toISOString();
const needsDesktop = 'This action requires the desktop app runtime.';

// What the preview answers: [command, arguments, answer].
const answers: [string, Record<string, unknown>, unknown][] = [
  ['request_permissions', {}, { microphone: 'web-preview', accessibility: 'web-preview', pasteAutomation: 'clipboard-only' }],
  ['clipboard_marker', {}, { kind: 'empty', signature: '' }],
  ['paste_text', { text: 'hi', expectedClipboardMarker: { kind: 'text', signature: '1' } }, { pasted: false, copied: true, method: 'clipboard' }],
  ['copy_text', { text: 'hi' }, { copied: true, method: 'clipboard' }],
  ['save_session', { session: sampleSession() }, null],
  ['list_sessions', {}, []],
  ['prune_sessions', { maxAgeDays: 30, maxCount: 100 }, { deleted: 0 }],
  ['clear_sessions', {}, null],
  ['delete_session', { sessionId: 'x' }, null],
  ['quorvel_status', {}, {
    ready: false, modelId: 'tiny', modelName: 'Tiny', backend: 'cpu', backendLabel: 'CPU optimized',
    accelerationStatus: 'cpu-active', gpuDetected: false, gpuBackendAvailable: false,
    message: 'Quorvel requires the desktop app runtime.',
    setupHint: 'Open Sevanto.app, then download or import a local model in Settings -> Engine.' }],
  ['quorvel_models', {}, previewQuorvelModels],
  ['hardware_profile', {}, {
    platform: 'web', arch: 'browser', cpuCores: 8, memoryTotalBytes: 16 * 1024 ** 3, accelerators: [],
    performanceClass: 'cpuStrong', recommendedModelId: 'tiny', recommendedProfile: 'fast',
    reason: 'The browser preview only estimates this device; the desktop app measures it.' }],
  ['detect_gpu', {}, []],
  ['runnable_tiers', {}, {
    fast: { modelId: 'tiny', realtimeFactor: 0.3, predicted: true, downloaded: true, withinBudget: true },
    medium: { modelId: 'tiny', realtimeFactor: 0.3, predicted: false, downloaded: true, withinBudget: true },
    slow: { modelId: 'large-v3', realtimeFactor: 3.2, predicted: true, downloaded: false, withinBudget: false },
    fingerprint: 'web-preview', benchmarkedAt: '' }],
  ['write_runnable_tiers', { tiers: sampleTiers }, null],
  ['finalize_calibration', { measuredMediumRtf: 0.5, mediumModelId: 'medium-q5_0' }, {
    fast: { modelId: 'tiny', realtimeFactor: 0.5, predicted: true, downloaded: true, withinBudget: true },
    medium: { modelId: 'tiny', realtimeFactor: 0.5, predicted: false, downloaded: true, withinBudget: true },
    slow: { modelId: 'large-v3', realtimeFactor: 2.5, predicted: true, downloaded: false, withinBudget: false },
    fingerprint: 'web-preview', benchmarkedAt: nowIso }],
  ['rerun_benchmark', {}, null],
  ['cancel_quorvel_download', { modelId: 'tiny' }, false],
  ['anonymous_device_id', {}, 'device-0b6f9d1e-2c3a-4b5d-8e7f-1a2b3c4d5e6f'],
  ['updater_check_now', {}, { kind: 'upToDate', info: null, error: null }],
  ['network_diagnostics_check', {},
    { checkedAt: nowIso, summary: 'ok', message: 'Connection checks are only available in the desktop app.', items: [] }],
  ['tray_set_status', { statusLine: 'a', tooltip: 'b' }, null],
  ['launch_at_login_status', {}, 'unsupported'],
  ['open_launch_at_login_settings', {}, null],
  ['list_input_devices', {}, { defaultName: null, devices: [] }],
  ['open_external_url', { url: 'https://sevanto.app' }, null],
  ['plugin:app|version', {}, buildVersion],
  ['plugin:window|get_all_windows', {}, []],
  ['plugin:window|available_monitors', {}, []],
  ['plugin:window|primary_monitor', {}, null],
];

// What the preview refuses: [command, arguments, sentence].
const refusals: [string, Record<string, unknown>, string][] = [
  ['open_permission_settings', { target: 'microphone' }, 'Opening system permission settings requires the desktop app runtime.'],
  ['benchmark_tier', { modelId: 'tiny' }, 'Benchmark requires the desktop app runtime.'],
  ['select_quorvel_model', { modelId: 'tiny' }, 'Quorvel model selection requires the desktop app runtime.'],
  ['download_quorvel_model', { modelId: 'tiny' }, 'Quorvel model download requires the desktop app runtime.'],
  ['import_quorvel_model', { modelId: 'tiny', sourcePath: '/x.bin' }, 'Quorvel model import requires the desktop app runtime.'],
  ['delete_quorvel_model', { modelId: 'tiny' }, 'Quorvel model deletion requires the desktop app runtime.'],
  ['transcribe_quorvel', { audioBase64: 'UklGRg==' }, 'Quorvel requires the desktop app runtime.'],
  ['nimbrel_transcription_request', { apiBaseUrl: 'https://api.sevanto.app' }, 'Native Nimbrel transcription requires the desktop app runtime.'],
  ['updater_install', {}, 'Installing updates requires the desktop app runtime.'],
  ['set_launch_at_login', { enabled: true }, 'Start at login requires the desktop app runtime.'],
  ['open_data_folder', {}, 'Opening the data folder requires the desktop app runtime.'],
  ['show_in_folder', { path: '/tmp/a.md' }, 'Showing a file in its folder requires the desktop app runtime.'],
  ['data_locations', {}, needsDesktop],
  ['choose_model_file', {}, needsDesktop],
  ['start_native_recording', { deviceName: null }, needsDesktop],
  ['stop_native_recording', {}, needsDesktop],
  ['play_sound_cue', { cue: 'start', variant: null }, needsDesktop],
  ['companion_apply_native_panel', {}, needsDesktop],
  ['companion_set_hit_shapes', { shapes: [], solid: true }, needsDesktop],
  ['start_dictation', {}, needsDesktop],
  ['stop_dictation', {}, needsDesktop],
  ['answer_dictation_request', { requestId: 'dictation-1', accepted: true }, needsDesktop],
  ['plugin:window|show', { label: 'main' }, needsDesktop],
  ['plugin:global-shortcut|register', { shortcuts: ['Alt+Space'] }, needsDesktop],
  ['toString', {}, needsDesktop],
];

describe('the preview bridge', () => {
  it.each(answers)('answers %s with its stand-in', async (command, args, expected) => {
    await expect(createPreviewBridge(createFakePage()).invoke(command, args)).resolves.toEqual(expected);
  });

  it.each(refusals)('refuses %s with its sentence as an Error', async (command, args, sentence) => {
    const failure = await createPreviewBridge(createFakePage()).invoke(command, args).catch((reason: unknown) => reason);
    expect(failure).toEqual(new Error(sentence));
  });

  it('answers every native command with a value of its own answer type, or refuses it', async () => {
    const bridge = createPreviewBridge(createFakePage());
    const named = new Set([...answers, ...refusals].map(([command]) => command));
    for (const { name } of nativeCommandList) {
      expect(named.has(name), name).toBe(true);
      const outcome = await bridge.invoke(name, answers.find(([command]) => command === name)?.[1] ?? {}).then(
        (answer) => nativeCommands[name].answer.safeParse(answer).success,
        (reason: unknown) => reason instanceof Error,
      );
      expect(outcome, name).toBe(true);
    }
  });

  it('is the page that runs outside the shell: window "main", no events', async () => {
    const bridge = createPreviewBridge(createFakePage());
    expect([bridge.isDesktopShell(), bridge.windowLabel()]).toEqual([false, 'main']);
    await expect(bridge.emitTo('companion', 'companion-state', {})).resolves.toBeUndefined();
    const release = await bridge.listen('companion-state', () => {});
    expect(release()).toBeUndefined();
  });
});

describe('the wrappers over the preview bridge', () => {
  it('show the preview\'s own permission rows, whatever the browser allows', async () => {
    const page = createFakePage({ queryMicrophonePermission: async () => 'granted' });
    expect(await previewApi(page).api.getPermissionStatus()).toEqual({
      microphone: 'web-preview', accessibility: 'web-preview', pasteAutomation: 'clipboard-only',
    });
  });

  it('refuse a recording that is not WAV before the preview refuses the engine', async () => {
    const options = { language: 'en', dictionary: [], mode: 'message', source: 'button', profile: 'fast' } as const;
    const { api } = previewApi();
    await expect(api.transcribeWithQuorvel(new Blob([new Uint8Array([1])], { type: 'audio/wav' }), options)).rejects.toThrow(
      new Error('Quorvel requires the desktop app runtime.'),
    );
  });
});

describe('the browser preview', () => {
  it('lists the fixed catalogue, in order, nothing installed or selected', async () => {
    const models = await previewApi().api.listQuorvelModels();
    expect(models.map(({ id, label, sizeLabel }) => [id, label, sizeLabel])).toEqual([
      ['tiny', 'Tiny', '~75 MB'],
      ['base', 'Base', '~142 MB'],
      ['small', 'Small', '~469 MB'],
      ['medium-q5_0', 'Medium Q5', '~540 MB'],
      ['large-v3-turbo-q5_0', 'Large v3 Turbo Q5', '~600 MB'],
      ['large-v3-turbo', 'Large v3 Turbo', '~1.6 GB'],
      ['large-v3', 'Large v3', '~3.1 GB'],
    ]);
    for (const model of models) {
      expect([model.installed, model.selected, 'path' in model, 'sizeBytes' in model]).toEqual([false, false, false, false]);
    }
    expect(models).toEqual(previewQuorvelModels);
    models[0]!.label = 'changed by a caller';
    expect((await previewApi().api.listQuorvelModels())[0]?.label).toBe('Tiny');
  });

  it.each([
    [12, undefined, 'gpuHigh', undefined],
    [10, 8, 'gpuHigh', 8 * 1024 ** 3],
    [6, 4, 'cpuStrong', 4 * 1024 ** 3],
    [5, undefined, 'cpuWeak', undefined],
    [undefined, undefined, 'cpuWeak', undefined],
  ])('estimates %s cores and %s GiB as %s', async (cores, memory, performanceClass, memoryTotalBytes) => {
    const page = createFakePage({ logicalProcessors: () => cores, deviceMemoryGiB: () => memory });
    const profile = await previewApi(page).api.getHardwareProfile();
    expect(profile.cpuCores).toBe(cores ?? 4);
    expect(profile.performanceClass).toBe(performanceClass);
    expect(profile.memoryTotalBytes).toBe(memoryTotalBytes);
    expect('memoryTotalBytes' in profile).toBe(memory !== undefined);
  });

  it('opens external links in a new tab, and refuses without a browser window', async () => {
    const { api, page } = previewApi();
    await api.openExternalUrl('mailto:support@sevanto.app?subject=Hi');
    expect(page.opened).toEqual(['mailto:support@sevanto.app?subject=Hi']);
    const windowless = previewApi(createFakePage({ openInNewTab: null })).api;
    await expect(windowless.openExternalUrl('https://sevanto.app')).rejects.toThrow(
      new Error('Opening external links requires a browser or desktop app runtime.'),
    );
  });
});

describe('copying in the browser preview', () => {
  const blocked = 'Clipboard copy was blocked by the browser preview. Use the desktop app or grant clipboard permission.';
  const unavailable = 'Clipboard copy is not available in this preview.';
  const failingWrite = async () => Promise.reject(new Error('NotAllowedError'));

  it.each([
    ['the asynchronous write works', async () => {}, false, null],
    ['the write fails, the hidden text area copies', failingWrite, true, null],
    ['the write fails and so does the text area', failingWrite, false, blocked],
    ['no asynchronous write, the text area copies', null, true, null],
    ['no asynchronous write, the text area fails', null, false, unavailable],
  ] as const)('when %s', async (_case, write, areaCopies, failure) => {
    const doc = createCopyDocument(areaCopies);
    const { api } = previewApi(createFakePage({ clipboardWriteText: write, document: doc }));
    const outcome = api.pasteText('dictated text');
    if (failure === null) await expect(outcome).resolves.toEqual({ pasted: false, copied: true, method: 'clipboard' });
    else await expect(outcome).rejects.toThrow(new Error(failure));
    expect(doc.inBody()).toBe(0);
  });

  it('fails with the unavailable sentence without a document', async () => {
    const { api } = previewApi(createFakePage({ clipboardWriteText: null, document: null }));
    await expect(api.copyText('x')).rejects.toThrow(new Error(unavailable));
  });
});

describe('the preview install identifier', () => {
  it('is made once, then kept', async () => {
    const { api, page } = previewApi();
    const first = await api.getAnonymousDeviceId();
    page.randomUUID = () => 'another-uuid';
    expect(await api.getAnonymousDeviceId()).toBe(first);
    expect(page.storage?.getItem('sevanto-anonymous-device-id')).toBe(first);
  });

  it('falls back to random base-36 digits without a UUID generator', async () => {
    const { api } = previewApi(createFakePage({ randomUUID: null, random: () => 0.5 }));
    expect(await api.getAnonymousDeviceId()).toBe('device-i');
  });

  it('is the empty text without local storage', async () => {
    const page = createFakePage();
    page.storage = null;
    expect(await previewApi(page).api.getAnonymousDeviceId()).toBe('');
  });
});
