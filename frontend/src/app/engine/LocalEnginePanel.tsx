// The on-device engine's panel: recommendation, confirmations, tier cards,
// the running download, the smaller-model offer, the catalogue and the
// engine's own status line.
import { useEffect, useState } from 'react';
import type { HardwareProfile, QuorvelModel, QuorvelStatus, RunnableTiers } from '../../core/bridge/types/quorvelTypes';
import type { RecalibrationStatus } from '../../core/app/mainRootTypes';
import { isDownloadShown, type DownloadTracker } from '../../core/engine/trackDownloadProgress';
import { createEnginePanel, type EnginePanelOperations } from '../../core/engine/createEnginePanel';
import { ramLabel, smallerModelThan } from '../../core/engine/downloadFormat';
import { isTierActive, isTierDownloaded, markedModel } from '../../core/engine/tierCardChoice';
import { speedTiers, type SpeedTier } from '../../core/settings/settingsRecord';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { useStore } from '../useStore';
import { DownloadProgressView } from './DownloadProgressView';
import { RefreshIcon } from './engineIcons';
import { ModelCatalog } from './ModelCatalog';
import { TierCard } from './TierCard';

export interface LocalEnginePanelProps {
  readonly status: QuorvelStatus;
  readonly models: readonly QuorvelModel[];
  readonly hardware: HardwareProfile | null;
  readonly tiers: RunnableTiers;
  readonly marker: string;
  readonly selectedTier: SpeedTier;
  readonly recalibration: { readonly status: RecalibrationStatus; readonly error: string };
  readonly canChooseFile: boolean;
  readonly texts: InterfaceTexts;
  readonly operations: EnginePanelOperations & {
    rerunCalibration(): Promise<void>;
    refreshNativeStatus(): Promise<void>;
    reopenOnboarding(): void;
  };
  trackDownloadProgress(): DownloadTracker;
}

export function LocalEnginePanel(props: LocalEnginePanelProps) {
  const { status, models, hardware, tiers, marker, selectedTier, recalibration, texts, operations } = props;
  const t = texts.enginePanel;
  const [downloads] = useState(props.trackDownloadProgress);
  const [panel] = useState(() => createEnginePanel({ operations, downloads, texts: () => texts }));
  useEffect(() => downloads.listen(), [downloads]);

  const downloadingId = markedModel(marker, 'download');
  useEffect(() => downloads.follow(downloadingId), [downloads, downloadingId]);
  const download = useStore(downloads);
  const panelState = useStore(panel);

  const isBusy = marker !== '';
  const currentModelId = status.modelId;
  const view = { tiers, selectedTier, currentModelId, models, isBusy };
  const labelOf = (id: string) => models.find((model) => model.id === id)?.label ?? id;
  const medium = tiers.medium.modelId !== '' ? labelOf(tiers.medium.modelId) : hardware?.recommendedModelId || '—';
  const hardwareLine = hardware === null ? '' : ' · ' + t.hardwareLine(hardware.cpuCores, ramLabel(hardware.memoryTotalBytes, t));
  const isMeasuring = recalibration.status === 'measuring';
  const smaller = download.failedModelId !== null && !isDownloadShown(download) && !isBusy ? smallerModelThan(models, download.failedModelId) : null;
  const confirmation = panelState.confirmation;

  return (
    <section className="engine-panel" aria-label={t.sectionLabel}>
      <div className="engine-card engine-recommendation">
        <h3>{t.recommendedTitle}</h3>
        <p className="engine-recommendation__model">
          <strong>{medium}</strong>
          {hardwareLine}
        </p>
        <div className="engine-recommendation__actions">
          <button type="button" className="text-button" disabled={isMeasuring || isBusy} onClick={() => void operations.rerunCalibration()}>
            {isMeasuring ? t.measuring : t.rerun}
          </button>
          <button type="button" className="text-button" disabled={isBusy} onClick={() => void operations.refreshNativeStatus()}>
            <RefreshIcon />
            {t.refresh}
          </button>
          <button type="button" className="link-button" disabled={isBusy} onClick={() => operations.reopenOnboarding()}>
            {t.wizard}
          </button>
        </div>
        {recalibration.status === 'error' && (
          <p className="engine-alert" role="alert">
            {recalibration.error}
          </p>
        )}
      </div>

      {confirmation !== null && (
        <div className="inline-confirm" role="dialog" aria-labelledby="engine-confirm-title">
          <strong id="engine-confirm-title">{confirmation.title}</strong>
          <p>{confirmation.body}</p>
          <div className="inline-confirm-actions">
            <button type="button" className="text-button" onClick={() => panel.dismissConfirmation()}>
              {t.cancel}
            </button>
            <button type="button" className="text-button primary" onClick={() => void panel.confirm()}>
              {confirmation.confirmLabel}
            </button>
          </div>
        </div>
      )}

      <div className="tier-cards">
        {speedTiers.map((tier) => (
          <TierCard key={tier} tier={tier} assignment={tiers[tier]} model={models.find((model) => model.id === tiers[tier].modelId)}
            isActive={isTierActive({ tier, tiers, selectedTier, currentModelId })}
            isDownloaded={isTierDownloaded(tier, tiers, models)}
            isDownloading={downloadingId === tiers[tier].modelId}
            isBusy={isBusy} texts={texts} onChoose={() => void panel.chooseTier(tier, view)} />
        ))}
      </div>

      {isDownloadShown(download) && download.modelId !== null && (
        <div className="engine-card engine-download">
          <p>{t.downloadingModel(labelOf(download.modelId))}</p>
          <DownloadProgressView download={download} texts={t} onCancel={() => downloads.cancel()} />
        </div>
      )}

      {smaller !== null && (
        <div className="engine-card engine-offer">
          <p>{t.smallerOffer(smaller.label, smaller.sizeLabel)}</p>
          <button type="button" className="text-button" onClick={() => void panel.download(smaller.id)}>
            {t.downloadModel(smaller.label)}
          </button>
        </div>
      )}

      <ModelCatalog models={models} tiers={tiers} marker={marker} panel={panel} panelState={panelState}
        canChooseFile={props.canChooseFile} texts={texts} />

      <p className="engine-panel__status">{status.message}</p>
    </section>
  );
}
