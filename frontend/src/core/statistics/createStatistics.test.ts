import { describe, expect, it } from 'vitest';
import type { PermissionReport } from '../api/shellWrappers';
import { previewPermissions } from '../preview/previewAnswers';
import { createFakePage, FIXED_NOW, type FakePage } from '../testing/createFakePage';
import { ANALYTICS_OUTBOX_KEY } from './analyticsOutbox';
import { createStatistics, type Statistics } from './createStatistics';
import type { StatisticsSettings, StatisticsSettingsAccess } from './statisticsSettings';

const kBase = 'https://app.sevanto.test/';
const kEventsUrl = 'https://app.sevanto.test/v1/analytics/events';
const kCensusUrl = 'https://app.sevanto.test//v1/installs/census';
const kDeviceId = 'device-5f0c';
// SHA-256 of kDeviceId.
const kIdHash = 'd1148ceae918ea1d8adf4089dfc93b5e5b38b043e99b2714b64260a2bd5ded32';

interface SeenRequest {
  url: string;
  init: RequestInit;
  body: Record<string, unknown>;
}

/** The app service: answers by a replaceable rule and records what it got. */
function fakeService() {
  const service = {
    seen: [] as SeenRequest[],
    answer: (request: SeenRequest): Response => {
      if (request.url === kCensusUrl) return Response.json({ accepted: true });
      return new Response(null, { status: 204 });
    },
    events: () => service.seen.filter((request) => request.url === kEventsUrl).map((request) => request.body),
    census: () => service.seen.filter((request) => request.url === kCensusUrl).map((request) => request.body),
    fetch: async (url: string, init: RequestInit) => {
      const request = { url, init, body: JSON.parse(String(init.body)) as Record<string, unknown> };
      service.seen.push(request);
      return service.answer(request);
    },
  };
  return service;
}

const kDefaults: StatisticsSettings = {
  anonymousUsageStatsEnabled: false,
  analyticsFirstOpenSent: false,
  analyticsPermissionPromptedSent: false,
  analyticsPermissionResolvedSent: false,
  installFirstOpenedAt: null,
  installCensusFirstOpenReported: false,
  installCensusMicrophoneReported: false,
  installCensusAccessibilityReported: false,
  onboardingCompleted: false,
};

function memorySettings(initial: Partial<StatisticsSettings> = {}) {
  const settings = { record: { ...kDefaults, ...initial } as StatisticsSettings, writes: 0 };
  const access: StatisticsSettingsAccess = {
    load: () => ({ ...settings.record }),
    update: (change) => {
      settings.record = { ...settings.record, ...change };
      settings.writes += 1;
    },
  };
  return { settings, access };
}

interface Setup {
  inShell?: boolean;
  settings?: Partial<StatisticsSettings>;
  page?: FakePage;
  deviceId?: () => Promise<string>;
}

function setup({ inShell = true, settings: initial, page: givenPage, deviceId }: Setup = {}) {
  const service = fakeService();
  let uuids = 0;
  const page = givenPage ?? createFakePage();
  page.fetch = service.fetch;
  page.randomUUID = () => `00000000-0000-4000-8000-${String(++uuids).padStart(12, '0')}`;
  const { settings, access } = memorySettings(initial);
  const debug: string[] = [];
  const make = (): Statistics =>
    createStatistics({
      isDesktopShell: () => inShell,
      getAnonymousDeviceId: deviceId ?? (async () => kDeviceId),
      page,
      settings: access,
      appBaseUrl: kBase,
      onDebug: (line) => debug.push(line),
    });
  return { statistics: make(), reload: make, service, settings, page, debug };
}

/**
 * Lets every send started without waiting settle. A send first hashes the
 * install id on the digest's own thread, which one turn of the event loop
 * does not wait for on a busy machine.
 */
const settle = async () => {
  for (let turn = 0; turn < 20; turn += 1) await new Promise((resolve) => setTimeout(resolve, 5));
};

const granted: PermissionReport = { microphone: 'granted', accessibility: 'granted', pasteAutomation: 'not-verified', microphoneNative: 'granted' };

