import { describe, expect, it } from 'vitest';
import { createNativeApi, type NativeApi } from '../api/createNativeApi';
import { createFakeBridge } from '../testing/createFakeBridge';
import { createCopyDocument, createFakePage, FIXED_NOW, type FakePage } from '../testing/createFakePage';
import { sampleSession, sampleTiers } from '../testing/sampleAnswers';
import { previewQuorvelModels } from './previewAnswers';

function previewApi(page: FakePage = createFakePage()) {
  const bridge = createFakeBridge({ inShell: false });
  return { api: createNativeApi({ bridge, page }), bridge, page };
}

const wav = new Blob([new Uint8Array([1])], { type: 'audio/wav' });
const nowIso = new Date(FIXED_NOW).toISOString();

// Every wrapper outside the shell: [name, call, preview answer].
const answers: [string, (api: NativeApi) => Promise<unknown>, unknown][] = [
  ['getPermissionStatus', (api) => api.getPermissionStatus(),
    { microphone: 'web-preview', accessibility: 'web-preview', pasteAutomation: 'clipboard-only' }],
  ['getClipboardMarker', (api) => api.getClipboardMarker(), null],
  ['pasteText', (api) => api.pasteText('hi', { kind: 'text', signature: '1' }), { pasted: false, copied: true, method: 'clipboard' }],
  ['copyText', (api) => api.copyText('hi'), { copied: true, method: 'clipboard' }],
  ['saveSession', (api) => api.saveSession(sampleSession()), undefined],
  ['listSessions', (api) => api.listSessions(), []],
  ['pruneSessions', (api) => api.pruneSessions({ maxAgeDays: 30, maxCount: 100 }), { deleted: 0 }],
  ['clearSessions', (api) => api.clearSessions(), undefined],
  ['deleteSession', (api) => api.deleteSession('x'), undefined],
  ['getQuorvelStatus', (api) => api.getQuorvelStatus(), {
    ready: false, modelId: 'tiny', modelName: 'Tiny', backend: 'cpu', backendLabel: 'CPU optimized',
    accelerationStatus: 'cpu-active', gpuDetected: false, gpuBackendAvailable: false,
    message: 'Quorvel requires the desktop app runtime.',
    setupHint: 'Open Sevanto.app, then download or import a local model in Settings -> Engine.' }],
  ['getHardwareProfile', (api) => api.getHardwareProfile(), {
    platform: 'web', arch: 'browser', cpuCores: 8, memoryTotalBytes: 16 * 1024 ** 3, accelerators: [],
    performanceClass: 'cpuStrong', recommendedModelId: 'tiny', recommendedProfile: 'fast',
    reason: 'The browser preview only estimates this device; the desktop app measures it.' }],
  ['detectGpu', (api) => api.detectGpu(), []],
  ['getRunnableTiers', (api) => api.getRunnableTiers(), {
    fast: { modelId: 'tiny', realtimeFactor: 0.3, predicted: true, downloaded: true, withinBudget: true },
    medium: { modelId: 'tiny', realtimeFactor: 0.3, predicted: false, downloaded: true, withinBudget: true },
    slow: { modelId: 'large-v3', realtimeFactor: 3.2, predicted: true, downloaded: false, withinBudget: false },
    fingerprint: 'web-preview', benchmarkedAt: '' }],
  ['writeRunnableTiers', (api) => api.writeRunnableTiers(sampleTiers), undefined],
  ['finalizeCalibration', (api) => api.finalizeCalibration(0.5, 'medium-q5_0'), {
    fast: { modelId: 'tiny', realtimeFactor: 0.5, predicted: true, downloaded: true, withinBudget: true },
    medium: { modelId: 'tiny', realtimeFactor: 0.5, predicted: false, downloaded: true, withinBudget: true },
    slow: { modelId: 'large-v3', realtimeFactor: 2.5, predicted: true, downloaded: false, withinBudget: false },
    fingerprint: 'web-preview', benchmarkedAt: nowIso }],
  ['rerunBenchmark', (api) => api.rerunBenchmark(), undefined],
  ['cancelQuorvelDownload', (api) => api.cancelQuorvelDownload('tiny'), false],
  ['getAnonymousDeviceId', (api) => api.getAnonymousDeviceId(), 'device-0b6f9d1e-2c3a-4b5d-8e7f-1a2b3c4d5e6f'],
  ['requestUpdateCheck', (api) => api.requestUpdateCheck(), { kind: 'upToDate', info: null, error: null }],
  ['runConnectionCheck', (api) => api.runConnectionCheck(),
    { checkedAt: nowIso, summary: 'ok', message: 'Connection checks are only available in the desktop app.', items: [] }],
  ['setTrayStatus', (api) => api.setTrayStatus('a', 'b'), undefined],
  ['getLaunchAtLoginStatus', (api) => api.getLaunchAtLoginStatus(), 'unsupported'],
  ['openLaunchAtLoginSettings', (api) => api.openLaunchAtLoginSettings(), undefined],
  ['listInputDevices', (api) => api.listInputDevices(), null],
  ['getDataLocations', (api) => api.getDataLocations(), null],
  ['openExternalUrl', (api) => api.openExternalUrl('https://sevanto.app'), undefined],
];

