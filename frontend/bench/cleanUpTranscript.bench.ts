// Clean-up of a long dictation: about 3,000 words (some 20 minutes of speech)
// with spoken punctuation, fillers, a 200-term dictionary and 50 snippets.
// Prints the median of many runs; the goal is under 5 ms.
import { cleanUpTranscript } from '../src/core/cleanup/cleanUpTranscript';
import type { CleanupOptions } from '../src/core/cleanup/cleanupOptions';

const kWords = 3_000;
const kWarmUpRuns = 50;
const kMeasuredRuns = 300;

// A fixed-seed generator, so every run cleans the same text.
function seededRandom(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state * 1_664_525 + 1_013_904_223) >>> 0;
    return state / 2 ** 32;
  };
}

const plainWords = (
  'the we should send a report to our team before friday and then check the numbers again because ' +
  'last quarter looked different from what finance expected so please review it with care i think ' +
  'this is fine but let me know if anything is missing from the draft version three point five'
).split(' ');
const spokenExtras = ['comma', 'period', 'um', 'uh', 'you know', 'i mean', 'kind of', 'new line', 'question mark'];

const dictionary = Array.from({ length: 200 }, (_, index) => {
  const samples = ['GitHub', 'Kubernetes', 'Zoë', 'Jürgen', 'PostgreSQL', 'Москва', 'Αθήνα', '北京', 'iPhone', 'macOS'];
  return index < samples.length ? samples[index]! : `Term${index}X`;
});
const snippets = Array.from({ length: 50 }, (_, index) => ({
  trigger: index === 0 ? 'my sig' : `snip${index}`,
  replacement: index === 0 ? 'Best regards, $$Ana' : `expanded text number ${index}`,
}));

function dictationText(): string {
  const random = seededRandom(20_240_601);
  const words: string[] = [];
  while (words.length < kWords) {
    const roll = random();
    if (roll < 0.08) words.push(spokenExtras[Math.floor(random() * spokenExtras.length)]!);
    else if (roll < 0.11) words.push(dictionary[Math.floor(random() * 20)]!.toLowerCase());
    else if (roll < 0.12) words.push(snippets[Math.floor(random() * snippets.length)]!.trigger);
    else words.push(plainWords[Math.floor(random() * plainWords.length)]!);
  }
  return words.join(' ');
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 === 1 ? sorted[middle]! : (sorted[middle - 1]! + sorted[middle]!) / 2;
}

export function main(): void {
  const text = dictationText();
  const options: CleanupOptions = { language: 'en', dictionary, snippets };
  let sink = 0;
  for (let run = 0; run < kWarmUpRuns; run += 1) sink += cleanUpTranscript(text, options).length;
  const times: number[] = [];
  for (let run = 0; run < kMeasuredRuns; run += 1) {
    const started = performance.now();
    sink += cleanUpTranscript(text, options).length;
    times.push(performance.now() - started);
  }
  const wordCount = text.split(/\s+/).length;
  console.log(
    `clean-up of ${wordCount} words (${text.length} characters), ${dictionary.length} dictionary terms, ${snippets.length} snippets: ` +
      `median ${median(times).toFixed(2)} ms over ${kMeasuredRuns} runs ` +
      `(min ${Math.min(...times).toFixed(2)} ms, max ${Math.max(...times).toFixed(2)} ms; goal under 5 ms)`,
  );
  if (sink === 0) console.log('(no output)');
}
