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
function readConfigFile(configPath: string): unknown {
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

/**
 * Reads the product configuration and checks it against `schema`. Throws with
 * a readable message; a failed check is told as "The product configuration
 * at <path> <shortfall> (<what did not match>)."
 */
export function readCheckedConfig<T>(configPath: string, schema: z.ZodType<T>, shortfall: string): T {
  const parsed = schema.safeParse(readConfigFile(configPath));
  if (!parsed.success) {
    const problems = parsed.error.issues.map((issue) => `${issue.path.join('.')}: ${issue.message}`).join('; ');
    throw new Error(`The product configuration at ${configPath} ${shortfall} (${problems}).`);
  }
  return parsed.data;
}

/** Reads the product identity the front end bakes in at build time. Throws with a readable message. */
export function readBuildConstants(configPath: string): BuildConstants {
  const { identity } = readCheckedConfig(configPath, configSchema, 'is missing required fields');
  return { productName: identity.productName, version: identity.version };
}

const supportSchema = z.object({ native: z.object({ supportEmail: z.string().min(1) }) });

/** The support mail address the front end writes to. Throws with a readable message. */
export function readSupportEmail(configPath: string): string {
  return readCheckedConfig(configPath, supportSchema, 'has no support mail address').native.supportEmail;
}

const hostsSchema = z.object({
  native: z.object({
    makerWebHosts: z.array(z.string().min(1)).min(1),
    downloadServerBaseUrl: z.string().min(1),
    modelHostBaseUrl: z.string().min(1),
  }),
});

export interface ConfiguredHosts {
  /** The maker's first web host. */
  webHost: string;
  downloadBaseUrl: string;
  modelBaseUrl: string;
}

/** The maker's web host and the download and model addresses the screens name. Throws with a readable message. */
export function readConfiguredHosts(configPath: string): ConfiguredHosts {
  const { native } = readCheckedConfig(configPath, hostsSchema, 'is missing the service addresses');
  return { webHost: native.makerWebHosts[0], downloadBaseUrl: native.downloadServerBaseUrl, modelBaseUrl: native.modelHostBaseUrl };
}
