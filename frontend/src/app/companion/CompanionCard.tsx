// The compact status card.
import type { ReactNode } from 'react';
import type { CompanionSnapshot } from '../../core/bridge/types/companionTypes';
import { attentionLines, phaseChip } from '../../core/companion/companionContent';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { EngineBadge, HideButton } from './CompanionParts';

export interface CompanionCardProps {
  texts: InterfaceTexts;
  snapshot: CompanionSnapshot;
  /** The level bars, shown while recording. */
  levels: ReactNode;
  elapsed: string;
  onHide(): void;
}

function CardBody({ texts, snapshot, levels, elapsed }: Omit<CompanionCardProps, 'onHide'>) {
  if (snapshot.phase === 'recording') {
    return (
      <div className="companion-card__body companion-card__body--live">
        {levels}
        <span className="companion-timer">{elapsed}</span>
        {snapshot.recordingLine !== '' && <span className="companion-line">{snapshot.recordingLine}</span>}
      </div>
    );
  }
  if (snapshot.phase === 'blocked' || snapshot.phase === 'error') {
    const { message, action } = attentionLines(snapshot, texts.companion);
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

export function CompanionCard({ texts, snapshot, levels, elapsed, onHide }: CompanionCardProps) {
  return (
    <section className="companion-card">
      <header className="companion-card__head">
        <span className="companion-dot" aria-hidden="true" />
        <strong className="companion-card__title">{snapshot.title}</strong>
        <EngineBadge badge={snapshot.engineBadge} base="companion-engine-badge" />
        <span className="companion-chip">{phaseChip(snapshot.phase, texts.companion)}</span>
      </header>
      <CardBody texts={texts} snapshot={snapshot} levels={levels} elapsed={elapsed} />
      {snapshot.nextRecordingLine !== '' && <p className="companion-line companion-line--next">{snapshot.nextRecordingLine}</p>}
      {snapshot.phase === 'complete' && snapshot.transcriptPreview !== '' && (
        <p className="companion-line companion-line--preview">{snapshot.transcriptPreview}</p>
      )}
      <footer className="companion-card__foot">
        <span>{snapshot.phase === 'recording' ? texts.companionWindow.stop : texts.companionWindow.hotkey}</span>
        <kbd className="companion-key">{snapshot.hotkey}</kbd>
        <HideButton label={texts.companionWindow.hide} onHide={onHide} />
      </footer>
    </section>
  );
}
