import { describe, expect, it } from 'vitest';
import { nativeCommandList } from '../../generated/nativeCommandList';
import { nativeCommands } from '../bridge/nativeCommands';
import { createFakeBridge, type FakeBridge } from '../testing/createFakeBridge';
import { createFakePage } from '../testing/createFakePage';
import { recordedFailure } from '../testing/recordedEnvelopes';
import * as samples from '../testing/sampleAnswers';
import { createNativeApi, type NativeApi } from './createNativeApi';
import { KeptRecording } from './recording';

const wav = new Blob([new Uint8Array([82, 73, 70, 70])], { type: 'audio/wav' });

interface WrapperCase {
  command: string;
  run: (api: NativeApi) => Promise<unknown>;
  sent: Record<string, unknown>;
  answer: unknown;
  /** What the wrapper resolves with, when it is not the native answer itself. */
  result?: unknown;
}

// One row per native command: the wrapper that calls it, the arguments it
// must send and a well-formed native answer.
const wrapperCases: WrapperCase[] = [
  { command: 'request_permissions', run: (api) => api.getPermissionStatus(), sent: {}, answer: samples.samplePermissions,
    result: { ...samples.samplePermissions, microphoneNative: 'granted' } },
  { command: 'open_permission_settings', run: (api) => api.openPermissionSettings('accessibility'), sent: { target: 'accessibility' },
    answer: null, result: undefined },
  { command: 'open_external_url', run: (api) => api.openExternalUrl('https://sevanto.app/help'), sent: { url: 'https://sevanto.app/help' },
    answer: null, result: undefined },
  { command: 'open_data_folder', run: (api) => api.openDataFolder(), sent: {}, answer: '/home/u/.local/share/Sevanto' },
  { command: 'show_in_folder', run: (api) => api.showInFolder('/home/u/Downloads/a.md'), sent: { path: '/home/u/Downloads/a.md' }, answer: null, result: undefined },
  { command: 'anonymous_device_id', run: (api) => api.getAnonymousDeviceId(), sent: {}, answer: 'device-5f0c' },
  { command: 'data_locations', run: (api) => api.getDataLocations(), sent: {}, answer: samples.sampleDataLocations },
  { command: 'tray_set_status', run: (api) => api.setTrayStatus('Recording', 'Sevanto — recording'),
    sent: { statusLine: 'Recording', tooltip: 'Sevanto — recording' }, answer: null, result: undefined },
  { command: 'start_dictation', run: (api) => api.startDictation(), sent: {}, answer: 'session-1748779200' },
  { command: 'stop_dictation', run: (api) => api.stopDictation(), sent: {}, answer: 'Dictation stopped' },
  { command: 'answer_dictation_request', run: (api) => api.answerDictationRequest('dictation-1', false, 'No active recording was found.'),
    sent: { requestId: 'dictation-1', accepted: false, error: 'No active recording was found.' }, answer: null, result: undefined },
  { command: 'clipboard_marker', run: (api) => api.getClipboardMarker(), sent: {}, answer: { kind: 'text', signature: '00ff00ff00ff00ff' } },
  { command: 'copy_text', run: (api) => api.copyText('hi'), sent: { text: 'hi' }, answer: { copied: true, method: 'clipboard' } },
  { command: 'paste_text', run: (api) => api.pasteText('hi', { kind: 'empty', signature: '0' }),
    sent: { text: 'hi', expectedClipboardMarker: { kind: 'empty', signature: '0' } },
    answer: { pasted: true, copied: true, method: 'x11-keystroke' } },
  { command: 'companion_set_hit_shapes', run: (api) => api.companionSetHitShapes([{ kind: 'circle', cx: 1, cy: 2, r: 3 }], false),
    sent: { shapes: [{ kind: 'circle', cx: 1, cy: 2, r: 3 }], solid: false }, answer: null, result: undefined },
  { command: 'companion_apply_native_panel', run: (api) => api.companionApplyNativePanel(), sent: {},
    answer: 'companion panel: class popup' },
  { command: 'launch_at_login_status', run: (api) => api.getLaunchAtLoginStatus(), sent: {}, answer: 'disabled' },
  { command: 'set_launch_at_login', run: (api) => api.setLaunchAtLogin(true), sent: { enabled: true }, answer: 'enabled' },
  { command: 'open_launch_at_login_settings', run: (api) => api.openLaunchAtLoginSettings(), sent: {}, answer: null, result: undefined },
  { command: 'list_input_devices', run: (api) => api.listInputDevices(), sent: {}, answer: { defaultName: 'Mic', devices: ['Mic', 'USB'] } },
  { command: 'start_native_recording', run: (api) => api.startNativeRecording('USB'), sent: { deviceName: 'USB' }, answer: samples.sampleStarted },
  { command: 'stop_native_recording', run: (api) => api.stopNativeRecording(), sent: {}, answer: samples.sampleStopped },
  { command: 'play_sound_cue', run: (api) => api.playSoundCue('start', 'bubble-air-pop'), sent: { cue: 'start', variant: 'bubble-air-pop' },
    answer: null, result: undefined },
  { command: 'quorvel_status', run: (api) => api.getQuorvelStatus(), sent: {}, answer: samples.sampleStatus },
  { command: 'quorvel_models', run: (api) => api.listQuorvelModels(), sent: {}, answer: [samples.sampleModel] },
  { command: 'select_quorvel_model', run: (api) => api.selectQuorvelModel('small'), sent: { modelId: 'small' }, answer: samples.sampleStatus },
  { command: 'import_quorvel_model', run: (api) => api.importQuorvelModel('small', '/tmp/ggml-small.bin'),
    sent: { modelId: 'small', sourcePath: '/tmp/ggml-small.bin' }, answer: samples.sampleStatus },
  { command: 'delete_quorvel_model', run: (api) => api.deleteQuorvelModel('small'), sent: { modelId: 'small' }, answer: samples.sampleStatus },
  { command: 'download_quorvel_model', run: (api) => api.downloadQuorvelModel('base'), sent: { modelId: 'base' }, answer: samples.sampleStatus },
  { command: 'cancel_quorvel_download', run: (api) => api.cancelQuorvelDownload('base'), sent: { modelId: 'base' }, answer: true },
  { command: 'choose_model_file', run: (api) => api.chooseModelFile(), sent: {}, answer: '/home/me/ggml-base.bin' },
  { command: 'transcribe_quorvel',
    run: (api) => api.transcribeWithQuorvel(wav, { modelId: 'small', language: 'de', dictionary: [{ value: 'Sevanto' }],
      mode: 'message', source: 'hotkey', profile: 'balanced' }),
    sent: { audioBase64: 'UklGRg==', language: 'de', promptTerms: ['Sevanto'], mode: 'message', source: 'hotkey', profile: 'balanced',
      modelId: 'small' },
    answer: samples.sampleTranscript, result: 'Hello world.' },
  { command: 'detect_gpu', run: (api) => api.detectGpu(), sent: {}, answer: [{ name: 'Radeon', vramBytes: 8589934592 }, { name: 'Intel' }] },
  { command: 'hardware_profile', run: (api) => api.getHardwareProfile(), sent: {}, answer: samples.sampleHardware },
  { command: 'runnable_tiers', run: (api) => api.getRunnableTiers(), sent: {}, answer: samples.sampleTiers },
  { command: 'write_runnable_tiers', run: (api) => api.writeRunnableTiers(samples.sampleTiers), sent: { tiers: samples.sampleTiers },
    answer: null, result: undefined },
  { command: 'finalize_calibration', run: (api) => api.finalizeCalibration(0.6, 'medium-q5_0'),
    sent: { measuredMediumRtf: 0.6, mediumModelId: 'medium-q5_0' }, answer: samples.sampleTiers },
  { command: 'rerun_benchmark', run: (api) => api.rerunBenchmark(), sent: {}, answer: null, result: undefined },
  { command: 'benchmark_tier', run: (api) => api.benchmarkTier('medium-q5_0'), sent: { modelId: 'medium-q5_0' }, answer: 0.61 },
  { command: 'save_session', run: (api) => api.saveSession(samples.sampleSession()), sent: { session: samples.sampleSession() },
    answer: null, result: undefined },
  { command: 'list_sessions', run: (api) => api.listSessions(), sent: {},
    answer: [{ ...samples.sampleSession(), rawText: null, summary: null }] },
  { command: 'delete_session', run: (api) => api.deleteSession('session_a'), sent: { sessionId: 'session_a' }, answer: null, result: undefined },
  { command: 'clear_sessions', run: (api) => api.clearSessions(), sent: {}, answer: null, result: undefined },
  { command: 'prune_sessions', run: (api) => api.pruneSessions({ maxAgeDays: null, maxCount: 100 }),
    sent: { maxAgeDays: null, maxCount: 100 }, answer: { deleted: 2 } },
  { command: 'nimbrel_transcription_request',
    run: (api) => api.requestNimbrelTranscription('https://api.sevanto.app', { 'x-user-id': 'device-1' }, { audio: 'UklGRg==' }),
    sent: { apiBaseUrl: 'https://api.sevanto.app', authorization: null, userId: 'device-1', body: { audio: 'UklGRg==' } },
    answer: { status: 402, body: { error: { code: 'quota' } } } },
  { command: 'network_diagnostics_check', run: (api) => api.runConnectionCheck(), sent: {}, answer: samples.sampleReport },
  { command: 'updater_check_now', run: (api) => api.requestUpdateCheck(), sent: {}, answer: samples.sampleUpdate },
  { command: 'updater_install', run: (api) => api.installUpdate(), sent: {}, answer: null, result: undefined },
];

