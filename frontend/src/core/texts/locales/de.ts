// German, with the formal "Sie" throughout.
import type { InterfaceTexts } from '../InterfaceTexts';
import { isGiven, pluralPicker } from '../textArguments';

const pickPlural = pluralPicker('de');
const minutes = (count: number) => `${count} ${pickPlural(count, 'Minute', 'Minuten')}`;

export const de: InterfaceTexts = {
  dictationTitle: 'Privates Diktat.',
  nimbrelDictationTitle: 'Nimbrel-Diktat.',
  promise:
    'Lokal behält das Audio auf diesem Gerät. Nimbrel lädt das Audio für schnellere Ergebnisse zu Transkriptionsdiensten in der Cloud hoch.',
  autoLanguage: 'Sprache automatisch',
  autoLanguageTitle: 'Die gesprochene Sprache wird automatisch erkannt.',
  displayLanguage: 'Anzeigesprache',
  settingsDisplayTitle: 'Anzeigesprache',
  settingsDisplayDescription: 'Ändert nur die Sprache der Oberfläche.',
  settingsSpeechTitle: 'Gesprochene Sprache',
  settingsSpeechDescription:
    'Die automatische Erkennung passt für die meisten. Wählen Sie eine Sprache, wenn Sevanto immer wieder falsch rät, etwa bei kurzen Sätzen oder wenn Sie Sprachen mischen.',
  settingsSpeechAuto: 'Automatisch erkennen',
  settingsSpeechFixedNote:
    'Bei einer festen Sprache erhält das lokale Sprachmodell Ihre Wörterbuch-Einträge zusätzlich als Hinweise.',
  speechLanguageTitle: (languageName) => `Gesprochene Sprache: ${languageName}`,

  nav: {
    dictation: 'Diktat',
    history: 'Verlauf',
    dictionary: 'Wörterbuch',
    settings: 'Einstellungen',
  },

  views: {
    dictation: 'Diktat',
    history: 'Lokaler Verlauf',
    dictionary: 'Wörterbuch & Textbausteine',
    settings: 'Einstellungen',
  },

  settingsSections: {
    engine: 'Engine',
    appearance: 'Allgemein',
    hotkeys: 'Tastenkürzel',
    companion: 'Begleiter',
    updates: 'Updates & Hilfe',
    privacy: 'Datenschutz',
  },

  appearanceSettings: {
    title: 'Erscheinungsbild',
    liquidGlass: 'Liquid Glass',
    liquidGlassDescription: 'Helle, mattierte Bedienelemente mit sanfter Tiefe.',
    midnight: 'Midnight',
    midnightDescription: 'Die ursprüngliche dunkle Oberfläche für wenig Licht.',
  },

  launchAtLogin: {
    label: 'Bei Anmeldung starten',
    descriptionMac:
      'Sevanto startet still im Hintergrund, wenn Sie sich an Ihrem Mac anmelden, damit das Diktat-Tastenkürzel bereitsteht, wenn Sie es brauchen.',
    descriptionWindows:
      'Sevanto startet still im Hintergrund, wenn Sie sich bei Windows anmelden, damit das Diktat-Tastenkürzel bereitsteht, wenn Sie es brauchen.',
    requiresApproval: 'Wartet auf Ihre Zustimmung unter Systemeinstellungen › Anmeldeobjekte.',
    openLoginItems: 'Anmeldeobjekte öffnen',
    disabledByWindows: 'Dies ist unter Autostart-Apps ausgeschaltet. Schalten Sie es dort ein, um fortzufahren.',
    openStartupApps: 'Autostart-Apps öffnen',
    needsApplicationsFolder: 'Verschieben Sie Sevanto zuerst in Ihren Programme-Ordner und schalten Sie dies dann ein.',
    unsupported: 'Erfordert macOS 13 oder neuer.',
    changeFailed: 'Diese Einstellung ließ sich nicht ändern. Bitte versuchen Sie es erneut.',
  },

  microphone: {
    title: 'Mikrofon',
    description: 'Sevanto nimmt mit diesem Mikrofon auf. Ist es nicht angeschlossen, wird der Systemstandard verwendet.',
    systemDefault: (deviceName) => (isGiven(deviceName) ? `Systemstandard (${deviceName})` : 'Systemstandard'),
    notConnected: (deviceName) => `${deviceName} (nicht angeschlossen)`,
    refresh: 'Liste aktualisieren',
    test: 'Mikrofon testen',
    testing: 'Hört 3 Sekunden lang zu – sagen Sie etwas.',
    testPassed: 'Ton erkannt.',
    testFailed: 'Kein Ton erkannt. Prüfen Sie das Mikrofon und ob Sevanto es verwenden darf.',
    fallback: (missingName, usedName) =>
      `${missingName} ist nicht angeschlossen, daher hat Sevanto ${
        isGiven(usedName) ? usedName : 'das Standardmikrofon des Systems'
      } verwendet.`,
    disconnected: (deviceName) =>
      `Das Mikrofon ${deviceName} wurde während der Aufnahme getrennt. Schließen Sie es wieder an oder wählen Sie unter Einstellungen › Engine ein anderes, und versuchen Sie es erneut.`,
    pageSetupTimedOut:
      'Die Einrichtung des Mikrofons hat zu lange gedauert. Öffnen Sie Sevanto, erlauben Sie den Mikrofonzugriff und versuchen Sie es erneut.',
    pageCaptureUnavailable: 'Mikrofonaufnahmen sind in diesem Browser nicht verfügbar.',
  },

  localEngine: {
    couldNotStart:
      'Die lokale Engine konnte nicht starten, weil eine benötigte Datei fehlt. Installieren Sie Sevanto von der Sevanto-Website neu und versuchen Sie es dann erneut.',
  },

  enginePanel: {
    sectionLabel: 'Lokale Engine',
    recommendedTitle: 'Empfohlen für Ihre Hardware',
    hardwareLine: (cores, ram) => `${cores} Kerne · ${ram}`,
    ram: (gigabytes) => `${gigabytes} GB RAM`,
    ramUnknown: 'RAM unbekannt',
    rerun: 'Einrichtung wiederholen',
    measuring: 'Wird gemessen…',
    refresh: 'Status aktualisieren',
    wizard: 'Stattdessen Einrichtungsassistent starten →',
    cancel: 'Abbrechen',
    continue: 'Weiter',
    download: 'Herunterladen',
    slowTitle: (tierName) => `${tierName} läuft womöglich langsam`,
    slowBody: (modelId, factor, seconds) =>
      `${modelId} könnte auf Ihrer Hardware etwa ${factor}× Echtzeit brauchen. 30 Sekunden Audio dauern dann ${seconds} Sekunden oder länger. Fortfahren?`,
    downloadTierTitle: (tierName) => `${tierName} herunterladen?`,
    downloadTierBody: (modelId, sizeLabel) => `Diese Stufe braucht ${modelId} (${sizeLabel}). Herunterladen und wechseln?`,
    sizeUnknown: 'Größe unbekannt',
    tierName: (tierName, tierLine) => `Stufe ${tierName} – ${tierLine}`,
    active: '● Aktiv',
    tierDownload: '↓ Laden',
    maySlow: '⚠ evtl. langsam',
    downloadingOverlay: 'Wird geladen…',
    downloadingModel: (label) => `${label} wird geladen…`,
    cancelDownload: 'Download abbrechen',
    cancelling: 'Wird abgebrochen…',
    viaBackup: 'über den Ersatzserver',
    underMinuteLeft: 'noch unter einer Minute',
    minutesLeft: (minutes) => `noch etwa ${minutes} Min.`,
    smallerOffer: (label, sizeLabel) => `Probleme mit dem Netz? Versuchen Sie stattdessen das kleinere ${label} (${sizeLabel}).`,
    downloadModel: (label) => `${label} herunterladen`,
    catalogTitle: 'Erweitert – vollständiger Modellkatalog',
    installed: 'Installiert',
    selectedSuffix: 'Ausgewählt',
    tierLine: (names) => `Stufe: ${names}`,
    notAssigned: 'Keiner aktuellen Stufe zugeordnet',
    select: 'Auswählen',
    selected: 'Ausgewählt',
    delete: 'Löschen',
    deleting: 'Wird gelöscht',
    downloading: 'Wird geladen',
    deleteTitle: (label) => `${label} löschen?`,
    deleteBody:
      'Dadurch wird die lokale Modelldatei von diesem Computer entfernt. Sie können sie später erneut herunterladen oder importieren.',
    importModel: 'Zu importierendes Modell',
    importPath: 'Pfad der Modelldatei',
    importPathPlaceholder: '/pfad/zu/ggml-small.bin',
    import: 'Importieren',
    chooseFile: 'Datei wählen…',
  },

  historyRetention: {
    title: 'Lokaler Verlauf',
    description: 'Transkripte werden nur auf diesem Computer gespeichert. Legen Sie fest, wie lange Sevanto sie behält.',
    keep100: 'Die letzten 100 behalten',
    days30: 'Nach 30 Tagen löschen',
    days30Note: 'Gilt auch für vorhandene Einträge.',
    off: 'Keinen Verlauf speichern',
    offNote:
      'Neue Transkripte werden nicht gespeichert. „Letztes einfügen“ funktioniert weiter, bis Sie Sevanto beenden. Einträge, die schon im Verlauf stehen, bleiben, bis Sie sie dort löschen.',
    viewNotice:
      'Der Verlauf ist ausgeschaltet. Neue Transkripte werden nicht gespeichert. Ändern Sie das unter Einstellungen › Datenschutz.',
    viewEmpty: 'Der Verlauf ist ausgeschaltet.',
  },

  settingsText: {
    engineLocalBody: 'Lokal behält das Audio auf diesem Gerät.',
    engineNimbrelBody: 'Nimbrel lädt das Audio für schnellere Ergebnisse zu Transkriptionsdiensten in der Cloud hoch.',
    localModelSetupTitle: 'Lokales Modell einrichten',
    localModelSetupBody: 'Modellwahl und Kalibrierung der Hardware für privates Diktat auf dem Gerät.',
    privateBadge: 'Privat',
    textCleanupTitle: 'Textbereinigung',
    textCleanupBody: 'Greift nach der Transkription, mit Lokal wie mit Nimbrel.',
    autoPolish: 'Automatisch glätten',
    spokenPunctuation: 'Gesprochene Satzzeichen',
    removeFillers: 'Füllwörter entfernen',
    smartCapitalization: 'Intelligente Großschreibung',
    localByDefaultTitle: 'Standardmäßig lokal',
    shareUsageStats: 'Nutzungsstatistik teilen',
    shareUsageStatsBody:
      'Aus, bis Sie sie einschalten. Umfasst nur, wie Sevanto verwendet wird, nie Ihr Audio oder Ihren Text, mit einer Geräte-ID, die Sie nicht benennt. Die Installationszählung wird in jedem Fall gesendet; sie steht unter „Verbindungen“.',
    permissions: {
      microphone: {
        label: 'Mikrofon',
        requirement: 'Erforderlich',
        description: 'Nimmt Diktat-Audio auf, wenn Sie ein Diktat mit Lokal oder Nimbrel starten.',
      },
      accessibility: {
        label: 'Bedienungshilfen',
        requirement: 'Empfohlen',
        description: 'Lässt Sevanto das Einfügen steuern und hält die globalen Diktat-Tastenkürzel zuverlässig.',
      },
      pasteAutomation: {
        label: 'Automatisch einfügen',
        requirement: 'Optional',
        description:
          'Fügt das fertige Transkript in die aktive App ein. Ist das nicht möglich, bleibt das Transkript in Sevanto verfügbar.',
      },
      status: {
        granted: { label: 'Bereit', detail: 'Das Betriebssystem meldet diese Berechtigung als verfügbar.' },
        notRequired: { label: 'Nicht nötig', detail: 'Dieses System fragt nicht nach dieser Berechtigung.' },
        clipboardOnly: {
          label: 'Nur kopieren',
          detail: 'Sevanto kann lokal kopieren, aber automatisches Einfügen ist hier nicht verfügbar.',
        },
        webPreview: {
          label: 'Nur Vorschau',
          detail: 'Dieser Status stammt aus der Browser-Vorschau, nicht aus der installierten Desktop-App.',
        },
        denied: {
          label: 'Berechtigung nötig',
          detail: 'Aktivieren Sie diese Berechtigung in den Systemeinstellungen, bevor Sie die zugehörige Funktion nutzen.',
        },
        notDetermined: {
          label: 'Systemprüfung nötig',
          detail: 'Sevanto hat noch keinen bestätigten Berechtigungsstatus vom System erhalten.',
        },
        notVerified: {
          label: 'Nicht geprüft',
          detail: 'Wählen Sie „Lokalen Status aktualisieren“, nachdem Sie die Berechtigungen in den Systemeinstellungen erteilt haben.',
        },
      },
      openSettings: 'Einstellungen öffnen',
      refresh: 'Lokalen Status aktualisieren',
    },
  },

  workbench: {
    startStopDictation: 'Diktat starten / beenden',
    holdAndSpeak: 'Halten und sprechen',
    pasteLastTranscript: 'Letztes Transkript einfügen',
    resumeFromHistory: 'Aus dem Verlauf fortsetzen',
    hestora: 'Hestora',
    hestoraShort: 'Audio bleibt hier',
    nimbrel: 'Nimbrel',
    nimbrelShort: 'Lädt hoch für Tempo',
    localReady: 'Hestora ist bereit',
    cloudReady: 'Nimbrel ist bereit',
    finishingPreviousDictation: 'Das vorige Diktat wird abgeschlossen…',
    sessionRecordingNimbrel: 'Aktuelle Aufnahme: Nimbrel · wird beim Beenden hochgeladen',
    sessionProcessingNimbrel: 'Aktuelle Aufnahme: Nimbrel · Transkription in der Cloud',
    sessionRecordingLocal: 'Aktuelle Aufnahme: Lokal · bleibt auf diesem Gerät',
    sessionProcessingLocal: 'Aktuelle Aufnahme: Lokal · Transkription auf diesem Gerät',
    nextRecordingLocal: 'Nächste Aufnahme: Lokal',
    nextRecordingNimbrel: 'Nächste Aufnahme: Nimbrel',
    localDetail: 'Das Audio bleibt auf diesem Gerät.',
    cloudDetail: 'Lädt das Audio für eine schnellere Transkription hoch.',
    transcriptPlaceholder: 'Ihr Transkript erscheint hier.',
    localSetupTitle: 'Aktuelle lokale Einrichtung',
    localSetupSpeed: 'Tempo/Qualität',
    localSetupModel: 'Modell',
    localSetupProcessing: 'Verarbeitung',
    localSetupRunsOn: 'Läuft auf',
    localSetupDevice: 'diesem Gerät',
    engineMetalGpu: 'Metal-GPU aktiv',
    engineVulkanGpu: 'Vulkan-GPU aktiv',
    engineCpu: 'CPU-optimiert',
    engineGpuDetectedCpuActive: 'GPU erkannt, CPU aktiv',
    engineGpuCheckNeeded: 'GPU erkannt, Test bei der Einrichtung',
    localProfileFast: 'Schnell',
    localProfileBalanced: 'Ausgewogen',
    localProfileQuality: 'Qualität',
  },

  diagnostics: {
    appService: {
      label: 'Sevanto-App-Dienst (Nutzungsstatistik und Installationszählung)',
      ok: 'Sevanto erreicht den Sevanto-App-Dienst.',
      okDetail: 'Die Nutzungsstatistik, wenn eingeschaltet, und die Installationszählung gehen an {appServiceHost}.',
      refused: 'Der Sevanto-App-Dienst hat geantwortet, die Anfrage aber nicht zugelassen.',
      refusedDetail: (statusCode) =>
        `Bitten Sie Ihre IT, {appServiceHost} für Sevanto freizugeben.${statusCode == null ? '' : ` Serverstatus: ${statusCode}.`}`,
      timeout: 'Keine Antwort, bevor die Prüfung abgelaufen ist. Dieses Netzwerk blockiert Sevanto womöglich.',
      connect: 'Sevanto konnte aus diesem Netzwerk keine Verbindung herstellen.',
      other: 'Sevanto konnte diese Verbindungsprüfung nicht abschließen.',
      failedDetail: 'Bitten Sie Ihre IT, Sevanto den Zugriff auf {appServiceHost} über HTTPS zu erlauben.',
    },
    itNote:
      'Schlägt die Prüfung nur bei der Arbeit fehl, bitten Sie Ihre IT, Sevanto den Zugriff auf {webHost}, {downloadHost}, {appServiceHost} und {nimbrelHost} zu erlauben.',
    checkIntro:
      'Prüft, ob Sevanto in diesem Netzwerk App-Updates, den Sevanto-App-Dienst (Nutzungsstatistik und Installationszählung) und den Nimbrel-Dienst erreicht. Es wird kein Audio hochgeladen.',
  },

  updatesPanel: {
    localEngineNotReady: 'Nimbrel ist bereit, aber die lokale Engine ist noch nicht eingerichtet.',
    useNimbrelInstead: 'Stattdessen Nimbrel verwenden',
    accountPrivacyNote:
      'Lokal behält das Audio auf diesem Gerät. Nimbrel lädt eine Aufnahme nur hoch, wenn sie gestartet wurde, während Nimbrel ausgewählt war.',
  },

  banners: {
    hotkeyRetry: 'Erneut versuchen',
    hotkeySetShortcut: 'Funktionierendes Tastenkürzel festlegen',
  },

  companion: {
    engineLocal: 'Lokal',
    engineNimbrel: 'Nimbrel',
    engineLocalLocked: 'Lokal · Nimbrel gesperrt',
    recordingNimbrel: 'Nimbrel · lädt beim Beenden hoch',
    recordingLocal: 'Lokal · bleibt auf dem Gerät',
    processingNimbrel: 'Verarbeitung · Nimbrel',
    processingLocal: 'Verarbeitung · Lokal',
    nextRecordingLocal: 'Nächste Aufnahme: Lokal',
    nextRecordingNimbrel: 'Nächste Aufnahme: Nimbrel',
    blockedLocalSetup: 'Lokale Einrichtung nötig',
    listening: 'Hört zu',
    transcribing: 'Transkribiert',
    pasted: 'Eingefügt',
    copiedPressToPaste: (pasteKeys) => `Kopiert – ${pasteKeys} zum Einfügen`,
    keptInSevanto: 'In Sevanto behalten',
    transcriptReady: 'Transkript bereit',
    nimbrelNeedsAction: 'Nimbrel braucht Sie',
    microphoneDisconnected: 'Mikrofon getrennt',
    microphoneNeedsAccess: 'Mikrofon braucht Zugriff',
    needsAttention: 'Bitte prüfen',
    standingBy: 'Bereit',
    hotkeyToStop: (hotkey) => `${hotkey} zum Beenden`,
    hotkeyToRecord: (hotkey) => `${hotkey} zum Aufnehmen`,
    waitingForMicrophone: 'Wartet auf Mikrofon',
    nimbrelWorking: 'Nimbrel arbeitet',
    localWorking: 'Lokale Engine arbeitet',
    wordsSaved: (count) => `${count} ${pickPlural(count, 'Wort', 'Wörter')} gespart. Stark!`,
    transcriptPasted: 'Transkript eingefügt',
    transcriptKept: 'Transkript in Sevanto',
    transcriptCopied: 'Transkript kopiert',
    openEngineSettings: 'Engine-Einstellungen öffnen',
    checkConnectionOrLocal: 'Verbindung prüfen oder Lokal nutzen',
    retryOrLocal: 'Erneut versuchen oder Lokal nutzen',
    reconnectOrChooseAnother: 'Neu anschließen oder anderes wählen',
    checkMicrophonePermission: 'Mikrofonberechtigung prüfen',
    checkMainWindow: 'Hauptfenster prüfen',
    recordingLocallySummary: 'Sevanto nimmt lokal auf.',
    processingSummary: 'Audio wird auf diesem Gerät verarbeitet.',
    capturedWords: (count) => `${count} ${pickPlural(count, 'Wort', 'Wörter')} erfasst.`,
    engineCheckSummary: 'Sevanto muss die lokale Engine prüfen.',
    readySummary: 'Lokales Diktat ist bereit.',
    phaseChips: { idle: 'Bereit', recording: 'Live', processing: 'Arbeitet', complete: 'Fertig', blocked: 'Einrichten', error: 'Aktion' },
    phaseSentences: {
      idle: 'Sevanto ist bereit',
      recording: 'Sevanto nimmt auf',
      processing: 'Sevanto transkribiert',
      complete: 'Sevanto ist fertig',
      blocked: 'Sevanto muss eingerichtet werden',
      error: 'Bei Sevanto ist ein Fehler aufgetreten',
    },
    needsAttentionSentence: 'Sevanto braucht Ihre Aufmerksamkeit.',
  },

  tray: {
    idleLocal: 'Lokal · Audio bleibt auf diesem Gerät',
    idleLocalLocked: 'Lokal · Nimbrel gesperrt',
    idleNimbrel: 'Nimbrel · Aufnahmen werden hochgeladen',
    recordingNimbrel: 'Aufnahme · Nimbrel · lädt beim Beenden hoch',
    processingNimbrel: 'Verarbeitung · Nimbrel',
    recordingLocal: 'Aufnahme · Lokal',
    processingLocal: 'Verarbeitung · Lokal',
    nextRecordingLocal: 'Nächste Aufnahme: Lokal',
    nextRecordingNimbrel: 'Nächste Aufnahme: Nimbrel',
  },

  consent: {
    title: 'Aufnahmen für schnellere Transkription hochladen?',
    body1:
      'Jede Aufnahme, die Sie starten, während Nimbrel ausgewählt ist, geht an den Server von Sevanto, der sie an Sprache-zu-Text-Dienste von Drittanbietern weitergibt, um Ihr Transkript zu erstellen.',
    body2:
      'Lokal behält das Audio auf diesem Gerät. Ihr Wörterbuch und Ihre Textbausteine werden nicht hochgeladen, und der Verlauf wird nur auf diesem Gerät gespeichert.',
    body3: 'Solange Nimbrel eingeschaltet ist, zeigt der Begleiter das an, und das Menü in der Taskleiste zeigt den Modus.',
    keepLocal: 'Lokal bleiben',
    useNimbrel: 'Nimbrel verwenden',
    lockInstead: 'Stattdessen Nimbrel sperren',
    onceNote:
      'Nach Ihrer Zustimmung werden Sie nicht erneut gefragt. Details: Einstellungen › Datenschutz › Wohin Nimbrel-Audio geht.',
  },

  lock: {
    control: 'Nimbrel sperren',
    lockedShort: 'Gesperrt',
    lockedChip: 'Nimbrel gesperrt',
    lockedEngineCard: 'Gesperrt – entsperren unter Datenschutz.',
    lockedSince: (dateText) => (isGiven(dateText) ? `Gesperrt seit ${dateText}` : 'Gesperrt'),
    bubbleTitle: 'Nimbrel sperren?',
    bubbleBody:
      'Solange gesperrt, lässt sich Nimbrel nicht auswählen, und keine Aufnahme, die Sie starten, wird hochgeladen. Entsperren jederzeit unter Einstellungen › Datenschutz.',
    bubbleNotNow: 'Nicht jetzt',
    greyedTitle: 'Nimbrel ist gesperrt.',
    greyedBody:
      'Aufnahmen, die Sie starten, während es gesperrt ist, werden nie hochgeladen. Entsperren Sie es unter Einstellungen › Datenschutz.',
    openPrivacy: 'Einstellungen für Datenschutz öffnen',
    unlockTitle: 'Nimbrel entsperren?',
    unlockBody:
      'Nimbrel lässt sich wieder auswählen; Lokal bleibt ausgewählt. Aufnahmen, die Sie mit Nimbrel starten, gehen an den Server von Sevanto und weiter an Sprache-zu-Text-Dienste von Drittanbietern.',
    keepLocked: 'Gesperrt lassen',
    unlock: 'Entsperren',
    whyTitle: 'Warum Nimbrel sperren?',
    whyP1:
      'Sevanto hat zwei Engines. Lokal transkribiert auf diesem Gerät, und eine Aufnahme verlässt es nie. Nimbrel schickt jede Aufnahme, die gestartet wird, während es ausgewählt ist, an den Server von Sevanto, der sie an Sprache-zu-Text-Dienste von Drittanbietern weitergibt und das Transkript zurückgibt.',
    whyP2:
      'Wenn Sie vertrauliches Material diktieren – Kundendaten, Vertragsunterlagen unter NDA, juristische oder medizinische Notizen –, würde ein versehentlicher Klick auf Nimbrel die nächste Aufnahme hochladen. Das Sperren schließt das aus.',
    whyP3:
      'Solange gesperrt, ist Nimbrel ausgegraut, und kein Klick und kein Link kann Ihre Aufnahmen darauf umstellen. Jede Aufnahme, die Sie starten, wird auf diesem Gerät transkribiert; eine bereits laufende Aufnahme endet mit der Engine, mit der sie begonnen hat.',
    whyP4:
      'Lokales Diktat und die automatische Suche nach Updates bleiben unverändert. Jede Verbindung, die Sevanto aufbaut, steht unten unter „Verbindungen“.',
    whyP5:
      'Zum Rückgängigmachen schalten Sie diesen Schalter aus. Bevor sich Nimbrel wieder auswählen lässt, sehen Sie, was das Entsperren ändert.',
    whyDetails: 'Details: Wohin Nimbrel-Audio geht',
  },

  privacy: {
    networkTitle: 'Was diesen Computer verlässt',
    networkAudio:
      'Ihre Stimme verlässt diesen Computer nur als Nimbrel-Aufnahme, und nur, wenn diese Aufnahme gestartet wurde, während Nimbrel ausgewählt war. Solange Nimbrel gesperrt ist, wird keine Aufnahme, die Sie starten, hochgeladen; eine Aufnahme, die beim Sperren bereits läuft, endet so, wie sie begonnen hat.',
    networkRest:
      'Alles andere, was Sevanto sendet, ist Verwaltung: Suche nach Updates, die Installationszählung und, wenn Sie sie einschalten, die Nutzungsstatistik. Nichts davon enthält Audio oder Transkripttext. Jeder Server, was er erhält und wann, ist unten aufgeführt.',
    clipboard:
      'Zum Einfügen eines Transkripts dient die Zwischenablage: Das Transkript wird dort abgelegt und eingefügt und bleibt danach in der Zwischenablage, sodass Sie es selbst erneut einfügen können, falls das automatische Einfügen nicht ankam. Transkripte sind so markiert, dass der Zwischenablageverlauf und die Cloud-Zwischenablage von Windows sie auslassen; unter macOS tun das auch Zwischenablage-Werkzeuge, die der üblichen Konvention folgen.',
    connectionsTitle: 'Verbindungen',
    connectionsDetail: 'die vollständige Liste, Server für Server',
    connectionsIntro:
      'Jeder Server, den Sevanto kontaktieren kann, wann und was er erhält. Das Sperren von Nimbrel ändert nur die Nimbrel-Zeile. Links, die Sie anklicken, öffnen sich in Ihrem Browser; sie sind keine Verbindungen von Sevanto.',
    columns: {
      when: 'Wann',
      carries: 'Was er erhält',
      whileLocked: 'Wenn Nimbrel gesperrt ist',
      safeToBlock: 'Wenn Ihr Netzwerk ihn blockiert',
    },
    connections: [
      {
        purpose: 'Updates und Sprachmodelle',
        host: '{downloadHost}',
        when: 'Eine Suche nach Updates etwa fünf Sekunden nach dem Start und alle 24 Stunden sowie die Downloads von Sprachmodellen, die Sie starten',
        carries:
          'Die Suche nach Updates sendet Name und Version der Update-Komponente. Ein Update-Download fragt das Installationsprogramm für Ihre Plattform an, ein Modell-Download nur die Modelldatei. Keine Geräte-ID.',
        whileLocked: 'Unverändert',
        safeToBlock:
          'Sevanto funktioniert auch ohne Suche nach Updates. Sprachmodelle werden dann vom öffentlichen Modell-Hosting-Dienst geladen oder lassen sich aus einer Datei importieren.',
      },
      {
        purpose: 'Nutzungsstatistik und Installationszählung',
        host: '{appServiceHost}',
        when: 'Einmal beim ersten Öffnen von Sevanto und wenn über den Zugriff auf Mikrofon (und Bedienungshilfen) entschieden wird. Nutzungsstatistik nur, wenn Sie sie einschalten.',
        carries:
          'Eine Geräte-ID, die Sie nicht benennt (ein Hash), die Plattform und die App-Version; den Zeitpunkt des ersten Öffnens und das Ergebnis der Berechtigung als Wort (erteilt, verweigert, kein Audio). Statistikereignisse beschreiben, wie die App genutzt wurde, etwa welcher Einrichtungsschritt erreicht wurde oder Länge und Wortzahl eines Diktats; nie Audio, Text oder Namen von Dateien und Apps.',
        whileLocked: 'Unverändert',
        safeToBlock: 'Sevanto funktioniert weiter.',
      },
      {
        purpose: 'Nimbrel',
        host: '{nimbrelHost}',
        when: 'Nur für Nimbrel: beim Transkribieren einer Nimbrel-Aufnahme',
        carries:
          'Die Aufnahme, ihre Länge, ihre Sprache, ihr Audioformat und der Ausgabestil, mit der Sitzungs-ID der Anfrage, der ID dieser Installation, der Plattform und der App-Version.',
        whileLocked:
          'Aufnahmen, die gestartet werden, während Nimbrel gesperrt ist, werden nicht hochgeladen. Eine bereits laufende Nimbrel-Aufnahme endet als Nimbrel.',
        safeToBlock: 'Lokales Diktat funktioniert weiter, Nimbrel nicht.',
      },
      {
        purpose: 'Sprachmodelle, Ersatzquelle',
        host: '{modelHost}',
        when: 'Nur wenn ein Modell-Download vom Download-Server fehlschlägt',
        carries: 'Eine einfache Download-Anfrage. Keine Geräte-ID.',
        whileLocked: 'Unverändert',
        safeToBlock:
          'Sevanto funktioniert weiter. Fällt auch der Download-Server aus, lässt sich ein Modell aus einer Datei importieren.',
      },
      {
        purpose: 'Verbindungsprüfung',
        host: 'Prüfung starten',
        when: 'Nur wenn Sie die Verbindungsprüfung starten: Sie versucht, den Update-Server, den App-Dienst und den Nimbrel-Dienst zu erreichen',
        carries: 'Nur die Testanfragen selbst. Nichts über Sie oder Ihre Arbeit.',
        whileLocked: 'Unverändert',
        safeToBlock: 'Nichts zu blockieren; sie läuft nur, wenn Sie sie anklicken.',
      },
    ],
    storageTitle: 'Wo Ihre Daten auf diesem Gerät liegen',
    storageIntro:
      'Die Ordner, die Sevanto auf diesem Computer gerade verwendet. „Ordner öffnen“ öffnet den Sevanto-Datenordner.',
    storageIntroDefault:
      'Die üblichen Orte auf dieser Plattform. „Ordner öffnen“ öffnet den tatsächlichen Sevanto-Datenordner.',
    storage: [
      {
        label: 'Sevanto-Datenordner',
        detail: '{dataDir} – die Installationskennung, die Neustart-Markierung eines Updates und die Ergebnisse der Grafikprüfung',
      },
      {
        label: 'Lokaler Verlauf',
        detail:
          '{historyDb} – Ihre Transkripte; wie lange sie bleiben, legen Sie oben unter „Lokaler Verlauf“ fest. Löschen Sie einzelne oder alle Einträge im Verlauf.',
      },
      { label: 'Lokale Modelle', detail: '{modelsRoot} – die Sprachmodelle, die Sie heruntergeladen haben' },
      {
        label: 'Temporäre Aufnahme während der lokalen Transkription',
        detail:
          '{workDir} – jede Aufnahme wird hier als Audiodatei abgelegt, während Lokal sie transkribiert, und gelöscht, sobald das Transkript fertig ist',
      },
      {
        label: 'Ergebnisse des Hardwaretests',
        detail:
          '{cacheDir} – wie schnell dieser Computer die Sprachmodelle ausgeführt hat und welcher Verarbeitungsweg gewählt wurde; keine Aufnahmen oder Transkripte (im eigenen Ordner der App, nicht im Sevanto-Ordner)',
      },
      {
        label: 'Einstellungen der Oberfläche',
        detail:
          'meist {webViewDir} – Ihre Einstellungen, einschließlich Wörterbuch und Textbausteinen, der Sperre und der Zustimmung zu Nimbrel, im Speicher, den das System für diese App führt',
      },
    ],
    openFolder: 'Ordner öffnen',
    openFolderFailed: 'Der Ordner ließ sich nicht öffnen.',
    audioPathTitle: 'Wohin Nimbrel-Audio geht',
    audioPathP1:
      'Eine Nimbrel-Aufnahme geht an den Server von Sevanto, der sie an eine Kette von Sprache-zu-Text-Diensten von Drittanbietern weitergibt – derzeit ElevenLabs, dann Groq, dann fal – und das Transkript zurückgibt. Wörterbuch-Einträge und Textbausteine werden nicht hochgeladen; der Verlauf wird nur auf diesem Gerät gespeichert.',
    audioPathP2:
      'Der Server von Sevanto speichert weder Aufnahmen noch Transkripte. Jeder Anbieter verarbeitet die Aufnahme nach seinen eigenen Bedingungen und Aufbewahrungsfristen; Sevanto prüft die Löschung bei keinem Anbieter unabhängig nach.',
    audioPathP3:
      'Für den Weg über fal verlangt der Server von Sevanto eine Lebensdauer von einer Stunde für das hochgeladene Audioobjekt und bittet fal, Eingabe und Ausgabe der Anfrage nicht zu speichern. Das sind Anfragen des Servers von Sevanto; ob und wann der Anbieter die Daten löscht, wurde nicht unabhängig geprüft.',
    audioPathP4:
      'Keine Aufnahme, die gestartet wurde, während Nimbrel gesperrt ist, wird je hochgeladen. Eine Nimbrel-Aufnahme, die beim Sperren bereits läuft, endet als Nimbrel.',
  },

  onboarding: {
    chooseLocal: 'Lokal transkribiert auf diesem Gerät; das Audio verlässt es nie.',
    chooseNimbrel:
      'Nimbrel lädt Aufnahmen für mehr Tempo zu Cloud-Anbietern hoch. Das ist optional und lässt sich später hinzufügen.',
    launchAtLoginTitle: 'Sevanto bei der Anmeldung starten?',
    launchAtLoginBody:
      'Ihr Tastenkürzel funktioniert, solange Sevanto läuft. Soll Sevanto bei jeder Anmeldung still im Hintergrund starten? Sie können das jederzeit unter Einstellungen › Allgemein ändern.',
    launchAtLoginMacNote: 'macOS zeigt kurz einen Hinweis, dass Sevanto zu Ihren Anmeldeobjekten hinzugefügt wurde.',
    launchAtLoginAccept: 'Bei Anmeldung starten',
    launchAtLoginDecline: 'Nicht jetzt',
  },

  onboardingWizard: {
    stepIndicator: 'Fortschritt der Einrichtung',
    step: (number) => `Schritt ${number} von 4`,
    chooseTitle: 'Wählen Sie Ihre Engine',
    setUpLocal: 'Lokal einrichten',
    setUpNimbrel: 'Nimbrel einrichten',
    skipSetup: 'Einrichtung überspringen',
    continueOn: 'Weiter →',
    scanTitle: 'Ihr Computer wird geprüft',
    detecting: 'Wird erkannt…',
    scanFailed: 'Hardwareprüfung fehlgeschlagen',
    cpuLine: (cores) => `CPU · ${cores} Kerne`,
    ramLine: (gigabytes) => `RAM · ${gigabytes === null ? 'unbekannt' : `${gigabytes} GB`}`,
    gpuLine: (name) => `GPU · ${isGiven(name) ? name : 'unbekannt'}`,
    gpuNotDetected: 'GPU · nicht erkannt',
    recommendedLead: 'Empfohlen:',
    recommendedReason: (reason) => (isGiven(reason) ? `– ${reason}` : '– die beste Balance für Ihre Hardware.'),
    modelsUnavailable: (reason) =>
      `Die Modelldetails sind nicht verfügbar.${isGiven(reason) ? ` ${reason}` : ''} Die Einrichtung kann mit der empfohlenen Modell-ID fortfahren.`,
    downloadPaused: 'Download angehalten – Sie können ihn jederzeit fortsetzen.',
    technicalDetails: 'Technische Details',
    working: 'Wird ausgeführt…',
    downloadAndSetUp: 'Laden & einrichten',
    resumeDownload: 'Download fortsetzen',
    trySetupAgain: 'Einrichtung wiederholen',
    downloadingBusy: 'Modell wird geladen…',
    calibratingBusy: 'Kurze Kalibrierung läuft…',
    setupFailed: 'Einrichtung fehlgeschlagen',
    calibrateTitle: 'Kurze Kalibrierung',
    calibrateSample: 'Eine Probe von fünf Sekunden läuft…',
    readyTitle: 'Bereit',
    hotkeyTitle: 'Diktat-Tastenkürzel festlegen',
    hotkeyIntro:
      'Dieses globale Tastenkürzel startet und beendet das Diktat in jeder App. Der Test unten fragt nach dem Zugriff auf das Mikrofon.',
    activation: 'Auslösen',
    toggleChoice: 'Einmal drücken zum Starten, erneut zum Beenden',
    holdChoice: 'Zum Sprechen halten, zum Beenden loslassen',
    dictationHotkey: 'Diktat-Tastenkürzel',
    testHotkey: 'Tastenkürzel testen',
    stopTest: 'Test beenden',
    tryDifferentShortcut: 'Anderes Tastenkürzel versuchen',
    didNotWork: 'Hat es nicht geklappt?',
    setUpLater: 'Später in den Einstellungen einrichten',
    hotkeyNote:
      'Dieser Test prüft das Tastenkürzel und die Transkription mit Lokal. Versuchen Sie als Nächstes, in ein Textfeld einer anderen App zu diktieren. Das Tastenkürzel können Sie in den Einstellungen ändern.',
    testArming: 'Ihr Tastenkürzel wird vorbereitet…',
    testPreparing:
      'Das Mikrofon wird geöffnet. Erlauben Sie den Mikrofonzugriff, falls Sie gefragt werden, und warten Sie dann auf „Aufnahme“.',
    testRecordingHold:
      'Aufnahme. Sagen Sie einen kurzen Satz und lassen Sie dann das Tastenkürzel los, um zu beenden. Dieser Test endet nach höchstens 30 Sekunden.',
    testRecordingToggle: (hotkeyLabel) =>
      `Aufnahme. Sagen Sie einen kurzen Satz und drücken Sie dann erneut ${hotkeyLabel}, um zu beenden. Dieser Test endet nach höchstens 30 Sekunden.`,
    testProcessing: 'Ihre Aufnahme wird auf diesem Gerät in Text umgewandelt…',
    testNoSpeech:
      'Das Tastenkürzel hat funktioniert, aber Sevanto hat keine Wörter gehört. Prüfen Sie, ob Ihr Mikrofon ausgewählt und nicht stummgeschaltet ist, sagen Sie einen kurzen Satz und versuchen Sie es erneut.',
    testCaptureFailed:
      'Das Tastenkürzel hat funktioniert, aber die Aufnahme ist fehlgeschlagen. Prüfen Sie die Mikrofonberechtigung und Ihr Eingabegerät und versuchen Sie es erneut.',
    testTranscriptionFailed:
      'Die Aufnahme ist fertig, aber die Transkription mit Lokal ist fehlgeschlagen. Prüfen Sie das Modell unter Einstellungen › Engine und versuchen Sie es erneut.',
    testPassed: 'Ihr Tastenkürzel funktioniert, und Lokal hat Ihre Wörter erkannt. Das Ergebnis sehen Sie unten.',
    testUnavailable: (hotkeyLabel) =>
      `${hotkeyLabel} ließ sich nicht reservieren. Womöglich verwendet es eine andere App oder das System. Versuchen Sie ein anderes Tastenkürzel.`,
    testTimeout: (hotkeyLabel) =>
      `Sevanto hat ${hotkeyLabel} nicht bemerkt. Drücken Sie es innerhalb von 20 Sekunden, nachdem Sie auf „Tastenkürzel testen“ geklickt haben. Reagiert es weiterhin nicht, verwendet es womöglich eine andere App oder das System.`,
    testReadyHold: (hotkeyLabel) => `Halten Sie ${hotkeyLabel} gedrückt und sprechen Sie; zum Beenden loslassen.`,
    testReadyToggle: (hotkeyLabel) => `Drücken Sie ${hotkeyLabel} zum Starten und erneut zum Beenden.`,
    testQuote: (text) => `„${text}“`,
    shareTitle: 'Noch eine Sache',
    shareBody:
      'Möchten Sie helfen, Sevanto zu verbessern? Teilen Sie die Nutzungsstatistik: wie die App verwendet wird, mit einer Geräte-ID, die Sie nicht benennt. Nie Ihr Audio oder Ihren Text.',
    share: 'Teilen',
    dontShare: 'Nicht teilen',
  },

  recordingLimit: {
    stillRecording: 'Nimmt noch auf',
    stopsSoon: (count) => `Endet in ${minutes(count)}`,
    pressToStop: (hotkeyLabel) =>
      isGiven(hotkeyLabel) ? `${hotkeyLabel} drücken zum Beenden` : 'Zum Beenden auf das Mikrofon in Sevanto klicken',
    reminderBanner: (hotkeyLabel) =>
      `Sevanto nimmt noch auf. ${
        isGiven(hotkeyLabel) ? `Drücken Sie ${hotkeyLabel}, um zu beenden.` : 'Klicken Sie zum Beenden auf das Mikrofon.'
      }`,
    warningBanner: (hotkeyLabel, count) =>
      `Diese Aufnahme endet in ${minutes(count)}. ${
        isGiven(hotkeyLabel)
          ? `Drücken Sie ${hotkeyLabel}, um sie jetzt zu beenden.`
          : 'Klicken Sie auf das Mikrofon, um sie jetzt zu beenden.'
      }`,
    stoppedTitle: (count) => `Nach ${minutes(count)} beendet`,
    stoppedInHistory: 'Im Verlauf · nicht eingefügt',
    stoppedInWindow: 'In Sevanto · nicht eingefügt',
    stoppedBanner: (count, transcript) => {
      const where =
        transcript === 'history'
          ? ' Der Text steht im Verlauf. Er wurde weder eingefügt noch kopiert.'
          : transcript === 'window'
            ? ' Der Text steht im Sevanto-Fenster. Er wurde weder eingefügt noch kopiert.'
            : '';
      return `Sevanto hat die Aufnahme nach ${minutes(count)} beendet.${where}`;
    },
    dismiss: 'Schließen',
  },

  dictation: {
    recordingPlaceholderLocal: 'Lokale Aufnahme. Beenden Sie sie, um mit der Engine auf dem Gerät zu transkribieren.',
    recordingPlaceholderNimbrel: 'Aufnahme für Nimbrel. Beenden Sie sie, um das Audio für eine schnellere Transkription hochzuladen.',
    stoppingSoon: 'Die Aufnahme endet, sobald das Mikrofon bereit ist…',
    transcribingLocal: 'Transkription mit der lokalen Engine…',
    transcribingNimbrel: 'Transkription mit Nimbrel…',
    startFailed: 'Die Mikrofonaufnahme ließ sich nicht starten.',
    noActiveRecording: 'Keine laufende Aufnahme gefunden.',
    alreadyRecording: 'Es läuft bereits ein Diktat.',
    startWithdrawn: 'Das Diktat wurde beendet, bevor es begann.',
    localFailed: 'Das lokale Diktat ist fehlgeschlagen. Prüfen Sie die Mikrofonberechtigung und das lokale Modell und versuchen Sie es erneut.',
    slowLocalPass:
      'Dieser lokale Durchgang war langsam. Wechseln Sie zum Profil „Schnell“ oder zu einem leichteren Modell für weniger Wartezeit.',
    nimbrelCompleted: 'Nimbrel-Transkription abgeschlossen.',
    nimbrelBackupRoute: 'Nimbrel wurde über den Ersatzweg abgeschlossen.',
    localCompleted: (profile) => `Lokale Transkription mit dem Profil ${profile} abgeschlossen.`,
    localFastFallback: (failedProfile) =>
      `Lokale Transkription mit dem schnellen Ersatz abgeschlossen, nachdem das Profil ${failedProfile} fehlgeschlagen ist.`,
    pastingAndSaving: 'Einfügen und speichern…',
    pasting: 'Einfügen…',
    saving: 'Speichern…',
    sessionTitle: (timeOfDay) => `Nachricht ${timeOfDay}`,
    pasteFailed: 'Einfügen aus der Zwischenablage fehlgeschlagen.',
    copyFailed: 'Kopieren in die Zwischenablage fehlgeschlagen.',
    historySaveFailed: 'Speichern im Verlauf fehlgeschlagen.',
    pasteAndCopyFailed: (pasteError, copyError) => `${pasteError}; Ersatz über die Zwischenablage fehlgeschlagen: ${copyError}`,
    pastedStatus: 'In die aktive App eingefügt',
    keptStatus: 'In Sevanto behalten',
    copiedStatus: 'In die Zwischenablage kopiert',
    notDeliveredStatus: 'Transkript in Sevanto behalten',
    notDeliveredNotSaved: (copyFailure, saveError) =>
      `Das Transkript steht hier, aber Einfügen/Kopieren ist fehlgeschlagen (${copyFailure}) und der Verlauf ließ sich nicht speichern (${saveError}).`,
    notDelivered: (copyFailure) =>
      `Das Transkript steht hier, ließ sich aber weder einfügen noch kopieren: ${copyFailure}`,
    notSaved: (saveError) => `Das Transkript ist fertig, aber der Verlauf ließ sich nicht speichern: ${saveError}`,
    copiedAfterPasteFailed: (pasteError) =>
      `Automatisches Einfügen fehlgeschlagen (${pasteError}), daher hat Sevanto das Transkript in die Zwischenablage kopiert.`,
    keptAfterClipboardChange:
      'Sie haben etwas kopiert, während Sevanto transkribierte, daher wurde das Transkript nicht eingefügt.',
    pasteWithHotkey: (hotkeyLabel) => `Drücken Sie ${hotkeyLabel}, um es einzufügen.`,
    pasteFromHistory: 'Sie können es aus dem Verlauf einfügen.',
    openToCopy: 'Öffnen Sie Sevanto, um es zu kopieren.',
    notCopied: 'Das Transkript ist in Sevanto verfügbar, ließ sich aber nicht in die Zwischenablage kopieren.',
    nothingToPaste: 'Noch kein Transkript zum Einfügen vorhanden.',
    pasteLastFailed: 'Das letzte Transkript ließ sich nicht einfügen.',
    lastTranscriptPasted: 'Letztes Transkript an die aktive App gesendet.',
    lastTranscriptCopied: 'Letztes Transkript in die Zwischenablage kopiert. Fügen Sie es in der Ziel-App ein.',
    lastPastedStatus: 'Letztes Transkript eingefügt',
    lastCopiedStatus: 'Letztes Transkript kopiert',
  },

  hotkeyRecorder: {
    change: 'Ändern',
    pressKeys: 'Tasten drücken…',
    checking: 'Wird geprüft…',
    modifierRequired: 'Verwenden Sie Befehl, Strg oder Alt zusammen mit einer weiteren Taste.',
    modifierRequiredPc: 'Verwenden Sie Strg, Alt oder Super zusammen mit einer weiteren Taste.',
    alreadyAssigned: 'Dieses Tastenkürzel ist bereits vergeben.',
    probeRefused: 'Das System hat Sevanto dieses Tastenkürzel nicht überlassen. Versuchen Sie ein anderes.',
    plusKey:
      'Die Taste + kann nicht Teil eines Tastenkürzels sein, weil + dessen Tasten verbindet. Wählen Sie eine andere Taste.',
  },

  globalShortcuts: {
    unconfirmed: 'Das Betriebssystem hat die Registrierung des Tastenkürzels nicht bestätigt.',
    registerFailed: 'Dieses globale Tastenkürzel ließ sich nicht registrieren.',
    nothingRecorded: 'Nehmen Sie zuerst ein Tastenkürzel auf.',
  },

  characters: {
    labels: {
      mimo: 'Begleiter MIMO',
      dog: 'Comic-Hund',
      cat: 'Comic-Katze',
      iris: 'Begleiterin Iris',
      marcus: 'Begleiter Marcus',
      toto: 'Begleiter TOTO',
      byte: 'Begleiter BYTE',
      orbit: 'Begleiter ORBIT',
      luma: 'Begleiterin LUMA',
      ink: 'Begleiter INK',
      pico: 'Begleiter PICO',
      nova: 'Begleiterin NOVA',
      sage: 'Begleiter SAGE',
    },
    families: {
      soft: 'Weich & rund',
      pixel: 'Pixel-Abenteuer',
      minimal: 'Schlichte Geister',
      storybook: 'Bilderbuch',
      tactile: 'Handgemacht',
      character: 'Menschen',
    },
    reactions: { hello: 'Hallo sagen', listening: 'Zuhören', thinking: 'Nachdenken', done: 'Feiern' },
    customAvatarName: 'Eigener Avatar',
    customAvatarAlt: (name) => (isGiven(name) ? `Eigener Avatar des Begleiters: ${name}` : 'Eigener Avatar des Begleiters'),
    customAvatarOption: (name) => `Eigenes Bild ${name}`,
    imageAbout: 'Ihr Originalbild, auf diesem Gerät gespeichert.',
    characterAbout: 'Ein wenig Gesellschaft, mit eigenem Charakter.',
    reactionsLabel: 'Reaktionen des Begleiters ansehen',
    stylesLabel: 'Stile des Begleiters',
    allStyles: 'Alle Stile',
    avatarListLabel: 'Avatar des Begleiters',
    avatarTooLarge: 'Wählen Sie ein Bild unter 1,5 MB.',
    avatarWrongType: 'Wählen Sie ein PNG-, JPG-, WebP- oder GIF-Bild.',
    avatarUnreadable: 'Das Avatarbild ließ sich nicht lesen.',
    avatarInvalid: 'Wählen Sie ein PNG-, JPG-, WebP- oder GIF-Bild unter 1,5 MB.',
    hideCompanion: 'Begleiter ausblenden',
    floatingStatus: 'Schwebender Aufnahmestatus von Sevanto',
    hiddenUntilNextDictation: 'Schwebender Begleiter bis zum nächsten Diktat ausgeblendet.',
  },

  nimbrel: {
    couldNotFinish:
      'Nimbrel konnte diese Aufnahme nicht abschließen. Versuchen Sie es erneut oder wechseln Sie zu Lokal, wenn Sie das Transkript sofort brauchen.',
    retryAdvice: 'Versuchen Sie es erneut oder wechseln Sie zu Lokal, wenn Sie das Transkript sofort brauchen.',
    couldNotFinishHestora:
      'Nimbrel konnte diese Aufnahme nicht abschließen. Versuchen Sie es erneut oder wechseln Sie zu Hestora, wenn Sie das Transkript sofort brauchen.',
    retryAdviceHestora: 'Versuchen Sie es erneut oder wechseln Sie zu Hestora, wenn Sie das Transkript sofort brauchen.',
    unreadableAudio:
      'Nimbrel konnte diese Aufnahme nicht lesen. Nehmen Sie erneut auf; passiert es wieder, wechseln Sie zu Lokal.',
    automaticLanguageRefused:
      'Der Nimbrel-Dienst hat die automatische Spracherkennung abgelehnt. Aktualisieren Sie Sevanto und versuchen Sie es erneut. Wechseln Sie zu Lokal, wenn Sie das Transkript sofort brauchen.',
    couldNotFinishWithCode: (code) =>
      `Nimbrel konnte diese Aufnahme nicht abschließen (${code}). Versuchen Sie es erneut oder wechseln Sie zu Lokal, wenn Sie das Transkript sofort brauchen.`,
    noTranscript: 'Nimbrel hat kein Transkript geliefert.',
    timedOut: 'Bei der Transkription mit Nimbrel ist die Zeit abgelaufen. Versuchen Sie es gleich noch einmal.',
  },

  tiers: {
    fast: { name: 'Schnell', sub: 'Flotter · evtl. auf Kosten der Qualität' },
    medium: { name: 'Mittel', sub: 'Empfohlen' },
    slow: { name: 'Qualität', sub: 'Am genauesten · kann länger dauern' },
  },

  soundThemes: {
    none: { label: 'Aus', description: 'Keine Töne für Start, Stopp, Erfolg und Fehler.' },
    'drum-warm-conga': { label: 'Warme Conga', description: 'Weiche, klare Percussion mit rundem, tiefem Klang.' },
    'water-soft-droplet': { label: 'Sanfter Tropfen', description: 'Sanfte Wassertropfen, kurz und leise für häufiges Diktieren.' },
    'bubble-air-pop': { label: 'Luftblase', description: 'Leichtes Blubbern mit weichem Anschlag, das kaum ermüdet.' },
    'electro-neon-switch': { label: 'Neon-Schalter', description: 'Elektronische Klänge in mittlerer Tonlage, wie aus der Zukunft.' },
  },

  mainShell: {
    primaryNav: 'Hauptnavigation',
    showCompanion: 'Schwebenden Begleiter zeigen',
    dictationDefaults: 'Diktat-Voreinstellungen',
    workbenchLabel: 'Arbeitsbereich für lokales Diktat',
    quickTips: 'Kurztipps',
    transcriptionMode: 'Transkriptionsmodus',
    startDictation: 'Diktat starten',
    stopDictation: 'Diktat beenden',
    liveText: 'Live-Text des Diktats',
    engineTier: 'Engine-Stufe',
    advancedTier: 'Erweitert',
    notMeasured: (tierName) => `${tierName} · nicht gemessen`,
    tierButtonLabel: (tierName, modelLabel) => `${tierName}, Modell: ${modelLabel}`,
    gpuDetected: (acceleratorName) => `GPU erkannt: ${acceleratorName}`,
    nimbrelReady: 'Nimbrel bereit',
    engineReady: 'Engine bereit',
    engineSetupNeeded: 'Engine einrichten',
    words: (count) => `${count} ${pickPlural(count, 'Wort', 'Wörter')}`,
    characters: (count) => `${count} Zeichen`,
    readinessSmoothBefore: 'Ihr Computer führt',
    readinessSmoothAfter: 'flüssig aus.',
    readinessSlowBefore: 'Ihre empfohlene Stufe',
    readinessSlowAfter: 'ist bereit, läuft aber womöglich langsam.',
    readinessAlso: (tierNames) =>
      tierNames.length === 1
        ? `${tierNames[0]} ist ebenfalls verfügbar.`
        : `${tierNames.slice(0, -1).join(', ')} und ${tierNames[tierNames.length - 1]} sind ebenfalls verfügbar.`,
    readinessOthersSlow: 'Andere Stufen laufen auf dieser Hardware womöglich langsam.',
    readinessQualitySlow: (tierName) => `${tierName} läuft auf dieser Hardware womöglich langsam.`,
    hotkeyDictationFailed: (shortcut) => `Das Diktat-Tastenkürzel ${shortcut} ließ sich nicht reservieren.`,
    hotkeyPasteLastFailed: (shortcut) =>
      `Das Tastenkürzel ${shortcut} für „Letztes einfügen“ ließ sich nicht reservieren – das Diktat bleibt bereit.`,
    hotkeyAnyFailed: 'Ein globales Tastenkürzel ist nicht verfügbar.',
    onboardingTitle: 'Willkommen bei Sevanto',
    onboardingBody: 'Diktieren Sie überall mit einem Tastenkürzel. Lokal behält das Audio auf diesem Gerät.',
    onboardingFinish: 'Diktat beginnen',
  },

  settingsScreen: {
    sectionsLabel: 'Bereiche der Einstellungen',
    modeGroupLabel: 'Standard-Transkriptionsmodus',
    modeLocal: 'Lokal',
    modeNimbrel: 'Nimbrel',
    microphoneOpenSettings: 'Einstellungen öffnen',
    launchAtLoginDescription:
      'Sevanto startet still im Hintergrund, wenn Sie sich an Ihrem Desktop anmelden, damit das Diktat-Tastenkürzel bereitsteht, wenn Sie es brauchen.',
    launchAtLoginUnsupported:
      'Sevanto findet Ihren Konfigurationsordner (~/.config) nicht, in dem der Desktop nach Apps für den Start bei der Anmeldung sucht. Setzen Sie HOME oder XDG_CONFIG_HOME und starten Sie Sevanto dann neu.',
    launchAtLoginChangeFailed: (reason) =>
      isGiven(reason)
        ? `Diese Einstellung ließ sich nicht ändern. ${reason}`
        : 'Diese Einstellung ließ sich nicht ändern. Bitte versuchen Sie es erneut.',
    activationLabel: 'Auslösen des Diktats',
    activationToggle: 'Umschalten',
    activationHold: 'Gedrückt halten',
    hotkeyDictation: 'Diktat',
    hotkeyPasteLast: 'Letztes einfügen',
    companionShow: 'Schwebenden Begleiter zeigen',
    companionDisplayLabel: 'Anzeigeart des Begleiters',
    companionCardTitle: 'Statuskarte',
    companionCardBody: 'Ruhige Diktat-Anzeige',
    companionPetTitle: 'Animiertes Haustier',
    companionPetBody: 'Begleiter als Comicfigur',
    customImageAdd: 'Eigenes Bild hinzufügen',
    customImageReplace: 'Eigenes Bild ersetzen',
    customImageUploadLabel: 'Eigenen Avatar für den Begleiter hochladen',
    customImageRemove: 'Eigenes entfernen',
    customImageFailed: 'Dieses Avatarbild lässt sich nicht verwenden.',
    soundsTitle: 'Diktat-Töne',
    soundsBody: 'Wählen Sie ein Thema für die Signale bei Start, Stopp, Erfolg und Fehler.',
    soundPreview: 'Anhören',
    soundMuted: 'Stumm',
    soundPreviewUnavailable: 'Die Tonvorschau ist in dieser Umgebung nicht verfügbar.',
    appearanceGroupLabel: 'Erscheinungsbild der Oberfläche',
  },

  mainWindow: {
    version: (version) => `Version ${version}`,
    versionPending: 'Version …',
    enginePending: 'Lokale Engine …',
    desktopApp: 'Desktop-App',
    browserPreview: 'Browser-Vorschau',
  },

  mainRoot: {
    checkingEngine: 'Lokale Engine wird geprüft…',
    engineSetupHint: 'Laden oder importieren Sie ein lokales Modell, um lokal zu diktieren.',
    historyLoadFailed: 'Der lokale Verlauf ließ sich nicht laden.',
    tierCacheFailed: 'Der Stufen-Zwischenspeicher der lokalen Engine ließ sich nicht laden.',
    couldNotRead: (names) => `Nicht lesbar: ${names.join(', ')}.`,
    readNames: {
      engineStatus: 'Status der lokalen Engine',
      models: 'lokale Modelle',
      hardwareProfile: 'Hardwareprofil',
      permissions: 'Berechtigungen',
    },
    settingsSaveFailed: (detail) =>
      isGiven(detail)
        ? `Ihre Einstellungen ließen sich nicht speichern: ${detail}`
        : 'Ihre Einstellungen ließen sich nicht speichern. Der Speicher ist womöglich voll.',
    hotkeys: {
      notRegistered: 'Nicht registriert',
      webPreviewOnly: 'Nur Web-Vorschau',
      completeSetup: 'Einrichtung abschließen, um Tastenkürzel zu nutzen',
      noneConfigured: 'Keine Tastenkürzel festgelegt',
      registering: 'Tastenkürzel werden registriert…',
      dictationUnavailable: 'Diktat-Tastenkürzel nicht verfügbar',
      ready: (shortcut) => `${shortcut} bereit`,
      readyPasteLastUnavailable: (shortcut) => `${shortcut} bereit · „Letztes einfügen“ nicht verfügbar`,
      pasteLastUnavailable: (shortcut) =>
        `Das Tastenkürzel ${shortcut} für „Letztes einfügen“ ist nicht verfügbar. Das Diktat bleibt bereit.`,
      registrationFailed: 'Registrierung der Tastenkürzel fehlgeschlagen',
      registrationFailedFallback: 'Die globalen Tastenkürzel ließen sich nicht registrieren.',
    },
    companion: {
      syncFailed: 'Der schwebende Begleiter ließ sich nicht abgleichen.',
      windowUnavailable: 'Das Fenster des schwebenden Begleiters ist nicht verfügbar.',
      showFailed: 'Der schwebende Begleiter ließ sich nicht anzeigen.',
    },
    engine: {
      downloadPaused: 'Download angehalten – setzen Sie ihn jederzeit in der Modellliste fort.',
      switchTierFailed: 'Wechsel der Stufe fehlgeschlagen.',
      activateTierFailed: 'Aktivieren der Stufe fehlgeschlagen.',
      installModelFirst: 'Installieren Sie zuerst ein Modell, indem Sie unten eine Stufe wählen.',
      rerunFailed: 'Wiederholung fehlgeschlagen.',
      modelDeleted: 'Lokales Modell gelöscht.',
      modelDownloaded: 'Lokales Modell heruntergeladen und ausgewählt.',
      modelSelected: 'Lokales Modell ausgewählt.',
      modelOperationFailed: 'Vorgang am lokalen Modell fehlgeschlagen.',
      importPathMissing: 'Geben Sie den Pfad einer lokalen Modelldatei zum Importieren ein.',
      modelImported: 'Lokales Modell importiert und ausgewählt.',
      importFailed: 'Import des lokalen Modells fehlgeschlagen.',
      modelBusy: 'Ein anderer Vorgang an einem Modell läuft noch. Versuchen Sie es erneut, wenn er abgeschlossen ist.',
      permissionPaneOpened:
        'Systemeinstellungen geöffnet. Wählen Sie „Lokalen Status aktualisieren“, nachdem Sie die Berechtigung erteilt haben.',
      permissionPaneFailed: 'Die Systemeinstellungen ließen sich nicht öffnen.',
    },
    history: {
      cleared: 'Lokaler Verlauf gelöscht.',
      clearIncomplete: 'Beim Leeren des Verlaufs wurden nicht alle Sitzungen entfernt. Starten Sie Sevanto neu und versuchen Sie es erneut.',
      clearFailed: 'Der lokale Verlauf ließ sich nicht löschen.',
      deleted: 'Nachricht gelöscht.',
      deleteFailed: 'Die Nachricht ließ sich nicht löschen.',
      rawTranscript: 'Rohtranskript',
      finalText: 'Endgültiger Text',
      copyEmpty: (name) => `${name} ist leer.`,
      copiedStatus: (name) => `${name} kopiert`,
      copiedMessage: (name) => `${name} in die Zwischenablage kopiert.`,
      copyFailed: (name) => `${name} ließ sich nicht kopieren.`,
      noFinalText: 'Diese Nachricht im Verlauf hat keinen endgültigen Text zum Einfügen.',
      pastedStatus: 'Nachricht aus dem Verlauf eingefügt',
      copiedInsteadStatus: 'Nachricht aus dem Verlauf kopiert',
      pastedMessage: 'Nachricht aus dem Verlauf eingefügt.',
      copiedInsteadMessage: 'Nachricht aus dem Verlauf in die Zwischenablage kopiert.',
      pasteFailed: 'Die Nachricht aus dem Verlauf ließ sich nicht einfügen.',
    },
    supportSubject: 'Sevanto-Supportanfrage',
    supportFailed: 'Die Support-E-Mail ließ sich nicht öffnen.',
  },

  preview: {
    needsDesktop: 'Diese Aktion erfordert die Desktop-App.',
    refusals: {
      openPermissionSettings: 'Das Öffnen der Berechtigungseinstellungen des Systems erfordert die Desktop-App.',
      openExternalUrl: 'Das Öffnen externer Links erfordert einen Browser oder die Desktop-App.',
      benchmarkTier: 'Der Leistungstest erfordert die Desktop-App.',
      selectQuorvelModel: 'Die Auswahl eines Quorvel-Modells erfordert die Desktop-App.',
      downloadQuorvelModel: 'Der Download eines Quorvel-Modells erfordert die Desktop-App.',
      importQuorvelModel: 'Der Import eines Quorvel-Modells erfordert die Desktop-App.',
      deleteQuorvelModel: 'Das Löschen eines Quorvel-Modells erfordert die Desktop-App.',
      transcribeWithQuorvel: 'Quorvel erfordert die Desktop-App.',
      requestNimbrelTranscription: 'Die native Nimbrel-Transkription erfordert die Desktop-App.',
      installUpdate: 'Das Installieren von Updates erfordert die Desktop-App.',
      setLaunchAtLogin: '„Bei Anmeldung starten“ erfordert die Desktop-App.',
      openDataFolder: 'Das Öffnen des Datenordners erfordert die Desktop-App.',
      showInFolder: 'Das Anzeigen einer Datei in ihrem Ordner erfordert die Desktop-App.',
    },
    quorvelSetupHint:
      'Öffnen Sie Sevanto.app und laden oder importieren Sie dann ein lokales Modell unter Einstellungen › Engine.',
    hardwareReason: 'Die Browser-Vorschau schätzt dieses Gerät nur; die Desktop-App misst es.',
    connectionCheck: 'Verbindungsprüfungen gibt es nur in der Desktop-App.',
    copyBlocked:
      'Das Kopieren in die Zwischenablage wurde von der Browser-Vorschau blockiert. Nutzen Sie die Desktop-App oder erlauben Sie den Zugriff auf die Zwischenablage.',
    copyUnavailable: 'Kopieren in die Zwischenablage ist in dieser Vorschau nicht verfügbar.',
    noWindowToDrag: 'In der Browser-Vorschau gibt es kein Fenster zum Ziehen.',
    sampleTranscript: 'Erinnere mich daran, Dana die Quartalszahlen vor Freitag zu schicken.',
    models: {
      tiny: { label: 'Tiny', useCase: 'Schnelltest / sehr alte Rechner', speed: 'Am schnellsten', quality: 'Niedrig',
        notes: 'Nur zum Testen der Berechtigungen und des gesamten Ablaufs.' },
      base: { label: 'Base', useCase: 'Blitzschnelles kurzes Diktat', speed: 'Sehr schnell', quality: 'Einfach',
        notes: 'Gut für schnelle Machbarkeitstests; schwächer bei Namen und gemischten Sprachen.' },
      small: { label: 'Small', useCase: 'Standard-Diktat mit Quorvel', speed: 'Schnell', quality: 'Gut',
        notes: 'Das beste erste lokale Modell, um Diktat sparsam mit Ressourcen zu testen.' },
      'medium-q5_0': { label: 'Medium Q5', useCase: 'Längeres Diktat und höhere Genauigkeit, schonend für die CPU', speed: 'Mäßig',
        quality: 'Besser', notes: 'Quantisiertes Modell für besseres lokales Diktat ohne großen Speicherbedarf.' },
      'large-v3-turbo-q5_0': { label: 'Large v3 Turbo Q5', useCase: 'Empfohlen für lokales Diktat auf starker Hardware', speed: 'Mäßig',
        quality: 'Hoch', notes: 'Die beste Balance für starkes lokales Diktat auf Apple Silicon und leistungsfähigen Windows-Rechnern.' },
      'large-v3-turbo': { label: 'Large v3 Turbo', useCase: 'Schnelle Transkription in hoher Qualität', speed: 'Langsamer', quality: 'Hoch',
        notes: 'Schnell und stark, aber für Tempo verkleinert; nicht die genaueste Whisper-Variante.' },
      'large-v3': { label: 'Large v3', useCase: 'Lokale Transkription mit höchster Genauigkeit', speed: 'Am langsamsten', quality: 'Am höchsten',
        notes: 'Wenn Qualität wichtiger ist als Speicherplatz, Arbeitsspeicher und Wartezeit.' },
    },
  },

  updates: {
    checkingStatus: 'Suche nach Updates…',
    upToDateStatus: 'Sie haben die neueste Version.',
    availableStatus: (version) => `Update ${version} ist bereit.`,
    installingStatus: 'Update wird geladen und installiert…',
    restartingStatus: 'Sevanto startet neu, um das Update abzuschließen…',
    unreachable: 'Der Update-Server war nicht erreichbar.',
    checkFailed: 'Suche nach Updates fehlgeschlagen.',
    installFailed: 'Installation fehlgeschlagen.',
    button: {
      checkLabel: 'Nach Updates suchen',
      checkTooltip: 'Nach Updates für Sevanto suchen',
      checkingLabel: 'Wird gesucht…',
      checkingTooltip: 'Suche nach Updates für Sevanto',
      checkingAccessible: 'Suche nach Updates',
      upToDateLabel: 'Aktuell',
      upToDateTooltip: 'Erneut nach Updates für Sevanto suchen',
      availableLabel: (version) => `Update ${version}`,
      availableTooltip: (version) => `Sevanto ${version} installieren und neu starten`,
      installingLabel: 'Wird installiert…',
      installingTooltip: 'Update wird geladen und installiert',
      installingAccessible: 'Update wird installiert',
      restartingLabel: 'Neustart…',
      restartingTooltip: 'Sevanto startet neu, um das Update abzuschließen',
      restartingAccessible: 'Sevanto startet neu',
      retryLabel: 'Update wiederholen',
      retryAccessible: 'Suche nach Updates wiederholen',
    },
    banner: {
      ready: (version) => `Sevanto ${version} ist bereit.`,
      notThisVersion: 'Diese Version nicht',
      installAndRestart: 'Installieren und neu starten',
      dismiss: 'Schließen',
      installing: 'Update wird geladen und installiert…',
      restarting: 'Sevanto startet neu, um das Update abzuschließen…',
    },
    supportQuestion: 'Funktioniert etwas nicht wie erwartet? Schreiben Sie uns.',
    contactSupport: 'Support kontaktieren',
    currentVersion: 'Aktuelle Version',
    versionNumber: (version) => `v${version}`,
    checkForUpdates: 'Nach Updates suchen',
    installAndRestartVersion: (version) => `${version} installieren und neu starten`,
    footnote:
      'Sevanto sucht einmal beim Start und dann alle 24 Stunden. Die Anfrage enthält nur die App-Version und Angaben zur Plattform.',
  },

  connectionCheck: {
    title: 'Verbindungsprüfung',
    lead: 'Nutzen Sie dies, wenn Updates oder Nimbrel über einen Hotspot funktionieren, aber nicht im Büro-WLAN oder im VPN.',
    run: 'Prüfung starten',
    running: 'Wird geprüft…',
    failed: 'Verbindungsprüfung fehlgeschlagen.',
    works: 'Funktioniert',
    needsHelp: 'Braucht Hilfe',
  },

  privacySection: {
    statisticsNote:
      'Standardmäßig aus. Das Teilen umfasst nur, wie Sevanto verwendet wird, nie Audio oder Text, mit einer Geräte-ID, die Sie nicht benennt. Die Installationszählung wird in jedem Fall gesendet und steht unter „Verbindungen“.',
    clipboardLinux:
      'Zum Einfügen eines Transkripts dient die Zwischenablage: Das Transkript wird dort abgelegt und eingefügt und bleibt danach in der Zwischenablage, sodass Sie es selbst erneut einfügen können, falls das automatische Einfügen nicht ankam. Transkripte tragen den Hinweis für Passwortmanager, sodass Zwischenablage-Verwaltungen, die ihn beachten, etwa Klipper, sie aus ihrem Verlauf auslassen.',
    keystrokesMissing:
      'Sevanto fügt ein, indem es den Tastendruck zum Einfügen sendet. Das braucht eine X11-Sitzung, deren Server die Erweiterung XTEST bietet, und das installierte Programm xdotool. Eines davon fehlt; bis dahin werden Transkripte kopiert, damit Sie sie selbst einfügen.',
    appVersion: 'App-Version',
    version: 'Version',
  },

  failures: {
    somethingWentWrong: 'Etwas ist schiefgelaufen.',
    unexpectedAnswer: (command, detail) => `Die Desktop-App hat ${command} mit einem unerwarteten Wert beantwortet (${detail}).`,
    unexpectedPayload: (event, detail) => `Das Ereignis ${event} kam mit unerwarteten Daten an (${detail}).`,
    listeningFailed: (event, reason) => `Das Abhören von ${event} ist fehlgeschlagen: ${reason}`,
    soundAssetFailed: (status) => `Die Tondatei ließ sich nicht laden: ${status}`,
    noRandomUuid: 'Diese Web-Ansicht bietet keine zufälligen UUIDs.',
    noSha256: 'Diese Web-Ansicht bietet keinen SHA-256-Hash.',
    wavExpected: 'Quorvel erwartet eine WAV-Aufnahme. Starten Sie die Aufnahme im reinen Lokal-Modus neu.',
  },

  historyView: {
    searchLabel: 'Lokalen Verlauf durchsuchen',
    exportAll: 'Gesamten Verlauf als Markdown exportieren',
    clearAll: 'Lokalen Verlauf löschen',
    confirmLabel: 'Löschen des lokalen Verlaufs bestätigen',
    confirmTitle: 'Gesamten lokalen Verlauf löschen?',
    confirmBody: 'Damit werden alle gespeicherten lokalen Diktate von diesem Gerät entfernt.',
    cancel: 'Abbrechen',
    deleteAll: 'Alle löschen',
    deleting: 'Wird gelöscht',
    noMatch: 'Keine lokalen Diktate passen zu dieser Suche.',
    empty: 'Noch keine lokalen Diktate.',
    rawSaved: 'Rohtext gespeichert',
    copyRaw: 'Rohes Transkript kopieren',
    copyFinal: 'Endgültigen Text kopieren',
    exportEntry: 'Als Markdown exportieren',
    pasteFinal: 'Endgültigen Text einfügen',
    deleteEntry: 'Eintrag löschen',
    exported: (name, folder) => `${name} nach ${folder} exportiert.`,
    exportFailed: (name, reason) => `${name} konnte nicht exportiert werden: ${reason}`,
    showInFolder: 'Im Ordner zeigen',
  },

  dictionaryView: {
    dictionaryTitle: 'Lokales Wörterbuch',
    termLabel: 'Wörterbuchbegriff',
    termPlaceholder: 'Supabase, Jürgen Weiß, kubectl…',
    addTerm: 'Begriff hinzufügen',
    termExists: 'Dieser Begriff ist schon vorhanden.',
    example: 'Beispiel',
    termExample: 'sorgt dafür, dass Produktnamen und Fachwörter richtig geschrieben werden.',
    removeTermTitle: 'Begriff entfernen',
    removeTermLabel: (term) => `Wörterbuchbegriff ${term} entfernen`,
    noTerms: 'Noch keine lokalen Wörterbuchbegriffe.',
    snippetsTitle: 'Lokale Textbausteine',
    triggerLabel: 'Auslöser des Textbausteins',
    triggerPlaceholder: 'mein Kalenderlink',
    replacementLabel: 'Ersetzung des Textbausteins',
    replacementPlaceholder: 'https://…',
    add: 'Hinzufügen',
    triggerExists: 'Dieser Auslöser ist schon vorhanden.',
    incomplete: 'Geben Sie Auslöser und Ersetzung ein.',
    expandsTo: 'wird zu',
    snippetExample: 'https://cal.example.com/me/30min',
    remove: 'Entfernen',
    removeSnippetLabel: (trigger) => `Textbaustein ${trigger} entfernen`,
    noSnippets: 'Noch keine lokalen Textbausteine.',
  },

  companionWindow: {
    stop: 'Stopp',
    hotkey: 'Tastenkürzel',
    hide: 'Ausblenden',
    showMain: 'Sevanto zeigen',
    settings: 'Einstellungen',
    dismiss: 'Schließen',
  },

  companionLibrary: {
    movementLabel: 'Bewegung der eingebauten Begleiter',
    motions: { quiet: 'Ruhig', natural: 'Natürlich', lively: 'Lebhaft', off: 'Ohne Bewegung' },
    movementNote:
      'Die Bewegung folgt dem Diktierstatus und beachtet die Systemeinstellung für reduzierte Bewegung. Hochgeladene Animationen behalten ihre eigene Wiedergabe.',
    builtInTitle: 'Eingebaute Begleiter',
    builtInCount: '13 Figuren · 6 Stile',
    myImage: 'Mein Bild',
    storedLocally: 'Lokal gespeichert',
    custom: 'Eigenes',
    bringYourOwn: 'Bringen Sie Ihre eigene Figur mit. Ein transparentes Bild wirkt meist am besten.',
    imageRules:
      'PNG, JPG, WebP oder GIF · bis 1,5 MB. Das schwebende Haustier zeigt es in einem Kreis: Fotos füllen ihn, Freisteller mit transparentem Hintergrund passen ganz hinein. GIFs behalten ihre Animation. Ein Wechsel des Begleiters entfernt Ihr Bild nicht. Ein neu hochgeladenes Bild ersetzt dieses.',
  },

  chips: {
    engineDetail: (engine, detail) => `${engine}: ${detail}`,
  },

  captureHint: {
    tapMicOrPress: (key) => `Tippen Sie auf das Mikrofon oder drücken Sie ${key}.`,
  },
};
