import { describe, expect, it } from 'vitest';
import { cleanUpTranscript } from './cleanUpTranscript';
import { ALL_CLEANUP_SWITCHES_ON, type CleanupOptions, type LocalProcessing } from './cleanupOptions';
import type { DictationLanguage } from './dictationLanguages';

interface CleanupCase {
  name: string;
  text: string;
  expected: string;
  language?: DictationLanguage;
  dictionary?: string[];
  snippets?: { trigger: string; replacement: string }[];
  switches?: Partial<LocalProcessing>;
}

function clean({ text, language = 'en', dictionary = [], snippets = [], switches = {} }: Omit<CleanupCase, 'name' | 'expected'>) {
  const options: CleanupOptions = { language, dictionary, snippets, processing: { ...ALL_CLEANUP_SWITCHES_ON, ...switches } };
  return cleanUpTranscript(text, options);
}

function runCases(cases: CleanupCase[]) {
  it.each(cases)('$name', (row) => {
    expect(clean(row)).toBe(row.expected);
  });
}

describe('the worked examples', () => {
  runCases([
    { name: 'spoken commas, periods, line breaks and questions', text: 'hello comma world period new line how are you question mark',
      expected: 'Hello, world.\nHow are you?' },
    { name: 'fillers go with the commas and spaces after them', text: 'um so I mean we should uh go', expected: 'So we should go.' },
    { name: 'the filler rule is blind to meaning', text: 'a kind of magic', expected: 'A magic.' },
    // The literal rule gave "Version 3. 5 is out.": a dictated number split in two.
    { name: 'a decimal number keeps its point tight', text: 'version 3.5 is out', expected: 'Version 3.5 is out.' },
    { name: 'an ellipsis becomes one full stop', text: 'wait...', expected: 'Wait.' },
    { name: 'a closing full stop follows a colon', text: 'Dear team:', expected: 'Dear team:.' },
    { name: 'an apostrophe loses the space before it', text: "he said 'hi'", expected: "He said'hi'." },
    { name: 'the lone i and sentence starts', text: "sure i think i'm right", expected: "Sure I think I'm right." },
    { name: 'the lone i without smart capitalisation', text: "sure i think i'm right", switches: { smartCapitalization: false },
      expected: "sure I think I'm right." },
    { name: 'Chinese: spoken comma, filler, no spaces at marks, closing mark', text: '我们开会 逗号 然后 明天见', language: 'zh',
      expected: '我们开会，明天见。' },
    // The English fillers are English words only: Korean keeps "um" as spoken.
    { name: 'Korean: closing full stop, no capitalisation, no English fillers', text: 'hello um 안녕하세요', language: 'ko',
      expected: 'hello um 안녕하세요.' },
    { name: 'without polish only trimming and snippets', text: '  hello brb  ', switches: { autoPolish: false },
      snippets: [{ trigger: 'brb', replacement: 'be right back' }], expected: 'hello be right back' },
    { name: 'a dictionary spelling', text: 'i pushed it to github', dictionary: ['GitHub'], expected: 'I pushed it to GitHub.' },
    { name: 'not inside a longer word', text: 'all the githubs', dictionary: ['GitHub'], expected: 'All the githubs.' },
    { name: 'a term ending in a mark matches only before a word character', text: 'c++ is fine, c++x too',
      dictionary: ['C++'], expected: 'C++ is fine, C++x too.' },
    { name: 'a Chinese trigger inside Chinese text does not match', text: '我们开会', language: 'zh',
      snippets: [{ trigger: '开会', replacement: '会议' }], expected: '我们开会。' },
    // Chinese characters are letters: a trigger standing alone between spaces is a whole word.
    { name: 'a Chinese trigger standing alone matches', text: '我们 开会', language: 'zh',
      snippets: [{ trigger: '开会', replacement: '会议' }], expected: '我们 会议。' },
    { name: 'no dictionary spellings in Chinese', text: 'github 好', language: 'zh', dictionary: ['GitHub'], expected: 'github 好。' },
    { name: 'no dictionary spellings in Japanese', text: 'github です', language: 'ja', dictionary: ['GitHub'], expected: 'github です。' },
    { name: 'no dictionary spellings in Korean', text: 'github 입니다', language: 'ko', dictionary: ['GitHub'], expected: 'github 입니다.' },
    { name: 'no dictionary spellings without smart capitalisation', text: 'use github', dictionary: ['GitHub'],
      switches: { smartCapitalization: false }, expected: 'use github.' },
    { name: 'a replacement of "$$" inserts one "$"', text: 'pay usd now', snippets: [{ trigger: 'usd', replacement: '$$' }],
      expected: 'Pay $ now.' },
    { name: 'an empty transcript', text: '', expected: '' },
  ]);
});

