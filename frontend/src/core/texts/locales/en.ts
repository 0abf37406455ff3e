// English, the reference language: the other languages translate these
// texts, and an unknown or missing language reads them.
import type { InterfaceTexts } from '../InterfaceTexts';
import { isGiven, pluralPicker } from '../textArguments';

const pickPlural = pluralPicker('en');
const minutes = (count: number) => `${count} ${pickPlural(count, 'minute', 'minutes')}`;

export const en: InterfaceTexts = {
  dictationTitle: 'Private Dictation.',
  nimbrelDictationTitle: 'Nimbrel Dictation.',
  promise: 'Local keeps audio on this device. Nimbrel uploads audio to cloud transcription providers for faster results.',
  autoLanguage: 'Auto language',
  autoLanguageTitle: 'Speech language is detected automatically.',
  displayLanguage: 'Display language',
  settingsDisplayTitle: 'Display language',
  settingsDisplayDescription: 'Changes the interface language only.',
  settingsSpeechTitle: 'Speech language',
  settingsSpeechDescription:
    'Auto-detect suits most people. Choose a language if Sevanto keeps guessing wrong, for example with short sentences or when you mix languages.',
  settingsSpeechAuto: 'Auto-detect',
  settingsSpeechFixedNote: 'With a fixed language, your dictionary terms are also given to the local speech model as hints.',
  speechLanguageTitle: (languageName) => `Speech language: ${languageName}`,

  nav: {
    dictation: 'Dictation',
    history: 'History',
    dictionary: 'Dictionary',
    settings: 'Settings',
  },

  views: {
    dictation: 'Dictation',
    history: 'Local History',
    dictionary: 'Dictionary & Snippets',
    settings: 'Settings',
  },

  settingsSections: {
    engine: 'Engine',
    appearance: 'General',
    hotkeys: 'Hotkeys',
    companion: 'Companion',
    updates: 'Updates & Support',
    privacy: 'Privacy',
  },

  appearanceSettings: {
    title: 'Appearance',
    liquidGlass: 'Liquid Glass',
    liquidGlassDescription: 'Light frosted controls with soft depth.',
    midnight: 'Midnight',
    midnightDescription: 'Original dark interface for low-light work.',
  },

  launchAtLogin: {
    label: 'Start at login',
    descriptionMac:
      'Sevanto opens quietly in the background when you sign in to your Mac, so the dictation shortcut is ready when you need it.',
    descriptionWindows:
      'Sevanto opens quietly in the background when you sign in to Windows, so the dictation shortcut is ready when you need it.',
    requiresApproval: 'Waiting for your approval in System Settings › Login Items.',
    openLoginItems: 'Open Login Items',
    disabledByWindows: 'This is turned off in Startup apps. Turn it on there to continue.',
    openStartupApps: 'Open Startup apps',
    needsApplicationsFolder: 'Move Sevanto to your Applications folder first, then turn this on.',
    unsupported: 'Needs macOS 13 or later.',
    changeFailed: "Couldn't change this setting. Please try again.",
  },

  microphone: {
    title: 'Microphone',
    description: 'Sevanto records from this microphone. If it is not connected, the system default is used.',
    systemDefault: (deviceName) => (isGiven(deviceName) ? `System default (${deviceName})` : 'System default'),
    notConnected: (deviceName) => `${deviceName} (not connected)`,
    refresh: 'Refresh list',
    test: 'Test microphone',
    testing: 'Listening for 3 seconds — say something.',
    testPassed: 'Sound detected.',
    testFailed: 'No sound detected. Check the microphone, and that Sevanto is allowed to use it.',
    fallback: (missingName, usedName) =>
      `${missingName} is not connected, so Sevanto used ${isGiven(usedName) ? usedName : 'the system default microphone'}.`,
    disconnected: (deviceName) =>
      `The microphone ${deviceName} was disconnected during recording. Reconnect it, or choose another one in Settings › Engine, and try again.`,
    pageSetupTimedOut: 'Microphone setup timed out. Open Sevanto, allow microphone access, and try again.',
    pageCaptureUnavailable: 'Microphone capture is not available in this browser.',
  },

  localEngine: {
    couldNotStart:
      'The local engine could not start because a file it needs is missing. Reinstall Sevanto from the Sevanto website, then try again.',
  },

  enginePanel: {
    sectionLabel: 'Local engine',
    recommendedTitle: 'Recommended for your hardware',
    hardwareLine: (cores, ram) => `${cores} cores · ${ram}`,
    ram: (gigabytes) => `${gigabytes} GB RAM`,
    ramUnknown: 'RAM unknown',
    rerun: 'Re-run setup',
    measuring: 'Measuring…',
    refresh: 'Refresh status',
    wizard: 'Run setup wizard instead →',
    cancel: 'Cancel',
    continue: 'Continue',
    download: 'Download',
    slowTitle: (tierName) => `${tierName} may run slowly`,
    slowBody: (modelId, factor, seconds) =>
      `${modelId} could take roughly ${factor}× realtime on your hardware. 30 seconds of audio may take ${seconds} seconds or more. Continue?`,
    downloadTierTitle: (tierName) => `Download ${tierName}?`,
    downloadTierBody: (modelId, sizeLabel) => `This tier needs ${modelId} (${sizeLabel}). Download and switch?`,
    sizeUnknown: 'size unknown',
    tierName: (tierName, tierLine) => `${tierName} tier — ${tierLine}`,
    active: '● Active',
    tierDownload: '↓ Download',
    maySlow: '⚠ may be slow',
    downloadingOverlay: 'Downloading…',
    downloadingModel: (label) => `Downloading ${label}…`,
    cancelDownload: 'Cancel download',
    cancelling: 'Cancelling…',
    viaBackup: 'via backup server',
    underMinuteLeft: 'under a minute left',
    minutesLeft: (minutes) => `about ${minutes} min left`,
    smallerOffer: (label, sizeLabel) => `Network trouble? Try the smaller ${label} (${sizeLabel}) instead.`,
    downloadModel: (label) => `Download ${label}`,
    catalogTitle: 'Advanced — full model catalog',
    installed: 'Installed',
    selectedSuffix: 'Selected',
    tierLine: (names) => `Tier: ${names}`,
    notAssigned: 'Not assigned to current tiers',
    select: 'Select',
    selected: 'Selected',
    delete: 'Delete',
    deleting: 'Deleting',
    downloading: 'Downloading',
    deleteTitle: (label) => `Delete ${label}?`,
    deleteBody: 'This removes the local model file from this computer. You can download or import it again later.',
    importModel: 'Model to import',
    importPath: 'Model file path',
    importPathPlaceholder: '/path/to/ggml-small.bin',
    import: 'Import',
    chooseFile: 'Choose file…',
  },

  historyRetention: {
    title: 'Local history',
    description: 'Transcripts are saved only on this computer. Choose how long Sevanto keeps them.',
    keep100: 'Keep the last 100',
    days30: 'Delete after 30 days',
    days30Note: 'Applies to existing entries too.',
    off: "Don't keep history",
    offNote:
      'New transcripts are not saved. Paste Last keeps working until you quit Sevanto. Entries already in History stay until you delete them there.',
    viewNotice: 'History is off. New transcripts are not saved. Change this in Settings › Privacy.',
    viewEmpty: 'History is off.',
  },

  settingsText: {
    engineLocalBody: 'Local keeps audio on this device.',
    engineNimbrelBody: 'Nimbrel uploads audio to cloud transcription providers for faster results.',
    localModelSetupTitle: 'Local model setup',
    localModelSetupBody: 'Model choice and hardware calibration for private on-device dictation.',
    privateBadge: 'Private',
    textCleanupTitle: 'Text cleanup',
    textCleanupBody: 'Applies after transcription in either Local or Nimbrel mode.',
    autoPolish: 'Auto polish',
    spokenPunctuation: 'Spoken punctuation',
    removeFillers: 'Remove fillers',
    smartCapitalization: 'Smart capitalization',
    localByDefaultTitle: 'Local by default',
    shareUsageStats: 'Share usage statistics',
    shareUsageStatsBody:
      'Off unless you turn it on. Covers only how Sevanto is used, never your audio or text, with a device ID that does not name you. The install census is sent either way; it is listed under Connections.',
    permissions: {
      microphone: {
        label: 'Microphone',
        requirement: 'Required',
        description: 'Records dictation audio when you start Local or Nimbrel dictation.',
      },
      accessibility: {
        label: 'Accessibility',
        requirement: 'Recommended',
        description: 'Allows Sevanto to control paste behavior and keep global dictation shortcuts reliable.',
      },
      pasteAutomation: {
        label: 'Auto paste',
        requirement: 'Optional',
        description: 'Places the final transcript into the active app. If unavailable, the transcript stays available in Sevanto.',
      },
      status: {
        granted: { label: 'Ready', detail: 'The operating system reports this permission as available.' },
        notRequired: { label: 'Not required', detail: 'This system does not ask for this permission.' },
        clipboardOnly: {
          label: 'Copy only',
          detail: 'Sevanto can copy locally, but direct paste automation is not available here.',
        },
        webPreview: {
          label: 'Preview only',
          detail: 'This status is from the browser preview, not the installed desktop app.',
        },
        denied: {
          label: 'Needs permission',
          detail: 'Enable this permission in system settings before using the related workflow.',
        },
        notDetermined: {
          label: 'Needs system check',
          detail: 'Sevanto has not received a confirmed system permission state yet.',
        },
        notVerified: {
          label: 'Not verified',
          detail: 'Refresh local status after granting permissions in system settings.',
        },
      },
      openSettings: 'Open settings',
      refresh: 'Refresh local status',
    },
  },

  workbench: {
    startStopDictation: 'Start / stop dictation',
    holdAndSpeak: 'Hold and speak',
    pasteLastTranscript: 'Paste last transcript',
    resumeFromHistory: 'Resume from history',
    hestora: 'Hestora',
    hestoraShort: 'Audio stays here',
    nimbrel: 'Nimbrel',
    nimbrelShort: 'Uploads for speed',
    localReady: 'Hestora is ready',
    cloudReady: 'Nimbrel is ready',
    finishingPreviousDictation: 'Finishing the previous dictation…',
    sessionRecordingNimbrel: 'Current recording: Nimbrel · uploads when you stop',
    sessionProcessingNimbrel: 'Current recording: Nimbrel · transcribing in the cloud',
    sessionRecordingLocal: 'Current recording: Local · stays on this device',
    sessionProcessingLocal: 'Current recording: Local · transcribing on this device',
    nextRecordingLocal: 'Next recording: Local',
    nextRecordingNimbrel: 'Next recording: Nimbrel',
    localDetail: 'Audio stays on this device.',
    cloudDetail: 'Uploads audio for faster transcription.',
    tapMic: 'Tap the mic, or press',
    transcriptPlaceholder: 'Your transcript will appear here.',
    localSetupTitle: 'Current local setup',
    localSetupSpeed: 'Speed/quality',
    localSetupModel: 'Model',
    localSetupProcessing: 'Processing',
    localSetupRunsOn: 'Runs on',
    localSetupDevice: 'this device',
    engineMetalGpu: 'Metal GPU active',
    engineVulkanGpu: 'Vulkan GPU active',
    engineCpu: 'CPU optimized',
    engineGpuDetectedCpuActive: 'GPU detected, CPU active',
    engineGpuCheckNeeded: 'GPU detected, testing on setup',
    localProfileFast: 'Fast',
    localProfileBalanced: 'Balanced',
    localProfileQuality: 'Quality',
  },

  diagnostics: {
    appService: {
      label: 'Sevanto app service (usage statistics and install census)',
      ok: 'Sevanto can reach the Sevanto app service.',
      okDetail: 'Usage statistics, when turned on, and the install census go to {appServiceHost}.',
      refused: 'The Sevanto app service answered, but did not allow the request.',
      refusedDetail: (statusCode) =>
        `Ask your IT team to allow {appServiceHost} for Sevanto.${statusCode == null ? '' : ` Server status: ${statusCode}.`}`,
      timeout: 'No answer before the check timed out. This network may be blocking Sevanto.',
      connect: 'Sevanto could not connect from this network.',
      other: 'Sevanto could not finish this connection check.',
      failedDetail: 'Ask your IT team to allow Sevanto to reach {appServiceHost} over HTTPS.',
    },
    itNote:
      'If the check fails only at work, ask your IT team to allow Sevanto to reach {webHost}, {downloadHost}, {appServiceHost} and {nimbrelHost}.',
    checkIntro:
      'Checks whether this network lets Sevanto reach app updates, the Sevanto app service (usage statistics and install census) and the Nimbrel service. No audio is uploaded.',
  },

  updatesPanel: {
    localEngineNotReady: 'Nimbrel is ready, but the local engine is not set up yet.',
    useNimbrelInstead: 'Use Nimbrel instead',
    accountPrivacyNote:
      'Local keeps audio on this device. Nimbrel uploads a recording only if it was started while Nimbrel was selected.',
  },

  banners: {
    hotkeyRetry: 'Try again',
    hotkeySetShortcut: 'Set a working shortcut',
  },

  companion: {
    engineLocal: 'Local',
    engineNimbrel: 'Nimbrel',
    engineLocalLocked: 'Local · Nimbrel locked',
    recordingNimbrel: 'Nimbrel · uploads when you stop',
    recordingLocal: 'Local · stays on this device',
    processingNimbrel: 'Processing · Nimbrel',
    processingLocal: 'Processing · Local',
    nextRecordingLocal: 'Next recording: Local',
    nextRecordingNimbrel: 'Next recording: Nimbrel',
    blockedLocalSetup: 'Local setup needed',
    listening: 'Listening',
    transcribing: 'Transcribing',
    pasted: 'Pasted',
    copiedPressToPaste: (pasteKeys) => `Copied — press ${pasteKeys} to paste`,
    keptInSevanto: 'Kept in Sevanto',
    transcriptReady: 'Transcript ready',
    nimbrelNeedsAction: 'Nimbrel needs action',
    microphoneDisconnected: 'Microphone disconnected',
    microphoneNeedsAccess: 'Microphone needs access',
    needsAttention: 'Needs attention',
    standingBy: 'Standing by',
    hotkeyToStop: (hotkey) => `${hotkey} to stop`,
    hotkeyToRecord: (hotkey) => `${hotkey} to record`,
    waitingForMicrophone: 'Waiting for microphone',
    nimbrelWorking: 'Nimbrel is working',
    localWorking: 'Local engine is working',
    wordsSaved: (count) => `${count} ${pickPlural(count, 'word', 'words')} saved. Looking sharp!`,
    transcriptPasted: 'Transcript pasted',
    transcriptKept: 'Transcript kept in Sevanto',
    transcriptCopied: 'Transcript copied',
    openEngineSettings: 'Open Engine settings',
    checkConnectionOrLocal: 'Check connection or use Local',
    retryOrLocal: 'Retry, or switch to Local',
    reconnectOrChooseAnother: 'Reconnect it, or choose another',
    checkMicrophonePermission: 'Check microphone permission',
    checkMainWindow: 'Check the main window',
    recordingLocallySummary: 'Sevanto is recording locally.',
    processingSummary: 'Processing audio on this device.',
    capturedWords: (count) => `Captured ${count} ${pickPlural(count, 'word', 'words')}.`,
    engineCheckSummary: 'Sevanto needs a local engine check.',
    readySummary: 'Local dictation is ready.',
    phaseChips: { idle: 'Ready', recording: 'Live', processing: 'Working', complete: 'Done', blocked: 'Setup', error: 'Action' },
    phaseSentences: {
      idle: 'Sevanto is ready',
      recording: 'Sevanto is recording',
      processing: 'Sevanto is transcribing',
      complete: 'Sevanto finished',
      blocked: 'Sevanto needs setup',
      error: 'Sevanto encountered an error',
    },
    needsAttentionSentence: 'Sevanto needs attention.',
  },

  tray: {
    idleLocal: 'Local · audio stays on this device',
    idleLocalLocked: 'Local · Nimbrel locked',
    idleNimbrel: 'Nimbrel · recordings are uploaded',
    recordingNimbrel: 'Recording · Nimbrel · uploads when you stop',
    processingNimbrel: 'Processing · Nimbrel',
    recordingLocal: 'Recording · Local',
    processingLocal: 'Processing · Local',
    nextRecordingLocal: 'Next recording: Local',
    nextRecordingNimbrel: 'Next recording: Nimbrel',
  },

  consent: {
    title: 'Upload recordings for faster transcription?',
    body1:
      "Every recording you start while Nimbrel is selected is sent to Sevanto's server, which passes it on to third-party speech-to-text providers to produce your transcript.",
    body2:
      'Local keeps audio on this device. Your dictionary and snippets are not uploaded, and history is stored only on this device.',
    body3: 'While Nimbrel is on, the companion shows it and the tray menu shows the mode.',
    keepLocal: 'Keep Local',
    useNimbrel: 'Use Nimbrel',
    lockInstead: 'Lock Nimbrel instead',
    onceNote: 'You will not be asked again once you accept. Details: Settings › Privacy › Where Nimbrel audio goes.',
  },

  lock: {
    control: 'Lock Nimbrel',
    lockedShort: 'Locked',
    lockedChip: 'Nimbrel locked',
    lockedEngineCard: 'Locked — unlock in Privacy.',
    lockedSince: (dateText) => (isGiven(dateText) ? `Locked since ${dateText}` : 'Locked'),
    bubbleTitle: 'Lock Nimbrel?',
    bubbleBody:
      "While locked, Nimbrel can't be selected and no recording you start is uploaded. Unlock any time in Settings › Privacy.",
    bubbleNotNow: 'Not now',
    greyedTitle: 'Nimbrel is locked.',
    greyedBody: 'Recordings you start while it is locked are never uploaded. Unlock it in Settings › Privacy.',
    openPrivacy: 'Open Privacy settings',
    unlockTitle: 'Unlock Nimbrel?',
    unlockBody:
      "Nimbrel becomes selectable again; Local stays selected. Recordings you start with Nimbrel go to Sevanto's server and on to third-party speech-to-text providers.",
    keepLocked: 'Keep it locked',
    unlock: 'Unlock',
    whyTitle: 'Why lock Nimbrel?',
    whyP1:
      "Sevanto has two engines. Local transcribes on this device and a recording never leaves it. Nimbrel sends every recording started while it is selected to Sevanto's server, which passes it on to third-party speech-to-text providers and returns the transcript.",
    whyP2:
      'If you dictate confidential material — client information, deal documents under NDA, legal or medical notes — one stray click on Nimbrel would upload the next recording. Locking removes that possibility.',
    whyP3:
      'While locked, Nimbrel is greyed out and no click or link can switch your recordings to it. Every recording you start is transcribed on this device; a recording already in progress finishes with the engine it started with.',
    whyP4:
      'Local dictation and the automatic update checks are unchanged. Every connection Sevanto makes is listed under Connections below.',
    whyP5: 'To undo it, turn this switch off. Before Nimbrel becomes selectable again, you will see what unlocking changes.',
    whyDetails: 'Details: Where Nimbrel audio goes',
  },

  privacy: {
    networkTitle: 'What leaves this computer',
    networkAudio:
      'Your voice leaves this computer only as a Nimbrel recording, and only if that recording was started while Nimbrel was selected. While Nimbrel is locked, no recording you start is uploaded; a recording already in progress when you lock finishes the way it started.',
    networkRest:
      'Everything else Sevanto sends is housekeeping: update checks, the install census and, when you turn them on, usage statistics. None of it carries audio or transcript text. Every server, what it receives and when, is listed below.',
    clipboard:
      'Pasting a transcript uses the clipboard: the transcript is placed there and pasted, and it stays on the clipboard afterwards, so you can paste it again yourself if the automatic paste did not land. Transcripts are marked so that Windows clipboard history and cloud clipboard leave them out; on macOS, clipboard tools that follow the common convention do the same.',
    connectionsTitle: 'Connections',
    connectionsDetail: 'the full list, server by server',
    connectionsIntro:
      'Every server Sevanto can contact, when, and what it receives. Locking Nimbrel changes only the Nimbrel row. Links you click open in your browser; they are not connections of Sevanto.',
    columns: {
      when: 'When',
      carries: 'What it receives',
      whileLocked: 'While Nimbrel is locked',
      safeToBlock: 'If your network blocks it',
    },
    connections: [
      {
        purpose: 'Updates and speech models',
        host: '{downloadHost}',
        when: 'An update check about five seconds after launch and every 24 hours, and the speech-model downloads you start',
        carries:
          'The update check sends the name and version of the update component. An update download asks for the installer for your platform; a model download asks only for the model file. No device ID.',
        whileLocked: 'Unchanged',
        safeToBlock:
          'Sevanto keeps working without update checks. Speech models download from the public model-hosting service instead, or can be imported from a file.',
      },
      {
        purpose: 'Usage statistics and install census',
        host: '{appServiceHost}',
        when: 'Once when Sevanto is first opened, and when microphone (and accessibility) access is decided. Usage statistics only when you turn them on.',
        carries:
          "A device ID that does not name you (a hash), the platform and the app version; the first-open time and the permission result as a word (granted, denied, no audio). Statistics events describe how the app was used, for example which setup step was reached or a dictation's length and word count; never audio, text, or names of files and apps.",
        whileLocked: 'Unchanged',
        safeToBlock: 'Sevanto keeps working.',
      },
      {
        purpose: 'Nimbrel',
        host: '{nimbrelHost}',
        when: 'Only for Nimbrel: transcribing a Nimbrel recording',
        carries:
          "The recording, its length, its language, its audio format and the output style, with the request's session ID, this installation's ID, the platform and the app version.",
        whileLocked:
          'Recordings started while Nimbrel is locked are not uploaded. A Nimbrel recording already in progress finishes as Nimbrel.',
        safeToBlock: 'Local dictation keeps working; Nimbrel does not.',
      },
      {
        purpose: 'Speech models, backup source',
        host: '{modelHost}',
        when: 'Only when a model download from the download server fails',
        carries: 'A plain download request. No device ID.',
        whileLocked: 'Unchanged',
        safeToBlock: 'Sevanto keeps working. If the download server fails too, a model can be imported from a file.',
      },
      {
        purpose: 'Connection check',
        host: 'Run check',
        when: 'Only when you run the connection check: it tries to reach the update server, the app service and the Nimbrel service',
        carries: 'Only the test requests themselves. Nothing about you or your work.',
        whileLocked: 'Unchanged',
        safeToBlock: 'Nothing to block; it only runs when you click it.',
      },
    ],
    storageTitle: 'Where your data lives on this device',
    storageIntro: 'The folders Sevanto is using on this computer right now. Open folder opens the Sevanto data folder.',
    storageIntroDefault: 'The standard locations for this platform. Open folder opens the actual Sevanto data folder.',
    storage: [
      {
        label: 'Sevanto data folder',
        detail: '{dataDir} — the install identifier, the restart marker of an update and the graphics check results',
      },
      {
        label: 'Local history',
        detail:
          '{historyDb} — your transcripts; how long they are kept is set under Local history above. Delete any entry, or all of them, in History.',
      },
      { label: 'Local models', detail: '{modelsRoot} — the speech models you downloaded' },
      {
        label: 'Temporary recording during Local transcription',
        detail:
          '{workDir} — each recording is written here as an audio file while Local transcribes it, and deleted the moment the transcript is ready',
      },
      {
        label: 'Hardware test results',
        detail:
          "{cacheDir} — how fast this computer ran the speech models and which processing path was chosen; no recordings or transcripts (in the app's own folder, not the Sevanto folder)",
      },
      {
        label: 'Interface settings',
        detail:
          'usually {webViewDir} — your preferences, including your dictionary and snippets, the lock and the Nimbrel consent, in the storage the system keeps for this app',
      },
    ],
    openFolder: 'Open folder',
    openFolderFailed: 'Could not open the folder.',
    audioPathTitle: 'Where Nimbrel audio goes',
    audioPathP1:
      "A Nimbrel recording goes to Sevanto's server, which passes it on to a chain of third-party speech-to-text providers — currently ElevenLabs, then Groq, then fal — and returns the transcript. Dictionary terms and snippets are not uploaded; history is stored only on this device.",
    audioPathP2:
      "Sevanto's server does not store recordings or transcripts. Each provider processes the recording under its own terms and retention; Sevanto does not independently verify deletion at any provider.",
    audioPathP3:
      "For the fal route Sevanto's server requests a one-hour lifetime for the uploaded audio object and asks fal not to store the request's input and output. These are requests made by Sevanto's server; whether and when the provider deletes the data has not been independently verified.",
    audioPathP4:
      'No recording started while Nimbrel is locked is ever uploaded. A Nimbrel recording already in progress when you lock finishes as Nimbrel.',
  },

  onboarding: {
    chooseLocal: 'Local transcribes on this device; audio never leaves it.',
    chooseNimbrel: 'Nimbrel uploads recordings to cloud providers for speed. It is optional and can be added later.',
    launchAtLoginTitle: 'Start Sevanto at login?',
    launchAtLoginBody:
      'Your shortcut works whenever Sevanto is running. Start it quietly in the background each time you sign in? You can change this any time in Settings › General.',
    launchAtLoginMacNote: 'macOS will briefly show a notice that Sevanto was added to your login items.',
    launchAtLoginAccept: 'Start at login',
    launchAtLoginDecline: 'Not now',
  },

  recordingLimit: {
    stillRecording: 'Still recording',
    stopsSoon: (count) => `Stops in ${minutes(count)}`,
    pressToStop: (hotkeyLabel) =>
      isGiven(hotkeyLabel) ? `Press ${hotkeyLabel} to stop` : 'Click the microphone in Sevanto to stop',
    reminderBanner: (hotkeyLabel) =>
      `Sevanto is still recording. ${isGiven(hotkeyLabel) ? `Press ${hotkeyLabel} to stop.` : 'Click the microphone to stop.'}`,
    warningBanner: (hotkeyLabel, count) =>
      `This recording stops in ${minutes(count)}. ${
        isGiven(hotkeyLabel) ? `Press ${hotkeyLabel} to stop it now.` : 'Click the microphone to stop it now.'
      }`,
    stoppedTitle: (count) => `Stopped after ${minutes(count)}`,
    stoppedInHistory: 'In History · not pasted',
    stoppedInWindow: 'Kept in Sevanto · not pasted',
    stoppedBanner: (count, transcript) => {
      const where =
        transcript === 'history'
          ? ' The text is in History. It was not pasted or copied.'
          : transcript === 'window'
            ? ' The text is in the Sevanto window. It was not pasted or copied.'
            : '';
      return `Sevanto stopped the recording after ${minutes(count)}.${where}`;
    },
    dismiss: 'Dismiss',
  },

  dictation: {
    recordingPlaceholderLocal: 'Recording locally. Stop to transcribe with the on-device engine.',
    recordingPlaceholderNimbrel: 'Recording for Nimbrel. Stop to upload this audio for faster transcription.',
    stoppingSoon: 'Stopping recording as soon as the microphone is ready...',
    transcribingLocal: 'Transcribing with local engine...',
    transcribingNimbrel: 'Transcribing with Nimbrel...',
    startFailed: 'Unable to start microphone recording.',
    noActiveRecording: 'No active recording was found.',
    alreadyRecording: 'A dictation is already under way.',
    startWithdrawn: 'The dictation was stopped before it started.',
    localFailed: 'Local dictation failed. Check microphone permission and local model setup, then try again.',
    slowLocalPass: 'This local pass was slow. Switch to Fast profile or a lighter model for lower latency.',
    nimbrelCompleted: 'Nimbrel transcription completed.',
    nimbrelBackupRoute: 'Nimbrel completed through the backup route.',
    localCompleted: (profile) => `Local transcription completed with ${profile} profile.`,
    localFastFallback: (failedProfile) => `Local transcription completed with fast fallback after ${failedProfile} profile failed.`,
    pastingAndSaving: 'Pasting and saving...',
    pasting: 'Pasting...',
    saving: 'Saving...',
    sessionTitle: (timeOfDay) => `Message ${timeOfDay}`,
    pasteFailed: 'Clipboard paste failed.',
    copyFailed: 'Clipboard copy failed.',
    historySaveFailed: 'History save failed.',
    pasteAndCopyFailed: (pasteError, copyError) => `${pasteError}; clipboard fallback failed: ${copyError}`,
    pastedStatus: 'Pasted into active app',
    keptStatus: 'Kept in Sevanto',
    copiedStatus: 'Copied to clipboard',
    notDeliveredStatus: 'Transcript kept in Sevanto',
    notDeliveredNotSaved: (copyFailure, saveError) =>
      `Transcript is shown here, but paste/copy failed (${copyFailure}) and history could not be saved (${saveError}).`,
    notDelivered: (copyFailure) => `Transcript is shown here, but could not be pasted or copied: ${copyFailure}`,
    notSaved: (saveError) => `Transcript is ready, but history could not be saved: ${saveError}`,
    copiedAfterPasteFailed: (pasteError) => `Auto paste failed (${pasteError}), so Sevanto copied the transcript to the clipboard.`,
    keptAfterClipboardChange: 'You copied something while Sevanto was transcribing, so the transcript was not pasted.',
    pasteWithHotkey: (hotkeyLabel) => `Press ${hotkeyLabel} to paste it.`,
    pasteFromHistory: 'You can paste it from History.',
    openToCopy: 'Open Sevanto to copy it.',
    notCopied: 'Transcript is available in Sevanto, but could not be copied to the clipboard.',
    nothingToPaste: 'No transcript available to paste yet.',
    pasteLastFailed: 'Unable to paste last transcript.',
    lastTranscriptPasted: 'Last transcript sent to the active app.',
    lastTranscriptCopied: 'Last transcript copied to clipboard. Paste it in the target app.',
    lastPastedStatus: 'Pasted last transcript',
    lastCopiedStatus: 'Copied last transcript',
  },

  hotkeyRecorder: {
    change: 'Change',
    pressKeys: 'Press keys...',
    checking: 'Checking…',
    modifierRequired: 'Use Command, Control, or Alt with another key.',
    alreadyAssigned: 'This shortcut is already assigned.',
    probeRefused: 'The system would not give Sevanto this shortcut. Try another.',
    plusKey: 'The + key cannot be part of a shortcut, because + joins its keys. Choose another key.',
  },

  globalShortcuts: {
    unconfirmed: 'The operating system did not confirm the shortcut registration.',
    registerFailed: 'Unable to register this global shortcut.',
    nothingRecorded: 'Record a shortcut first.',
  },

  characters: {
    labels: {
      mimo: 'MIMO companion',
      dog: 'Cartoon dog',
      cat: 'Cartoon cat',
      iris: 'Iris companion',
      marcus: 'Marcus companion',
      toto: 'TOTO companion',
      byte: 'BYTE companion',
      orbit: 'ORBIT companion',
      luma: 'LUMA companion',
      ink: 'INK companion',
      pico: 'PICO companion',
      nova: 'NOVA companion',
      sage: 'SAGE companion',
    },
    families: {
      soft: 'Soft & rounded',
      pixel: 'Pixel adventure',
      minimal: 'Minimal spirits',
      storybook: 'Storybook',
      tactile: 'Handmade',
      character: 'People',
    },
    reactions: { hello: 'Say hello', listening: 'Listening', thinking: 'Thinking', done: 'Celebrate' },
    customAvatarName: 'Custom avatar',
    customAvatarAlt: (name) => (isGiven(name) ? `Custom companion avatar: ${name}` : 'Custom companion avatar'),
    customAvatarOption: (name) => `Custom ${name}`,
    imageAbout: 'Your original image, kept on this device.',
    characterAbout: 'A little company, with a character of its own.',
    reactionsLabel: 'Preview companion reactions',
    stylesLabel: 'Companion styles',
    allStyles: 'All styles',
    avatarListLabel: 'Companion avatar',
    avatarTooLarge: 'Choose an image under 1.5 MB.',
    avatarWrongType: 'Choose a PNG, JPG, WebP, or GIF image.',
    avatarUnreadable: 'Unable to read avatar image.',
    avatarInvalid: 'Choose a PNG, JPG, WebP, or GIF image under 1.5 MB.',
    hideCompanion: 'Hide companion',
    floatingStatus: 'Sevanto floating recording status',
    hiddenUntilNextDictation: 'Floating companion hidden until the next dictation.',
  },

  nimbrel: {
    couldNotFinish: 'Nimbrel could not finish this recording. Try again, or switch to Local if you need the transcript now.',
    retryAdvice: 'Try again, or switch to Local if you need the transcript now.',
    couldNotFinishHestora: 'Nimbrel could not finish this recording. Try again, or switch to Hestora if you need the transcript now.',
    retryAdviceHestora: 'Try again, or switch to Hestora if you need the transcript now.',
    unreadableAudio: 'Nimbrel could not read this recording. Try recording again; if it repeats, switch to Local.',
    automaticLanguageRefused:
      'Nimbrel service rejected automatic language detection. Update Sevanto, then try again. Switch to Local if you need the transcript now.',
    couldNotFinishWithCode: (code) =>
      `Nimbrel could not finish this recording (${code}). Try again, or switch to Local if you need the transcript now.`,
    noTranscript: 'Nimbrel returned no transcript.',
    timedOut: 'Nimbrel timed out while transcribing with Nimbrel. Try again in a moment.',
  },

  tiers: {
    fast: { name: 'Fast', sub: 'Quicker · may sacrifice quality' },
    medium: { name: 'Medium', sub: 'Recommended' },
    slow: { name: 'Quality', sub: 'Most accurate · may take longer' },
  },

  soundThemes: {
    none: { label: 'Off', description: 'Mute start, stop, success, and error sounds.' },
    'drum-warm-conga': { label: 'Warm conga', description: 'Soft, clear percussion with a rounded low-mid body.' },
    'water-soft-droplet': { label: 'Soft droplet', description: 'Gentle water drops, short and quiet for repeated dictation.' },
    'bubble-air-pop': { label: 'Air bubble', description: 'Light bubble pops with soft transients and minimal fatigue.' },
    'electro-neon-switch': { label: 'Neon switch', description: 'Medium-pitched futuristic electronic UI sounds.' },
  },

  // ---- The main window's shell and dictation view ----
  mainShell: {
    primaryNav: 'Primary',
    showCompanion: 'Show floating companion',
    dictationDefaults: 'Dictation defaults',
    workbenchLabel: 'Local dictation workbench',
    quickTips: 'Quick tips',
    transcriptionMode: 'Transcription mode',
    startDictation: 'Start dictation',
    stopDictation: 'Stop dictation',
    liveText: 'Live dictation text',
    engineTier: 'Engine tier',
    advancedTier: 'Advanced',
    notMeasured: (tierName) => `${tierName} · not measured`,
    tierButtonLabel: (tierName, modelLabel) => `${tierName}, Model: ${modelLabel}`,
    gpuDetected: (acceleratorName) => `GPU detected: ${acceleratorName}`,
    nimbrelReady: 'Nimbrel ready',
    engineReady: 'Engine ready',
    engineSetupNeeded: 'Engine setup needed',
    words: (count) => `${count} ${pickPlural(count, 'word', 'words')}`,
    characters: (count) => `${count} ${pickPlural(count, 'character', 'characters')}`,
    readinessSmoothBefore: 'Your computer can run',
    readinessSmoothAfter: 'smoothly.',
    readinessSlowBefore: 'Your recommended',
    readinessSlowAfter: 'tier is ready, but it may run slowly.',
    readinessAlso: (tierNames) =>
      tierNames.length === 1
        ? `${tierNames[0]} is also available.`
        : `${tierNames.slice(0, -1).join(', ')} and ${tierNames[tierNames.length - 1]} are also available.`,
    readinessOthersSlow: 'Other tiers may run slowly on this hardware.',
    readinessQualitySlow: (tierName) => `${tierName} may run slowly on this hardware.`,
    hotkeyDictationFailed: (shortcut) => `Dictation hotkey ${shortcut} could not be reserved.`,
    hotkeyPasteLastFailed: (shortcut) => `Paste Last hotkey ${shortcut} could not be reserved — dictation remains ready.`,
    hotkeyAnyFailed: 'A global hotkey is unavailable.',
    standInSettings: 'Settings open here.',
    onboardingTitle: 'Welcome to Sevanto',
    onboardingBody: 'Dictate anywhere with one shortcut. Local keeps audio on this device.',
    onboardingFinish: 'Start dictating',
  },

  mainWindow: {
    version: (version) => `Version ${version}`,
    versionPending: 'Version …',
    enginePending: 'Local engine …',
    desktopApp: 'Desktop app',
    browserPreview: 'Browser preview',
  },

  mainRoot: {
    checkingEngine: 'Checking local engine...',
    engineSetupHint: 'Download or import a local model to start local dictation.',
    historyLoadFailed: 'Unable to load local history.',
    tierCacheFailed: 'Unable to load local engine tier cache.',
    couldNotRead: (names) => `Could not read: ${names.join(', ')}.`,
    readNames: {
      engineStatus: 'local engine status',
      models: 'local models',
      hardwareProfile: 'hardware profile',
      permissions: 'permissions',
    },
    settingsSaveFailed: (detail) =>
      isGiven(detail) ? `Your settings could not be saved: ${detail}` : 'Your settings could not be saved. The storage may be full.',
    hotkeys: {
      notRegistered: 'Not registered',
      webPreviewOnly: 'Web preview only',
      completeSetup: 'Complete setup to enable hotkeys',
      noneConfigured: 'No hotkeys configured',
      registering: 'Registering hotkeys...',
      dictationUnavailable: 'Dictation hotkey unavailable',
      ready: (shortcut) => `${shortcut} ready`,
      readyPasteLastUnavailable: (shortcut) => `${shortcut} ready · Paste Last unavailable`,
      pasteLastUnavailable: (shortcut) => `Paste Last hotkey ${shortcut} is unavailable. Dictation remains ready.`,
      registrationFailed: 'Hotkey registration failed',
      registrationFailedFallback: 'Unable to register global hotkeys.',
    },
    companion: {
      syncFailed: 'Unable to sync floating companion.',
      windowUnavailable: 'Floating companion window is unavailable.',
      showFailed: 'Unable to show floating companion.',
    },
    engine: {
      downloadPaused: 'Download paused — resume it anytime from the model list.',
      switchTierFailed: 'Failed to switch tier.',
      activateTierFailed: 'Failed to activate tier.',
      installModelFirst: 'Install a model first by picking a tier below.',
      rerunFailed: 'Re-run failed.',
      modelDeleted: 'Local model deleted.',
      modelDownloaded: 'Local model downloaded and selected.',
      modelSelected: 'Local model selected.',
      modelOperationFailed: 'Local model operation failed.',
      importPathMissing: 'Enter a local model file path to import.',
      modelImported: 'Local model imported and selected.',
      importFailed: 'Local model import failed.',
      modelBusy: 'Another model operation is still running. Try again when it has finished.',
      permissionPaneOpened: 'Opened system settings. Refresh local status after granting the permission.',
      permissionPaneFailed: 'Unable to open system settings.',
    },
    history: {
      cleared: 'Local history cleared.',
      clearIncomplete: 'History clear did not remove every session. Restart Sevanto and try again.',
      clearFailed: 'Unable to clear local history.',
      deleted: 'Message deleted.',
      deleteFailed: 'Unable to delete message.',
      rawTranscript: 'Raw transcript',
      finalText: 'Final text',
      copyEmpty: (name) => `${name} is empty.`,
      copiedStatus: (name) => `${name} copied`,
      copiedMessage: (name) => `${name} copied to clipboard.`,
      copyFailed: (name) => `Unable to copy ${name.toLowerCase()}.`,
      noFinalText: 'This history message has no final text to paste.',
      pastedStatus: 'Pasted history message',
      copiedInsteadStatus: 'Copied history message',
      pastedMessage: 'History message pasted.',
      copiedInsteadMessage: 'History message copied to clipboard.',
      pasteFailed: 'Unable to paste history message.',
    },
    supportSubject: 'Sevanto support request',
    supportFailed: 'Unable to open support email.',
  },

  preview: {
    needsDesktop: 'This action requires the desktop app runtime.',
    refusals: {
      openPermissionSettings: 'Opening system permission settings requires the desktop app runtime.',
      openExternalUrl: 'Opening external links requires a browser or desktop app runtime.',
      benchmarkTier: 'Benchmark requires the desktop app runtime.',
      selectQuorvelModel: 'Quorvel model selection requires the desktop app runtime.',
      downloadQuorvelModel: 'Quorvel model download requires the desktop app runtime.',
      importQuorvelModel: 'Quorvel model import requires the desktop app runtime.',
      deleteQuorvelModel: 'Quorvel model deletion requires the desktop app runtime.',
      transcribeWithQuorvel: 'Quorvel requires the desktop app runtime.',
      requestNimbrelTranscription: 'Native Nimbrel transcription requires the desktop app runtime.',
      installUpdate: 'Installing updates requires the desktop app runtime.',
      setLaunchAtLogin: 'Start at login requires the desktop app runtime.',
      openDataFolder: 'Opening the data folder requires the desktop app runtime.',
      showInFolder: 'Showing a file in its folder requires the desktop app runtime.',
    },
    quorvelSetupHint: 'Open Sevanto.app, then download or import a local model in Settings -> Engine.',
    hardwareReason: 'The browser preview only estimates this device; the desktop app measures it.',
    connectionCheck: 'Connection checks are only available in the desktop app.',
    copyBlocked: 'Clipboard copy was blocked by the browser preview. Use the desktop app or grant clipboard permission.',
    copyUnavailable: 'Clipboard copy is not available in this preview.',
    noWindowToDrag: 'No window to drag in the browser preview.',
    sampleTranscript: 'Remind me to send the quarterly numbers to Dana before Friday.',
    models: {
      tiny: { label: 'Tiny', useCase: 'Smoke test / very old machines', speed: 'Fastest', quality: 'Low',
        notes: 'Use only to test permissions and end-to-end flow.' },
      base: { label: 'Base', useCase: 'Ultra-fast short dictation', speed: 'Very fast', quality: 'Basic',
        notes: 'Good for quick feasibility checks; weaker on names and mixed language.' },
      small: { label: 'Small', useCase: 'Quorvel default dictation', speed: 'Fast', quality: 'Good',
        notes: 'Best first local model for resource-aware dictation testing.' },
      'medium-q5_0': { label: 'Medium Q5', useCase: 'Longer dictation and CPU-friendly higher accuracy', speed: 'Moderate',
        quality: 'Better', notes: 'Quantized model for better local dictation without a large memory footprint.' },
      'large-v3-turbo-q5_0': { label: 'Large v3 Turbo Q5', useCase: 'Recommended high-end local dictation', speed: 'Moderate',
        quality: 'High', notes: 'Best balance for strong local dictation on Apple Silicon and capable Windows machines.' },
      'large-v3-turbo': { label: 'Large v3 Turbo', useCase: 'Fast high-quality transcription', speed: 'Slower', quality: 'High',
        notes: 'Fast and strong, but pruned for speed; not the highest-accuracy Whisper option.' },
      'large-v3': { label: 'Large v3', useCase: 'Highest accuracy local transcription', speed: 'Slowest', quality: 'Highest',
        notes: 'Use when quality matters more than disk, memory, and latency.' },
    },
  },

  failures: {
    somethingWentWrong: 'Something went wrong.',
    unexpectedAnswer: (command, detail) => `The desktop app answered ${command} with an unexpected value (${detail}).`,
    unexpectedPayload: (event, detail) => `The event ${event} arrived with an unexpected payload (${detail}).`,
    listeningFailed: (event, reason) => `Listening to ${event} failed: ${reason}`,
    soundAssetFailed: (status) => `Unable to load sound asset: ${status}`,
    noRandomUuid: 'This web view offers no random UUIDs.',
    noSha256: 'This web view offers no SHA-256 digest.',
    wavExpected: 'Quorvel expects a WAV recording. Restart recording in Local only mode.',
  },
};
