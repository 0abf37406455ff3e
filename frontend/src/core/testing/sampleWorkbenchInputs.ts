// The dictation view's inputs for a ready local engine with a calibrated medium tier.
import type { WorkbenchInputs } from '../workbench/describeWorkbench';
import { sampleHardware, sampleModel, sampleStatus, sampleTiers } from './sampleAnswers';

export const sampleWorkbenchInputs: WorkbenchInputs = {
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
  quorvelModels: [sampleModel],
  runnableTiers: sampleTiers,
  selectedTier: 'medium',
  hotkeys: { dictation: 'CommandOrControl+Shift+Space', pasteLast: 'CommandOrControl+Shift+V', activationMode: 'toggle' },
  nimbrelLocked: false,
};
