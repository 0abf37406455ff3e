// What the companion window asks of the main window: to hide itself until the
// next dictation, to show the main window (or its settings), and to keep the
// position the user dragged it to.
import { ignoreFailure } from '../dictation/failures';
import type { SettingsStore } from '../settings/createSettingsStore';
import type { AppCore } from './createAppCore';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { en } from '../texts/locales/en';

export const COMPANION_HIDDEN_MESSAGE = en.characters.hiddenUntilNextDictation;

export interface CompanionRequestOptions {
  readonly core: Pick<AppCore, 'listen' | 'windows' | 'isDesktopShell'>;
  readonly settings: Pick<SettingsStore, 'change'>;
  showStatusMessage(message: string): void;
  openSettingsView(): void;
  /** The companion asked to stay hidden until the next dictation. */
  onHideRequested?(): void;
  /** The companion's page has started listening (also again after a reload). */
  onCompanionReady?(): void;
  /** The current display language's texts; English when none is given. */
  texts?(): InterfaceTexts['characters'];
}

/** Shows, un-minimises and focuses the main window. */
export async function showMainWindow(core: Pick<AppCore, 'windows'>): Promise<void> {
  const main = await core.windows.findWindow('main');
  if (main === null) return;
  await main.show();
  await main.unminimize();
  await main.setFocus();
}

/** Listens until the answer is called; nothing outside the desktop shell. */
export function followCompanionRequests(options: CompanionRequestOptions): () => void {
  const { core, settings, showStatusMessage, openSettingsView } = options;
  if (!core.isDesktopShell()) return () => {};
  const showMain = () => showMainWindow(core);
  const releases = [
    core.listen('companion-hide-requested', () => {
      options.onHideRequested?.();
      showStatusMessage(options.texts?.().hiddenUntilNextDictation ?? COMPANION_HIDDEN_MESSAGE);
      ignoreFailure(() => core.windows.findWindow('companion').then((companion) => companion?.hide()));
    }),
    core.listen('companion-show-main', () => ignoreFailure(showMain)),
    core.listen('companion-open-settings', () => {
      openSettingsView();
      ignoreFailure(showMain);
    }),
    core.listen('companion-ready', () => options.onCompanionReady?.()),
    core.listen('companion-position-changed', ({ x, y }) => {
      if (Number.isFinite(x) && Number.isFinite(y)) settings.change({ companionPosition: { x: Math.round(x), y: Math.round(y) } });
    }),
  ];
  return () => releases.forEach((release) => release());
}