describe('empty and blank input', () => {
  const blank = '  \n\t \n ';
  it.each([
    ['all switches on', {}],
    ['without polish', { autoPolish: false }],
    ['without any switch', { autoPolish: false, spokenPunctuation: false, fillerWords: false, smartCapitalization: false }],
  ])('is empty with %s, also in Chinese and with rules to apply', (_case, switches) => {
    for (const language of ['en', 'zh'] as const) {
      for (const text of ['', blank]) {
        expect(clean({ text, language, switches, dictionary: ['GitHub'], snippets: [{ trigger: 'x', replacement: 'y' }] })).toBe('');
      }
    }
  });
  it('a text made only of commands and fillers cleans up to nothing', () => {
    expect(clean({ text: 'um uh you know' })).toBe('');
  });
});

describe('spoken punctuation', () => {
  runCases([
    { name: 'every English command', text: 'one comma two period three full stop four question mark five exclamation mark six colon ' +
        'seven semicolon eight dash nine new paragraph ten',
      expected: 'One, two. Three. Four? Five! Six: seven; eight - nine\n\nTen.' },
    { name: 'in any case', text: 'hello COMMA world Period', expected: 'Hello, world.' },
    { name: 'only as whole words', text: 'the commander periodically dashes', expected: 'The commander periodically dashes.' },
    { name: 'the English table in German text', text: 'hallo comma welt', language: 'de', expected: 'Hallo, welt.' },
    // Only the CJK marks lose their spaces in CJK text.
    { name: 'the English table in Chinese text', text: '你好 comma 世界', language: 'zh', expected: '你好 , 世界。' },
    { name: 'every Chinese command', text: '第一 逗号 第二 句号 第三 问号 第四 感叹号 第五 冒号 第六 换行 第七 新段落 第八', language: 'zh',
      expected: '第一，第二。第三？第四！第五：第六\n第七\n\n第八。' },
    { name: 'Chinese commands inside words', text: '我说逗号好', language: 'zh', expected: '我说，好。' },
    // A line break right after a CJK mark is spacing the rules remove.
    { name: 'every Japanese command', text: 'はい 読点 そうです 句点 改行 本当 疑問符', language: 'ja', expected: 'はい、そうです。本当？' },
    { name: 'Japanese line break between words', text: '一行目 改行 二行目', language: 'ja', expected: '一行目\n二行目。' },
    { name: 'the Chinese table is not used for Japanese', text: '逗号です', language: 'ja', expected: '逗号です。' },
    { name: 'switched off', text: 'hello comma world', switches: { spokenPunctuation: false }, expected: 'Hello comma world.' },
  ]);
});

describe('fillers', () => {
  runCases([
    { name: 'English: um and uh with extra letters, erm, ah', text: 'Umm, uhhh, erm, ah well ummmm okay', expected: 'Well okay.' },
    { name: 'English: kind of, you know, i mean in any case', text: 'You know, it was Kind Of fine, I MEAN really',
      expected: 'It was fine, really.' },
    { name: 'English: not inside words', text: 'human umbrella ahead uhlan', expected: 'Human umbrella ahead uhlan.' },
    { name: 'German keeps "um" (a word there)', text: 'wir treffen uns um zehn', language: 'de', expected: 'Wir treffen uns um zehn.' },
    { name: 'Portuguese keeps "um"', text: 'eu tenho um carro', language: 'pt', expected: 'Eu tenho um carro.' },
    { name: 'French keeps "you know"', text: 'il a dit you know', language: 'fr', expected: 'Il a dit you know.' },
    { name: 'Vietnamese keeps "ah"', text: 'ah vâng', language: 'vi', expected: 'Ah vâng.' },
    { name: 'Chinese: each filler before a space, a mark or the end', text: '嗯 我们 呃 那个 就是 然后，走吧 然后', language: 'zh',
      expected: '我们，走吧。' },
    { name: 'Chinese: not at the start of a longer word', text: '那个人 就是他', language: 'zh', expected: '那个人 就是他。' },
    { name: 'Chinese: not after another character', text: '我们然后走', language: 'zh', expected: '我们然后走。' },
    { name: 'Japanese: each filler before a space, a mark or the end', text: 'えっと 明日 あの 行きます その', language: 'ja',
      expected: '明日 行きます。' },
    { name: 'Japanese: before the comma', text: 'あの、すみません', language: 'ja', expected: '、すみません。' },
    { name: 'Japanese: not inside a word', text: 'あのね そのまま', language: 'ja', expected: 'あのね そのまま。' },
    { name: 'switched off', text: 'um okay', switches: { fillerWords: false }, expected: 'Um okay.' },
  ]);
});

