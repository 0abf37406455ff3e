// What became of the last export the shell saved: where it went or why it
// failed, and the way to show a saved file in its folder.
import type { ReleaseListener } from '../bridge/nativeBridge';
import type { AppEventName, AppEventPayload } from '../bridge/nativeEvents';
import { createStore, type Unsubscribe } from '../store/createStore';

export type ExportNotice =
  | { readonly status: 'saved'; readonly name: string; readonly folder: string; readonly path: string }
  | { readonly status: 'failed'; readonly name: string; readonly message: string }
  /** The desktop refused to show a saved file. */
  | { readonly status: 'showFailed'; readonly name: string; readonly message: string };

export interface ExportNoticeDeps {
  listen<Name extends AppEventName>(event: Name, handler: (payload: AppEventPayload<Name>) => void): ReleaseListener;
  showInFolder(path: string): Promise<void>;
}

export interface ExportNoticeStore {
  getSnapshot(): ExportNotice | null;
  subscribe(listener: () => void): Unsubscribe;
  /** Shows the saved file in its folder; a refusal replaces the notice with its reason. */
  showInFolder(): void;
  dismiss(): void;
  dispose(): void;
}

export function createExportNotice(deps: ExportNoticeDeps): ExportNoticeStore {
  const store = createStore<ExportNotice | null, ExportNotice | null>((_, next) => next, null);
  const releases = [
    deps.listen('export-saved', (saved) => store.dispatch({ status: 'saved', ...saved })),
    deps.listen('export-failed', (failed) => store.dispatch({ status: 'failed', ...failed })),
  ];
  return {
    getSnapshot: store.getSnapshot,
    subscribe: store.subscribe,
    showInFolder() {
      const notice = store.getSnapshot();
      if (notice?.status !== 'saved') return;
      deps.showInFolder(notice.path).catch((reason: unknown) => {
        const message = reason instanceof Error ? reason.message : String(reason);
        if (store.getSnapshot() === notice) store.dispatch({ status: 'showFailed', name: notice.name, message });
      });
    },
    dismiss: () => store.dispatch(null),
    dispose() {
      for (const release of releases) release();
    },
  };
}
