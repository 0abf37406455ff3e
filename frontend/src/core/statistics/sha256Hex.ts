import type { PageFacilities } from '../page/pageFacilities';
import { en } from '../texts/locales/en';

/** SHA-256 of the text's UTF-8 bytes by the web view's digest function, as lower-case hex. Rejects without one. */
export async function sha256Hex(page: Pick<PageFacilities, 'digestSha256'>, text: string): Promise<string> {
  if (page.digestSha256 === null) throw new Error(en.failures.noSha256);
  const digest = await page.digestSha256(new TextEncoder().encode(text));
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
}
