import { describe, expect, it } from 'vitest';
import { interfaceTexts } from '../texts/allInterfaceTexts';
import { textsForLocale } from '../texts/textsForLocale';
import { nimbrelErrorText, nimbrelReplyErrorText, withRetryAdvice } from './nimbrelErrorText';

const kLocalAdvice = ' Try again, or switch to Local if you need the transcript now.';
const kHestoraAdvice = ' Try again, or switch to Hestora if you need the transcript now.';
const kCouldNotFinish = `Nimbrel could not finish this recording.${kLocalAdvice}`;

describe('nimbrelReplyErrorText', () => {
  it.each<[string, Record<string, unknown>, string, string]>([
    ['transcription failed', { error: 'nimbrel_transcription_failed', message: 'ignored' }, 'en', kCouldNotFinish],
    ['unreadable audio, code padded', { error: ' invalid_nimbrel_audio ' }, 'en',
      'Nimbrel could not read this recording. Try recording again; if it repeats, switch to Local.'],
    ['automatic language refused', { error: 'invalid_nimbrel_request', message: 'ignored' }, 'auto',
      'Nimbrel service rejected automatic language detection. Update Sevanto, then try again. Switch to Local if you need the transcript now.'],
    // The refusal compares the code as received; the padded one falls through to the code sentence.
    ['a padded request code with "auto"', { error: ' invalid_nimbrel_request ' }, 'auto',
      `Nimbrel could not finish this recording (invalid nimbrel request).${kLocalAdvice}`],
    ['the request code with another language: the message decides', { error: 'invalid_nimbrel_request', message: 'Bad  audio\n' }, 'de',
      `Bad audio${kLocalAdvice}`],
    ['the request code with another language and no message', { error: 'invalid_nimbrel_request' }, 'de',
      `Nimbrel could not finish this recording (invalid nimbrel request).${kLocalAdvice}`],
    ['a message of two words with two spaces and a line break', { message: 'Quota  exceeded\n' }, 'en', `Quota exceeded${kLocalAdvice}`],
    ['a message containing "try" is left alone', { message: 'Not available in your country.' }, 'en', 'Not available in your country.'],
    ['a message containing "retry" is left alone', { message: 'Please retry later.' }, 'en', 'Please retry later.'],
    ['a message advising Local is left alone', { message: 'Busy; Switch To Local.' }, 'en', 'Busy; Switch To Local.'],
    ['a blank message falls through to the code', { error: 'nimbrel_unavailable', message: '   ' }, 'en',
      `Nimbrel could not finish this recording (nimbrel unavailable).${kLocalAdvice}`],
    ['an error that is no text', { error: 42 }, 'en', kCouldNotFinish],
    ['no keys at all', {}, 'en', kCouldNotFinish],
  ])('%s', (_case, reply, language, expected) => {
    expect(nimbrelReplyErrorText(reply, language)).toBe(expected);
  });
});

describe('withRetryAdvice', () => {
  it('collapses white space and gives the fixed sentence for nothing', () => {
    expect(withRetryAdvice(' \n ')).toBe(kCouldNotFinish);
    expect(withRetryAdvice('  Rate\tlimited ')).toBe(`Rate limited${kLocalAdvice}`);
  });
});

describe('nimbrelErrorText', () => {
  it.each<[string, string, string]>([
    ['a transport failure gets the Hestora advice', "Couldn't reach the Nimbrel service. Check your internet connection and try again.",
      `Couldn't reach the Nimbrel service. Check your internet connection and try again.${kHestoraAdvice}`],
    ['a service message passed on for its "try"', 'Please retry later.', `Please retry later.${kHestoraAdvice}`],
    ['nothing', ' \n', `Nimbrel could not finish this recording.${kHestoraAdvice}`],
    ['white space collapsed', 'Slow\n\n down', `Slow down${kHestoraAdvice}`],
    ['a sentence naming Hestora', 'Use hestora instead.', 'Use hestora instead.'],
  ])('%s', (_case, message, expected) => {
    expect(nimbrelErrorText(message)).toBe(expected);
  });

  it.each(Object.entries(interfaceTexts))('shows the %s reply sentences that advise Local unchanged', (_locale, texts) => {
    for (const reply of [
      { error: 'nimbrel_transcription_failed' },
      { error: 'invalid_nimbrel_audio' },
      { error: 'invalid_nimbrel_request' },
      { error: 'nimbrel_unavailable' },
      {},
    ]) {
      const sentence = nimbrelReplyErrorText(reply, 'auto', texts.nimbrel);
      expect(nimbrelErrorText(sentence, texts.nimbrel)).toBe(sentence);
    }
  });
});

describe('the display language', () => {
  const { nimbrel: ja } = textsForLocale('ja');
  it.each<[string, () => string, string]>([
    ['a known code', () => nimbrelReplyErrorText({ error: 'invalid_nimbrel_audio' }, 'en', ja), ja.unreadableAudio],
    ['an unknown code', () => nimbrelReplyErrorText({ error: 'nimbrel_busy' }, 'en', ja), ja.couldNotFinishWithCode('nimbrel busy')],
    ['a service message', () => withRetryAdvice('Quota exceeded', ja), `Quota exceeded ${ja.retryAdvice}`],
    ['the main window sentence', () => nimbrelErrorText(' ', ja), ja.couldNotFinishHestora],
  ])('words %s in it', (_case, text, expected) => {
    expect(text()).toBe(expected);
    expect(expected).not.toMatch(/could not/);
  });
});
