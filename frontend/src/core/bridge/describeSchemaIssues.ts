import type { z } from 'zod';

const kIssuesShown = 3;

/** A one-line account of what did not match: "ready: expected boolean, received string". */
export function describeSchemaIssues(error: z.ZodError): string {
  const issues = error.issues.slice(0, kIssuesShown).map((issue) => {
    const where = issue.path.length === 0 ? 'the value' : issue.path.map(String).join('.');
    return `${where}: ${issue.message}`;
  });
  const more = error.issues.length - kIssuesShown;
  return more > 0 ? `${issues.join('; ')}; and ${more} more` : issues.join('; ');
}
