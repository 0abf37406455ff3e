import type { PageFacilities } from '../page/pageFacilities';

export const PREVIEW_DEVICE_ID_KEY = 'sevanto-anonymous-device-id';

/** The preview's install identifier: made once, then kept; empty without local storage. */
export function previewDeviceId(page: PageFacilities): string {
  const store = page.localStorage();
  if (store === null) return '';
  const stored = store.getItem(PREVIEW_DEVICE_ID_KEY);
  if (stored !== null) return stored;
  const suffix = page.randomUUID !== null ? page.randomUUID() : page.random().toString(36).slice(2);
  const made = `device-${suffix}`;
  store.setItem(PREVIEW_DEVICE_ID_KEY, made);
  return made;
}
