// The companion's custom image as the settings choose it: each choice is read
// and checked, and a read that something overtook (another choice, the
// image's removal, leaving the screen) changes nothing when it ends.
import type { AvatarFile, CustomAvatar } from '../characters/customAvatar';
import { createStore } from '../store/createStore';

export interface CustomImageChooserDeps {
  readAvatar(file: AvatarFile): Promise<CustomAvatar>;
  onChange(avatar: CustomAvatar | null): void;
  /** The inline error when the reader gives no message of its own. */
  fallbackError(): string;
}

export function createCustomImageChooser(deps: CustomImageChooserDeps) {
  const error = createStore((_current: string, next: string) => next, '');
  let reads = 0;
  return {
    /** The inline error, else empty. */
    getSnapshot: error.getSnapshot,
    subscribe: error.subscribe,
    async choose(file: AvatarFile): Promise<void> {
      const read = ++reads;
      try {
        const avatar = await deps.readAvatar(file);
        if (read !== reads) return;
        error.dispatch('');
        deps.onChange(avatar);
      } catch (reason) {
        if (read !== reads) return;
        error.dispatch(reason instanceof Error && reason.message !== '' ? reason.message : deps.fallbackError());
      }
    },
    remove() {
      reads += 1;
      deps.onChange(null);
    },
    /** Leaving the screen: reads still running change nothing. */
    dispose() {
      reads += 1;
    },
  };
}
