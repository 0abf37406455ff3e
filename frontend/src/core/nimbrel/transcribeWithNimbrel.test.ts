import { afterEach, describe, expect, it, vi } from 'vitest';
import { createNativeApi } from '../api/createNativeApi';
import { KeptRecording } from '../api/recording';
import { createFakeBridge, type Answer } from '../testing/createFakeBridge';
import { createFakePage, type FakePage } from '../testing/createFakePage';
import { NimbrelError } from './NimbrelError';
import { nimbrelErrorText } from './nimbrelErrorText';
import {
  NO_TRANSCRIPT_MESSAGE,
  PREVIEW_TIMEOUT_MESSAGE,
  transcribeWithNimbrel,
  type NimbrelContext,
  type NimbrelTranscriptionOptions,
} from './transcribeWithNimbrel';

const recording = new Blob([new Uint8Array([82, 73, 70, 70])], { type: 'audio/wav' });
const options: NimbrelTranscriptionOptions = {
  clientSessionId: 'cloud_m1abc_12345678',
  language: 'auto',
  dictionary: ['GitHub'],
  snippets: [{ trigger: 'brb', replacement: 'be right back' }],
  mode: 'message',
  durationSeconds: 4,
  appVersion: '0.3.61',
  platform: 'linux',
};
const kApiBaseUrl = 'https://api.sevanto.test';
const kLocalAdvice = ' Try again, or switch to Local if you need the transcript now.';

/** The transport-error text of the native client: compact JSON, `code` first. */
function transportError(message: string): string {
  return JSON.stringify({ code: 'nimbrel_network_error', message });
}

// The real wrappers over a fake shell that answers `nimbrel_transcription_request`
// as the native client does and gives the install identifier.
function shellContext(nimbrel: Answer, deviceId: () => unknown = () => 'device-5f0c') {
  const bridge = createFakeBridge({
    answer: (call) => (call.command === 'anonymous_device_id' ? deviceId() : nimbrel(call)),
  });
  const page = createFakePage();
  const native = createNativeApi({ bridge, page });
  const context: NimbrelContext = {
    isDesktopShell: () => bridge.isDesktopShell(),
    getAnonymousDeviceId: native.getAnonymousDeviceId,
    requestNimbrelTranscription: native.requestNimbrelTranscription,
    page,
    apiBaseUrl: kApiBaseUrl,
  };
  const nimbrelCalls = () => bridge.calls.filter((call) => call.command === 'nimbrel_transcription_request');
  return { context, nimbrelCalls };
}

const reply = (status: number, body: unknown) => () => ({ status, body });

async function failureOf(promise: Promise<unknown>): Promise<unknown> {
  return promise.then(
    () => {
      throw new Error('expected the request to fail');
    },
    (failure: unknown) => failure,
  );
}

