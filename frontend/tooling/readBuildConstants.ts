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

/** Reads and parses the product configuration. Throws with a readable message. */
export function readConfigFile(configPath: string): unknown {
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
  try {
    return JSON.parse(text);
  } catch (error) {
    throw new Error(`The product configuration at ${configPath} is not valid JSON: ${(error as Error).message}`);
  }
}

/** Reads the product identity the front end bakes in at build time. Throws with a readable message. */
export function readBuildConstants(configPath: string): BuildConstants {
  const parsed = configSchema.safeParse(readConfigFile(configPath));
  if (!parsed.success) {
    const problems = parsed.error.issues.map((issue) => `${issue.path.join('.')}: ${issue.message}`).join('; ');
    throw new Error(`The product configuration at ${configPath} is missing required fields (${problems}).`);
  }
  return { productName: parsed.data.identity.productName, version: parsed.data.identity.version };
}
