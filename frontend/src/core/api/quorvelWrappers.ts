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
import { errorKind } from '../bridge/commandError';
import { KeptRecording, recordingBase64, type Recording } from './recording';
import { refuse, type WrapperContext } from './wrapperContext';
import { en } from '../texts/locales/en';

export const WAV_EXPECTED_MESSAGE = en.failures.wavExpected;

const kPromptTermLimit = 80;

export interface LocalTranscriptionOptions {
  modelId?: string | null;
  language: string;
  dictionary: readonly { value: string }[];
  mode: string;
  source: string;
  profile: TranscriptionProfile;
}

/** The dictionary values worth sending as prompt terms: trimmed, longer than one character, the first 80. */
export function toPromptTerms(dictionary: readonly { value: string }[]): string[] {
  return dictionary
    .map((term) => term.value.trim())
    .filter((value) => value.length > 1)
    .slice(0, kPromptTermLimit);
}

export function createQuorvelWrappers({ bridge }: WrapperContext) {
  return {
    async getQuorvelStatus(): Promise<QuorvelStatus> {
      return callCommand(bridge, 'quorvel_status', {});
    },

    async listQuorvelModels(): Promise<QuorvelModel[]> {
      return callCommand(bridge, 'quorvel_models', {});
    },

    async getHardwareProfile(): Promise<HardwareProfile> {
      return callCommand(bridge, 'hardware_profile', {});
    },

    async detectGpu(): Promise<GpuInfo[]> {
      return callCommand(bridge, 'detect_gpu', {});
    },

    async getRunnableTiers(): Promise<RunnableTiers> {
      return callCommand(bridge, 'runnable_tiers', {});
    },

    async writeRunnableTiers(tiers: RunnableTiers): Promise<void> {
      await callCommand(bridge, 'write_runnable_tiers', { tiers });
    },

    async benchmarkTier(modelId: string): Promise<number> {
      return callCommand(bridge, 'benchmark_tier', { modelId });
    },

    async finalizeCalibration(measuredMediumRtf: number, mediumModelId: string): Promise<RunnableTiers> {
      return callCommand(bridge, 'finalize_calibration', { measuredMediumRtf, mediumModelId });
    },

    async rerunBenchmark(): Promise<void> {
      await callCommand(bridge, 'rerun_benchmark', {});
    },

    async selectQuorvelModel(modelId: string): Promise<QuorvelStatus> {
      return callCommand(bridge, 'select_quorvel_model', { modelId });
    },

    /** Answers once the download has ended. */
    async downloadQuorvelModel(modelId: string): Promise<QuorvelStatus> {
      return callCommand(bridge, 'download_quorvel_model', { modelId });
    },

    async cancelQuorvelDownload(modelId: string): Promise<boolean> {
      return callCommand(bridge, 'cancel_quorvel_download', { modelId });
    },

    async importQuorvelModel(modelId: string, sourcePath: string): Promise<QuorvelStatus> {
      return callCommand(bridge, 'import_quorvel_model', { modelId, sourcePath });
    },

    /** Opens the system's file chooser over the main window; the chosen path, or null when cancelled. */
    async chooseModelFile(): Promise<string | null> {
      return callCommand(bridge, 'choose_model_file', {});
    },

    async deleteQuorvelModel(modelId: string): Promise<QuorvelStatus> {
      return callCommand(bridge, 'delete_quorvel_model', { modelId });
    },

    /**
     * Answers the transcript's text alone. A recording the recorder still keeps
     * is named by its id; its bytes go only when the recorder no longer has it.
     */
    async transcribeWithQuorvel(recording: Recording, options: LocalTranscriptionOptions): Promise<string> {
      if (!recording.type.includes('wav')) refuse(WAV_EXPECTED_MESSAGE);
      const transcribe = async (audio: { audioBase64: string } | { recordingId: string }) => (await callCommand(bridge, 'transcribe_quorvel', {
        ...audio,
        language: options.language,
        promptTerms: toPromptTerms(options.dictionary),
        mode: options.mode,
        source: options.source,
        profile: options.profile,
        ...(typeof options.modelId === 'string' && options.modelId !== '' ? { modelId: options.modelId } : {}),
      })).text;
      const bytes = async () => transcribe({ audioBase64: await recordingBase64(recording) });
      if (!(recording instanceof KeptRecording)) return bytes();
      try {
        return await transcribe({ recordingId: recording.recordingId });
      } catch (reason) {
        if (errorKind(reason) === 'notFound') return bytes();
        throw reason;
      }
    },
  };
}
