// One local dictation through the on-device engine: a failed "balanced" or
// "quality" pass is retried once with "fast", then the text is cleaned up.
import type { Recording } from '../api/recording';
import type { LocalTranscriptionOptions } from '../api/quorvelWrappers';
import type { TranscriptionProfile } from '../bridge/types/quorvelTypes';
import { errorKind } from '../bridge/commandError';
import { cleanUpTranscript } from './cleanUpTranscript';
import type { LocalProcessing, SnippetRule } from './cleanupOptions';
import type { DictationLanguage, SpeechLanguage } from './dictationLanguages';
import { resolveLanguage } from './guessLanguage';

/** A pass that takes longer than this, with a profile other than "fast", is marked slow. */
export const SLOW_PASS_MS = 30_000;

export interface LocalTranscriptionRequest {
  readonly modelId?: string;
  readonly language: SpeechLanguage;
  /** The settings' dictionary entries: prompt terms for the engine, spellings for the clean-up. */
  readonly dictionary: readonly { readonly value: string }[];
  readonly snippets: readonly SnippetRule[];
  readonly profile: TranscriptionProfile;
  /** All clean-up switches count as on when absent. */
  readonly processing?: LocalProcessing;
}

export interface LocalTranscriptionResult {
  rawText: string;
  finalizedText: string;
  language: DictationLanguage;
  profileUsed: TranscriptionProfile;
  fallbackUsed: boolean;
  /** Present when the pass took over SLOW_PASS_MS with a profile other than "fast". */
  wasSlow?: true;
}

export interface LocalTranscriber {
  /** The engine's wrapper: answers the transcript's text or rejects with the engine's error. */
  transcribe(recording: Recording, options: LocalTranscriptionOptions): Promise<string>;
  /** Milliseconds on any steady clock. */
  now(): number;
}

/**
 * The engine program is missing or could not be started: a lighter profile
 * would fail the same way, so there is no retry.
 */
export function isEngineStartFailure(error: unknown): boolean {
  return errorKind(error) === 'notStarted';
}

/**
 * Resolves with the cleaned result, or rejects with the engine's error
 * unchanged: the failure of a "fast" pass, an engine-start failure, or the
 * failure of the one retry.
 */
export async function transcribeLocally(
  engine: LocalTranscriber,
  recording: Recording,
  request: LocalTranscriptionRequest,
): Promise<LocalTranscriptionResult> {
  const pass = (profile: TranscriptionProfile) =>
    engine.transcribe(recording, {
      ...(request.modelId !== undefined ? { modelId: request.modelId } : {}),
      language: request.language,
      dictionary: request.dictionary,
      mode: 'message',
      source: 'microphone',
      profile,
    });

  const startedAt = engine.now();
  let rawText: string;
  let profileUsed = request.profile;
  let wasSlow = false;
  try {
    rawText = await pass(request.profile);
    wasSlow = engine.now() - startedAt > SLOW_PASS_MS && request.profile !== 'fast';
  } catch (error) {
    if (request.profile === 'fast' || isEngineStartFailure(error)) throw error;
    rawText = await pass('fast');
    profileUsed = 'fast';
  }

  const language = resolveLanguage(request.language, rawText);
  const finalizedText = cleanUpTranscript(rawText, {
    language,
    dictionary: request.dictionary.map((term) => term.value),
    snippets: request.snippets,
    processing: request.processing,
  });
  return {
    rawText,
    finalizedText,
    language,
    profileUsed,
    fallbackUsed: profileUsed !== request.profile,
    ...(wasSlow ? { wasSlow } : {}),
  };
}
