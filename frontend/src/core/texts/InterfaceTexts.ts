// The shape of one display language's interface texts. Every language is one
// object of this type (locales/<id>.ts), so the compiler reports a key that
// a language lacks or adds.
//
// A leaf is a text, a text function or a fixed-length list of records:
// - Functions insert their arguments in the order of their parameters. A count
//   takes the singular or plural form by the language's plural rule
//   (`pluralPicker`; French 0 is singular; zh, ja and ko have one form).
//   An argument typed `| null | undefined` may be absent; a blank text counts
//   as absent, and the function then chooses its second wording.
// - Texts may hold placeholders in braces that the screen showing them fills
//   in: the host names of the build configuration ({webHost}, {downloadHost},
//   {appServiceHost}, {nimbrelHost}, {modelHost}) and the data locations
//   ({dataDir}, {historyDb}, {modelsRoot}, {workDir}, {cacheDir},
//   {webViewDir}). `textPlaceholders` lists them; a language uses the same
//   placeholders as English.
//
// Every language keeps "Sevanto", "Nimbrel", "Hestora", "Liquid Glass",
// "Midnight", "macOS", "Metal", "Vulkan", "GPU" and "CPU" as they are
// (`neverTranslatedNames`).

/** A text argument that may be absent; blank counts as absent. */
export type OptionalText = string | null | undefined;

/** One row of the privacy section's connections table. */
export interface PrivacyConnection {
  readonly purpose: string;
  /** A host placeholder, or for the connection check the text naming its button. */
  readonly host: string;
  readonly when: string;
  readonly carries: string;
  readonly whileLocked: string;
  readonly safeToBlock: string;
}

/** One row of the privacy section's storage table; `detail` holds a location placeholder. */
export interface StorageLocation {
  readonly label: string;
  readonly detail: string;
}

export const textPlaceholders = [
  '{webHost}',
  '{downloadHost}',
  '{appServiceHost}',
  '{nimbrelHost}',
  '{modelHost}',
  '{dataDir}',
  '{historyDb}',
  '{modelsRoot}',
  '{workDir}',
  '{cacheDir}',
  '{webViewDir}',
] as const;

interface PermissionTexts {
  readonly label: string;
  /** "Required", "Recommended" or "Optional" in English. */
  readonly requirement: string;
  readonly description: string;
}

interface PermissionStatusTexts {
  readonly label: string;
  readonly detail: string;
}

export interface InterfaceTexts {
  readonly dictationTitle: string;
  readonly nimbrelDictationTitle: string;
  readonly promise: string;
  readonly autoLanguage: string;
  readonly autoLanguageTitle: string;
  readonly displayLanguage: string;
  readonly settingsDisplayTitle: string;
  readonly settingsDisplayDescription: string;
  readonly settingsSpeechTitle: string;
  readonly settingsSpeechDescription: string;
  readonly settingsSpeechAuto: string;
  readonly settingsSpeechFixedNote: string;
  readonly speechLanguageTitle: (languageName: string) => string;

  readonly nav: {
    readonly dictation: string;
    readonly history: string;
    readonly dictionary: string;
    readonly settings: string;
  };

  readonly views: {
    readonly dictation: string;
    readonly history: string;
    readonly dictionary: string;
    readonly settings: string;
  };

  readonly settingsSections: {
    readonly engine: string;
    readonly appearance: string;
    readonly hotkeys: string;
    readonly companion: string;
    readonly updates: string;
    readonly privacy: string;
  };

  readonly appearanceSettings: {
    readonly title: string;
    readonly liquidGlass: string;
    readonly liquidGlassDescription: string;
    readonly midnight: string;
    readonly midnightDescription: string;
  };

  readonly launchAtLogin: {
    readonly label: string;
    readonly descriptionMac: string;
    readonly descriptionWindows: string;
    readonly requiresApproval: string;
    readonly openLoginItems: string;
    readonly disabledByWindows: string;
    readonly openStartupApps: string;
    readonly needsApplicationsFolder: string;
    readonly unsupported: string;
    readonly changeFailed: string;
  };

  readonly microphone: {
    readonly title: string;
    readonly description: string;
    /** The default device's name in brackets; without one, the plain wording. */
    readonly systemDefault: (deviceName?: OptionalText) => string;
    readonly notConnected: (deviceName: string) => string;
    readonly refresh: string;
    readonly test: string;
    readonly testing: string;
    readonly testPassed: string;
    readonly testFailed: string;
    /** Without a used device, names the system default microphone. */
    readonly fallback: (missingName: string, usedName?: OptionalText) => string;
    readonly disconnected: (deviceName: string) => string;
    /** The page's own capture, in the browser preview. */
    readonly pageSetupTimedOut: string;
    readonly pageCaptureUnavailable: string;
  };

