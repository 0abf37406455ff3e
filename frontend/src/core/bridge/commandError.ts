// A failed native command as the page sees it: an Error whose message is the
// native text unchanged and whose kind says what went wrong, so callers decide
// by kind and show the text. The kinds are the native error kinds as they
// cross the bridge.

export const commandErrorKinds = [
  'other',
  'invalidArgument',
  'notFound',
  'permission',
  'disk',
  'network',
  'cancelled',
  'timeout',
  'integrity',
  /** A program or engine runtime that is missing or could not be started. */
  'notStarted',
  /** A device that vanished while in use. */
  'disconnected',
] as const;

export type CommandErrorKind = (typeof commandErrorKinds)[number];

export class CommandError extends Error {
  constructor(
    message: string,
    readonly kind: CommandErrorKind,
  ) {
    super(message);
    this.name = 'CommandError';
  }
}

function isKind(value: unknown): value is CommandErrorKind {
  return typeof value === 'string' && (commandErrorKinds as readonly string[]).includes(value);
}

function field(value: unknown, key: string): unknown {
  return typeof value === 'object' && value !== null ? (value as Record<string, unknown>)[key] : undefined;
}

/**
 * Turns what the shell rejected a command with into a CommandError: plain
 * text (a shell without kinds), a failed envelope `{ok: false, error, kind}`,
 * or an error object carrying `kind`. The text is kept exactly; an absent or
 * unknown kind reads as "other". Our own Errors without a kind pass unchanged.
 */
export function toCommandError(reason: unknown): unknown {
  if (reason instanceof CommandError) return reason;
  const kind = field(reason, 'kind');
  if (typeof reason === 'string') return new CommandError(reason, 'other');
  if (reason instanceof Error) return kind === undefined ? reason : new CommandError(reason.message, isKind(kind) ? kind : 'other');
  const text = field(reason, 'error');
  if (typeof text === 'string') return new CommandError(text, isKind(kind) ? kind : 'other');
  return reason;
}

/** The kind of a failure; anything that is not a CommandError reads as "other". */
export function errorKind(reason: unknown): CommandErrorKind {
  return reason instanceof CommandError ? reason.kind : 'other';
}
