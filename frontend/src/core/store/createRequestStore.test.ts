import { describe, expect, it, vi } from 'vitest';
import { createRequestStore } from './createRequestStore';
import { createStore } from './createStore';
import { deferred } from '../testing/deferred';
import { textsForLocale } from '../texts/textsForLocale';

describe('createStore', () => {
  it('notifies subscribers only when the reducer returns a new state', () => {
    const store = createStore((count: number, step: number) => (step === 0 ? count : count + step), 0);
    const listener = vi.fn();
    const unsubscribe = store.subscribe(listener);
    store.dispatch(0);
    store.dispatch(2);
    expect([store.getSnapshot(), listener.mock.calls.length]).toEqual([2, 1]);
    unsubscribe();
    store.dispatch(1);
    expect(listener).toHaveBeenCalledTimes(1);
  });
});

describe('createRequestStore', () => {
  it('goes from pending to ready, keeping the snapshot stable between changes', async () => {
    const store = createRequestStore(async () => '0.3.61');
    const first = store.getSnapshot();
    expect(store.getSnapshot()).toBe(first);
    await store.refresh();
    expect(store.getSnapshot()).toMatchObject({ status: 'ready', value: '0.3.61' });
  });

  const korean = () => textsForLocale('ko').failures.somethingWentWrong;
  it.each<[string, unknown, string, (() => string)?]>([
    ['a native error text', 'Command quorvel_status not found', 'Command quorvel_status not found'],
    ['an Error raised in the page', new Error('Quorvel requires the desktop app runtime.'), 'Quorvel requires the desktop app runtime.'],
    ['a value without text', { code: 1 }, 'Something went wrong.'],
    ['a value without text, in the display language', { code: 1 }, korean(), korean],
    ['a native error text, whatever the display language', 'Command quorvel_status not found', 'Command quorvel_status not found', korean],
  ])('keeps %s as the failure message', async (_case, reason, message, failureText) => {
    const store = createRequestStore(() => Promise.reject(reason), failureText);
    await store.refresh();
    expect(store.getSnapshot()).toMatchObject({ status: 'failed', message });
  });

  it('drops the answer of a request that a newer one superseded', async () => {
    const answers = [deferred<string>(), deferred<string>()];
    let asked = 0;
    const store = createRequestStore(() => answers[asked++]!.promise);
    const older = store.refresh();
    const newer = store.refresh();
    answers[1]!.resolve('new');
    await newer;
    answers[0]!.resolve('old');
    await older;
    expect(store.getSnapshot()).toMatchObject({ status: 'ready', value: 'new' });
  });

  describe('revalidate', () => {
    const status = (model: string) => ({ ready: true, model });

    it('keeps the ready value shown while asking, and the very snapshot when the answer is equal', async () => {
      const answer = deferred<{ ready: boolean; model: string }>();
      const answers = [Promise.resolve(status('tiny')), answer.promise];
      const store = createRequestStore(() => answers.shift()!);
      await store.refresh();
      const ready = store.getSnapshot();
      const listener = vi.fn();
      store.subscribe(listener);
      const asked = store.revalidate();
      expect(store.getSnapshot()).toBe(ready);
      answer.resolve(status('tiny'));
      await asked;
      expect([store.getSnapshot(), listener.mock.calls.length]).toEqual([ready, 0]);
    });

    it.each<[string, () => Promise<{ ready: boolean; model: string }>, string]>([
      ['takes a changed answer', () => Promise.resolve(status('base')), 'base'],
      ['drops a failure and keeps the value', () => Promise.reject(new Error('Command quorvel_status not found')), 'tiny'],
    ])('%s', async (_case, second, model) => {
      const answers = [() => Promise.resolve(status('tiny')), second];
      const store = createRequestStore(() => answers.shift()!());
      await store.refresh();
      await store.revalidate();
      expect(store.getSnapshot()).toMatchObject({ status: 'ready', value: { model } });
    });

    it('is a refresh before any value is ready, and loses to a newer request', async () => {
      const late = deferred<string>();
      const answers = [Promise.reject(new Error('busy')), Promise.resolve('first'), late.promise, Promise.resolve('newest')];
      const store = createRequestStore(() => answers.shift()!);
      await store.revalidate();
      expect(store.getSnapshot()).toMatchObject({ status: 'failed', message: 'busy' });
      await store.revalidate();
      expect(store.getSnapshot()).toMatchObject({ status: 'ready', value: 'first' });
      const background = store.revalidate();
      await store.refresh();
      late.resolve('stale');
      await background;
      expect(store.getSnapshot()).toMatchObject({ status: 'ready', value: 'newest' });
    });
  });
});
