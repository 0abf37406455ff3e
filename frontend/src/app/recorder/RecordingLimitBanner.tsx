// The main window's banner for a recording-length notice.
import type { RecordingLimitView } from '../../core/recorder/recordingLimitView';

export interface RecordingLimitBannerProps {
  view: RecordingLimitView;
  dismissLabel: string;
  onDismiss(): void;
}

export function RecordingLimitBanner({ view, dismissLabel, onDismiss }: RecordingLimitBannerProps) {
  return (
    <div className={`recording-limit-banner${view.tone === 'warning' ? ' is-warning' : ''}`} role="status" aria-live="polite">
      <span>{view.banner}</span>
      {view.dismissible && (
        <button type="button" className="text-button" onClick={onDismiss}>
          {dismissLabel}
        </button>
      )}
    </div>
  );
}
