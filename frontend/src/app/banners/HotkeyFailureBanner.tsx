// The alert on the main window while the system refuses a global hotkey.
import type { HotkeyFailure } from '../../core/hotkeys/createGlobalShortcutManager';
import { hotkeyFailureSentence } from '../../core/hotkeys/hotkeyFailureSentence';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { AlertIcon } from '../main/mainIcons';

export interface HotkeyFailureBannerProps {
  readonly failures: readonly HotkeyFailure[];
  readonly platform: string | undefined;
  readonly texts: InterfaceTexts;
  /** Without it, no "Try again". */
  onRetry?(): void;
  onSetShortcut(): void;
}

export function HotkeyFailureBanner({ failures, platform, texts, onRetry, onSetShortcut }: HotkeyFailureBannerProps) {
  return (
    <div className="hotkey-failure-banner" role="alert">
      <AlertIcon size={16} />
      <span>{hotkeyFailureSentence(failures, platform, texts)}</span>
      <div className="hotkey-failure-banner__actions">
        {onRetry !== undefined && (
          <button type="button" className="text-button" onClick={onRetry}>
            {texts.banners.hotkeyRetry}
          </button>
        )}
        <button type="button" className="text-button primary" onClick={onSetShortcut}>
          {texts.banners.hotkeySetShortcut}
        </button>
      </div>
    </div>
  );
}