function shellApi(answer: (command: string) => unknown): { api: NativeApi; bridge: FakeBridge } {
  const bridge = createFakeBridge({ answer: ({ command }) => answer(command) });
  return { api: createNativeApi({ bridge, page: createFakePage() }), bridge };
}

describe('the wrappers and the native command list', () => {
  const listed = nativeCommandList.map(({ name }) => name).sort();

  it('the schema table names exactly the commands of the native list', () => {
    expect(Object.keys(nativeCommands).sort()).toEqual(listed);
  });

  it('the wrappers reach exactly the commands of the native list, each once', async () => {
    const { api, bridge } = shellApi((command) => wrapperCases.find((row) => row.command === command)?.answer);
    for (const row of wrapperCases) await row.run(api);
    expect(bridge.calls.map(({ command }) => command).sort()).toEqual(listed);
  });
});

describe.each(wrapperCases)('$command inside the shell', (row) => {
  it('sends its arguments and hands on the checked answer', async () => {
    const { api, bridge } = shellApi(() => row.answer);
    const result = await row.run(api);
    expect(bridge.calls).toEqual([{ command: row.command, args: row.sent }]);
    expect(nativeCommands[row.command as keyof typeof nativeCommands].args.safeParse(row.sent).success).toBe(true);
    expect(result).toEqual('result' in row ? row.result : row.answer);
  });

  it.skipIf(row.command === 'tray_set_status')('fails with the native error text itself', async () => {
    const { api } = shellApi(() => {
      throw 'The native side says no.';
    });
    await expect(row.run(api)).rejects.toBe('The native side says no.');
  });

  it.skipIf(row.command === 'tray_set_status')('reports a malformed answer with the command name', async () => {
    const { api } = shellApi(() => ({ unexpected: true }));
    const failure = await row.run(api).catch((reason: unknown) => reason);
    expect(failure).toBeInstanceOf(Error);
    expect((failure as Error).message).toMatch(new RegExp(`^The desktop app answered ${row.command} with an unexpected value \\(.+\\)\\.$`));
  });
});