  readonly localEngine: {
    readonly couldNotStart: string;
  };

  /** The local-engine panel of the settings; English in every display language. */
  readonly enginePanel: {
    readonly sectionLabel: string;
    readonly recommendedTitle: string;
    readonly hardwareLine: (cores: number, ram: string) => string;
    readonly ram: (gigabytes: number) => string;
    readonly ramUnknown: string;
    readonly rerun: string;
    readonly measuring: string;
    readonly refresh: string;
    readonly wizard: string;
    readonly cancel: string;
    readonly continue: string;
    readonly download: string;
    readonly slowTitle: (tierName: string) => string;
    readonly slowBody: (modelId: string, factor: string, seconds: number) => string;
    readonly downloadTierTitle: (tierName: string) => string;
    readonly downloadTierBody: (modelId: string, sizeLabel: string) => string;
    readonly sizeUnknown: string;
    readonly tierName: (tierName: string, tierLine: string) => string;
    readonly active: string;
    readonly tierDownload: string;
    readonly maySlow: string;
    readonly downloadingOverlay: string;
    readonly downloadingModel: (label: string) => string;
    readonly cancelDownload: string;
    readonly cancelling: string;
    readonly viaBackup: string;
    readonly underMinuteLeft: string;
    readonly minutesLeft: (minutes: number) => string;
    readonly smallerOffer: (label: string, sizeLabel: string) => string;
    readonly downloadModel: (label: string) => string;
    readonly catalogTitle: string;
    readonly installed: string;
    readonly selectedSuffix: string;
    readonly tierLine: (names: string) => string;
    readonly notAssigned: string;
    readonly select: string;
    readonly selected: string;
    readonly delete: string;
    readonly deleting: string;
    readonly downloading: string;
    readonly deleteTitle: (label: string) => string;
    readonly deleteBody: string;
    readonly importModel: string;
    readonly importPath: string;
    readonly importPathPlaceholder: string;
    readonly import: string;
    readonly chooseFile: string;
  };

  readonly historyRetention: {
    readonly title: string;
    readonly description: string;
    readonly keep100: string;
    readonly days30: string;
    readonly days30Note: string;
    readonly off: string;
    readonly offNote: string;
    readonly viewNotice: string;
    readonly viewEmpty: string;
  };

  readonly settingsText: {
    readonly engineLocalBody: string;
    readonly engineNimbrelBody: string;
    readonly localModelSetupTitle: string;
    readonly localModelSetupBody: string;
    readonly privateBadge: string;
    readonly textCleanupTitle: string;
    readonly textCleanupBody: string;
    readonly autoPolish: string;
    readonly spokenPunctuation: string;
    readonly removeFillers: string;
    readonly smartCapitalization: string;
    readonly localByDefaultTitle: string;
    readonly shareUsageStats: string;
    readonly shareUsageStatsBody: string;
    readonly permissions: {
      readonly microphone: PermissionTexts;
      readonly accessibility: PermissionTexts;
      readonly pasteAutomation: PermissionTexts;
      readonly status: {
        readonly granted: PermissionStatusTexts;
        readonly notRequired: PermissionStatusTexts;
        readonly clipboardOnly: PermissionStatusTexts;
        readonly webPreview: PermissionStatusTexts;
        readonly denied: PermissionStatusTexts;
        readonly notDetermined: PermissionStatusTexts;
        readonly notVerified: PermissionStatusTexts;
      };
      readonly openSettings: string;
      readonly refresh: string;
    };
  };

  readonly workbench: {
    readonly startStopDictation: string;
    readonly holdAndSpeak: string;
    readonly pasteLastTranscript: string;
    readonly resumeFromHistory: string;
    readonly hestora: string;
    readonly hestoraShort: string;
    readonly nimbrel: string;
    readonly nimbrelShort: string;
    readonly localReady: string;
    readonly cloudReady: string;
    readonly finishingPreviousDictation: string;
    readonly sessionRecordingNimbrel: string;
    readonly sessionProcessingNimbrel: string;
    readonly sessionRecordingLocal: string;
    readonly sessionProcessingLocal: string;
    readonly nextRecordingLocal: string;
    readonly nextRecordingNimbrel: string;
    readonly localDetail: string;
    readonly cloudDetail: string;
    readonly transcriptPlaceholder: string;
    readonly localSetupTitle: string;
    readonly localSetupSpeed: string;
    readonly localSetupModel: string;
    readonly localSetupProcessing: string;
    readonly localSetupRunsOn: string;
    readonly localSetupDevice: string;
    readonly engineMetalGpu: string;
    readonly engineVulkanGpu: string;
    readonly engineCpu: string;
    readonly engineGpuDetectedCpuActive: string;
    readonly engineGpuCheckNeeded: string;
    readonly localProfileFast: string;
    readonly localProfileBalanced: string;
    readonly localProfileQuality: string;
  };

