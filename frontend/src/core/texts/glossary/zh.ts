// Simplified Chinese fixed terms: the informal 你, “” around named labels.
import type { LanguageGlossary } from '../glossary';
import { labelCrossReferences } from './crossReferences';
import { namesAsEnglish } from './namesAsEnglish';

export const zhGlossary: LanguageGlossary = {
  register: 'informal 你; full-width punctuation',
  terms: {
    local: {
      term: '本地',
      keys: ['companion.engineLocal', 'tray.idleLocal', 'consent.keepLocal', 'workbench.nextRecordingLocal', 'settingsText.engineLocalBody', 'enginePanel.sectionLabel', 'settingsScreen.modeLocal', 'onboardingWizard.setUpLocal'],
      avoid: ['Local', '局部'],
    },
    dictation: {
      term: '听写',
      keys: ['nav.dictation', 'views.dictation', 'mainShell.startDictation', 'mainShell.stopDictation', 'workbench.startStopDictation', 'companion.readySummary', 'settingsScreen.hotkeyDictation', 'settingsScreen.soundsTitle'],
      avoid: ['口述', '听打'],
    },
    transcript: {
      term: '转写文本',
      keys: ['workbench.transcriptPlaceholder', 'workbench.pasteLastTranscript', 'companion.transcriptCopied', 'historyRetention.description', 'dictation.nothingToPaste', 'privacySection.clipboardLinux'],
      avoid: ['转录', '文字稿'],
    },
    hotkey: {
      term: '快捷键',
      keys: ['settingsSections.hotkeys', 'mainShell.hotkeyAnyFailed', 'mainRoot.hotkeys.registering', 'mainRoot.hotkeys.noneConfigured', 'onboardingWizard.hotkeyTitle', 'onboardingWizard.dictationHotkey', 'onboardingWizard.testHotkey'],
      avoid: ['热键', 'Hotkey'],
    },
    model: {
      term: '模型',
      keys: ['workbench.localSetupModel', 'enginePanel.importModel', 'mainRoot.readNames.models', 'enginePanel.deleteBody', 'onboardingWizard.downloadingBusy'],
      avoid: ['模式'],
    },
    calibration: { term: '校准', keys: ['settingsText.localModelSetupBody', 'onboardingWizard.calibrateTitle', 'onboardingWizard.calibratingBusy'], avoid: ['标定', '校正'] },
    companion: {
      term: '伙伴',
      keys: ['settingsSections.companion', 'characters.hideCompanion', 'mainShell.showCompanion', 'characters.stylesLabel', 'consent.body3', 'settingsScreen.companionShow', 'settingsScreen.companionDisplayLabel'],
      avoid: ['伴侣', 'Companion'],
    },
    lock: {
      term: '锁',
      keys: ['lock.control', 'lock.lockedShort', 'lock.lockedChip', 'lock.unlock', 'lock.keepLocked', 'tray.idleLocalLocked'],
      avoid: ['上锁', '封锁'],
    },
    upload: {
      term: '上传',
      keys: ['consent.title', 'workbench.nimbrelShort', 'tray.idleNimbrel', 'workbench.cloudDetail', 'lock.greyedBody', 'settingsScreen.customImageUploadLabel'],
      avoid: ['上载', 'Upload'],
    },
    history: {
      term: '历史记录',
      keys: ['nav.history', 'views.history', 'historyRetention.title', 'historyRetention.off', 'dictation.pasteFromHistory'],
      avoid: ['历史纪录', '日志'],
    },
    dictionary: { term: '词典', keys: ['nav.dictionary', 'views.dictionary', 'settingsSpeechFixedNote'], avoid: ['字典', '辞典'] },
    snippets: { term: '文本片段', keys: ['views.dictionary', 'consent.body2', 'privacy.audioPathP1'], avoid: ['代码片段', 'Snippet'] },
    usageStatistics: {
      term: '使用统计',
      keys: ['settingsText.shareUsageStats', 'diagnostics.appService.label', 'diagnostics.appService.okDetail', 'privacy.connections[1].purpose', 'onboardingWizard.shareBody'],
      avoid: ['用量统计', '使用数据'],
    },
    installCensus: {
      term: '安装统计',
      keys: ['diagnostics.appService.label', 'privacy.connections[1].purpose', 'settingsText.shareUsageStatsBody', 'privacy.networkRest', 'privacySection.statisticsNote'],
      avoid: ['安装普查', '安装调查'],
    },
    connectionCheck: {
      term: '连接检查',
      keys: ['privacy.connections[4].purpose', 'diagnostics.appService.other', 'preview.connectionCheck', 'connectionCheck.title', 'connectionCheck.failed'],
      avoid: ['连接测试', '网络检查'],
    },
    dataFolder: {
      term: '数据文件夹',
      keys: ['privacy.storage[0].label', 'preview.refusals.openDataFolder', 'privacy.storageIntro'],
      avoid: ['数据目录', '资料夹'],
    },
  },
  crossReferences: labelCrossReferences,
  sameAsEnglish: namesAsEnglish,
};
