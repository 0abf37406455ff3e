// Failed command envelopes exactly as the native dispatcher sends them, one
// per error kind, with texts the native side really words. Tests hand them to
// a fake shell so that failures cross the same path as in the app.
import type { CommandErrorKind } from '../bridge/commandError';

export interface FailedEnvelope {
  readonly ok: false;
  readonly error: string;
  readonly kind?: CommandErrorKind;
}

const kRecorded: Record<CommandErrorKind, string> = {
  other: '{"ok":false,"error":"Quorvel transcription failed (1). Check that the selected local model can run on this device, or switch to a smaller tier.","kind":"other"}',
  invalidArgument: '{"ok":false,"error":"Invalid audio payload: base64 text has a character outside the alphabet","kind":"invalidArgument"}',
  notFound: '{"ok":false,"error":"Model small is not installed yet.","kind":"notFound"}',
  permission: '{"ok":false,"error":"Failed to write the recording: Permission denied","kind":"permission"}',
  disk: '{"ok":false,"error":"Failed to write the recording: No space left on device","kind":"disk"}',
  network: '{"ok":false,"error":"Unable to reach the download server.","kind":"network"}',
  cancelled: '{"ok":false,"error":"Download cancelled.","kind":"cancelled"}',
  timeout: '{"ok":false,"error":"The request timed out.","kind":"timeout"}',
  integrity: '{"ok":false,"error":"The downloaded model does not match its checksum.","kind":"integrity"}',
  notStarted: '{"ok":false,"error":"Local engine runtime is missing. Install the latest Sevanto build.","kind":"notStarted"}',
  disconnected:
    '{"ok":false,"error":"The microphone USB Mic was disconnected during recording. Reconnect it, or choose another one in Settings › Engine, and try again.","kind":"disconnected"}',
};

/** The recorded envelope of a failure of this kind. */
export function recordedFailure(kind: CommandErrorKind): FailedEnvelope {
  return JSON.parse(kRecorded[kind]) as FailedEnvelope;
}

/** Every recorded envelope, as rows for a table of cases. */
export function recordedFailures(): [CommandErrorKind, FailedEnvelope][] {
  return (Object.keys(kRecorded) as CommandErrorKind[]).map((kind) => [kind, recordedFailure(kind)]);
}
