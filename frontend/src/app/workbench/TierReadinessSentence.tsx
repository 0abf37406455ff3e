// How well this computer runs the speed tiers, in one paragraph.
import type { RunnableTiers } from '../../core/bridge/types/quorvelTypes';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { tierReadinessPieces } from '../../core/workbench/tierReadiness';

export function TierReadinessSentence({ tiers, texts }: { tiers: RunnableTiers; texts: InterfaceTexts }) {
  const pieces = tierReadinessPieces(tiers, texts);
  return (
    <p className="tier-readiness">
      {pieces.map((piece, index) => (
        <span key={index}>
          {index > 0 && ' '}
          {piece.strong ? <strong>{piece.text}</strong> : piece.text}
        </span>
      ))}
    </p>
  );
}
