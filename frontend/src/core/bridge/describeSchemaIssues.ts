import type * as z from 'zod/mini';
import english from 'zod/v4/locales/en.js';

const kIssuesShown = 3;
// The slim schema library words no issue unless given messages. These end
// in failure texts and logs, which are English whatever the page's language.
const englishMessages = english().localeError;

/** Checks `value` against `schema`, its issues worded in English. */
export function checkShape<Schema extends z.ZodMiniType>(schema: Schema, value: unknown) {
  return schema.safeParse(value, { error: englishMessages });
}

/** A one-line account of what did not match: "ready: expected boolean, received string". */
export function describeSchemaIssues(error: z.core.$ZodError): string {
  const issues = error.issues.slice(0, kIssuesShown).map((issue) => {
    const where = issue.path.length === 0 ? 'the value' : issue.path.map(String).join('.');
    return `${where}: ${issue.message}`;
  });
  const more = error.issues.length - kIssuesShown;
  return more > 0 ? `${issues.join('; ')}; and ${more} more` : issues.join('; ');
}
