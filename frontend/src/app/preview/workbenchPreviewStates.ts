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
        quorvelStatus: { ...sampleStatus, ready: false, modelId: '', modelName: '', message: 'No local model is installed.' },
        selectedModel: null,
        quorvelModels: [],
        runnableTiers: { ...sampleTiers, benchmarkedAt: '' },
        hotkeyStatus: 'Dictation hotkey unavailable',
      };
    case 'nimbrel':
      return { ...ready, transcriptionMode: 'nimbrel', language: 'de', liveText: 'Guten Morgen, das ist ein Test.', pasteStatus: 'Pasted' };
    case 'locked':
      return { ...ready, nimbrelLocked: true, liveText: 'Client notes stay on this machine.' };
    case 'recording':
      return { ...ready, isDictating: true, activeEngine: 'local', phase: 'recording', liveText: 'Listening…' };
    default:
      return ready;
  }
}
