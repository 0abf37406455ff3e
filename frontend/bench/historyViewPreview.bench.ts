// The history view in the browser preview (Debian's Chromium, headless) with
// 10,000 entries, the 100 newest about 25,000 characters each: the time from
// its render to the first frame after it, and from a search keystroke to its
// frame. Prints figures; `node bench/runBench.mjs bench/historyViewPreview.bench.ts`.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'vite';
import { openPreviewBrowser } from '../browser-tests/openPreviewBrowser';
import { startStaticServer } from '../browser-tests/startStaticServer';

const kOpenings = 10;
const kTyped = 'quarterly plan needs a second review'.slice(0, 30);
const frontendDir = resolve(fileURLToPath(new URL('..', import.meta.url)));

const percentile = (samples: number[], p: number) => {
  const ordered = [...samples].sort((a, b) => a - b);
  return ordered[Math.min(ordered.length - 1, Math.floor(p * ordered.length))]!;
};
const ms = (value: number) => `${value.toFixed(1)} ms`;

export async function main() {
  const scratch = mkdtempSync(join(tmpdir(), 'sevanto-history-bench-'));
  process.env.NODE_ENV = 'production';
  await build({
    mode: 'production', root: frontendDir, configFile: join(frontendDir, 'vite.config.ts'), logLevel: 'warn',
    build: { outDir: scratch, emptyOutDir: true, rollupOptions: { input: join(frontendDir, 'bench/historyView/index.html') } },
  });
  const server = await startStaticServer(scratch);
  const browser = await openPreviewBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewportSize({ width: 1240, height: 820 });
    await page.goto(`${server.origin}/bench/historyView/index.html`);
    await page.waitForFunction(() => window.historyBench !== undefined);
    const openings: number[] = [];
    for (let run = 0; run < kOpenings; run++) {
      openings.push(await page.evaluate(() => window.historyBench.open()));
      await page.evaluate(() => window.historyBench.close());
    }
    await page.evaluate(() => window.historyBench.open());
    const keystrokes: number[] = [];
    for (let length = 1; length <= kTyped.length; length++) {
      keystrokes.push(await page.evaluate((text) => window.historyBench.type(text), kTyped.slice(0, length)));
    }
    const entries = await page.evaluate(() => window.historyBench.entries);
    console.log(`HistoryView in the preview, ${entries} entries (100 of about 25,000 characters)`);
    console.log(`  render to first frame (${openings.length} runs): first ${ms(openings[0]!)}, ` +
      `median ${ms(percentile(openings, 0.5))}, worst ${ms(Math.max(...openings))}`);
    console.log(`  search keystroke to its frame (${keystrokes.length} keystrokes): median ${ms(percentile(keystrokes, 0.5))}, ` +
      `p95 ${ms(percentile(keystrokes, 0.95))}, worst ${ms(Math.max(...keystrokes))}`);
  } finally {
    await browser.close();
    await server.close();
    rmSync(scratch, { recursive: true, force: true });
  }
}
