import { defineConfig } from 'vitest/config';

// Unit tests use fixed build constants so they do not depend on the product configuration file.
export default defineConfig({
  define: {
    __SEVANTO_VERSION__: JSON.stringify('0.0.0-test'),
    __SEVANTO_PRODUCT_NAME__: JSON.stringify('Sevanto'),
    __SEVANTO_TEST_HOOKS__: JSON.stringify(false),
    // Unit tests inject their own fetch: nothing is ever sent to these.
    __SEVANTO_APP_BASE_URL__: JSON.stringify('https://app.sevanto.test'),
    __SEVANTO_API_BASE_URL__: JSON.stringify('https://api.sevanto.test'),
    __SEVANTO_SUPPORT_EMAIL__: JSON.stringify('support@sevanto.test'),
    __SEVANTO_WEB_HOST__: JSON.stringify('sevanto.test'),
    __SEVANTO_DOWNLOAD_BASE_URL__: JSON.stringify('https://downloads.sevanto.test'),
    __SEVANTO_MODEL_BASE_URL__: JSON.stringify('https://models.sevanto.test/whisper'),
  },
  test: {
    environment: 'node',
    include: ['src/**/*.test.ts', 'tooling/**/*.test.ts'],
    setupFiles: ['src/core/texts/loadAllTexts.setup.ts'],
  },
});
