// What the main window shows in the companion window while dictating: the
// snapshot of a phase, and the push that places, shows and updates the
// window. Pushes are numbered; an older push stops at its next step once a
// newer one has started, so the latest always wins.
import type { CompanionSnapshot } from '../bridge/types/companionTypes';
import { buildCompanionSnapshot } from '../companion/buildCompanionSnapshot';
import type { Point } from '../companion/companionPlacement';
import { resolveLanguage } from '../cleanup/guessLanguage';
import type { CompanionPush } from '../dictation/dictationPorts';
import type { DictationPhase, DictationState } from '../dictation/dictationState';
import { hotkeyLabel } from '../hotkeys/accelerator';
import type { SettingsRecord } from '../settings/settingsRecord';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { limitViewFor } from './limitViewFor';

/** The companion window as a push needs it. */
export interface CompanionWindowHandle {
  /** Moves it to the saved position when that is still on a monitor, else to its default corner. */
  place(saved: Point | null): Promise<void>;
  show(): Promise<void>;
  send(snapshot: CompanionSnapshot): Promise<void>;
  hide?(): Promise<void>;
}

export interface CompanionPushDeps {
  isDesktopShell(): boolean;
  /** The window "companion", or null when the shell has none. */
  findCompanion(): Promise<CompanionWindowHandle | null>;
  settings(): SettingsRecord;
  dictation(): DictationState;
  texts(): InterfaceTexts;
  /** The hardware profile's platform, when known. */
  platform(): string | undefined;
}

export interface CompanionPusher {
  snapshotFor(phase: DictationPhase, push: CompanionPush, enabled?: boolean): CompanionSnapshot;
  /** Resolves when the push has ended, superseded or not; failures reach the caller. */
  push(phase: DictationPhase, push: CompanionPush): Promise<void>;
  /**
   * Shows a snapshot, or hides the window for null, in the same sequence as
   * the pushes: a newer push or presentation overtakes it. Answers false when
   * there is no companion window; failures reach the caller.
   */
  present(snapshot: CompanionSnapshot | null): Promise<boolean>;
  /**
   * Sends a snapshot to the window again without showing or placing it (a
   * companion page that started after the last push); dropped once a newer
   * push or presentation has started.
   */
  resend(snapshot: CompanionSnapshot): Promise<void>;
}

export function createCompanionPusher(deps: CompanionPushDeps): CompanionPusher {
  let sequence = 0;
  let placed = false;

  function snapshotFor(phase: DictationPhase, push: CompanionPush, enabled = true): CompanionSnapshot {
    const settings = deps.settings();
    const state = deps.dictation();
    const texts = deps.texts();
    const platform = deps.platform();
    const dictationShortcut = settings.hotkeys.dictation;
    const liveText = push.liveText ?? state.liveText;
    const pasteOutcome = push.pasteOutcome !== undefined ? push.pasteOutcome : state.pasteOutcome;
    const notice = push.limitNotice !== undefined ? push.limitNotice : state.limitNotice;
    const limit = limitViewFor({ notice, phase, pasteOutcome, settings, platform, texts });
    const custom = settings.customCompanionAvatar;
    return buildCompanionSnapshot({
      enabled,
      displayMode: settings.companionDisplayMode,
      avatar: settings.companionAvatar,
      motion: settings.companionMotion,
      ...(custom !== null ? { customAvatarDataUrl: custom.dataUrl, customAvatarName: custom.name } : {}),
      phase,
      hotkey: hotkeyLabel(dictationShortcut, platform),
      liveText,
      statusMessage: push.statusMessage ?? state.statusMessage,
      pasteStatus: push.pasteStatus ?? state.pasteStatus,
      ...(pasteOutcome !== null ? { pasteOutcome } : {}),
      manualPasteKeys: hotkeyLabel('CommandOrControl+V', platform),
      ...(push.recordingStartedAt !== undefined ? { recordingStartedAt: push.recordingStartedAt } : {}),
      language: resolveLanguage(settings.language, liveText),
      selectedMode: settings.transcriptionMode,
      nimbrelLocked: settings.nimbrelLocked,
      activeEngine: push.activeEngine !== undefined ? push.activeEngine : state.activeEngine,
      ...(phase === 'blocked' && state.blockedReason !== null ? { blockedReason: state.blockedReason } : {}),
      failure: push.failure !== undefined ? push.failure : state.failure,
      // A stop that came while the microphone was still opening keeps the dictation running until it opens.
      waitingForMicrophone: phase === 'processing' && state.isDictating,
      recordingPlaceholders: [texts.dictation.recordingPlaceholderLocal, texts.dictation.recordingPlaceholderNimbrel],
      recordingLimit: limit?.companion ?? null,
      copy: texts.companion,
      displayLocale: settings.displayLocale,
    });
  }

  async function present(snapshot: CompanionSnapshot | null): Promise<boolean> {
    const mine = ++sequence;
    const companion = await deps.findCompanion();
    if (companion === null) return false;
    if (snapshot === null) {
      await companion.hide?.();
      return true;
    }
    if (!placed) {
      await companion.place(deps.settings().companionPosition);
      placed = true;
    }
    if (mine !== sequence) return true;
    await companion.show();
    if (mine !== sequence) return true;
    await companion.send(snapshot);
    return true;
  }

  return {
    snapshotFor,
    async push(phase, push) {
      if (!deps.isDesktopShell()) return;
      await present(snapshotFor(phase, push));
    },
    present,
    async resend(snapshot) {
      const current = sequence;
      const companion = await deps.findCompanion();
      if (companion !== null && current === sequence) await companion.send(snapshot);
    },
  };
}
