import { en } from '../texts/locales/en';
/** The speed tiers as the main view, the local-engine screens and the settings show them. */
export const tierDisplayNames: Readonly<Record<'fast' | 'medium' | 'slow', { readonly name: string; readonly sub: string }>> = en.tiers;
