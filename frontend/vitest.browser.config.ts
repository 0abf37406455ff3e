import { defineConfig } from 'vitest/config';

// Browser tests of the built front end as the browser preview, in Debian's
// Chromium driven by playwright-core. One build and one static server serve
// every test file; each file opens its own browser.
export default defineConfig({
  test: {
    environment: 'node',
    include: ['browser-tests/**/*.browser.test.ts'],
    globalSetup: ['browser-tests/servePreviewBuild.ts'],
    fileParallelism: false,
    testTimeout: 30_000,
    hookTimeout: 60_000,
  },
});
