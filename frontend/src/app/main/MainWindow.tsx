// Window "main": the root of the whole window. It builds the main window's
// root once, starts it after the first render and lays out the consent
// dialog, the onboarding or the main shell from the root's stores.
import { useLayoutEffect, useState } from 'react';
import type { AppCore } from '../../core/app/createAppCore';
import { createMainRoot } from '../../core/app/createMainRoot';
import type { MainRoot } from '../../core/app/mainRootTypes';
import type { Statistics } from '../../core/statistics/createStatistics';
import { pageClock } from '../../core/clock/clock';
import { createSettingsStore } from '../../core/settings/createSettingsStore';
import { createSettingsStorage } from '../../core/settings/settingsStorage';
import { NimbrelConsentDialog } from '../dialogs/NimbrelConsentDialog';
import { OnboardingWizard } from '../onboarding/OnboardingWizard';
import { useInterfaceTexts } from '../useInterfaceTexts';
import { useStore } from '../useStore';
import { MainShell } from './MainShell';

export interface MainWindowProps {
  core: AppCore;
}

interface BuiltRoot {
  readonly root: MainRoot;
  readonly statistics: Statistics;
}

function buildRoot(core: AppCore): BuiltRoot {
  const storage = createSettingsStorage(() => (typeof localStorage === 'undefined' ? null : localStorage));
  const settings = createSettingsStore(storage, () => Date.now());
  const statistics = core.createStatistics({ load: () => storage.load(), update: (change) => void storage.update(change) });
  const root = createMainRoot({
    core,
    clock: pageClock,
    settings,
    statistics,
    paint: { isHidden: () => document.hidden, requestAnimationFrame: (run) => void window.requestAnimationFrame(run) },
    onWindowFocus(handler) {
      window.addEventListener('focus', handler);
      return () => window.removeEventListener('focus', handler);
    },
    setAppearance(mode) {
      if (mode === null) delete document.body.dataset.appearance;
      else document.body.dataset.appearance = mode;
    },
  });
  return { root, statistics };
}

function MainRootView({ core, root, statistics }: BuiltRoot & { core: AppCore }) {
  const settings = useStore(root.settings);
  const state = useStore(root.state);
  // Here, above every screen of the window: a set that arrives renders them all again.
  const texts = useInterfaceTexts(settings.displayLocale);
  return (
    <>
      <NimbrelConsentDialog isOpen={state.consentDialogOpen} texts={texts.consent} onAnswer={(choice) => root.consent.answer(choice)} />
      {settings.onboardingCompleted ? (
        <MainShell root={root} />
      ) : (
        <OnboardingWizard core={core} root={root} statistics={statistics} />
      )}
    </>
  );
}

export default function MainWindow({ core }: MainWindowProps) {
  const [built, setBuilt] = useState<BuiltRoot | null>(null);
  // Built inside the effect so that a second mount (development's strict
  // mode) gets a root of its own instead of one already disposed; a layout
  // effect, so that the built view is in the window's first paint.
  useLayoutEffect(() => {
    const made = buildRoot(core);
    setBuilt(made);
    made.root.start();
    return () => {
      setBuilt(null);
      void made.root.dispose();
    };
  }, [core]);
  return built === null ? null : <MainRootView core={core} {...built} />;
}
