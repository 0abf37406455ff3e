import { describe, expect, it } from 'vitest';
import type { LocalSession } from '../bridge/types/serviceTypes';
import type { HistoryRetention } from '../settings/settingsRecord';
import { createRootHarness, type AnswerTable } from '../testing/createRootHarness';
import { recordedFailure } from '../testing/recordedEnvelopes';
import * as samples from '../testing/sampleAnswers';
import { en } from '../texts/locales/en';
import { lastTranscriptAfterHistoryChange } from './historyChange';

const texts = en.mainRoot.history;
const older = samples.sampleSession({ id: 'session_old', text: 'Older text.', rawText: null });
const newer = samples.sampleSession({ id: 'session_new', text: 'Newer text.' });
const kOwnText = recordedFailure('disk').error;
const failing = (message: string) => () => {
  throw message === '' ? new Error('') : { ok: false, error: message, kind: 'disk' };
};

/** A history of two entries that the shell empties or shortens as asked. */
async function historyHarness(answers: AnswerTable = {}, retention: HistoryRetention = 'keep-100') {
  let entries: LocalSession[] = [newer, older];
  const harness = await createRootHarness({
    settings: { historyRetention: retention },
    answers: {
      list_sessions: () => entries,
      clear_sessions: () => void (entries = []),
      delete_session: (call) => void (entries = entries.filter((entry) => entry.id !== call.args['sessionId'])),
      ...answers,
    },
  });
  const markers: string[] = [];
  harness.root.state.subscribe(() => {
    const marker = harness.root.state.getSnapshot().historyOperation;
    if (marker !== markers.at(-1)) markers.push(marker);
  });
  return { ...harness, markers };
}

