// Debian's Chromium, headless, driven by playwright-core (which never
// downloads a browser of its own), with a new empty profile, a fake
// microphone and autoplay allowed. Requests that would leave loopback are
// aborted and recorded.
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium, type BrowserContext, type Page } from 'playwright-core';

const kChromium = process.env.SEVANTO_CHROMIUM ?? '/usr/bin/chromium';

// "--headless" itself comes from `headless: true`, and the profile folder
// from launchPersistentContext: playwright refuses both as raw arguments.
const kChromiumFlags = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--use-fake-device-for-media-stream',
  '--use-fake-ui-for-media-stream',
  '--autoplay-policy=no-user-gesture-required',
];

/** Where screenshots go: SEVANTO_BROWSER_ARTIFACTS, or a folder in the system's temporary folder. */
export const artifactsDir = process.env.SEVANTO_BROWSER_ARTIFACTS ?? join(tmpdir(), 'sevanto-browser-tests');

export interface PreviewBrowser {
  readonly context: BrowserContext;
  /** Console errors and uncaught page errors, in order. */
  readonly pageErrors: string[];
  /** Requests aborted because they left loopback. */
  readonly blockedRequests: string[];
  newPage(): Promise<Page>;
  screenshot(page: Page, name: string): Promise<string>;
  close(): Promise<void>;
}

function isLoopback(url: URL): boolean {
  return ['data:', 'blob:'].includes(url.protocol) || ['127.0.0.1', 'localhost', '[::1]'].includes(url.hostname);
}

export async function openPreviewBrowser(): Promise<PreviewBrowser> {
  const profile = mkdtempSync(join(tmpdir(), 'sevanto-chromium-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: kChromium,
    headless: true,
    args: kChromiumFlags,
    // Away from any sound server Chromium plays into its own fake output,
    // whose clock drives in-page capture at real time; a test sound server's
    // null sink stalls the page's audio graph for seconds.
    env: { ...process.env, PULSE_SERVER: 'unix:/nonexistent/sevanto-no-sound-server' },
    viewport: { width: 1240, height: 820 },
  });
  const pageErrors: string[] = [];
  const blockedRequests: string[] = [];
  await context.route('**/*', (route) => {
    const url = new URL(route.request().url());
    if (isLoopback(url)) return route.continue();
    blockedRequests.push(url.href);
    return route.abort();
  });
  const watch = (page: Page) => {
    page.on('console', (message) => {
      if (message.type() === 'error') pageErrors.push(message.text());
    });
    page.on('pageerror', (error) => pageErrors.push(error.message));
  };
  context.on('page', watch);
  for (const page of context.pages()) watch(page);

  return {
    context,
    pageErrors,
    blockedRequests,
    newPage: () => context.newPage(),
    async screenshot(page, name) {
      mkdirSync(artifactsDir, { recursive: true });
      const path = join(artifactsDir, `${name}.png`);
      await page.screenshot({ path });
      return path;
    },
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