describe('transcribeWithNimbrel inside the shell', () => {
  it('sends the body and identity through the native client and cleans up the reply', async () => {
    const { context, nimbrelCalls } = shellContext(reply(200, { text: 'um github brb', fallbackUsed: true, extra: 1 }));
    const result = await transcribeWithNimbrel(context, recording, options);
    expect(result).toEqual({ rawText: 'um github brb', finalizedText: 'GitHub be right back.', language: 'en', fallbackUsed: true });

    const [call] = nimbrelCalls();
    expect(call?.args).toEqual({
      apiBaseUrl: kApiBaseUrl,
      authorization: null,
      userId: 'device-5f0c',
      body: {
        clientSessionId: 'cloud_m1abc_12345678',
        audioBase64: 'UklGRg==',
        mimeType: 'audio/wav',
        durationSeconds: 4,
        language: 'auto',
        mode: 'message',
        platform: 'linux',
        appVersion: '0.3.61',
      },
    });
    expect(Object.keys(call?.args.body as object)).toEqual([
      'clientSessionId', 'audioBase64', 'mimeType', 'durationSeconds', 'language', 'mode', 'platform', 'appVersion',
    ]);
  });

  it('sends a kept recording as the base64 text it came in, without decoding it', async () => {
    const { context, nimbrelCalls } = shellContext(reply(200, { text: 'ok' }));
    const decode = vi.spyOn(globalThis, 'atob');
    await transcribeWithNimbrel(context, new KeptRecording('UklGRiQAAAA=', 'audio/wav', 'recording-2'), options);
    expect(nimbrelCalls()[0]?.args.body).toMatchObject({ audioBase64: 'UklGRiQAAAA=', mimeType: 'audio/wav' });
    expect(decode).not.toHaveBeenCalled();
    decode.mockRestore();
  });

  it('leaves out an unknown platform, names a typeless recording WAV and sends no identity for an empty identifier', async () => {
    const { context, nimbrelCalls } = shellContext(reply(200, { text: 'ok' }), () => '');
    const { platform: _unknown, ...withoutPlatform } = options;
    await transcribeWithNimbrel(context, new Blob([new Uint8Array([1])]), withoutPlatform);
    const args = nimbrelCalls()[0]?.args;
    expect(args?.userId).toBeNull();
    expect(args?.body).not.toHaveProperty('platform');
    expect(args?.body).toMatchObject({ mimeType: 'audio/wav' });
  });

  it('keeps the recording’s own media type and the chosen language, and obeys the clean-up switches', async () => {
    const { context, nimbrelCalls } = shellContext(reply(200, { text: 'um hallo', fallbackUsed: 'true' }));
    const webm = new Blob([new Uint8Array([1])], { type: 'audio/webm' });
    const result = await transcribeWithNimbrel(context, webm, {
      ...options,
      language: 'de',
      localProcessing: { autoPolish: false, spokenPunctuation: true, fillerWords: true, smartCapitalization: true },
    });
    expect(nimbrelCalls()[0]?.args.body).toMatchObject({ mimeType: 'audio/webm', language: 'de' });
    // "true" as a text is not true.
    expect(result).toEqual({ rawText: 'um hallo', finalizedText: 'um hallo', language: 'de', fallbackUsed: false });
  });

  it('takes an empty transcript as a success', async () => {
    const { context } = shellContext(reply(201, { text: '' }));
    await expect(transcribeWithNimbrel(context, recording, options)).resolves.toEqual({
      rawText: '', finalizedText: '', language: 'en', fallbackUsed: false,
    });
  });

  it.each([
    ['no text key', { fallbackUsed: true }],
    ['a text that is no text', { text: 42 }],
    ['a body that is no object', ['text']],
    ['a null body', null],
  ])('fails a 2xx reply with %s with the plain error', async (_case, body) => {
    const { context } = shellContext(reply(200, body));
    const failure = await failureOf(transcribeWithNimbrel(context, recording, options));
    expect(failure).toEqual(new Error(NO_TRANSCRIPT_MESSAGE));
    expect(failure).not.toBeInstanceOf(NimbrelError);
  });

  it.each<[string, number, unknown, string, string | undefined, string?]>([
    ['the service could not finish', 502, { error: 'nimbrel_transcription_failed' }, 'auto',
      `Nimbrel could not finish this recording.${kLocalAdvice}`, 'nimbrel_transcription_failed'],
    ['a padded request code with "auto"', 422, { error: ' invalid_nimbrel_request ' }, 'auto',
      `Nimbrel could not finish this recording (invalid nimbrel request).${kLocalAdvice}`, 'invalid_nimbrel_request'],
    ['automatic language refused', 422, { error: 'invalid_nimbrel_request' }, 'auto',
      'Nimbrel service rejected automatic language detection. Update Sevanto, then try again. Switch to Local if you need the transcript now.',
      'invalid_nimbrel_request'],
    ['the request code with another language and a message', 422, { error: 'invalid_nimbrel_request', message: 'Language unsupported.' },
      'vi', `Language unsupported.${kLocalAdvice}`, 'invalid_nimbrel_request'],
    ['a message without a code', 500, { message: 'Upstream  failed\n' }, 'auto', `Upstream failed${kLocalAdvice}`, undefined],
    ['a blank code', 503, { error: '  ' }, 'auto', `Nimbrel could not finish this recording.${kLocalAdvice}`, undefined],
    ['a JSON text body', 401, 'unauthorised', 'auto', `Nimbrel could not finish this recording.${kLocalAdvice}`, undefined],
  ])('turns a reply outside 2xx into its sentence: %s', async (_case, status, body, language, message, code) => {
    const { context } = shellContext(reply(status, body));
    const failure = await failureOf(transcribeWithNimbrel(context, recording, { ...options, language: language as 'auto' }));
    expect(failure).toBeInstanceOf(NimbrelError);
    expect(failure).toMatchObject({ name: 'NimbrelError', message, code });
  });

  it.each([
    'Nimbrel timed out while transcribing with Nimbrel. Try again in a moment.',
    "Couldn't reach the Nimbrel service. Check your internet connection and try again.",
    'Network error while transcribing with Nimbrel. Try again in a moment.',
  ])('reads the transport failure "%s" with its network code', async (message) => {
    const { context } = shellContext(() => {
      throw transportError(message);
    });
    const failure = await failureOf(transcribeWithNimbrel(context, recording, options));
    expect(failure).toBeInstanceOf(NimbrelError);
    expect(failure).toMatchObject({ message, code: 'nimbrel_network_error' });
    expect(nimbrelErrorText((failure as Error).message)).toBe(
      `${message} Try again, or switch to Hestora if you need the transcript now.`,
    );
  });

  it.each([
    'Nimbrel API URL must use HTTPS.',
    'Unable to start the Nimbrel request. Please restart Sevanto.',
    'Nimbrel returned an unexpected response while transcribing with Nimbrel.',
    '{"code":"nimbrel_network_error","message":"  "}',
    '{ not json',
  ])('reads the plain native failure %j as its own sentence without a code', async (text) => {
    const { context } = shellContext(() => {
      throw text;
    });
    const failure = await failureOf(transcribeWithNimbrel(context, recording, options));
    expect(failure).toBeInstanceOf(NimbrelError);
    expect(failure).toMatchObject({ message: text, code: undefined });
  });

  it('reads a malformed native answer as a failure without a code', async () => {
    const { context } = shellContext(() => ({ status: 'ok' }));
    const failure = await failureOf(transcribeWithNimbrel(context, recording, options));
    expect(failure).toBeInstanceOf(NimbrelError);
    expect((failure as NimbrelError).message).toMatch(/^The desktop app answered nimbrel_transcription_request with an unexpected value/);
    expect((failure as NimbrelError).code).toBeUndefined();
  });

  it('fails with the install identifier’s own failure and sends nothing', async () => {
    const { context, nimbrelCalls } = shellContext(reply(200, { text: 'unused' }), () => {
      throw 'Could not read device-id.json';
    });
    await expect(transcribeWithNimbrel(context, recording, options)).rejects.toBe('Could not read device-id.json');
    expect(nimbrelCalls()).toEqual([]);
  });
});

