import { describe, expect, it, vi } from 'vitest';
import { createDictationController } from '../dictation/createDictationController';
import { createSettingsStore } from '../settings/createSettingsStore';
import { createSettingsStorage } from '../settings/settingsStorage';
import { createFakeBridge, type RecordedCall } from '../testing/createFakeBridge';
import { createFakeClock } from '../testing/createFakeClock';
import { createFakePage, MemoryStorage } from '../testing/createFakePage';
import * as samples from '../testing/sampleAnswers';
import { textsForLocale } from '../texts/textsForLocale';
import { createAppCore } from './createAppCore';
import { createDictationPorts, modelForTranscription } from './createDictationPorts';

const answers: Record<string, (call: RecordedCall) => unknown> = {
  start_native_recording: () => samples.sampleStarted,
  stop_native_recording: () => samples.sampleStopped,
  clipboard_marker: () => ({ kind: 'text', signature: '00ff00ff00ff00ff' }),
  transcribe_quorvel: () => samples.sampleTranscript,
  quorvel_status: () => samples.sampleStatus,
  paste_text: () => ({ pasted: true, copied: true, method: 'clipboard' }),
  prune_sessions: () => ({ deleted: 0 }),
};

const permissions = { ...samples.samplePermissions, microphoneNative: 'granted' as const };

function road(retention: 'keep-100' | 'off') {
  const bridge = createFakeBridge({ answer: (call) => answers[call.command]?.(call) ?? null });
  const page = createFakePage();
  const core = createAppCore(bridge, page, {});
  const settings = createSettingsStore(createSettingsStorage(() => new MemoryStorage(), () => {}), () => page.now());
  settings.change({ historyRetention: retention });
  const statistics = { emit: vi.fn(async () => {}), noteRecordingOutcome: vi.fn(), evaluateMicrophone: vi.fn(async () => {}) };
  const controller = createDictationController(
    createDictationPorts({
      core,
      clock: createFakeClock(page.now()),
      settings,
      statistics,
      texts: () => textsForLocale('en'),
      engineStatus: () => samples.sampleStatus,
      settledEngineStatus: async () => samples.sampleStatus,
      models: () => [],
      permissions: () => permissions,
      refreshEngineStatus: () => {},
      platform: () => 'linux',
      history: { onStored: vi.fn(), onListReloaded: vi.fn(), newestText: () => '' },
      openSettingsView: vi.fn(),
      pushCompanion: vi.fn(),
      paint: { isHidden: () => true },
    }),
  );
  return { bridge, controller, statistics };
}

describe('modelForTranscription', () => {
  const model = (id: string, selected = false) => ({ ...samples.sampleModel, id, selected });
  const status = (modelId: string) => ({ ...samples.sampleStatus, modelId });
  it.each([
    ['the list\'s selected entry first', [model('base'), model('small', true)], status('base'), 'medium', 'small'],
    ['else the entry the status names', [model('base'), model('tiny')], status('tiny'), 'medium', 'tiny'],
    ['else the status\'s model id', [], status('tiny'), 'fast', 'tiny'],
    ['else the selected tier\'s model', [], status(''), 'slow', 'large-v3'],
    ['before any status', [], null, 'fast', 'base'],
  ] as const)('%s', (_, models, current, tier, expected) => {
    expect(modelForTranscription(models, current, tier)).toBe(expected);
  });
});

describe('the dictation road over the native commands', () => {
  it('runs start to saved text in order, the marker going back with the paste', async () => {
    const { bridge, controller, statistics } = road('keep-100');
    await controller.startDictation();
    await controller.stopDictation();
    await new Promise((resolve) => setTimeout(resolve, 0));
    const sequence = bridge.calls
      .filter((call) => call.command !== 'tray_set_status')
      .map((call) => (call.command === 'play_sound_cue' ? `cue:${String(call.args['cue'])}` : call.command));
    expect(sequence).toEqual([
      'cue:start', 'start_native_recording', 'cue:stop', 'clipboard_marker', 'stop_native_recording', 'transcribe_quorvel',
      'paste_text', 'save_session', 'prune_sessions', 'cue:success',
    ]);
    expect(bridge.calls.find((call) => call.command === 'paste_text')!.args).toEqual({
      text: 'Hello world.', expectedClipboardMarker: { kind: 'text', signature: '00ff00ff00ff00ff' },
    });
    const saved = bridge.calls.find((call) => call.command === 'save_session')!.args['session'];
    expect(saved).toMatchObject({ mode: 'message', provider: 'local-whisper', privacyMode: 'local-only', text: 'Hello world.', durationSeconds: 2 });
    expect(bridge.calls.filter((call) => call.command === 'tray_set_status').length).toBeGreaterThanOrEqual(3);
    expect(controller.getSnapshot()).toMatchObject({ phase: 'complete', pasteOutcome: 'pasted' });
    // The stopped recording reports the permissions last read.
    expect(statistics.noteRecordingOutcome).toHaveBeenCalledWith({ ok: true });
    expect(statistics.evaluateMicrophone).toHaveBeenCalledWith(permissions);
  });

  it('with history off saves and prunes nothing', async () => {
    const { bridge, controller } = road('off');
    await controller.startDictation();
    await controller.stopDictation();
    const commands = bridge.calls.map((call) => call.command);
    expect(commands).toContain('paste_text');
    expect(commands).not.toContain('save_session');
    expect(commands).not.toContain('prune_sessions');
  });
});