  readonly diagnostics: {
    readonly appService: {
      readonly label: string;
      readonly ok: string;
      readonly okDetail: string;
      readonly refused: string;
      /** The server's status code closes the text; absent, the text ends before "Server status". */
      readonly refusedDetail: (statusCode?: number | null) => string;
      readonly timeout: string;
      readonly connect: string;
      readonly other: string;
      readonly failedDetail: string;
    };
    readonly itNote: string;
    readonly checkIntro: string;
  };

  readonly updatesPanel: {
    readonly localEngineNotReady: string;
    readonly useNimbrelInstead: string;
    readonly accountPrivacyNote: string;
  };

  readonly banners: {
    readonly hotkeyRetry: string;
    readonly hotkeySetShortcut: string;
  };

  readonly companion: {
    readonly engineLocal: string;
    readonly engineNimbrel: string;
    readonly engineLocalLocked: string;
    readonly recordingNimbrel: string;
    readonly recordingLocal: string;
    readonly processingNimbrel: string;
    readonly processingLocal: string;
    readonly nextRecordingLocal: string;
    readonly nextRecordingNimbrel: string;
    readonly blockedLocalSetup: string;
    /** Titles, by phase and by what went wrong. */
    readonly listening: string;
    readonly transcribing: string;
    readonly pasted: string;
    readonly copiedPressToPaste: (pasteKeys: string) => string;
    readonly keptInSevanto: string;
    readonly transcriptReady: string;
    readonly nimbrelNeedsAction: string;
    readonly microphoneDisconnected: string;
    readonly microphoneNeedsAccess: string;
    readonly needsAttention: string;
    readonly standingBy: string;
    /** Details under the title. */
    readonly hotkeyToStop: (hotkey: string) => string;
    readonly hotkeyToRecord: (hotkey: string) => string;
    readonly waitingForMicrophone: string;
    readonly nimbrelWorking: string;
    readonly localWorking: string;
    readonly wordsSaved: (count: number) => string;
    readonly transcriptPasted: string;
    readonly transcriptKept: string;
    readonly transcriptCopied: string;
    readonly openEngineSettings: string;
    readonly checkConnectionOrLocal: string;
    readonly retryOrLocal: string;
    readonly reconnectOrChooseAnother: string;
    readonly checkMicrophonePermission: string;
    readonly checkMainWindow: string;
    /** Summaries. */
    readonly recordingLocallySummary: string;
    readonly processingSummary: string;
    readonly capturedWords: (count: number) => string;
    readonly engineCheckSummary: string;
    readonly readySummary: string;
    /** The chip beside the card's title, by phase; `idle` also for any other phase. */
    readonly phaseChips: { readonly [Phase in 'idle' | 'recording' | 'processing' | 'complete' | 'blocked' | 'error']: string };
    /** The pet's accessible sentence, by phase. */
    readonly phaseSentences: { readonly [Phase in 'idle' | 'recording' | 'processing' | 'complete' | 'blocked' | 'error']: string };
    readonly needsAttentionSentence: string;
  };

  readonly tray: {
    readonly idleLocal: string;
    readonly idleLocalLocked: string;
    readonly idleNimbrel: string;
    readonly recordingNimbrel: string;
    readonly processingNimbrel: string;
    readonly recordingLocal: string;
    readonly processingLocal: string;
    readonly nextRecordingLocal: string;
    readonly nextRecordingNimbrel: string;
  };

  readonly consent: {
    readonly title: string;
    readonly body1: string;
    readonly body2: string;
    readonly body3: string;
    readonly keepLocal: string;
    readonly useNimbrel: string;
    readonly lockInstead: string;
    readonly onceNote: string;
  };

  readonly lock: {
    readonly control: string;
    readonly lockedShort: string;
    readonly lockedChip: string;
    readonly lockedEngineCard: string;
    /** The date as formatted for the display language; without one, the plain "locked" wording. */
    readonly lockedSince: (dateText?: OptionalText) => string;
    readonly bubbleTitle: string;
    readonly bubbleBody: string;
    readonly bubbleNotNow: string;
    readonly greyedTitle: string;
    readonly greyedBody: string;
    readonly openPrivacy: string;
    readonly unlockTitle: string;
    readonly unlockBody: string;
    readonly keepLocked: string;
    readonly unlock: string;
    readonly whyTitle: string;
    readonly whyP1: string;
    readonly whyP2: string;
    readonly whyP3: string;
    readonly whyP4: string;
    readonly whyP5: string;
    readonly whyDetails: string;
  };

