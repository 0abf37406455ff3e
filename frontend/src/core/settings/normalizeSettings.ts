// Checking a parsed settings record field by field: a key that is missing, of
// the wrong type or out of range takes its default on its own, so a bad field
// never fails a load. Records from the older storage keys are migrated here.
import { normaliseCustomAvatar, type CustomAvatar } from '../characters/customAvatar';
import type { LocalProcessing } from '../cleanup/cleanupOptions';
import { dictationLanguages, type DictationLanguage } from '../cleanup/dictationLanguages';
import { normalizeHotkeys } from '../hotkeys/hotkeySettings';
import { soundThemes } from '../sounds/soundThemes';
import { isDisplayLocale } from '../texts/displayLocales';
import { textsForLocale } from '../texts/textsForLocale';
import {
  appearanceModes,
  companionAvatarIds,
  companionDisplayModes,
  companionMotions,
  DEFAULT_TIME,
  defaultSettings,
  dictationModes,
  historyRetentions,
  speedTiers,
  transcriptionModes,
  type CompanionAvatar,
  type CompanionPosition,
  type DictionaryTerm,
  type SettingsRecord,
  type Snippet,
  type SpeedTier,
} from './settingsRecord';

type Fields = Record<string, unknown>;

function isObject(value: unknown): value is Fields {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

function oneOf<T extends string>(list: readonly T[], value: unknown, fallback: T): T {
  return typeof value === 'string' && (list as readonly string[]).includes(value) ? (value as T) : fallback;
}

function booleanOr(value: unknown, fallback: boolean): boolean {
  return typeof value === 'boolean' ? value : fallback;
}

function isBlank(value: unknown): boolean {
  return typeof value !== 'string' || value.trim() === '';
}

export function isDictationLanguage(value: unknown): value is DictationLanguage {
  return typeof value === 'string' && (dictationLanguages as readonly string[]).includes(value);
}

// The system writes the 24-character UTC form; other ISO 8601 date-times with
// a time of day and a zone count too. Loose forms Date.parse would take ("1",
// "May 5") do not.
const dateTimePattern = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(:\d{2}(\.\d{1,9})?)?(Z|[+-]\d{2}:\d{2})$/;

/** Whether a stored value is a date-time text. */
export function isDateTimeText(value: unknown): value is string {
  return typeof value === 'string' && dateTimePattern.test(value) && !Number.isNaN(Date.parse(value));
}

/** Each switch kept when boolean, else on. */
export function normalizeLocalProcessing(value: unknown): LocalProcessing {
  const fields = isObject(value) ? value : {};
  return {
    autoPolish: booleanOr(fields.autoPolish, true),
    spokenPunctuation: booleanOr(fields.spokenPunctuation, true),
    fillerWords: booleanOr(fields.fillerWords, true),
    smartCapitalization: booleanOr(fields.smartCapitalization, true),
  };
}

const avatarAliases: Readonly<Record<string, CompanionAvatar>> = { bikini: 'iris', muscle: 'marcus' };

function normalizeAvatar(value: unknown, custom: CustomAvatar | null): CompanionAvatar {
  const named = typeof value === 'string' ? (avatarAliases[value] ?? value) : value;
  const avatar = oneOf<CompanionAvatar>([...companionAvatarIds, 'custom'], named, 'dog');
  return avatar === 'custom' && custom === null ? 'dog' : avatar;
}

const kPositionLimit = 20000;

export function normalizeCompanionPosition(value: unknown): CompanionPosition | null {
  if (!isObject(value)) return null;
  const { x, y } = value;
  const usable = (n: unknown): n is number => typeof n === 'number' && Number.isFinite(n) && Math.abs(n) <= kPositionLimit;
  // Math.round takes halves towards positive infinity (-2.5 gives -2).
  return usable(x) && usable(y) ? { x: Math.round(x), y: Math.round(y) } : null;
}

function timeOr(value: unknown): string {
  return isBlank(value) ? DEFAULT_TIME : (value as string);
}

/** Stored terms in order; plain texts are the oldest form. Duplicates (language and value, any case) keep the first. */
export function normalizeDictionary(value: unknown, fallbackLanguage: DictationLanguage): DictionaryTerm[] {
  if (!Array.isArray(value)) return [];
  const seen = new Set<string>();
  const terms: DictionaryTerm[] = [];
  value.forEach((stored: unknown, index) => {
    let term: DictionaryTerm | null = null;
    if (typeof stored === 'string') {
      if (stored.trim() !== '') {
        term = { id: `legacy-term-${index}`, value: stored.trim(), language: fallbackLanguage, createdAt: DEFAULT_TIME };
      }
    } else if (isObject(stored) && !isBlank(stored.value)) {
      term = {
        id: isBlank(stored.id) ? `legacy-term-${index}` : (stored.id as string),
        value: (stored.value as string).trim(),
        language: isDictationLanguage(stored.language) ? stored.language : fallbackLanguage,
        createdAt: timeOr(stored.createdAt),
      };
    }
    if (term === null) return;
    const key = `${term.language}:${term.value}`.toLocaleLowerCase();
    if (seen.has(key)) return;
    seen.add(key);
    terms.push(term);
  });
  return terms;
}

/** Stored snippets in order; duplicates (language and trigger, any case) keep the first. */
export function normalizeSnippets(value: unknown, fallbackLanguage: DictationLanguage): Snippet[] {
  if (!Array.isArray(value)) return [];
  const seen = new Set<string>();
  const snippets: Snippet[] = [];
  value.forEach((stored: unknown, index) => {
    if (!isObject(stored) || isBlank(stored.trigger) || isBlank(stored.replacement)) return;
    const snippet: Snippet = {
      id: isBlank(stored.id) ? `legacy-snippet-${index}` : (stored.id as string),
      trigger: (stored.trigger as string).trim(),
      replacement: (stored.replacement as string).trim(),
      language: isDictationLanguage(stored.language) ? stored.language : fallbackLanguage,
      createdAt: timeOr(stored.createdAt),
    };
    const key = `${snippet.language}:${snippet.trigger}`.toLocaleLowerCase();
    if (seen.has(key)) return;
    seen.add(key);
    snippets.push(snippet);
  });
  return snippets;
}

function tierFromProfile(profile: unknown): SpeedTier {
  if (profile === 'fast') return 'fast';
  if (profile === 'quality') return 'slow';
  return 'medium';
}

/**
 * A parsed record in, a whole settings record out. `migrated` says it came
 * from one of the older keys: then the speech language starts at "auto" and
 * a missing tier comes from the old engine profile.
 */
export function normalizeSettings(value: unknown, migrated: boolean): SettingsRecord {
  const defaults = defaultSettings();
  if (!isObject(value)) return defaults;

  const storedMode = oneOf(transcriptionModes, value.transcriptionMode, 'local');
  const locked = booleanOr(value.nimbrelLocked, false);
  const consent = booleanOr(value.nimbrelConsentAccepted, storedMode === 'nimbrel');
  const displayLocale = isDisplayLocale(value.displayLocale) ? value.displayLocale : defaults.displayLocale;
  const customCompanionAvatar = normaliseCustomAvatar(value.customCompanionAvatar, textsForLocale(displayLocale).characters.customAvatarName);
  const fallbackLanguage = isDictationLanguage(value.language) ? value.language : 'en';
  const storedTier = oneOf<SpeedTier | ''>(speedTiers, value.selectedTier, '');

  return {
    language: migrated ? 'auto' : oneOf(['auto', ...dictationLanguages], value.language, defaults.language),
    displayLocale,
    selectedMode: oneOf(dictationModes, value.selectedMode, defaults.selectedMode),
    transcriptionMode: locked || (storedMode === 'nimbrel' && !consent) ? 'local' : storedMode,
    selectedTier: storedTier !== '' ? storedTier : migrated ? tierFromProfile(value.quorvelProfile) : 'medium',
    appearanceMode: oneOf(appearanceModes, value.appearanceMode, defaults.appearanceMode),
    onboardingCompleted: booleanOr(value.onboardingCompleted, defaults.onboardingCompleted),
    companionEnabled: booleanOr(value.companionEnabled, defaults.companionEnabled),
    companionDisplayMode: oneOf(companionDisplayModes, value.companionDisplayMode, defaults.companionDisplayMode),
    companionAvatar: normalizeAvatar(value.companionAvatar, customCompanionAvatar),
    companionMotion: oneOf(companionMotions, value.companionMotion, defaults.companionMotion),
    customCompanionAvatar,
    companionPosition: normalizeCompanionPosition(value.companionPosition),
    startSound: oneOf(soundThemes.map((theme) => theme.id), value.startSound, defaults.startSound),
    hotkeys: normalizeHotkeys(value.hotkeys),
    localProcessing: normalizeLocalProcessing(value.localProcessing),
    dictionary: normalizeDictionary(value.dictionary, fallbackLanguage),
    snippets: normalizeSnippets(value.snippets, fallbackLanguage),
    anonymousUsageStatsEnabled: booleanOr(value.anonymousUsageStatsEnabled, false),
    analyticsFirstOpenSent: booleanOr(value.analyticsFirstOpenSent, false),
    analyticsPermissionPromptedSent: booleanOr(value.analyticsPermissionPromptedSent, false),
    analyticsPermissionResolvedSent: booleanOr(value.analyticsPermissionResolvedSent, false),
    installFirstOpenedAt: isDateTimeText(value.installFirstOpenedAt) ? value.installFirstOpenedAt : null,
    installCensusFirstOpenReported: booleanOr(value.installCensusFirstOpenReported, false),
    installCensusMicrophoneReported: booleanOr(value.installCensusMicrophoneReported, false),
    installCensusAccessibilityReported: booleanOr(value.installCensusAccessibilityReported, false),
    nimbrelLocked: locked,
    nimbrelLockedAt: locked && isDateTimeText(value.nimbrelLockedAt) ? value.nimbrelLockedAt : null,
    nimbrelConsentAccepted: consent,
    launchAtLoginPending: booleanOr(value.launchAtLoginPending, false),
    launchAtLoginAskLater: booleanOr(value.launchAtLoginAskLater, false),
    microphoneName: isBlank(value.microphoneName) ? null : (value.microphoneName as string),
    historyRetention: oneOf(historyRetentions, value.historyRetention, defaults.historyRetention),
  };
}
