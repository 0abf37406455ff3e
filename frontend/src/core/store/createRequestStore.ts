// The state of one asynchronous answer that a view shows: pending, ready or
// failed with the failure's text. A newer request supersedes an older one
// still in flight, whose answer is then dropped.
import { errorText } from '../bridge/errorText';
import { createStore, type Unsubscribe } from './createStore';

export type RequestState<Value> =
  | { readonly status: 'pending'; readonly request: number }
  | { readonly status: 'ready'; readonly request: number; readonly value: Value }
  | { readonly status: 'failed'; readonly request: number; readonly message: string };

export type RequestAction<Value> =
  | { readonly type: 'started'; readonly request: number }
  | { readonly type: 'succeeded'; readonly request: number; readonly value: Value }
  | { readonly type: 'failed'; readonly request: number; readonly message: string }
  | { readonly type: 'replaced'; readonly request: number; readonly value: Value };

export function requestReducer<Value>(state: RequestState<Value>, action: RequestAction<Value>): RequestState<Value> {
  switch (action.type) {
    case 'started':
      return { status: 'pending', request: action.request };
    case 'succeeded':
      return action.request === state.request ? { status: 'ready', request: action.request, value: action.value } : state;
    case 'failed':
      return action.request === state.request ? { status: 'failed', request: action.request, message: action.message } : state;
    case 'replaced':
      return { status: 'ready', request: action.request, value: action.value };
  }
}

export interface RequestStore<Value> {
  getSnapshot(): RequestState<Value>;
  subscribe(listener: () => void): Unsubscribe;
  /** Asks again; resolves once this request has settled (or been superseded). */
  refresh(): Promise<void>;
  /** Takes a value answered elsewhere (by an operation); a read still under way is superseded. */
  replace(value: Value): void;
  /**
   * Asks again in the background: a ready value stays shown while the read is
   * under way, an equal answer keeps the snapshot (so nothing re-renders) and
   * a failure is dropped. Without a ready value it is a refresh.
   */
  revalidate(): Promise<void>;
}

// Answers are plain data decoded from JSON, so equal text means equal values.
function isSameData(a: unknown, b: unknown): boolean {
  return a === b || JSON.stringify(a) === JSON.stringify(b);
}

/** A store over `load`; nothing is asked until the first refresh. */
/** `failureText` words a failure that brings no text of its own; English when not given. */
export function createRequestStore<Value>(load: () => Promise<Value>, failureText?: () => string): RequestStore<Value> {
  const store = createStore(requestReducer<Value>, { status: 'pending', request: 0 } as RequestState<Value>);
  let latest = 0;
  async function refresh(): Promise<void> {
    const request = ++latest;
    store.dispatch({ type: 'started', request });
    try {
      store.dispatch({ type: 'succeeded', request, value: await load() });
    } catch (reason) {
      store.dispatch({ type: 'failed', request, message: errorText(reason, failureText?.()) });
    }
  }
  return {
    getSnapshot: store.getSnapshot,
    subscribe: store.subscribe,
    refresh,
    replace(value) {
      store.dispatch({ type: 'replaced', request: ++latest, value });
    },
    async revalidate() {
      if (store.getSnapshot().status !== 'ready') return refresh();
      const request = ++latest;
      let value: Value;
      try {
        value = await load();
      } catch {
        return;
      }
      const current = store.getSnapshot();
      if (request !== latest || (current.status === 'ready' && isSameData(current.value, value))) return;
      store.dispatch({ type: 'replaced', request, value });
    },
  };
}
