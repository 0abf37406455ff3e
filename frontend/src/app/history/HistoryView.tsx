// The local history: search, export, clear with a confirmation, and each
// entry with its copy, export, paste and delete buttons.
import { memo, useEffect, useMemo, useState } from 'react';
import type { HistoryCopyKind, HistoryOperation } from '../../core/app/mainRootTypes';
import type { LocalSession } from '../../core/bridge/types/serviceTypes';
import type { ExportNotice } from '../../core/history/createExportNotice';
import type { DownloadTextFile } from '../../core/history/downloadTextFile';
import { entryExportFileName, historyExportFileName } from '../../core/history/exportFileNames';
import { countUnitLabel, filterSessions } from '../../core/history/historyFilter';
import { estimateEntryHeight } from '../../core/history/listWindow';
import { entryMarkdown, historyMarkdown } from '../../core/history/historyMarkdown';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { IconButton } from '../controls/IconButton';
import { CheckIcon, ClipboardPasteIcon, DownloadIcon, FileTextIcon, FolderIcon, SearchIcon, TrashIcon } from '../main/mainIcons';
import { useListWindow } from './useListWindow';

export interface HistoryOffTexts {
  readonly viewNotice: string;
  readonly viewEmpty: string;
}

type HistoryViewTexts = InterfaceTexts['historyView'];

export interface HistoryViewProps {
  readonly texts: HistoryViewTexts;
  readonly history: readonly LocalSession[];
  readonly search: string;
  readonly operation: HistoryOperation;
  /** Only while history is off. */
  readonly historyOff: HistoryOffTexts | null;
  readonly exportNotice: ExportNotice | null;
  readonly downloadTextFile: DownloadTextFile;
  readonly now: () => number;
  onSearchChange(text: string): void;
  onClear(): void;
  onDelete(id: string): void;
  onCopy(entry: LocalSession, kind: HistoryCopyKind): void;
  onPaste(entry: LocalSession): void;
  onShowInFolder(): void;
}

export function HistoryView(props: HistoryViewProps) {
  const { history, search, operation, historyOff, texts: t } = props;
  const [confirmOpen, setConfirmOpen] = useState(false);
  const busy = operation !== '';
  const isEmpty = history.length === 0;
  useEffect(() => {
    if (isEmpty) setConfirmOpen(false);
  }, [isEmpty]);

  const shown = useMemo(() => filterSessions(history, search), [history, search]);
  const { downloadTextFile, onCopy, onPaste, onDelete } = props;
  const entryActions = useMemo<EntryActions>(
    () => ({ texts: t, downloadTextFile, onCopy, onPaste, onDelete }),
    [t, downloadTextFile, onCopy, onPaste, onDelete],
  );
  const emptyText = search.trim() !== '' ? t.noMatch : (historyOff?.viewEmpty ?? t.empty);
  const exportAll = () => {
    const now = new Date(props.now());
    props.downloadTextFile(historyExportFileName(now), historyMarkdown(history, now));
  };

  return (
    <section className="history-view">
      <div className="search-row">
        <SearchIcon />
        <input type="text" value={search} placeholder={t.searchLabel} aria-label={t.searchLabel}
          onChange={(event) => props.onSearchChange(event.target.value)} />
        <IconButton label={t.exportAll} disabled={busy || isEmpty} onClick={exportAll}>
          <DownloadIcon />
        </IconButton>
        <IconButton label={t.clearAll} tone="danger" disabled={busy || isEmpty} onClick={() => setConfirmOpen(true)}>
          <TrashIcon />
        </IconButton>
      </div>
      {props.exportNotice !== null && <ExportNoticeLine texts={t} notice={props.exportNotice} onShowInFolder={props.onShowInFolder} />}
      {historyOff !== null && (
        <p className="history-off-notice" role="status">
          {historyOff.viewNotice}
        </p>
      )}
      {confirmOpen && (
        <div className="inline-confirm history-clear-confirm" role="group" aria-label={t.confirmLabel}>
          <strong>{t.confirmTitle}</strong>
          <p>{t.confirmBody}</p>
          <div className="inline-confirm-actions">
            <button type="button" className="text-button" onClick={() => setConfirmOpen(false)}>
              {t.cancel}
            </button>
            <button type="button" className="text-button primary" disabled={operation === 'clear'}
              onClick={() => {
                setConfirmOpen(false);
                props.onClear();
              }}>
              {operation === 'clear' ? t.deleting : t.deleteAll}
            </button>
          </div>
        </div>
      )}
      {shown.length === 0 ? (
        <div className="session-list">
          <div className="empty-panel">{emptyText}</div>
        </div>
      ) : (
        <SessionList entries={shown} busy={busy} actions={entryActions} />
      )}
    </section>
  );
}

