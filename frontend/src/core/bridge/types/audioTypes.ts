// What the recorder and the sound cues take and answer.
// Schemas with parts are built on first use (z.lazy): the first script of a
// page checks none of them before its first paint.
import { z } from 'zod';

export const inputDeviceListSchema = z.lazy(() => z.object({
  defaultName: z.string().nullable(),
  devices: z.array(z.string()),
}));
export type InputDeviceList = z.infer<typeof inputDeviceListSchema>;

export const nativeRecordingStartedSchema = z.lazy(() => z.object({
  startedAt: z.number(),
  sampleRate: z.number(),
  deviceName: z.string().nullable(),
  requestedDeviceMissing: z.boolean(),
}));
export type NativeRecordingStarted = z.infer<typeof nativeRecordingStartedSchema>;

export const nativeRecordingStoppedSchema = z.lazy(() => z.object({
  audioBase64: z.string(),
  mimeType: z.literal('audio/wav'),
  startedAt: z.number(),
  durationMs: z.number(),
  /** The id under which the recorder keeps the recording for the engine. */
  recordingId: z.string().nullable().optional(),
}));
export type NativeRecordingStopped = z.infer<typeof nativeRecordingStoppedSchema>;

export const audioLevelsPayloadSchema = z.lazy(() => z.object({
  bands: z.array(z.number().min(0).max(1)).length(7),
}));
export type AudioLevelsPayload = z.infer<typeof audioLevelsPayloadSchema>;

export const soundCueSchema = z.enum(['start', 'stop', 'success', 'error']);
export type SoundCue = z.infer<typeof soundCueSchema>;
