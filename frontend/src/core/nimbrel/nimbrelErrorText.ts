// The sentences a failed Nimbrel dictation is told with: from the service's
// reply, and the one the main window finally shows.
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { en } from '../texts/locales/en';

type NimbrelTexts = InterfaceTexts['nimbrel'];

// No-break spaces stay: French puts them before "?", "!", ":" and ";".
function collapseWhiteSpace(text: string): string {
  return text.replace(/[^\S\u00a0\u202f]+/g, ' ').trim();
}

/** The service's own explanation, with advice added unless it already gives some. */
export function withRetryAdvice(message: string, copy: NimbrelTexts = en.nimbrel): string {
  const collapsed = collapseWhiteSpace(message);
  if (collapsed === '') return copy.couldNotFinish;
  const lower = collapsed.toLowerCase();
  return lower.includes('try') || lower.includes('switch to local') ? collapsed : `${collapsed} ${copy.retryAdvice}`;
}

/** The sentence for a reply outside 2xx; `reply` is the reply body as an object (no keys when it was none). */
export function nimbrelReplyErrorText(
  reply: Readonly<Record<string, unknown>>,
  requestedLanguage: string,
  copy: NimbrelTexts = en.nimbrel,
): string {
  const code = typeof reply.error === 'string' ? reply.error.trim() : '';
  if (code === 'nimbrel_transcription_failed') return copy.couldNotFinish;
  if (code === 'invalid_nimbrel_audio') return copy.unreadableAudio;
  // Compared as received: a padded code is not this refusal.
  if (reply.error === 'invalid_nimbrel_request' && requestedLanguage === 'auto') return copy.automaticLanguageRefused;
  if (typeof reply.message === 'string' && reply.message.trim() !== '') return withRetryAdvice(reply.message, copy);
  if (code !== '') return copy.couldNotFinishWithCode(code.replaceAll('_', ' '));
  return copy.couldNotFinish;
}

/** Whether the text already tells the user what to do next, in English or in the display language. */
function givesAdvice(collapsed: string, copy: NimbrelTexts): boolean {
  const lower = collapsed.toLowerCase();
  if (lower.includes('switch to local') || lower.includes('hestora')) return true;
  return [copy.retryAdvice, copy.retryAdviceHestora, copy.unreadableAudio, copy.automaticLanguageRefused, copy.couldNotFinish]
    .some((sentence) => collapsed.includes(collapseWhiteSpace(sentence)));
}

/** What the main window shows for a failed Nimbrel dictation, given the failure's message. */
export function nimbrelErrorText(message: string, copy: NimbrelTexts = en.nimbrel): string {
  const collapsed = collapseWhiteSpace(message);
  if (collapsed === '') return copy.couldNotFinishHestora;
  return givesAdvice(collapsed, copy) ? collapsed : `${collapsed} ${copy.retryAdviceHestora}`;
}
