// Global set-up of the browser tests: builds the front end with its test hook
// into a scratch folder (or takes SEVANTO_FRONTEND_DIST, a build made with
// SEVANTO_FRONTEND_TEST_HOOKS=1) and serves it over loopback HTTP. The build
// bakes in two loopback ports as the Nimbrel API and the app service, where
// the tests start their own stand-ins; a given build names them with
// SEVANTO_API_BASE_URL and SEVANTO_APP_BASE_URL, as it was built.
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'vite';
import type { TestProject } from 'vitest/node';
import { reserveLoopbackPorts } from './startFakeService';
import { startStaticServer } from './startStaticServer';

declare module 'vitest' {
  export interface ProvidedContext {
    previewOrigin: string;
    /** The Nimbrel API the build talks to ("" when a given build names none). */
    nimbrelOrigin: string;
    /** The app service the build talks to ("" when a given build names none). */
    appServiceOrigin: string;
  }
}

const frontendDir = resolve(fileURLToPath(new URL('..', import.meta.url)));

async function buildPreview(outDir: string): Promise<void> {
  process.env.SEVANTO_FRONTEND_TEST_HOOKS = '1';
  // Vitest runs with NODE_ENV "test", which would give a development build of React.
  process.env.NODE_ENV = 'production';
  await build({
    mode: 'production',
    root: frontendDir,
    configFile: join(frontendDir, 'vite.config.ts'),
    logLevel: 'warn',
    build: { outDir, emptyOutDir: true },
  });
}

// The hook's name survives minification only where the hook is compiled in.
function assertHasTestHook(distDir: string): void {
  const assets = join(distDir, 'assets');
  const scripts = readdirSync(assets).filter((name) => name.endsWith('.js'));
  if (!scripts.some((name) => readFileSync(join(assets, name), 'utf8').includes('__SEVANTO_TEST_HOOKS__'))) {
    throw new Error(`${distDir} was built without SEVANTO_FRONTEND_TEST_HOOKS=1; the browser tests need its test hook.`);
  }
}

export default async function setup(project: TestProject) {
  const given = process.env.SEVANTO_FRONTEND_DIST;
  const scratch = given === undefined ? mkdtempSync(join(tmpdir(), 'sevanto-preview-build-')) : null;
  const distDir = given === undefined ? join(scratch!, 'dist') : resolve(given);
  if (given === undefined) {
    const [nimbrelPort, appServicePort] = await reserveLoopbackPorts(2);
    process.env.SEVANTO_API_BASE_URL = `http://127.0.0.1:${nimbrelPort}`;
    process.env.SEVANTO_APP_BASE_URL = `http://127.0.0.1:${appServicePort}`;
    await buildPreview(distDir);
  }
  assertHasTestHook(distDir);
  const server = await startStaticServer(distDir);
  project.provide('previewOrigin', server.origin);
  project.provide('nimbrelOrigin', process.env.SEVANTO_API_BASE_URL ?? '');
  project.provide('appServiceOrigin', process.env.SEVANTO_APP_BASE_URL ?? '');
  return async () => {
    await server.close();
    if (scratch !== null) rmSync(scratch, { recursive: true, force: true });
  };
}
