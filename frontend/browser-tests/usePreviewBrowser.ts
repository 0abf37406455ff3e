// What the browser test files share: the preview browser opened for one test
// file, the way past the onboarding, and the stand-in shell that makes a page
// start as the companion.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll } from 'vitest';
import { openPreviewBrowser, type PreviewBrowser } from './openPreviewBrowser';

/**
 * Call at the top of a test file: the browser answered is opened before the
 * file's first test and closed after its last one (after the file's own
 * after-all hooks).
 */
export function usePreviewBrowser(): Omit<PreviewBrowser, 'close'> {
  let opened: PreviewBrowser | undefined;
  beforeAll(async () => {
    opened = await openPreviewBrowser();
  });
  afterAll(async () => {
    await opened?.close();
  });
  const current = (): PreviewBrowser => {
    if (opened === undefined) throw new Error('The preview browser is open only while the test file runs.');
    return opened;
  };
  return {
    get context() {
      return current().context;
    },
    get pageErrors() {
      return current().pageErrors;
    },
    get blockedRequests() {
      return current().blockedRequests;
    },
    newPage: () => current().newPage(),
    screenshot: (page, name) => current().screenshot(page, name),
  };
}

/** Makes the page start as the companion window: only the shell's window label matters to the start-up. */
export async function addCompanionShell(page: Page): Promise<void> {
  await page.addInitScript(() => {
    const refuse = () => Promise.reject('no shell in this test');
    Object.defineProperty(window, '__SEVANTO__', {
      value: Object.freeze({ windowLabel: 'companion', invoke: refuse, listen: async () => () => {}, emit: refuse, emitTo: refuse }),
    });
  });
}

/** From the onboarding's first step to the main shell: skipped, nothing shared (the preview has no login step). */
export async function skipOnboarding(page: Page): Promise<void> {
  await page.getByRole('button', { name: 'Skip setup' }).click();
  await page.getByRole('button', { name: "Don't share" }).click();
}
