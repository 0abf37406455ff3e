// The sections of the settings screen, in the order its list shows them.

export const settingsSections = ['engine', 'appearance', 'hotkeys', 'companion', 'updates', 'privacy'] as const;
export type SettingsSectionId = (typeof settingsSections)[number];

export const DEFAULT_SETTINGS_SECTION: SettingsSectionId = 'engine';