const entryKey = (entry: LocalSession) => entry.id;
const entryHeight = (entry: LocalSession, listWidth: number) => estimateEntryHeight(entry.text.length, listWidth - kActionsWidthPx);
const kActionsWidthPx = 220;

// A history of long transcripts is slow to lay out whole: only the entries in view are rendered.
function SessionList({ entries, busy, actions }: { entries: readonly LocalSession[]; busy: boolean; actions: EntryActions }) {
  const { listRef, pieces, onFocus, onBlur } = useListWindow(entries, entryKey, entryHeight);
  return (
    <div className="session-list" ref={listRef} onFocus={onFocus} onBlur={onBlur}>
      {pieces.map((piece) => piece.kind === 'row' ? (
        <SessionItem key={entries[piece.index]!.id} entry={entries[piece.index]!} busy={busy} actions={actions} />
      ) : (
        <div key={`spacer-${piece.from}`} className="session-list__spacer" aria-hidden="true" style={{ height: piece.height }} />
      ))}
    </div>
  );
}

function ExportNoticeLine({ texts: t, notice, onShowInFolder }: { texts: HistoryViewTexts; notice: ExportNotice; onShowInFolder(): void }) {
  const text = notice.status === 'saved' ? t.exported(notice.name, notice.folder)
    : notice.status === 'failed' ? t.exportFailed(notice.name, notice.message) : notice.message;
  return (
    <div className={`export-notice export-notice--${notice.status}`} role="status" aria-live="polite">
      <span>{text}</span>
      {notice.status === 'saved' && (
        <button type="button" className="text-button" onClick={onShowInFolder}>
          <FolderIcon />
          {t.showInFolder}
        </button>
      )}
    </div>
  );
}

function metaLine(entry: LocalSession, t: HistoryViewTexts): string {
  const parts = [entry.mode, entry.language, `${entry.wordCount} ${countUnitLabel(entry.language)}`, entry.privacyMode];
  const line = parts.join(' \u00b7 ');
  return entry.rawText ? `${line} \u00b7 ${t.rawSaved}` : line;
}

type EntryActions = Pick<HistoryViewProps, 'texts' | 'downloadTextFile' | 'onCopy' | 'onPaste' | 'onDelete'>;

// Long transcripts make an entry costly to render: it renders again only when it or the operation changes.
const SessionItem = memo(function SessionItem({ entry, busy, actions: props }: { entry: LocalSession; busy: boolean; actions: EntryActions }) {
  return (
    <article className="session-item">
      <div className="session-item__body">
        <h2>{entry.title}</h2>
        <p className="session-item__text">{entry.text}</p>
        <small className="session-item__meta">{metaLine(entry, props.texts)}</small>
      </div>
      <div className="item-actions">
        {entry.rawText ? (
          <IconButton label={props.texts.copyRaw} disabled={busy} onClick={() => props.onCopy(entry, 'raw')}>
            <FileTextIcon />
          </IconButton>
        ) : null}
        <IconButton label={props.texts.copyFinal} disabled={busy} onClick={() => props.onCopy(entry, 'final')}>
          <CheckIcon />
        </IconButton>
        <IconButton label={props.texts.exportEntry} onClick={() => props.downloadTextFile(entryExportFileName(entry), entryMarkdown(entry))}>
          <DownloadIcon />
        </IconButton>
        <IconButton label={props.texts.pasteFinal} tone="primary" disabled={busy} onClick={() => props.onPaste(entry)}>
          <ClipboardPasteIcon />
        </IconButton>
        <IconButton label={props.texts.deleteEntry} tone="danger" disabled={busy} onClick={() => props.onDelete(entry.id)}>
          <TrashIcon />
        </IconButton>
      </div>
    </article>
  );
});
