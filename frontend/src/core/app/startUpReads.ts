// The main window's reads at start: the history (pruned first by the
// retention) and the tier cache of the local engine.
import type { NativeApi } from '../api/createNativeApi';
import type { DictationController } from '../dictation/createDictationController';
import { failureTextOr } from '../dictation/failures';
import type { SettingsStore } from '../settings/createSettingsStore';
import { retentionToPrune } from '../settings/retentionToPrune';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import type { MainRootAction } from './mainRootState';

export interface StartUpReadDeps {
  readonly native: Pick<NativeApi, 'pruneSessions' | 'listSessions' | 'getRunnableTiers'>;
  readonly settings: Pick<SettingsStore, 'getSnapshot'>;
  readonly dictation: Pick<DictationController, 'getSnapshot' | 'setLastTranscript'>;
  dispatch(action: MainRootAction): void;
  showStatusMessage(message: string): void;
  texts(): InterfaceTexts['mainRoot'];
  whileAlive<Value>(pending: Promise<Value>): Promise<Value>;
}

export function createStartUpReads(deps: StartUpReadDeps) {
  const { native, dictation } = deps;
  return {
    async loadHistory(): Promise<void> {
      const rule = retentionToPrune(deps.settings.getSnapshot().historyRetention);
      try {
        if (rule !== null) await deps.whileAlive(native.pruneSessions(rule)).catch(() => {});
        const entries = await deps.whileAlive(native.listSessions());
        deps.dispatch({ type: 'history-list', entries });
        // With history off the list holds nothing "paste last" may use; a
        // dictation that ended meanwhile keeps its own text.
        if (rule !== null && dictation.getSnapshot().lastTranscript === '') dictation.setLastTranscript(entries[0]?.text ?? '');
      } catch (reason) {
        deps.showStatusMessage(failureTextOr(reason, deps.texts().historyLoadFailed));
      }
    },

    async loadTiers(): Promise<void> {
      try {
        deps.dispatch({ type: 'tiers', tiers: await deps.whileAlive(native.getRunnableTiers()) });
      } catch (reason) {
        deps.showStatusMessage(failureTextOr(reason, deps.texts().tierCacheFailed));
      }
    },
  };
}