describe('with the opt-in off', () => {
  it('sends nothing and keeps nothing but the install census', async () => {
    const { statistics, service, page, settings } = setup();
    statistics.startMainWindow();
    for (const event of ['app_first_open', 'onboarding_started', 'dictation_completed', 'paste_completed'] as const) {
      await statistics.emit(event);
    }
    await statistics.flushOutbox();
    await statistics.evaluateMicrophone(granted);
    await settle();

    expect(service.events()).toEqual([]);
    expect(page.storage?.getItem(ANALYTICS_OUTBOX_KEY) ?? null).toBeNull();
    expect(service.census()).toEqual([
      { deviceIdHash: kIdHash, platform: 'linux', appVersion: '0.0.0-test', firstOpenedAt: new Date(FIXED_NOW).toISOString() },
      { deviceIdHash: kIdHash, platform: 'linux', appVersion: '0.0.0-test', microphone: 'granted' },
      { deviceIdHash: kIdHash, platform: 'linux', appVersion: '0.0.0-test', accessibility: 'granted' },
    ]);
    expect(service.seen.map(({ init }) => [init.method, init.headers, init.keepalive])).toEqual(
      Array(3).fill(['POST', { 'content-type': 'application/json' }, true]),
    );
    expect(settings.record).toMatchObject({
      installFirstOpenedAt: new Date(FIXED_NOW).toISOString(),
      installCensusFirstOpenReported: true,
      installCensusMicrophoneReported: true,
      installCensusAccessibilityReported: true,
      // Attempted once per installation, opted in or not.
      analyticsPermissionPromptedSent: true,
      analyticsPermissionResolvedSent: true,
    });
  });

  it('sends no census from the browser preview', async () => {
    const { statistics, service } = setup({ inShell: false });
    statistics.startMainWindow();
    await statistics.evaluateMicrophone(previewPermissions);
    await settle();
    expect(service.seen).toEqual([]);
  });
});

describe('the opt-in', () => {
  it('turning it on sends app_first_open with a new event id once; turning it off empties the outbox', async () => {
    const { statistics, service, settings, page } = setup({ settings: { installCensusFirstOpenReported: true } });
    await statistics.setUsageStats(true);
    expect(settings.record).toMatchObject({ anonymousUsageStatsEnabled: true, analyticsFirstOpenSent: true });
    expect(service.events()).toEqual([
      { event: 'app_first_open', anonymousIdHash: kIdHash, platform: 'linux', eventId: '00000000-0000-4000-8000-000000000001',
        appVersion: '0.0.0-test' },
    ]);
    expect(service.seen[0]?.url).toBe(kEventsUrl);

    service.answer = () => new Response(null, { status: 503 });
    await statistics.emit('onboarding_started');
    expect(JSON.parse(page.storage!.getItem(ANALYTICS_OUTBOX_KEY)!)).toHaveLength(1);
    await statistics.setUsageStats(false);
    expect(JSON.parse(page.storage!.getItem(ANALYTICS_OUTBOX_KEY)!)).toEqual([]);
    expect(settings.record.anonymousUsageStatsEnabled).toBe(false);

    await statistics.setUsageStats(true);
    expect(service.events().filter((event) => event.event === 'app_first_open')).toHaveLength(1);
  });

  it('a send finds the opt-in withdrawn meanwhile and sends nothing', async () => {
    const { statistics, service, settings } = setup({ settings: { anonymousUsageStatsEnabled: true, analyticsFirstOpenSent: true } });
    const sending = statistics.emit('paste_completed');
    settings.record = { ...settings.record, anonymousUsageStatsEnabled: false };
    await sending;
    expect(service.events()).toEqual([]);
  });
});

describe('the outbox', () => {
  it('survives a failed send and a reload, and sends each milestone with the event id it got first', async () => {
    const { statistics, reload, service, settings, debug } = setup({ settings: { anonymousUsageStatsEnabled: true } });
    service.answer = () => new Response(null, { status: 500 });
    await statistics.bootstrapFirstOpen();
    await statistics.emit('onboarding_completed');
    expect(debug).toEqual(['[analyticsEmitter] queued "onboarding_completed" until app_first_open confirmed']);
    expect(settings.record.analyticsFirstOpenSent).toBe(false);
    const failedIds = service.events().map((event) => event.eventId);

    service.answer = () => new Response(null, { status: 202 });
    service.seen.length = 0;
    const reloaded = reload();
    await reloaded.bootstrapFirstOpen();
    expect(service.events().map((event) => [event.event, event.eventId])).toEqual([
      ['app_first_open', failedIds[0]],
      ['onboarding_completed', '00000000-0000-4000-8000-000000000002'],
    ]);
    expect(settings.record.analyticsFirstOpenSent).toBe(true);
    await reloaded.flushOutbox();
    expect(service.events()).toHaveLength(2);
  });

  it('a flush marks the first open sent, and a failed milestone stays while the next one goes', async () => {
    const { statistics, service, settings, page } = setup({ settings: { anonymousUsageStatsEnabled: true } });
    service.answer = () => new Response(null, { status: 500 });
    await statistics.bootstrapFirstOpen();
    await statistics.emit('onboarding_started');
    await statistics.emit('onboarding_completed');

    service.seen.length = 0;
    await statistics.flushOutbox();
    expect(service.events().map((event) => event.event)).toEqual(['app_first_open']);

    service.answer = (request) => new Response(null, { status: request.body.event === 'onboarding_started' ? 500 : 200 });
    service.seen.length = 0;
    await statistics.flushOutbox();
    expect(service.events().map((event) => event.event)).toEqual(['app_first_open', 'onboarding_started', 'onboarding_completed']);
    expect(settings.record.analyticsFirstOpenSent).toBe(true);
    expect(JSON.parse(page.storage!.getItem(ANALYTICS_OUTBOX_KEY)!).map((entry: { key: string }) => entry.key)).toEqual(['onboarding_started']);
  });

  it('the network failing counts as a failed send', async () => {
    const { statistics, service, settings } = setup({ settings: { anonymousUsageStatsEnabled: true } });
    service.answer = () => {
      throw new TypeError('Failed to fetch');
    };
    await statistics.bootstrapFirstOpen();
    expect(settings.record.analyticsFirstOpenSent).toBe(false);
  });
});

