import { useEffect, useState } from 'react';
import type { AppCore } from '../../core/app/createAppCore';
import { createMainWindowState } from '../../core/app/createMainWindowState';
import type { RequestState } from '../../core/store/createRequestStore';
import { useStore } from '../useStore';

export interface MainWindowProps {
  core: AppCore;
}

function stateAttribute(request: RequestState<unknown>): 'pending' | 'ready' | 'error' {
  return request.status === 'failed' ? 'error' : request.status;
}

export default function MainWindow({ core }: MainWindowProps) {
  const [state] = useState(() => createMainWindowState(core));
  const version = useStore(state.version);
  const engine = useStore(state.engineStatus);
  const isShell = core.isDesktopShell();

  useEffect(() => {
    state.refresh();
  }, [state]);

  const versionText =
    version.status === 'ready' ? `Version ${version.value}` : version.status === 'failed' ? version.message : 'Version …';
  const engineText =
    engine.status === 'ready' ? engine.value.message : engine.status === 'failed' ? engine.message : 'Local engine …';

  return (
    <main className="main-screen">
      <section className="card">
        <h1 className="card__title">{__SEVANTO_PRODUCT_NAME__}</h1>
        <p id="app-version" className="card__version" data-state={stateAttribute(version)}>
          {versionText}
        </p>
        <p id="runtime" className="card__runtime" data-runtime={isShell ? 'desktop' : 'preview'}>
          {isShell ? 'Desktop app' : 'Browser preview'}
        </p>
        <p id="engine-status" className="card__status" data-state={stateAttribute(engine)}>
          {engineText}
        </p>
      </section>
    </main>
  );
}
