// What the on-device engine's commands and events carry.
// Schemas with parts are built on first use (z.lazy): the first script of a
// page checks none of them before its first paint.
import * as z from 'zod/mini';

export const transcriptionProfileSchema = z.enum(['fast', 'balanced', 'quality']);
export type TranscriptionProfile = z.infer<typeof transcriptionProfileSchema>;

export const engineBackendSchema = z.enum(['cpu', 'vulkan', 'metal']);

export const quorvelStatusSchema = z.lazy(() => z.object({
  ready: z.boolean(),
  binaryPath: z.nullish(z.string()),
  modelPath: z.nullish(z.string()),
  modelId: z.string(),
  modelName: z.string(),
  backend: engineBackendSchema,
  backendLabel: z.string(),
  accelerationStatus: z.enum(['cpu-active', 'gpu-active']),
  gpuDetected: z.boolean(),
  gpuBackendAvailable: z.boolean(),
  message: z.string(),
  setupHint: z.string(),
}));
export type QuorvelStatus = z.infer<typeof quorvelStatusSchema>;

export const quorvelModelSchema = z.lazy(() => z.object({
  id: z.string(),
  label: z.string(),
  useCase: z.string(),
  speed: z.string(),
  quality: z.string(),
  sizeLabel: z.string(),
  notes: z.string(),
  installed: z.boolean(),
  selected: z.boolean(),
  path: z.nullish(z.string()),
  sizeBytes: z.nullish(z.number()),
}));
export type QuorvelModel = z.infer<typeof quorvelModelSchema>;

export const quorvelTranscriptSchema = z.lazy(() => z.object({
  text: z.string(),
  durationMs: z.number(),
  binaryPath: z.string(),
  modelPath: z.string(),
  backend: engineBackendSchema,
  backendLabel: z.string(),
}));
export type QuorvelTranscript = z.infer<typeof quorvelTranscriptSchema>;

export const gpuInfoSchema = z.lazy(() => z.object({
  name: z.string(),
  vramBytes: z.nullish(z.number()),
}));
export type GpuInfo = z.infer<typeof gpuInfoSchema>;

export const performanceClassSchema = z.enum(['gpuHigh', 'cpuStrong', 'cpuWeak']);

export const hardwareProfileSchema = z.lazy(() => z.object({
  // "macos" or "linux" natively, "web" in the browser preview.
  platform: z.string(),
  arch: z.string(),
  cpuCores: z.number(),
  memoryTotalBytes: z.nullish(z.number()),
  accelerators: z.array(z.string()),
  performanceClass: performanceClassSchema,
  recommendedModelId: z.string(),
  recommendedProfile: transcriptionProfileSchema,
  reason: z.string(),
}));
export type HardwareProfile = z.infer<typeof hardwareProfileSchema>;

export const tierAssignmentSchema = z.lazy(() => z.object({
  modelId: z.string(),
  realtimeFactor: z.number(),
  predicted: z.boolean(),
  downloaded: z.boolean(),
  withinBudget: z.boolean(),
}));
export type TierAssignment = z.infer<typeof tierAssignmentSchema>;

export const runnableTiersSchema = z.lazy(() => z.object({
  fast: tierAssignmentSchema,
  medium: tierAssignmentSchema,
  slow: tierAssignmentSchema,
  fingerprint: z.string(),
  benchmarkedAt: z.string(),
}));
export type RunnableTiers = z.infer<typeof runnableTiersSchema>;

export const downloadProgressPayloadSchema = z.lazy(() => z.object({
  modelId: z.string(),
  receivedBytes: z.number(),
  totalBytes: z.number(),
  source: z.enum(['mirror', 'upstream']),
}));
export type DownloadProgressPayload = z.infer<typeof downloadProgressPayloadSchema>;

export const downloadOutcomePayloadSchema = z.lazy(() => z.object({
  modelId: z.string(),
  message: z.optional(z.string()),
}));
export type DownloadOutcomePayload = z.infer<typeof downloadOutcomePayloadSchema>;

/** A failed download always says why. */
export const downloadFailurePayloadSchema = z.lazy(() => z.object({
  modelId: z.string(),
  message: z.string(),
}));
