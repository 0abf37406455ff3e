// Unit tests read any language's texts synchronously, as a page does once
// it has loaded them: every set is loaded before each test file runs.
import { displayLocales } from './displayLocales';
import { interfaceTextsLoader } from './textsForLocale';

await Promise.all(displayLocales.map((locale) => interfaceTextsLoader.load(locale)));
