// One speed tier as a card: name, line, model and its state.
import type { QuorvelModel, TierAssignment } from '../../core/bridge/types/quorvelTypes';
import type { SpeedTier } from '../../core/settings/settingsRecord';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';

export interface TierCardProps {
  readonly tier: SpeedTier;
  readonly assignment: TierAssignment;
  readonly model: QuorvelModel | undefined;
  readonly isActive: boolean;
  readonly isDownloaded: boolean;
  readonly isDownloading: boolean;
  readonly isBusy: boolean;
  readonly texts: InterfaceTexts;
  onChoose(): void;
}

export function TierCard({ tier, assignment, model, isActive, isDownloaded, isDownloading, isBusy, texts, onChoose }: TierCardProps) {
  const t = texts.enginePanel;
  const { name, sub } = texts.tiers[tier];
  const modelLine = model?.sizeLabel ? `${model.label} · ${model.sizeLabel}` : (model?.label ?? assignment.modelId);
  return (
    <button type="button" className="tier-card" data-tier={tier} aria-pressed={isActive} aria-label={t.tierName(name, sub)}
      disabled={isBusy} onClick={onChoose}>
      <span className="tier-card__name">{name}</span>
      <span className="tier-card__line">{sub}</span>
      <span className="tier-card__model">{modelLine}</span>
      {isActive && <span className="tier-card__badge is-active">{t.active}</span>}
      {!isActive && !isDownloaded && assignment.withinBudget && <span className="tier-card__badge">{t.tierDownload}</span>}
      {!assignment.withinBudget && <span className="tier-card__badge is-warning">{t.maySlow}</span>}
      {isDownloading && <span className="tier-card__overlay">{t.downloadingOverlay}</span>}
    </button>
  );
}
