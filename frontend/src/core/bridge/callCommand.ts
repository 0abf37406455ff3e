import type * as z from 'zod/mini';
import type { NativeCommandName } from '../../generated/nativeCommandList';
import type { NativeBridge } from './nativeBridge';
import { nativeCommands, type CommandAnswer, type CommandArgs } from './nativeCommands';
import { checkShape, describeSchemaIssues } from './describeSchemaIssues';
import { en } from '../texts/locales/en';

/** A native answer that does not have the shape its command promises. */
export class CommandAnswerError extends Error {
  constructor(
    readonly command: string,
    detail: string,
  ) {
    super(en.failures.unexpectedAnswer(command, detail));
    this.name = 'CommandAnswerError';
  }
}

/**
 * Calls a native command and checks its answer against the command's schema.
 * Resolves with the answer exactly as the native side sent it (the schemas
 * transform nothing). Rejects with the command's CommandError (its text
 * unchanged, and its kind), or with a CommandAnswerError naming the command
 * when the answer is malformed.
 */
export async function callCommand<Name extends NativeCommandName>(
  bridge: NativeBridge,
  command: Name,
  args: CommandArgs<Name>,
): Promise<CommandAnswer<Name>> {
  return callChecked(bridge, command, args as Record<string, unknown>, nativeCommands[command].answer) as Promise<CommandAnswer<Name>>;
}

/**
 * Calls a command or an operation of the shell's own facilities ("plugin:window|show",
 * "plugin:global-shortcut|register") the same way: through the bridge, its
 * answer checked against `answer`. Fails as callCommand does.
 */
export async function callChecked<Answer extends z.ZodMiniType>(
  bridge: NativeBridge,
  command: string,
  args: Record<string, unknown>,
  answer: Answer,
): Promise<z.output<Answer>> {
  const sent = await bridge.invoke(command, args);
  const checked = checkShape(answer, sent);
  if (!checked.success) throw new CommandAnswerError(command, describeSchemaIssues(checked.error));
  // The answer exactly as sent: the schemas transform nothing, and parsing would drop keys they do not name.
  return sent as z.output<Answer>;
}
