// The main window's hotkey registration as the user reads it: one status
// line, the failures for the banner, and the status message about a lost
// hotkey. Retries and focus attempts are `keepHotkeysRegistered`'s.
import type { Clock } from '../clock/clock';
import { bindDictationHotkeys, hotkeyBindings } from '../dictation/bindDictationHotkeys';
import type { DictationController } from '../dictation/createDictationController';
import { ownFailureText } from '../dictation/failures';
import type { GlobalShortcutManager, HotkeyFailure, HotkeyUpdateResult } from '../hotkeys/createGlobalShortcutManager';
import type { HotkeySettings } from '../hotkeys/hotkeySettings';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { keepHotkeysRegistered } from './keepHotkeysRegistered';
import { shortcutLabel } from './mainRootReads';

type HotkeyTexts = InterfaceTexts['mainRoot']['hotkeys'];

/** What one answer of the registration shows. */
export interface HotkeyOutcome {
  readonly status: string;
  readonly failures: readonly HotkeyFailure[];
  /** A message for the status line; null leaves it. */
  readonly message: string | null;
  /** A status message about a lost hotkey is over. */
  readonly clearsHotkeyMessage: boolean;
}

/** Whether a status message is about a hotkey that could not be had. */
export function isHotkeyMessage(message: string): boolean {
  const text = message.toLowerCase();
  return text.includes('hotkey') && (text.includes('unavailable') || text.includes('could not') || text.includes('unable to reserve'));
}

// The shell's failure texts name a shortcut as stored ("CommandOrControl+Shift+V").
function withLabels(message: string, shortcuts: readonly string[]): string {
  return shortcuts.reduce((text, shortcut) => (shortcut === '' ? text : text.split(shortcut).join(shortcutLabel(shortcut))), message);
}

export function hotkeyOutcome(
  result: HotkeyUpdateResult | { readonly failedWith: unknown },
  hotkeys: HotkeySettings,
  texts: HotkeyTexts,
): HotkeyOutcome {
  if ('failedWith' in result) {
    const bindings = hotkeyBindings(hotkeys);
    const own = ownFailureText(result.failedWith).trim();
    const message = own !== '' ? withLabels(own, bindings.map((binding) => binding.shortcut)) : texts.registrationFailedFallback;
    const failures = bindings.map((binding) => ({ ...binding, message }));
    return { status: texts.registrationFailed, failures, message, clearsHotkeyMessage: false };
  }
  const failures = result.failures.map((failure) => ({ ...failure, message: withLabels(failure.message, [failure.shortcut]) }));
  const dictationLabel = shortcutLabel(hotkeys.dictation);
  if (failures.some((failure) => failure.role === 'dictation')) {
    return { status: texts.dictationUnavailable, failures, message: null, clearsHotkeyMessage: false };
  }
  const pasteLast = failures.find((failure) => failure.role === 'pasteLast');
  if (pasteLast !== undefined) {
    return {
      status: texts.readyPasteLastUnavailable(dictationLabel),
      failures,
      message: texts.pasteLastUnavailable(shortcutLabel(pasteLast.shortcut)),
      clearsHotkeyMessage: false,
    };
  }
  return { status: texts.ready(dictationLabel), failures, message: null, clearsHotkeyMessage: true };
}

export interface HotkeyRegistrationDeps {
  readonly clock: Clock;
  readonly manager: Pick<GlobalShortcutManager, 'update'>;
  readonly controller: Pick<DictationController, 'hotkeyInputs' | 'onHotkeyAction'>;
  isDesktopShell(): boolean;
  hotkeys(): HotkeySettings;
  isOnboardingCompleted(): boolean;
  onWindowFocus(handler: () => void): () => void;
  texts(): HotkeyTexts;
  /** The status line and the failures; null keeps the failures shown. */
  show(status: string, failures: readonly HotkeyFailure[] | null): void;
  /** The status line's current message and its change. */
  statusMessage(): string;
  showStatusMessage(message: string): void;
}

export interface HotkeyRegistration {
  /** Registers afresh: at start, for new shortcuts, at the end of the onboarding and for a retry by hand. */
  restart(): void;
  dispose(): void;
}

export function followHotkeyRegistration(deps: HotkeyRegistrationDeps): HotkeyRegistration {
  if (!deps.isDesktopShell()) {
    deps.show(deps.texts().webPreviewOnly, []);
    return { restart: () => {}, dispose: () => {} };
  }
  const wanted = () => (deps.isOnboardingCompleted() ? hotkeyBindings(deps.hotkeys()) : []);
  const keeper = keepHotkeysRegistered({
    clock: deps.clock,
    // Nothing wanted hands the manager an empty list, releasing what it holds.
    attempt: () =>
      wanted().length === 0
        ? deps.manager.update([], () => {})
        : bindDictationHotkeys(deps.manager, deps.controller, deps.hotkeys),
    onWindowFocus: deps.onWindowFocus,
    onResult(result) {
      if (wanted().length === 0) return;
      const outcome = hotkeyOutcome(result, deps.hotkeys(), deps.texts());
      deps.show(outcome.status, outcome.failures);
      if (outcome.message !== null) deps.showStatusMessage(outcome.message);
      else if (outcome.clearsHotkeyMessage && isHotkeyMessage(deps.statusMessage())) deps.showStatusMessage('');
    },
  });

  return {
    restart() {
      const texts = deps.texts();
      if (!deps.isOnboardingCompleted()) deps.show(texts.completeSetup, []);
      else if (wanted().length === 0) deps.show(texts.noneConfigured, []);
      else deps.show(texts.registering, null);
      keeper.restart();
    },
    dispose: () => keeper.dispose(),
  };
}
