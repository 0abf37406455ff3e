import { describe, expect, it, vi } from 'vitest';
import type { LocalTranscriptionOptions } from '../api/quorvelWrappers';
import { toCommandError } from '../bridge/commandError';
import type { TranscriptionProfile } from '../bridge/types/quorvelTypes';
import { recordedFailure, recordedFailures } from '../testing/recordedEnvelopes';
import {
  isEngineStartFailure,
  transcribeLocally,
  type LocalTranscriber,
  type LocalTranscriptionRequest,
} from './transcribeLocally';

const recording = new Blob([new Uint8Array([82, 73, 70, 70])], { type: 'audio/wav' });

/** An engine whose passes take `durationMs` on a fake clock and answer or fail by profile. */
function fakeEngine(answers: Partial<Record<TranscriptionProfile, string | { fail: unknown }>>, durationMs = 1_000) {
  let clock = 0;
  const passes: LocalTranscriptionOptions[] = [];
  const engine: LocalTranscriber = {
    now: () => clock,
    transcribe: vi.fn(async (_recording: Blob, options: LocalTranscriptionOptions) => {
      passes.push(options);
      clock += durationMs;
      const answer = answers[options.profile];
      if (answer === undefined) throw new Error(`no answer for ${options.profile}`);
      if (typeof answer === 'object') throw answer.fail;
      return answer;
    }),
  };
  return { engine, passes };
}

const request: LocalTranscriptionRequest = {
  language: 'auto',
  dictionary: [{ value: 'GitHub' }],
  snippets: [{ trigger: 'brb', replacement: 'be right back' }],
  profile: 'balanced',
};

describe('transcribeLocally', () => {
  it('sends one pass with the request and cleans up the answer in the guessed language', async () => {
    const { engine, passes } = fakeEngine({ balanced: 'um github brb' });
    const result = await transcribeLocally(engine, recording, { ...request, modelId: 'small' });
    expect(passes).toEqual([
      { modelId: 'small', language: 'auto', dictionary: [{ value: 'GitHub' }], mode: 'message', source: 'microphone', profile: 'balanced' },
    ]);
    expect(result).toEqual({
      rawText: 'um github brb',
      finalizedText: 'GitHub be right back.',
      language: 'en',
      profileUsed: 'balanced',
      fallbackUsed: false,
    });
  });

  it('sends no modelId when none is given, and honours the clean-up switches', async () => {
    const { engine, passes } = fakeEngine({ fast: 'ich bin um zehn da' });
    const result = await transcribeLocally(engine, recording, {
      ...request,
      profile: 'fast',
      processing: { autoPolish: false, spokenPunctuation: true, fillerWords: true, smartCapitalization: true },
    });
    expect(passes[0]).not.toHaveProperty('modelId');
    expect(result).toMatchObject({ finalizedText: 'ich bin um zehn da', language: 'de' });
  });

  it.each<[string, TranscriptionProfile, number, boolean]>([
    ['a balanced pass over 30 s is marked slow', 'balanced', 31_000, true],
    ['a quality pass over 30 s is marked slow', 'quality', 31_000, true],
    ['a pass of exactly 30 s does not', 'balanced', 30_000, false],
    ['a fast pass over 30 s does not', 'fast', 31_000, false],
  ])('%s', async (_case, profile, durationMs, isSlow) => {
    const { engine } = fakeEngine({ [profile]: 'hello' }, durationMs);
    const result = await transcribeLocally(engine, recording, { ...request, profile });
    expect(result.wasSlow).toBe(isSlow ? true : undefined);
    expect('wasSlow' in result).toBe(isSlow);
  });

  it('retries a failed balanced pass once with fast, not marked slow however long it took', async () => {
    const { engine, passes } = fakeEngine({ balanced: { fail: 'whisper-cli could not run: exit 1' }, fast: 'hello' }, 40_000);
    const result = await transcribeLocally(engine, recording, request);
    expect(passes.map((pass) => pass.profile)).toEqual(['balanced', 'fast']);
    expect(result).toEqual({ rawText: 'hello', finalizedText: 'Hello.', language: 'en', profileUsed: 'fast', fallbackUsed: true });
  });

  it('hands the retry’s own failure to the caller unchanged', async () => {
    const { engine, passes } = fakeEngine({ quality: { fail: 'first failure' }, fast: { fail: 'second failure' } });
    await expect(transcribeLocally(engine, recording, { ...request, profile: 'quality' })).rejects.toBe('second failure');
    expect(passes).toHaveLength(2);
  });

  it('does not retry a failed fast pass', async () => {
    const failure = toCommandError(recordedFailure('other'));
    const { engine, passes } = fakeEngine({ fast: { fail: failure } });
    await expect(transcribeLocally(engine, recording, { ...request, profile: 'fast' })).rejects.toBe(failure);
    expect(passes).toHaveLength(1);
  });
});

describe('each kind of engine failure of a balanced pass', () => {
  it.each(recordedFailures())('%s: retried with fast unless the engine could not start', async (kind, envelope) => {
    const failure = toCommandError(envelope);
    const { engine, passes } = fakeEngine({ balanced: { fail: failure }, fast: 'hello' });
    const outcome = await transcribeLocally(engine, recording, request).catch((reason: unknown) => reason);
    if (kind === 'notStarted') {
      expect(outcome).toBe(failure);
      expect(passes.map((pass) => pass.profile)).toEqual(['balanced']);
      expect(isEngineStartFailure(failure)).toBe(true);
    } else {
      expect(outcome).toMatchObject({ profileUsed: 'fast', fallbackUsed: true });
      expect(passes.map((pass) => pass.profile)).toEqual(['balanced', 'fast']);
      expect(isEngineStartFailure(failure)).toBe(false);
    }
  });

  it('the old wording alone no longer counts as an engine-start failure', () => {
    expect(isEngineStartFailure(new Error('The local engine could not start.'))).toBe(false);
    expect(isEngineStartFailure('local engine could not start')).toBe(false);
  });
});
