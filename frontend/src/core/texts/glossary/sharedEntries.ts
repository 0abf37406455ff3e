// What every language's glossary lists alike: the texts that name an
// on-screen label (each must show that label as the language writes it), and
// the speech models' published names, which stay as they are.
import type { CrossReference } from '../glossary';

export const kLabelReferences: readonly CrossReference[] = [
  { key: 'historyRetention.viewNotice', labelKey: 'nav.settings' },
  { key: 'historyRetention.viewNotice', labelKey: 'settingsSections.privacy' },
  { key: 'historyRetention.offNote', labelKey: 'workbench.pasteLastTranscript' },
  { key: 'historyRetention.offNote', labelKey: 'nav.history' },
  { key: 'lock.bubbleBody', labelKey: 'nav.settings' },
  { key: 'lock.bubbleBody', labelKey: 'settingsSections.privacy' },
  { key: 'lock.greyedBody', labelKey: 'nav.settings' },
  { key: 'lock.greyedBody', labelKey: 'settingsSections.privacy' },
  { key: 'lock.lockedEngineCard', labelKey: 'settingsSections.privacy' },
  { key: 'lock.openPrivacy', labelKey: 'settingsSections.privacy' },
  { key: 'consent.onceNote', labelKey: 'nav.settings' },
  { key: 'consent.onceNote', labelKey: 'settingsSections.privacy' },
  { key: 'consent.onceNote', labelKey: 'privacy.audioPathTitle' },
  { key: 'lock.whyDetails', labelKey: 'privacy.audioPathTitle' },
  { key: 'lock.whyP4', labelKey: 'privacy.connectionsTitle' },
  { key: 'settingsText.shareUsageStatsBody', labelKey: 'privacy.connectionsTitle' },
  { key: 'settingsText.permissions.status.notVerified.detail', labelKey: 'settingsText.permissions.refresh' },
  { key: 'mainRoot.engine.permissionPaneOpened', labelKey: 'settingsText.permissions.refresh' },
  { key: 'privacy.storage[1].detail', labelKey: 'historyRetention.title' },
  { key: 'privacy.storage[1].detail', labelKey: 'nav.history' },
  { key: 'privacy.storageIntro', labelKey: 'privacy.openFolder' },
  { key: 'privacy.storageIntroDefault', labelKey: 'privacy.openFolder' },
  { key: 'mainShell.hotkeyPasteLastFailed', labelKey: 'workbench.pasteLastTranscript' },
  { key: 'mainRoot.hotkeys.readyPasteLastUnavailable', labelKey: 'workbench.pasteLastTranscript' },
  { key: 'mainRoot.hotkeys.pasteLastUnavailable', labelKey: 'workbench.pasteLastTranscript' },
  { key: 'microphone.disconnected', labelKey: 'nav.settings' },
  { key: 'microphone.disconnected', labelKey: 'settingsSections.engine' },
  { key: 'preview.quorvelSetupHint', labelKey: 'nav.settings' },
  { key: 'preview.quorvelSetupHint', labelKey: 'settingsSections.engine' },
  { key: 'companion.openEngineSettings', labelKey: 'settingsSections.engine' },
  { key: 'onboarding.launchAtLoginBody', labelKey: 'nav.settings' },
  { key: 'onboarding.launchAtLoginBody', labelKey: 'settingsSections.appearance' },
  { key: 'dictation.pasteFromHistory', labelKey: 'nav.history' },
  { key: 'recordingLimit.stoppedInHistory', labelKey: 'nav.history' },
  { key: 'preview.refusals.setLaunchAtLogin', labelKey: 'launchAtLogin.label' },
];

export const kModelNamesAsEnglish: Readonly<Record<string, string>> = {
  'enginePanel.importPathPlaceholder': 'an example file path',
  'preview.models.tiny.label': 'a speech model’s published name',
  'preview.models.base.label': 'a speech model’s published name',
  'preview.models.small.label': 'a speech model’s published name',
  'preview.models.medium-q5_0.label': 'a speech model’s published name',
  'preview.models.large-v3-turbo-q5_0.label': 'a speech model’s published name',
  'preview.models.large-v3-turbo.label': 'a speech model’s published name',
  'preview.models.large-v3.label': 'a speech model’s published name',
};
