// The sentences a failed Nimbrel dictation is told with: from the service's
// reply, and the one the main window finally shows.
import { en } from '../texts/locales/en';

const { couldNotFinish: kCouldNotFinish, retryAdvice: kRetryAdvice } = en.nimbrel;
const { couldNotFinishHestora: kCouldNotFinishHestora, retryAdviceHestora: kRetryAdviceHestora } = en.nimbrel;

const kSentencesByCode: Readonly<Record<string, string>> = {
  nimbrel_transcription_failed: kCouldNotFinish,
  invalid_nimbrel_audio: en.nimbrel.unreadableAudio,
};
const kAutomaticLanguageRefused = en.nimbrel.automaticLanguageRefused;

function collapseWhiteSpace(text: string): string {
  return text.replace(/\s+/g, ' ').trim();
}

/** The service's own explanation, with advice added unless it already gives some. */
export function withRetryAdvice(message: string): string {
  const collapsed = collapseWhiteSpace(message);
  if (collapsed === '') return kCouldNotFinish;
  const lower = collapsed.toLowerCase();
  return lower.includes('try') || lower.includes('switch to local') ? collapsed : `${collapsed} ${kRetryAdvice}`;
}

/** The sentence for a reply outside 2xx; `reply` is the reply body as an object (no keys when it was none). */
export function nimbrelReplyErrorText(reply: Readonly<Record<string, unknown>>, requestedLanguage: string): string {
  const code = typeof reply.error === 'string' ? reply.error.trim() : '';
  const known = kSentencesByCode[code];
  if (known !== undefined) return known;
  // Compared as received: a padded code is not this refusal.
  if (reply.error === 'invalid_nimbrel_request' && requestedLanguage === 'auto') return kAutomaticLanguageRefused;
  if (typeof reply.message === 'string' && reply.message.trim() !== '') return withRetryAdvice(reply.message);
  if (code !== '') return en.nimbrel.couldNotFinishWithCode(code.replaceAll('_', ' '));
  return kCouldNotFinish;
}

/** What the main window shows for a failed Nimbrel dictation, given the failure's message. */
export function nimbrelErrorText(message: string): string {
  const collapsed = collapseWhiteSpace(message);
  if (collapsed === '') return kCouldNotFinishHestora;
  const lower = collapsed.toLowerCase();
  return lower.includes('switch to local') || lower.includes('hestora') ? collapsed : `${collapsed} ${kRetryAdviceHestora}`;
}
