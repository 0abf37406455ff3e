// Wrappers of the on-device engine's commands.
import { callCommand } from '../bridge/callCommand';
import type {
  GpuInfo,
  HardwareProfile,
  QuorvelModel,
  QuorvelStatus,
  RunnableTiers,
  TranscriptionProfile,
} from '../bridge/types/quorvelTypes';
import {
  previewCalibration,
  previewHardwareProfile,
  previewQuorvelModels,
  previewQuorvelStatus,
  previewRefusals,
  previewRunnableTiers,
} from '../preview/previewAnswers';
import { refuse, type WrapperContext } from './wrapperContext';

export const WAV_EXPECTED_MESSAGE = 'Quorvel expects a WAV recording. Restart recording in Local only mode.';

const kBase64BlockBytes = 32_768;
const kPromptTermLimit = 80;

export interface LocalTranscriptionOptions {
  modelId?: string | null;
  language: string;
  dictionary: readonly { value: string }[];
  mode: string;
  source: string;
  profile: TranscriptionProfile;
}

/** A recording's bytes as standard base64, built in blocks so large recordings do not overflow the call stack. */
export async function blobToBase64(recording: Blob): Promise<string> {
  const bytes = new Uint8Array(await recording.arrayBuffer());
  let binary = '';
  for (let start = 0; start < bytes.length; start += kBase64BlockBytes) {
    binary += String.fromCharCode(...bytes.subarray(start, start + kBase64BlockBytes));
  }
  return btoa(binary);
}

/** The dictionary values worth sending as prompt terms: trimmed, longer than one character, the first 80. */
export function toPromptTerms(dictionary: readonly { value: string }[]): string[] {
  return dictionary
    .map((term) => term.value.trim())
    .filter((value) => value.length > 1)
    .slice(0, kPromptTermLimit);
}

export function createQuorvelWrappers({ bridge, page }: WrapperContext) {
  const inShell = () => bridge.isDesktopShell();

  return {
    async getQuorvelStatus(): Promise<QuorvelStatus> {
      return inShell() ? callCommand(bridge, 'quorvel_status', {}) : { ...previewQuorvelStatus };
    },

    async listQuorvelModels(): Promise<QuorvelModel[]> {
      return inShell() ? callCommand(bridge, 'quorvel_models', {}) : previewQuorvelModels.map((model) => ({ ...model }));
    },

    async getHardwareProfile(): Promise<HardwareProfile> {
      return inShell()
        ? callCommand(bridge, 'hardware_profile', {})
        : previewHardwareProfile(page.logicalProcessors(), page.deviceMemoryGiB());
    },

    async detectGpu(): Promise<GpuInfo[]> {
      return inShell() ? callCommand(bridge, 'detect_gpu', {}) : [];
    },

    async getRunnableTiers(): Promise<RunnableTiers> {
      return inShell() ? callCommand(bridge, 'runnable_tiers', {}) : structuredClone(previewRunnableTiers);
    },

    async writeRunnableTiers(tiers: RunnableTiers): Promise<void> {
      if (inShell()) await callCommand(bridge, 'write_runnable_tiers', { tiers });
    },

    async benchmarkTier(modelId: string): Promise<number> {
      if (!inShell()) refuse(previewRefusals.benchmarkTier);
      return callCommand(bridge, 'benchmark_tier', { modelId });
    },

    async finalizeCalibration(measuredMediumRtf: number, mediumModelId: string): Promise<RunnableTiers> {
      return inShell()
        ? callCommand(bridge, 'finalize_calibration', { measuredMediumRtf, mediumModelId })
        : previewCalibration(measuredMediumRtf, page.now());
    },

    async rerunBenchmark(): Promise<void> {
      if (inShell()) await callCommand(bridge, 'rerun_benchmark', {});
    },

    async selectQuorvelModel(modelId: string): Promise<QuorvelStatus> {
      if (!inShell()) refuse(previewRefusals.selectQuorvelModel);
      return callCommand(bridge, 'select_quorvel_model', { modelId });
    },

    /** Answers once the download has ended. */
    async downloadQuorvelModel(modelId: string): Promise<QuorvelStatus> {
      if (!inShell()) refuse(previewRefusals.downloadQuorvelModel);
      return callCommand(bridge, 'download_quorvel_model', { modelId });
    },

    async cancelQuorvelDownload(modelId: string): Promise<boolean> {
      return inShell() ? callCommand(bridge, 'cancel_quorvel_download', { modelId }) : false;
    },

    async importQuorvelModel(modelId: string, sourcePath: string): Promise<QuorvelStatus> {
      if (!inShell()) refuse(previewRefusals.importQuorvelModel);
      return callCommand(bridge, 'import_quorvel_model', { modelId, sourcePath });
    },

    async deleteQuorvelModel(modelId: string): Promise<QuorvelStatus> {
      if (!inShell()) refuse(previewRefusals.deleteQuorvelModel);
      return callCommand(bridge, 'delete_quorvel_model', { modelId });
    },

    /** Answers the transcript's text alone. */
    async transcribeWithQuorvel(recording: Blob, options: LocalTranscriptionOptions): Promise<string> {
      if (!inShell()) refuse(previewRefusals.transcribeWithQuorvel);
      if (!recording.type.includes('wav')) refuse(WAV_EXPECTED_MESSAGE);
      const transcript = await callCommand(bridge, 'transcribe_quorvel', {
        audioBase64: await blobToBase64(recording),
        language: options.language,
        promptTerms: toPromptTerms(options.dictionary),
        mode: options.mode,
        source: options.source,
        profile: options.profile,
        ...(typeof options.modelId === 'string' && options.modelId !== '' ? { modelId: options.modelId } : {}),
      });
      return transcript.text;
    },
  };
}
