// The sentence of the banner that reports global hotkeys the system refused.
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import type { HotkeyFailure } from './createGlobalShortcutManager';
import { hotkeyLabel } from './accelerator';

/**
 * The dictation failure first, else the Paste Last one; the chosen failure's
 * own message follows. Shortcuts are written with the platform's labels.
 */
export function hotkeyFailureSentence(failures: readonly HotkeyFailure[], platform: string | undefined, texts: InterfaceTexts): string {
  const t = texts.mainShell;
  const dictation = failures.find((failure) => failure.role === 'dictation');
  const pasteLast = failures.find((failure) => failure.role === 'pasteLast');
  let sentence = t.hotkeyAnyFailed;
  let chosen: HotkeyFailure | undefined;
  if (dictation !== undefined) {
    chosen = dictation;
    sentence = t.hotkeyDictationFailed(hotkeyLabel(dictation.shortcut, platform));
  } else if (pasteLast !== undefined) {
    chosen = pasteLast;
    sentence = t.hotkeyPasteLastFailed(hotkeyLabel(pasteLast.shortcut, platform));
  }
  const message = chosen?.message.trim() ?? '';
  return message === '' ? sentence : `${sentence} ${message}`;
}
