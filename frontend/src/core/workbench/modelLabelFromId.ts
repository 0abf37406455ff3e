// Display labels of the on-device models and of the speed tiers they serve.
import type { QuorvelModel, QuorvelStatus, TierAssignment } from '../bridge/types/quorvelTypes';
import type { SpeedTier } from '../settings/settingsRecord';
import type { InterfaceTexts } from '../texts/InterfaceTexts';

/**
 * A model id as a person reads it: "large-v3-turbo-q5_0" → "Large v3 Turbo Q5 0".
 * A leading "ggml-" goes; "v2"/"v3" stay lower-case and quantisations
 * ("q8") are written upper-case.
 */
export function modelLabelFromId(modelId: string): string {
  return modelId
    .replace(/^ggml-/i, '')
    .split(/[-_]/)
    .filter((part) => part !== '')
    .map((part) => {
      if (/^v[23]$/i.test(part)) return part.toLowerCase();
      if (/^q\d+$/i.test(part)) return part.toUpperCase();
      return part.charAt(0).toUpperCase() + part.slice(1);
    })
    .join(' ');
}

export interface TierLabelSources {
  readonly models: readonly QuorvelModel[];
  readonly selectedModel: QuorvelModel | null;
  readonly status: Pick<QuorvelStatus, 'modelId' | 'modelName'>;
  readonly tierNames: InterfaceTexts['tiers'];
}

/** The label shown for a speed tier: its model's own label, else the engine's name for it, else one made from the id, else the tier's name. */
export function tierModelLabel(tier: SpeedTier, assignment: Pick<TierAssignment, 'modelId'>, sources: TierLabelSources): string {
  const { modelId } = assignment;
  const model =
    sources.models.find((entry) => entry.id === modelId) ??
    (sources.selectedModel?.id === modelId ? sources.selectedModel : undefined);
  if (model !== undefined && model.label !== '') return model.label;
  if (sources.status.modelId === modelId && sources.status.modelName !== '') return sources.status.modelName;
  if (modelId !== '') return modelLabelFromId(modelId);
  return sources.tierNames[tier].name;
}
