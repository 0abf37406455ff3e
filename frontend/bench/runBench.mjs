// Runs a TypeScript benchmark module of the front end in plain Node: Vite
// compiles it (and what it imports) on the fly, then its `main` runs here.
// Usage: node bench/runBench.mjs bench/<name>.bench.ts
import { resolve } from 'node:path';
import { createServer } from 'vite';

const entry = process.argv[2];
if (entry === undefined) {
  console.error('usage: node bench/runBench.mjs <benchmark module>');
  process.exit(2);
}
const server = await createServer({
  configFile: false,
  logLevel: 'warn',
  appType: 'custom',
  server: { middlewareMode: true, hmr: false, watch: null },
  optimizeDeps: { noDiscovery: true, include: [] },
});
try {
  const benchmark = await server.ssrLoadModule(resolve(entry));
  await benchmark.main();
} finally {
  await server.close();
}
