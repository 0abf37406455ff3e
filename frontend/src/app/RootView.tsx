import { lazy, Suspense } from 'react';
import type { AppCore } from '../core/app/createAppCore';
import type { WindowLabel } from '../core/bridge/nativeBridge';
import type { PreviewView } from './preview/previewViews';

// Each role's view is its own chunk: the always-resident companion loads only
// what it renders, never the main window's screens.
const MainWindow = lazy(() => import('./main/MainWindow'));
const CompanionWindow = lazy(() => import('./companion/CompanionWindow'));
const PreviewEntry = lazy(() => import('./preview/PreviewEntry'));

export interface RootViewProps {
  windowLabel: WindowLabel;
  core: AppCore;
  /** A test entry of the browser preview (?view=...), or null. */
  previewView?: PreviewView | null;
  search?: string;
}

export function RootView({ windowLabel, core, previewView = null, search = '' }: RootViewProps) {
  let view;
  if (previewView !== null && !core.isDesktopShell()) view = <PreviewEntry core={core} view={previewView} search={search} />;
  else view = windowLabel === 'companion' ? <CompanionWindow core={core} /> : <MainWindow core={core} />;
  return <Suspense fallback={null}>{view}</Suspense>;
}
