import { describe, expect, it } from 'vitest';
import { displayLocales } from './displayLocales';
import { textPlaceholders, type InterfaceTexts } from './InterfaceTexts';
import { en } from './locales/en';
import { neverTranslatedNames } from './neverTranslatedNames';
import { interfaceTexts } from './allInterfaceTexts';
import { textsForLocale } from './textsForLocale';
import { kFunctionSamples, leavesOf, shownTexts } from './textLeaves';

// Leaves per section (top-level texts under ''), 560 in all.
const kSectionSizes: Record<string, number> = {
  '': 13, nav: 4, views: 4, settingsSections: 6, appearanceSettings: 5, launchAtLogin: 10, microphone: 13,
  localEngine: 1, historyRetention: 9, settingsText: 39, workbench: 34, diagnostics: 11, updatesPanel: 3,
  banners: 2, companion: 54, tray: 9, consent: 8, lock: 22, privacy: 23, onboarding: 7, recordingLimit: 10,
  dictation: 42, hotkeyRecorder: 8, globalShortcuts: 3, characters: 39, nimbrel: 9, tiers: 6, soundThemes: 10,
  mainWindow: 5, preview: 56, failures: 8,
  mainShell: 32,
  settingsScreen: 30,
  onboardingWizard: 59,
  mainRoot: 58,
  enginePanel: 47,
  updates: 38, connectionCheck: 7, privacySection: 5,
  historyView: 20, dictionaryView: 23, companionWindow: 6, companionLibrary: 13, chips: 1,
  captureHint: 1,
};

const placeholdersIn = (text: string) => (text.match(/\{[^}]*\}/g) ?? []).sort();

const locales = Object.entries(interfaceTexts) as [string, InterfaceTexts][];

describe('English interface texts', () => {
  it('hold every key of the table, section by section, with functions and lists where the table has them', () => {
    const leaves = leavesOf(en);
    const sizes: Record<string, number> = {};
    for (const { path } of leaves) {
      const section = path.includes('.') ? path.slice(0, path.indexOf('.')) : '';
      sizes[section] = (sizes[section] ?? 0) + 1;
    }
    expect(sizes).toEqual(kSectionSizes);
    expect(leaves).toHaveLength(813);
    expect(leaves.filter((leaf) => leaf.kind === 'function').map((leaf) => leaf.path).sort()).toEqual(
      Object.keys(kFunctionSamples).sort(),
    );
    expect(leaves.filter((leaf) => leaf.kind === 'list').map((leaf) => leaf.path)).toEqual([
      'privacy.connections',
      'privacy.storage',
    ]);
    for (const { purpose, host, when, carries, whileLocked, safeToBlock } of en.privacy.connections) {
      expect([purpose, host, when, carries, whileLocked, safeToBlock].every(Boolean)).toBe(true);
    }
    expect(en.privacy.connections.map((row) => row.host)).toEqual([
      '{downloadHost}', '{appServiceHost}', '{nimbrelHost}', '{modelHost}', 'Run check',
    ]);
    expect(new Set(leavesOf(en).flatMap(shownTexts).flatMap(placeholdersIn))).toEqual(new Set(textPlaceholders));
    expect(en.privacy.storage.map((row) => placeholdersIn(row.detail))).toEqual([
      ['{dataDir}'], ['{historyDb}'], ['{modelsRoot}'], ['{workDir}'], ['{cacheDir}'], ['{webViewDir}'],
    ]);
  });

  it('fill counts with singular and plural, and absent arguments with their second wording', () => {
    const t = en;
    const cases: [string, string][] = [
      [t.recordingLimit.stopsSoon(1), 'Stops in 1 minute'],
      [t.recordingLimit.stopsSoon(0), 'Stops in 0 minutes'],
      [t.recordingLimit.stopsSoon(12), 'Stops in 12 minutes'],
      [t.recordingLimit.stoppedTitle(1), 'Stopped after 1 minute'],
      [t.recordingLimit.stoppedTitle(20), 'Stopped after 20 minutes'],
      [t.recordingLimit.pressToStop('⌘⇧Space'), 'Press ⌘⇧Space to stop'],
      [t.recordingLimit.pressToStop(null), 'Click the microphone in Sevanto to stop'],
      [t.recordingLimit.pressToStop(' '), 'Click the microphone in Sevanto to stop'],
      [t.recordingLimit.reminderBanner('F5'), 'Sevanto is still recording. Press F5 to stop.'],
      [t.recordingLimit.reminderBanner(undefined), 'Sevanto is still recording. Click the microphone to stop.'],
      [t.recordingLimit.warningBanner(null, 1), 'This recording stops in 1 minute. Click the microphone to stop it now.'],
      [t.recordingLimit.warningBanner('F5', 2), 'This recording stops in 2 minutes. Press F5 to stop it now.'],
      [
        t.recordingLimit.stoppedBanner(5, 'history'),
        'Sevanto stopped the recording after 5 minutes. The text is in History. It was not pasted or copied.',
      ],
      [
        t.recordingLimit.stoppedBanner(1, 'window'),
        'Sevanto stopped the recording after 1 minute. The text is in the Sevanto window. It was not pasted or copied.',
      ],
      [t.recordingLimit.stoppedBanner(12, null), 'Sevanto stopped the recording after 12 minutes.'],
      [t.recordingLimit.stoppedBanner(12, 'desk'), 'Sevanto stopped the recording after 12 minutes.'],
      [t.microphone.systemDefault('USB Mic'), 'System default (USB Mic)'],
      [t.microphone.systemDefault(null), 'System default'],
      [t.microphone.systemDefault(''), 'System default'],
      [t.microphone.notConnected('Yeti'), 'Yeti (not connected)'],
      [t.microphone.fallback('Yeti', 'MacBook Microphone'), 'Yeti is not connected, so Sevanto used MacBook Microphone.'],
      [t.microphone.fallback('Yeti', null), 'Yeti is not connected, so Sevanto used the system default microphone.'],
      [
        t.microphone.disconnected('Yeti'),
        'The microphone Yeti was disconnected during recording. Reconnect it, or choose another one in Settings › Engine, and try again.',
      ],
      [t.speechLanguageTitle('Deutsch'), 'Speech language: Deutsch'],
      [t.lock.lockedSince('12 Mar 2025'), 'Locked since 12 Mar 2025'],
      [t.lock.lockedSince(null), 'Locked'],
      [
        t.diagnostics.appService.refusedDetail(403),
        'Ask your IT team to allow {appServiceHost} for Sevanto. Server status: 403.',
      ],
      [
        t.diagnostics.appService.refusedDetail(null),
        'Ask your IT team to allow {appServiceHost} for Sevanto.',
      ],
    ];
    expect(cases.map(([actual]) => actual)).toEqual(cases.map(([, expected]) => expected));
  });
});

