import { describe, expect, it } from 'vitest';
import { findInlineSentences } from './findInlineSentences';
import { readSourceFiles } from './sourceFiles';

// Literals that read like sentences but are no interface text: native wording
// the page recognises in a failure.
const kAllowed = new Set(['The microphone recording was silent', 'No microphone audio was captured']);

// Files whose texts are still written inline, with how many; each count may
// only shrink as its texts move into src/core/texts (then lower it here).
const kNotYetMoved: Record<string, number> = {
  'src/app/characters/CompanionAvatar.tsx': 2,
  'src/app/characters/CompanionLibrary.tsx': 8,
  'src/app/companion/CompanionPet.tsx': 2,
  'src/app/companion/CompanionWindow.tsx': 1,
  'src/app/main/MainWindow.tsx': 4,
  'src/app/preview/CompanionPreview.tsx': 4,
  'src/app/preview/createPreviewCompanionDeps.ts': 1,
  'src/core/api/quorvelWrappers.ts': 1,
  'src/core/app/followCompanionRequests.ts': 1,
  'src/core/bridge/callCommand.ts': 1,
  'src/core/bridge/createWindowBridge.ts': 1,
  'src/core/bridge/errorText.ts': 1,
  'src/core/bridge/nativeEvents.ts': 2,
  'src/core/characters/companionCharacters.ts': 7,
  'src/core/characters/customAvatar.ts': 5,
  'src/core/hotkeys/createGlobalShortcutManager.ts': 3,
  'src/core/nimbrel/nimbrelErrorText.ts': 5,
  'src/core/nimbrel/tierDisplayNames.ts': 2,
  'src/core/nimbrel/transcribeWithNimbrel.ts': 2,
  'src/core/preview/copyWithBrowser.ts': 2,
  'src/core/preview/previewAnswers.ts': 32,
  'src/core/recorder/capturePageMicrophone.ts': 2,
  'src/core/sounds/createCuePlayer.ts': 1,
  'src/core/sounds/soundThemes.ts': 8,
  'src/core/statistics/createStatistics.ts': 1,
  'src/core/statistics/sha256Hex.ts': 1,
};

function countByFile(found: readonly { path: string }[]): Record<string, number> {
  const counts: Record<string, number> = {};
  for (const { path } of found) counts[path] = (counts[path] ?? 0) + 1;
  return counts;
}

describe('interface texts live in src/core/texts', () => {
  it('no file adds a sentence of its own, and the files not yet moved hold no more than before', () => {
    const found = findInlineSentences(readSourceFiles('src'), kAllowed);
    const counts = countByFile(found);
    const grown = Object.entries(counts).filter(([path, count]) => count > (kNotYetMoved[path] ?? 0));
    expect(grown.map(([path]) => found.filter((sentence) => sentence.path === path))).toEqual([]);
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
