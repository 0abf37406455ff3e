// The compact status card.
import type { CompanionSnapshot } from '../../core/bridge/types/companionTypes';
import { attentionLines, phaseChip } from '../../core/companion/companionContent';
import { EngineBadge, HideButton, LevelBars } from './CompanionParts';

export interface CompanionCardProps {
  snapshot: CompanionSnapshot;
  bands: readonly number[];
  elapsed: string;
  onHide(): void;
}

function CardBody({ snapshot, bands, elapsed }: Omit<CompanionCardProps, 'onHide'>) {
  if (snapshot.phase === 'recording') {
    return (
      <div className="companion-card__body companion-card__body--live">
        <LevelBars bands={bands} />
        <span className="companion-timer">{elapsed}</span>
        {snapshot.recordingLine !== '' && <span className="companion-line">{snapshot.recordingLine}</span>}
      </div>
    );
  }
  if (snapshot.phase === 'blocked' || snapshot.phase === 'error') {
    const { message, action } = attentionLines(snapshot);
    return (
      <div className="companion-card__body companion-card__body--stacked">
        <span className="companion-line companion-line--strong">{message}</span>
        <span className="companion-line">{action}</span>
      </div>
    );
  }
  return (
    <div className="companion-card__body">
      <span className="companion-line">{snapshot.detail || snapshot.summary}</span>
    </div>
  );
}

export function CompanionCard({ snapshot, bands, elapsed, onHide }: CompanionCardProps) {
  return (
    <section className="companion-card">
      <header className="companion-card__head">
        <span className="companion-dot" aria-hidden="true" />
        <strong className="companion-card__title">{snapshot.title}</strong>
        <EngineBadge badge={snapshot.engineBadge} base="companion-engine-badge" />
        <span className="companion-chip">{phaseChip(snapshot.phase)}</span>
      </header>
      <CardBody snapshot={snapshot} bands={bands} elapsed={elapsed} />
      {snapshot.nextRecordingLine !== '' && <p className="companion-line companion-line--next">{snapshot.nextRecordingLine}</p>}
      {snapshot.phase === 'complete' && snapshot.transcriptPreview !== '' && (
        <p className="companion-line companion-line--preview">{snapshot.transcriptPreview}</p>
      )}
      <footer className="companion-card__foot">
        <span>{snapshot.phase === 'recording' ? 'Stop' : 'Hotkey'}</span>
        <kbd className="companion-key">{snapshot.hotkey}</kbd>
        <HideButton onHide={onHide} />
      </footer>
    </section>
  );
}
