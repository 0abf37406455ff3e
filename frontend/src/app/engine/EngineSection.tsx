// The engine panel over the main window's root.
import { engineStatusOf } from '../../core/app/mainRootReads';
import type { MainRoot } from '../../core/app/mainRootTypes';
import { textsForLocale } from '../../core/texts/textsForLocale';
import { useStore } from '../useStore';
import { LocalEnginePanel } from './LocalEnginePanel';

export function EngineSection({ root }: { root: MainRoot }) {
  const settings = useStore(root.settings);
  const state = useStore(root.state);
  const engineRequest = useStore(root.engine.engineStatus);
  const modelsRequest = useStore(root.engine.models);
  const hardwareRequest = useStore(root.engine.hardwareProfile);
  const texts = textsForLocale(settings.displayLocale);
  const { actions } = root;
  return (
    <LocalEnginePanel
      status={engineStatusOf(engineRequest, texts)}
      models={modelsRequest.status === 'ready' ? modelsRequest.value : []}
      hardware={hardwareRequest.status === 'ready' ? hardwareRequest.value : null}
      tiers={state.tiers}
      marker={state.modelOperation}
      selectedTier={settings.selectedTier}
      recalibration={state.recalibration}
      canChooseFile={root.isDesktopShell}
      texts={texts}
      operations={{
        changeTier: (tier) => actions.changeTier(tier),
        runModelAction: (action, modelId) => actions.runModelAction(action, modelId),
        importLocalModel: (modelId, path) => actions.importLocalModel(modelId, path),
        chooseModelFile: () => root.engineReach.chooseModelFile(),
        rerunCalibration: () => actions.rerunCalibration(),
        refreshNativeStatus: () => actions.refreshNativeStatus(),
        reopenOnboarding: () => actions.reopenOnboarding(),
      }}
      trackDownloadProgress={() => root.engineReach.trackDownloadProgress()}
    />
  );
}
