import { readFileSync } from 'node:fs';
import { z } from 'zod';

export interface BuildConstants {
  productName: string;
  version: string;
}

const configSchema = z.object({
  identity: z.object({
    productName: z.string().min(1),
    version: z.string().min(1),
  }),
});

/** Reads the product identity the front end bakes in at build time. Throws with a readable message. */
export function readBuildConstants(configPath: string): BuildConstants {
  let text: string;
  try {
    text = readFileSync(configPath, 'utf8');
  } catch (error) {
    const reason = (error as NodeJS.ErrnoException).code ?? String(error);
    throw new Error(
      `Cannot read the product configuration at ${configPath} (${reason}). ` +
        'Set SEVANTO_CONFIG to point at another copy.',
    );
  }

  let json: unknown;
  try {
    json = JSON.parse(text);
  } catch (error) {
    throw new Error(`The product configuration at ${configPath} is not valid JSON: ${(error as Error).message}`);
  }

  const parsed = configSchema.safeParse(json);
  if (!parsed.success) {
    const problems = parsed.error.issues.map((issue) => `${issue.path.join('.')}: ${issue.message}`).join('; ');
    throw new Error(`The product configuration at ${configPath} is missing required fields (${problems}).`);
  }
  return { productName: parsed.data.identity.productName, version: parsed.data.identity.version };
}
