// @vitest-environment jsdom
import { createElement } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { describe, expect, it } from 'vitest';
import type { HistoryOperation } from '../../core/app/mainRootTypes';
import type { LocalSession } from '../../core/bridge/types/serviceTypes';
import { de } from '../../core/texts/locales/de';
import { en } from '../../core/texts/locales/en';
import { HistoryView, type HistoryViewProps } from './HistoryView';

const entry: LocalSession = {
  id: 'session_1', title: 'Notes', mode: 'message', language: 'en', privacyMode: 'local-only', provider: 'local-whisper',
  createdAt: '2025-03-01T10:15:00.000Z', durationSeconds: 4, wordCount: 5, rawText: 'raw', text: 'Final.',
};

function render(overrides: Partial<HistoryViewProps>): Document {
  const nothing = () => undefined;
  const props: HistoryViewProps = {
    texts: en.historyView, history: [entry], search: '', operation: '', historyOff: null, exportNotice: null, downloadTextFile: nothing, now: () => 0,
    onSearchChange: nothing, onClear: nothing, onDelete: nothing, onCopy: nothing, onPaste: nothing, onShowInFolder: nothing,
    ...overrides,
  };
  return new DOMParser().parseFromString(renderToStaticMarkup(createElement(HistoryView, props)), 'text/html');
}

const disabledLabels = (page: Document) =>
  [...page.querySelectorAll('button:disabled')].map((button) => button.getAttribute('aria-label'));

describe('HistoryView enabling', () => {
  const everyBusyButton = ['Export all history as Markdown', 'Clear local history', 'Copy raw transcript', 'Copy final text', 'Paste final text', 'Delete message'];
  it.each<[string, HistoryOperation, readonly LocalSession[], string[]]>([
    ['nothing under way', '', [entry], []],
    ['a paste under way', 'paste:session_1', [entry], everyBusyButton],
    ['a copy under way', 'copy:session_1:final', [entry], everyBusyButton],
    ['a clear under way', 'clear', [entry], everyBusyButton],
    ['an empty history', '', [], ['Export all history as Markdown', 'Clear local history']],
  ])('%s', (_, operation, history, disabled) => {
    expect(disabledLabels(render({ operation, history }))).toEqual(disabled);
  });
});

describe('HistoryView texts', () => {
  const off = { viewNotice: 'History is off. New transcripts are not saved.', viewEmpty: 'History is off.' };
  it.each<[string, Partial<HistoryViewProps>, string]>([
    ['no entries', { history: [] }, 'No local dictations yet.'],
    ['no entries while history is off', { history: [], historyOff: off }, 'History is off.'],
    ['a search that finds nothing', { search: 'zebra' }, 'No local dictations match this search.'],
    ['a search that finds nothing while history is off', { search: 'zebra', historyOff: off }, 'No local dictations match this search.'],
  ])('%s', (_, props, empty) => {
    expect(render(props).querySelector('.empty-panel')?.textContent).toBe(empty);
  });

  it.each<[string, HistoryViewProps['exportNotice'], string, boolean]>([
    ['saved', { status: 'saved', name: 'a.md', folder: '/home/u/Downloads', path: '/home/u/Downloads/a.md' }, 'Exported a.md to /home/u/Downloads.', true],
    ['failed', { status: 'failed', name: 'a.md', message: 'No space left on device.' }, 'Could not export a.md: No space left on device.', false],
  ])('an export %s', (_, exportNotice, text, canShow) => {
    const page = render({ exportNotice });
    expect(page.querySelector('.export-notice span')?.textContent).toBe(text);
    expect(page.querySelector('.export-notice button')?.textContent === 'Show in folder').toBe(canShow);
  });

  it('come from the display language given, down to each entry and the export notice', () => {
    const t = de.historyView;
    const page = render({ texts: t, operation: 'clear', exportNotice: { status: 'saved', name: 'a.md', folder: '/tmp', path: '/tmp/a.md' } });
    expect(disabledLabels(page)).toEqual([t.exportAll, t.clearAll, t.copyRaw, t.copyFinal, t.pasteFinal, t.deleteEntry]);
    expect(page.querySelector('.export-notice')?.textContent).toBe(`${t.exported('a.md', '/tmp')}${t.showInFolder}`);
    expect(page.querySelector('.session-item__meta')?.textContent).toContain(t.rawSaved);
  });
});
