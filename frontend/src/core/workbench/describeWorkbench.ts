// Everything the dictation view shows that is derived from its inputs: the
// labels of the local setup, the tiers on offer, the callout, the chips and
// the count line. The view renders this and holds no rules of its own.
import type { HardwareProfile, QuorvelModel, QuorvelStatus, RunnableTiers } from '../bridge/types/quorvelTypes';
import { countWords, resolveLanguage } from '../cleanup/guessLanguage';
import { isCjkLanguage, type SpeechLanguage } from '../cleanup/dictationLanguages';
import type { Engine } from '../dictation/dictationState';
import { hotkeyLabel } from '../hotkeys/accelerator';
import type { HotkeySettings } from '../hotkeys/hotkeySettings';
import { speedTiers, type SpeedTier, type TranscriptionMode } from '../settings/settingsRecord';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { accelerationLabel } from './accelerationLabel';
import { modelLabelFromId, tierModelLabel } from './modelLabelFromId';

export interface WorkbenchInputs {
  readonly language: SpeechLanguage;
  readonly transcriptionMode: TranscriptionMode;
  readonly isDictating: boolean;
  readonly activeEngine: Engine | null;
  readonly liveText: string;
  readonly hotkeyStatus: string;
  readonly pasteStatus: string;
  readonly quorvelStatus: QuorvelStatus;
  readonly hardwareProfile: HardwareProfile | null;
  readonly selectedModel: QuorvelModel | null;
  readonly quorvelModels: readonly QuorvelModel[];
  readonly runnableTiers: RunnableTiers;
  readonly selectedTier: SpeedTier;
  readonly hotkeys: Pick<HotkeySettings, 'dictation' | 'pasteLast' | 'activationMode'>;
  readonly nimbrelLocked: boolean;
}

export interface TierOption {
  readonly tier: SpeedTier;
  readonly name: string;
  readonly modelLabel: string;
  readonly accessibleLabel: string;
  readonly isSelected: boolean;
}

export interface WorkbenchDescription {
  readonly speedLabel: string;
  readonly modelLabel: string;
  readonly processingLabel: string;
  readonly accelerationText: string;
  readonly dictationKey: string;
  readonly pasteLastKey: string;
  readonly firstTip: string;
  readonly callout: { readonly headline: string; readonly detail: string };
  /** Empty when the picker does not show. */
  readonly tierOptions: readonly TierOption[];
  readonly readinessChip: string;
}

const profileKeys = { fast: 'localProfileFast', medium: 'localProfileBalanced', slow: 'localProfileQuality' } as const;

function calloutOf(inputs: WorkbenchInputs, w: InterfaceTexts['workbench']) {
  const { activeEngine, transcriptionMode, isDictating } = inputs;
  const modeDetail = transcriptionMode === 'nimbrel' ? w.cloudDetail : w.localDetail;
  if (activeEngine === null) return { headline: transcriptionMode === 'nimbrel' ? w.cloudReady : w.localReady, detail: modeDetail };
  const headline =
    activeEngine === 'nimbrel'
      ? isDictating ? w.sessionRecordingNimbrel : w.sessionProcessingNimbrel
      : isDictating ? w.sessionRecordingLocal : w.sessionProcessingLocal;
  const detail =
    activeEngine === transcriptionMode ? modeDetail : transcriptionMode === 'nimbrel' ? w.nextRecordingNimbrel : w.nextRecordingLocal;
  return { headline, detail };
}

export function describeWorkbench(inputs: WorkbenchInputs, texts: InterfaceTexts): WorkbenchDescription {
  const w = texts.workbench;
  const m = texts.mainShell;
  const { quorvelStatus: status, selectedModel, runnableTiers: tiers, selectedTier } = inputs;
  const currentModelId = selectedModel?.id ?? status.modelId;
  const tierName = texts.tiers[selectedTier].name;
  const labelSources = { models: inputs.quorvelModels, selectedModel, status, tierNames: texts.tiers };
  const tierMatches = currentModelId !== '' && currentModelId === tiers[selectedTier].modelId;

  let speedLabel = m.advancedTier;
  if (tiers.benchmarkedAt === '') speedLabel = m.notMeasured(tierName);
  else if (tierMatches) speedLabel = tierName;

  // The first source that is there wins, even with an empty label ("—" then).
  let modelLabel: string;
  if (selectedModel !== null) modelLabel = selectedModel.label;
  else if (status.modelId === currentModelId) modelLabel = status.modelName;
  else if (currentModelId !== '') modelLabel = modelLabelFromId(currentModelId);
  else modelLabel = tierModelLabel(selectedTier, tiers[selectedTier], labelSources);

  const firstAccelerator = inputs.hardwareProfile?.accelerators[0];
  const fallback = status.backendLabel || (firstAccelerator ? m.gpuDetected(firstAccelerator) : '');
  const platform = inputs.hardwareProfile?.platform;

  const offered = inputs.transcriptionMode === 'local' ? speedTiers.filter((tier) => tiers[tier].withinBudget) : [];
  const tierOptions = offered.map((tier): TierOption => {
    const name = texts.tiers[tier].name;
    const label = tierModelLabel(tier, tiers[tier], labelSources);
    return {
      tier,
      name,
      modelLabel: label,
      accessibleLabel: m.tierButtonLabel(name, label),
      isSelected: tier === selectedTier && currentModelId === tiers[tier].modelId,
    };
  });

  let readinessChip = status.ready ? m.engineReady : m.engineSetupNeeded;
  if (inputs.transcriptionMode === 'nimbrel') readinessChip = m.nimbrelReady;

  return {
    speedLabel,
    modelLabel: modelLabel === '' ? '—' : modelLabel,
    processingLabel: w[profileKeys[selectedTier]],
    accelerationText: accelerationLabel(w, status.backend, status.accelerationStatus, fallback),
    dictationKey: hotkeyLabel(inputs.hotkeys.dictation, platform),
    pasteLastKey: hotkeyLabel(inputs.hotkeys.pasteLast, platform),
    firstTip: inputs.hotkeys.activationMode === 'hold' ? w.holdAndSpeak : w.startStopDictation,
    callout: calloutOf(inputs, w),
    tierOptions,
    readinessChip,
  };
}

export type CountLineInputs = Pick<WorkbenchInputs, 'liveText' | 'language' | 'hotkeyStatus' | 'pasteStatus'>;

/**
 * The count line under the workbench: the live text's words (characters in
 * Chinese, Japanese and Korean), the hotkey status and the paste status. The
 * language is guessed once, over the whole text, when it is "auto".
 */
export function describeCountLine({ liveText, language, hotkeyStatus, pasteStatus }: CountLineInputs, texts: InterfaceTexts): string {
  const m = texts.mainShell;
  const resolved = liveText.trim() === '' ? 'en' : resolveLanguage(language, liveText.trim());
  const count = countWords(liveText, resolved);
  const countText = isCjkLanguage(resolved) ? m.characters(count) : m.words(count);
  return [countText, hotkeyStatus, pasteStatus].filter((part) => part !== '').join(' · ');
}
