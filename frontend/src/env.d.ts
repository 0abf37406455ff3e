/// <reference types="vite/client" />

/** identity.version of the product configuration, fixed at build time. */
declare const __SEVANTO_VERSION__: string;
/** identity.productName of the product configuration, fixed at build time. */
declare const __SEVANTO_PRODUCT_NAME__: string;
/** Whether this build exposes window.__SEVANTO_TEST_HOOKS__ (SEVANTO_FRONTEND_TEST_HOOKS=1 at build time). */
declare const __SEVANTO_TEST_HOOKS__: boolean;
/** The app service's base URL (usage statistics, install census), without a trailing "/". */
declare const __SEVANTO_APP_BASE_URL__: string;
/** The Nimbrel API's base URL, without a trailing "/". */
declare const __SEVANTO_API_BASE_URL__: string;
/** native.supportEmail of the product configuration: where "Contact support" writes to. */
declare const __SEVANTO_SUPPORT_EMAIL__: string;
/** The maker's web site host: native.makerWebHosts[0] of the product configuration. */
declare const __SEVANTO_WEB_HOST__: string;
/** native.downloadServerBaseUrl of the product configuration. */
declare const __SEVANTO_DOWNLOAD_BASE_URL__: string;
/** native.modelHostBaseUrl of the product configuration. */
declare const __SEVANTO_MODEL_BASE_URL__: string;