  readonly privacy: {
    readonly networkTitle: string;
    readonly networkAudio: string;
    readonly networkRest: string;
    readonly clipboard: string;
    readonly connectionsTitle: string;
    readonly connectionsDetail: string;
    readonly connectionsIntro: string;
    readonly columns: {
      readonly when: string;
      readonly carries: string;
      readonly whileLocked: string;
      readonly safeToBlock: string;
    };
    /** Download server, app service, Nimbrel API, model host, connection check. */
    readonly connections: readonly [
      PrivacyConnection,
      PrivacyConnection,
      PrivacyConnection,
      PrivacyConnection,
      PrivacyConnection,
    ];
    readonly storageTitle: string;
    readonly storageIntro: string;
    readonly storageIntroDefault: string;
    /** Data folder, history, models, scratch folder, hardware results, interface settings. */
    readonly storage: readonly [
      StorageLocation,
      StorageLocation,
      StorageLocation,
      StorageLocation,
      StorageLocation,
      StorageLocation,
    ];
    readonly openFolder: string;
    readonly openFolderFailed: string;
    readonly audioPathTitle: string;
    readonly audioPathP1: string;
    readonly audioPathP2: string;
    readonly audioPathP3: string;
    readonly audioPathP4: string;
  };

  readonly onboarding: {
    readonly chooseLocal: string;
    readonly chooseNimbrel: string;
    readonly launchAtLoginTitle: string;
    readonly launchAtLoginBody: string;
    readonly launchAtLoginMacNote: string;
    readonly launchAtLoginAccept: string;
    readonly launchAtLoginDecline: string;
  };

  /** The first-start walk-through's own texts. */
  readonly onboardingWizard: {
    readonly stepIndicator: string;
    readonly step: (number: number) => string;
    readonly chooseTitle: string;
    readonly setUpLocal: string;
    readonly setUpNimbrel: string;
    readonly skipSetup: string;
    readonly continueOn: string;
    readonly scanTitle: string;
    readonly detecting: string;
    readonly scanFailed: string;
    readonly cpuLine: (cores: number) => string;
    /** Gigabytes, or the unknown size without one. */
    readonly ramLine: (gigabytes: number | null) => string;
    /** The adapter's name, or the unknown name without one. */
    readonly gpuLine: (name: OptionalText) => string;
    readonly gpuNotDetected: string;
    readonly recommendedLead: string;
    /** "— " and the reason, or the default reason when it is blank. */
    readonly recommendedReason: (reason: OptionalText) => string;
    readonly modelsUnavailable: (reason: OptionalText) => string;
    readonly downloadPaused: string;
    readonly technicalDetails: string;
    readonly working: string;
    readonly downloadAndSetUp: string;
    readonly resumeDownload: string;
    readonly trySetupAgain: string;
    readonly downloadingBusy: string;
    readonly calibratingBusy: string;
    readonly setupFailed: string;
    readonly calibrateTitle: string;
    readonly calibrateSample: string;
    readonly readyTitle: string;
    readonly hotkeyTitle: string;
    readonly hotkeyIntro: string;
    readonly activation: string;
    readonly toggleChoice: string;
    readonly holdChoice: string;
    readonly dictationHotkey: string;
    readonly testHotkey: string;
    readonly stopTest: string;
    readonly tryDifferentShortcut: string;
    readonly didNotWork: string;
    readonly setUpLater: string;
    readonly hotkeyNote: string;
    readonly testArming: string;
    readonly testPreparing: string;
    readonly testRecordingHold: string;
    readonly testRecordingToggle: (hotkeyLabel: string) => string;
    readonly testProcessing: string;
    readonly testNoSpeech: string;
    readonly testCaptureFailed: string;
    readonly testTranscriptionFailed: string;
    readonly testPassed: string;
    readonly testUnavailable: (hotkeyLabel: string) => string;
    readonly testTimeout: (hotkeyLabel: string) => string;
    readonly testReadyHold: (hotkeyLabel: string) => string;
    readonly testReadyToggle: (hotkeyLabel: string) => string;
    /** The recognised text in quotation marks, shown after the status line. */
    readonly testQuote: (text: string) => string;
    readonly shareTitle: string;
    readonly shareBody: string;
    readonly share: string;
    readonly dontShare: string;
  };

