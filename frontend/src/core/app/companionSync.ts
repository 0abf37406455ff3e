// Keeps the companion window in step with the main window's state: shown
// with the current snapshot, hidden while switched off or hidden until the
// next dictation. Shares one sequence with the controller's pushes, so the
// newest of them shows.
import type { DictationController } from '../dictation/createDictationController';
import { failureTextOr } from '../dictation/failures';
import type { SettingsStore } from '../settings/createSettingsStore';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import type { CompanionPusher } from './companionPush';

export interface CompanionSyncDeps {
  readonly companion: Pick<CompanionPusher, 'snapshotFor' | 'present' | 'resend'>;
  readonly dictation: Pick<DictationController, 'getSnapshot' | 'showStatusMessage'>;
  readonly settings: Pick<SettingsStore, 'getSnapshot' | 'change'>;
  isDesktopShell(): boolean;
  isHidden(): boolean;
  setHidden(hidden: boolean): void;
  isAlive(): boolean;
  texts(): InterfaceTexts['mainRoot']['companion'];
}

export function createCompanionSync(deps: CompanionSyncDeps) {
  const { dictation, settings } = deps;

  function snapshot(enabled: boolean) {
    const { phase, recordingStartedAt } = dictation.getSnapshot();
    return deps.companion.snapshotFor(phase, recordingStartedAt !== null ? { recordingStartedAt } : {}, enabled);
  }

  function failed(reason: unknown, fallback: string, onlyWhenQuiet: boolean) {
    if (!deps.isAlive()) return;
    if (onlyWhenQuiet && dictation.getSnapshot().statusMessage !== '') return;
    dictation.showStatusMessage(failureTextOr(reason, fallback));
  }

  return {
    sync(): void {
      if (!deps.isDesktopShell() || !deps.isAlive()) return;
      const enabled = settings.getSnapshot().companionEnabled;
      const shown = enabled && !deps.isHidden() ? snapshot(true) : null;
      deps.companion.present(shown).catch((reason: unknown) => failed(reason, deps.texts().syncFailed, true));
    },

    /** The companion's page has started: it gets what it would show, and is neither shown nor hidden. */
    resend(): void {
      if (!deps.isDesktopShell() || !deps.isAlive()) return;
      if (!settings.getSnapshot().companionEnabled || deps.isHidden()) return;
      deps.companion.resend(snapshot(true)).catch((reason: unknown) => failed(reason, deps.texts().syncFailed, true));
    },

    /** The sidebar's mascot: the companion on again and shown now. */
    async showFromSidebar(): Promise<void> {
      settings.change({ companionEnabled: true });
      deps.setHidden(false);
      dictation.showStatusMessage('');
      if (!deps.isDesktopShell()) return;
      try {
        const found = await deps.companion.present(snapshot(true));
        if (!found && deps.isAlive()) dictation.showStatusMessage(deps.texts().windowUnavailable);
      } catch (reason) {
        failed(reason, deps.texts().showFailed, false);
      }
    },
  };
}
