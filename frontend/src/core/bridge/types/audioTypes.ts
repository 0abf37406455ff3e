// What the recorder and the sound cues take and answer.
// Schemas with parts are built on first use (z.lazy): the first script of a
// page checks none of them before its first paint.
import * as z from 'zod/mini';

export const inputDeviceListSchema = z.lazy(() => z.object({
  defaultName: z.nullable(z.string()),
  devices: z.array(z.string()),
}));
export type InputDeviceList = z.infer<typeof inputDeviceListSchema>;

export const nativeRecordingStartedSchema = z.lazy(() => z.object({
  startedAt: z.number(),
  sampleRate: z.number(),
  deviceName: z.nullable(z.string()),
  requestedDeviceMissing: z.boolean(),
}));
export type NativeRecordingStarted = z.infer<typeof nativeRecordingStartedSchema>;

export const nativeRecordingStoppedSchema = z.lazy(() => z.object({
  audioBase64: z.string(),
  mimeType: z.literal('audio/wav'),
  startedAt: z.number(),
  durationMs: z.number(),
  /** The id under which the recorder keeps the recording for the engine. */
  recordingId: z.optional(z.nullable(z.string())),
}));
export type NativeRecordingStopped = z.infer<typeof nativeRecordingStoppedSchema>;

export const audioLevelsPayloadSchema = z.lazy(() => z.object({
  bands: z.array(z.number().check(z.minimum(0), z.maximum(1))).check(z.length(7)),
}));
export type AudioLevelsPayload = z.infer<typeof audioLevelsPayloadSchema>;

export const soundCueSchema = z.enum(['start', 'stop', 'success', 'error']);
export type SoundCue = z.infer<typeof soundCueSchema>;
