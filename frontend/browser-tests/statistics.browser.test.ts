// Usage statistics in the browser preview, sent by the page itself to a
// stand-in app service on loopback: the opt-in, and the outbox across a
// failed send and a reload.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, beforeEach, describe, expect, inject, it } from 'vitest';
import { startFakeService, type FakeService } from './startFakeService';
import { usePreviewBrowser } from './usePreviewBrowser';

const origin = inject('previewOrigin');
const appServiceOrigin = inject('appServiceOrigin');
const browser = usePreviewBrowser();
let service: FakeService;

beforeAll(async () => {
  service = await startFakeService(Number(new URL(appServiceOrigin).port));
});

afterAll(async () => {
  await service?.close();
});

beforeEach(() => {
  service.received.length = 0;
});

async function openPreview(): Promise<Page> {
  const page = await browser.newPage();
  await page.goto(`${origin}/`);
  await page.waitForFunction(() => '__SEVANTO_TEST_HOOKS__' in window);
  return page;
}

type Step = 'start' | 'bootstrap' | 'milestone' | 'dictation' | 'optIn';

/**
 * Runs steps against the page's statistics, built as the main window builds
 * them, over a settings record this test keeps in local storage (the real
 * settings store is not part of this test).
 */
function runStatistics(page: Page, steps: Step[], initial: Record<string, unknown> | null = null): Promise<Record<string, unknown>> {
  return page.evaluate(
    async ({ steps, initial }) => {
      interface StatisticsInPage {
        emit(event: string, fields?: object): Promise<void>;
        bootstrapFirstOpen(): Promise<void>;
        flushOutbox(): Promise<void>;
        setUsageStats(on: boolean): Promise<void>;
        startMainWindow(): void;
      }
      const { core } = (window as unknown as {
        __SEVANTO_TEST_HOOKS__: { core: { createStatistics(settings: object): StatisticsInPage } };
      }).__SEVANTO_TEST_HOOKS__;
      const key = 'test-statistics-settings';
      if (initial !== null) localStorage.setItem(key, JSON.stringify(initial));
      const load = () => JSON.parse(localStorage.getItem(key) ?? '{}') as Record<string, unknown>;
      const statistics = core.createStatistics({
        load,
        update: (change: object) => localStorage.setItem(key, JSON.stringify({ ...load(), ...change })),
      });
      for (const step of steps) {
        if (step === 'start') statistics.startMainWindow();
        if (step === 'bootstrap') await statistics.bootstrapFirstOpen();
        if (step === 'milestone') await statistics.emit('onboarding_started');
        if (step === 'dictation') await statistics.emit('dictation_completed', { outcome: 'pasted', wordCount: 4, durationSeconds: 2 });
        if (step === 'optIn') await statistics.setUsageStats(true);
      }
      return { settings: load(), outbox: JSON.parse(localStorage.getItem('sevanto-analytics-outbox') ?? 'null') };
    },
    { steps, initial },
  );
}

const kSettings = {
  anonymousUsageStatsEnabled: false, analyticsFirstOpenSent: false, analyticsPermissionPromptedSent: false,
  analyticsPermissionResolvedSent: false, installFirstOpenedAt: null, installCensusFirstOpenReported: false,
  installCensusMicrophoneReported: false, installCensusAccessibilityReported: false, onboardingCompleted: false,
};

describe('usage statistics in the browser preview', () => {
  it('send nothing while the user has not opted in, and no census outside the desktop app', async () => {
    const page = await openPreview();
    const after = await runStatistics(page, ['start', 'milestone', 'dictation', 'bootstrap'], kSettings);
    expect(service.received).toEqual([]);
    expect(after.outbox).toBeNull();
    await page.close();
  });

  it('keep a milestone whose send failed across a reload, and send it with its first event id once the service takes it', async () => {
    const page = await openPreview();
    service.reply = () => ({ status: 503, text: 'busy' });
    const failed = await runStatistics(page, ['optIn', 'milestone'], kSettings);
    expect(service.received.map((request) => [request.method, request.path, (request.body as { event: string }).event])).toEqual([
      ['POST', '/v1/analytics/events', 'app_first_open'],
    ]);
    expect(service.received[0]?.headers['content-type']).toBe('application/json');
    const queued = failed.outbox as { key: string; payload: { eventId: string; anonymousIdHash: string } }[];
    expect(queued.map((entry) => entry.key)).toEqual(['app_first_open', 'onboarding_started']);
    expect(queued[0]?.payload.anonymousIdHash).toMatch(/^[0-9a-f]{64}$/);

    service.received.length = 0;
    service.reply = () => ({ status: 202, text: '' });
    await page.reload();
    await page.waitForFunction(() => '__SEVANTO_TEST_HOOKS__' in window);
    await runStatistics(page, ['start']);
    await page.waitForFunction(() => localStorage.getItem('sevanto-analytics-outbox') === '[]');
    const sent = await runStatistics(page, []);
    const events = service.received.map((request) => request.body as { event: string; eventId: string; platform: string });
    // The bootstrap and the flush run side by side at a start and may both send a
    // milestone; the service tells the two sends apart by the event id.
    const distinct = [...new Set(events.map((event) => `${event.event} ${event.eventId}`))].sort();
    expect(distinct).toEqual(queued.map((entry) => `${entry.key} ${entry.payload.eventId}`).sort());
    expect(events[0]?.platform).toBe('linux');
    expect(sent.outbox).toEqual([]);
    expect(sent.settings).toMatchObject({ anonymousUsageStatsEnabled: true, analyticsFirstOpenSent: true });

    // Now confirmed, other events go at once.
    service.received.length = 0;
    await runStatistics(page, ['dictation']);
    const dictations = service.received.filter((request) => (request.body as { event: string }).event === 'dictation_completed');
    expect(dictations).toHaveLength(1);
    await page.close();
  });
});