describe('wrapper details inside the shell', () => {
  it('setTrayStatus swallows every failure, also a malformed answer', async () => {
    for (const answer of [() => { throw 'tray status is unavailable'; }, () => 42]) {
      const bridge = createFakeBridge({ answer });
      await expect(createNativeApi({ bridge, page: createFakePage() }).setTrayStatus('a', 'b')).resolves.toBeUndefined();
    }
  });

  it('a schema failure names the offending key', async () => {
    const { api } = shellApi(() => ({ ...samples.sampleStatus, ready: 'yes' }));
    await expect(api.getQuorvelStatus()).rejects.toThrow(
      'The desktop app answered quorvel_status with an unexpected value (ready: Invalid input: expected boolean, received string).',
    );
  });

  it('the answer is handed on as sent, extra keys and key order included', async () => {
    const sent = { devices: ['Mic'], extra: 1, defaultName: 'Mic' };
    const { api } = shellApi(() => sent);
    const answer = await api.listInputDevices();
    expect(answer).toBe(sent);
    expect(Object.keys(answer as object)).toEqual(['devices', 'extra', 'defaultName']);
  });

  it('pasteText without a marker sends expectedClipboardMarker null', async () => {
    const { api, bridge } = shellApi(() => ({ pasted: false, copied: true, method: 'clipboard' }));
    await api.pasteText('text');
    expect(bridge.calls[0]?.args).toEqual({ text: 'text', expectedClipboardMarker: null });
  });

  it.each([
    ['native not-determined, web view granted', 'not-determined', 'granted', 'granted'],
    ['native not-determined, web view prompt', 'not-determined', 'prompt', 'not-determined'],
    ['native not-determined, web view unknown state', 'not-determined', 'unknown', 'not-determined'],
    ['native not-determined, web view denied', 'not-determined', 'denied', 'denied'],
    ['native denied, web view granted', 'denied', 'granted', 'denied'],
    ['native granted, web view denied', 'granted', 'denied', 'granted'],
  ])('getPermissionStatus: %s', async (_case, native, webView, shown) => {
    const bridge = createFakeBridge({ answer: () => ({ ...samples.samplePermissions, microphone: native }) });
    const page = createFakePage({ queryMicrophonePermission: async () => webView });
    expect(await createNativeApi({ bridge, page }).getPermissionStatus()).toEqual({
      microphone: shown,
      accessibility: 'denied',
      pasteAutomation: 'not-verified',
      microphoneNative: native,
    });
  });

  it.each([
    ['no query facility', null],
    ['a failing query', async () => Promise.reject(new Error('not supported'))],
  ])('getPermissionStatus with %s keeps the native value', async (_case, query) => {
    const bridge = createFakeBridge({ answer: () => ({ ...samples.samplePermissions, microphone: 'not-determined' }) });
    const page = createFakePage({ queryMicrophonePermission: query });
    expect((await createNativeApi({ bridge, page }).getPermissionStatus()).microphone).toBe('not-determined');
  });
});