describe('emit', () => {
  const optedIn = { anonymousUsageStatsEnabled: true, analyticsFirstOpenSent: true };

  it('drops other events until the first open is confirmed, then sends them once without queueing', async () => {
    const { statistics, service, settings, page, debug } = setup({ settings: { anonymousUsageStatsEnabled: true } });
    await statistics.emit('dictation_completed', { outcome: 'pasted', wordCount: 3 });
    expect(debug).toEqual(['[analyticsEmitter] drop high-frequency "dictation_completed": first-open not yet confirmed']);
    settings.record = { ...settings.record, analyticsFirstOpenSent: true };

    service.answer = () => new Response(null, { status: 500 });
    await statistics.emit('dictation_completed', {
      outcome: 'pasted', durationSeconds: 4, wordCount: 3, privacyMode: 'local-only', provider: 'local-whisper', language: 'en',
    });
    expect(service.events()).toEqual([{
      event: 'dictation_completed', anonymousIdHash: kIdHash, platform: 'linux', appVersion: '0.0.0-test', privacyMode: 'local-only',
      provider: 'local-whisper', language: 'en', durationSeconds: 4, wordCount: 3, outcome: 'pasted',
    }]);
    expect(page.storage?.getItem(ANALYTICS_OUTBOX_KEY) ?? null).toBeNull();
  });

  it.each<[string, Record<string, unknown>, string]>([
    ['a duration over a day', { durationSeconds: 86_401 }, '[analyticsEmitter] drop: schema invalid for event "dictation_completed"'],
    ['a fractional word count', { wordCount: 1.5 }, '[analyticsEmitter] drop: schema invalid for event "dictation_completed"'],
    ['a tier outside its values', { modelTier: 'huge' }, '[analyticsEmitter] drop: schema invalid for event "dictation_completed"'],
    ['an extra key', { session: 'x' }, '[analyticsEmitter] drop: schema invalid for event "dictation_completed"'],
    ['a content key at depth', { details: { items: [{ Raw_Text: 'secret' }] } },
      '[analyticsEmitter] drop: forbidden fields in payload: details.items.0.Raw_Text'],
    ['content keys', { transcript: 'a', 'api-key': 'b' }, '[analyticsEmitter] drop: forbidden fields in payload: api-key, transcript'],
  ])('drops a payload with %s, with its diagnostic line', async (_case, fields, line) => {
    const { statistics, service, debug } = setup({ settings: optedIn });
    await statistics.emit('dictation_completed', fields);
    expect(service.events()).toEqual([]);
    expect(debug).toEqual([line]);
  });

  it('sends a model outside the catalogue without its id', async () => {
    const { statistics, service } = setup({ settings: optedIn });
    await statistics.emit('model_download_started', { modelTier: 'fast', modelId: 'ggml-custom' });
    expect(service.events()).toEqual([
      { event: 'model_download_started', anonymousIdHash: kIdHash, platform: 'linux', appVersion: '0.0.0-test', modelTier: 'fast' },
    ]);
  });

  it('drops an event whose install identifier fails, and asks for the identifier again next time', async () => {
    let calls = 0;
    const { statistics, service, debug } = setup({
      settings: optedIn,
      deviceId: async () => {
        calls += 1;
        if (calls === 1) throw 'device-id.json is unreadable';
        return kDeviceId;
      },
    });
    await statistics.emit('paste_completed');
    expect(debug).toEqual(['[analyticsEmitter] unexpected error in emit("paste_completed"): device-id.json is unreadable']);
    await statistics.emit('paste_completed');
    await statistics.emit('paste_completed');
    expect(service.events()).toHaveLength(2);
    expect(calls).toBe(2);
  });
});

