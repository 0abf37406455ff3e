// The sentence that tells how well this computer runs the speed tiers.
import type { RunnableTiers } from '../bridge/types/quorvelTypes';
import type { InterfaceTexts } from '../texts/InterfaceTexts';

/** One piece of the sentence; a tier name the reader should notice is `strong`. */
export interface SentencePiece {
  readonly text: string;
  readonly strong?: boolean;
}

/**
 * The readiness sentence for calibrated tiers, in pieces joined by single
 * blanks: the medium tier first (its name strong), then the other tiers
 * within budget, then a warning about the quality tier when it is not.
 */
export function tierReadinessPieces(tiers: Pick<RunnableTiers, 'fast' | 'medium' | 'slow'>, texts: InterfaceTexts): SentencePiece[] {
  const t = texts.mainShell;
  const names = texts.tiers;
  const medium = { text: names.medium.name, strong: true };
  const pieces: SentencePiece[] = tiers.medium.withinBudget
    ? [{ text: t.readinessSmoothBefore }, medium, { text: t.readinessSmoothAfter }]
    : [{ text: t.readinessSlowBefore }, medium, { text: t.readinessSlowAfter }];
  const others = (['fast', 'slow'] as const).filter((tier) => tiers[tier].withinBudget).map((tier) => names[tier].name);
  pieces.push({ text: others.length > 0 ? t.readinessAlso(others) : t.readinessOthersSlow });
  if (!tiers.slow.withinBudget) pieces.push({ text: t.readinessQualitySlow(names.slow.name) });
  return pieces;
}
