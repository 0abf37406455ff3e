/** Names that every display language writes exactly as English does. */
export const neverTranslatedNames = [
  'Sevanto',
  'Nimbrel',
  'Hestora',
  'Liquid Glass',
  'Midnight',
  'macOS',
  'Metal',
  'Vulkan',
  'GPU',
  'CPU',
] as const;
