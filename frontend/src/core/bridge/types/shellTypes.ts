// What the application shell's own commands take and answer. The schemas
// check values as they cross the bridge; none of them transforms a value, so
// what passes is what the native side sent.
// Schemas with parts are built on first use (z.lazy): the first script of a
// page checks none of them before its first paint.
import * as z from 'zod/mini';

export const dataLocationsSchema = z.lazy(() => z.object({
  dataDir: z.string(),
  historyDb: z.string(),
  modelsRoot: z.string(),
  workDir: z.string(),
  cacheDir: z.string(),
  /** The web view's storage; older shells do not send it. */
  webViewDir: z.optional(z.string()),
}));
export type DataLocations = z.infer<typeof dataLocationsSchema>;

export const microphonePermissionSchema = z.enum(['granted', 'denied', 'not-determined']);
export type MicrophonePermission = z.infer<typeof microphonePermissionSchema>;

export const permissionStatusSchema = z.lazy(() => z.object({
  microphone: microphonePermissionSchema,
  accessibility: z.enum(['granted', 'denied']),
  // Linux reports the paste from the keystroke check; other shells cannot tell.
  pasteAutomation: z.enum(['granted', 'denied', 'not-verified']),
}));
export type PermissionStatus = z.infer<typeof permissionStatusSchema>;

/** The browser preview's rows: it can ask the system nothing and only copy. */
export const previewPermissionStatusSchema = z.lazy(() => z.object({
  microphone: z.literal('web-preview'),
  accessibility: z.literal('web-preview'),
  pasteAutomation: z.literal('clipboard-only'),
}));
export type PreviewPermissionStatus = z.infer<typeof previewPermissionStatusSchema>;

export const permissionSettingsTargetSchema = z.enum(['microphone', 'accessibility', 'pasteAutomation']);
export type PermissionSettingsTarget = z.infer<typeof permissionSettingsTargetSchema>;

export const clipboardMarkerSchema = z.lazy(() => z.object({
  kind: z.enum(['text', 'files', 'image', 'empty']),
  signature: z.string(),
}));
export type ClipboardMarker = z.infer<typeof clipboardMarkerSchema>;

// "x11-keystroke" is the Linux keystroke path; the front end treats it like
// "macos-apple-events".
export const pasteMethodSchema = z.enum(['macos-apple-events', 'x11-keystroke', 'clipboard', 'clipboard-changed-kept']);

export const pasteResultSchema = z.lazy(() => z.object({
  pasted: z.boolean(),
  copied: z.boolean(),
  method: pasteMethodSchema,
}));
export type PasteResult = z.infer<typeof pasteResultSchema>;

export const copyResultSchema = z.lazy(() => z.object({
  copied: z.boolean(),
  method: z.literal('clipboard'),
}));
export type CopyResult = z.infer<typeof copyResultSchema>;

export const hitShapeSchema = z.lazy(() => z.discriminatedUnion('kind', [
  z.object({ kind: z.literal('circle'), cx: z.number(), cy: z.number(), r: z.number() }),
  z.object({ kind: z.literal('rect'), x: z.number(), y: z.number(), w: z.number(), h: z.number() }),
]));
export type HitShape = z.infer<typeof hitShapeSchema>;

export const launchAtLoginStateSchema = z.enum([
  'unsupported',
  'needsApplicationsFolder',
  'enabled',
  'requiresApproval',
  'disabled',
  'disabledByWindows',
]);
export type LaunchAtLoginState = z.infer<typeof launchAtLoginStateSchema>;