  readonly recordingLimit: {
    readonly stillRecording: string;
    readonly stopsSoon: (minutes: number) => string;
    /** Without a hotkey label, points at the microphone button. */
    readonly pressToStop: (hotkeyLabel?: OptionalText) => string;
    readonly reminderBanner: (hotkeyLabel?: OptionalText) => string;
    readonly warningBanner: (hotkeyLabel: OptionalText, minutes: number) => string;
    readonly stoppedTitle: (minutes: number) => string;
    readonly stoppedInHistory: string;
    readonly stoppedInWindow: string;
    /** Where the text is: "history" or "window" add a sentence saying so; anything else adds nothing. */
    readonly stoppedBanner: (minutes: number, transcript: string | null) => string;
    readonly dismiss: string;
  };

  /** The dictation's own status lines, paste statuses and failures. */
  readonly dictation: {
    readonly recordingPlaceholderLocal: string;
    readonly recordingPlaceholderNimbrel: string;
    readonly stoppingSoon: string;
    readonly transcribingLocal: string;
    readonly transcribingNimbrel: string;
    readonly startFailed: string;
    readonly noActiveRecording: string;
    readonly alreadyRecording: string;
    readonly startWithdrawn: string;
    readonly localFailed: string;
    readonly slowLocalPass: string;
    readonly nimbrelCompleted: string;
    readonly nimbrelBackupRoute: string;
    readonly localCompleted: (profile: string) => string;
    readonly localFastFallback: (failedProfile: string) => string;
    readonly pastingAndSaving: string;
    readonly pasting: string;
    readonly saving: string;
    /** The title of a history entry, with the local time of day. */
    readonly sessionTitle: (timeOfDay: string) => string;
    readonly pasteFailed: string;
    readonly copyFailed: string;
    readonly historySaveFailed: string;
    /** The paste failure, then the copy failure. */
    readonly pasteAndCopyFailed: (pasteError: string, copyError: string) => string;
    readonly pastedStatus: string;
    readonly keptStatus: string;
    readonly copiedStatus: string;
    readonly notDeliveredStatus: string;
    /** Each after the completion sentence. */
    readonly notDeliveredNotSaved: (copyFailure: string, saveError: string) => string;
    readonly notDelivered: (copyFailure: string) => string;
    readonly notSaved: (saveError: string) => string;
    readonly copiedAfterPasteFailed: (pasteError: string) => string;
    readonly keptAfterClipboardChange: string;
    readonly pasteWithHotkey: (hotkeyLabel: string) => string;
    readonly pasteFromHistory: string;
    readonly openToCopy: string;
    readonly notCopied: string;
    readonly nothingToPaste: string;
    readonly pasteLastFailed: string;
    readonly lastTranscriptPasted: string;
    readonly lastTranscriptCopied: string;
    readonly lastPastedStatus: string;
    readonly lastCopiedStatus: string;
  };

  /** One hotkey row: its button in each mode and its refusals. */
  readonly hotkeyRecorder: {
    readonly change: string;
    readonly pressKeys: string;
    readonly checking: string;
    readonly modifierRequired: string;
    /** The same where the keyboard has no Command key. */
    readonly modifierRequiredPc: string;
    readonly alreadyAssigned: string;
    readonly probeRefused: string;
    readonly plusKey: string;
  };

  readonly globalShortcuts: {
    readonly unconfirmed: string;
    readonly registerFailed: string;
    readonly nothingRecorded: string;
  };

  /** The companion's own window and the settings' companion library. */
  readonly characters: {
    readonly labels: { readonly [Character in CharacterIdText]: string };
    readonly families: { readonly [Family in 'soft' | 'pixel' | 'minimal' | 'storybook' | 'tactile' | 'character']: string };
    readonly reactions: { readonly [Reaction in 'hello' | 'listening' | 'thinking' | 'done']: string };
    readonly customAvatarName: string;
    readonly customAvatarAlt: (name?: OptionalText) => string;
    readonly customAvatarOption: (name: string) => string;
    readonly imageAbout: string;
    readonly characterAbout: string;
    readonly reactionsLabel: string;
    readonly stylesLabel: string;
    readonly allStyles: string;
    readonly avatarListLabel: string;
    readonly avatarTooLarge: string;
    readonly avatarWrongType: string;
    readonly avatarUnreadable: string;
    readonly avatarInvalid: string;
    readonly hideCompanion: string;
    readonly floatingStatus: string;
    readonly hiddenUntilNextDictation: string;
  };

  /** Kept English in every language, as the service's and the engine's own texts are. */
  readonly nimbrel: {
    readonly couldNotFinish: string;
    readonly retryAdvice: string;
    readonly couldNotFinishHestora: string;
    readonly retryAdviceHestora: string;
    readonly unreadableAudio: string;
    readonly automaticLanguageRefused: string;
    readonly couldNotFinishWithCode: (code: string) => string;
    readonly noTranscript: string;
    readonly timedOut: string;
  };

