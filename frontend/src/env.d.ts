/// <reference types="vite/client" />

/** identity.version of the product configuration, fixed at build time. */
declare const __SEVANTO_VERSION__: string;
/** identity.productName of the product configuration, fixed at build time. */
declare const __SEVANTO_PRODUCT_NAME__: string;
/** Whether this build exposes window.__SEVANTO_TEST_HOOKS__ (SEVANTO_FRONTEND_TEST_HOOKS=1 at build time). */
declare const __SEVANTO_TEST_HOOKS__: boolean;
