// The connection check of the updates section: one run at a time, the last
// report kept until a newer one, a failure told inline beside it.
import type { NetworkDiagnosticItem, NetworkDiagnosticsReport } from '../bridge/types/serviceTypes';
import { failureTextOr } from '../dictation/failures';
import { createStore, type Unsubscribe } from '../store/createStore';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { fillPlaceholders, type ServiceHosts } from './serviceHosts';

export interface ConnectionCheckState {
  readonly running: boolean;
  readonly report: NetworkDiagnosticsReport | null;
  readonly error: string;
}

export interface ConnectionCheck {
  getSnapshot(): ConnectionCheckState;
  subscribe(listener: () => void): Unsubscribe;
  run(): Promise<void>;
}

export function createConnectionCheck(deps: {
  runConnectionCheck(): Promise<NetworkDiagnosticsReport>;
  texts(): InterfaceTexts;
}): ConnectionCheck {
  const store = createStore<ConnectionCheckState, Partial<ConnectionCheckState>>(
    (state, change) => ({ ...state, ...change }),
    { running: false, report: null, error: '' },
  );
  return {
    getSnapshot: store.getSnapshot,
    subscribe: store.subscribe,
    async run() {
      if (store.getSnapshot().running) return;
      store.dispatch({ running: true, error: '' });
      try {
        const report = await deps.runConnectionCheck();
        store.dispatch({ running: false, report });
      } catch (reason) {
        store.dispatch({ running: false, error: failureTextOr(reason, deps.texts().connectionCheck.failed) });
      }
    },
  };
}

/**
 * The app-service item in the interface's words, chosen by its code; other
 * items, and one without a known code, stay as the native side sent them.
 */
export function appServiceItemText(item: NetworkDiagnosticItem, texts: InterfaceTexts, hosts: ServiceHosts): NetworkDiagnosticItem {
  if (item.id !== 'appService' || item.code === '') return item;
  const t = texts.diagnostics.appService;
  const words: Record<Exclude<NetworkDiagnosticItem['code'], ''>, [string, string]> = {
    ok: [t.ok, t.okDetail],
    refused: [t.refused, t.refusedDetail(item.statusCode)],
    timeout: [t.timeout, t.failedDetail],
    connect: [t.connect, t.failedDetail],
    other: [t.other, t.failedDetail],
  };
  const [message, detail] = words[item.code];
  const fill = (text: string) => fillPlaceholders(text, { ...hosts });
  return { ...item, label: t.label, message, detail: fill(detail) };
}
