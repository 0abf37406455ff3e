/// <reference types="vite/client" />

/** identity.version of the product configuration, fixed at build time. */
declare const __SEVANTO_VERSION__: string;
/** identity.productName of the product configuration, fixed at build time. */
declare const __SEVANTO_PRODUCT_NAME__: string;
