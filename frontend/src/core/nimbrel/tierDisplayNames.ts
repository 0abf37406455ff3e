/** The speed tiers as the main view, the local-engine screens and the settings show them. */
export const tierDisplayNames = {
  fast: { name: 'Fast', sub: 'Quicker · may sacrifice quality' },
  medium: { name: 'Medium', sub: 'Recommended' },
  slow: { name: 'Quality', sub: 'Most accurate · may take longer' },
} as const satisfies Record<'fast' | 'medium' | 'slow', { name: string; sub: string }>;
