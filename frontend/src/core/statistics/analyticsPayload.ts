// What a usage-statistics event may carry, and how its payload is built. The
// schema is strict: a key it does not know makes the payload invalid, so no
// field can slip out by accident.
import * as z from 'zod/mini';

export const analyticsEvents = [
  'app_first_open',
  'onboarding_started',
  'onboarding_completed',
  'permission_prompted',
  'permission_granted',
  'permission_denied',
  'model_download_started',
  'model_download_completed',
  'benchmark_completed',
  'model_download_failed',
  'dictation_completed',
  'paste_completed',
  'dictation_failed',
] as const;
export type AnalyticsEvent = (typeof analyticsEvents)[number];

/** Events that wait in the outbox until sent; the others are sent at once or not at all. */
export const milestoneEvents: ReadonlySet<AnalyticsEvent> = new Set(['app_first_open', 'onboarding_started', 'onboarding_completed']);

export const analyticsErrorCodes = [
  'mic_permission_denied',
  'mic_unavailable',
  'recording_failed',
  'model_not_ready',
  'model_load_failed',
  'model_download_failed',
  'model_integrity_failed',
  'disk_space_insufficient',
  'transcription_failed',
  'invalid_nimbrel_audio',
  'invalid_nimbrel_request',
  'nimbrel_transcription_failed',
  'nimbrel_unavailable',
  'paste_failed',
  'unknown',
] as const;
export type AnalyticsErrorCode = (typeof analyticsErrorCodes)[number];

export const analyticsPlatforms = ['macos', 'windows', 'linux', 'web', 'unknown'] as const;
export type AnalyticsPlatform = (typeof analyticsPlatforms)[number];

const kCatalogueModelIds = ['tiny', 'base', 'small', 'medium-q5_0', 'large-v3-turbo-q5_0', 'large-v3-turbo', 'large-v3'] as const;

// Built on first use: most pages send no statistics before their first paint.
export const analyticsPayloadSchema = z.lazy(() => z.strictObject({
  event: z.enum(analyticsEvents),
  anonymousIdHash: z.optional(z.string().check(z.regex(/^[0-9a-f]{64}$/))),
  platform: z.enum(analyticsPlatforms),
  eventId: z.optional(z.uuid()),
  appVersion: z.optional(z.string().check(z.trim(), z.maxLength(160))),
  privacyMode: z.optional(z.enum(['local-only', 'nimbrel'])),
  provider: z.optional(z.enum(['local-whisper', 'nimbrel'])),
  modelTier: z.optional(z.enum(['fast', 'medium', 'slow', 'unknown'])),
  modelId: z.optional(z.enum(kCatalogueModelIds)),
  language: z.optional(z.enum(['auto', 'en', 'de', 'fr', 'es', 'it', 'nl', 'pt', 'zh', 'ja', 'ko', 'vi'])),
  mode: z.optional(z.enum(['dictation', 'email', 'message', 'raw', 'prompt'])),
  durationSeconds: z.optional(z.int().check(z.minimum(0), z.maximum(86_400))),
  wordCount: z.optional(z.int().check(z.minimum(0), z.maximum(1_000_000))),
  outcome: z.optional(z.enum(['pasted', 'copied', 'kept', 'discarded'])),
  errorCode: z.optional(z.enum(analyticsErrorCodes)),
}));

/** A payload as it is sent; built by buildAnalyticsPayload, checked before it leaves. */
export type AnalyticsPayload = Readonly<Record<string, unknown>> & { readonly event: AnalyticsEvent };

/** The fields a sender may set. */
export interface AnalyticsFields {
  privacyMode?: 'local-only' | 'nimbrel';
  provider?: 'local-whisper' | 'nimbrel';
  modelTier?: 'fast' | 'medium' | 'slow' | 'unknown';
  /** Left out of the payload unless it is a catalogue model. */
  modelId?: string;
  language?: string;
  mode?: string;
  durationSeconds?: number;
  wordCount?: number;
  outcome?: 'pasted' | 'copied' | 'kept' | 'discarded';
  errorCode?: AnalyticsErrorCode;
}

export interface AnalyticsContext {
  readonly platform: AnalyticsPlatform;
  readonly appVersion?: string;
}

const kKnownFields = [
  'privacyMode',
  'provider',
  'modelTier',
  'modelId',
  'language',
  'mode',
  'durationSeconds',
  'wordCount',
  'outcome',
  'errorCode',
] as const;

/**
 * The payload in its fixed key order; absent values are left out, never sent
 * as null. Fields the schema does not know are copied under their own names
 * after the known ones, so that the content scan and the schema refuse them.
 */
export function buildAnalyticsPayload(
  event: AnalyticsEvent,
  fields: Readonly<AnalyticsFields> | undefined,
  context: AnalyticsContext,
  anonymousIdHash: string | undefined,
  eventId: string | undefined,
): AnalyticsPayload {
  const payload: Record<string, unknown> = { event };
  if (anonymousIdHash !== undefined) payload.anonymousIdHash = anonymousIdHash;
  payload.platform = context.platform;
  if (eventId !== undefined) payload.eventId = eventId;
  if (context.appVersion !== undefined) payload.appVersion = context.appVersion;
  if (fields !== undefined) {
    const given = fields as Readonly<Record<string, unknown>>;
    for (const key of kKnownFields) {
      const value = given[key];
      if (value === undefined) continue;
      if (key === 'modelId' && !(kCatalogueModelIds as readonly unknown[]).includes(value)) continue;
      payload[key] = value;
    }
    for (const [key, value] of Object.entries(given)) {
      if (value !== undefined && !(kKnownFields as readonly string[]).includes(key)) payload[key] = value;
    }
  }
  return payload as AnalyticsPayload;
}
