import type { NativeCommandName } from '../../generated/nativeCommandList';
import type { NativeBridge } from './nativeBridge';
import { nativeCommands, type CommandAnswer, type CommandArgs } from './nativeCommands';
import { describeSchemaIssues } from './describeSchemaIssues';

/** A native answer that does not have the shape its command promises. */
export class CommandAnswerError extends Error {
  constructor(
    readonly command: NativeCommandName,
    detail: string,
  ) {
    super(`The desktop app answered ${command} with an unexpected value (${detail}).`);
    this.name = 'CommandAnswerError';
  }
}

/**
 * Calls a native command and checks its answer against the command's schema.
 * Resolves with the answer exactly as the native side sent it (the schemas
 * transform nothing). Rejects with the command's error text unchanged, or
 * with a CommandAnswerError naming the command when the answer is malformed.
 */
export async function callCommand<Name extends NativeCommandName>(
  bridge: NativeBridge,
  command: Name,
  args: CommandArgs<Name>,
): Promise<CommandAnswer<Name>> {
  const answer = await bridge.invoke(command, args as Record<string, unknown>);
  const checked = nativeCommands[command].answer.safeParse(answer);
  if (!checked.success) throw new CommandAnswerError(command, describeSchemaIssues(checked.error));
  return answer as CommandAnswer<Name>;
}
