// What one clean-up is given. The field names are those of the user's
// settings record, so its dictionary, snippets and switches pass straight in.
import type { DictationLanguage } from './dictationLanguages';

/** The four clean-up switches of the settings. */
export interface LocalProcessing {
  /** Off: only trimming and snippets; nothing else is touched. */
  readonly autoPolish: boolean;
  readonly spokenPunctuation: boolean;
  readonly fillerWords: boolean;
  /** Sentence starts and dictionary spellings (Latin-script languages). */
  readonly smartCapitalization: boolean;
}

export const ALL_CLEANUP_SWITCHES_ON: LocalProcessing = Object.freeze({
  autoPolish: true,
  spokenPunctuation: true,
  fillerWords: true,
  smartCapitalization: true,
});

export interface SnippetRule {
  readonly trigger: string;
  readonly replacement: string;
}

export interface CleanupOptions {
  /** Already resolved: never "auto". */
  readonly language: DictationLanguage;
  /** Spellings to restore, in list order (every dictionary entry, whatever its language). */
  readonly dictionary: readonly string[];
  /** Expanded in list order (every snippet, whatever its language). */
  readonly snippets: readonly SnippetRule[];
  /** All four switches count as on when absent. */
  readonly processing?: LocalProcessing;
}
