// Start at login, chosen in the onboarding or in the prompt on the dictation
// view: the choice is stored as pending and applied until the system takes it.
import type { NativeApi } from '../api/createNativeApi';
import type { LaunchAtLoginState } from '../bridge/types/shellTypes';
import type { SettingsStore } from '../settings/createSettingsStore';

// The answers after which asking again would change nothing.
const kSettled: ReadonlySet<LaunchAtLoginState> = new Set(['enabled', 'requiresApproval', 'disabledByWindows']);

export interface LaunchAtLoginDeps {
  readonly native: Pick<NativeApi, 'setLaunchAtLogin'>;
  readonly settings: Pick<SettingsStore, 'readStored' | 'writeStored'>;
  isDesktopShell(): boolean;
  /** The root's ask-later flag. */
  showPrompt(askLater: boolean): void;
  whileAlive<Value>(pending: Promise<Value>): Promise<Value>;
}

export function createLaunchAtLogin(deps: LaunchAtLoginDeps) {
  const { settings } = deps;

  /** A failure or any other answer leaves it pending, without a message, for the next start. */
  async function applyPendingLaunchAtLogin(): Promise<void> {
    if (!deps.isDesktopShell() || !settings.readStored().launchAtLoginPending) return;
    try {
      const state = await deps.whileAlive(deps.native.setLaunchAtLogin(true));
      if (kSettled.has(state)) settings.writeStored({ launchAtLoginPending: false });
    } catch {
      // tried again at the next start
    }
  }

  return {
    applyPendingLaunchAtLogin,
    chooseInOnboarding(enabled: boolean) {
      if (deps.isDesktopShell()) settings.writeStored({ launchAtLoginPending: enabled });
    },
    /** Asks on the dictation view, after an onboarding that ended with Nimbrel. */
    askLater() {
      if (!deps.isDesktopShell()) return;
      settings.writeStored({ launchAtLoginAskLater: true });
      deps.showPrompt(true);
    },
    async answerPrompt(accept: boolean): Promise<void> {
      settings.writeStored({ launchAtLoginAskLater: false });
      deps.showPrompt(false);
      if (!accept) return;
      settings.writeStored({ launchAtLoginPending: true });
      await applyPendingLaunchAtLogin();
    },
  };
}
