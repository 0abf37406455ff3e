// The leaves of a language's texts, and every text each can show, for the
// checks that compare a language with English.

export type Leaf = { path: string; kind: 'text' | 'function' | 'list'; value: unknown };

export function leavesOf(node: object, prefix = ''): Leaf[] {
  return Object.entries(node).flatMap(([key, value]): Leaf[] => {
    const path = prefix + key;
    if (value === undefined || value === null) return [];
    if (typeof value === 'string') return [{ path, kind: 'text', value }];
    if (typeof value === 'function') return [{ path, kind: 'function', value }];
    if (Array.isArray(value)) return [{ path, kind: 'list', value }];
    return leavesOf(value as object, `${path}.`);
  });
}

// Every text function with the arguments of each of its wordings.
export const kFunctionSamples: Record<string, unknown[][]> = {
  speechLanguageTitle: [['Deutsch']],
  'microphone.systemDefault': [['Built-in Microphone'], [null]],
  'microphone.notConnected': [['Yeti']],
  'microphone.fallback': [['Yeti', 'Built-in Microphone'], ['Yeti', null]],
  'microphone.disconnected': [['Yeti']],
  'settingsScreen.launchAtLoginChangeFailed': [['The login item could not be changed.'], [null]],
  'diagnostics.appService.refusedDetail': [[403], [null]],
  'lock.lockedSince': [['12 Mar 2025'], [null]],
  'recordingLimit.stopsSoon': [[1], [2]],
  'recordingLimit.pressToStop': [['⌘⇧Space'], [null]],
  'recordingLimit.reminderBanner': [['⌘⇧Space'], [null]],
  'recordingLimit.warningBanner': [['⌘⇧Space', 1], [null, 2]],
  'recordingLimit.stoppedTitle': [[1], [20]],
  'recordingLimit.stoppedBanner': [[20, 'history'], [1, 'window'], [12, null]],
  'dictation.localCompleted': [['balanced']],
  'dictation.localFastFallback': [['quality']],
  'dictation.sessionTitle': [['09:41:07']],
  'dictation.pasteAndCopyFailed': [['No window to paste into.', 'The clipboard is busy.']],
  'dictation.notDeliveredNotSaved': [['the clipboard is busy', 'the disk is full']],
  'dictation.notDelivered': [['the clipboard is busy']],
  'dictation.notSaved': [['the disk is full']],
  'dictation.copiedAfterPasteFailed': [['No window to paste into.']],
  'dictation.pasteWithHotkey': [['Ctrl+Shift+V']],
  'companion.copiedPressToPaste': [['Ctrl+V']],
  'companion.hotkeyToStop': [['Ctrl+Shift+Space']],
  'companion.hotkeyToRecord': [['Ctrl+Shift+Space']],
  'companion.wordsSaved': [[1], [3]],
  'companion.capturedWords': [[1], [3]],
  'characters.customAvatarAlt': [['me.png'], [null]],
  'characters.customAvatarOption': [['me.png']],
  'nimbrel.couldNotFinishWithCode': [['quota exceeded']],
  'mainWindow.version': [['1.4.0']],
  'failures.unexpectedAnswer': [['quorvel_status', 'ready: expected boolean']],
  'failures.unexpectedPayload': [['companion-state', 'phase: invalid']],
  'failures.listeningFailed': [['companion-state', 'refused']],
  'failures.soundAssetFailed': [[404]],
  'mainShell.notMeasured': [['Medium']],
  'mainShell.tierButtonLabel': [['Fast', 'Base']],
  'mainShell.gpuDetected': [['Intel UHD 620']],
  'mainShell.words': [[1], [3]],
  'mainShell.characters': [[1], [3]],
  'mainShell.readinessAlso': [[['Fast']], [['Fast', 'Quality']]],
  'mainShell.readinessQualitySlow': [['Quality']],
  'mainShell.hotkeyDictationFailed': [['Ctrl+Shift+Space']],
  'mainShell.hotkeyPasteLastFailed': [['Ctrl+Shift+V']],
  'mainRoot.couldNotRead': [[['local models']], [['local engine status', 'permissions']]],
  'mainRoot.settingsSaveFailed': [['The quota has been exceeded.'], [null]],
  'mainRoot.hotkeys.ready': [['Ctrl+Shift+Space']],
  'mainRoot.hotkeys.readyPasteLastUnavailable': [['Ctrl+Shift+Space']],
  'mainRoot.hotkeys.pasteLastUnavailable': [['Ctrl+Shift+V']],
  'mainRoot.history.copyEmpty': [['Raw transcript']],
  'mainRoot.history.copiedStatus': [['Final text']],
  'mainRoot.history.copiedMessage': [['Final text']],
  'mainRoot.history.copyFailed': [['Raw transcript']],
  'enginePanel.hardwareLine': [[8, '16 GB RAM']],
  'enginePanel.ram': [[16]],
  'enginePanel.slowTitle': [['Quality']],
  'enginePanel.slowBody': [['large-v3', '5.3', 158]],
  'enginePanel.downloadTierTitle': [['Quality']],
  'enginePanel.downloadTierBody': [['medium-q5_0', '~514 MB']],
  'enginePanel.tierName': [['Fast', 'Quicker · may sacrifice quality']],
  'enginePanel.downloadingModel': [['Small']],
  'enginePanel.minutesLeft': [[3]],
  'enginePanel.smallerOffer': [['Base', '~142 MB']],
  'enginePanel.downloadModel': [['Base']],
  'enginePanel.tierLine': [['Fast, Medium']],
  'enginePanel.deleteTitle': [['Small']],
  'updates.availableStatus': [['1.4.0']],
  'updates.button.availableLabel': [['1.4.0']],
  'updates.button.availableTooltip': [['1.4.0']],
  'updates.banner.ready': [['1.4.0']],
  'updates.versionNumber': [['1.4.0']],
  'updates.installAndRestartVersion': [['1.4.0']],
  'onboardingWizard.step': [[1]],
  'onboardingWizard.cpuLine': [[8]],
  'onboardingWizard.ramLine': [[16], [null]],
  'onboardingWizard.gpuLine': [['Intel UHD 620'], [null]],
  'onboardingWizard.recommendedReason': [['Strong CPU.'], [null]],
  'onboardingWizard.modelsUnavailable': [['The catalogue is unreadable.'], [null]],
  'onboardingWizard.testRecordingToggle': [['Ctrl+Shift+Space']],
  'onboardingWizard.testUnavailable': [['Ctrl+Shift+Space']],
  'onboardingWizard.testTimeout': [['Ctrl+Shift+Space']],
  'onboardingWizard.testReadyHold': [['Ctrl+Shift+Space']],
  'onboardingWizard.testReadyToggle': [['Ctrl+Shift+Space']],
  'onboardingWizard.testQuote': [['Hello there.']],
  'historyView.exported': [['sevanto-history-2026-12-17.md', '~/Downloads']],
  'historyView.exportFailed': [['sevanto-history-2026-12-17.md', 'the disk is full']],
  'dictionaryView.removeTermLabel': [['kubectl']],
  'dictionaryView.removeSnippetLabel': [['my calendar link']],
  'chips.engineDetail': [['Hestora', 'Fast / Base']],
  'captureHint.tapMicOrPress': [['F5'], ['⌘⇧Space']],
};

