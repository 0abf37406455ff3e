import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vite';
import { readBuildConstants, readConfiguredHosts, readSupportEmail } from './tooling/readBuildConstants.ts';
import { serviceBaseUrls } from './tooling/serviceBaseUrls.ts';

const defaultConfigPath = fileURLToPath(new URL('../config/sevanto.json', import.meta.url));
const configPath = process.env.SEVANTO_CONFIG ? resolve(process.env.SEVANTO_CONFIG) : defaultConfigPath;
const constants = readBuildConstants(configPath);
const hosts = readConfiguredHosts(configPath);
// The native build sets the output folder (inside its build tree); by hand, `npm run build` writes dist/.
const outDir = process.env.SEVANTO_FRONTEND_OUT_DIR ? resolve(process.env.SEVANTO_FRONTEND_OUT_DIR) : 'dist';

// `scripts/dev`: the desktop app loads its pages from this development server
// under the configuration's development policy (script-src 'self'). React's
// fast-refresh preamble is an inline script that policy refuses, so pages
// reload whole on an edit instead.
const desktopDevelopment = process.env.SEVANTO_DESKTOP_DEV === '1';

export default defineConfig(({ mode }) => {
  const services = serviceBaseUrls(configPath, process.env, mode === 'development');
  return {
    base: '/',
    plugins: desktopDevelopment ? [] : [react()],
    server: {
      port: 1420,
      strictPort: true,
      headers: desktopDevelopment && process.env.SEVANTO_DEV_POLICY ? { 'Content-Security-Policy': process.env.SEVANTO_DEV_POLICY } : {},
    },
    define: {
      __SEVANTO_VERSION__: JSON.stringify(constants.version),
      __SEVANTO_PRODUCT_NAME__: JSON.stringify(constants.productName),
      // Test builds expose the page's core to the end-to-end tests; release builds drop the hook.
      __SEVANTO_TEST_HOOKS__: JSON.stringify(process.env.SEVANTO_FRONTEND_TEST_HOOKS === '1'),
      // SEVANTO_APP_BASE_URL and SEVANTO_API_BASE_URL override the configuration's addresses.
      __SEVANTO_APP_BASE_URL__: JSON.stringify(services.appBaseUrl),
      __SEVANTO_API_BASE_URL__: JSON.stringify(services.nimbrelApiBaseUrl),
      __SEVANTO_SUPPORT_EMAIL__: JSON.stringify(readSupportEmail(configPath)),
      __SEVANTO_WEB_HOST__: JSON.stringify(hosts.webHost),
      __SEVANTO_DOWNLOAD_BASE_URL__: JSON.stringify(hosts.downloadBaseUrl),
      __SEVANTO_MODEL_BASE_URL__: JSON.stringify(hosts.modelBaseUrl),
    },
    build: {
      outDir,
      assetsDir: 'assets',
      emptyOutDir: true,
      sourcemap: false,
      // The polyfill would be emitted as an inline script, which the window's CSP (script-src 'self') blocks.
      modulePreload: { polyfill: false },
    },
  };
});
