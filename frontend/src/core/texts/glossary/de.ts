// German's fixed terms: formal "Sie", „German quotes“.
import type { LanguageGlossary } from '../glossary';
import { labelCrossReferences } from './crossReferences';

export const deGlossary: LanguageGlossary = {
  register: 'formal Sie',
  terms: {
    local: {
      term: 'Lokal',
      keys: ['companion.engineLocal', 'tray.idleLocal', 'consent.keepLocal', 'workbench.nextRecordingLocal', 'settingsText.engineLocalBody'],
      avoid: ['Local', 'örtlich'],
    },
    dictation: {
      term: 'Diktat',
      keys: ['nav.dictation', 'views.dictation', 'mainShell.startDictation', 'mainShell.stopDictation', 'workbench.startStopDictation'],
      avoid: ['Dictation', 'Spracheingabe'],
    },
    transcript: {
      term: 'Transkript',
      keys: ['companion.transcriptReady', 'workbench.pasteLastTranscript', 'workbench.transcriptPlaceholder', 'mainRoot.history.rawTranscript'],
      avoid: ['Abschrift', 'Transcript'],
    },
    hotkey: {
      term: 'Tastenkürzel',
      keys: ['settingsSections.hotkeys', 'hotkeyRecorder.alreadyAssigned', 'mainRoot.hotkeys.noneConfigured', 'banners.hotkeySetShortcut', 'mainShell.hotkeyAnyFailed'],
      avoid: ['Hotkey', 'Shortcut', 'Kurzbefehl', 'Tastenkombination'],
    },
    model: {
      term: 'Modell',
      keys: ['workbench.localSetupModel', 'enginePanel.importModel', 'mainRoot.engine.modelDeleted', 'enginePanel.catalogTitle'],
      avoid: ['Muster'],
    },
    calibration: { term: 'Kalibrierung', keys: ['settingsText.localModelSetupBody', 'onboardingWizard.calibrateTitle'], avoid: ['Kalibration', 'Eichung'] },
    companion: {
      term: 'Begleiter',
      keys: ['settingsSections.companion', 'characters.hideCompanion', 'mainShell.showCompanion', 'characters.avatarListLabel'],
      avoid: ['Companion', 'Gefährte'],
    },
    lock: {
      term: 'sperr',
      keys: ['lock.control', 'lock.lockedShort', 'lock.lockedChip', 'lock.unlockTitle', 'lock.keepLocked'],
      avoid: ['Schloss', 'verriegel', 'blockier'],
    },
    upload: {
      term: 'hochgeladen',
      keys: ['tray.idleNimbrel', 'lock.greyedBody', 'privacy.audioPathP4', 'consent.body2'],
      avoid: ['Upload', 'übertragen'],
    },
    history: {
      term: 'Verlauf',
      keys: ['nav.history', 'views.history', 'historyRetention.title', 'historyRetention.viewEmpty', 'mainRoot.history.cleared'],
      avoid: ['Historie', 'Chronik', 'Protokoll'],
    },
    dictionary: { term: 'Wörterbuch', keys: ['nav.dictionary', 'views.dictionary', 'consent.body2'], avoid: ['Lexikon', 'Glossar'] },
    snippets: {
      term: 'Textbaustein',
      keys: ['views.dictionary', 'consent.body2', 'privacy.audioPathP1'],
      avoid: ['Snippet', 'Schnipsel'],
    },
    usageStatistics: {
      term: 'Nutzungsstatistik',
      keys: ['settingsText.shareUsageStats', 'diagnostics.appService.label', 'privacy.connections[1].purpose'],
      avoid: ['Telemetrie', 'Analysedaten'],
    },
    installCensus: {
      term: 'Installationszählung',
      keys: ['diagnostics.appService.label', 'privacy.connections[1].purpose', 'settingsText.shareUsageStatsBody'],
      avoid: ['Zensus', 'Installationsstatistik'],
    },
    connectionCheck: {
      term: 'Verbindungsprüfung',
      keys: ['privacy.connections[4].purpose', 'diagnostics.appService.other', 'preview.connectionCheck', 'connectionCheck.title'],
      avoid: ['Verbindungstest', 'Verbindungscheck'],
    },
    dataFolder: {
      term: 'Datenordner',
      keys: ['privacy.storage[0].label', 'preview.refusals.openDataFolder', 'privacy.storageIntro'],
      avoid: ['Datenverzeichnis'],
    },
  },
  crossReferences: labelCrossReferences,
  sameAsEnglish: {
    'settingsSections.engine': 'German interfaces say "Engine"; the tab needs a short word',
    'enginePanel.ram': 'GB and RAM are written the same in German',
    'settingsText.permissions.pasteAutomation.requirement': '"Optional" is the German word too',
    'companion.phaseChips.recording': '"Live" is the usual German chip for a running recording',
    'mainWindow.version': '"Version" is the German word too',
    'mainWindow.versionPending': '"Version" is the German word too',
    'privacySection.version': '"Version" is the German word too',
    'updates.button.availableLabel': '"Update" is the German word too',
    'updates.versionNumber': 'a version number',
    'preview.models.tiny.label': 'a model name',
    'preview.models.base.label': 'a model name',
    'preview.models.small.label': 'a model name',
    'preview.models.medium-q5_0.label': 'a model name',
    'preview.models.large-v3-turbo-q5_0.label': 'a model name',
    'preview.models.large-v3-turbo.label': 'a model name',
    'preview.models.large-v3.label': 'a model name',
  },
};
