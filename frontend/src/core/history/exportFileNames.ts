// File names of history exports: safe on every common file system.
import type { LocalSession } from '../bridge/types/serviceTypes';

const stemLength = 80;
const edgeMarks = /^[.-]+|[.-]+$/g;

/** Letters, digits, ".", "_" and "-" only, no leading or trailing dots or dashes, at most 80 characters. */
export function sanitizeFileStem(text: string): string {
  const cleaned = text
    .trim()
    .replace(/[^A-Za-z0-9._-]+/g, '-')
    .replace(/-+/g, '-')
    .replace(edgeMarks, '');
  return cleaned.slice(0, stemLength).replace(/[.-]+$/, '');
}

const reservedDeviceName = /^(con|prn|aux|nul|com[1-9]|lpt[1-9])$/i;
const defaultStem = sanitizeFileStem('sevanto-session');

export function entryExportFileName(entry: Pick<LocalSession, 'id'>): string {
  const stem = sanitizeFileStem(entry.id) || defaultStem;
  return `${reservedDeviceName.test(stem) ? `${stem}-session` : stem}.md`;
}

/** Named after the UTC date of the export. */
export function historyExportFileName(exportedAt: Date): string {
  return `sevanto-history-${exportedAt.toISOString().slice(0, 10)}.md`;
}
