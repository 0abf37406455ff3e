// What the history, Nimbrel, connection-check and update commands carry.
// Schemas with parts are built on first use (z.lazy): the first script of a
// page checks none of them before its first paint.
import * as z from 'zod/mini';

export const legacySummarySchema = z.lazy(() => z.object({
  summary: z.string(),
  decisions: z.array(z.string()),
  actionItems: z.array(z.string()),
  questions: z.array(z.string()),
}));
export type LegacySummary = z.infer<typeof legacySummarySchema>;

// The native history stores what it is given; only JSON types are checked.
export const localSessionSchema = z.lazy(() => z.object({
  id: z.string(),
  title: z.string(),
  mode: z.string(),
  language: z.string(),
  privacyMode: z.string(),
  provider: z.string(),
  createdAt: z.string(),
  durationSeconds: z.int(),
  wordCount: z.int(),
  rawText: z.nullish(z.string()),
  text: z.string(),
  summary: z.nullish(legacySummarySchema),
}));
export type LocalSession = z.infer<typeof localSessionSchema>;

export const pruneResultSchema = z.lazy(() => z.object({ deleted: z.int().check(z.nonnegative()) }));
export type PruneResult = z.infer<typeof pruneResultSchema>;

export const nimbrelHttpResponseSchema = z.lazy(() => z.object({
  status: z.int().check(z.minimum(0), z.maximum(65535)),
  body: z.unknown(),
}));
export type NimbrelHttpResponse = z.infer<typeof nimbrelHttpResponseSchema>;

export const networkDiagnosticItemSchema = z.lazy(() => z.object({
  id: z.enum(['updates', 'appService', 'nimbrel']),
  label: z.string(),
  status: z.enum(['ok', 'failed']),
  message: z.string(),
  detail: z.string(),
  code: z.enum(['', 'ok', 'refused', 'timeout', 'connect', 'other']),
  statusCode: z.optional(z.int()),
}));
export type NetworkDiagnosticItem = z.infer<typeof networkDiagnosticItemSchema>;

export const networkDiagnosticsReportSchema = z.lazy(() => z.object({
  checkedAt: z.string(),
  summary: z.enum(['ok', 'partial', 'failed']),
  message: z.string(),
  items: z.array(networkDiagnosticItemSchema),
}));
export type NetworkDiagnosticsReport = z.infer<typeof networkDiagnosticsReportSchema>;

const updateInfoFields = () => ({
  version: z.string(),
  currentVersion: z.string(),
  pubDate: z.string(),
  notes: z.string(),
});

export const updateInfoSchema = z.lazy(() => z.object(updateInfoFields()));
export type UpdateInfo = z.infer<typeof updateInfoSchema>;

/** The announcement of an update: its info and, for a copy that cannot install it, why. */
export const updateAnnouncementSchema = z.lazy(() => z.object({ ...updateInfoFields(), cannotInstall: z.optional(z.string()) }));
export type UpdateAnnouncement = z.infer<typeof updateAnnouncementSchema>;

// `cannotInstall`: beside an available update, why this copy cannot install
// it (a package manager's copy, a read-only folder); null otherwise.
export const checkResultSchema = z.lazy(() => z.discriminatedUnion('kind', [
  z.object({ kind: z.literal('available'), info: updateInfoSchema, error: z.null(), cannotInstall: z.nullish(z.string()) }),
  z.object({ kind: z.literal('upToDate'), info: z.null(), error: z.null() }),
  z.object({ kind: z.literal('failed'), info: z.null(), error: z.string() }),
]));
export type CheckResult = z.infer<typeof checkResultSchema>;
