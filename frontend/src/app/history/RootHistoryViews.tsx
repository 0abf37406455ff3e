// The history and dictionary views as the main window shows them: fed from
// the root's stores and wired to its actions.
import type { MainRoot } from '../../core/app/mainRootTypes';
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
  const { actions } = root;
  return (
    <HistoryView
      history={state.history}
      search={state.historySearch}
      operation={state.historyOperation}
      historyOff={settings.historyRetention === 'off' ? texts.historyRetention : null}
      exportNotice={notice}
      downloadTextFile={downloadTextFile}
      now={() => Date.now()}
      onSearchChange={(text) => actions.setHistorySearch(text)}
      onClear={() => void actions.clearHistory()}
      onDelete={(id) => void actions.deleteHistoryEntry(id)}
      onCopy={(entry, kind) => void actions.copyHistoryEntry(entry, kind)}
      onPaste={(entry) => void actions.pasteHistoryEntry(entry)}
      onShowInFolder={() => root.exportNotice.showInFolder()}
    />
  );
}

export function RootDictionaryView({ root }: { root: MainRoot }) {
  const settings = useStore(root.settings);
  const { actions } = root;
  return (
    <DictionaryView
      dictionary={settings.dictionary}
      snippets={settings.snippets}
      onAddTerm={(text) => actions.addTerm(text)}
      onAddSnippet={(trigger, replacement) => actions.addSnippet(trigger, replacement)}
      onRemoveTerm={(id) => actions.removeTerm(id)}
      onRemoveSnippet={(id) => actions.removeSnippet(id)}
    />
  );
}
