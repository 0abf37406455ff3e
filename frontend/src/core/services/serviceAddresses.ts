// Where the front end's own requests go, and the version they report; all
// fixed when the front end is built.

/** The app service's base URL, without a trailing "/". */
export const appBaseUrl: string = __SEVANTO_APP_BASE_URL__;

/** The Nimbrel API's base URL, without a trailing "/". */
export const nimbrelApiBaseUrl: string = __SEVANTO_API_BASE_URL__;

/** The support mail address. */
export const supportEmailAddress: string = __SEVANTO_SUPPORT_EMAIL__;

/** The version compiled into the front end; statistics and the census report it, not the shell's. */
export const buildVersion: string = __SEVANTO_VERSION__.trim() === '' ? '0.0.0-dev' : __SEVANTO_VERSION__;

/** The statistics address: one more trailing "/" of the base is removed first. */
export function analyticsEventsUrl(baseUrl: string): string {
  return `${baseUrl.endsWith('/') ? baseUrl.slice(0, -1) : baseUrl}/v1/analytics/events`;
}

export function installCensusUrl(baseUrl: string): string {
  return `${baseUrl}/v1/installs/census`;
}
