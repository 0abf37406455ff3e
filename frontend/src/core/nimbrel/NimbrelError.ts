/** A failed Nimbrel request: a sentence for the user and the service's code, when there is one. */
export class NimbrelError extends Error {
  readonly code: string | undefined;

  constructor(message: string, code?: string) {
    super(message);
    this.name = 'NimbrelError';
    this.code = code;
  }
}

function failureText(failure: unknown): string {
  if (failure instanceof Error) return failure.message;
  if (typeof failure === 'string') return failure;
  if (failure === undefined || failure === null) return '';
  return String(failure);
}

/**
 * Reads a failure of the native Nimbrel command. A transport failure arrives
 * as compact JSON with `code` and `message`; every other failure is a plain
 * sentence, which becomes the message without a code.
 */
export function describeNimbrelFailure(failure: unknown): NimbrelError {
  const text = failureText(failure);
  if (text.trim().startsWith('{')) {
    try {
      const parsed: unknown = JSON.parse(text);
      if (typeof parsed === 'object' && parsed !== null) {
        const { message, code } = parsed as { message?: unknown; code?: unknown };
        if (typeof message === 'string' && message.trim() !== '') {
          return new NimbrelError(message, typeof code === 'string' ? code : undefined);
        }
      }
    } catch {
      // Not JSON after all: the text itself is the message.
    }
  }
  return new NimbrelError(text);
}
