// The web view's own facilities that the core uses: storage, time,
// randomness, the clipboard, new tabs, the permission query, the device's
// hints, requests to the services and digests. Injected so that the core runs
// in Node with fakes.

/** The part of a document that the hidden-text-area copy uses. */
export interface CopyDocument {
  readonly body: { appendChild(node: unknown): unknown; removeChild(node: unknown): unknown } | null;
  readonly activeElement: unknown;
  createElement(tag: 'textarea'): HTMLTextAreaElement;
  execCommand?(command: 'copy'): boolean;
  getSelection(): Selection | null;
}

export interface PageFacilities {
  now(): number;
  /** The page's local storage, or null when the web view has none. */
  localStorage(): Storage | null;
  /** A version-4 UUID, or null when the browser offers no generator. */
  randomUUID: (() => string) | null;
  random(): number;
  /** The asynchronous clipboard write, or null when the browser offers none. */
  clipboardWriteText: ((text: string) => Promise<void>) | null;
  document: CopyDocument | null;
  /** Opens a link in a new tab without opener and referrer; null without a browser window. */
  openInNewTab: ((url: string) => void) | null;
  /** The web view's microphone permission state, or null without the query facility. */
  queryMicrophonePermission: (() => Promise<string>) | null;
  logicalProcessors(): number | undefined;
  deviceMemoryGiB(): number | undefined;
  /** A new audio context (standard or vendor-prefixed), or null without the facility; creating one may throw. */
  createAudioContext: ((options?: AudioContextOptions) => AudioContext) | null;
  /** The microphone stream request, or null without media devices. */
  getUserMedia: ((constraints: MediaStreamConstraints) => Promise<MediaStream>) | null;
  /** Fetches a path from the page's own origin. */
  fetchAsset(path: string): Promise<Response>;
  /** Sends a request to a service (the Nimbrel API, the app service). */
  fetch(url: string, init: RequestInit): Promise<Response>;
  /** SHA-256 of some bytes by the web view's digest function, or null without one. */
  digestSha256: ((bytes: Uint8Array<ArrayBuffer>) => Promise<ArrayBuffer>) | null;
  /** What the web view says about the operating system, or null without a navigator. */
  platformHints(): PlatformHints | null;
}

export interface PlatformHints {
  /** The client hint's platform ("Linux", "macOS"), where the web view offers client hints. */
  readonly clientHintPlatform?: string;
  /** navigator.platform ("Linux x86_64", "MacIntel", "Win32"). */
  readonly platform?: string;
  readonly userAgent?: string;
}

// Reading localStorage itself throws where storage is blocked.
function pageLocalStorage(): Storage | null {
  try {
    return typeof localStorage === 'undefined' ? null : localStorage;
  } catch {
    return null;
  }
}

interface NavigatorHints {
  hardwareConcurrency?: number;
  deviceMemory?: number;
  userAgentData?: { platform?: string };
}

function navigatorHints(): NavigatorHints | undefined {
  return typeof navigator === 'undefined' ? undefined : (navigator as NavigatorHints);
}

function audioContextFactory(): PageFacilities['createAudioContext'] {
  if (typeof window === 'undefined') return null;
  const Constructor =
    window.AudioContext ?? (window as unknown as { webkitAudioContext?: typeof AudioContext }).webkitAudioContext;
  return Constructor === undefined ? null : (options) => new Constructor(options);
}

/** The facilities of the page the script runs in. */
export function browserPageFacilities(): PageFacilities {
  const hasWindow = typeof window !== 'undefined';
  const clipboard = typeof navigator !== 'undefined' ? navigator.clipboard : undefined;
  const permissions = typeof navigator !== 'undefined' ? navigator.permissions : undefined;
  return {
    now: () => Date.now(),
    localStorage: pageLocalStorage,
    randomUUID: typeof crypto !== 'undefined' && typeof crypto.randomUUID === 'function' ? () => crypto.randomUUID() : null,
    random: () => Math.random(),
    clipboardWriteText: typeof clipboard?.writeText === 'function' ? (text) => clipboard.writeText(text) : null,
    document: typeof document !== 'undefined' ? (document as unknown as CopyDocument) : null,
    openInNewTab: hasWindow ? (url) => void window.open(url, '_blank', 'noopener,noreferrer') : null,
    queryMicrophonePermission:
      typeof permissions?.query === 'function'
        ? async () => (await permissions.query({ name: 'microphone' as PermissionName })).state
        : null,
    logicalProcessors: () => navigatorHints()?.hardwareConcurrency || undefined,
    deviceMemoryGiB: () => navigatorHints()?.deviceMemory || undefined,
    createAudioContext: audioContextFactory(),
    getUserMedia:
      typeof navigator !== 'undefined' && typeof navigator.mediaDevices?.getUserMedia === 'function'
        ? (constraints) => navigator.mediaDevices.getUserMedia(constraints)
        : null,
    fetchAsset: (path) => fetch(path),
    fetch: (url, init) => fetch(url, init),
    digestSha256:
      typeof crypto !== 'undefined' && typeof crypto.subtle?.digest === 'function'
        ? (bytes) => crypto.subtle.digest('SHA-256', bytes)
        : null,
    platformHints() {
      const hints = navigatorHints();
      if (hints === undefined) return null;
      return {
        clientHintPlatform: hints.userAgentData?.platform,
        platform: navigator.platform,
        userAgent: navigator.userAgent,
      };
    },
  };
}
