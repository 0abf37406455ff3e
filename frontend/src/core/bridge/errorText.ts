import { en } from '../texts/locales/en';
/** Text to show for a failure: the shell rejects with plain strings, our own code with Errors. */
export function errorText(reason: unknown, fallback: string = en.failures.somethingWentWrong): string {
  if (typeof reason === 'string' && reason.trim() !== '') return reason;
  if (reason instanceof Error && reason.message !== '') return reason.message;
  return fallback;
}
