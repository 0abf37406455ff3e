import type { InterfaceTexts } from '../texts/InterfaceTexts';
import type { Engine } from './dictationState';

export type DictationTexts = InterfaceTexts['dictation'];

/** What the live text shows while a recording runs, until a transcript replaces it. */
export function recordingPlaceholder(texts: DictationTexts, engine: Engine): string {
  return engine === 'nimbrel' ? texts.recordingPlaceholderNimbrel : texts.recordingPlaceholderLocal;
}

export function transcribingMessage(texts: DictationTexts, engine: Engine): string {
  return engine === 'nimbrel' ? texts.transcribingNimbrel : texts.transcribingLocal;
}