describe('spacing and punctuation', () => {
  runCases([
    { name: 'runs of spaces and tabs, spaces around line breaks', text: 'a  \t b \n  c', expected: 'A b\nC.' },
    { name: 'no space before marks, one after', text: 'yes , no ;maybe !really ?fine', expected: 'Yes, no; maybe! Really? Fine.' },
    { name: 'repeated commas and full stops collapse, other marks each take a space', text: 'so,, well.... what!!',
      expected: 'So, well. What! !' },
    { name: 'three or more line breaks become two', text: 'a\n\n\n\nb', expected: 'A\n\nB.' },
    { name: 'times and thousands stay tight', text: 'at 10:30 we sold 1,000 units for 2.5 each', expected: 'At 10:30 we sold 1,000 units for 2.5 each.' },
    { name: 'a mark between a digit and a letter still takes a space', text: 'page 3.next item 4,then', expected: 'Page 3. Next item 4, then.' },
    { name: 'other marks between digits still take a space', text: '3;4 and 5?6', expected: '3; 4 and 5? 6.' },
    { name: 'apostrophes take no space around them', text: "rock ' n ' roll", expected: "Rock'n'roll." },
    { name: 'a closing mark after a question stays', text: 'really?', expected: 'Really?' },
    { name: 'a full-width closing mark stays', text: 'done！', expected: 'Done！' },
    { name: 'Japanese closes with 。', text: 'はい', language: 'ja', expected: 'はい。' },
    { name: 'CJK: no whitespace around CJK marks, single spaces elsewhere', text: '你好 ，  世界 。 \n\n\n 再见', language: 'zh',
      expected: '你好，世界。再见。' },
    { name: 'CJK: three line breaks become two', text: '你好\n\n\n\n再见', language: 'zh', expected: '你好\n\n再见。' },
  ]);
});

describe('capitalisation', () => {
  runCases([
    { name: 'after sentence marks and line breaks', text: 'one. two! three? four\nfive\n\nsix', expected: 'One. Two! Three? Four\nFive\n\nSix.' },
    { name: 'accented and non-Latin letters keep their case', text: 'élan. ёлка. ok', language: 'fr', expected: 'élan. ёлка. Ok.' },
    { name: 'the English i-words in any case', text: "well i'M sure i'll go, i'd say i've", expected: "Well I'M sure I'll go, I'd say I've." },
    { name: 'i inside words stays', text: 'hi i ski', expected: 'Hi I ski.' },
    // "i" is the Italian plural article: capitalising it is a mistake.
    { name: 'Italian keeps its article i', text: 'sono i ragazzi', language: 'it', expected: 'Sono i ragazzi.' },
    { name: 'other languages keep a lone i too', text: 'ok i think', language: 'nl', expected: 'Ok i think.' },
    { name: 'no sentence starts without smart capitalisation', text: 'one. two', switches: { smartCapitalization: false },
      expected: 'one. two.' },
  ]);
});

