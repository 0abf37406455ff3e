import { describe, expect, it } from 'vitest';
import { findInlineSentences } from './findInlineSentences';
import { readSourceFiles } from './sourceFiles';

// Literals that read like sentences but are no interface text: native wording
// the page recognises in a failure.
const kAllowed = new Set(['The microphone recording was silent', 'No microphone audio was captured']);

describe('interface texts live in src/core/texts', () => {
  it('no file outside them holds a sentence of its own', () => {
    expect(findInlineSentences(readSourceFiles('src'), kAllowed)).toEqual([]);
  });

  it.each([
    ['a status line', "dispatch({ type: 'status-message', message: 'Recording could not start.' });", 'Recording could not start.'],
    ['a refusal in double quotes', 'throw new Error("Choose another microphone first.");', 'Choose another microphone first.'],
    ['a template with an argument', 'const line = `Saved ${count} transcripts to history`;', 'Saved ${count} transcripts to history'],
    ['a label in a view', '<button aria-label="Hide companion window">', 'Hide companion window'],
  ])('finds %s planted in the core or a view', (_case, statement, text) => {
    for (const path of ['src/core/dictation/planted.ts', 'src/app/main/Planted.tsx']) {
      expect(findInlineSentences([{ path, text: `const a = 1;\n${statement}\n` }])).toEqual([{ path, line: 2, text }]);
    }
  });

  it.each([
    ['an identifier', "const key = 'sevanto-settings-v4';"],
    ['a one-word label', "const title = 'Dismiss';"],
    ['a name allowed on purpose', "if (text.includes('No microphone audio was captured')) return;"],
    ['words in a comment', "// Shows 'Finishing the previous dictation' while one is finished."],
    ['words in a block comment', "/* the 'Local engine is working' line */ const x = 1;"],
    ['a sentence in the texts', "export const en = { stop: 'Stop the recording now.' };", 'src/core/texts/locales/en.ts'],
    ['a sentence in a test', "expect(text).toBe('Stop the recording now.');", 'src/core/dictation/x.test.ts'],
  ])('leaves %s alone', (_case, statement, path = 'src/core/dictation/x.ts') => {
    expect(findInlineSentences([{ path, text: statement }], kAllowed)).toEqual([]);
  });
});
