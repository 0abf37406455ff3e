// Pieces the card and the pet share: the engine badge, the level bars and
// the Hide button.
import type { EngineBadge as EngineBadgeValue } from '../../core/bridge/types/companionTypes';
import { barHeight } from '../../core/companion/companionContent';
import { CloudUploadIcon, CrossIcon, LockIcon, ShieldCheckIcon } from './companionIcons';

export function EngineBadge({ badge, base, isDecorative = false }: { badge: EngineBadgeValue; base: string; isDecorative?: boolean }) {
  return (
    <span
      className={`${base} ${base}--${badge.tone}`}
      title={badge.aria}
      aria-label={isDecorative ? undefined : badge.aria}
      aria-hidden={isDecorative ? true : undefined}
    >
      {badge.tone === 'nimbrel' ? <CloudUploadIcon /> : <ShieldCheckIcon />}
      {badge.tone === 'local-locked' && <LockIcon />}
      <span className="companion-badge-label">{badge.label}</span>
    </span>
  );
}

export function LevelBars({ bands }: { bands: readonly number[] }) {
  return (
    <span className="companion-levels" aria-hidden="true">
      {bands.map((band, index) => (
        <span key={index} className="companion-level" style={{ height: `${barHeight(band)}px` }} />
      ))}
    </span>
  );
}

export function HideButton({ label, onHide, withIcon = false }: { label: string; onHide(): void; withIcon?: boolean }) {
  return (
    <button type="button" className="companion-hide" data-no-gesture onClick={onHide}>
      {withIcon && <CrossIcon />}
      {label}
    </button>
  );
}
