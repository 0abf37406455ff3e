// Every native command of the full command list with the schema of what
// crosses the bridge: the argument object the native side decodes (same keys)
// and the answer it sends back, each built when its command is first called.
// The names come from the generated list, and `satisfies` makes the compiler
// refuse a missing or an extra command.
import * as z from 'zod/mini';
import type { NativeCommandName } from '../../generated/nativeCommandList';
import { builtOnFirstUse } from './builtOnFirstUse';
import {
  inputDeviceListSchema,
  nativeRecordingStartedSchema,
  nativeRecordingStoppedSchema,
  soundCueSchema,
} from './types/audioTypes';
import {
  gpuInfoSchema,
  hardwareProfileSchema,
  quorvelModelSchema,
  quorvelStatusSchema,
  quorvelTranscriptSchema,
  runnableTiersSchema,
  transcriptionProfileSchema,
} from './types/quorvelTypes';
import {
  checkResultSchema,
  localSessionSchema,
  networkDiagnosticsReportSchema,
  nimbrelHttpResponseSchema,
  pruneResultSchema,
} from './types/serviceTypes';
import {
  clipboardMarkerSchema,
  copyResultSchema,
  dataLocationsSchema,
  hitShapeSchema,
  launchAtLoginStateSchema,
  pasteResultSchema,
  permissionSettingsTargetSchema,
  permissionStatusSchema,
  previewPermissionStatusSchema,
} from './types/shellTypes';

export interface CommandSchema<Args extends z.ZodMiniType, Answer extends z.ZodMiniType> {
  readonly args: Args;
  readonly answer: Answer;
}

function command<Args extends z.ZodMiniType, Answer extends z.ZodMiniType>(args: Args, answer: Answer) {
  return { args, answer } as const satisfies CommandSchema<Args, Answer>;
}

const noArgs = z.object({});
const nothing = z.null();
const modelIdArgs = z.object({ modelId: z.string() });
// An unsigned 32-bit count, as the history decodes it.
const count = z.int().check(z.minimum(0), z.maximum(4294967295));

export const nativeCommands = builtOnFirstUse({
  request_permissions: () => command(noArgs, z.union([permissionStatusSchema, previewPermissionStatusSchema])),
  open_permission_settings: () => command(z.object({ target: permissionSettingsTargetSchema }), nothing),
  open_external_url: () => command(z.object({ url: z.string() }), nothing),
  open_data_folder: () => command(noArgs, z.string()),
  show_in_folder: () => command(z.object({ path: z.string() }), nothing),
  anonymous_device_id: () => command(noArgs, z.string()),
  data_locations: () => command(noArgs, dataLocationsSchema),
  tray_set_status: () => command(z.object({ statusLine: z.string(), tooltip: z.string() }), nothing),
  start_dictation: () => command(noArgs, z.string()),
  stop_dictation: () => command(noArgs, z.string()),
  answer_dictation_request: () => command(
    z.object({ requestId: z.string(), accepted: z.boolean(), error: z.optional(z.string()) }),
    nothing,
  ),
  clipboard_marker: () => command(noArgs, clipboardMarkerSchema),
  copy_text: () => command(z.object({ text: z.string() }), copyResultSchema),
  paste_text: () => command(
    z.object({ text: z.string(), expectedClipboardMarker: z.nullable(clipboardMarkerSchema) }),
    pasteResultSchema,
  ),
  companion_set_hit_shapes: () => command(z.object({ shapes: z.array(hitShapeSchema), solid: z.boolean() }), nothing),
  companion_apply_native_panel: () => command(noArgs, z.string()),
  launch_at_login_status: () => command(noArgs, launchAtLoginStateSchema),
  set_launch_at_login: () => command(z.object({ enabled: z.boolean() }), launchAtLoginStateSchema),
  open_launch_at_login_settings: () => command(noArgs, nothing),
  list_input_devices: () => command(noArgs, inputDeviceListSchema),
  start_native_recording: () => command(z.object({ deviceName: z.nullable(z.string()) }), nativeRecordingStartedSchema),
  stop_native_recording: () => command(noArgs, nativeRecordingStoppedSchema),
  play_sound_cue: () => command(z.object({ cue: soundCueSchema, variant: z.nullable(z.string()) }), nothing),
  quorvel_status: () => command(noArgs, quorvelStatusSchema),
  quorvel_models: () => command(noArgs, z.array(quorvelModelSchema)),
  select_quorvel_model: () => command(modelIdArgs, quorvelStatusSchema),
  import_quorvel_model: () => command(z.object({ modelId: z.string(), sourcePath: z.string() }), quorvelStatusSchema),
  delete_quorvel_model: () => command(modelIdArgs, quorvelStatusSchema),
  download_quorvel_model: () => command(modelIdArgs, quorvelStatusSchema),
  cancel_quorvel_download: () => command(modelIdArgs, z.boolean()),
  choose_model_file: () => command(noArgs, z.nullable(z.string())),
  transcribe_quorvel: () => command(
    z.object({
      audioBase64: z.optional(z.string()),
      recordingId: z.optional(z.string()),
      modelId: z.optional(z.string()),
      language: z.string(),
      promptTerms: z.array(z.string()),
      mode: z.string(),
      source: z.string(),
      profile: transcriptionProfileSchema,
    }),
    quorvelTranscriptSchema,
  ),
  detect_gpu: () => command(noArgs, z.array(gpuInfoSchema)),
  hardware_profile: () => command(noArgs, hardwareProfileSchema),
  runnable_tiers: () => command(noArgs, runnableTiersSchema),
  write_runnable_tiers: () => command(z.object({ tiers: runnableTiersSchema }), nothing),
  finalize_calibration: () => command(z.object({ measuredMediumRtf: z.number(), mediumModelId: z.string() }), runnableTiersSchema),
  rerun_benchmark: () => command(noArgs, nothing),
  benchmark_tier: () => command(modelIdArgs, z.number()),
  save_session: () => command(z.object({ session: localSessionSchema }), nothing),
  list_sessions: () => command(noArgs, z.array(localSessionSchema)),
  delete_session: () => command(z.object({ sessionId: z.string() }), nothing),
  clear_sessions: () => command(noArgs, nothing),
  prune_sessions: () => command(z.object({ maxAgeDays: z.nullable(count), maxCount: count }), pruneResultSchema),
  nimbrel_transcription_request: () => command(
    z.object({
      apiBaseUrl: z.string(),
      authorization: z.nullable(z.string()),
      userId: z.nullable(z.string()),
      body: z.unknown(),
    }),
    nimbrelHttpResponseSchema,
  ),
  network_diagnostics_check: () => command(noArgs, networkDiagnosticsReportSchema),
  updater_check_now: () => command(noArgs, checkResultSchema),
  updater_install: () => command(noArgs, nothing),
} satisfies Record<NativeCommandName, () => CommandSchema<z.ZodMiniType, z.ZodMiniType>>);

export type NativeCommands = typeof nativeCommands;
export type CommandArgs<Name extends NativeCommandName> = z.input<NativeCommands[Name]['args']>;
export type CommandAnswer<Name extends NativeCommandName> = z.output<NativeCommands[Name]['answer']>;