describe('transcribeWithQuorvel', () => {
  const options = { language: 'auto', dictionary: [], mode: 'message', source: 'hotkey', profile: 'fast' } as const;

  it('refuses a recording that is not WAV, even inside the shell, and calls nothing', async () => {
    const { api, bridge } = shellApi(() => samples.sampleTranscript);
    const webm = new Blob([new Uint8Array([1])], { type: 'audio/webm' });
    await expect(api.transcribeWithQuorvel(webm, options)).rejects.toThrow(
      new Error('Quorvel expects a WAV recording. Restart recording in Local only mode.'),
    );
    expect(bridge.calls).toEqual([]);
  });

  it('sends no modelId for an empty one and only the usable dictionary values, at most 80', async () => {
    const { api, bridge } = shellApi(() => samples.sampleTranscript);
    const many = Array.from({ length: 90 }, (_, index) => ({ value: `term${index}` }));
    await api.transcribeWithQuorvel(wav, { ...options, modelId: '', dictionary: [{ value: ' x ' }, { value: '' }, ...many] });
    const args = bridge.calls[0]?.args ?? {};
    expect(args).not.toHaveProperty('modelId');
    expect(args.promptTerms).toEqual(many.slice(0, 80).map(({ value }) => value));
  });

  it('encodes a recording larger than one block exactly as base64', async () => {
    const bytes = Uint8Array.from({ length: 100_003 }, (_, index) => (index * 31) % 256);
    const { api, bridge } = shellApi(() => samples.sampleTranscript);
    await api.transcribeWithQuorvel(new Blob([bytes], { type: 'audio/wav' }), options);
    const sent = String(bridge.calls[0]?.args.audioBase64);
    expect(sent).toMatch(/^[A-Za-z0-9+/]+={0,2}$/);
    expect(Uint8Array.from(atob(sent), (char) => char.charCodeAt(0))).toEqual(bytes);
  });

  // What a kept recording sends: its id first; its bytes only when the recorder no longer has it.
  it.each([
    { case: 'the recorder has it', failure: null, sent: ['id'], settles: 'resolves' },
    { case: 'the recorder dropped it', failure: 'notFound', sent: ['id', 'bytes'], settles: 'resolves' },
    { case: 'the engine failed otherwise', failure: 'notStarted', sent: ['id'], settles: 'rejects' },
  ] as const)('names a kept recording by its id when $case', async ({ failure, sent, settles }) => {
    const kept = new KeptRecording('UklGRg==', 'audio/wav', 'recording-7');
    const { api, bridge } = shellApi(() => {
      if (failure !== null && bridge.calls.length === 1) throw recordedFailure(failure);
      return samples.sampleTranscript;
    });
    const transcribed = api.transcribeWithQuorvel(kept, options);
    if (settles === 'resolves') await expect(transcribed).resolves.toBe(samples.sampleTranscript.text);
    else await expect(transcribed).rejects.toThrow(recordedFailure('notStarted').error);
    expect(bridge.calls.map(({ args }) => ('recordingId' in args ? 'id' : 'bytes'))).toEqual(sent);
    expect(bridge.calls[0]?.args).toMatchObject({ recordingId: 'recording-7' });
    expect(bridge.calls[0]?.args).not.toHaveProperty('audioBase64');
    if (sent.length === 2) expect(bridge.calls[1]?.args).toMatchObject({ audioBase64: 'UklGRg==' });
  });
});
