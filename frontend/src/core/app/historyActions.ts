// The history's operations of the main window: retention, clear, delete,
// copy and paste of an entry. Each marks itself while it runs and ends in
// one status line.
import type { NativeApi } from '../api/createNativeApi';
import type { LocalSession } from '../bridge/types/serviceTypes';
import type { DictationController } from '../dictation/createDictationController';
import { failureTextOr } from '../dictation/failures';
import { pruneHistory } from '../dictation/storeSession';
import type { SettingsStore } from '../settings/createSettingsStore';
import type { HistoryRetention } from '../settings/settingsRecord';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { lastTranscriptAfterHistoryChange } from './historyChange';
import type { MainRootAction } from './mainRootState';
import type { HistoryCopyKind, HistoryOperation, MainRootState } from './mainRootTypes';

export interface HistoryActionDeps {
  readonly native: Pick<NativeApi, 'clearSessions' | 'listSessions' | 'deleteSession' | 'pruneSessions' | 'copyText' | 'pasteText'>;
  readonly settings: Pick<SettingsStore, 'getSnapshot' | 'change'>;
  readonly dictation: Pick<DictationController, 'getSnapshot' | 'setLastTranscript' | 'showStatusMessage' | 'showPasteStatus'>;
  state(): MainRootState;
  dispatch(action: MainRootAction): void;
  texts(): InterfaceTexts['mainRoot']['history'];
  /** Steps aside before an entry is pasted, so that the paste reaches the application behind. */
  stepAsideForPaste(): Promise<void>;
  whileAlive<Value>(pending: Promise<Value>): Promise<Value>;
}

export function createHistoryActions(deps: HistoryActionDeps) {
  const { native, dictation } = deps;
  const texts = () => deps.texts();
  const retention = () => deps.settings.getSnapshot().historyRetention;

  async function marked(marker: HistoryOperation, run: () => Promise<void>, fallback: () => string): Promise<void> {
    dictation.showStatusMessage('');
    deps.dispatch({ type: 'history-operation', marker });
    try {
      await run();
    } catch (reason) {
      dictation.showStatusMessage(failureTextOr(reason, fallback()));
    } finally {
      deps.dispatch({ type: 'history-operation', marker: '' });
    }
  }

  /** Reads the list again; "paste last" follows the entries that are gone. */
  async function reload(removed: readonly LocalSession[]): Promise<readonly LocalSession[]> {
    const entries = await deps.whileAlive(native.listSessions());
    deps.dispatch({ type: 'history-list', entries });
    const current = dictation.getSnapshot().lastTranscript;
    dictation.setLastTranscript(lastTranscriptAfterHistoryChange(current, entries, removed, retention()));
    return entries;
  }

  function changeHistoryRetention(value: HistoryRetention): void {
    deps.settings.change({ historyRetention: value });
    void pruneHistory(
      {
        native,
        onListReloaded: (entries) => deps.dispatch({ type: 'history-list', entries }),
      },
      value,
    );
  }

  const clearHistory = () =>
    marked(
      'clear',
      async () => {
        const before = deps.state().history;
        await deps.whileAlive(native.clearSessions());
        const entries = await reload(before);
        deps.dispatch({ type: 'history-search', text: '' });
        dictation.showStatusMessage(entries.length === 0 ? texts().cleared : texts().clearIncomplete);
      },
      () => texts().clearFailed,
    );

  const deleteHistoryEntry = (id: string) =>
    marked(
      `delete:${id}`,
      async () => {
        const removed = deps.state().history.filter((entry) => entry.id === id);
        await deps.whileAlive(native.deleteSession(id));
        await reload(removed);
        dictation.showStatusMessage(texts().deleted);
      },
      () => texts().deleteFailed,
    );

  async function copyHistoryEntry(entry: LocalSession, kind: HistoryCopyKind): Promise<void> {
    const name = kind === 'raw' ? texts().rawTranscript : texts().finalText;
    const text = kind === 'raw' ? (entry.rawText ?? '') : entry.text;
    if (text.trim() === '') {
      dictation.showStatusMessage(texts().copyEmpty(name));
      return;
    }
    await marked(
      `copy:${entry.id}:${kind}`,
      async () => {
        await deps.whileAlive(native.copyText(text));
        dictation.showPasteStatus(texts().copiedStatus(name), texts().copiedMessage(name));
      },
      () => texts().copyFailed(name),
    );
  }

  async function pasteHistoryEntry(entry: LocalSession): Promise<void> {
    if (entry.text.trim() === '') {
      dictation.showStatusMessage(texts().noFinalText);
      return;
    }
    await marked(
      `paste:${entry.id}`,
      async () => {
        await deps.whileAlive(deps.stepAsideForPaste());
        const result = await deps.whileAlive(native.pasteText(entry.text, null));
        dictation.setLastTranscript(entry.text);
        if (result.pasted) dictation.showPasteStatus(texts().pastedStatus, texts().pastedMessage);
        else dictation.showPasteStatus(texts().copiedInsteadStatus, texts().copiedInsteadMessage);
      },
      () => texts().pasteFailed,
    );
  }

  return { changeHistoryRetention, clearHistory, deleteHistoryEntry, copyHistoryEntry, pasteHistoryEntry };
}
