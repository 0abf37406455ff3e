// Korean fixed terms: the formal polite 합니다체, ‘’ around named labels.
import type { LanguageGlossary } from '../glossary';
import { labelCrossReferences } from './crossReferences';
import { namesAsEnglish } from './namesAsEnglish';

export const koGlossary: LanguageGlossary = {
  register: '합니다체 (formal polite); labels as short nouns',
  terms: {
    local: {
      term: '로컬',
      keys: ['companion.engineLocal', 'tray.idleLocal', 'consent.keepLocal', 'workbench.nextRecordingLocal', 'settingsText.engineLocalBody', 'enginePanel.sectionLabel', 'settingsScreen.modeLocal', 'onboardingWizard.setUpLocal'],
      avoid: ['Local', '현지'],
    },
    dictation: {
      term: '받아쓰기',
      keys: ['nav.dictation', 'views.dictation', 'mainShell.startDictation', 'mainShell.stopDictation', 'workbench.startStopDictation', 'companion.readySummary', 'settingsScreen.hotkeyDictation', 'settingsScreen.soundsTitle'],
      avoid: ['딕테이션', '구술'],
    },
    transcript: {
      term: '변환',
      keys: ['workbench.transcriptPlaceholder', 'workbench.pasteLastTranscript', 'companion.transcriptCopied', 'historyRetention.description', 'dictation.nothingToPaste', 'privacySection.clipboardLinux'],
      avoid: ['전사', '녹취록', '스크립트'],
    },
    hotkey: {
      term: '단축키',
      keys: ['settingsSections.hotkeys', 'mainShell.hotkeyAnyFailed', 'mainRoot.hotkeys.registering', 'mainRoot.hotkeys.noneConfigured', 'onboardingWizard.hotkeyTitle', 'onboardingWizard.dictationHotkey', 'onboardingWizard.testHotkey'],
      avoid: ['핫키', 'Hotkey'],
    },
    model: {
      term: '모델',
      keys: ['workbench.localSetupModel', 'enginePanel.importModel', 'mainRoot.readNames.models', 'enginePanel.deleteBody', 'onboardingWizard.downloadingBusy'],
      avoid: ['모형'],
    },
    calibration: { term: '보정', keys: ['settingsText.localModelSetupBody', 'onboardingWizard.calibrateTitle', 'onboardingWizard.calibratingBusy'], avoid: ['캘리브레이션', '교정'] },
    companion: {
      term: '컴패니언',
      keys: ['settingsSections.companion', 'characters.hideCompanion', 'mainShell.showCompanion', 'characters.stylesLabel', 'consent.body3', 'settingsScreen.companionShow', 'settingsScreen.companionDisplayLabel'],
      avoid: ['동반자', '도우미'],
    },
    lock: {
      term: '잠',
      keys: ['lock.control', 'lock.lockedShort', 'lock.lockedChip', 'lock.unlock', 'lock.keepLocked', 'tray.idleLocalLocked'],
      avoid: ['락', '봉인'],
    },
    upload: {
      term: '업로드',
      keys: ['consent.title', 'workbench.nimbrelShort', 'tray.idleNimbrel', 'workbench.cloudDetail', 'lock.greyedBody', 'settingsScreen.customImageUploadLabel'],
      avoid: ['올리기', 'Upload'],
    },
    history: {
      term: '기록',
      keys: ['nav.history', 'views.history', 'historyRetention.title', 'historyRetention.off', 'dictation.pasteFromHistory'],
      avoid: ['히스토리', '이력'],
    },
    dictionary: { term: '사전', keys: ['nav.dictionary', 'views.dictionary', 'settingsSpeechFixedNote'], avoid: ['딕셔너리', '용어집'] },
    snippets: { term: '스니펫', keys: ['views.dictionary', 'consent.body2', 'privacy.audioPathP1'], avoid: ['조각', '상용구'] },
    usageStatistics: {
      term: '사용 통계',
      keys: ['settingsText.shareUsageStats', 'diagnostics.appService.label', 'diagnostics.appService.okDetail', 'privacy.connections[1].purpose', 'onboardingWizard.shareBody'],
      avoid: ['이용 통계', '사용량 통계'],
    },
    installCensus: {
      term: '설치 집계',
      keys: ['diagnostics.appService.label', 'privacy.connections[1].purpose', 'settingsText.shareUsageStatsBody', 'privacy.networkRest', 'privacySection.statisticsNote'],
      avoid: ['설치 통계', '설치 조사'],
    },
    connectionCheck: {
      term: '연결 확인',
      keys: ['privacy.connections[4].purpose', 'diagnostics.appService.other', 'preview.connectionCheck', 'connectionCheck.title', 'connectionCheck.failed'],
      avoid: ['연결 테스트', '연결 점검'],
    },
    dataFolder: {
      term: '데이터 폴더',
      keys: ['privacy.storage[0].label', 'preview.refusals.openDataFolder', 'privacy.storageIntro'],
      avoid: ['데이터 디렉터리', '자료 폴더'],
    },
  },
  crossReferences: labelCrossReferences,
  sameAsEnglish: namesAsEnglish,
};
