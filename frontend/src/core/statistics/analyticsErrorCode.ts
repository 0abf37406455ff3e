import { analyticsErrorCodes, type AnalyticsErrorCode } from './analyticsPayload';

export type FailureStage = 'permission' | 'recording' | 'model' | 'transcription' | 'paste';

const kStageCodes: Readonly<Record<FailureStage, AnalyticsErrorCode>> = {
  permission: 'mic_permission_denied',
  recording: 'recording_failed',
  model: 'model_not_ready',
  transcription: 'transcription_failed',
  paste: 'paste_failed',
};

/**
 * The error code statistics report for a failure at a stage: a Nimbrel
 * failure's own code when statistics know it; any other Nimbrel code, during
 * transcription, counts as the service being unavailable.
 */
export function analyticsErrorCode(stage: string, error: unknown): AnalyticsErrorCode {
  const code = typeof error === 'object' && error !== null ? (error as { code?: unknown }).code : undefined;
  if (typeof code === 'string' && (analyticsErrorCodes as readonly string[]).includes(code)) return code as AnalyticsErrorCode;
  if (code !== undefined && code !== null && stage === 'transcription') return 'nimbrel_unavailable';
  return Object.hasOwn(kStageCodes, stage) ? kStageCodes[stage as FailureStage] : 'unknown';
}
