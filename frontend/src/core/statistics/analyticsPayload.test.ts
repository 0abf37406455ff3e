import { describe, expect, it } from 'vitest';
import { createFakePage } from '../testing/createFakePage';
import { analyticsErrorCode } from './analyticsErrorCode';
import { analyticsPayloadSchema, buildAnalyticsPayload, type AnalyticsFields } from './analyticsPayload';
import { analyticsPlatform } from './analyticsPlatform';
import { findContentKeys } from './findContentKeys';
import { sha256Hex } from './sha256Hex';

const hash = 'a'.repeat(64);
const eventId = '0b6f9d1e-2c3a-4b5d-8e7f-1a2b3c4d5e6f';
const context = { platform: 'linux', appVersion: '0.3.61' } as const;

describe('buildAnalyticsPayload', () => {
  it('builds the keys in their fixed order and leaves absent ones out', () => {
    const fields: AnalyticsFields = {
      errorCode: 'paste_failed', outcome: 'pasted', wordCount: 12, durationSeconds: 4, language: 'en', modelId: 'small',
      modelTier: 'fast', provider: 'local-whisper', privacyMode: 'local-only', mode: undefined,
    };
    const payload = buildAnalyticsPayload('dictation_completed', fields, context, hash, eventId);
    expect(Object.keys(payload)).toEqual([
      'event', 'anonymousIdHash', 'platform', 'eventId', 'appVersion', 'privacyMode', 'provider', 'modelTier', 'modelId',
      'language', 'durationSeconds', 'wordCount', 'outcome', 'errorCode',
    ]);
    expect(analyticsPayloadSchema.safeParse(payload).success).toBe(true);
    expect(buildAnalyticsPayload('paste_completed', undefined, { platform: 'web' }, undefined, undefined)).toEqual({
      event: 'paste_completed', platform: 'web',
    });
  });

  it('leaves out a model outside the catalogue, and copies unknown fields after the known ones', () => {
    const fields = { transcript: 'secret', modelId: 'ggml-custom', provider: 'nimbrel' } as AnalyticsFields;
    const payload = buildAnalyticsPayload('model_download_started', fields, context, hash, undefined);
    expect(payload).toEqual({ event: 'model_download_started', anonymousIdHash: hash, platform: 'linux', appVersion: '0.3.61',
      provider: 'nimbrel', transcript: 'secret' });
    expect(Object.keys(payload).at(-1)).toBe('transcript');
  });
});

describe('analyticsPayloadSchema', () => {
  const valid = { event: 'dictation_completed', anonymousIdHash: hash, platform: 'macos', appVersion: `  ${'v'.repeat(160)}  `,
    durationSeconds: 86_400, wordCount: 1_000_000, modelTier: 'unknown', outcome: 'discarded', mode: 'prompt', language: 'auto' };
  it('accepts the limits themselves', () => {
    expect(analyticsPayloadSchema.safeParse(valid).success).toBe(true);
  });
  it.each<[string, Record<string, unknown>]>([
    ['a duration of 86401 s', { durationSeconds: 86_401 }],
    ['a fractional word count', { wordCount: 2.5 }],
    ['a negative word count', { wordCount: -1 }],
    ['any extra key', { sessionLabel: 'x' }],
    ['a tier outside its four values', { modelTier: 'huge' }],
    ['an upper-case hash', { anonymousIdHash: 'A'.repeat(64) }],
    ['a version over 160 characters', { appVersion: 'v'.repeat(161) }],
    ['an event id that is no UUID', { eventId: 'event-1' }],
    ['an unknown error code', { errorCode: 'nimbrel_network_error' }],
    ['null for an optional key', { outcome: null }],
    ['an unknown platform', { platform: 'beos' }],
  ])('refuses %s', (_case, change) => {
    expect(analyticsPayloadSchema.safeParse({ ...valid, ...change }).success).toBe(false);
  });
});

