// What the two windows send each other.
// Schemas with parts are built on first use (z.lazy): the first script of a
// page checks none of them before its first paint.
import * as z from 'zod/mini';

export const engineBadgeSchema = z.lazy(() => z.object({
  label: z.string(),
  aria: z.string(),
  tone: z.enum(['local', 'local-locked', 'nimbrel']),
}));
export type EngineBadge = z.infer<typeof engineBadgeSchema>;

export const companionSnapshotSchema = z.lazy(() => z.object({
  enabled: z.boolean(),
  displayMode: z.enum(['card', 'pet']),
  avatar: z.string(),
  motion: z.enum(['quiet', 'natural', 'lively', 'off']),
  customAvatarDataUrl: z.optional(z.string()),
  customAvatarName: z.optional(z.string()),
  phase: z.enum(['idle', 'recording', 'processing', 'complete', 'error', 'blocked']),
  hotkey: z.string(),
  title: z.string(),
  detail: z.string(),
  summary: z.string(),
  transcriptPreview: z.string(),
  pasteStatus: z.string(),
  recordingStartedAt: z.optional(z.number()),
  wordCount: z.int(),
  selectedMode: z.string(),
  activeEngine: z.nullable(z.string()),
  nimbrelLocked: z.boolean(),
  blockedReason: z.optional(z.string()),
  engineBadge: engineBadgeSchema,
  recordingLine: z.string(),
  nextRecordingLine: z.string(),
  /** The display language of the companion's own controls; English when absent. */
  displayLocale: z.optional(z.string()),
}));
export type CompanionSnapshot = z.infer<typeof companionSnapshotSchema>;

export const windowPositionSchema = z.lazy(() => z.object({ x: z.number(), y: z.number() }));
export type WindowPosition = z.infer<typeof windowPositionSchema>;
