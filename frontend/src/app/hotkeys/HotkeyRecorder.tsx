import { useEffect, useRef, useState } from 'react';
import { hotkeyPlatformOf } from '../../core/hotkeys/accelerator';
import type { ShortcutProbeResult } from '../../core/hotkeys/createGlobalShortcutManager';
import { createHotkeyRecorder, recorderButtonText, type HotkeyRecorderTexts } from '../../core/hotkeys/createHotkeyRecorder';
import { useStore } from '../useStore';

export interface HotkeyRecorderProps {
  label: string;
  /** The current accelerator, shown unchanged. */
  value: string;
  reservedShortcuts?: readonly string[];
  onChange: (accelerator: string) => void;
  probeShortcut?: (accelerator: string) => Promise<ShortcutProbeResult>;
  /** The hardware profile's platform; detected from the browser when absent. */
  platform?: string;
  /** The display language's hotkey texts. */
  texts: HotkeyRecorderTexts;
}

/** One hotkey row: the label, the accelerator, an error line and the Change button. */
export function HotkeyRecorder({ label, value, reservedShortcuts, onChange, probeShortcut, platform, texts }: HotkeyRecorderProps) {
  // The recorder outlives each render; it reads the latest props.
  const latest = useRef({ reservedShortcuts, onChange, probeShortcut, platform, texts });
  latest.current = { reservedShortcuts, onChange, probeShortcut, platform, texts };
  const [recorder] = useState(() =>
    createHotkeyRecorder({
      get reservedShortcuts() {
        return latest.current.reservedShortcuts;
      },
      onChange: (accelerator) => latest.current.onChange(accelerator),
      get probeShortcut() {
        return latest.current.probeShortcut;
      },
      get platform() {
        return hotkeyPlatformOf(latest.current.platform);
      },
      get texts() {
        return latest.current.texts;
      },
    }),
  );
  const state = useStore(recorder);
  const isCapturing = state.mode !== 'idle';

  useEffect(() => () => recorder.stop(), [recorder]);

  useEffect(() => {
    if (!isCapturing) return;
    // Capture phase on the window: the recorder sees every key press before
    // any other handler, and nothing else acts on it.
    const onKeyDown = (event: KeyboardEvent) => {
      event.preventDefault();
      event.stopImmediatePropagation();
      recorder.handleKeyPress(event);
    };
    window.addEventListener('keydown', onKeyDown, true);
    return () => window.removeEventListener('keydown', onKeyDown, true);
  }, [recorder, isCapturing]);

  return (
    <div className="hotkey-recorder">
      <span className="hotkey-recorder__label">{label}</span>
      <kbd className="hotkey-recorder__value">{value}</kbd>
      <button
        type="button"
        className="text-button"
        disabled={state.mode === 'checking'}
        onClick={() => recorder.start()}
      >
        {recorderButtonText(texts, state.mode)}
      </button>
      <p className="field-feedback" aria-live="polite">
        {state.error ?? ''}
      </p>
    </div>
  );
}