  readonly tiers: { readonly [Tier in 'fast' | 'medium' | 'slow']: { readonly name: string; readonly sub: string } };

  /** Kept English in every language. */
  readonly soundThemes: { readonly [Theme in SoundThemeIdText]: { readonly label: string; readonly description: string } };

  // ---- The main window's shell and dictation view ----
  /** The main window's frame, the dictation view's own labels and the hotkey-failure banner. */
  readonly mainShell: {
    readonly primaryNav: string;
    readonly showCompanion: string;
    readonly dictationDefaults: string;
    readonly workbenchLabel: string;
    readonly quickTips: string;
    readonly transcriptionMode: string;
    readonly startDictation: string;
    readonly stopDictation: string;
    readonly liveText: string;
    readonly engineTier: string;
    readonly advancedTier: string;
    readonly notMeasured: (tierName: string) => string;
    readonly tierButtonLabel: (tierName: string, modelLabel: string) => string;
    readonly gpuDetected: (acceleratorName: string) => string;
    readonly nimbrelReady: string;
    readonly engineReady: string;
    readonly engineSetupNeeded: string;
    readonly words: (count: number) => string;
    readonly characters: (count: number) => string;
    /** The readiness sentence of the speed tiers, in pieces around the bold tier names. */
    readonly readinessSmoothBefore: string;
    readonly readinessSmoothAfter: string;
    readonly readinessSlowBefore: string;
    readonly readinessSlowAfter: string;
    /** The other tiers within budget, listed. */
    readonly readinessAlso: (tierNames: readonly string[]) => string;
    readonly readinessOthersSlow: string;
    readonly readinessQualitySlow: (tierName: string) => string;
    readonly hotkeyDictationFailed: (shortcut: string) => string;
    readonly hotkeyPasteLastFailed: (shortcut: string) => string;
    readonly hotkeyAnyFailed: string;
    readonly onboardingTitle: string;
    readonly onboardingBody: string;
    readonly onboardingFinish: string;
  };

  /** The settings screen's frame and its engine, general, hotkey and companion sections. */
  readonly settingsScreen: {
    readonly sectionsLabel: string;
    readonly modeGroupLabel: string;
    readonly modeLocal: string;
    readonly modeNimbrel: string;
    readonly microphoneOpenSettings: string;
    /** Start at login on Linux: the autostart entry of the desktop session. */
    readonly launchAtLoginDescription: string;
    readonly launchAtLoginUnsupported: string;
    /** The shell's reason follows; without one, the plain retry wording. */
    readonly launchAtLoginChangeFailed: (reason?: OptionalText) => string;
    readonly activationLabel: string;
    readonly activationToggle: string;
    readonly activationHold: string;
    readonly hotkeyDictation: string;
    readonly hotkeyPasteLast: string;
    readonly companionShow: string;
    readonly companionDisplayLabel: string;
    readonly companionCardTitle: string;
    readonly companionCardBody: string;
    readonly companionPetTitle: string;
    readonly companionPetBody: string;
    readonly customImageAdd: string;
    readonly customImageReplace: string;
    readonly customImageUploadLabel: string;
    readonly customImageRemove: string;
    readonly customImageFailed: string;
    readonly soundsTitle: string;
    readonly soundsBody: string;
    readonly soundPreview: string;
    readonly soundMuted: string;
    readonly soundPreviewUnavailable: string;
    readonly appearanceGroupLabel: string;
  };

  readonly mainWindow: {
    readonly version: (version: string) => string;
    readonly versionPending: string;
    readonly enginePending: string;
    readonly desktopApp: string;
    readonly browserPreview: string;
  };

