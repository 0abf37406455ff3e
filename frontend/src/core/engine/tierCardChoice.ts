// What choosing a speed tier's card does: nothing, a question first, or the change.
import type { QuorvelModel, RunnableTiers } from '../bridge/types/quorvelTypes';
import type { SpeedTier } from '../settings/settingsRecord';
import type { InterfaceTexts } from '../texts/InterfaceTexts';

export interface EngineConfirmation {
  readonly kind: 'tier-warning' | 'tier-download' | 'model-delete';
  readonly title: string;
  readonly body: string;
  readonly confirmLabel: string;
  /** The tier to change to, or the model to delete. */
  readonly target: string;
}

export type TierCardChoice = { readonly type: 'none' } | { readonly type: 'confirm'; readonly confirmation: EngineConfirmation } | { readonly type: 'change' };

export interface TierCardInputs {
  readonly tier: SpeedTier;
  readonly tiers: RunnableTiers;
  readonly selectedTier: SpeedTier;
  readonly currentModelId: string;
  readonly models: readonly QuorvelModel[];
  readonly isBusy: boolean;
}

/** The tier is the selected one and its model is the engine's current model. */
export function isTierActive({ tier, tiers, selectedTier, currentModelId }: Omit<TierCardInputs, 'models' | 'isBusy'>): boolean {
  return tier === selectedTier && tiers[tier].modelId === currentModelId && currentModelId !== '';
}

export function isTierDownloaded(tier: SpeedTier, tiers: RunnableTiers, models: readonly QuorvelModel[]): boolean {
  const { modelId, downloaded } = tiers[tier];
  const entry = models.find((model) => model.id === modelId);
  return entry === undefined ? downloaded : entry.installed;
}

export function chooseTierCard(inputs: TierCardInputs, texts: InterfaceTexts['enginePanel'], tierNames: InterfaceTexts['tiers']): TierCardChoice {
  const { tier, tiers, models } = inputs;
  if (inputs.isBusy) return { type: 'none' };
  const assignment = tiers[tier];
  const isDownloaded = isTierDownloaded(tier, tiers, models);
  if (isDownloaded && isTierActive(inputs)) return { type: 'none' };
  const name = tierNames[tier].name;
  if (!assignment.withinBudget) {
    return {
      type: 'confirm',
      confirmation: {
        kind: 'tier-warning',
        title: texts.slowTitle(name),
        body: texts.slowBody(assignment.modelId, assignment.realtimeFactor.toFixed(1), Math.round(assignment.realtimeFactor * 30)),
        confirmLabel: texts.continue,
        target: tier,
      },
    };
  }
  if (!isDownloaded) {
    const sizeLabel = models.find((model) => model.id === assignment.modelId)?.sizeLabel || texts.sizeUnknown;
    return {
      type: 'confirm',
      confirmation: {
        kind: 'tier-download',
        title: texts.downloadTierTitle(name),
        body: texts.downloadTierBody(assignment.modelId, sizeLabel),
        confirmLabel: texts.download,
        target: tier,
      },
    };
  }
  return { type: 'change' };
}

/** The model the operation marker names for `action`, exactly; null for another action or none. */
export function markedModel(marker: string, action: 'download' | 'select' | 'delete' | 'import'): string | null {
  const prefix = `${action}:`;
  return marker.startsWith(prefix) ? marker.slice(prefix.length) : null;
}