describe('findContentKeys', () => {
  it('finds keys at any depth, inside arrays too, whatever their case, underscores or hyphens', () => {
    const value = { items: [{ ok: 1 }, { Raw_Text: 'x' }], meta: { 'audio-url': 'u', nested: [[{ TRANSCRIPT: 1 }]] }, API_KEY: 'k' };
    expect(findContentKeys(value)).toEqual(['API_KEY', 'items.1.Raw_Text', 'meta.audio-url', 'meta.nested.0.0.TRANSCRIPT']);
  });
  it('walks values under forbidden keys and lists each path once, in code-unit order', () => {
    expect(findContentKeys({ text: { audio: [{ b: { prompt: 1 } }] }, Body: 1 })).toEqual(['Body', 'text', 'text.audio', 'text.audio.0.b.prompt']);
    expect(findContentKeys({ outer: [{ rawText: 'x' }] })).toEqual(['outer.0.rawText']);
  });
  it('finds nothing in clean or non-object values', () => {
    for (const value of [null, 'text', 42, [], { event: 'x', wordCount: 3, textual: 1, subtext: 2 }]) expect(findContentKeys(value)).toEqual([]);
  });
});

describe('analyticsPlatform', () => {
  it.each([
    ['an Intel Mac', { platform: 'MacIntel' }, 'macos'],
    ['32-bit Windows', { platform: 'Win32' }, 'windows'],
    ['"win" before "mac"', { platform: 'Mac-Win hybrid' }, 'windows'],
    ['Linux', { platform: 'Linux x86_64' }, 'linux'],
    ['an X11 user agent only', { userAgent: 'Mozilla/5.0 (X11; CrOS x86_64)' }, 'linux'],
    ['the client hint first', { clientHintPlatform: 'macOS', platform: 'Linux x86_64' }, 'macos'],
    ['empty hints skipped', { clientHintPlatform: '', platform: '', userAgent: 'Linux' }, 'linux'],
    ['nothing telling', { platform: 'BeOS' }, 'unknown'],
    ['no navigator', null, 'unknown'],
  ] as const)('%s', (_case, hints, expected) => {
    expect(analyticsPlatform(hints)).toBe(expected);
  });
});

describe('analyticsErrorCode', () => {
  const nimbrelFailure = (code: string | undefined) => Object.assign(new Error('failed'), { code });
  it.each<[string, string, unknown, string]>([
    ['a known Nimbrel code', 'transcription', nimbrelFailure('invalid_nimbrel_audio'), 'invalid_nimbrel_audio'],
    ['a known code at another stage', 'paste', nimbrelFailure('nimbrel_unavailable'), 'nimbrel_unavailable'],
    ['an unknown code while transcribing', 'transcription', nimbrelFailure('nimbrel_network_error'), 'nimbrel_unavailable'],
    ['an unknown code while recording', 'recording', nimbrelFailure('nimbrel_network_error'), 'recording_failed'],
    ['no code while transcribing', 'transcription', nimbrelFailure(undefined), 'transcription_failed'],
    ['a text failure', 'transcription', 'whisper-cli crashed', 'transcription_failed'],
    ['permission', 'permission', null, 'mic_permission_denied'],
    ['model', 'model', null, 'model_not_ready'],
    ['paste', 'paste', 'x', 'paste_failed'],
    ['an unknown stage', 'upload', null, 'unknown'],
    ['a stage named like an object key', 'toString', null, 'unknown'],
  ])('%s', (_case, stage, error, expected) => {
    expect(analyticsErrorCode(stage, error)).toBe(expected);
  });
});

describe('sha256Hex', () => {
  it('hashes the UTF-8 bytes to lower-case hex with the web view’s digest', async () => {
    const page = createFakePage();
    expect(await sha256Hex(page, 'abc')).toBe('ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad');
    expect(await sha256Hex(page, 'é')).toBe('4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c');
  });
  it('rejects where the web view has no digest', async () => {
    await expect(sha256Hex(createFakePage({ digestSha256: null }), 'x')).rejects.toThrow('This web view offers no SHA-256 digest.');
  });
});
