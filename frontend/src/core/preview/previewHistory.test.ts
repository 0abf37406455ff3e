import { describe, expect, it } from 'vitest';
import { createNativeApi } from '../api/createNativeApi';
import type { LocalSession } from '../bridge/types/serviceTypes';
import { createPreviewBridge } from './createPreviewBridge';
import { createFakePage, FIXED_NOW } from '../testing/createFakePage';
import { sampleSession } from '../testing/sampleAnswers';
import { PREVIEW_HISTORY_KEY } from './previewHistory';

function preview() {
  const page = createFakePage();
  const api = createNativeApi({ bridge: createPreviewBridge(page), page });
  const stored = () => page.storage?.getItem(PREVIEW_HISTORY_KEY) ?? null;
  const store = (value: unknown) => page.storage?.setItem(PREVIEW_HISTORY_KEY, typeof value === 'string' ? value : JSON.stringify(value));
  return { api, page, stored, store };
}

const entry = (id: string, overrides: Partial<LocalSession> = {}) => sampleSession({ id, ...overrides });
const daysAgo = (days: number) => new Date(FIXED_NOW - days * 86_400_000).toISOString();

describe('preview history repair', () => {
  it.each([
    ['not JSON', '{"id": '],
    ['a JSON object', '{}'],
    ['a JSON number', '42'],
    ['JSON null', 'null'],
  ])('a record holding %s is removed and lists empty', async (_case, text) => {
    const { api, stored, store } = preview();
    store(text);
    expect(await api.listSessions()).toEqual([]);
    expect(stored()).toBeNull();
  });

  it('an empty record lists empty and is left alone', async () => {
    const { api, stored, store } = preview();
    store('');
    expect(await api.listSessions()).toEqual([]);
    expect(stored()).toBe('');
  });

  const { rawText: _dropped, ...withoutRawText } = entry('no-raw-text');
  it.each([
    ['language "auto"', { ...entry('bad'), language: 'auto' }],
    ['no title', { ...entry('bad'), title: undefined }],
    ['an unknown mode', { ...entry('bad'), mode: 'shout' }],
    ['an unknown provider', { ...entry('bad'), provider: 'cloud' }],
    ['a text duration', { ...entry('bad'), durationSeconds: '4' }],
    ['a numeric rawText', { ...entry('bad'), rawText: 7 }],
    ['a null rawText', { ...entry('bad'), rawText: null }],
    ['a list', [entry('bad')]],
    ['null', null],
  ])('an entry with %s is dropped and the record rewritten without it', async (_case, damaged) => {
    const { api, stored, store } = preview();
    const good = [entry('a'), withoutRawText];
    store([good[0], damaged, good[1]]);
    expect(await api.listSessions()).toEqual(good);
    expect(JSON.parse(stored() ?? 'null')).toEqual(good);
  });

  it('an entry with any summary is kept: the summary is not examined, and one of another shape is listed as none', async () => {
    const { api, store, stored } = preview();
    const kept = { ...entry('a'), summary: 'not a summary object' };
    store([kept]);
    expect(await api.listSessions()).toEqual([{ ...kept, summary: null }]);
    expect(JSON.parse(stored() ?? 'null')).toEqual([kept]);
  });

  it('a record with only damaged entries is removed', async () => {
    const { api, stored, store } = preview();
    store([{ id: 1 }, 'text']);
    expect(await api.listSessions()).toEqual([]);
    expect(stored()).toBeNull();
  });

  it('a 101-entry record answers the first 100 in stored order, unsorted', async () => {
    const { api, stored, store } = preview();
    const entries = Array.from({ length: 101 }, (_, index) => entry(`s${index}`, { createdAt: daysAgo(index % 7) }));
    store(entries);
    expect((await api.listSessions()).map(({ id }) => id)).toEqual(entries.slice(0, 100).map(({ id }) => id));
    expect(JSON.parse(stored() ?? '[]')).toHaveLength(101);
  });
});

describe('preview history writes', () => {
  it('saving an id already stored replaces it and moves it to the front', async () => {
    const { api } = preview();
    for (const id of ['a', 'b', 'c']) await api.saveSession(entry(id));
    await api.saveSession(entry('a', { text: 'Edited.' }));
    const listed = await api.listSessions();
    expect(listed.map(({ id }) => id)).toEqual(['a', 'c', 'b']);
    expect(listed[0]?.text).toBe('Edited.');
  });

  it('keeps at most 100 entries, dropping the oldest saved', async () => {
    const { api, stored } = preview();
    for (let index = 0; index < 101; index += 1) await api.saveSession(entry(`s${index}`));
    const kept: LocalSession[] = JSON.parse(stored() ?? '[]');
    expect(kept).toHaveLength(100);
    expect([kept[0]?.id, kept[99]?.id]).toEqual(['s100', 's1']);
  });

  it('saves the new entry unexamined', async () => {
    const { api, stored } = preview();
    await api.saveSession({ ...entry('x'), language: 'auto' });
    expect(JSON.parse(stored() ?? '[]')[0].language).toBe('auto');
  });

  it.each([
    ['no age limit trims by count only', null, 2, ['new', 'old'], 2],
    ['30 days also drops older entries', 30, 100, ['new', 'edge'], 2],
    ['30 days and a count of 1', 30, 1, ['new'], 3],
  ])('prune: %s', async (_case, maxAgeDays, maxCount, keptIds, deleted) => {
    const { api, store } = preview();
    store([
      entry('new', { createdAt: daysAgo(1) }),
      entry('old', { createdAt: daysAgo(31) }),
      entry('edge', { createdAt: daysAgo(30) }),
      entry('ancient', { createdAt: daysAgo(400) }),
    ]);
    expect(await api.pruneSessions({ maxAgeDays, maxCount })).toEqual({ deleted });
    expect((await api.listSessions()).map(({ id }) => id)).toEqual(keptIds);
  });

  it('a prune or delete that leaves nothing removes the record; clear removes it', async () => {
    const { api, stored, store } = preview();
    store([entry('old', { createdAt: daysAgo(90) })]);
    expect(await api.pruneSessions({ maxAgeDays: 30, maxCount: 100 })).toEqual({ deleted: 1 });
    expect(stored()).toBeNull();
    await api.saveSession(entry('a'));
    await api.deleteSession('a');
    expect(stored()).toBeNull();
    await api.saveSession(entry('b'));
    await api.clearSessions();
    expect(stored()).toBeNull();
  });

  it('overlapping saves and deletes lose nothing', async () => {
    const { api } = preview();
    await api.saveSession(entry('doomed'));
    const saves = Array.from({ length: 40 }, (_, index) => api.saveSession(entry(`s${index}`)));
    await Promise.all([...saves, api.deleteSession('doomed'), api.pruneSessions({ maxAgeDays: null, maxCount: 100 })]);
    const ids = (await api.listSessions()).map(({ id }) => id);
    expect(ids).toEqual(Array.from({ length: 40 }, (_, index) => `s${39 - index}`));
  });

  it('without local storage every operation does nothing', async () => {
    const { api, page } = preview();
    page.storage = null;
    await api.saveSession(entry('a'));
    expect(await api.listSessions()).toEqual([]);
    expect(await api.pruneSessions({ maxAgeDays: 1, maxCount: 1 })).toEqual({ deleted: 0 });
    await expect(api.deleteSession('a')).resolves.toBeUndefined();
    await expect(api.clearSessions()).resolves.toBeUndefined();
  });
});