  /** The main window root's own lines: start-up reads, hotkey status, companion, engine, history and other actions. */
  readonly mainRoot: {
    readonly checkingEngine: string;
    readonly engineSetupHint: string;
    readonly historyLoadFailed: string;
    readonly tierCacheFailed: string;
    readonly couldNotRead: (names: readonly string[]) => string;
    readonly readNames: {
      readonly engineStatus: string;
      readonly models: string;
      readonly hardwareProfile: string;
      readonly permissions: string;
    };
    readonly settingsSaveFailed: (detail: string | null) => string;
    readonly hotkeys: {
      readonly notRegistered: string;
      readonly webPreviewOnly: string;
      readonly completeSetup: string;
      readonly noneConfigured: string;
      readonly registering: string;
      readonly dictationUnavailable: string;
      readonly ready: (shortcut: string) => string;
      readonly readyPasteLastUnavailable: (shortcut: string) => string;
      readonly pasteLastUnavailable: (shortcut: string) => string;
      readonly registrationFailed: string;
      readonly registrationFailedFallback: string;
    };
    readonly companion: {
      readonly syncFailed: string;
      readonly windowUnavailable: string;
      readonly showFailed: string;
    };
    readonly engine: {
      readonly downloadPaused: string;
      readonly switchTierFailed: string;
      readonly activateTierFailed: string;
      readonly installModelFirst: string;
      readonly rerunFailed: string;
      readonly modelDeleted: string;
      readonly modelDownloaded: string;
      readonly modelSelected: string;
      readonly modelOperationFailed: string;
      readonly importPathMissing: string;
      readonly modelImported: string;
      readonly importFailed: string;
      readonly modelBusy: string;
      readonly permissionPaneOpened: string;
      readonly permissionPaneFailed: string;
    };
    readonly history: {
      readonly cleared: string;
      readonly clearIncomplete: string;
      readonly clearFailed: string;
      readonly deleted: string;
      readonly deleteFailed: string;
      readonly rawTranscript: string;
      readonly finalText: string;
      readonly copyEmpty: (name: string) => string;
      readonly copiedStatus: (name: string) => string;
      readonly copiedMessage: (name: string) => string;
      readonly copyFailed: (name: string) => string;
      readonly noFinalText: string;
      readonly pastedStatus: string;
      readonly copiedInsteadStatus: string;
      readonly pastedMessage: string;
      readonly copiedInsteadMessage: string;
      readonly pasteFailed: string;
    };
    readonly supportSubject: string;
    readonly supportFailed: string;
  };

  /** The browser preview's stand-ins for what only the desktop app can do or say; English, as the desktop app's own texts. */
  readonly preview: {
    readonly needsDesktop: string;
    readonly refusals: { readonly [Wrapper in PreviewRefusal]: string };
    readonly quorvelSetupHint: string;
    readonly hardwareReason: string;
    readonly connectionCheck: string;
    readonly copyBlocked: string;
    readonly copyUnavailable: string;
    readonly noWindowToDrag: string;
    readonly sampleTranscript: string;
    readonly models: {
      readonly [Model in PreviewModelId]: {
        readonly label: string;
        readonly useCase: string;
        readonly speed: string;
        readonly quality: string;
        readonly notes: string;
      };
    };
  };

  /** The update status in the top bar, the update banner and the updates block of the settings. */
  readonly updates: {
    readonly checkingStatus: string;
    readonly upToDateStatus: string;
    readonly availableStatus: (version: string) => string;
    readonly installingStatus: string;
    readonly restartingStatus: string;
    readonly unreachable: string;
    readonly checkFailed: string;
    readonly installFailed: string;
    readonly button: {
      readonly checkLabel: string;
      readonly checkTooltip: string;
      readonly checkingLabel: string;
      readonly checkingTooltip: string;
      readonly checkingAccessible: string;
      readonly upToDateLabel: string;
      readonly upToDateTooltip: string;
      readonly availableLabel: (version: string) => string;
      readonly availableTooltip: (version: string) => string;
      readonly installingLabel: string;
      readonly installingTooltip: string;
      readonly installingAccessible: string;
      readonly restartingLabel: string;
      readonly restartingTooltip: string;
      readonly restartingAccessible: string;
      readonly retryLabel: string;
      readonly retryAccessible: string;
    };
    readonly banner: {
      readonly ready: (version: string) => string;
      readonly notThisVersion: string;
      readonly installAndRestart: string;
      readonly dismiss: string;
      readonly installing: string;
      readonly restarting: string;
    };
    readonly supportQuestion: string;
    readonly contactSupport: string;
    readonly currentVersion: string;
    readonly versionNumber: (version: string) => string;
    readonly checkForUpdates: string;
    readonly installAndRestartVersion: (version: string) => string;
    readonly footnote: string;
  };

  /** The connection check of the updates section. */
  readonly connectionCheck: {
    readonly title: string;
    readonly lead: string;
    readonly run: string;
    readonly running: string;
    readonly failed: string;
    readonly works: string;
    readonly needsHelp: string;
  };

  /** The privacy section's own lines beyond the shared privacy texts. */
  readonly privacySection: {
    readonly statisticsNote: string;
    /** The clipboard paragraph as it holds on the Linux desktop. */
    readonly clipboardLinux: string;
    /** Paste keystrokes on Linux: what is missing when they cannot be sent. */
    readonly keystrokesMissing: string;
    readonly appVersion: string;
    readonly version: string;
  };

