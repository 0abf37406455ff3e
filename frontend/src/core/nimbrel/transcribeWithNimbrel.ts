// One dictation through the Nimbrel service: the request body is built here,
// sent by the shell's native client inside the desktop app or by the page
// itself in the browser preview, and the reply is read and cleaned up.
import { recordingBase64, type Recording } from '../api/recording';
import type { NimbrelIdentity } from '../api/serviceWrappers';
import type { NimbrelHttpResponse } from '../bridge/types/serviceTypes';
import { cleanUpTranscript } from '../cleanup/cleanUpTranscript';
import type { LocalProcessing, SnippetRule } from '../cleanup/cleanupOptions';
import type { DictationLanguage, SpeechLanguage } from '../cleanup/dictationLanguages';
import { resolveLanguage } from '../cleanup/guessLanguage';
import type { PageFacilities } from '../page/pageFacilities';
import { previewNimbrelUserId } from '../preview/previewNimbrelUserId';
import { describeNimbrelFailure, NimbrelError } from './NimbrelError';
import { nimbrelReplyErrorText } from './nimbrelErrorText';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { en } from '../texts/locales/en';

export const NO_TRANSCRIPT_MESSAGE = en.nimbrel.noTranscript;
// The native client's words for its own time limit, used when the preview's
// request runs into a limit it was given.
export const PREVIEW_TIMEOUT_MESSAGE = en.nimbrel.timedOut;
export const NETWORK_ERROR_CODE = 'nimbrel_network_error';

export interface NimbrelRequestBody {
  clientSessionId: string;
  audioBase64: string;
  mimeType: string;
  durationSeconds: number;
  language: SpeechLanguage;
  mode: string;
  platform?: string;
  appVersion: string;
}

export interface NimbrelTranscriptionOptions {
  /** A "cloud" identifier of the dictation. */
  readonly clientSessionId: string;
  /** The speech-language setting, sent as it is. */
  readonly language: SpeechLanguage;
  readonly dictionary: readonly string[];
  readonly snippets: readonly SnippetRule[];
  readonly mode: string;
  /** Whole seconds, at least 1. */
  readonly durationSeconds: number;
  readonly appVersion: string;
  /** The hardware profile's platform; the body leaves the key out while it is unknown. */
  readonly platform?: string;
  /** All clean-up switches count as on when absent. */
  readonly localProcessing?: LocalProcessing;
}

export interface NimbrelTranscriptionResult {
  rawText: string;
  finalizedText: string;
  language: DictationLanguage;
  fallbackUsed: boolean;
}

export interface NimbrelContext {
  isDesktopShell(): boolean;
  /** The install identifier (the shell's `anonymous_device_id`). */
  getAnonymousDeviceId(): Promise<string>;
  /** The shell's native client (`nimbrel_transcription_request`). */
  requestNimbrelTranscription(apiBaseUrl: string, identity: NimbrelIdentity, body: unknown): Promise<NimbrelHttpResponse>;
  readonly page: Pick<PageFacilities, 'localStorage' | 'randomUUID' | 'random' | 'fetch'>;
  /** Without a trailing "/". */
  readonly apiBaseUrl: string;
  /**
   * A time limit for the preview's own request, reading the reply included.
   * None by default: the preview waits as long as the browser does.
   */
  readonly previewTimeoutMs?: number;
  /** The current display language's texts; English when none is given. */
  readonly texts?: () => InterfaceTexts['nimbrel'];
}

export async function buildNimbrelRequestBody(recording: Recording, options: NimbrelTranscriptionOptions): Promise<NimbrelRequestBody> {
  return {
    clientSessionId: options.clientSessionId,
    audioBase64: await recordingBase64(recording),
    mimeType: recording.type !== '' ? recording.type : 'audio/wav',
    durationSeconds: options.durationSeconds,
    language: options.language,
    mode: options.mode,
    ...(options.platform !== undefined ? { platform: options.platform } : {}),
    appVersion: options.appVersion,
  };
}

