// The settings record: every user setting of the front end plus a few
// bookkeeping flags, kept as one JSON object in the main window's local
// storage. The companion window never reads or writes it.
import type { CustomAvatar } from '../characters/customAvatar';
import { ALL_CLEANUP_SWITCHES_ON, type LocalProcessing } from '../cleanup/cleanupOptions';
import type { DictationLanguage, SpeechLanguage } from '../cleanup/dictationLanguages';
import type { DisplayLocale } from '../texts/displayLocales';
import { defaultHotkeySettings, type HotkeySettings } from '../hotkeys/hotkeySettings';
import { DEFAULT_SOUND_THEME, type SoundThemeId } from '../sounds/soundThemes';

export const dictationModes = ['dictation', 'email', 'message', 'raw', 'prompt'] as const;
export type DictationMode = (typeof dictationModes)[number];

export const transcriptionModes = ['local', 'nimbrel'] as const;
export type TranscriptionMode = (typeof transcriptionModes)[number];

export const speedTiers = ['fast', 'medium', 'slow'] as const;
export type SpeedTier = (typeof speedTiers)[number];

export const appearanceModes = ['dark', 'glass-light'] as const;
export type AppearanceMode = (typeof appearanceModes)[number];

export const companionDisplayModes = ['card', 'pet'] as const;
export type CompanionDisplayMode = (typeof companionDisplayModes)[number];

/** The built-in characters; "custom" is the user's own picture. */
export const companionAvatarIds = [
  'mimo', 'dog', 'cat', 'iris', 'marcus', 'toto', 'byte', 'orbit', 'luma', 'ink', 'pico', 'nova', 'sage',
] as const;
export type CompanionAvatar = (typeof companionAvatarIds)[number] | 'custom';

export const companionMotions = ['quiet', 'natural', 'lively', 'off'] as const;
export type CompanionMotion = (typeof companionMotions)[number];

export const historyRetentions = ['keep-100', '30-days', 'off'] as const;
export type HistoryRetention = (typeof historyRetentions)[number];

export interface DictionaryTerm {
  readonly id: string;
  readonly value: string;
  readonly language: DictationLanguage;
  readonly createdAt: string;
}

export interface Snippet {
  readonly id: string;
  readonly trigger: string;
  readonly replacement: string;
  readonly language: DictationLanguage;
  readonly createdAt: string;
}

/** The companion window's saved screen position, whole physical pixels. */
export interface CompanionPosition {
  readonly x: number;
  readonly y: number;
}

export interface SettingsRecord {
  readonly language: SpeechLanguage;
  readonly displayLocale: DisplayLocale;
  readonly selectedMode: DictationMode;
  readonly transcriptionMode: TranscriptionMode;
  readonly selectedTier: SpeedTier;
  readonly appearanceMode: AppearanceMode;
  readonly onboardingCompleted: boolean;
  readonly companionEnabled: boolean;
  readonly companionDisplayMode: CompanionDisplayMode;
  readonly companionAvatar: CompanionAvatar;
  readonly companionMotion: CompanionMotion;
  readonly customCompanionAvatar: CustomAvatar | null;
  readonly companionPosition: CompanionPosition | null;
  readonly startSound: SoundThemeId;
  readonly hotkeys: HotkeySettings;
  readonly localProcessing: LocalProcessing;
  readonly dictionary: readonly DictionaryTerm[];
  readonly snippets: readonly Snippet[];
  readonly anonymousUsageStatsEnabled: boolean;
  readonly analyticsFirstOpenSent: boolean;
  readonly analyticsPermissionPromptedSent: boolean;
  readonly analyticsPermissionResolvedSent: boolean;
  readonly installFirstOpenedAt: string | null;
  readonly installCensusFirstOpenReported: boolean;
  readonly installCensusMicrophoneReported: boolean;
  readonly installCensusAccessibilityReported: boolean;
  readonly nimbrelLocked: boolean;
  /** While locked, when; always null while not locked. */
  readonly nimbrelLockedAt: string | null;
  readonly nimbrelConsentAccepted: boolean;
  readonly launchAtLoginPending: boolean;
  readonly launchAtLoginAskLater: boolean;
  readonly microphoneName: string | null;
  readonly historyRetention: HistoryRetention;
}

/** The keys in the order a save writes them. */
export const settingsKeys = [
  'language', 'displayLocale', 'selectedMode', 'transcriptionMode', 'selectedTier', 'appearanceMode',
  'onboardingCompleted', 'companionEnabled', 'companionDisplayMode', 'companionAvatar', 'companionMotion',
  'customCompanionAvatar', 'companionPosition', 'startSound', 'hotkeys', 'localProcessing', 'dictionary', 'snippets',
  'anonymousUsageStatsEnabled', 'analyticsFirstOpenSent', 'analyticsPermissionPromptedSent',
  'analyticsPermissionResolvedSent', 'installFirstOpenedAt', 'installCensusFirstOpenReported',
  'installCensusMicrophoneReported', 'installCensusAccessibilityReported', 'nimbrelLocked', 'nimbrelLockedAt',
  'nimbrelConsentAccepted', 'launchAtLoginPending', 'launchAtLoginAskLater', 'microphoneName', 'historyRetention',
] as const satisfies readonly (keyof SettingsRecord)[];

/** The keys the main view holds as its state and saves from there. */
export const userEditableKeys = [
  'language', 'displayLocale', 'transcriptionMode', 'selectedTier', 'appearanceMode', 'onboardingCompleted',
  'companionEnabled', 'companionDisplayMode', 'companionAvatar', 'companionMotion', 'customCompanionAvatar',
  'companionPosition', 'startSound', 'hotkeys', 'localProcessing', 'dictionary', 'snippets',
  'anonymousUsageStatsEnabled', 'microphoneName', 'historyRetention',
] as const satisfies readonly (keyof SettingsRecord)[];
export type UserEditableKey = (typeof userEditableKeys)[number];

/** The time text of entries that carry none of their own. */
export const DEFAULT_TIME = '1970-01-01T00:00:00.000Z';

export function defaultSettings(): SettingsRecord {
  return {
    language: 'auto',
    displayLocale: 'en',
    selectedMode: 'message',
    transcriptionMode: 'local',
    selectedTier: 'medium',
    appearanceMode: 'glass-light',
    onboardingCompleted: false,
    companionEnabled: true,
    companionDisplayMode: 'card',
    companionAvatar: 'dog',
    companionMotion: 'natural',
    customCompanionAvatar: null,
    companionPosition: null,
    startSound: DEFAULT_SOUND_THEME,
    hotkeys: defaultHotkeySettings,
    localProcessing: ALL_CLEANUP_SWITCHES_ON,
    dictionary: [],
    snippets: [],
    anonymousUsageStatsEnabled: false,
    analyticsFirstOpenSent: false,
    analyticsPermissionPromptedSent: false,
    analyticsPermissionResolvedSent: false,
    installFirstOpenedAt: null,
    installCensusFirstOpenReported: false,
    installCensusMicrophoneReported: false,
    installCensusAccessibilityReported: false,
    nimbrelLocked: false,
    nimbrelLockedAt: null,
    nimbrelConsentAccepted: false,
    launchAtLoginPending: false,
    launchAtLoginAskLater: false,
    microphoneName: null,
    historyRetention: 'keep-100',
  };
}
