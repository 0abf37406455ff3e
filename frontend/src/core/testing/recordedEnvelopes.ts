// Failed command envelopes exactly as the native dispatcher sends them, one
// per error kind, with texts the native side really words. Tests hand them to
// a fake shell so that failures cross the same path as in the app.
import type { CommandErrorKind } from '../bridge/commandError';

export interface FailedEnvelope {
  readonly ok: false;
  readonly error: string;
  readonly kind?: CommandErrorKind;
}

// Written by the native side itself (the end-to-end envelope test records
// them from the running app).
import recorded from '../bridge/__fixtures__/nativeFailures.json';

// Kinds the recording has no failure of, with texts the native side words
// for failures of that kind.
const kOtherNativeFailures: Partial<Record<CommandErrorKind, string>> = {
  other: 'Quorvel transcription failed (exit status: 1). Check that the selected local model can run on this device, or switch to a smaller tier.',
  disk: 'Unable to read sevanto-0.4.0-linux-x86_64.tar.gz.',
  network: 'Connection failed: Could not connect to server',
  cancelled: 'Stopped whisper-cli: the work was cancelled.',
  timeout: 'Timed out waiting for server response.',
  integrity: 'The selected file is not the official Tiny model (size mismatch). Download it from the app instead, or email support@sevanto.app.',
};

function recordedByKind(): Record<CommandErrorKind, string> {
  const byKind: Partial<Record<CommandErrorKind, string>> = {};
  for (const envelope of Object.values(recorded) as FailedEnvelope[]) {
    const kind = envelope.kind ?? 'other';
    byKind[kind] ??= JSON.stringify(envelope);
  }
  for (const [kind, error] of Object.entries(kOtherNativeFailures) as [CommandErrorKind, string][]) {
    byKind[kind] ??= JSON.stringify({ ok: false, error, kind });
  }
  return byKind as Record<CommandErrorKind, string>;
}

const kRecorded = recordedByKind();

/** The recorded envelope of a failure of this kind. */
export function recordedFailure(kind: CommandErrorKind): FailedEnvelope {
  return JSON.parse(kRecorded[kind]) as FailedEnvelope;
}

/** Every recorded envelope, as rows for a table of cases. */
export function recordedFailures(): [CommandErrorKind, FailedEnvelope][] {
  return (Object.keys(kRecorded) as CommandErrorKind[]).map((kind) => [kind, recordedFailure(kind)]);
}
