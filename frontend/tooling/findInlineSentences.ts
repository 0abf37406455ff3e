// Every text the interface shows lives in src/core/texts, so that a display
// language translates all of it. This finds string literals elsewhere in
// src/core and src/app that read like words for a person: starting with a
// capital letter and holding at least two words.
import type { SourceFile } from './sourceFiles';

export interface InlineSentence {
  readonly path: string;
  readonly line: number;
  readonly text: string;
}

// Quoted and template literals on one line (a template's ${…} parts count as text).
const kLiterals = /(['"`])((?:\\.|(?!\1)[^\\\n])*)\1/g;

function looksLikeSentence(text: string): boolean {
  if (!/^[A-Z][\p{L}'’]*[ ,]/u.test(text)) return false;
  return text.split(/\s+/).filter((word) => /\p{Ll}{2}/u.test(word)).length >= 2;
}

/** Blanks comments (keeping line breaks) so that their words are not taken for literals. */
function withoutComments(text: string): string {
  return text
    .replace(/\/\*[\s\S]*?\*\//g, (block) => block.replace(/[^\n]/g, ' '))
    .replace(/(^|[\s;{}(),])\/\/[^\n]*/g, (_all, before: string) => before);
}

function isChecked(path: string): boolean {
  if (!/^src\/(core|app)\//.test(path)) return false;
  return !/\.test\.tsx?$/.test(path) && !path.startsWith('src/core/texts/') && !path.startsWith('src/core/testing/');
}

/** Sentence-like literals outside the texts, except the allowed ones (names, ids and the like). */
export function findInlineSentences(files: readonly SourceFile[], allowed: ReadonlySet<string> = new Set()): InlineSentence[] {
  const found: InlineSentence[] = [];
  for (const file of files) {
    if (!isChecked(file.path)) continue;
    withoutComments(file.text)
      .split('\n')
      .forEach((line, index) => {
        if (/^\s*import\b/.test(line)) return;
        for (const match of line.matchAll(kLiterals)) {
          const text = match[2]!;
          if (looksLikeSentence(text) && !allowed.has(text)) found.push({ path: file.path, line: index + 1, text });
        }
      });
  }
  return found;
}
