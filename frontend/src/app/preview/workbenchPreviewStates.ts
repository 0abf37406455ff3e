// The dictation view's inputs in the states the preview screenshots show.
import type { DictationWorkbenchProps } from '../workbench/DictationWorkbench';
import { sampleModel, sampleStatus, sampleTiers } from '../../core/testing/sampleAnswers';
import { sampleWorkbenchInputs } from '../../core/testing/sampleWorkbenchInputs';
import { en } from '../../core/texts/locales/en';

export const workbenchPreviewStates = ['local-ready', 'setup-needed', 'nimbrel', 'locked', 'recording'] as const;
export type WorkbenchPreviewState = (typeof workbenchPreviewStates)[number];

type Inputs = Omit<DictationWorkbenchProps, `on${string}`>;

const ready: Inputs = {
  ...sampleWorkbenchInputs,
  texts: en,
  hotkeyStatus: en.mainRoot.hotkeys.ready('Ctrl+Shift+Space'),
  quorvelModels: [sampleModel, { ...sampleModel, id: 'base', label: 'Base', selected: false }],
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
