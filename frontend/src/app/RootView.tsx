import { lazy, Suspense } from 'react';
import type { AppCore } from '../core/app/createAppCore';
import type { WindowLabel } from '../core/bridge/nativeBridge';

// Each role's view is its own chunk: the always-resident companion loads only
// what it renders, never the main window's screens.
const MainWindow = lazy(() => import('./main/MainWindow'));
const CompanionWindow = lazy(() => import('./companion/CompanionWindow'));

export interface RootViewProps {
  windowLabel: WindowLabel;
  core: AppCore;
}

export function RootView({ windowLabel, core }: RootViewProps) {
  return (
    <Suspense fallback={null}>
      {windowLabel === 'companion' ? <CompanionWindow core={core} /> : <MainWindow core={core} />}
    </Suspense>
  );
}
