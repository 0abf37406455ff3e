// The first-start walk-through in window "main": built afresh each time it is
// shown (so it starts at "choose"), disposed when it goes.
import { useLayoutEffect, useRef, useState } from 'react';
import type { AppCore } from '../../core/app/createAppCore';
import type { MainRoot } from '../../core/app/mainRootTypes';
import { pageClock } from '../../core/clock/clock';
import type { DownloadTracker } from '../../core/engine/trackDownloadProgress';
import type { HotkeySettings } from '../../core/hotkeys/hotkeySettings';
import { createOnboardingWizard, type OnboardingWizard as Wizard } from '../../core/onboarding/createOnboardingWizard';
import { stepMark, type OnboardingState } from '../../core/onboarding/onboardingState';
import type { Statistics } from '../../core/statistics/createStatistics';
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { textsForLocale } from '../../core/texts/textsForLocale';
import { useStore } from '../useStore';
import { CalibrateStep, ChooseStep, DoneStep, ScanStep } from './EngineSteps';
import { LoginStep, ShareStep } from './FinalSteps';
import { HotkeyStep } from './HotkeyStep';
import { PickStep } from './PickStep';

export interface OnboardingWizardProps {
  readonly core: AppCore;
  readonly root: MainRoot;
  readonly statistics: Statistics;
}

function buildWizard({ core, root, statistics }: OnboardingWizardProps, texts: () => InterfaceTexts) {
  const settings = () => root.settings.getSnapshot();
  const downloads = root.engineReach.trackDownloadProgress();
  const wizard = createOnboardingWizard({
    native: core.native,
    shortcuts: core.globalShortcuts,
    downloads,
    clock: pageClock,
    root: {
      isDesktopShell: root.isDesktopShell,
      hotkeys: () => settings().hotkeys,
      changeHotkeys: (hotkeys) => root.actions.changeSettings({ hotkeys }),
      microphoneName: () => settings().microphoneName,
      changeMicrophone: (microphoneName) => root.actions.changeSettings({ microphoneName }),
      setUsageStats: (enabled) => root.actions.setUsageStats(enabled),
      completeOnboarding: (engine) => root.actions.completeOnboarding(engine),
      chooseNimbrel: () => root.actions.chooseNimbrelInOnboarding(),
      chooseLaunchAtLogin: (enabled) => root.actions.chooseLaunchAtLoginInOnboarding(enabled),
    },
    statistics: {
      emit: (event, fields) => statistics.emit(event, fields),
      isEnabled: () => settings().anonymousUsageStatsEnabled,
      noteRecordingOutcome: (outcome) => statistics.noteRecordingOutcome(outcome),
    },
    startRecorder: (deviceName) => core.startRecorder({ source: 'microphone', deviceName }),
    transcribe: (recording, modelId) =>
      core.transcribeLocally(recording, {
        ...(modelId !== null ? { modelId } : {}),
        language: 'auto',
        dictionary: [],
        snippets: [],
        profile: 'fast',
      }),
    texts: () => texts().onboardingWizard,
  });
  return { wizard, downloads };
}

function StepIndicator({ step, texts }: { step: OnboardingState['step']; texts: InterfaceTexts['onboardingWizard'] }) {
  const lit = stepMark(step);
  return (
    <ol className="onboarding-marks" aria-label={texts.stepIndicator}>
      {([1, 2, 3, 4] as const).map((mark) => (
        <li key={mark} className="onboarding-mark" data-lit={mark === lit} aria-current={mark === lit ? 'step' : undefined}
          aria-label={texts.step(mark)}>
          {mark}
        </li>
      ))}
    </ol>
  );
}

export function OnboardingWizard(props: OnboardingWizardProps) {
  const settings = useStore(props.root.settings);
  const texts = textsForLocale(settings.displayLocale);
  const latestTexts = useRef(texts);
  latestTexts.current = texts;
  const [built, setBuilt] = useState<{ wizard: Wizard; downloads: DownloadTracker } | null>(null);
  const { core, root, statistics } = props;
  // Built inside the effect so that a second mount (development's strict mode)
  // gets a wizard of its own; a layout effect, so that the first step is in the
  // window's first paint rather than one frame after an empty one.
  useLayoutEffect(() => {
    const made = buildWizard({ core, root, statistics }, () => latestTexts.current);
    made.wizard.start();
    setBuilt(made);
    return () => made.wizard.dispose();
  }, [core, root, statistics]);
  if (built === null) return null;
  return <WizardView {...built} texts={texts} isNimbrelLocked={settings.nimbrelLocked} hotkeys={settings.hotkeys}
    microphoneName={settings.microphoneName} />;
}

interface WizardViewProps {
  readonly wizard: Wizard;
  readonly downloads: DownloadTracker;
  readonly texts: InterfaceTexts;
  readonly isNimbrelLocked: boolean;
  readonly hotkeys: HotkeySettings;
  readonly microphoneName: string | null;
}

function WizardView({ wizard, downloads, texts, isNimbrelLocked, hotkeys, microphoneName }: WizardViewProps) {
  const state = useStore(wizard);
  const common = { wizard, state, texts };
  return (
    <main className="onboarding" data-step={state.step}>
      <section className="side-panel onboarding-card">
        <StepIndicator step={state.step} texts={texts.onboardingWizard} />
        <div className="onboarding-step" key={state.step}>
          {state.step === 'choose' && <ChooseStep {...common} isNimbrelLocked={isNimbrelLocked} />}
          {state.step === 'scan' && <ScanStep {...common} />}
          {state.step === 'pick' && <PickStep {...common} downloads={downloads} />}
          {state.step === 'calibrate' && <CalibrateStep {...common} />}
          {state.step === 'done' && <DoneStep {...common} />}
          {state.step === 'hotkey' && <HotkeyStep {...common} hotkeys={hotkeys} microphoneName={microphoneName} />}
          {state.step === 'login' && <LoginStep wizard={wizard} texts={texts} />}
          {state.step === 'share' && <ShareStep wizard={wizard} texts={texts} />}
        </div>
      </section>
    </main>
  );
}