  /** Failures of the page itself, which reach the user as an error's text. */
  readonly failures: {
    readonly somethingWentWrong: string;
    readonly unexpectedAnswer: (command: string, detail: string) => string;
    readonly unexpectedPayload: (event: string, detail: string) => string;
    readonly listeningFailed: (event: string, reason: string) => string;
    readonly soundAssetFailed: (status: number) => string;
    readonly noRandomUuid: string;
    readonly noSha256: string;
    readonly wavExpected: string;
  };

  /** The history view: search, export, clearing it all, and each entry's buttons. */
  readonly historyView: {
    readonly searchLabel: string;
    readonly exportAll: string;
    readonly clearAll: string;
    readonly confirmLabel: string;
    readonly confirmTitle: string;
    readonly confirmBody: string;
    readonly cancel: string;
    readonly deleteAll: string;
    readonly deleting: string;
    readonly noMatch: string;
    readonly empty: string;
    /** Ends an entry's meta line when its raw transcript is kept. */
    readonly rawSaved: string;
    readonly copyRaw: string;
    readonly copyFinal: string;
    readonly exportEntry: string;
    readonly pasteFinal: string;
    readonly deleteEntry: string;
    readonly exported: (name: string, folder: string) => string;
    readonly exportFailed: (name: string, reason: string) => string;
    readonly showInFolder: string;
  };

  /** The dictionary view: the user's terms and snippets. */
  readonly dictionaryView: {
    readonly dictionaryTitle: string;
    readonly termLabel: string;
    /** Sample terms: a product, a person's name in the language's own script, a command. */
    readonly termPlaceholder: string;
    readonly addTerm: string;
    readonly termExists: string;
    readonly example: string;
    /** Follows "Example" and a sample term. */
    readonly termExample: string;
    readonly removeTermTitle: string;
    readonly removeTermLabel: (term: string) => string;
    readonly noTerms: string;
    readonly snippetsTitle: string;
    readonly triggerLabel: string;
    /** A sample trigger, also shown in the example line. */
    readonly triggerPlaceholder: string;
    readonly replacementLabel: string;
    readonly replacementPlaceholder: string;
    readonly add: string;
    readonly triggerExists: string;
    readonly incomplete: string;
    /** Stands between a sample trigger and the text it expands to. */
    readonly expandsTo: string;
    readonly snippetExample: string;
    readonly remove: string;
    readonly removeSnippetLabel: (trigger: string) => string;
    readonly noSnippets: string;
  };

  /** The companion window's own controls: the card's footer and the long-press menu. */
  readonly companionWindow: {
    /** Before the hotkey while recording. */
    readonly stop: string;
    /** Before the hotkey otherwise. */
    readonly hotkey: string;
    readonly hide: string;
    readonly showMain: string;
    readonly settings: string;
    readonly dismiss: string;
  };

  /** The settings' companion library: movement, the built-in characters and the user's own image. */
  readonly companionLibrary: {
    readonly movementLabel: string;
    readonly motions: { readonly quiet: string; readonly natural: string; readonly lively: string; readonly off: string };
    readonly movementNote: string;
    readonly builtInTitle: string;
    readonly builtInCount: string;
    /** The user's image: the heading, and its name when the file had none. */
    readonly myImage: string;
    readonly storedLocally: string;
    readonly custom: string;
    readonly bringYourOwn: string;
    readonly imageRules: string;
  };

  /** Chips that join a name and its details. */
  readonly chips: {
    /** An engine with its speed and model, e.g. "Hestora: Fast / Base". */
    readonly engineDetail: (engine: string, detail: string) => string;
  };

  /** The dictation view's hint under the microphone button. */
  readonly captureHint: {
    /** The whole sentence with the dictation key label inserted as it comes, e.g. "Tap the mic, or press F5." */
    readonly tapMicOrPress: (key: string) => string;
  };
}

type CharacterIdText = 'mimo' | 'dog' | 'cat' | 'iris' | 'marcus' | 'toto' | 'byte' | 'orbit' | 'luma' | 'ink' | 'pico' | 'nova' | 'sage';
type SoundThemeIdText = 'none' | 'drum-warm-conga' | 'water-soft-droplet' | 'bubble-air-pop' | 'electro-neon-switch';
type PreviewModelId = 'tiny' | 'base' | 'small' | 'medium-q5_0' | 'large-v3-turbo-q5_0' | 'large-v3-turbo' | 'large-v3';
type PreviewRefusal =
  | 'openPermissionSettings'
  | 'openExternalUrl'
  | 'benchmarkTier'
  | 'selectQuorvelModel'
  | 'downloadQuorvelModel'
  | 'importQuorvelModel'
  | 'deleteQuorvelModel'
  | 'transcribeWithQuorvel'
  | 'requestNimbrelTranscription'
  | 'installUpdate'
  | 'setLaunchAtLogin'
  | 'openDataFolder'
  | 'showInFolder';
