import { useSyncExternalStore } from 'react';

interface ReadableStore<State> {
  getSnapshot(): State;
  subscribe(listener: () => void): () => void;
}

/** The current snapshot of a core store; re-renders when it changes. */
export function useStore<State>(store: ReadableStore<State>): State {
  return useSyncExternalStore(store.subscribe, store.getSnapshot);
}
