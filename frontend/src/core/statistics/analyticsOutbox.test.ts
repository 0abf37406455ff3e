import { describe, expect, it } from 'vitest';
import { createFakePage, FIXED_NOW, MemoryStorage } from '../testing/createFakePage';
import type { AnalyticsPayload } from './analyticsPayload';
import { ANALYTICS_OUTBOX_KEY, createAnalyticsOutbox, OUTBOX_MAX_AGE_MS } from './analyticsOutbox';

const payload = (event: string, eventId?: string) =>
  ({ event, platform: 'linux', ...(eventId !== undefined ? { eventId } : {}) }) as unknown as AnalyticsPayload;

function outboxOnPage() {
  let now = FIXED_NOW;
  const page = createFakePage({ now: () => now });
  const outbox = createAnalyticsOutbox(page);
  const stored = () => JSON.parse(page.storage?.getItem(ANALYTICS_OUTBOX_KEY) ?? 'null') as unknown;
  return { page, outbox, stored, tick: (ms: number) => (now += ms) };
}

describe('analyticsOutbox', () => {
  it('keeps one entry per key with the event id it was queued with first', () => {
    const { outbox, stored, tick } = outboxOnPage();
    expect(outbox.upsert('onboarding_started', payload('onboarding_started', 'id-1'))).toEqual(payload('onboarding_started', 'id-1'));
    tick(1_000);
    expect(outbox.upsert('onboarding_started', payload('onboarding_started', 'id-2'))).toEqual(payload('onboarding_started', 'id-1'));
    expect(stored()).toEqual([{ key: 'onboarding_started', payload: payload('onboarding_started', 'id-1'), ts: FIXED_NOW + 1_000 }]);
  });

  it('keeps the fifty newest of fifty-one keys', () => {
    const { outbox, tick } = outboxOnPage();
    for (let index = 0; index < 51; index += 1) {
      outbox.upsert(`key-${index}`, payload('onboarding_started'));
      tick(1);
    }
    const keys = outbox.list().map((entry) => entry.key);
    expect(keys).toHaveLength(50);
    expect(keys).not.toContain('key-0');
    expect(keys).toContain('key-50');
  });

  it('drops entries older than thirty days at the next read', () => {
    const { outbox, tick } = outboxOnPage();
    outbox.upsert('old', payload('onboarding_started'));
    tick(1);
    outbox.upsert('young', payload('onboarding_completed'));
    tick(OUTBOX_MAX_AGE_MS);
    expect(outbox.list().map((entry) => entry.key)).toEqual(['young']);
  });

  it('skips malformed entries, lets a later duplicate win and reads a non-array as empty', () => {
    const { page, outbox } = outboxOnPage();
    const good = { key: 'a', payload: payload('app_first_open', 'x'), ts: FIXED_NOW };
    page.storage?.setItem(ANALYTICS_OUTBOX_KEY, JSON.stringify([
      good, 'text', { key: 1, payload: {}, ts: 1 }, { key: 'b', payload: [], ts: FIXED_NOW }, { key: 'c', payload: {}, ts: '1' },
      { ...good, payload: payload('app_first_open', 'y') },
    ]));
    expect(outbox.list()).toEqual([{ ...good, payload: payload('app_first_open', 'y') }]);
    for (const text of ['{"key":"a"}', 'not json', 'null']) {
      page.storage?.setItem(ANALYTICS_OUTBOX_KEY, text);
      expect(outbox.list()).toEqual([]);
    }
  });

  it('lives in memory without local storage, and survives a storage that refuses', () => {
    const none = createFakePage();
    none.storage = null;
    const inMemory = createAnalyticsOutbox(none);
    inMemory.upsert('k', payload('onboarding_started'));
    expect(inMemory.list().map((entry) => entry.key)).toEqual(['k']);

    class RefusingStorage extends MemoryStorage {
      override getItem(): string | null {
        throw new DOMException('denied', 'SecurityError');
      }
      override setItem(): void {
        throw new DOMException('full', 'QuotaExceededError');
      }
    }
    const refusing = createFakePage();
    refusing.storage = new RefusingStorage();
    const lost = createAnalyticsOutbox(refusing);
    expect(lost.upsert('k', payload('onboarding_started', 'id'))).toEqual(payload('onboarding_started', 'id'));
    expect(lost.list()).toEqual([]);
  });

  it('flushes app_first_open first, then oldest first; a failed first open stops the flush', async () => {
    const { outbox, tick } = outboxOnPage();
    outbox.upsert('onboarding_completed', payload('onboarding_completed'));
    tick(1);
    outbox.upsert('onboarding_started', payload('onboarding_started'));
    tick(1);
    outbox.upsert('app_first_open', payload('app_first_open'));

    const tried: string[] = [];
    await outbox.flush(async (sent) => {
      tried.push(sent.event);
      return false;
    });
    expect(tried).toEqual(['app_first_open']);

    tried.length = 0;
    await outbox.flush(async (sent) => {
      tried.push(sent.event);
      if (sent.event === 'onboarding_completed') throw new Error('connection reset');
      return true;
    });
    expect(tried).toEqual(['app_first_open', 'onboarding_completed', 'onboarding_started']);
    expect(outbox.list().map((entry) => entry.key)).toEqual(['onboarding_completed']);
  });

  it('clear empties it', () => {
    const { outbox, stored } = outboxOnPage();
    outbox.upsert('k', payload('onboarding_started'));
    outbox.clear();
    expect(stored()).toEqual([]);
  });
});
