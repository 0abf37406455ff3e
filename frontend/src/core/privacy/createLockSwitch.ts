// The "Lock Nimbrel" switch: ticking locks at once; unticking only asks,
// through the unlock dialog, and the lock lifts when that dialog says so.
import { createStore, type Unsubscribe } from '../store/createStore';

export interface LockSwitch {
  /** Whether the unlock dialog is open. */
  getSnapshot(): boolean;
  subscribe(listener: () => void): Unsubscribe;
  /** The box as the user just set it. */
  toggle(ticked: boolean): void;
  /** "Keep it locked" and Escape. */
  keepLocked(): void;
  unlock(): void;
}

export function createLockSwitch(operations: { lockNimbrel(): void; unlockNimbrel(): void }): LockSwitch {
  const store = createStore<boolean, boolean>((_open, next) => next, false);
  return {
    getSnapshot: store.getSnapshot,
    subscribe: store.subscribe,
    toggle(ticked) {
      if (ticked) operations.lockNimbrel();
      else store.dispatch(true);
    },
    keepLocked: () => store.dispatch(false),
    unlock() {
      if (!store.getSnapshot()) return;
      store.dispatch(false);
      operations.unlockNimbrel();
    },
  };
}
