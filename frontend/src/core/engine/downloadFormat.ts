// Sizes, failure texts and neighbours of the on-device models, as the engine
// panel and the onboarding write them.
import type { QuorvelModel, RunnableTiers } from '../bridge/types/quorvelTypes';
import { speedTiers } from '../settings/settingsRecord';
import type { InterfaceTexts } from '../texts/InterfaceTexts';

const kBytesPerMb = 1_048_576;
const kBytesPerGb = 1_073_741_824;
const kDetailsMarker = '\nDetails: ';

/** "142 MB" below a gigabyte, "1.6 GB" from there; a size that rounds to 1024 MB is written "1.0 GB". */
export function formatModelSize(bytes: number): string {
  const megabytes = Math.round(bytes / kBytesPerMb);
  if (megabytes >= 1024) return `${(bytes / kBytesPerGb).toFixed(1)} GB`;
  return `${megabytes} MB`;
}

/** A rate in bytes per millisecond as "12.3 MB/s". */
export function formatSpeed(bytesPerMs: number): string {
  return `${((bytesPerMs * 1000) / kBytesPerMb).toFixed(1)} MB/s`;
}

/** The headline before a "Details: " line and the detail after it; null detail without one. */
export function splitDownloadError(text: string): { headline: string; detail: string | null } {
  const at = text.indexOf(kDetailsMarker);
  if (at < 0) return { headline: text, detail: null };
  return { headline: text.slice(0, at), detail: text.slice(at + kDetailsMarker.length) };
}

/** The model just before `modelId` in catalogue order (smallest first); null when first or absent. */
export function smallerModelThan(models: readonly QuorvelModel[], modelId: string): QuorvelModel | null {
  const at = models.findIndex((model) => model.id === modelId);
  return at > 0 ? models[at - 1]! : null;
}

export function ramLabel(memoryBytes: number | null | undefined, texts: InterfaceTexts['enginePanel']): string {
  if (memoryBytes === null || memoryBytes === undefined || memoryBytes === 0) return texts.ramUnknown;
  return texts.ram(Math.round(memoryBytes / kBytesPerGb));
}

/** The names of the tiers (fast, medium, slow) that hold the model, joined by ", ". */
export function tierNamesFor(modelId: string, tiers: RunnableTiers, names: InterfaceTexts['tiers']): string {
  return speedTiers
    .filter((tier) => tiers[tier].modelId === modelId)
    .map((tier) => names[tier].name)
    .join(', ');
}
