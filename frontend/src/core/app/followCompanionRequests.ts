// What the companion window asks of the main window: to hide itself until the
// next dictation, to show the main window (or its settings), and to keep the
// position the user dragged it to.
import { ignoreFailure } from '../dictation/failures';
import type { SettingsStore } from '../settings/createSettingsStore';
import type { AppCore } from './createAppCore';
import { en } from '../texts/locales/en';

export const COMPANION_HIDDEN_MESSAGE = en.characters.hiddenUntilNextDictation;

export interface CompanionRequestOptions {
  readonly core: Pick<AppCore, 'listen' | 'windows' | 'isDesktopShell'>;
  readonly settings: Pick<SettingsStore, 'change'>;
  showStatusMessage(message: string): void;
  openSettingsView(): void;
}

/** Listens until the answer is called; nothing outside the desktop shell. */
export function followCompanionRequests({ core, settings, showStatusMessage, openSettingsView }: CompanionRequestOptions): () => void {
  if (!core.isDesktopShell()) return () => {};
  const showMain = async () => {
    const main = await core.windows.findWindow('main');
    if (main === null) return;
    await main.show();
    await main.unminimize();
    await main.setFocus();
  };
  const releases = [
    core.listen('companion-hide-requested', () => {
      showStatusMessage(COMPANION_HIDDEN_MESSAGE);
      ignoreFailure(() => core.windows.findWindow('companion').then((companion) => companion?.hide()));
    }),
    core.listen('companion-show-main', () => ignoreFailure(showMain)),
    core.listen('companion-open-settings', () => {
      openSettingsView();
      ignoreFailure(showMain);
    }),
    core.listen('companion-position-changed', ({ x, y }) => {
      if (Number.isFinite(x) && Number.isFinite(y)) settings.change({ companionPosition: { x: Math.round(x), y: Math.round(y) } });
    }),
  ];
  return () => releases.forEach((release) => release());
}
