// The one clean-up every transcript passes through before it is shown and
// pasted, local and Nimbrel alike. Rule-based and pure; never fails.
import { applyDictionarySpellings, capitalizeSentenceStarts } from './capitalizeSentences';
import { ALL_CLEANUP_SWITCHES_ON, type CleanupOptions, type SnippetRule } from './cleanupOptions';
import { isCjkLanguage } from './dictationLanguages';
import { removeFillerWords } from './removeFillerWords';
import { applySpokenPunctuation } from './applySpokenPunctuation';
import { tidyPunctuation } from './tidyPunctuation';
import { tidySpacing } from './tidySpacing';
import { replaceEachWholeWord } from './replaceEachWholeWord';

/** Each snippet, in list order, replaces its trigger's case-insensitive whole-word occurrences. */
export function expandSnippets(text: string, snippets: readonly SnippetRule[]): string {
  return replaceEachWholeWord(
    text,
    snippets.map(({ trigger, replacement }) => ({ phrase: trigger, replacement })),
  );
}

export function cleanUpTranscript(text: string, options: CleanupOptions): string {
  const { language, dictionary, snippets } = options;
  const processing = options.processing ?? ALL_CLEANUP_SWITCHES_ON;
  const trimmed = text.trim();
  // Unpolished text is only trimmed and expanded: no closing mark, no second trim.
  if (trimmed === '' || !processing.autoPolish) return expandSnippets(trimmed, snippets);

  let result = trimmed;
  if (processing.spokenPunctuation) result = applySpokenPunctuation(result, language);
  if (processing.fillerWords) result = removeFillerWords(result, language);
  result = tidySpacing(result, language);
  result = tidyPunctuation(result, language);
  if (processing.smartCapitalization && !isCjkLanguage(language)) {
    // The words "i", "i'm", "i'll", "i'd" and "i've" were already capitalised
    // with the lone "i" of English, which they all begin with.
    result = applyDictionarySpellings(capitalizeSentenceStarts(result), dictionary);
  }
  return expandSnippets(result, snippets).trim();
}