const refusals: [string, (api: NativeApi) => Promise<unknown>, string][] = [
  ['openPermissionSettings', (api) => api.openPermissionSettings('microphone'),
    'Opening system permission settings requires the desktop app runtime.'],
  ['benchmarkTier', (api) => api.benchmarkTier('tiny'), 'Benchmark requires the desktop app runtime.'],
  ['selectQuorvelModel', (api) => api.selectQuorvelModel('tiny'), 'Quorvel model selection requires the desktop app runtime.'],
  ['downloadQuorvelModel', (api) => api.downloadQuorvelModel('tiny'), 'Quorvel model download requires the desktop app runtime.'],
  ['importQuorvelModel', (api) => api.importQuorvelModel('tiny', '/x.bin'), 'Quorvel model import requires the desktop app runtime.'],
  ['deleteQuorvelModel', (api) => api.deleteQuorvelModel('tiny'), 'Quorvel model deletion requires the desktop app runtime.'],
  ['transcribeWithQuorvel', (api) => api.transcribeWithQuorvel(new Blob([], { type: 'audio/webm' }),
    { language: 'en', dictionary: [], mode: 'message', source: 'button', profile: 'fast' }), 'Quorvel requires the desktop app runtime.'],
  ['transcribeWithQuorvel (WAV)', (api) => api.transcribeWithQuorvel(wav,
    { language: 'en', dictionary: [], mode: 'message', source: 'button', profile: 'fast' }), 'Quorvel requires the desktop app runtime.'],
  ['requestNimbrelTranscription', (api) => api.requestNimbrelTranscription('https://api.sevanto.app', {}, {}),
    'Native Nimbrel transcription requires the desktop app runtime.'],
  ['installUpdate', (api) => api.installUpdate(), 'Installing updates requires the desktop app runtime.'],
  ['setLaunchAtLogin', (api) => api.setLaunchAtLogin(true), 'Start at login requires the desktop app runtime.'],
  ['openDataFolder', (api) => api.openDataFolder(), 'Opening the data folder requires the desktop app runtime.'],
  ['startNativeRecording', (api) => api.startNativeRecording(null), 'This action requires the desktop app runtime.'],
  ['stopNativeRecording', (api) => api.stopNativeRecording(), 'This action requires the desktop app runtime.'],
  ['playSoundCue', (api) => api.playSoundCue('start', null), 'This action requires the desktop app runtime.'],
  ['companionApplyNativePanel', (api) => api.companionApplyNativePanel(), 'This action requires the desktop app runtime.'],
  ['companionSetHitShapes', (api) => api.companionSetHitShapes([], true), 'This action requires the desktop app runtime.'],
  ['startDictation', (api) => api.startDictation(), 'This action requires the desktop app runtime.'],
  ['stopDictation', (api) => api.stopDictation(), 'This action requires the desktop app runtime.'],
];

describe('the browser preview', () => {
  it.each(answers)('%s answers the preview value and calls nothing', async (_name, call, expected) => {
    const { api, bridge } = previewApi();
    await expect(call(api)).resolves.toEqual(expected);
    expect(bridge.calls).toEqual([]);
  });

  it.each(refusals)('%s refuses with its sentence as an Error and calls nothing', async (_name, call, sentence) => {
    const { api, bridge } = previewApi();
    const failure = await call(api).catch((reason: unknown) => reason);
    expect(failure).toEqual(new Error(sentence));
    expect(bridge.calls).toEqual([]);
  });

  it('every wrapper of the API has a preview row', () => {
    const { api } = previewApi();
    const covered = new Set([...answers, ...refusals].map(([name]) => name.split(' ')[0]));
    expect(Object.keys(api).filter((name) => !covered.has(name))).toEqual(['listQuorvelModels']);
  });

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
