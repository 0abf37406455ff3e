// Which speed tier holds a model, and the tiers after one tier was measured.
import type { RunnableTiers } from '../bridge/types/quorvelTypes';
import { speedTiers, type SpeedTier } from '../settings/settingsRecord';

/** The real-time factor each tier may take, the engine's own budgets. */
export const tierBudget: Readonly<Record<SpeedTier, number>> = { fast: 1, medium: 2, slow: 4 };

/** The selected tier when it holds the model, else the first that does; null for none or an empty id. */
export function tierForModel(modelId: string, tiers: RunnableTiers, selected: SpeedTier): SpeedTier | null {
  if (modelId === '') return null;
  if (tiers[selected].modelId === modelId) return selected;
  return speedTiers.find((tier) => tiers[tier].modelId === modelId) ?? null;
}

/** `now` is the measurement's time. */
export function withMeasuredTier(tiers: RunnableTiers, tier: SpeedTier, factor: number, now: number): RunnableTiers {
  return {
    ...tiers,
    [tier]: { ...tiers[tier], realtimeFactor: factor, predicted: false, downloaded: true, withinBudget: factor <= tierBudget[tier] },
    benchmarkedAt: new Date(now).toISOString(),
  };
}