describe('dictionary spellings', () => {
  runCases([
    { name: 'accented terms are whole words', text: 'zoë met jürgen and zoëy', dictionary: ['Zoë', 'Jürgen'],
      expected: 'Zoë met Jürgen and zoëy.' },
    { name: 'a term next to accented letters is not a whole word', text: 'met zoë', dictionary: ['ZO'], expected: 'Met zoë.' },
    { name: 'Cyrillic terms, case-insensitive, not inside words', text: 'we flew to москва, not москвария', dictionary: ['Москва'],
      expected: 'We flew to Москва, not москвария.' },
    { name: 'Greek terms', text: 'from αθήνα to ΑΘΉΝΑ', dictionary: ['Αθήνα'], expected: 'From Αθήνα to Αθήνα.' },
    { name: 'a Chinese term among Latin words', text: 'visit 北京 today', dictionary: ['北京'], expected: 'Visit 北京 today.' },
    { name: 'in the dictation of another language', text: 'ich nutze kubernetes', language: 'de', dictionary: ['Kubernetes'],
      expected: 'Ich nutze Kubernetes.' },
    { name: 'multi-word terms and digits', text: 'on macos 15 and mac os', dictionary: ['macOS 15', 'Mac OS'],
      expected: 'On macOS 15 and Mac OS.' },
    { name: 'in list order, trimmed, empty ones skipped', text: 'new york yorkshire', dictionary: ['  ', ' New York ', 'YORK'],
      expected: 'New YORK yorkshire.' },
    { name: 'pattern characters match literally', text: 'a+b or aab', dictionary: ['A+B'], expected: 'A+B or aab.' },
    // The spacing rule has already split "node.js" by the time spellings are restored.
    { name: 'a term the spacing has split no longer matches', text: 'node.js', dictionary: ['Node.js'], expected: 'Node. Js.' },
    { name: 'after sentence capitalisation, which it may undo', text: 'iphone sales', dictionary: ['iPhone'], expected: 'iPhone sales.' },
    { name: 'a term holding "$&" inserts the match', text: 'use abc', dictionary: ['[$&]'], expected: 'Use abc.' },
  ]);
});

describe('snippets', () => {
  runCases([
    { name: 'whole words, any case, after the polish', text: 'thanks SIG', snippets: [{ trigger: 'sig', replacement: 'best regards, ana' }],
      expected: 'Thanks best regards, ana.' },
    { name: 'not inside a word', text: 'signal', snippets: [{ trigger: 'sig', replacement: 'x' }], expected: 'Signal.' },
    { name: 'in list order, each seeing the last one’s output', text: 'aa',
      snippets: [{ trigger: 'aa', replacement: 'bb' }, { trigger: 'bb', replacement: 'cc' }], expected: 'cc.' },
    { name: 'empty triggers are skipped, others trimmed', text: 'go home',
      snippets: [{ trigger: '   ', replacement: 'X' }, { trigger: ' home ', replacement: 'to the office' }], expected: 'Go to the office.' },
    { name: 'pattern characters in triggers match literally', text: 'a.b axb (c)', switches: { autoPolish: false },
      snippets: [{ trigger: 'a.b', replacement: 'dot' }, { trigger: 'axb', replacement: 'ex' }], expected: 'dot ex (c)' },
    { name: '"$&" is the match', text: 'the price', snippets: [{ trigger: 'price', replacement: 'cost ($&)' }], expected: 'The cost (price).' },
    { name: '"$`" and "$\'" are the text before and after', text: 'a mid b', switches: { autoPolish: false },
      snippets: [{ trigger: 'mid', replacement: "[$`|$']" }], expected: 'a [a | b] b' },
    { name: 'any other "$" stays as written', text: 'fee', switches: { autoPolish: false },
      snippets: [{ trigger: 'fee', replacement: 'US$5 $1 $<x> $' }], expected: 'US$5 $1 $<x> $' },
    { name: '"$$$&" is a dollar and the match', text: 'ten', switches: { autoPolish: false },
      snippets: [{ trigger: 'ten', replacement: '$$$&' }], expected: '$ten' },
    { name: 'expanded text is not polished', text: 'addr', snippets: [{ trigger: 'addr', replacement: 'main st.  , nowhere' }],
      expected: 'main st.  , nowhere.' },
    { name: 'the result is trimmed', text: 'x', snippets: [{ trigger: 'X.', replacement: '  ' }, { trigger: 'x', replacement: ' y ' }],
      expected: 'y .' },
    { name: 'accented triggers', text: 'café crème', language: 'fr', snippets: [{ trigger: 'crème', replacement: 'au lait' }],
      expected: 'Café au lait.' },
    { name: 'in Japanese between spaces', text: 'よろしく お願い', language: 'ja', snippets: [{ trigger: 'よろしく', replacement: 'どうも' }],
      expected: 'どうも お願い。' },
  ]);
});
