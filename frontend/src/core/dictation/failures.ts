// How the dictation treats failures it does not stop for.

/** A failure's own text: native commands reject with plain text, the page's own code with Errors; anything else has none. */
export function ownFailureText(reason: unknown): string {
  if (typeof reason === 'string') return reason;
  if (reason instanceof Error) return reason.message;
  return '';
}

/** A failure's own text, else the fallback for a failure that has none. */
export function failureTextOr(reason: unknown, fallback: string): string {
  return ownFailureText(reason).trim() || fallback;
}

/** Runs work whose failure changes nothing (cues, companion pushes, status-line updates, background reads). */
export function ignoreFailure(run: () => Promise<unknown> | void): void {
  try {
    const pending = run();
    if (pending !== undefined) pending.catch(() => {});
  } catch {
    // ignored on purpose
  }
}
