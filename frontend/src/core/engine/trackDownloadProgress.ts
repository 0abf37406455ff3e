// Follows one model's download through the four download events. The model
// is the one the page's own download names; with none, the first model whose
// progress arrives, so a download still running after a reload of the page
// shows and can be cancelled.
import type { NativeBridge, ReleaseListener } from '../bridge/nativeBridge';
import { listenToEvent } from '../bridge/nativeEvents';
import type { Clock } from '../clock/clock';
import { createStore } from '../store/createStore';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { estimateTimeLeft, type DownloadAnchor, type DownloadEstimate, type DownloadProgressState } from './estimateTimeLeft';

export interface DownloadTrackerState {
  /** The model followed; null when none is. */
  readonly modelId: string | null;
  /** Whether the page's own download names the model (else it was seen in the events). */
  readonly isOwn: boolean;
  readonly progress: DownloadProgressState;
  readonly estimate: DownloadEstimate;
  /** The last model whose download failed while followed; cleared when another download starts. */
  readonly failedModelId: string | null;
  readonly cancelRequested: boolean;
}

export interface DownloadTracker {
  getSnapshot(): DownloadTrackerState;
  subscribe(listener: () => void): () => void;
  /** The model the page's own download names, or null when it runs none. */
  follow(modelId: string | null): void;
  /** Asks the engine to stop the followed download; its failure is ignored. */
  cancel(): void;
  clearFailure(): void;
  /** Listens to the download events while the view is shown; answers the release. */
  listen(): ReleaseListener;
}

export interface DownloadTrackerDeps {
  readonly bridge: NativeBridge;
  readonly clock: Pick<Clock, 'now'>;
  cancelDownload(modelId: string): Promise<unknown>;
  texts(): InterfaceTexts['enginePanel'];
}

const idleProgress: DownloadProgressState = { phase: 'idle', receivedBytes: 0, totalBytes: 0, source: null, message: '' };
const noEstimate: DownloadEstimate = { timeLeft: null, speed: null };

const initialState: DownloadTrackerState = {
  modelId: null,
  isOwn: false,
  progress: idleProgress,
  estimate: noEstimate,
  failedModelId: null,
  cancelRequested: false,
};

type Replace = { readonly type: 'replace'; readonly state: DownloadTrackerState };

export function trackDownloadProgress(deps: DownloadTrackerDeps): DownloadTracker {
  const store = createStore<DownloadTrackerState, Replace>((_state, action) => action.state, initialState);
  let anchor: DownloadAnchor | null = null;
  const state = () => store.getSnapshot();
  const set = (change: Partial<DownloadTrackerState>) => store.dispatch({ type: 'replace', state: { ...state(), ...change } });

  function startOver(modelId: string | null, isOwn: boolean) {
    anchor = null;
    const failedModelId = isOwn && modelId !== null ? null : state().failedModelId;
    set({ modelId, isOwn, progress: idleProgress, estimate: noEstimate, cancelRequested: false, failedModelId });
  }

  const isFollowed = (modelId: string) => state().modelId === modelId;

  function onProgress(payload: { modelId: string; receivedBytes?: number; totalBytes?: number; source?: 'mirror' | 'upstream' }) {
    const current = state();
    if (current.modelId === null || (!current.isOwn && current.progress.phase !== 'downloading' && current.modelId !== payload.modelId)) {
      startOver(payload.modelId, false);
    } else if (!isFollowed(payload.modelId)) {
      return;
    }
    const now = deps.clock.now();
    const progress: DownloadProgressState = {
      phase: 'downloading',
      receivedBytes: payload.receivedBytes ?? 0,
      totalBytes: payload.totalBytes ?? 0,
      source: payload.source ?? null,
      message: '',
    };
    if (anchor === null) anchor = { at: now, receivedBytes: progress.receivedBytes };
    set({ progress, estimate: estimateTimeLeft(progress, anchor, now, deps.texts()) });
  }

  function onEnd(modelId: string, change: Partial<DownloadProgressState>, failed: boolean) {
    if (!isFollowed(modelId)) return;
    anchor = null;
    set({
      progress: { ...state().progress, ...change },
      estimate: noEstimate,
      ...(failed ? { failedModelId: modelId } : {}),
    });
  }

  function listen(): ReleaseListener {
    const releases: ReleaseListener[] = [
      listenToEvent(deps.bridge, 'quorvel-download-progress', onProgress),
      listenToEvent(deps.bridge, 'quorvel-download-done', ({ modelId }) => onEnd(modelId, { phase: 'done' }, false)),
      listenToEvent(deps.bridge, 'quorvel-download-failed', ({ modelId, message }) =>
        onEnd(modelId, { phase: 'failed', message }, true),
      ),
      listenToEvent(deps.bridge, 'quorvel-download-cancelled', ({ modelId }) => onEnd(modelId, { phase: 'cancelled' }, false)),
    ];
    return () => releases.splice(0).forEach((release) => release());
  }

  return {
    getSnapshot: store.getSnapshot,
    subscribe: store.subscribe,
    follow(modelId) {
      const current = state();
      if (modelId === null) {
        if (current.isOwn) set({ isOwn: false });
        return;
      }
      if (current.modelId === modelId && current.isOwn) return;
      if (current.modelId === modelId) {
        // The page's own download picks up the one already followed from the events.
        set({ isOwn: true, failedModelId: null });
        return;
      }
      startOver(modelId, true);
    },
    cancel() {
      const { modelId, cancelRequested } = state();
      if (modelId === null || cancelRequested) return;
      set({ cancelRequested: true });
      deps.cancelDownload(modelId).catch(() => {});
    },
    clearFailure() {
      if (state().failedModelId !== null) set({ failedModelId: null });
    },
    listen,
  };
}

/** Whether the followed download is still running and so shows its progress. */
export function isDownloadShown(state: DownloadTrackerState): boolean {
  if (state.modelId === null) return false;
  if (state.isOwn) return state.progress.phase === 'idle' || state.progress.phase === 'downloading';
  return state.progress.phase === 'downloading';
}
