import { describe, expect, it, vi } from 'vitest';
import { createRequestStore } from '../store/createRequestStore';
import { deferred } from '../testing/deferred';
import { latestValue, settledValue } from './createMainWindowState';

function engineStatusStore(answers: (() => Promise<string>)[]) {
  const load = vi.fn(() => answers.shift()!());
  const store = createRequestStore(load);
  return { store, load, settled: settledValue(store, latestValue(store)) };
}

describe('settledValue', () => {
  it('answers a held value at once, even while a newer read is under way', async () => {
    const newer = deferred<string>();
    const { store, load, settled } = engineStatusStore([async () => 'first', () => newer.promise]);
    await store.refresh();
    void store.refresh();
    await expect(settled()).resolves.toBe('first');
    expect(load).toHaveBeenCalledTimes(2);
  });

  it('waits for the first read under way instead of answering nothing', async () => {
    const first = deferred<string>();
    const { store, load, settled } = engineStatusStore([() => first.promise]);
    void store.refresh();
    const answer = settled();
    first.resolve('ready');
    await expect(answer).resolves.toBe('ready');
    expect(load).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['never asked', false],
    ['failed before', true],
  ])('asks again when the store was %s, and rejects with the failure text when that fails too', async (_case, failedBefore) => {
    const failing = () => Promise.reject(new Error('Failed to read the engine status.'));
    const { store, load, settled } = engineStatusStore(failedBefore ? [failing, async () => 'ready', failing] : [async () => 'ready', failing]);
    if (failedBefore) await store.refresh();
    await expect(settled()).resolves.toBe('ready');

    const again = engineStatusStore([failing, failing]);
    if (failedBefore) await again.store.refresh();
    await expect(again.settled()).rejects.toThrow('Failed to read the engine status.');
    expect(load).toHaveBeenCalledTimes(failedBefore ? 2 : 1);
  });
});
