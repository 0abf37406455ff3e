// The Markdown texts of a history export: one entry, or the whole list.
import type { LocalSession } from '../bridge/types/serviceTypes';

type ExportedEntry = Pick<LocalSession, 'title' | 'createdAt' | 'mode' | 'language' | 'privacyMode' | 'provider' | 'text'>;

export function entryMarkdown(entry: ExportedEntry): string {
  return [
    `# ${entry.title}`,
    '',
    `- Created: ${entry.createdAt}`,
    `- Mode: ${entry.mode}`,
    `- Language: ${entry.language}`,
    `- Privacy: ${entry.privacyMode}`,
    `- Provider: ${entry.provider}`,
    '',
    '## Transcript',
    '',
    entry.text,
  ].join('\n');
}

const localOnlyParagraph = [
  'All audio, transcripts, and metadata stayed on this device. This file is',
  'the only outbound copy and was produced by the user clicking Export.',
];

const mixedParagraph = [
  'Transcripts and metadata are stored only on this device. Sessions marked',
  "`Privacy: nimbrel` were transcribed by Sevanto's cloud providers: their",
  'recording was uploaded for transcription at the time and is not kept by',
  'Sevanto. Sessions marked `Privacy: local-only` never left this device. This',
  'file was produced by the user clicking Export.',
];

export function historyMarkdown(entries: readonly ExportedEntry[], exportedAt: Date): string {
  const allLocal = entries.every((entry) => entry.privacyMode === 'local-only');
  const header = [
    '# Sevanto history export',
    '',
    `- Exported: ${exportedAt.toISOString()}`,
    `- Sessions: ${entries.length}`,
    '',
    ...(allLocal ? localOnlyParagraph : mixedParagraph),
    '',
    '---',
  ];
  const head = header.map((line) => `${line}\n`).join('');
  if (entries.length === 0) return `${head}\n_No sessions to export._\n`;
  return `${head}${entries.map(entryMarkdown).join('\n\n---\n\n')}\n`;
}
