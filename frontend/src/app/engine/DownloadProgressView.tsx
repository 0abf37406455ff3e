// A download's bar, sizes, time left and speed, with its cancel button.
import type { DownloadTrackerState } from '../../core/engine/trackDownloadProgress';
import { formatModelSize } from '../../core/engine/downloadFormat';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';

export interface DownloadProgressViewProps {
  readonly download: DownloadTrackerState;
  readonly texts: InterfaceTexts['enginePanel'];
  onCancel(): void;
}

export function DownloadProgressView({ download, texts, onCancel }: DownloadProgressViewProps) {
  const { progress, estimate } = download;
  const isTotalKnown = progress.totalBytes > 0;
  let line = formatModelSize(progress.receivedBytes);
  if (isTotalKnown) line += ` / ${formatModelSize(progress.totalBytes)}`;
  if (estimate.timeLeft !== null) line += ` · ${estimate.timeLeft}`;
  if (estimate.speed !== null) line += ` · ${estimate.speed}`;
  if (progress.source === 'upstream') line += ` ${texts.viaBackup}`;
  return (
    <div className="download-progress">
      {isTotalKnown ? (
        <progress className="download-progress__bar" value={progress.receivedBytes} max={progress.totalBytes} />
      ) : (
        <progress className="download-progress__bar" />
      )}
      <div className="download-progress__row">
        <span className="download-progress__line" data-received={progress.receivedBytes} data-total={progress.totalBytes}>
          {line}
        </span>
        <button type="button" className="text-button" disabled={download.cancelRequested} onClick={onCancel}>
          {download.cancelRequested ? texts.cancelling : texts.cancelDownload}
        </button>
      </div>
    </div>
  );
}