/** Every text a leaf can show: the text, each wording of the function, or each field of each record. */
export function shownTexts(leaf: Leaf): string[] {
  if (leaf.kind === 'text') return [leaf.value as string];
  if (leaf.kind === 'function') {
    const wordings = kFunctionSamples[leaf.path] ?? [];
    return wordings.map((args) => (leaf.value as (...args: unknown[]) => string)(...args));
  }
  return (leaf.value as object[]).flatMap((record) => Object.values(record) as string[]);
}


/** One text a language shows: a text leaf, one wording of a function, or one field of a record. */
export interface ShownText {
  /** The leaf path; a record field as 'group.list[2].field'. */
  readonly path: string;
  /** Which sample wording of a function this is (0 for everything else). */
  readonly sample: number;
  readonly text: string;
  /** The function's arguments for this wording; empty for texts and fields. */
  readonly args: readonly unknown[];
}

export function shownTextsOf(texts: object): ShownText[] {
  return leavesOf(texts).flatMap((leaf): ShownText[] => {
    if (leaf.kind === 'text') return [{ path: leaf.path, sample: 0, text: leaf.value as string, args: [] }];
    if (leaf.kind === 'list') {
      return (leaf.value as Record<string, string>[]).flatMap((record, index) =>
        Object.entries(record).map(([field, text]) => ({ path: `${leaf.path}[${index}].${field}`, sample: 0, text, args: [] })),
      );
    }
    const fill = leaf.value as (...args: unknown[]) => string;
    return (kFunctionSamples[leaf.path] ?? []).map((args, sample) => ({ path: leaf.path, sample, text: fill(...args), args }));
  });
}
