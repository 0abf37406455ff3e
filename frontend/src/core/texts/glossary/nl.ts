// Dutch's fixed terms: informal "je", ‘Dutch quotes’.
import type { LanguageGlossary } from '../glossary';
import { labelCrossReferences } from './crossReferences';

export const nlGlossary: LanguageGlossary = {
  register: 'informal je',
  terms: {
    local: {
      term: 'Lokaal',
      keys: ['companion.engineLocal', 'tray.idleLocal', 'consent.keepLocal', 'workbench.nextRecordingLocal', 'settingsText.engineLocalBody'],
      avoid: ['Local '],
    },
    dictation: {
      term: 'dicte',
      keys: ['nav.dictation', 'views.dictation', 'mainShell.startDictation', 'mainShell.stopDictation', 'workbench.startStopDictation'],
      avoid: ['Dictation', 'spraakinvoer'],
    },
    transcript: {
      term: 'transcript',
      keys: ['companion.transcriptReady', 'workbench.pasteLastTranscript', 'workbench.transcriptPlaceholder', 'mainRoot.history.rawTranscript'],
      avoid: ['afschrift'],
    },
    hotkey: {
      term: 'sneltoets',
      keys: ['settingsSections.hotkeys', 'hotkeyRecorder.alreadyAssigned', 'mainRoot.hotkeys.noneConfigured', 'banners.hotkeySetShortcut', 'mainShell.hotkeyAnyFailed'],
      avoid: ['hotkey', 'shortcut', 'toetscombinatie'],
    },
    model: {
      term: 'model',
      keys: ['workbench.localSetupModel', 'enginePanel.importModel', 'mainRoot.engine.modelDeleted', 'enginePanel.catalogTitle'],
      avoid: ['sjabloon'],
    },
    calibration: { term: 'kalibratie', keys: ['settingsText.localModelSetupBody', 'onboardingWizard.calibrateTitle'], avoid: ['ijking', 'calibratie'] },
    companion: {
      term: 'maatje',
      keys: ['settingsSections.companion', 'characters.hideCompanion', 'mainShell.showCompanion', 'characters.avatarListLabel'],
      avoid: ['companion', 'metgezel'],
    },
    lock: {
      term: 'grendel',
      keys: ['lock.control', 'lock.lockedShort', 'lock.lockedChip', 'lock.unlockTitle', 'lock.keepLocked'],
      avoid: ['blokkeer', 'op slot'],
    },
    upload: {
      term: 'geüpload',
      keys: ['tray.idleNimbrel', 'lock.greyedBody', 'privacy.audioPathP4', 'consent.body2', 'diagnostics.checkIntro'],
      avoid: ['geupload', 'opgeladen'],
    },
    history: {
      term: 'geschiedenis',
      keys: ['nav.history', 'views.history', 'historyRetention.title', 'historyRetention.viewEmpty', 'mainRoot.history.cleared'],
      avoid: ['historie', 'logboek'],
    },
    dictionary: { term: 'woordenboek', keys: ['nav.dictionary', 'views.dictionary', 'consent.body2'], avoid: ['lexicon', 'glossarium'] },
    snippets: {
      term: 'tekstfragment',
      keys: ['views.dictionary', 'consent.body2', 'privacy.audioPathP1'],
      avoid: ['snippet', 'knipsel'],
    },
    usageStatistics: {
      term: 'gebruiksstatistieken',
      keys: ['settingsText.shareUsageStats', 'diagnostics.appService.label', 'privacy.connections[1].purpose'],
      avoid: ['telemetrie', 'gebruiksgegevens'],
    },
    installCensus: {
      term: 'installatietelling',
      keys: ['diagnostics.appService.label', 'privacy.connections[1].purpose', 'settingsText.shareUsageStatsBody'],
      avoid: ['census', 'installatiestatistiek'],
    },
    connectionCheck: {
      term: 'verbindingscontrole',
      keys: ['privacy.connections[4].purpose', 'diagnostics.appService.other', 'preview.connectionCheck', 'connectionCheck.title'],
      avoid: ['verbindingstest', 'verbindingscheck'],
    },
    dataFolder: {
      term: 'gegevensmap',
      keys: ['privacy.storage[0].label', 'preview.refusals.openDataFolder', 'privacy.storageIntro'],
      avoid: ['datamap', 'gegevensfolder'],
    },
  },
  crossReferences: labelCrossReferences,
  sameAsEnglish: {
    'settingsSections.engine': 'Dutch interfaces say "Engine"; the tab needs a short word',
    'settingsSections.privacy': '"Privacy" is the Dutch word',
    'enginePanel.ram': 'GB and RAM are written the same in Dutch',
    'workbench.localSetupModel': '"Model" is the Dutch word',
    'updates.button.availableLabel': '"Update" is the Dutch word too',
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