describe('the install census', () => {
  it('marks an installation set up before the census as counted without sending', async () => {
    const { statistics, service, settings } = setup({ settings: { onboardingCompleted: true } });
    await statistics.reportFirstOpenCensus();
    expect(service.census()).toEqual([]);
    expect(settings.record).toMatchObject({ installCensusFirstOpenReported: true, installFirstOpenedAt: null });
  });

  it.each<[string, () => Response]>([
    ['accepted false', () => Response.json({ accepted: false })],
    ['a reply that is no JSON', () => new Response('ok', { status: 200 })],
    ['a refused status', () => Response.json({ accepted: true }, { status: 500 })],
    ['no connection', () => { throw new TypeError('Failed to fetch'); }],
  ])('is not accepted with %s, and a later start sends the same first-open time', async (_case, refusal) => {
    let now = FIXED_NOW;
    const page = createFakePage({ now: () => now });
    const { statistics, reload, service, settings } = setup({ page });
    service.answer = refusal;
    await statistics.reportFirstOpenCensus();
    expect(settings.record.installCensusFirstOpenReported).toBe(false);

    now += 86_400_000;
    service.answer = () => Response.json({ accepted: true });
    await reload().reportFirstOpenCensus();
    const times = service.census().map((body) => body.firstOpenedAt);
    expect(times.at(-1)).toBe(new Date(FIXED_NOW).toISOString());
    expect(settings.record.installCensusFirstOpenReported).toBe(true);
  });

  it('sends one census of a kind at a time', async () => {
    const { statistics, service } = setup();
    await Promise.all([statistics.reportFirstOpenCensus(), statistics.reportFirstOpenCensus()]);
    expect(service.census()).toHaveLength(1);
  });

  it('sends a microphone state not granted once per run and state, and granted once for good', async () => {
    const { statistics, reload, service } = setup();
    const states = () => service.census().map((body) => body.microphone);
    for (const state of ['denied', 'denied', 'no_audio', 'denied'] as const) await statistics.reportMicrophoneCensus(state);
    expect(states()).toEqual(['denied', 'no_audio', 'denied']);
    await reload().reportMicrophoneCensus('denied');
    expect(states()).toEqual(['denied', 'no_audio', 'denied', 'denied']);
    await statistics.reportMicrophoneCensus('granted');
    await statistics.reportMicrophoneCensus('granted');
    await reload().reportMicrophoneCensus('denied');
    await statistics.reportMicrophoneCensus(null);
    expect(states()).toEqual(['denied', 'no_audio', 'denied', 'denied', 'granted']);
  });

  it('keeps sending a state the service did not accept', async () => {
    const { statistics, service } = setup();
    service.answer = () => Response.json({ accepted: false });
    await statistics.reportAccessibilityCensus('denied');
    await statistics.reportAccessibilityCensus('denied');
    expect(service.census().map((body) => body.accessibility)).toEqual(['denied', 'denied']);
  });
});

describe('permission events', () => {
  const report = (native: string, merged = native): PermissionReport =>
    ({ microphone: merged, accessibility: 'unknown', pasteAutomation: 'not-verified', microphoneNative: native }) as unknown as PermissionReport;

  it('the first evaluation of a granted microphone emits prompted and granted together, once', async () => {
    const { statistics, service, settings } = setup({ settings: { anonymousUsageStatsEnabled: true, analyticsFirstOpenSent: true } });
    await statistics.evaluateMicrophone(report('granted'));
    await statistics.evaluateMicrophone(report('denied'));
    await settle();
    expect(service.events().map((event) => event.event).sort()).toEqual(['permission_granted', 'permission_prompted']);
    expect(settings.record).toMatchObject({ analyticsPermissionPromptedSent: true, analyticsPermissionResolvedSent: true });
  });

  it('a microphone not yet decided emits only prompted, and a failed recording decides it', async () => {
    const { statistics, service, settings } = setup({ settings: { anonymousUsageStatsEnabled: true, analyticsFirstOpenSent: true } });
    await statistics.evaluateMicrophone(report('not-determined'));
    await settle();
    expect(service.events().map((event) => event.event)).toEqual(['permission_prompted']);
    expect(settings.record.analyticsPermissionResolvedSent).toBe(false);

    statistics.noteRecordingOutcome({ ok: false, error: 'No microphone audio was captured. Check the input device.' });
    statistics.noteRecordingOutcome({ ok: false, error: 'unrelated failure' });
    await statistics.evaluateMicrophone(report('unknown', 'prompt'));
    await settle();
    expect(service.events().map((event) => event.event)).toEqual(['permission_prompted', 'permission_denied']);
    expect(service.census().at(-1)).toMatchObject({ microphone: 'no_audio' });
  });
});
