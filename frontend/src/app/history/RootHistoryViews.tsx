// The history and dictionary views as the main window shows them: fed from
// the root's stores and wired to its actions.
import { useMemo } from 'react';
import type { HistoryCopyKind, MainRoot } from '../../core/app/mainRootTypes';
import type { LocalSession } from '../../core/bridge/types/serviceTypes';
import { createDownloadTextFile, pageDownloads } from '../../core/history/downloadTextFile';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { useStore } from '../useStore';
import { DictionaryView } from './DictionaryView';
import { HistoryView } from './HistoryView';

const downloadTextFile = createDownloadTextFile(pageDownloads(window));

export function RootHistoryView({ root, texts }: { root: MainRoot; texts: InterfaceTexts }) {
  const state = useStore(root.state);
  const settings = useStore(root.settings);
  const notice = useStore(root.exportNotice);
  const callbacks = useMemo(() => {
    const { actions } = root;
    return {
      now: () => Date.now(),
      onSearchChange: (text: string) => actions.setHistorySearch(text),
      onClear: () => void actions.clearHistory(),
      onDelete: (id: string) => void actions.deleteHistoryEntry(id),
      onCopy: (entry: LocalSession, kind: HistoryCopyKind) => void actions.copyHistoryEntry(entry, kind),
      onPaste: (entry: LocalSession) => void actions.pasteHistoryEntry(entry),
      onShowInFolder: () => root.exportNotice.showInFolder(),
    };
  }, [root]);
  return (
    <HistoryView
      texts={texts.historyView}
      history={state.history}
      search={state.historySearch}
      operation={state.historyOperation}
      historyOff={settings.historyRetention === 'off' ? texts.historyRetention : null}
      exportNotice={notice}
      downloadTextFile={downloadTextFile}
      {...callbacks}
    />
  );
}

export function RootDictionaryView({ root, texts }: { root: MainRoot; texts: InterfaceTexts }) {
  const settings = useStore(root.settings);
  const { actions } = root;
  return (
    <DictionaryView
      texts={texts.dictionaryView}
      dictionary={settings.dictionary}
      snippets={settings.snippets}
      onAddTerm={(text) => actions.addTerm(text)}
      onAddSnippet={(trigger, replacement) => actions.addSnippet(trigger, replacement)}
      onRemoveTerm={(id) => actions.removeTerm(id)}
      onRemoveSnippet={(id) => actions.removeSnippet(id)}
    />
  );
}