/**
 * What is wrong with a language's texts measured against English: leaves
 * missing, added or of another kind; blank or padded texts and texts showing
 * a missing value; placeholders other than English's; a never-translated
 * name that English shows and the language does not.
 */
function problemsOf(texts: InterfaceTexts): string[] {
  const problems: string[] = [];
  const own = new Map(leavesOf(texts).map((leaf) => [leaf.path, leaf]));
  for (const reference of leavesOf(en)) {
    const leaf = own.get(reference.path);
    own.delete(reference.path);
    if (leaf?.kind !== reference.kind) {
      problems.push(`${reference.path}: ${leaf ? `a ${leaf.kind}, not a ${reference.kind}` : 'missing'}`);
      continue;
    }
    const shown = shownTexts(leaf);
    const expected = shownTexts(reference);
    if (shown.length !== expected.length) {
      problems.push(`${leaf.path}: ${shown.length} texts, not ${expected.length}`);
      continue;
    }
    shown.forEach((text, index) => {
      if (text.trim() !== text || /^$|\bundefined\b|\bnull\b|\bNaN\b|\[object/.test(text)) problems.push(`${leaf.path}: ${JSON.stringify(text)}`);
      const placeholders = placeholdersIn(text);
      if (placeholders.join() !== placeholdersIn(expected[index] ?? '').join()) {
        problems.push(`${leaf.path}: placeholders ${placeholders.join() || 'none'}`);
      }
      for (const name of neverTranslatedNames) {
        if (expected[index]?.includes(name) && !text.includes(name)) problems.push(`${leaf.path}: lost "${name}"`);
      }
    });
  }
  for (const path of own.keys()) problems.push(`${path}: not in English`);
  return problems;
}

describe('every language', () => {
  it.each(locales)('%s has the leaves of English, filled, with its placeholders and the untranslated names', (_, texts) => {
    expect(problemsOf(texts)).toEqual([]);
    expect([
      texts.workbench.hestora,
      texts.workbench.nimbrel,
      texts.companion.engineNimbrel,
      texts.appearanceSettings.liquidGlass,
      texts.appearanceSettings.midnight,
    ]).toEqual(['Hestora', 'Nimbrel', 'Nimbrel', 'Liquid Glass', 'Midnight']);
  });

  it('a damaged language shows each of its faults', () => {
    const damaged = {
      ...en,
      nav: { dictation: 'Diktat', history: 'Verlauf', dictionary: 'Wörterbuch', settings: 'Einstellungen', extra: 'x' },
      promise: ' Lokal bleibt lokal, Nimbrel lädt hoch.',
      workbench: { ...en.workbench, hestora: 'Hestia' },
      recordingLimit: { ...en.recordingLimit, stopsSoon: (count: number) => `Stoppt in ${count} ${undefined}`, dismiss: undefined },
      diagnostics: { ...en.diagnostics, itNote: 'Bitten Sie Ihre IT, Sevanto {appHost} zu erlauben.' },
      privacy: { ...en.privacy, storage: en.privacy.storage.slice(1) },
    } as unknown as InterfaceTexts;
    expect(problemsOf(damaged)).toEqual([
      'promise: " Lokal bleibt lokal, Nimbrel lädt hoch."',
      'workbench.hestora: lost "Hestora"',
      'diagnostics.itNote: placeholders {appHost}',
      'privacy.storage: 10 texts, not 12',
      'recordingLimit.stopsSoon: "Stoppt in 1 undefined"',
      'recordingLimit.stopsSoon: "Stoppt in 2 undefined"',
      'recordingLimit.dismiss: missing',
      'nav.extra: not in English',
    ]);
  });
});

describe('textsForLocale', () => {
  it('answers each display language its own texts, or English while it has none', () => {
    for (const locale of displayLocales) expect(textsForLocale(locale)).toBe(interfaceTexts[locale] ?? en);
    expect(textsForLocale('en')).toBe(en);
  });

  it.each([['xx'], ['EN'], ['en-US'], [''], [undefined], [null], [7]])('answers English for %j', (locale) => {
    expect(textsForLocale(locale)).toBe(en);
  });

  it('finds every never-translated name in the English texts, so the check above has something to check', () => {
    const all = leavesOf(en).flatMap(shownTexts).join('\n');
    expect(neverTranslatedNames.filter((name) => !all.includes(name))).toEqual([]);
  });
});
