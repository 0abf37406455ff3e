// Japanese fixed terms: the polite です/ます form, 「」 around named labels.
import type { LanguageGlossary } from '../glossary';
import { labelCrossReferences } from './crossReferences';
import { namesAsEnglish } from './namesAsEnglish';

export const jaGlossary: LanguageGlossary = {
  register: 'polite です/ます form; labels as short nouns',
  terms: {
    local: {
      term: 'ローカル',
      keys: ['companion.engineLocal', 'tray.idleLocal', 'consent.keepLocal', 'workbench.nextRecordingLocal', 'settingsText.engineLocalBody', 'enginePanel.sectionLabel', 'settingsScreen.modeLocal', 'onboardingWizard.setUpLocal'],
      avoid: ['Local', '現地'],
    },
    dictation: {
      term: '音声入力',
      keys: ['nav.dictation', 'views.dictation', 'mainShell.startDictation', 'mainShell.stopDictation', 'workbench.startStopDictation', 'companion.readySummary', 'settingsScreen.hotkeyDictation', 'settingsScreen.soundsTitle'],
      avoid: ['ディクテーション', '口述'],
    },
    transcript: {
      term: '文字起こし',
      keys: ['workbench.transcriptPlaceholder', 'workbench.pasteLastTranscript', 'companion.transcriptCopied', 'historyRetention.description', 'dictation.nothingToPaste', 'privacySection.clipboardLinux'],
      avoid: ['トランスクリプト', '書き起こし', '転写'],
    },
    hotkey: {
      term: 'ホットキー',
      keys: ['settingsSections.hotkeys', 'mainShell.hotkeyAnyFailed', 'mainRoot.hotkeys.registering', 'mainRoot.hotkeys.noneConfigured', 'onboardingWizard.hotkeyTitle', 'onboardingWizard.dictationHotkey', 'onboardingWizard.testHotkey'],
      avoid: ['Hotkey', 'ショートカットキー'],
    },
    model: {
      term: 'モデル',
      keys: ['workbench.localSetupModel', 'enginePanel.importModel', 'mainRoot.readNames.models', 'enginePanel.deleteBody', 'onboardingWizard.downloadingBusy'],
      avoid: ['型式'],
    },
    calibration: { term: 'キャリブレーション', keys: ['settingsText.localModelSetupBody', 'onboardingWizard.calibrateTitle', 'onboardingWizard.calibratingBusy'], avoid: ['較正', '校正'] },
    companion: {
      term: 'コンパニオン',
      keys: ['settingsSections.companion', 'characters.hideCompanion', 'mainShell.showCompanion', 'characters.stylesLabel', 'consent.body3', 'settingsScreen.companionShow', 'settingsScreen.companionDisplayLabel'],
      avoid: ['Companion', 'マスコット'],
    },
    lock: {
      term: 'ロック',
      keys: ['lock.control', 'lock.lockedShort', 'lock.lockedChip', 'lock.unlock', 'lock.keepLocked', 'tray.idleLocalLocked'],
      avoid: ['施錠'],
    },
    upload: {
      term: 'アップロード',
      keys: ['consent.title', 'workbench.nimbrelShort', 'tray.idleNimbrel', 'workbench.cloudDetail', 'lock.greyedBody', 'settingsScreen.customImageUploadLabel'],
      avoid: ['Upload', '転送'],
    },
    history: {
      term: '履歴',
      keys: ['nav.history', 'views.history', 'historyRetention.title', 'historyRetention.off', 'dictation.pasteFromHistory'],
      avoid: ['ヒストリー', '記録'],
    },
    dictionary: { term: '辞書', keys: ['nav.dictionary', 'views.dictionary', 'settingsSpeechFixedNote'], avoid: ['ディクショナリ', '用語集'] },
    snippets: { term: 'スニペット', keys: ['views.dictionary', 'consent.body2', 'privacy.audioPathP1'], avoid: ['定型文', '断片'] },
    usageStatistics: {
      term: '利用統計',
      keys: ['settingsText.shareUsageStats', 'diagnostics.appService.label', 'diagnostics.appService.okDetail', 'privacy.connections[1].purpose', 'onboardingWizard.shareBody'],
      avoid: ['使用統計', '利用状況'],
    },
    installCensus: {
      term: 'インストール集計',
      keys: ['diagnostics.appService.label', 'privacy.connections[1].purpose', 'settingsText.shareUsageStatsBody', 'privacy.networkRest', 'privacySection.statisticsNote'],
      avoid: ['インストール統計', 'インストール調査'],
    },
    connectionCheck: {
      term: '接続チェック',
      keys: ['privacy.connections[4].purpose', 'diagnostics.appService.other', 'preview.connectionCheck', 'connectionCheck.title', 'connectionCheck.failed'],
      avoid: ['接続テスト', '接続確認'],
    },
    dataFolder: {
      term: 'データフォルダ',
      keys: ['privacy.storage[0].label', 'preview.refusals.openDataFolder', 'privacy.storageIntro'],
      avoid: ['データフォルダー', 'データディレクトリ'],
    },
  },
  crossReferences: labelCrossReferences,
  sameAsEnglish: namesAsEnglish,
};