async function nimbrelIdentity(context: NimbrelContext): Promise<NimbrelIdentity> {
  const identifier = context.isDesktopShell() ? await context.getAnonymousDeviceId() : previewNimbrelUserId(context.page);
  return identifier !== '' ? { 'x-user-id': identifier } : {};
}

async function sendThroughShell(context: NimbrelContext, identity: NimbrelIdentity, body: NimbrelRequestBody): Promise<NimbrelHttpResponse> {
  try {
    return await context.requestNimbrelTranscription(context.apiBaseUrl, identity, body);
  } catch (failure) {
    throw describeNimbrelFailure(failure);
  }
}

async function sendFromPage(context: NimbrelContext, identity: NimbrelIdentity, body: NimbrelRequestBody): Promise<NimbrelHttpResponse> {
  const limit = context.previewTimeoutMs;
  const controller = limit !== undefined ? new AbortController() : null;
  let isTimedOut = false;
  const timer =
    controller !== null
      ? setTimeout(() => {
          isTimedOut = true;
          controller.abort();
        }, limit)
      : undefined;
  try {
    const response = await context.page.fetch(`${context.apiBaseUrl}/v1/nimbrel/transcribe`, {
      method: 'POST',
      headers: { 'content-type': 'application/json', ...identity },
      body: JSON.stringify(body),
      ...(controller !== null ? { signal: controller.signal } : {}),
    });
    let reply: unknown = {};
    try {
      reply = JSON.parse(await response.text());
    } catch {
      if (isTimedOut) throw new NimbrelError(nimbrelTexts(context).timedOut, NETWORK_ERROR_CODE);
    }
    return { status: response.status, body: reply };
  } catch (failure) {
    if (isTimedOut) throw new NimbrelError(nimbrelTexts(context).timedOut, NETWORK_ERROR_CODE);
    throw failure;
  } finally {
    clearTimeout(timer);
  }
}

/** A reply body that is not a JSON object reads as an object without keys. */
function nimbrelTexts(context: NimbrelContext): InterfaceTexts['nimbrel'] {
  return context.texts?.() ?? en.nimbrel;
}

function replyObject(body: unknown): Readonly<Record<string, unknown>> {
  return typeof body === 'object' && body !== null && !Array.isArray(body) ? (body as Record<string, unknown>) : {};
}

/**
 * Resolves with the transcript, raw and cleaned. Rejects with a NimbrelError
 * (a failure of the native client, or a reply outside 2xx), with the plain
 * Error "Nimbrel returned no transcript." for a 2xx reply without text, with
 * the install identifier's failure inside the shell, or, in the browser
 * preview, with the browser's own error when the request cannot be sent.
 */
export async function transcribeWithNimbrel(
  context: NimbrelContext,
  recording: Recording,
  options: NimbrelTranscriptionOptions,
): Promise<NimbrelTranscriptionResult> {
  const identity = await nimbrelIdentity(context);
  const body = await buildNimbrelRequestBody(recording, options);
  const { status, body: replyBody } = context.isDesktopShell()
    ? await sendThroughShell(context, identity, body)
    : await sendFromPage(context, identity, body);
  const reply = replyObject(replyBody);

  if (status < 200 || status > 299) {
    const code = typeof reply.error === 'string' && reply.error.trim() !== '' ? reply.error.trim() : undefined;
    throw new NimbrelError(nimbrelReplyErrorText(reply, options.language, nimbrelTexts(context)), code);
  }
  if (typeof reply.text !== 'string') throw new Error(nimbrelTexts(context).noTranscript);

  const language = resolveLanguage(options.language, reply.text);
  return {
    rawText: reply.text,
    finalizedText: cleanUpTranscript(reply.text, {
      language,
      dictionary: options.dictionary,
      snippets: options.snippets,
      processing: options.localProcessing,
    }),
    language,
    fallbackUsed: reply.fallbackUsed === true,
  };
}
