// The Markdown texts of a history export: one entry, or the whole list.
import type { LocalSession } from '../bridge/types/serviceTypes';
import { historyExportTexts as t } from '../texts/historyExportTexts';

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

export function historyMarkdown(entries: readonly ExportedEntry[], exportedAt: Date): string {
  const allLocal = entries.every((entry) => entry.privacyMode === 'local-only');
  const header = [
    t.heading,
    '',
    `- Exported: ${exportedAt.toISOString()}`,
    `- Sessions: ${entries.length}`,
    '',
    ...(allLocal ? t.localOnlyParagraph : t.mixedParagraph),
    '',
    '---',
  ];
  const head = header.map((line) => `${line}\n`).join('');
  if (entries.length === 0) return `${head}\n${t.noSessions}\n`;
  return `${head}${entries.map(entryMarkdown).join('\n\n---\n\n')}\n`;
}
