import type { PageFacilities } from '../page/pageFacilities';
import { sha256Hex } from './sha256Hex';

/**
 * The hashed install identifier, fetched and hashed once per page: every
 * caller shares the first call's promise. A failure reaches its callers and
 * is forgotten, so the next call tries again.
 */
export function createAnonymousIdHash(
  getAnonymousDeviceId: () => Promise<string>,
  page: Pick<PageFacilities, 'digestSha256'>,
): () => Promise<string> {
  let remembered: Promise<string> | null = null;
  return () => {
    if (remembered !== null) return remembered;
    const attempt = (async () => sha256Hex(page, await getAnonymousDeviceId()))();
    remembered = attempt;
    attempt.catch(() => {
      if (remembered === attempt) remembered = null;
    });
    return attempt;
  };
}
