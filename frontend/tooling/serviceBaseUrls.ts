import { z } from 'zod';
import { readCheckedConfig } from './readBuildConstants.ts';

/** The base URLs of the two services the front end talks to itself. */
export interface ServiceBaseUrls {
  /** The maker's app service: usage statistics and the install census. */
  appBaseUrl: string;
  /** The Nimbrel API: transcription requests of the browser preview, and the base the shell is handed. */
  nimbrelApiBaseUrl: string;
}

/** What development builds use when no address is given: a service on this machine. */
export const DEVELOPMENT_SERVICE_URL = 'http://localhost:8787';

const addressesSchema = z.object({
  native: z.object({
    appServiceBaseUrl: z.string().min(1),
    nimbrelApiBaseUrl: z.string().min(1),
  }),
});

/**
 * One base URL: the override (an environment variable), trimmed, when it is
 * not empty; else the loopback service in a development build; else the
 * production address. One trailing "/" is removed.
 */
export function resolveServiceBaseUrl(override: string | undefined, isDevelopment: boolean, production: string): string {
  const given = override?.trim() ?? '';
  const chosen = given !== '' ? given : isDevelopment ? DEVELOPMENT_SERVICE_URL : production;
  return chosen.endsWith('/') ? chosen.slice(0, -1) : chosen;
}

/**
 * The base URLs a build bakes in: SEVANTO_APP_BASE_URL and
 * SEVANTO_API_BASE_URL from `env` override the configuration's production
 * addresses. Throws with a readable message when the configuration lacks them.
 */
export function serviceBaseUrls(configPath: string, env: Record<string, string | undefined>, isDevelopment: boolean): ServiceBaseUrls {
  const { native } = readCheckedConfig(configPath, addressesSchema, 'lacks the service addresses');
  return {
    appBaseUrl: resolveServiceBaseUrl(env.SEVANTO_APP_BASE_URL, isDevelopment, native.appServiceBaseUrl),
    nimbrelApiBaseUrl: resolveServiceBaseUrl(env.SEVANTO_API_BASE_URL, isDevelopment, native.nimbrelApiBaseUrl),
  };
}