describe('transcribeWithNimbrel in the browser preview', () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  interface SeenRequest {
    url: string;
    init: RequestInit;
  }

  function previewContext(fetch: (url: string, init: RequestInit) => Promise<Response>, page: FakePage = createFakePage(), limit?: number) {
    const seen: SeenRequest[] = [];
    const context: NimbrelContext = {
      isDesktopShell: () => false,
      getAnonymousDeviceId: async () => 'unused',
      requestNimbrelTranscription: async () => {
        throw new Error('the preview never asks the shell');
      },
      page: {
        ...page,
        localStorage: () => page.localStorage(),
        fetch: (url, init) => {
          seen.push({ url, init });
          return fetch(url, init);
        },
      },
      apiBaseUrl: kApiBaseUrl,
      ...(limit !== undefined ? { previewTimeoutMs: limit } : {}),
    };
    return { context, seen };
  }

  it('posts the body itself with its own kept identity', async () => {
    const page = createFakePage();
    const { context, seen } = previewContext(async () => Response.json({ text: 'hello' }), page);
    await transcribeWithNimbrel(context, recording, options);
    await transcribeWithNimbrel(context, recording, options);
    const kept = 'local-0b6f9d1e-2c3a-4b5d-8e7f-1a2b3c4d5e6f';
    expect(page.storage?.getItem('sevanto-nimbrel-user-id')).toBe(kept);
    expect(seen.map(({ url, init }) => [url, init.method, init.headers])).toEqual([
      [`${kApiBaseUrl}/v1/nimbrel/transcribe`, 'POST', { 'content-type': 'application/json', 'x-user-id': kept }],
      [`${kApiBaseUrl}/v1/nimbrel/transcribe`, 'POST', { 'content-type': 'application/json', 'x-user-id': kept }],
    ]);
    expect(JSON.parse(String(seen[0]?.init.body))).toMatchObject({ clientSessionId: options.clientSessionId, audioBase64: 'UklGRg==' });
    expect(seen[0]?.init.signal).toBeUndefined();
  });

  it('goes without an identity when local storage is unavailable or fails', async () => {
    const blocked = createFakePage();
    blocked.storage = null;
    const failing = createFakePage({
      localStorage: () => {
        throw new DOMException('denied', 'SecurityError');
      },
    });
    for (const page of [blocked, failing]) {
      const { context, seen } = previewContext(async () => Response.json({ text: 'hi' }), page);
      await transcribeWithNimbrel(context, recording, options);
      expect(seen[0]?.init.headers).toEqual({ 'content-type': 'application/json' });
    }
  });

  it('reads a 503 with an empty body as the fixed sentence without a code', async () => {
    const { context } = previewContext(async () => new Response('', { status: 503 }));
    const failure = await failureOf(transcribeWithNimbrel(context, recording, options));
    expect(failure).toMatchObject({ name: 'NimbrelError', message: `Nimbrel could not finish this recording.${kLocalAdvice}`, code: undefined });
  });

  it('passes the browser’s own error on when the request cannot be sent', async () => {
    const refused = new TypeError('Failed to fetch');
    const { context } = previewContext(async () => {
      throw refused;
    });
    await expect(transcribeWithNimbrel(context, recording, options)).rejects.toBe(refused);
  });

  // A fetch that answers only when aborted, as a server that never replies.
  function silentServer(url: string, init: RequestInit): Promise<Response> {
    return new Promise((_resolve, reject) => {
      init.signal?.addEventListener('abort', () => reject(new DOMException(`aborted ${url}`, 'AbortError')));
    });
  }

  it('fails with the time-out sentence when a given limit strikes before the reply', async () => {
    vi.useFakeTimers();
    const { context } = previewContext(silentServer, createFakePage(), 5_000);
    const failure = failureOf(transcribeWithNimbrel(context, recording, options));
    await vi.advanceTimersByTimeAsync(5_000);
    expect(await failure).toMatchObject({ name: 'NimbrelError', message: PREVIEW_TIMEOUT_MESSAGE, code: 'nimbrel_network_error' });
  });

  it('fails with the time-out sentence when the limit strikes while the reply is read', async () => {
    vi.useFakeTimers();
    const endlessBody = (_url: string, init: RequestInit) => {
      const body = new ReadableStream({
        start(controller) {
          controller.enqueue(new TextEncoder().encode('{"text":'));
          init.signal?.addEventListener('abort', () => controller.error(new DOMException('aborted', 'AbortError')));
        },
      });
      return Promise.resolve(new Response(body, { status: 200 }));
    };
    const { context } = previewContext(endlessBody, createFakePage(), 5_000);
    const failure = failureOf(transcribeWithNimbrel(context, recording, options));
    await vi.advanceTimersByTimeAsync(5_000);
    expect(await failure).toMatchObject({ message: PREVIEW_TIMEOUT_MESSAGE, code: 'nimbrel_network_error' });
  });

  it('clears its limit once the reply is in', async () => {
    vi.useFakeTimers();
    const { context } = previewContext(async () => Response.json({ text: 'done' }), createFakePage(), 5_000);
    await expect(transcribeWithNimbrel(context, recording, options)).resolves.toMatchObject({ rawText: 'done' });
    expect(vi.getTimerCount()).toBe(0);
  });
});
