import { describe, expect, it } from 'vitest';
import type { LocalSession } from '../bridge/types/serviceTypes';
import { entryMarkdown, historyMarkdown } from './historyMarkdown';

const entry = (overrides: Partial<LocalSession>): LocalSession => ({
  id: 'session_1',
  title: 'Standup notes',
  mode: 'message',
  language: 'en',
  privacyMode: 'local-only',
  provider: 'local',
  createdAt: '2025-01-02T03:04:05.678Z',
  durationSeconds: 12,
  wordCount: 3,
  rawText: 'raw words',
  text: 'Ship it today.',
  ...overrides,
});

const exportedAt = new Date('2025-01-02T03:04:05.678Z');

const localParagraph =
  'All audio, transcripts, and metadata stayed on this device. This file is\n' +
  'the only outbound copy and was produced by the user clicking Export.\n';

const mixedParagraph =
  'Transcripts and metadata are stored only on this device. Sessions marked\n' +
  "`Privacy: nimbrel` were transcribed by Sevanto's cloud providers: their\n" +
  'recording was uploaded for transcription at the time and is not kept by\n' +
  'Sevanto. Sessions marked `Privacy: local-only` never left this device. This\n' +
  'file was produced by the user clicking Export.\n';

const header = (count: number, paragraph: string) =>
  `# Sevanto history export\n\n- Exported: 2025-01-02T03:04:05.678Z\n- Sessions: ${count}\n\n${paragraph}\n---\n`;

describe('entryMarkdown', () => {
  it('writes the eleven lines without a final line feed, values unescaped, CJK and emoji kept', () => {
    const text = '会議は*明日*です 🎙️\n# not a heading';
    expect(entryMarkdown(entry({ title: '# 見出し <b>', text, privacyMode: 'nimbrel', provider: 'nimbrel' }))).toBe(
      '# # 見出し <b>\n\n- Created: 2025-01-02T03:04:05.678Z\n- Mode: message\n- Language: en\n' +
        `- Privacy: nimbrel\n- Provider: nimbrel\n\n## Transcript\n\n${text}`,
    );
  });
});

describe('historyMarkdown', () => {
  const first = entry({ title: 'One', text: 'First 🚀' });
  const second = entry({ title: 'Two', privacyMode: 'nimbrel', text: '第二' });

  it.each([
    ['no entries', [], `${header(0, localParagraph)}\n_No sessions to export._\n`],
    ['only local entries', [first], `${header(1, localParagraph)}${entryMarkdown(first)}\n`],
    [
      'a local and a nimbrel entry',
      [first, second],
      `${header(2, mixedParagraph)}${entryMarkdown(first)}\n\n---\n\n${entryMarkdown(second)}\n`,
    ],
  ])('%s', (_, entries, expected) => {
    expect(historyMarkdown(entries, exportedAt)).toBe(expected);
  });

  it('follows the "---" line directly with the first heading and ends with one line feed', () => {
    const text = historyMarkdown([first, second], exportedAt);
    expect(text).toContain('---\n# One\n');
    expect(text.endsWith('第二\n')).toBe(true);
    expect(text.endsWith('\n\n')).toBe(false);
  });
});
