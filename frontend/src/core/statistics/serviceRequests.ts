// The two POSTs to the app service, sent by the page itself. Both are marked
// keep-alive so that a send started just before the window closes can finish.
import type { PageFacilities } from '../page/pageFacilities';
import { sha256Hex } from './sha256Hex';

export function postJson(page: Pick<PageFacilities, 'fetch'>, url: string, body: unknown): Promise<Response> {
  return page.fetch(url, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify(body),
    keepalive: true,
  });
}

/** One POST; true when the status was a success. The reply is not read; a network failure answers false. */
export async function sendStatistics(page: Pick<PageFacilities, 'fetch'>, url: string, payload: unknown): Promise<boolean> {
  try {
    return (await postJson(page, url, payload)).ok;
  } catch {
    return false;
  }
}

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
