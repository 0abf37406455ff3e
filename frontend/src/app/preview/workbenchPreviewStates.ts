// The dictation view's inputs in the states the preview screenshots show.
import type { DictationWorkbenchProps } from '../workbench/DictationWorkbench';
import { sampleHardware, sampleModel, sampleStatus, sampleTiers } from '../../core/testing/sampleAnswers';
import { en } from '../../core/texts/locales/en';

export const workbenchPreviewStates = ['local-ready', 'setup-needed', 'nimbrel', 'locked', 'recording'] as const;
export type WorkbenchPreviewState = (typeof workbenchPreviewStates)[number];

type Inputs = Omit<DictationWorkbenchProps, `on${string}`>;

const ready: Inputs = {
  texts: en,
  language: 'auto',
  transcriptionMode: 'local',
  isDictating: false,
  activeEngine: null,
  liveText: '',
  hotkeyStatus: 'Ctrl+Shift+Space ready',
  pasteStatus: '',
  quorvelStatus: sampleStatus,
  hardwareProfile: sampleHardware,
  selectedModel: sampleModel,
  quorvelModels: [sampleModel, { ...sampleModel, id: 'base', label: 'Base', selected: false }],
  runnableTiers: sampleTiers,
  selectedTier: 'medium',
  hotkeys: { dictation: 'CommandOrControl+Shift+Space', pasteLast: 'CommandOrControl+Shift+V', activationMode: 'toggle' },
  nimbrelLocked: false,
  phase: 'idle',
  engineReadState: 'ready',
};

export function workbenchPreviewState(state: WorkbenchPreviewState): Inputs {
  switch (state) {
    case 'setup-needed':
      return {
        ...ready,
        quorvelStatus: { ...sampleStatus, ready: false, modelId: '', modelName: '', message: en.mainRoot.engineSetupHint },
        selectedModel: null,
        quorvelModels: [],
        runnableTiers: { ...sampleTiers, benchmarkedAt: '' },
        hotkeyStatus: en.mainRoot.hotkeys.dictationUnavailable,
      };
    case 'nimbrel':
      return { ...ready, transcriptionMode: 'nimbrel', language: 'de', liveText: en.preview.sampleTranscript, pasteStatus: en.dictation.pastedStatus };
    case 'locked':
      return { ...ready, nimbrelLocked: true, liveText: en.preview.sampleTranscript };
    case 'recording':
      return { ...ready, isDictating: true, activeEngine: 'local', phase: 'recording', liveText: en.dictation.recordingPlaceholderLocal };
    default:
      return ready;
  }
}
