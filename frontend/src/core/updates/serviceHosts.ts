// The host names the screens name (connection check, IT note, Connections
// list), from the product configuration at build time, and the filling of
// the placeholders that stand for them and for the data locations.
import { appBaseUrl, nimbrelApiBaseUrl } from '../services/serviceAddresses';

export interface ServiceHosts {
  readonly webHost: string;
  readonly downloadHost: string;
  readonly appServiceHost: string;
  readonly nimbrelHost: string;
  readonly modelHost: string;
}

/** The host of an address; the text itself when it is no address. */
export function hostOf(url: string): string {
  try {
    return new URL(url).host;
  } catch {
    return url;
  }
}

export const serviceHosts: ServiceHosts = {
  webHost: __SEVANTO_WEB_HOST__,
  downloadHost: hostOf(__SEVANTO_DOWNLOAD_BASE_URL__),
  appServiceHost: hostOf(appBaseUrl),
  nimbrelHost: hostOf(nimbrelApiBaseUrl),
  modelHost: hostOf(__SEVANTO_MODEL_BASE_URL__),
};

/**
 * Replaces every "{name}" whose name `values` holds, in one pass: a value
 * that itself holds braces (a folder named "{workDir}") stays as it is.
 * Unknown placeholders stay too.
 */
export function fillPlaceholders(text: string, values: Readonly<Record<string, string>>): string {
  return text.replace(/\{(\w+)\}/g, (whole, name: string) => (Object.hasOwn(values, name) ? (values[name] ?? whole) : whole));
}
