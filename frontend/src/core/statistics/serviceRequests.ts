// The two POSTs to the app service, sent by the page itself. Both are marked
// keep-alive so that a send started just before the window closes can finish.
import type { PageFacilities } from '../page/pageFacilities';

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
