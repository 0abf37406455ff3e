import type { PageFacilities } from '../page/pageFacilities';

export const PREVIEW_NIMBREL_USER_ID_KEY = 'sevanto-nimbrel-user-id';

/**
 * The browser preview's Nimbrel identity: "local-" and a random UUID, made
 * once and kept (beside the preview's install identifier, not shared with
 * it). Empty without local storage or when storage fails.
 */
export function previewNimbrelUserId(page: Pick<PageFacilities, 'localStorage' | 'randomUUID' | 'random'>): string {
  try {
    const store = page.localStorage();
    if (store === null) return '';
    const stored = store.getItem(PREVIEW_NIMBREL_USER_ID_KEY);
    if (stored !== null && stored !== '') return stored;
    const made = `local-${page.randomUUID !== null ? page.randomUUID() : page.random().toString(36).slice(2)}`;
    store.setItem(PREVIEW_NIMBREL_USER_ID_KEY, made);
    return made;
  } catch {
    return '';
  }
}
