import type { ReactElement } from 'react';
import type { AppCore } from '../core/app/createAppCore';
import type { WindowLabel } from '../core/bridge/nativeBridge';
import { createSettingsStorage } from '../core/settings/settingsStorage';
import { interfaceTextsLoader } from '../core/texts/textsForLocale';
import type { PreviewView } from './preview/previewViews';

export interface RootViewProps {
  windowLabel: WindowLabel;
  core: AppCore;
  /** A test entry of the browser preview (?view=...), or null. */
  previewView?: PreviewView | null;
  search?: string;
}

/**
 * The page's root view, its module loaded first. Each role's view is its own
 * chunk: the always-resident companion loads only what it renders, never the
 * main window's screens. Loaded before the first render rather than behind a
 * Suspense boundary, which reveals a view no sooner than 300 ms after its
 * (empty) fallback. The saved display language's texts load alongside, so
 * the main window's first paint is in the user's language; the companion
 * shows the language its snapshots name, and only starts that load early.
 */
export async function loadRootView({ windowLabel, core, previewView = null, search = '' }: RootViewProps): Promise<ReactElement> {
  const texts = interfaceTextsLoader.load(savedDisplayLocale());
  if (previewView !== null && !core.isDesktopShell()) {
    const [{ default: PreviewEntry }] = await Promise.all([
      import('./preview/PreviewEntry'),
      texts,
      interfaceTextsLoader.load(new URLSearchParams(search).get('locale')),
    ]);
    return <PreviewEntry core={core} view={previewView} search={search} />;
  }
  if (windowLabel === 'companion') {
    const { default: CompanionWindow } = await import('./companion/CompanionWindow');
    return <CompanionWindow core={core} />;
  }
  const [{ default: MainWindow }] = await Promise.all([import('./main/MainWindow'), texts]);
  return <MainWindow core={core} />;
}

/** The display language the settings hold; the main window reads the same record when it builds its root. */
function savedDisplayLocale(): string {
  return createSettingsStorage(() => (typeof localStorage === 'undefined' ? null : localStorage)).load().displayLocale;
}
