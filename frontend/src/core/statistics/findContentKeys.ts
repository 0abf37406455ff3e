// The content scan every statistics payload passes: a payload that carries
// any key naming audio, transcript text, dictionary terms, snippets, prompts
// or credentials is never sent, wherever the key sits.

export const forbiddenContentKeys = [
  'audio', 'audioBlob', 'audioUrl', 'body', 'content', 'finalText', 'initialPrompt', 'messageContent', 'messages',
  'prompt', 'promptTerms', 'promptText', 'rawText', 'snippet', 'snippetReplacement', 'transcript', 'transcribedText',
  'transcription', 'transcriptionText', 'transcriptText', 'text', 'summary', 'meetingSummary', 'segments',
  'dictionary', 'dictionaryTerms', 'snippets', 'providerCredentials', 'apiKey',
] as const;

/** Only ASCII letters and digits, lower-cased: raw_text, Raw-Text and RAWTEXT are one key. */
function normalizeKey(key: string): string {
  return key.replace(/[^A-Za-z0-9]/g, '').toLowerCase();
}

const kForbidden = new Set(forbiddenContentKeys.map(normalizeKey));

/** The dotted paths of every forbidden key in the value, objects and arrays alike, sorted. */
export function findContentKeys(value: unknown): string[] {
  const found = new Set<string>();
  const walk = (node: unknown, path: readonly string[]) => {
    if (Array.isArray(node)) {
      node.forEach((element, index) => walk(element, [...path, String(index)]));
      return;
    }
    if (typeof node !== 'object' || node === null) return;
    for (const [key, child] of Object.entries(node)) {
      const childPath = [...path, key];
      if (kForbidden.has(normalizeKey(key))) found.add(childPath.join('.'));
      walk(child, childPath);
    }
  };
  walk(value, []);
  // Ascending code-unit order, not the locale's.
  return [...found].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
}
