import { useSyncExternalStore } from 'react';

interface ReadableStore<State> {
  getSnapshot(): State;
  subscribe(listener: () => void): () => void;
}

/** The current snapshot of a core store; re-renders when it changes. */
export function useStore<State>(store: ReadableStore<State>): State {
  return useSyncExternalStore(store.subscribe, store.getSnapshot);
}

/**
 * The part of a core store's snapshot that `select` picks; re-renders only
 * when that part changes. `select` answers a part the snapshot holds, never a
 * value built anew, which would count as a change every time.
 */
export function useStorePart<State, Part>(store: ReadableStore<State>, select: (state: State) => Part): Part {
  return useSyncExternalStore(store.subscribe, () => select(store.getSnapshot()));
}
