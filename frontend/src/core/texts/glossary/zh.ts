// Simplified Chinese fixed terms: the informal 你, “” around named labels.
import type { LanguageGlossary } from '../glossary';
import { kLabelReferences, kModelNamesAsEnglish } from './sharedEntries';

export const zhGlossary: LanguageGlossary = {
  register: 'informal 你; full-width punctuation',
  terms: {
    local: {
      term: '本地',
      keys: ['companion.engineLocal', 'tray.idleLocal', 'consent.keepLocal', 'workbench.nextRecordingLocal', 'settingsText.engineLocalBody', 'enginePanel.sectionLabel'],
      avoid: ['Local', '局部'],
    },
    dictation: {
      term: '听写',
      keys: ['nav.dictation', 'views.dictation', 'mainShell.startDictation', 'mainShell.stopDictation', 'workbench.startStopDictation', 'companion.readySummary'],
      avoid: ['口述', '听打'],
    },
    transcript: {
      term: '转写文本',
      keys: ['workbench.transcriptPlaceholder', 'workbench.pasteLastTranscript', 'companion.transcriptCopied', 'historyRetention.description', 'dictation.nothingToPaste'],
      avoid: ['转录', '文字稿'],
    },
    hotkey: {
      term: '快捷键',
      keys: ['settingsSections.hotkeys', 'mainShell.hotkeyAnyFailed', 'mainRoot.hotkeys.registering', 'mainRoot.hotkeys.noneConfigured'],
      avoid: ['热键', 'Hotkey'],
    },
    model: {
      term: '模型',
      keys: ['workbench.localSetupModel', 'enginePanel.importModel', 'mainRoot.readNames.models', 'enginePanel.deleteBody'],
      avoid: ['模式'],
    },
    calibration: { term: '校准', keys: ['settingsText.localModelSetupBody'], avoid: ['标定', '校正'] },
    companion: {
      term: '伙伴',
      keys: ['settingsSections.companion', 'characters.hideCompanion', 'mainShell.showCompanion', 'characters.stylesLabel', 'consent.body3'],
      avoid: ['伴侣', 'Companion'],
    },
    lock: {
      term: '锁',
      keys: ['lock.control', 'lock.lockedShort', 'lock.lockedChip', 'lock.unlock', 'lock.keepLocked', 'tray.idleLocalLocked'],
      avoid: ['上锁', '封锁'],
    },
    upload: {
      term: '上传',
      keys: ['consent.title', 'workbench.nimbrelShort', 'tray.idleNimbrel', 'workbench.cloudDetail', 'lock.greyedBody'],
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
      keys: ['settingsText.shareUsageStats', 'diagnostics.appService.label', 'diagnostics.appService.okDetail', 'privacy.connections[1].purpose'],
      avoid: ['用量统计', '使用数据'],
    },
    installCensus: {
      term: '安装统计',
      keys: ['diagnostics.appService.label', 'privacy.connections[1].purpose', 'settingsText.shareUsageStatsBody', 'privacy.networkRest'],
      avoid: ['安装普查', '安装调查'],
    },
    connectionCheck: {
      term: '连接检查',
      keys: ['privacy.connections[4].purpose', 'diagnostics.appService.other', 'preview.connectionCheck'],
      avoid: ['连接测试', '网络检查'],
    },
    dataFolder: {
      term: '数据文件夹',
      keys: ['privacy.storage[0].label', 'preview.refusals.openDataFolder', 'privacy.storageIntro'],
      avoid: ['数据目录', '资料夹'],
    },
  },
  crossReferences: kLabelReferences,
  sameAsEnglish: kModelNamesAsEnglish,
};