describe('history operations', () => {
  it('clear: the list emptied, the search cleared, paste last follows', async () => {
    const { root, markers } = await historyHarness();
    root.actions.setHistorySearch('text');
    await root.actions.clearHistory();
    expect(root.state.getSnapshot()).toMatchObject({ history: [], historySearch: '', historyOperation: '' });
    expect(root.dictation.getSnapshot()).toMatchObject({ statusMessage: texts.cleared, lastTranscript: '' });
    expect(markers).toContain('clear');
  });

  it.each([
    ['entries left behind', { clear_sessions: () => null }, texts.clearIncomplete],
    ['a failure with its text', { clear_sessions: failing(kOwnText) }, kOwnText],
    ['a failure without text', { clear_sessions: failing('') }, texts.clearFailed],
  ])('clear with %s', async (_case, answers, message) => {
    const { root } = await historyHarness(answers);
    await root.actions.clearHistory();
    expect(root.dictation.getSnapshot()).toMatchObject({ statusMessage: message, phase: 'idle' });
    expect(root.state.getSnapshot().historyOperation).toBe('');
  });

  it.each([
    ['succeeds', {}, texts.deleted, [older]],
    ['fails with its text', { delete_session: failing(kOwnText) }, kOwnText, [newer, older]],
    ['fails without text', { delete_session: failing('') }, texts.deleteFailed, [newer, older]],
  ])('delete %s', async (_case, answers, message, left) => {
    const { root, markers, bridge } = await historyHarness(answers);
    await root.actions.deleteHistoryEntry(newer.id);
    expect(bridge.calls.find((call) => call.command === 'delete_session')?.args).toEqual({ sessionId: newer.id });
    expect(root.state.getSnapshot().history).toEqual(left);
    expect(root.dictation.getSnapshot().statusMessage).toBe(message);
    expect(markers).toEqual(['delete:session_new', '']);
  });

  it.each([
    ['final text', newer, 'final', {}, 'Final text copied to clipboard.', 'Final text copied', newer.text],
    ['raw text', newer, 'raw', {}, 'Raw transcript copied to clipboard.', 'Raw transcript copied', newer.rawText],
    ['raw text of an entry without one', older, 'raw', {}, 'Raw transcript is empty.', '', null],
    ['a copy that fails with its text', newer, 'final', { copy_text: failing(kOwnText) }, kOwnText, '', newer.text],
    ['a copy that fails without text', newer, 'raw', { copy_text: failing('') }, 'Unable to copy raw transcript.', '', newer.rawText],
  ] as const)('copy: %s', async (_case, entry, kind, answers, message, pasteStatus, copied) => {
    const { root, bridge, markers } = await historyHarness(answers);
    await root.actions.copyHistoryEntry(entry, kind);
    expect(root.dictation.getSnapshot()).toMatchObject({ statusMessage: message, pasteStatus, phase: 'idle' });
    expect(bridge.calls.find((call) => call.command === 'copy_text')?.args['text'] ?? null).toBe(copied);
    expect(markers).toEqual(copied === null ? [] : [`copy:${entry.id}:${kind}`, '']);
  });

  it.each([
    ['pasted', { pasted: true, copied: true, method: 'x11-keystroke' }, texts.pastedMessage, texts.pastedStatus],
    ['only copied', { pasted: false, copied: true, method: 'clipboard' }, texts.copiedInsteadMessage, texts.copiedInsteadStatus],
  ])('paste, %s: main steps aside first and paste last takes the entry', async (_case, answer, message, pasteStatus) => {
    const { root, bridge, clock, settle } = await historyHarness({ paste_text: () => answer });
    const pasting = root.actions.pasteHistoryEntry(older);
    await settle();
    const hides = bridge.calls.filter((call) => call.command === 'plugin:window|hide');
    expect(hides.map((call) => call.args)).toEqual([{ label: 'main' }]);
    expect(bridge.calls.some((call) => call.command === 'paste_text')).toBe(false);
    clock.advance(200);
    await pasting;
    expect(bridge.calls.filter((call) => call.command === 'paste_text').map((call) => call.args)).toEqual([
      { text: older.text, expectedClipboardMarker: null },
    ]);
    expect(root.dictation.getSnapshot()).toMatchObject({ statusMessage: message, pasteStatus, lastTranscript: older.text, phase: 'idle' });
  });

  it.each([
    ['a blank final text', samples.sampleSession({ text: '  ' }), {}, texts.noFinalText],
    ['a failure with its text', newer, { paste_text: failing(kOwnText) }, kOwnText],
    ['a failure without text', newer, { paste_text: failing('') }, texts.pasteFailed],
  ])('paste with %s', async (_case, entry, answers, message) => {
    const { root, clock, settle } = await historyHarness(answers);
    const pasting = root.actions.pasteHistoryEntry(entry);
    await settle();
    clock.advance(200);
    await pasting;
    expect(root.dictation.getSnapshot()).toMatchObject({ statusMessage: message, phase: 'idle' });
    expect(root.state.getSnapshot().historyOperation).toBe('');
  });

  it('the retention change prunes at once; "off" prunes nothing', async () => {
    const { root, bridge, settle, stored } = await historyHarness();
    const prunes = () => bridge.calls.filter((call) => call.command === 'prune_sessions').map((call) => call.args);
    const before = prunes().length;
    root.actions.changeHistoryRetention('30-days');
    root.actions.changeHistoryRetention('off');
    await settle();
    expect(prunes().slice(before)).toEqual([{ maxAgeDays: 30, maxCount: 100 }]);
    expect(stored().historyRetention).toBe('off');
  });
});

describe('what paste last pastes after a history change', () => {
  it.each([
    ['history on: the newest remaining entry', 'Gone.', [newer], [older], 'keep-100', newer.text],
    ['history on, nothing left: nothing', 'Gone.', [], [newer, older], '30-days', ''],
    ['history off, the text not among the removed: kept', 'Dictated while off.', [], [newer, older], 'off', 'Dictated while off.'],
    ['history off, a removed entry had exactly that text: emptied', newer.text, [older], [newer], 'off', ''],
  ] as const)('%s', (_case, current, entries, removed, retention, expected) => {
    expect(lastTranscriptAfterHistoryChange(current, entries, removed, retention)).toBe(expected);
  });
});
