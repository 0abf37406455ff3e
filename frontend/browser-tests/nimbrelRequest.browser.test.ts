// The browser preview sends its Nimbrel request itself: against a stand-in
// service on loopback, at the address baked into the build.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, beforeEach, describe, expect, inject, it } from 'vitest';
import { startFakeService, type FakeService, type Reply } from './startFakeService';
import { usePreviewBrowser } from './usePreviewBrowser';

interface NimbrelHooks {
  core: {
    transcribeWithNimbrel(recording: Blob, options: object, limits?: { previewTimeoutMs?: number }): Promise<unknown>;
  };
}

const origin = inject('previewOrigin');
const nimbrelOrigin = inject('nimbrelOrigin');
const browser = usePreviewBrowser();
let service: FakeService;
let page: Page;

beforeAll(async () => {
  service = await startFakeService(Number(new URL(nimbrelOrigin).port));
  page = await browser.newPage();
  await page.goto(`${origin}/`);
  await page.waitForFunction(() => '__SEVANTO_TEST_HOOKS__' in window);
});

afterAll(async () => {
  await service?.close();
});

beforeEach(() => {
  service.received.length = 0;
});

interface Outcome {
  result?: unknown;
  failure?: { name: string; message: string; code?: unknown };
}

/** Runs one Nimbrel dictation in the page with a 4-byte WAV recording. */
function transcribe(language = 'auto', limits?: { previewTimeoutMs?: number }): Promise<Outcome> {
  return page.evaluate(
    async ({ language, limits }) => {
      const { core } = (window as unknown as { __SEVANTO_TEST_HOOKS__: NimbrelHooks }).__SEVANTO_TEST_HOOKS__;
      const recording = new Blob([new Uint8Array([82, 73, 70, 70])], { type: 'audio/wav' });
      const options = {
        clientSessionId: 'cloud_m1abc_12345678', language, dictionary: ['GitHub'], snippets: [{ trigger: 'brb', replacement: 'be right back' }],
        mode: 'message', durationSeconds: 3, appVersion: '0.3.61', platform: 'web',
      };
      try {
        return { result: await core.transcribeWithNimbrel(recording, options, limits) };
      } catch (error) {
        const { name, message, code } = error as Error & { code?: unknown };
        return { failure: { name, message, code } };
      }
    },
    { language, limits },
  );
}

const kLocalAdvice = ' Try again, or switch to Local if you need the transcript now.';

describe('the Nimbrel request in the browser preview', () => {
  it('posts the body with the preview’s own identity and cleans up the transcript', async () => {
    service.reply = () => ({ status: 200, json: { text: 'um github brb', fallbackUsed: true } });
    const outcome = await transcribe();
    expect(outcome).toEqual({
      result: { rawText: 'um github brb', finalizedText: 'GitHub be right back.', language: 'en', fallbackUsed: true },
    });

    const identity = await page.evaluate(() => localStorage.getItem('sevanto-nimbrel-user-id'));
    expect(identity).toMatch(/^local-[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(service.received).toHaveLength(1);
    const [request] = service.received;
    expect(request).toMatchObject({ method: 'POST', path: '/v1/nimbrel/transcribe' });
    expect(request?.headers['content-type']).toBe('application/json');
    expect(request?.headers['x-user-id']).toBe(identity);
    expect(request?.body).toEqual({
      clientSessionId: 'cloud_m1abc_12345678', audioBase64: 'UklGRg==', mimeType: 'audio/wav', durationSeconds: 3, language: 'auto',
      mode: 'message', platform: 'web', appVersion: '0.3.61',
    });
  });

  it.each<[string, Reply, string, Outcome['failure']]>([
    ['the service could not finish', { status: 502, json: { error: 'nimbrel_transcription_failed', message: 'upstream' } }, 'auto',
      { name: 'NimbrelError', message: `Nimbrel could not finish this recording.${kLocalAdvice}`, code: 'nimbrel_transcription_failed' }],
    ['unreadable audio', { status: 400, json: { error: 'invalid_nimbrel_audio' } }, 'en',
      { name: 'NimbrelError', message: 'Nimbrel could not read this recording. Try recording again; if it repeats, switch to Local.',
        code: 'invalid_nimbrel_audio' }],
    ['automatic language refused', { status: 422, json: { error: 'invalid_nimbrel_request' } }, 'auto',
      { name: 'NimbrelError',
        message: 'Nimbrel service rejected automatic language detection. Update Sevanto, then try again. Switch to Local if you need the transcript now.',
        code: 'invalid_nimbrel_request' }],
    ['a padded request code with "auto"', { status: 422, json: { error: ' invalid_nimbrel_request ' } }, 'auto',
      { name: 'NimbrelError', message: `Nimbrel could not finish this recording (invalid nimbrel request).${kLocalAdvice}`,
        code: 'invalid_nimbrel_request' }],
    ['the service’s own message', { status: 500, json: { message: 'Quota  exceeded\n' } }, 'de',
      { name: 'NimbrelError', message: `Quota exceeded${kLocalAdvice}` }],
    ['an unknown code', { status: 503, json: { error: 'nimbrel_unavailable' } }, 'en',
      { name: 'NimbrelError', message: `Nimbrel could not finish this recording (nimbrel unavailable).${kLocalAdvice}`,
        code: 'nimbrel_unavailable' }],
    ['an empty body', { status: 503, text: '' }, 'auto', { name: 'NimbrelError', message: `Nimbrel could not finish this recording.${kLocalAdvice}` }],
    ['an HTML page', { status: 404, text: '<html>Not here</html>' }, 'auto',
      { name: 'NimbrelError', message: `Nimbrel could not finish this recording.${kLocalAdvice}` }],
    ['a success without a transcript', { status: 200, json: { fallbackUsed: true } }, 'auto', { name: 'Error', message: 'Nimbrel returned no transcript.' }],
  ])('words a reply with %s as the service’s failure', async (_case, reply, language, failure) => {
    service.reply = () => reply;
    expect(await transcribe(language)).toEqual({ failure });
  });

  it('fails with the time-out sentence when its limit strikes before a stalled service answers', async () => {
    service.reply = () => 'never';
    expect(await transcribe('auto', { previewTimeoutMs: 300 })).toEqual({
      failure: { name: 'NimbrelError', message: 'Nimbrel timed out while transcribing with Nimbrel. Try again in a moment.',
        code: 'nimbrel_network_error' },
    });
    expect(service.received).toHaveLength(1);
  });

  it('passes the browser’s own error on when the service cannot be reached', async () => {
    const port = Number(new URL(nimbrelOrigin).port);
    await service.close();
    try {
      const outcome = await transcribe();
      expect(outcome.failure).toMatchObject({ name: 'TypeError', message: 'Failed to fetch' });
    } finally {
      const reply = service.reply;
      service = await startFakeService(port);
      service.reply = reply;
    }
  });

  it('sent nothing anywhere but loopback and logged no page error beyond the refused requests', () => {
    expect(browser.blockedRequests).toEqual([]);
    expect(browser.pageErrors.filter((line) => !/Failed to load resource|ERR_CONNECTION_REFUSED/.test(line))).toEqual([]);
  });
});
