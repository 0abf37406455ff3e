// The main window's dictation controller over the real ports, its companion
// pushes, and the start and stop requests that come as native events.
import { placeCompanionWindow } from '../companion/companionPlacement';
import { placementShellFor } from '../companion/placementShellFor';
import { createDictationController, type DictationController, type DictationDecision } from '../dictation/createDictationController';
import type { DictationPorts } from '../dictation/dictationPorts';
import { ignoreFailure } from '../dictation/failures';
import { textsForLocale } from '../texts/textsForLocale';
import { createCompanionPusher, type CompanionPusher, type CompanionWindowHandle } from './companionPush';
import type { AppCore } from './createAppCore';
import { createDictationPorts, type DictationWiring } from './createDictationPorts';
import { latestValue, settledValue, type MainWindowState } from './createMainWindowState';

export interface MainDictationWiring
  extends Pick<DictationWiring, 'core' | 'clock' | 'settings' | 'statistics' | 'paint' | 'history' | 'openSettingsView' | 'onCompanionRevived'> {
  readonly windowState: Pick<MainWindowState, 'engineStatus' | 'models' | 'hardwareProfile' | 'permissions'>;
}

export interface MainDictationParts {
  readonly controller: DictationController;
  readonly companion: CompanionPusher;
  readonly ports: DictationPorts;
  /** The hardware profile's platform, when known. */
  platform(): string | undefined;
  /** Stops taking start and stop requests. */
  release(): void;
}

export function companionWindowOf(core: AppCore) {
  return async (): Promise<CompanionWindowHandle | null> => {
    const window = await core.windows.findWindow('companion');
    if (window === null) return null;
    return {
      place: (saved) => placeCompanionWindow(placementShellFor(window, core.windows), saved),
      show: () => window.show(),
      hide: () => window.hide(),
      send: (snapshot) => core.send('companion', 'companion-state', snapshot),
    };
  };
}

export function createMainDictation(wiring: MainDictationWiring): MainDictationParts {
  const { core, settings, windowState } = wiring;
  // The last answer stays in use while a newer read is under way, so a
  // dictation started during a refresh is not taken for an engine without a model.
  const engineStatus = latestValue(windowState.engineStatus);
  const models = latestValue(windowState.models);
  const hardwareProfile = latestValue(windowState.hardwareProfile);
  const permissions = latestValue(windowState.permissions);
  const platform = () => hardwareProfile()?.platform;
  const texts = () => textsForLocale(settings.getSnapshot().displayLocale);

  const companion = createCompanionPusher({
    isDesktopShell: () => core.isDesktopShell(),
    findCompanion: companionWindowOf(core),
    settings: () => settings.getSnapshot(),
    // Pushes come from the controller itself, so it exists by then.
    dictation: () => controller.getSnapshot(),
    texts,
    platform,
  });
  const ports = createDictationPorts({
    ...wiring,
    texts,
    engineStatus,
    settledEngineStatus: settledValue(windowState.engineStatus, engineStatus),
    models: () => models() ?? [],
    permissions,
    refreshEngineStatus: () => void windowState.engineStatus.revalidate(),
    platform,
    pushCompanion: (phase, push) => companion.push(phase, push),
  });
  const controller = createDictationController(ports);

  // The start_dictation and stop_dictation commands, from whichever page or
  // tool called them: the native side holds the caller's answer until the
  // controller has decided.
  const answerTo = (request: { requestId: string } | null) => (decision: DictationDecision) => {
    if (request === null) return;
    const refusal = decision.accepted ? undefined : decision.refusal;
    ignoreFailure(() => core.native.answerDictationRequest(request.requestId, decision.accepted, refusal));
  };
  const commandListeners = [
    core.listen('dictation-start-requested', (request) => void controller.startDictation(answerTo(request))),
    core.listen('dictation-stop-requested', (request) => void controller.stopDictation(answerTo(request))),
  ];

  return {
    controller,
    companion,
    ports,
    platform,
    release: () => commandListeners.forEach((release) => release()),
  };
}
