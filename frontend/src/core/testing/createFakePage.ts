// Page facilities for tests: an in-memory local storage, a fixed clock and
// switchable browser features.
import type { CopyDocument, PageFacilities } from '../page/pageFacilities';

export class MemoryStorage implements Storage {
  private readonly items = new Map<string, string>();
  get length() {
    return this.items.size;
  }
  clear() {
    this.items.clear();
  }
  getItem(key: string) {
    return this.items.get(key) ?? null;
  }
  key(index: number) {
    return [...this.items.keys()][index] ?? null;
  }
  removeItem(key: string) {
    this.items.delete(key);
  }
  setItem(key: string, value: string) {
    this.items.set(key, String(value));
  }
}

export const FIXED_NOW = Date.parse('2025-06-01T12:00:00.000Z');

export interface FakePage extends PageFacilities {
  storage: MemoryStorage | null;
  opened: string[];
}

export function createFakePage(overrides: Partial<PageFacilities> = {}): FakePage {
  const page: FakePage = {
    storage: new MemoryStorage(),
    opened: [],
    now: () => FIXED_NOW,
    localStorage: () => page.storage,
    randomUUID: () => '0b6f9d1e-2c3a-4b5d-8e7f-1a2b3c4d5e6f',
    random: () => 0.123456789,
    clipboardWriteText: async () => {},
    document: null,
    openInNewTab: (url) => void page.opened.push(url),
    queryMicrophonePermission: null,
    logicalProcessors: () => 8,
    deviceMemoryGiB: () => 16,
    createAudioContext: null,
    getUserMedia: null,
    fetchAsset: async () => new Response(null, { status: 404 }),
    fetch: async (url) => {
      throw new TypeError(`Failed to fetch ${url}: tests inject their own service`);
    },
    digestSha256: (bytes) => crypto.subtle.digest('SHA-256', bytes),
    platformHints: () => ({ platform: 'Linux x86_64', userAgent: 'Mozilla/5.0 (X11; Linux x86_64)' }),
    ...overrides,
  };
  return page;
}

/** A document whose copy command answers `copies`; it records what it was given. */
export function createCopyDocument(copies: boolean) {
  const appended: { value: string }[] = [];
  let inBody = 0;
  const doc: CopyDocument & { appended: typeof appended; inBody: () => number } = {
    appended,
    inBody: () => inBody,
    body: {
      appendChild: (node) => {
        inBody += 1;
        appended.push(node as { value: string });
        return node;
      },
      removeChild: (node) => {
        inBody -= 1;
        return node;
      },
    },
    activeElement: null,
    createElement: () =>
      ({ value: '', style: {}, setAttribute() {}, select() {} }) as unknown as HTMLTextAreaElement,
    execCommand: () => copies,
    getSelection: () => null,
  };
  return doc;
}
