// Each language's fixed vocabulary: the terms its texts use for the product's
// concepts, the variants they must not use, the register they are written in,
// the texts that name an on-screen label, and the texts allowed to read as English.
import type { DisplayLocale } from './displayLocales';
import { deGlossary } from './glossary/de';
import { esGlossary } from './glossary/es';
import { frGlossary } from './glossary/fr';
import { itGlossary } from './glossary/it';
import { jaGlossary } from './glossary/ja';
import { koGlossary } from './glossary/ko';
import { nlGlossary } from './glossary/nl';
import { ptGlossary } from './glossary/pt';
import { zhGlossary } from './glossary/zh';

export type GlossaryTermId =
  | 'local' | 'dictation' | 'transcript' | 'hotkey' | 'model' | 'calibration' | 'companion' | 'lock'
  | 'upload' | 'history' | 'dictionary' | 'snippets' | 'usageStatistics' | 'installCensus'
  | 'connectionCheck' | 'dataFolder';

export interface GlossaryTerm {
  /** The language's fixed term (a stem where the language inflects it), as it appears in every listed text. */
  readonly term: string;
  /** Leaf paths of texts that use the term, e.g. 'settingsSections.engine'. Compared case-insensitively. */
  readonly keys: readonly string[];
  /** Wrong variants that none of the listed texts may contain. */
  readonly avoid: readonly string[];
}

export interface CrossReference {
  /** Leaf path of the text that names an on-screen label. */
  readonly key: string;
  /** Leaf path of the label it names (the text must contain that label exactly as this language shows it)... */
  readonly labelKey?: string;
  /** ...or, for a label the screen always shows in English, that fixed text. */
  readonly fixedLabel?: string;
}

export interface LanguageGlossary {
  /** The register, in English: e.g. "informal du", "vous", "polite です/ます form", "합니다체". */
  readonly register: string;
  readonly terms: Readonly<Record<GlossaryTermId, GlossaryTerm>>;
  readonly crossReferences: readonly CrossReference[];
  /** Leaf paths (record fields as 'group.list[2].field') allowed to equal English, each with its reason. */
  readonly sameAsEnglish: Readonly<Record<string, string>>;
}

export const glossaries: Readonly<Partial<Record<DisplayLocale, LanguageGlossary>>> = {
  de: deGlossary,
  fr: frGlossary,
  es: esGlossary,
  it: itGlossary,
  nl: nlGlossary,
  pt: ptGlossary,
  zh: zhGlossary,
  ja: jaGlossary,
  ko: koGlossary,
};
