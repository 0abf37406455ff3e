import { useEffect, useState } from 'react';
import type { AppCore } from '../../core/app/createAppCore';
import { createMainWindowState } from '../../core/app/createMainWindowState';
import { startMainDictation, type MainDictation } from '../../core/app/startMainDictation';
import { pageClock } from '../../core/clock/clock';
import type { DictationController } from '../../core/dictation/createDictationController';
import { createSettingsStore } from '../../core/settings/createSettingsStore';
import { createSettingsStorage } from '../../core/settings/settingsStorage';
import type { RequestState } from '../../core/store/createRequestStore';
import { textsForLocale } from '../../core/texts/textsForLocale';
import { useStore } from '../useStore';

export interface MainWindowProps {
  core: AppCore;
}

function stateAttribute(request: RequestState<unknown>): 'pending' | 'ready' | 'error' {
  return request.status === 'failed' ? 'error' : request.status;
}

function createDictationParts(core: AppCore) {
  const storage = createSettingsStorage(() => (typeof localStorage === 'undefined' ? null : localStorage));
  const settings = createSettingsStore(storage, () => Date.now());
  const statistics = core.createStatistics({ load: () => storage.load(), update: (change) => void storage.update(change) });
  return { settings, statistics };
}

function DictationLine({ controller }: { controller: DictationController }) {
  const dictation = useStore(controller);
  return (
    <p id="dictation-status" className="card__status" data-phase={dictation.phase}>
      {dictation.statusMessage}
    </p>
  );
}

export default function MainWindow({ core }: MainWindowProps) {
  const [state] = useState(() => createMainWindowState(core));
  const [parts] = useState(() => createDictationParts(core));
  const [dictation, setDictation] = useState<MainDictation | null>(null);

  useEffect(() => {
    const started = startMainDictation({
      core,
      clock: pageClock,
      settings: parts.settings,
      statistics: parts.statistics,
      windowState: state,
      paint: { isHidden: () => document.hidden, requestAnimationFrame: (run) => void window.requestAnimationFrame(run) },
      openSettingsView: () => {},
      onWindowFocus(handler) {
        window.addEventListener('focus', handler);
        return () => window.removeEventListener('focus', handler);
      },
    });
    setDictation(started);
    return () => {
      setDictation(null);
      void started.dispose();
    };
  }, [core, parts, state]);
  const texts = textsForLocale(useStore(parts.settings).displayLocale).mainWindow;
  const version = useStore(state.version);
  const engine = useStore(state.engineStatus);
  const isShell = core.isDesktopShell();

  useEffect(() => {
    state.refresh();
  }, [state]);

  const versionText =
    version.status === 'ready' ? texts.version(version.value) : version.status === 'failed' ? version.message : texts.versionPending;
  const engineText =
    engine.status === 'ready' ? engine.value.message : engine.status === 'failed' ? engine.message : texts.enginePending;

  return (
    <main className="main-screen">
      <section className="card">
        <h1 className="card__title">{__SEVANTO_PRODUCT_NAME__}</h1>
        <p id="app-version" className="card__version" data-state={stateAttribute(version)}>
          {versionText}
        </p>
        <p id="runtime" className="card__runtime" data-runtime={isShell ? 'desktop' : 'preview'}>
          {isShell ? texts.desktopApp : texts.browserPreview}
        </p>
        <p id="engine-status" className="card__status" data-state={stateAttribute(engine)}>
          {engineText}
        </p>
        {dictation !== null && <DictationLine controller={dictation.controller} />}
      </section>
    </main>
  );
}
