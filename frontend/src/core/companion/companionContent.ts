// The small pieces of text and geometry the companion's card and pet show,
// derived from the snapshot.
import type { CompanionSnapshot } from '../bridge/types/companionTypes';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { en } from '../texts/locales/en';
import type { DictationPhase } from './buildCompanionSnapshot';

export const LEVEL_BAND_COUNT = 7;
export const silentBands: readonly number[] = Object.freeze(new Array<number>(LEVEL_BAND_COUNT).fill(0));

type CompanionTexts = InterfaceTexts['companion'];
/** The chip beside the card's title. */
export function phaseChip(phase: DictationPhase, copy: CompanionTexts = en.companion): string {
  return copy.phaseChips[phase];
}

/** The pet's accessible sentence for a phase. */
export function phaseSentence(phase: DictationPhase, copy: CompanionTexts = en.companion): string {
  return copy.phaseSentences[phase];
}

/** Elapsed recording time as mm:ss, minutes not capped; "00:00" without a start. */
export function elapsedText(now: number, startedAt: number | undefined): string {
  if (startedAt === undefined) return '00:00';
  const seconds = Math.max(0, Math.floor((now - startedAt) / 1000));
  const pad = (value: number) => String(value).padStart(2, '0');
  return `${pad(Math.floor(seconds / 60))}:${pad(seconds % 60)}`;
}

/** A level bar's height in pixels. */
export function barHeight(band: number): number {
  return Math.round(4 + Math.min(1, band) * 16);
}

/**
 * The first sentence of a text: the shortest beginning ending in ".", "!" or "?"
 * before white space or the end, or in a full-width "。", "！" or "？" (Chinese, Japanese).
 */
function firstSentence(text: string): string {
  const collapsed = text.replace(/\s+/g, ' ').trim();
  const match = /^.*?(?:[.!?](?=\s|$)|[。！？])/.exec(collapsed);
  return match ? match[0] : collapsed;
}

/** The two lines the card shows for "blocked" and "error". */
export function attentionLines(
  snapshot: Pick<CompanionSnapshot, 'summary' | 'detail'>,
  copy: CompanionTexts = en.companion,
): { message: string; action: string } {
  const sentence = firstSentence(snapshot.summary);
  const cut = sentence.length > 74 ? `${sentence.slice(0, 71).trim()}...` : sentence;
  return {
    message: cut || snapshot.detail || copy.needsAttentionSentence,
    action: snapshot.detail || copy.checkMainWindow,
  };
}
