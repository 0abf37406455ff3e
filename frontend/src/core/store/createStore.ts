// A small external store: one reducer over a union of actions, read through
// subscribe/getSnapshot (what React's useSyncExternalStore expects). The
// snapshot is replaced, never mutated, so an unchanged reference means
// nothing changed.

export type Reducer<State, Action> = (state: State, action: Action) => State;
export type Unsubscribe = () => void;

export interface Store<State, Action> {
  getSnapshot(): State;
  subscribe(listener: () => void): Unsubscribe;
  dispatch(action: Action): void;
}

export function createStore<State, Action>(reducer: Reducer<State, Action>, initialState: State): Store<State, Action> {
  let state = initialState;
  const listeners = new Set<() => void>();
  return {
    getSnapshot: () => state,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    dispatch(action) {
      const next = reducer(state, action);
      if (Object.is(next, state)) return;
      state = next;
      for (const listener of [...listeners]) listener();
    },
  };
}
