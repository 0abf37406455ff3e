import type { ReactElement } from 'react';
import type { AppCore } from '../core/app/createAppCore';
import type { WindowLabel } from '../core/bridge/nativeBridge';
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
 * (empty) fallback.
 */
export async function loadRootView({ windowLabel, core, previewView = null, search = '' }: RootViewProps): Promise<ReactElement> {
  if (previewView !== null && !core.isDesktopShell()) {
    const { default: PreviewEntry } = await import('./preview/PreviewEntry');
    return <PreviewEntry core={core} view={previewView} search={search} />;
  }
  if (windowLabel === 'companion') {
    const { default: CompanionWindow } = await import('./companion/CompanionWindow');
    return <CompanionWindow core={core} />;
  }
  const { default: MainWindow } = await import('./main/MainWindow');
  return <MainWindow core={core} />;
}
