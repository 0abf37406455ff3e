// Dutch, with the informal "je" throughout.
import type { InterfaceTexts } from '../InterfaceTexts';
import { isGiven, pluralPicker } from '../textArguments';

const pickPlural = pluralPicker('nl');
const minutes = (count: number) => `${count} ${pickPlural(count, 'minuut', 'minuten')}`;

export const nl: InterfaceTexts = {
  dictationTitle: 'Privé dicteren.',
  nimbrelDictationTitle: 'Dicteren met Nimbrel.',
  promise:
    'Lokaal houdt audio op dit apparaat. Nimbrel uploadt audio naar transcriptiediensten in de cloud voor snellere resultaten.',
  autoLanguage: 'Automatische taal',
  autoLanguageTitle: 'De gesproken taal wordt automatisch herkend.',
  displayLanguage: 'Weergavetaal',
  settingsDisplayTitle: 'Weergavetaal',
  settingsDisplayDescription: 'Wijzigt alleen de taal van de interface.',
  settingsSpeechTitle: 'Gesproken taal',
  settingsSpeechDescription:
    'Automatisch herkennen werkt voor de meeste mensen. Kies een taal als Sevanto steeds verkeerd gokt, bijvoorbeeld bij korte zinnen of als je talen door elkaar gebruikt.',
  settingsSpeechAuto: 'Automatisch herkennen',
  settingsSpeechFixedNote: 'Met een vaste taal krijgt het lokale spraakmodel je woordenboektermen ook als hints.',
  speechLanguageTitle: (languageName) => `Gesproken taal: ${languageName}`,

  nav: {
    dictation: 'Dicteren',
    history: 'Geschiedenis',
    dictionary: 'Woordenboek',
    settings: 'Instellingen',
  },

  views: {
    dictation: 'Dicteren',
    history: 'Lokale geschiedenis',
    dictionary: 'Woordenboek & tekstfragmenten',
    settings: 'Instellingen',
  },

  settingsSections: {
    engine: 'Engine',
    appearance: 'Algemeen',
    hotkeys: 'Sneltoetsen',
    companion: 'Maatje',
    updates: 'Updates & hulp',
    privacy: 'Privacy',
  },

  appearanceSettings: {
    title: 'Weergave',
    liquidGlass: 'Liquid Glass',
    liquidGlassDescription: 'Lichte, matglazen bediening met zachte diepte.',
    midnight: 'Midnight',
    midnightDescription: 'De oorspronkelijke donkere interface voor werken bij weinig licht.',
  },

  launchAtLogin: {
    label: 'Starten bij inloggen',
    descriptionMac:
      'Sevanto start stil op de achtergrond als je inlogt op je Mac, zodat de sneltoets voor dicteren klaarstaat wanneer je hem nodig hebt.',
    descriptionWindows:
      'Sevanto start stil op de achtergrond als je inlogt bij Windows, zodat de sneltoets voor dicteren klaarstaat wanneer je hem nodig hebt.',
    requiresApproval: 'Wacht op je toestemming in Systeeminstellingen › Inlogonderdelen.',
    openLoginItems: 'Inlogonderdelen openen',
    disabledByWindows: 'Dit staat uit bij Opstart-apps. Zet het daar aan om door te gaan.',
    openStartupApps: 'Opstart-apps openen',
    needsApplicationsFolder: 'Zet Sevanto eerst in je map Apps en zet dit daarna aan.',
    unsupported: 'Vereist macOS 13 of nieuwer.',
    changeFailed: 'Deze instelling kon niet worden gewijzigd. Probeer het opnieuw.',
  },

  microphone: {
    title: 'Microfoon',
    description: 'Sevanto neemt op met deze microfoon. Is hij niet aangesloten, dan wordt de systeemstandaard gebruikt.',
    systemDefault: (deviceName) => (isGiven(deviceName) ? `Systeemstandaard (${deviceName})` : 'Systeemstandaard'),
    notConnected: (deviceName) => `${deviceName} (niet aangesloten)`,
    refresh: 'Lijst vernieuwen',
    test: 'Microfoon testen',
    testing: 'Luistert 3 seconden – zeg iets.',
    testPassed: 'Geluid gehoord.',
    testFailed: 'Geen geluid gehoord. Controleer de microfoon en of Sevanto hem mag gebruiken.',
    fallback: (missingName, usedName) =>
      `${missingName} is niet aangesloten, dus Sevanto gebruikte ${isGiven(usedName) ? usedName : 'de standaardmicrofoon van het systeem'}.`,
    disconnected: (deviceName) =>
      `De microfoon ${deviceName} is tijdens de opname losgekoppeld. Sluit hem opnieuw aan of kies een andere in Instellingen › Engine, en probeer het opnieuw.`,
    pageSetupTimedOut: 'Het instellen van de microfoon duurde te lang. Open Sevanto, sta microfoontoegang toe en probeer het opnieuw.',
    pageCaptureUnavailable: 'Opnemen met de microfoon is in deze browser niet beschikbaar.',
  },

  localEngine: {
    couldNotStart:
      'De lokale engine kon niet starten omdat een benodigd bestand ontbreekt. Installeer Sevanto opnieuw via de website van Sevanto en probeer het dan opnieuw.',
  },

  enginePanel: {
    sectionLabel: 'Lokale engine',
    recommendedTitle: 'Aanbevolen voor je hardware',
    hardwareLine: (cores, ram) => `${cores} kernen · ${ram}`,
    ram: (gigabytes) => `${gigabytes} GB RAM`,
    ramUnknown: 'RAM onbekend',
    rerun: 'Installatie opnieuw',
    measuring: 'Meten…',
    refresh: 'Status vernieuwen',
    wizard: 'Liever de installatiewizard →',
    cancel: 'Annuleren',
    continue: 'Doorgaan',
    download: 'Downloaden',
    slowTitle: (tierName) => `${tierName} kan traag zijn`,
    slowBody: (modelId, factor, seconds) =>
      `${modelId} kan op je hardware ongeveer ${factor}× realtime duren. 30 seconden audio kan ${seconds} seconden of langer duren. Doorgaan?`,
    downloadTierTitle: (tierName) => `${tierName} downloaden?`,
    downloadTierBody: (modelId, sizeLabel) => `Dit niveau heeft ${modelId} (${sizeLabel}) nodig. Downloaden en overschakelen?`,
    sizeUnknown: 'grootte onbekend',
    tierName: (tierName, tierLine) => `Niveau ${tierName} – ${tierLine}`,
    active: '● Actief',
    tierDownload: '↓ Downloaden',
    maySlow: '⚠ kan traag zijn',
    downloadingOverlay: 'Downloaden…',
    downloadingModel: (label) => `${label} downloaden…`,
    cancelDownload: 'Download annuleren',
    cancelling: 'Annuleren…',
    viaBackup: 'via reserveserver',
    underMinuteLeft: 'nog minder dan een minuut',
    minutesLeft: (minutes) => `nog ongeveer ${minutes} min`,
    smallerOffer: (label, sizeLabel) => `Netwerkproblemen? Probeer in plaats daarvan het kleinere ${label} (${sizeLabel}).`,
    downloadModel: (label) => `${label} downloaden`,
    catalogTitle: 'Geavanceerd – volledige modelcatalogus',
    installed: 'Geïnstalleerd',
    selectedSuffix: 'Gekozen',
    tierLine: (names) => `Niveau: ${names}`,
    notAssigned: 'Niet aan een huidig niveau toegewezen',
    select: 'Kiezen',
    selected: 'Gekozen',
    delete: 'Verwijderen',
    deleting: 'Verwijderen',
    downloading: 'Downloaden',
    deleteTitle: (label) => `${label} verwijderen?`,
    deleteBody: 'Hiermee verwijder je het lokale modelbestand van deze computer. Je kunt het later opnieuw downloaden of importeren.',
    importModel: 'Te importeren model',
    importPath: 'Pad van modelbestand',
    importPathPlaceholder: '/pad/naar/ggml-small.bin',
    import: 'Importeren',
    chooseFile: 'Bestand kiezen…',
  },

  historyRetention: {
    title: 'Lokale geschiedenis',
    description: 'Transcripten worden alleen op deze computer bewaard. Kies hoelang Sevanto ze bewaart.',
    keep100: 'De laatste 100 bewaren',
    days30: 'Na 30 dagen verwijderen',
    days30Note: 'Geldt ook voor bestaande items.',
    off: 'Geen geschiedenis bewaren',
    offNote:
      'Nieuwe transcripten worden niet bewaard. ‘Laatste plakken’ blijft werken tot je Sevanto afsluit. Items die al in Geschiedenis staan, blijven tot je ze daar verwijdert.',
    viewNotice: 'Geschiedenis staat uit. Nieuwe transcripten worden niet bewaard. Wijzig dit in Instellingen › Privacy.',
    viewEmpty: 'Geschiedenis staat uit.',
  },

  settingsText: {
    engineLocalBody: 'Lokaal houdt audio op dit apparaat.',
    engineNimbrelBody: 'Nimbrel uploadt audio naar transcriptiediensten in de cloud voor snellere resultaten.',
    localModelSetupTitle: 'Lokaal model instellen',
    localModelSetupBody: 'Modelkeuze en kalibratie van de hardware voor privé dicteren op het apparaat.',
    privateBadge: 'Privé',
    textCleanupTitle: 'Tekst opschonen',
    textCleanupBody: 'Werkt na de transcriptie, met Lokaal en met Nimbrel.',
    autoPolish: 'Automatisch bijschaven',
    spokenPunctuation: 'Gesproken leestekens',
    removeFillers: 'Stopwoorden verwijderen',
    smartCapitalization: 'Slimme hoofdletters',
    localByDefaultTitle: 'Standaard lokaal',
    shareUsageStats: 'Gebruiksstatistieken delen',
    shareUsageStatsBody:
      'Uit tot je ze aanzet. Gaat alleen over hoe Sevanto wordt gebruikt, nooit over je audio of tekst, met een apparaat-ID die jou niet noemt. De installatietelling wordt hoe dan ook verstuurd; die staat onder ‘Verbindingen’.',
    permissions: {
      microphone: {
        label: 'Microfoon',
        requirement: 'Vereist',
        description: 'Neemt dicteeraudio op als je dicteren met Lokaal of Nimbrel start.',
      },
      accessibility: {
        label: 'Toegankelijkheid',
        requirement: 'Aanbevolen',
        description: 'Laat Sevanto het plakken regelen en houdt de algemene sneltoetsen voor dicteren betrouwbaar.',
      },
      pasteAutomation: {
        label: 'Automatisch plakken',
        requirement: 'Optioneel',
        description: 'Zet het definitieve transcript in de actieve app. Lukt dat niet, dan blijft het transcript beschikbaar in Sevanto.',
      },
      status: {
        granted: { label: 'Klaar', detail: 'Het besturingssysteem meldt deze toestemming als beschikbaar.' },
        notRequired: { label: 'Niet nodig', detail: 'Dit systeem vraagt niet om deze toestemming.' },
        clipboardOnly: {
          label: 'Alleen kopiëren',
          detail: 'Sevanto kan lokaal kopiëren, maar automatisch plakken is hier niet beschikbaar.',
        },
        webPreview: {
          label: 'Alleen voorbeeld',
          detail: 'Deze status komt uit het browservoorbeeld, niet uit de geïnstalleerde desktop-app.',
        },
        denied: {
          label: 'Toestemming nodig',
          detail: 'Zet deze toestemming aan in de systeeminstellingen voordat je de bijbehorende functie gebruikt.',
        },
        notDetermined: {
          label: 'Systeemcontrole nodig',
          detail: 'Sevanto heeft nog geen bevestigde toestemmingsstatus van het systeem ontvangen.',
        },
        notVerified: {
          label: 'Niet gecontroleerd',
          detail: 'Kies ‘Lokale status vernieuwen’ nadat je de toestemmingen in de systeeminstellingen hebt gegeven.',
        },
      },
      openSettings: 'Instellingen openen',
      refresh: 'Lokale status vernieuwen',
    },
  },

  workbench: {
    startStopDictation: 'Dicteren starten / stoppen',
    holdAndSpeak: 'Ingedrukt houden en spreken',
    pasteLastTranscript: 'Laatste transcript plakken',
    resumeFromHistory: 'Verdergaan vanuit geschiedenis',
    hestora: 'Hestora',
    hestoraShort: 'Audio blijft hier',
    nimbrel: 'Nimbrel',
    nimbrelShort: 'Uploadt voor snelheid',
    localReady: 'Hestora is klaar',
    cloudReady: 'Nimbrel is klaar',
    finishingPreviousDictation: 'Vorige dictee wordt afgerond…',
    sessionRecordingNimbrel: 'Huidige opname: Nimbrel · uploadt als je stopt',
    sessionProcessingNimbrel: 'Huidige opname: Nimbrel · transcriptie in de cloud',
    sessionRecordingLocal: 'Huidige opname: Lokaal · blijft op dit apparaat',
    sessionProcessingLocal: 'Huidige opname: Lokaal · transcriptie op dit apparaat',
    nextRecordingLocal: 'Volgende opname: Lokaal',
    nextRecordingNimbrel: 'Volgende opname: Nimbrel',
    localDetail: 'Audio blijft op dit apparaat.',
    cloudDetail: 'Uploadt audio voor snellere transcriptie.',
    tapMic: 'Tik op de microfoon of druk op',
    transcriptPlaceholder: 'Je transcript verschijnt hier.',
    localSetupTitle: 'Huidige lokale instelling',
    localSetupSpeed: 'Snelheid/kwaliteit',
    localSetupModel: 'Model',
    localSetupProcessing: 'Verwerking',
    localSetupRunsOn: 'Draait op',
    localSetupDevice: 'dit apparaat',
    engineMetalGpu: 'Metal-GPU actief',
    engineVulkanGpu: 'Vulkan-GPU actief',
    engineCpu: 'CPU-geoptimaliseerd',
    engineGpuDetectedCpuActive: 'GPU gevonden, CPU actief',
    engineGpuCheckNeeded: 'GPU gevonden, test bij installatie',
    localProfileFast: 'Snel',
    localProfileBalanced: 'Gebalanceerd',
    localProfileQuality: 'Kwaliteit',
  },

  diagnostics: {
    appService: {
      label: 'App-dienst van Sevanto (gebruiksstatistieken en installatietelling)',
      ok: 'Sevanto kan de app-dienst van Sevanto bereiken.',
      okDetail: 'Gebruiksstatistieken, als ze aanstaan, en de installatietelling gaan naar {appServiceHost}.',
      refused: 'De app-dienst van Sevanto antwoordde, maar stond het verzoek niet toe.',
      refusedDetail: (statusCode) =>
        `Vraag je IT-afdeling om {appServiceHost} toe te staan voor Sevanto.${statusCode == null ? '' : ` Serverstatus: ${statusCode}.`}`,
      timeout: 'Geen antwoord voordat de controle verliep. Dit netwerk blokkeert Sevanto mogelijk.',
      connect: 'Sevanto kon vanaf dit netwerk geen verbinding maken.',
      other: 'Sevanto kon deze verbindingscontrole niet afronden.',
      failedDetail: 'Vraag je IT-afdeling om Sevanto {appServiceHost} via HTTPS te laten bereiken.',
    },
    itNote:
      'Mislukt de controle alleen op het werk, vraag je IT-afdeling dan om Sevanto {webHost}, {downloadHost}, {appServiceHost} en {nimbrelHost} te laten bereiken.',
    checkIntro:
      'Controleert of Sevanto via dit netwerk app-updates, de app-dienst van Sevanto (gebruiksstatistieken en installatietelling) en de Nimbrel-dienst kan bereiken. Er wordt geen audio geüpload.',
  },

  updatesPanel: {
    localEngineNotReady: 'Nimbrel is klaar, maar de lokale engine is nog niet ingesteld.',
    useNimbrelInstead: 'Liever Nimbrel gebruiken',
    accountPrivacyNote:
      'Lokaal houdt audio op dit apparaat. Nimbrel uploadt een opname alleen als die is gestart terwijl Nimbrel gekozen was.',
  },

  banners: {
    hotkeyRetry: 'Opnieuw proberen',
    hotkeySetShortcut: 'Werkende sneltoets instellen',
  },

  companion: {
    engineLocal: 'Lokaal',
    engineNimbrel: 'Nimbrel',
    engineLocalLocked: 'Lokaal · Nimbrel vergrendeld',
    recordingNimbrel: 'Nimbrel · uploadt als je stopt',
    recordingLocal: 'Lokaal · blijft op dit apparaat',
    processingNimbrel: 'Verwerken · Nimbrel',
    processingLocal: 'Verwerken · Lokaal',
    nextRecordingLocal: 'Volgende opname: Lokaal',
    nextRecordingNimbrel: 'Volgende opname: Nimbrel',
    blockedLocalSetup: 'Lokale installatie nodig',
    listening: 'Luistert',
    transcribing: 'Transcribeert',
    pasted: 'Geplakt',
    copiedPressToPaste: (pasteKeys) => `Gekopieerd – druk op ${pasteKeys} om te plakken`,
    keptInSevanto: 'Bewaard in Sevanto',
    transcriptReady: 'Transcript klaar',
    nimbrelNeedsAction: 'Nimbrel vraagt actie',
    microphoneDisconnected: 'Microfoon losgekoppeld',
    microphoneNeedsAccess: 'Microfoon heeft toegang nodig',
    needsAttention: 'Aandacht nodig',
    standingBy: 'Staat klaar',
    hotkeyToStop: (hotkey) => `${hotkey} om te stoppen`,
    hotkeyToRecord: (hotkey) => `${hotkey} om op te nemen`,
    waitingForMicrophone: 'Wacht op microfoon',
    nimbrelWorking: 'Nimbrel is bezig',
    localWorking: 'Lokale engine is bezig',
    wordsSaved: (count) => `${count} ${pickPlural(count, 'woord', 'woorden')} bespaard. Lekker bezig!`,
    transcriptPasted: 'Transcript geplakt',
    transcriptKept: 'Transcript bewaard in Sevanto',
    transcriptCopied: 'Transcript gekopieerd',
    openEngineSettings: 'Instellingen voor Engine openen',
    checkConnectionOrLocal: 'Controleer verbinding of gebruik Lokaal',
    retryOrLocal: 'Opnieuw, of overstappen op Lokaal',
    reconnectOrChooseAnother: 'Opnieuw aansluiten of andere kiezen',
    checkMicrophonePermission: 'Microfoontoestemming controleren',
    checkMainWindow: 'Bekijk het hoofdvenster',
    recordingLocallySummary: 'Sevanto neemt lokaal op.',
    processingSummary: 'Audio wordt op dit apparaat verwerkt.',
    capturedWords: (count) => `${count} ${pickPlural(count, 'woord', 'woorden')} vastgelegd.`,
    engineCheckSummary: 'Sevanto moet de lokale engine controleren.',
    readySummary: 'Lokaal dicteren is klaar.',
    phaseChips: { idle: 'Klaar', recording: 'Opname', processing: 'Bezig', complete: 'Gedaan', blocked: 'Instellen', error: 'Actie' },
    phaseSentences: {
      idle: 'Sevanto is klaar',
      recording: 'Sevanto neemt op',
      processing: 'Sevanto transcribeert',
      complete: 'Sevanto is klaar met transcriberen',
      blocked: 'Sevanto moet worden ingesteld',
      error: 'Sevanto is op een fout gestuit',
    },
    needsAttentionSentence: 'Sevanto heeft aandacht nodig.',
  },

  tray: {
    idleLocal: 'Lokaal · audio blijft op dit apparaat',
    idleLocalLocked: 'Lokaal · Nimbrel vergrendeld',
    idleNimbrel: 'Nimbrel · opnamen worden geüpload',
    recordingNimbrel: 'Opname · Nimbrel · uploadt als je stopt',
    processingNimbrel: 'Verwerken · Nimbrel',
    recordingLocal: 'Opname · Lokaal',
    processingLocal: 'Verwerken · Lokaal',
    nextRecordingLocal: 'Volgende opname: Lokaal',
    nextRecordingNimbrel: 'Volgende opname: Nimbrel',
  },

  consent: {
    title: 'Opnamen uploaden voor snellere transcriptie?',
    body1:
      'Elke opname die je start terwijl Nimbrel gekozen is, gaat naar de server van Sevanto, die hem doorgeeft aan spraak-naar-tekstdiensten van derden om je transcript te maken.',
    body2:
      'Lokaal houdt audio op dit apparaat. Je woordenboek en tekstfragmenten worden niet geüpload, en de geschiedenis wordt alleen op dit apparaat bewaard.',
    body3: 'Zolang Nimbrel aanstaat, laat het maatje dat zien en toont het menu in de systeembalk de modus.',
    keepLocal: 'Lokaal houden',
    useNimbrel: 'Nimbrel gebruiken',
    lockInstead: 'Nimbrel liever vergrendelen',
    onceNote:
      'Als je akkoord gaat, wordt het je niet opnieuw gevraagd. Details: Instellingen › Privacy › Waar Nimbrel-audio heen gaat.',
  },

  lock: {
    control: 'Nimbrel vergrendelen',
    lockedShort: 'Vergrendeld',
    lockedChip: 'Nimbrel vergrendeld',
    lockedEngineCard: 'Vergrendeld – ontgrendel in Privacy.',
    lockedSince: (dateText) => (isGiven(dateText) ? `Vergrendeld sinds ${dateText}` : 'Vergrendeld'),
    bubbleTitle: 'Nimbrel vergrendelen?',
    bubbleBody:
      'Zolang het vergrendeld is, kun je Nimbrel niet kiezen en wordt geen enkele opname die je start geüpload. Ontgrendel wanneer je wilt in Instellingen › Privacy.',
    bubbleNotNow: 'Niet nu',
    greyedTitle: 'Nimbrel is vergrendeld.',
    greyedBody: 'Opnamen die je start terwijl het vergrendeld is, worden nooit geüpload. Ontgrendel het in Instellingen › Privacy.',
    openPrivacy: 'Instellingen voor Privacy openen',
    unlockTitle: 'Nimbrel ontgrendelen?',
    unlockBody:
      'Nimbrel is weer te kiezen; Lokaal blijft gekozen. Opnamen die je met Nimbrel start, gaan naar de server van Sevanto en verder naar spraak-naar-tekstdiensten van derden.',
    keepLocked: 'Vergrendeld houden',
    unlock: 'Ontgrendelen',
    whyTitle: 'Waarom Nimbrel vergrendelen?',
    whyP1:
      'Sevanto heeft twee engines. Lokaal transcribeert op dit apparaat en een opname verlaat het nooit. Nimbrel stuurt elke opname die wordt gestart terwijl het gekozen is naar de server van Sevanto, die hem doorgeeft aan spraak-naar-tekstdiensten van derden en het transcript terugstuurt.',
    whyP2:
      'Dicteer je vertrouwelijk materiaal – klantgegevens, dealdocumenten onder NDA, juridische of medische notities – dan zou één verdwaalde klik op Nimbrel de volgende opname uploaden. Vergrendelen neemt die mogelijkheid weg.',
    whyP3:
      'Zolang het vergrendeld is, is Nimbrel grijs en kan geen klik of link je opnamen erheen omzetten. Elke opname die je start, wordt op dit apparaat getranscribeerd; een opname die al loopt, wordt afgemaakt met de engine waarmee hij begon.',
    whyP4:
      'Lokaal dicteren en de automatische controle op updates blijven hetzelfde. Elke verbinding die Sevanto maakt, staat hieronder bij ‘Verbindingen’.',
    whyP5:
      'Om het ongedaan te maken, zet je deze schakelaar uit. Voordat Nimbrel weer te kiezen is, zie je wat ontgrendelen verandert.',
    whyDetails: 'Details: Waar Nimbrel-audio heen gaat',
  },

  privacy: {
    networkTitle: 'Wat deze computer verlaat',
    networkAudio:
      'Je stem verlaat deze computer alleen als Nimbrel-opname, en alleen als die opname is gestart terwijl Nimbrel gekozen was. Zolang Nimbrel vergrendeld is, wordt geen enkele opname die je start geüpload; een opname die al loopt als je vergrendelt, wordt afgemaakt zoals hij begon.',
    networkRest:
      'Al het andere dat Sevanto verstuurt, is huishouden: controles op updates, de installatietelling en, als je ze aanzet, gebruiksstatistieken. Niets daarvan bevat audio of transcripttekst. Elke server, wat hij ontvangt en wanneer, staat hieronder.',
    clipboard:
      'Een transcript plakken gebeurt via het klembord: het transcript wordt daar neergezet en geplakt, en het blijft daarna op het klembord, zodat je het zelf nog eens kunt plakken als het automatisch plakken niet aankwam. Transcripten zijn zo gemarkeerd dat de klembordgeschiedenis en het cloudklembord van Windows ze overslaan; op macOS doen klembordprogramma’s die de gangbare afspraak volgen hetzelfde.',
    connectionsTitle: 'Verbindingen',
    connectionsDetail: 'de volledige lijst, server voor server',
    connectionsIntro:
      'Elke server waarmee Sevanto contact kan maken, wanneer en wat hij ontvangt. Nimbrel vergrendelen verandert alleen de rij van Nimbrel. Links waarop je klikt, openen in je browser; dat zijn geen verbindingen van Sevanto.',
    columns: {
      when: 'Wanneer',
      carries: 'Wat hij ontvangt',
      whileLocked: 'Als Nimbrel vergrendeld is',
      safeToBlock: 'Als je netwerk hem blokkeert',
    },
    connections: [
      {
        purpose: 'Updates en spraakmodellen',
        host: '{downloadHost}',
        when: 'Een controle op updates ongeveer vijf seconden na het starten en elke 24 uur, en de downloads van spraakmodellen die je start',
        carries:
          'De controle op updates stuurt de naam en versie van het updateonderdeel. Een updatedownload vraagt om het installatieprogramma voor je platform; een modeldownload vraagt alleen om het modelbestand. Geen apparaat-ID.',
        whileLocked: 'Ongewijzigd',
        safeToBlock:
          'Sevanto blijft werken zonder controles op updates. Spraakmodellen worden dan gedownload van de openbare modelhostingdienst of kunnen uit een bestand worden geïmporteerd.',
      },
      {
        purpose: 'Gebruiksstatistieken en installatietelling',
        host: '{appServiceHost}',
        when: 'Eén keer als Sevanto voor het eerst wordt geopend, en als over toegang tot de microfoon (en toegankelijkheid) is beslist. Gebruiksstatistieken alleen als je ze aanzet.',
        carries:
          'Een apparaat-ID die jou niet noemt (een hash), het platform en de appversie; het tijdstip van eerste opening en de uitkomst van de toestemming als woord (toegestaan, geweigerd, geen audio). Statistiekgebeurtenissen beschrijven hoe de app werd gebruikt, bijvoorbeeld welke installatiestap werd bereikt of de lengte en het aantal woorden van een dictee; nooit audio, tekst of namen van bestanden en apps.',
        whileLocked: 'Ongewijzigd',
        safeToBlock: 'Sevanto blijft werken.',
      },
      {
        purpose: 'Nimbrel',
        host: '{nimbrelHost}',
        when: 'Alleen voor Nimbrel: bij het transcriberen van een Nimbrel-opname',
        carries:
          'De opname, de lengte, de taal, het audioformaat en de uitvoerstijl, met de sessie-ID van het verzoek, de ID van deze installatie, het platform en de appversie.',
        whileLocked:
          'Opnamen die zijn gestart terwijl Nimbrel vergrendeld is, worden niet geüpload. Een Nimbrel-opname die al loopt, wordt als Nimbrel afgemaakt.',
        safeToBlock: 'Lokaal dicteren blijft werken; Nimbrel niet.',
      },
      {
        purpose: 'Spraakmodellen, reservebron',
        host: '{modelHost}',
        when: 'Alleen als een modeldownload van de downloadserver mislukt',
        carries: 'Een gewoon downloadverzoek. Geen apparaat-ID.',
        whileLocked: 'Ongewijzigd',
        safeToBlock: 'Sevanto blijft werken. Faalt de downloadserver ook, dan kun je een model uit een bestand importeren.',
      },
      {
        purpose: 'Verbindingscontrole',
        host: 'Controle starten',
        when: 'Alleen als je de verbindingscontrole start: die probeert de updateserver, de app-dienst en de Nimbrel-dienst te bereiken',
        carries: 'Alleen de testverzoeken zelf. Niets over jou of je werk.',
        whileLocked: 'Ongewijzigd',
        safeToBlock: 'Niets te blokkeren; hij draait alleen als je erop klikt.',
      },
    ],
    storageTitle: 'Waar je gegevens op dit apparaat staan',
    storageIntro: 'De mappen die Sevanto nu op deze computer gebruikt. ‘Map openen’ opent de gegevensmap van Sevanto.',
    storageIntroDefault: 'De standaardlocaties voor dit platform. ‘Map openen’ opent de werkelijke gegevensmap van Sevanto.',
    storage: [
      {
        label: 'Gegevensmap van Sevanto',
        detail: '{dataDir} – de installatie-ID, de herstartmarkering van een update en de resultaten van de grafische controle',
      },
      {
        label: 'Lokale geschiedenis',
        detail:
          '{historyDb} – je transcripten; hoelang ze bewaard worden, stel je hierboven in bij ‘Lokale geschiedenis’. Verwijder items, of alle items, in Geschiedenis.',
      },
      { label: 'Lokale modellen', detail: '{modelsRoot} – de spraakmodellen die je hebt gedownload' },
      {
        label: 'Tijdelijke opname tijdens lokale transcriptie',
        detail:
          '{workDir} – elke opname wordt hier als audiobestand neergezet terwijl Lokaal hem transcribeert, en verwijderd zodra het transcript klaar is',
      },
      {
        label: 'Resultaten van hardwaretest',
        detail:
          '{cacheDir} – hoe snel deze computer de spraakmodellen draaide en welke verwerkingsroute is gekozen; geen opnamen of transcripten (in de eigen map van de app, niet de map van Sevanto)',
      },
      {
        label: 'Interface-instellingen',
        detail:
          'meestal {webViewDir} – je voorkeuren, met je woordenboek en tekstfragmenten, de vergrendeling en de toestemming voor Nimbrel, in de opslag die het systeem voor deze app bijhoudt',
      },
    ],
    openFolder: 'Map openen',
    openFolderFailed: 'De map kon niet worden geopend.',
    audioPathTitle: 'Waar Nimbrel-audio heen gaat',
    audioPathP1:
      'Een Nimbrel-opname gaat naar de server van Sevanto, die hem doorgeeft aan een reeks spraak-naar-tekstdiensten van derden – nu ElevenLabs, dan Groq, dan fal – en het transcript terugstuurt. Woordenboektermen en tekstfragmenten worden niet geüpload; de geschiedenis wordt alleen op dit apparaat bewaard.',
    audioPathP2:
      'De server van Sevanto bewaart geen opnamen of transcripten. Elke aanbieder verwerkt de opname onder zijn eigen voorwaarden en bewaartermijnen; Sevanto controleert niet zelf of een aanbieder iets verwijdert.',
    audioPathP3:
      'Voor de route via fal vraagt de server van Sevanto een levensduur van een uur voor het geüploade audio-object en vraagt hij fal om de invoer en uitvoer van het verzoek niet te bewaren. Dit zijn verzoeken van de server van Sevanto; of en wanneer de aanbieder de gegevens verwijdert, is niet zelf gecontroleerd.',
    audioPathP4:
      'Geen enkele opname die is gestart terwijl Nimbrel vergrendeld is, wordt ooit geüpload. Een Nimbrel-opname die al loopt als je vergrendelt, wordt als Nimbrel afgemaakt.',
  },

  onboarding: {
    chooseLocal: 'Lokaal transcribeert op dit apparaat; audio verlaat het nooit.',
    chooseNimbrel: 'Nimbrel uploadt opnamen naar cloudaanbieders voor snelheid. Het is optioneel en kan later worden toegevoegd.',
    launchAtLoginTitle: 'Sevanto starten bij inloggen?',
    launchAtLoginBody:
      'Je sneltoets werkt zolang Sevanto draait. Sevanto elke keer dat je inlogt stil op de achtergrond starten? Je kunt dit altijd wijzigen in Instellingen › Algemeen.',
    launchAtLoginMacNote: 'macOS toont even een melding dat Sevanto aan je inlogonderdelen is toegevoegd.',
    launchAtLoginAccept: 'Starten bij inloggen',
    launchAtLoginDecline: 'Niet nu',
  },

  onboardingWizard: {
    stepIndicator: 'Voortgang van de installatie',
    step: (number) => `Stap ${number} van 4`,
    chooseTitle: 'Kies je engine',
    setUpLocal: 'Lokaal instellen',
    setUpNimbrel: 'Nimbrel instellen',
    skipSetup: 'Installatie overslaan',
    continueOn: 'Doorgaan →',
    scanTitle: 'Je computer wordt bekeken',
    detecting: 'Herkennen…',
    scanFailed: 'Hardwarescan mislukt',
    cpuLine: (cores) => `CPU · ${cores} kernen`,
    ramLine: (gigabytes) => `RAM · ${gigabytes === null ? 'onbekend' : `${gigabytes} GB`}`,
    gpuLine: (name) => `GPU · ${isGiven(name) ? name : 'onbekend'}`,
    gpuNotDetected: 'GPU · niet gevonden',
    recommendedLead: 'Aanbevolen:',
    recommendedReason: (reason) => (isGiven(reason) ? `– ${reason}` : '– de beste balans voor je hardware.'),
    modelsUnavailable: (reason) =>
      `Modelgegevens zijn niet beschikbaar.${isGiven(reason) ? ` ${reason}` : ''} De installatie kan doorgaan met de aanbevolen model-ID.`,
    downloadPaused: 'Download gepauzeerd – je kunt hem altijd hervatten.',
    technicalDetails: 'Technische details',
    working: 'Bezig…',
    downloadAndSetUp: 'Downloaden & instellen',
    resumeDownload: 'Download hervatten',
    trySetupAgain: 'Installatie opnieuw proberen',
    downloadingBusy: 'Model downloaden…',
    calibratingBusy: 'Snelle kalibratie bezig…',
    setupFailed: 'Installatie mislukt',
    calibrateTitle: 'Snelle kalibratie',
    calibrateSample: 'Een fragment van vijf seconden wordt getest…',
    readyTitle: 'Klaar',
    hotkeyTitle: 'Stel je sneltoets voor dicteren in',
    hotkeyIntro:
      'Deze algemene sneltoets start en stopt dicteren vanuit elke app. De test hieronder vraagt om toegang tot de microfoon.',
    activation: 'Activering',
    toggleChoice: 'Eén keer drukken om te starten, nog eens om te stoppen',
    holdChoice: 'Ingedrukt houden om te praten, loslaten om te stoppen',
    dictationHotkey: 'Sneltoets voor dicteren',
    testHotkey: 'Sneltoets testen',
    stopTest: 'Test stoppen',
    tryDifferentShortcut: 'Andere sneltoets proberen',
    didNotWork: 'Werkte het niet?',
    setUpLater: 'Later instellen in Instellingen',
    hotkeyNote:
      'Deze test controleert de sneltoets en de transcriptie met Lokaal. Probeer daarna te dicteren in een tekstveld van een andere app. Je kunt de sneltoets wijzigen in Instellingen.',
    testArming: 'Je sneltoets wordt klaargezet…',
    testPreparing: 'De microfoon wordt geopend. Sta microfoontoegang toe als daarom wordt gevraagd en wacht dan op ‘Opname’.',
    testRecordingHold:
      'Opname. Zeg een korte zin en laat dan de sneltoets los om te stoppen. Deze test stopt na hooguit 30 seconden.',
    testRecordingToggle: (hotkeyLabel) =>
      `Opname. Zeg een korte zin en druk dan nog eens op ${hotkeyLabel} om te stoppen. Deze test stopt na hooguit 30 seconden.`,
    testProcessing: 'Je opname wordt op dit apparaat omgezet in tekst…',
    testNoSpeech:
      'De sneltoets werkte, maar Sevanto hoorde geen woorden. Controleer of je microfoon gekozen is en niet gedempt, zeg dan een korte zin en probeer het opnieuw.',
    testCaptureFailed:
      'De sneltoets werkte, maar de opname is mislukt. Controleer de microfoontoestemming en je invoerapparaat en probeer het opnieuw.',
    testTranscriptionFailed:
      'De opname is klaar, maar de transcriptie met Lokaal is mislukt. Controleer het model in Instellingen › Engine en probeer het opnieuw.',
    testPassed: 'Je sneltoets werkt en Lokaal heeft je woorden herkend. Bekijk het resultaat hieronder.',
    testUnavailable: (hotkeyLabel) =>
      `${hotkeyLabel} kon niet worden vastgelegd. Misschien gebruikt een andere app of het systeem hem. Probeer een andere sneltoets.`,
    testTimeout: (hotkeyLabel) =>
      `Sevanto zag ${hotkeyLabel} niet. Druk erop binnen 20 seconden nadat je op ‘Sneltoets testen’ hebt geklikt. Reageert hij nog steeds niet, dan gebruikt een andere app of het systeem hem misschien.`,
    testReadyHold: (hotkeyLabel) => `Houd ${hotkeyLabel} ingedrukt en spreek; laat los om te stoppen.`,
    testReadyToggle: (hotkeyLabel) => `Druk op ${hotkeyLabel} om te starten en nog eens om te stoppen.`,
    testQuote: (text) => `‘${text}’`,
    shareTitle: 'Nog één ding',
    shareBody:
      'Help je Sevanto verbeteren? Deel gebruiksstatistieken: hoe de app wordt gebruikt, met een apparaat-ID die jou niet noemt. Nooit je audio of tekst.',
    share: 'Delen',
    dontShare: 'Niet delen',
  },

  recordingLimit: {
    stillRecording: 'Neemt nog op',
    stopsSoon: (count) => `Stopt over ${minutes(count)}`,
    pressToStop: (hotkeyLabel) =>
      isGiven(hotkeyLabel) ? `Druk op ${hotkeyLabel} om te stoppen` : 'Klik op de microfoon in Sevanto om te stoppen',
    reminderBanner: (hotkeyLabel) =>
      `Sevanto neemt nog op. ${isGiven(hotkeyLabel) ? `Druk op ${hotkeyLabel} om te stoppen.` : 'Klik op de microfoon om te stoppen.'}`,
    warningBanner: (hotkeyLabel, count) =>
      `Deze opname stopt over ${minutes(count)}. ${
        isGiven(hotkeyLabel) ? `Druk op ${hotkeyLabel} om nu te stoppen.` : 'Klik op de microfoon om nu te stoppen.'
      }`,
    stoppedTitle: (count) => `Gestopt na ${minutes(count)}`,
    stoppedInHistory: 'In Geschiedenis · niet geplakt',
    stoppedInWindow: 'Bewaard in Sevanto · niet geplakt',
    stoppedBanner: (count, transcript) => {
      const where =
        transcript === 'history'
          ? ' De tekst staat in Geschiedenis. Hij is niet geplakt of gekopieerd.'
          : transcript === 'window'
            ? ' De tekst staat in het venster van Sevanto. Hij is niet geplakt of gekopieerd.'
            : '';
      return `Sevanto heeft de opname na ${minutes(count)} gestopt.${where}`;
    },
    dismiss: 'Sluiten',
  },

  dictation: {
    recordingPlaceholderLocal: 'Lokale opname. Stop om te transcriberen met de engine op het apparaat.',
    recordingPlaceholderNimbrel: 'Opname voor Nimbrel. Stop om deze audio te uploaden voor snellere transcriptie.',
    stoppingSoon: 'De opname stopt zodra de microfoon klaar is…',
    transcribingLocal: 'Transcriberen met de lokale engine…',
    transcribingNimbrel: 'Transcriberen met Nimbrel…',
    startFailed: 'Kan de microfoonopname niet starten.',
    noActiveRecording: 'Geen lopende opname gevonden.',
    alreadyRecording: 'Er loopt al een dictee.',
    startWithdrawn: 'Het dictee is gestopt voordat het begon.',
    localFailed: 'Lokaal dicteren is mislukt. Controleer de microfoontoestemming en het lokale model en probeer het opnieuw.',
    slowLocalPass: 'Deze lokale ronde was traag. Kies het profiel ‘Snel’ of een lichter model voor minder wachttijd.',
    nimbrelCompleted: 'Transcriptie met Nimbrel voltooid.',
    nimbrelBackupRoute: 'Nimbrel is voltooid via de reserveroute.',
    localCompleted: (profile) => `Lokale transcriptie voltooid met profiel ${profile}.`,
    localFastFallback: (failedProfile) => `Lokale transcriptie voltooid met de snelle reserve nadat profiel ${failedProfile} mislukte.`,
    pastingAndSaving: 'Plakken en bewaren…',
    pasting: 'Plakken…',
    saving: 'Bewaren…',
    sessionTitle: (timeOfDay) => `Bericht ${timeOfDay}`,
    pasteFailed: 'Plakken via het klembord mislukt.',
    copyFailed: 'Kopiëren naar het klembord mislukt.',
    historySaveFailed: 'Bewaren in de geschiedenis mislukt.',
    pasteAndCopyFailed: (pasteError, copyError) => `${pasteError}; uitwijken naar het klembord mislukt: ${copyError}`,
    pastedStatus: 'Geplakt in de actieve app',
    keptStatus: 'Bewaard in Sevanto',
    copiedStatus: 'Gekopieerd naar het klembord',
    notDeliveredStatus: 'Transcript bewaard in Sevanto',
    notDeliveredNotSaved: (copyFailure, saveError) =>
      `Het transcript staat hier, maar plakken/kopiëren is mislukt (${copyFailure}) en de geschiedenis kon niet worden bewaard (${saveError}).`,
    notDelivered: (copyFailure) => `Het transcript staat hier, maar kon niet worden geplakt of gekopieerd: ${copyFailure}`,
    notSaved: (saveError) => `Het transcript is klaar, maar de geschiedenis kon niet worden bewaard: ${saveError}`,
    copiedAfterPasteFailed: (pasteError) =>
      `Automatisch plakken is mislukt (${pasteError}), dus Sevanto heeft het transcript naar het klembord gekopieerd.`,
    keptAfterClipboardChange: 'Je hebt iets gekopieerd terwijl Sevanto aan het transcriberen was, dus het transcript is niet geplakt.',
    pasteWithHotkey: (hotkeyLabel) => `Druk op ${hotkeyLabel} om het te plakken.`,
    pasteFromHistory: 'Je kunt het plakken vanuit Geschiedenis.',
    openToCopy: 'Open Sevanto om het te kopiëren.',
    notCopied: 'Het transcript staat in Sevanto, maar kon niet naar het klembord worden gekopieerd.',
    nothingToPaste: 'Nog geen transcript om te plakken.',
    pasteLastFailed: 'Kan het laatste transcript niet plakken.',
    lastTranscriptPasted: 'Laatste transcript naar de actieve app gestuurd.',
    lastTranscriptCopied: 'Laatste transcript naar het klembord gekopieerd. Plak het in de doel-app.',
    lastPastedStatus: 'Laatste transcript geplakt',
    lastCopiedStatus: 'Laatste transcript gekopieerd',
  },

  hotkeyRecorder: {
    change: 'Wijzigen',
    pressKeys: 'Druk op toetsen…',
    checking: 'Controleren…',
    modifierRequired: 'Gebruik Command, Control of Alt samen met een andere toets.',
    modifierRequiredPc: 'Gebruik Ctrl, Alt of Super samen met een andere toets.',
    alreadyAssigned: 'Deze sneltoets is al toegewezen.',
    probeRefused: 'Het systeem gaf Sevanto deze sneltoets niet. Probeer een andere.',
    plusKey: 'De toets + kan geen deel van een sneltoets zijn, omdat + de toetsen ervan verbindt. Kies een andere toets.',
  },

  globalShortcuts: {
    unconfirmed: 'Het besturingssysteem heeft de registratie van de sneltoets niet bevestigd.',
    registerFailed: 'Kan deze algemene sneltoets niet registreren.',
    nothingRecorded: 'Neem eerst een sneltoets op.',
  },

  characters: {
    labels: {
      mimo: 'Maatje MIMO',
      dog: 'Tekenfilmhond',
      cat: 'Tekenfilmkat',
      iris: 'Maatje Iris',
      marcus: 'Maatje Marcus',
      toto: 'Maatje TOTO',
      byte: 'Maatje BYTE',
      orbit: 'Maatje ORBIT',
      luma: 'Maatje LUMA',
      ink: 'Maatje INK',
      pico: 'Maatje PICO',
      nova: 'Maatje NOVA',
      sage: 'Maatje SAGE',
    },
    families: {
      soft: 'Zacht & rond',
      pixel: 'Pixelavontuur',
      minimal: 'Minimale geesten',
      storybook: 'Prentenboek',
      tactile: 'Handgemaakt',
      character: 'Mensen',
    },
    reactions: { hello: 'Hallo zeggen', listening: 'Luisteren', thinking: 'Nadenken', done: 'Vieren' },
    customAvatarName: 'Eigen avatar',
    customAvatarAlt: (name) => (isGiven(name) ? `Eigen avatar van het maatje: ${name}` : 'Eigen avatar van het maatje'),
    customAvatarOption: (name) => `Eigen ${name}`,
    imageAbout: 'Je eigen afbeelding, bewaard op dit apparaat.',
    characterAbout: 'Een beetje gezelschap, met een eigen karakter.',
    reactionsLabel: 'Reacties van het maatje bekijken',
    stylesLabel: 'Stijlen van het maatje',
    allStyles: 'Alle stijlen',
    avatarListLabel: 'Avatar van het maatje',
    avatarTooLarge: 'Kies een afbeelding kleiner dan 1,5 MB.',
    avatarWrongType: 'Kies een PNG-, JPG-, WebP- of GIF-afbeelding.',
    avatarUnreadable: 'Kan de avatarafbeelding niet lezen.',
    avatarInvalid: 'Kies een PNG-, JPG-, WebP- of GIF-afbeelding kleiner dan 1,5 MB.',
    hideCompanion: 'Maatje verbergen',
    floatingStatus: 'Zwevende opnamestatus van Sevanto',
    hiddenUntilNextDictation: 'Zwevend maatje verborgen tot het volgende dictee.',
  },

  nimbrel: {
    couldNotFinish: 'Nimbrel kon deze opname niet afronden. Probeer het opnieuw, of stap over op Lokaal als je het transcript nu nodig hebt.',
    retryAdvice: 'Probeer het opnieuw, of stap over op Lokaal als je het transcript nu nodig hebt.',
    couldNotFinishHestora:
      'Nimbrel kon deze opname niet afronden. Probeer het opnieuw, of stap over op Hestora als je het transcript nu nodig hebt.',
    retryAdviceHestora: 'Probeer het opnieuw, of stap over op Hestora als je het transcript nu nodig hebt.',
    unreadableAudio: 'Nimbrel kon deze opname niet lezen. Neem opnieuw op; gebeurt het weer, stap dan over op Lokaal.',
    automaticLanguageRefused:
      'De Nimbrel-dienst weigerde automatische taalherkenning. Werk Sevanto bij en probeer het opnieuw. Stap over op Lokaal als je het transcript nu nodig hebt.',
    couldNotFinishWithCode: (code) =>
      `Nimbrel kon deze opname niet afronden (${code}). Probeer het opnieuw, of stap over op Lokaal als je het transcript nu nodig hebt.`,
    noTranscript: 'Nimbrel gaf geen transcript terug.',
    timedOut: 'Nimbrel deed te lang over het transcriberen. Probeer het zo nog eens.',
  },

  tiers: {
    fast: { name: 'Snel', sub: 'Vlotter · kan kwaliteit kosten' },
    medium: { name: 'Gemiddeld', sub: 'Aanbevolen' },
    slow: { name: 'Kwaliteit', sub: 'Nauwkeurigst · kan langer duren' },
  },

  soundThemes: {
    none: { label: 'Uit', description: 'Geen geluiden bij starten, stoppen, succes en fouten.' },
    'drum-warm-conga': { label: 'Warme conga', description: 'Zachte, heldere percussie met een rond, laag-middenklankje.' },
    'water-soft-droplet': { label: 'Zachte druppel', description: 'Zachte waterdruppels, kort en stil voor veelvuldig dicteren.' },
    'bubble-air-pop': { label: 'Luchtbel', description: 'Lichte belletjes met een zachte aanzet die nauwelijks vermoeien.' },
    'electro-neon-switch': { label: 'Neonschakelaar', description: 'Futuristische elektronische geluiden op middelhoge toon.' },
  },

  mainShell: {
    primaryNav: 'Hoofdnavigatie',
    showCompanion: 'Zwevend maatje tonen',
    dictationDefaults: 'Standaarden voor dicteren',
    workbenchLabel: 'Werkplek voor lokaal dicteren',
    quickTips: 'Snelle tips',
    transcriptionMode: 'Transcriptiemodus',
    startDictation: 'Dicteren starten',
    stopDictation: 'Dicteren stoppen',
    liveText: 'Live tekst van het dictee',
    engineTier: 'Engine-niveau',
    advancedTier: 'Geavanceerd',
    notMeasured: (tierName) => `${tierName} · niet gemeten`,
    tierButtonLabel: (tierName, modelLabel) => `${tierName}, model: ${modelLabel}`,
    gpuDetected: (acceleratorName) => `GPU gevonden: ${acceleratorName}`,
    nimbrelReady: 'Nimbrel klaar',
    engineReady: 'Engine klaar',
    engineSetupNeeded: 'Engine instellen',
    words: (count) => `${count} ${pickPlural(count, 'woord', 'woorden')}`,
    characters: (count) => `${count} ${pickPlural(count, 'teken', 'tekens')}`,
    readinessSmoothBefore: 'Je computer draait',
    readinessSmoothAfter: 'soepel.',
    readinessSlowBefore: 'Je aanbevolen niveau',
    readinessSlowAfter: 'is klaar, maar kan traag zijn.',
    readinessAlso: (tierNames) =>
      tierNames.length === 1
        ? `${tierNames[0]} is ook beschikbaar.`
        : `${tierNames.slice(0, -1).join(', ')} en ${tierNames[tierNames.length - 1]} zijn ook beschikbaar.`,
    readinessOthersSlow: 'Andere niveaus kunnen op deze hardware traag zijn.',
    readinessQualitySlow: (tierName) => `${tierName} kan op deze hardware traag zijn.`,
    hotkeyDictationFailed: (shortcut) => `De sneltoets voor dicteren ${shortcut} kon niet worden vastgelegd.`,
    hotkeyPasteLastFailed: (shortcut) =>
      `De sneltoets ${shortcut} voor ‘Laatste plakken’ kon niet worden vastgelegd – dicteren blijft klaar.`,
    hotkeyAnyFailed: 'Een algemene sneltoets is niet beschikbaar.',
    onboardingTitle: 'Welkom bij Sevanto',
    onboardingBody: 'Dicteer overal met één sneltoets. Lokaal houdt audio op dit apparaat.',
    onboardingFinish: 'Beginnen met dicteren',
  },

  settingsScreen: {
    sectionsLabel: 'Onderdelen van instellingen',
    modeGroupLabel: 'Standaardmodus voor transcriptie',
    modeLocal: 'Lokaal',
    modeNimbrel: 'Nimbrel',
    microphoneOpenSettings: 'Instellingen openen',
    launchAtLoginDescription:
      'Sevanto start stil op de achtergrond als je inlogt op je bureaublad, zodat de sneltoets voor dicteren klaarstaat wanneer je hem nodig hebt.',
    launchAtLoginUnsupported:
      'Sevanto vindt je configuratiemap (~/.config) niet, waar het bureaublad zoekt naar apps die bij het inloggen starten. Stel HOME of XDG_CONFIG_HOME in en start Sevanto daarna opnieuw.',
    launchAtLoginChangeFailed: (reason) =>
      isGiven(reason) ? `Deze instelling kon niet worden gewijzigd. ${reason}` : 'Deze instelling kon niet worden gewijzigd. Probeer het opnieuw.',
    activationLabel: 'Activering van dicteren',
    activationToggle: 'Aan/uit',
    activationHold: 'Ingedrukt houden',
    hotkeyDictation: 'Dicteren',
    hotkeyPasteLast: 'Laatste plakken',
    companionShow: 'Zwevend maatje tonen',
    companionDisplayLabel: 'Weergave van het maatje',
    companionCardTitle: 'Statuskaart',
    companionCardBody: 'Rustig dicteerpaneel',
    companionPetTitle: 'Bewegend huisdier',
    companionPetBody: 'Maatje als tekenfilmfiguur',
    customImageAdd: 'Mijn afbeelding toevoegen',
    customImageReplace: 'Mijn afbeelding vervangen',
    customImageUploadLabel: 'Eigen avatar voor het maatje uploaden',
    customImageRemove: 'Eigen verwijderen',
    customImageFailed: 'Kan die avatarafbeelding niet gebruiken.',
    soundsTitle: 'Dicteergeluiden',
    soundsBody: 'Kies een thema voor de signalen bij starten, stoppen, succes en fouten.',
    soundPreview: 'Beluisteren',
    soundMuted: 'Gedempt',
    soundPreviewUnavailable: 'Geluidsvoorbeeld is in deze omgeving niet beschikbaar.',
    appearanceGroupLabel: 'Weergavemodus van de interface',
  },

  mainWindow: {
    version: (version) => `Versie ${version}`,
    versionPending: 'Versie …',
    enginePending: 'Lokale engine …',
    desktopApp: 'Desktop-app',
    browserPreview: 'Browservoorbeeld',
  },

  mainRoot: {
    checkingEngine: 'Lokale engine controleren…',
    engineSetupHint: 'Download of importeer een lokaal model om lokaal te dicteren.',
    historyLoadFailed: 'Kan de lokale geschiedenis niet laden.',
    tierCacheFailed: 'Kan de niveaucache van de lokale engine niet laden.',
    couldNotRead: (names) => `Kon niet lezen: ${names.join(', ')}.`,
    readNames: {
      engineStatus: 'status van de lokale engine',
      models: 'lokale modellen',
      hardwareProfile: 'hardwareprofiel',
      permissions: 'toestemmingen',
    },
    settingsSaveFailed: (detail) =>
      isGiven(detail) ? `Je instellingen konden niet worden bewaard: ${detail}` : 'Je instellingen konden niet worden bewaard. De opslag is misschien vol.',
    hotkeys: {
      notRegistered: 'Niet geregistreerd',
      webPreviewOnly: 'Alleen webvoorbeeld',
      completeSetup: 'Rond de installatie af om sneltoetsen te gebruiken',
      noneConfigured: 'Geen sneltoetsen ingesteld',
      registering: 'Sneltoetsen registreren…',
      dictationUnavailable: 'Sneltoets voor dicteren niet beschikbaar',
      ready: (shortcut) => `${shortcut} klaar`,
      readyPasteLastUnavailable: (shortcut) => `${shortcut} klaar · ‘Laatste plakken’ niet beschikbaar`,
      pasteLastUnavailable: (shortcut) =>
        `De sneltoets ${shortcut} voor ‘Laatste plakken’ is niet beschikbaar. Dicteren blijft klaar.`,
      registrationFailed: 'Registreren van sneltoetsen mislukt',
      registrationFailedFallback: 'Kan de algemene sneltoetsen niet registreren.',
    },
    companion: {
      syncFailed: 'Kan het zwevende maatje niet bijwerken.',
      windowUnavailable: 'Het venster van het zwevende maatje is niet beschikbaar.',
      showFailed: 'Kan het zwevende maatje niet tonen.',
    },
    engine: {
      downloadPaused: 'Download gepauzeerd – hervat hem wanneer je wilt vanuit de modellenlijst.',
      switchTierFailed: 'Wisselen van niveau mislukt.',
      activateTierFailed: 'Activeren van niveau mislukt.',
      installModelFirst: 'Installeer eerst een model door hieronder een niveau te kiezen.',
      rerunFailed: 'Opnieuw uitvoeren mislukt.',
      modelDeleted: 'Lokaal model verwijderd.',
      modelDownloaded: 'Lokaal model gedownload en gekozen.',
      modelSelected: 'Lokaal model gekozen.',
      modelOperationFailed: 'Bewerking van het lokale model mislukt.',
      importPathMissing: 'Vul het pad van een lokaal modelbestand in om te importeren.',
      modelImported: 'Lokaal model geïmporteerd en gekozen.',
      importFailed: 'Importeren van het lokale model mislukt.',
      modelBusy: 'Er loopt nog een andere modelbewerking. Probeer het opnieuw als die klaar is.',
      permissionPaneOpened: 'Systeeminstellingen geopend. Kies ‘Lokale status vernieuwen’ nadat je de toestemming hebt gegeven.',
      permissionPaneFailed: 'Kan de systeeminstellingen niet openen.',
    },
    history: {
      cleared: 'Lokale geschiedenis gewist.',
      clearIncomplete: 'Het wissen van de geschiedenis heeft niet elke sessie verwijderd. Start Sevanto opnieuw en probeer het nog eens.',
      clearFailed: 'Kan de lokale geschiedenis niet wissen.',
      deleted: 'Bericht verwijderd.',
      deleteFailed: 'Kan het bericht niet verwijderen.',
      rawTranscript: 'Ruw transcript',
      finalText: 'Definitieve tekst',
      copyEmpty: (name) => `${name} is leeg.`,
      copiedStatus: (name) => `${name} gekopieerd`,
      copiedMessage: (name) => `${name} naar het klembord gekopieerd.`,
      copyFailed: (name) => `Kan ${name.toLowerCase()} niet kopiëren.`,
      noFinalText: 'Dit bericht in de geschiedenis heeft geen definitieve tekst om te plakken.',
      pastedStatus: 'Bericht uit geschiedenis geplakt',
      copiedInsteadStatus: 'Bericht uit geschiedenis gekopieerd',
      pastedMessage: 'Bericht uit de geschiedenis geplakt.',
      copiedInsteadMessage: 'Bericht uit de geschiedenis naar het klembord gekopieerd.',
      pasteFailed: 'Kan het bericht uit de geschiedenis niet plakken.',
    },
    supportSubject: 'Supportverzoek voor Sevanto',
    supportFailed: 'Kan de supportmail niet openen.',
  },

  preview: {
    needsDesktop: 'Voor deze actie is de desktop-app nodig.',
    refusals: {
      openPermissionSettings: 'Voor het openen van de toestemmingsinstellingen van het systeem is de desktop-app nodig.',
      openExternalUrl: 'Voor het openen van externe links is een browser of de desktop-app nodig.',
      benchmarkTier: 'Voor de snelheidstest is de desktop-app nodig.',
      selectQuorvelModel: 'Voor het kiezen van een Quorvel-model is de desktop-app nodig.',
      downloadQuorvelModel: 'Voor het downloaden van een Quorvel-model is de desktop-app nodig.',
      importQuorvelModel: 'Voor het importeren van een Quorvel-model is de desktop-app nodig.',
      deleteQuorvelModel: 'Voor het verwijderen van een Quorvel-model is de desktop-app nodig.',
      transcribeWithQuorvel: 'Voor Quorvel is de desktop-app nodig.',
      requestNimbrelTranscription: 'Voor native transcriptie met Nimbrel is de desktop-app nodig.',
      installUpdate: 'Voor het installeren van updates is de desktop-app nodig.',
      setLaunchAtLogin: 'Voor ‘Starten bij inloggen’ is de desktop-app nodig.',
      openDataFolder: 'Voor het openen van de gegevensmap is de desktop-app nodig.',
      showInFolder: 'Voor het tonen van een bestand in zijn map is de desktop-app nodig.',
    },
    quorvelSetupHint: 'Open Sevanto.app en download of importeer daarna een lokaal model in Instellingen › Engine.',
    hardwareReason: 'Het browservoorbeeld schat dit apparaat alleen in; de desktop-app meet het.',
    connectionCheck: 'Verbindingscontroles zijn alleen beschikbaar in de desktop-app.',
    copyBlocked: 'Kopiëren naar het klembord is geblokkeerd door het browservoorbeeld. Gebruik de desktop-app of geef toegang tot het klembord.',
    copyUnavailable: 'Kopiëren naar het klembord is niet beschikbaar in dit voorbeeld.',
    noWindowToDrag: 'Er is geen venster om te slepen in het browservoorbeeld.',
    sampleTranscript: 'Herinner me eraan om de kwartaalcijfers voor vrijdag naar Dana te sturen.',
    models: {
      tiny: { label: 'Tiny', useCase: 'Rooktest / zeer oude computers', speed: 'Snelst', quality: 'Laag',
        notes: 'Alleen gebruiken om toestemmingen en het hele verloop te testen.' },
      base: { label: 'Base', useCase: 'Razendsnel kort dicteren', speed: 'Zeer snel', quality: 'Basis',
        notes: 'Goed voor snelle haalbaarheidstests; zwakker bij namen en gemengde talen.' },
      small: { label: 'Small', useCase: 'Standaard dicteren met Quorvel', speed: 'Snel', quality: 'Goed',
        notes: 'Het beste eerste lokale model om zuinig dicteren te testen.' },
      'medium-q5_0': { label: 'Medium Q5', useCase: 'Langer dicteren en hogere nauwkeurigheid, zuinig voor de CPU', speed: 'Gemiddeld',
        quality: 'Beter', notes: 'Gekwantiseerd model voor beter lokaal dicteren zonder veel geheugen.' },
      'large-v3-turbo-q5_0': { label: 'Large v3 Turbo Q5', useCase: 'Aanbevolen voor lokaal dicteren op krachtige hardware', speed: 'Gemiddeld',
        quality: 'Hoog', notes: 'De beste balans voor sterk lokaal dicteren op Apple Silicon en krachtige Windows-computers.' },
      'large-v3-turbo': { label: 'Large v3 Turbo', useCase: 'Snelle transcriptie van hoge kwaliteit', speed: 'Trager', quality: 'Hoog',
        notes: 'Snel en sterk, maar ingekort voor snelheid; niet de nauwkeurigste Whisper-variant.' },
      'large-v3': { label: 'Large v3', useCase: 'Lokale transcriptie met de hoogste nauwkeurigheid', speed: 'Traagst', quality: 'Hoogst',
        notes: 'Gebruik dit als kwaliteit zwaarder weegt dan schijfruimte, geheugen en wachttijd.' },
    },
  },

  updates: {
    checkingStatus: 'Zoeken naar updates…',
    upToDateStatus: 'Je hebt de nieuwste versie.',
    availableStatus: (version) => `Update ${version} staat klaar.`,
    installingStatus: 'Update downloaden en installeren…',
    restartingStatus: 'Sevanto start opnieuw om de update af te ronden…',
    unreachable: 'Kan de updateserver niet bereiken.',
    checkFailed: 'Zoeken naar updates mislukt.',
    installFailed: 'Installeren mislukt.',
    button: {
      checkLabel: 'Updates zoeken',
      checkTooltip: 'Zoeken naar updates voor Sevanto',
      checkingLabel: 'Zoeken…',
      checkingTooltip: 'Zoeken naar updates voor Sevanto',
      checkingAccessible: 'Zoeken naar updates',
      upToDateLabel: 'Bijgewerkt',
      upToDateTooltip: 'Opnieuw zoeken naar updates voor Sevanto',
      availableLabel: (version) => `Update ${version}`,
      availableTooltip: (version) => `Sevanto ${version} installeren en opnieuw starten`,
      installingLabel: 'Installeren…',
      installingTooltip: 'Update downloaden en installeren',
      installingAccessible: 'Update installeren',
      restartingLabel: 'Opnieuw starten…',
      restartingTooltip: 'Sevanto start opnieuw om de update af te ronden',
      restartingAccessible: 'Sevanto start opnieuw',
      retryLabel: 'Update opnieuw',
      retryAccessible: 'Opnieuw zoeken naar updates',
    },
    banner: {
      ready: (version) => `Sevanto ${version} staat klaar.`,
      notThisVersion: 'Deze versie niet',
      installAndRestart: 'Installeren en opnieuw starten',
      dismiss: 'Sluiten',
      installing: 'Update downloaden en installeren…',
      restarting: 'Sevanto start opnieuw om de update af te ronden…',
    },
    supportQuestion: 'Werkt er iets niet zoals het hoort? Schrijf ons.',
    contactSupport: 'Contact met support',
    currentVersion: 'Huidige versie',
    versionNumber: (version) => `v${version}`,
    checkForUpdates: 'Zoeken naar updates',
    installAndRestartVersion: (version) => `${version} installeren en opnieuw starten`,
    footnote:
      'Sevanto zoekt één keer bij het starten en daarna elke 24 uur. Het verzoek bevat alleen de appversie en gegevens over het platform.',
  },

  connectionCheck: {
    title: 'Verbindingscontrole',
    lead: 'Gebruik dit als updates of Nimbrel werken via een hotspot, maar niet op de wifi of vpn van kantoor.',
    run: 'Controle starten',
    running: 'Controleren…',
    failed: 'Verbindingscontrole mislukt.',
    works: 'Werkt',
    needsHelp: 'Hulp nodig',
  },

  privacySection: {
    statisticsNote:
      'Standaard uit. Delen gaat alleen over hoe Sevanto wordt gebruikt, nooit over audio of tekst, met een apparaat-ID die jou niet noemt. De installatietelling wordt hoe dan ook verstuurd en staat onder ‘Verbindingen’.',
    clipboardLinux:
      'Een transcript plakken gebeurt via het klembord: het transcript wordt daar neergezet en geplakt, en het blijft daarna op het klembord, zodat je het zelf nog eens kunt plakken als het automatisch plakken niet aankwam. Transcripten dragen de hint voor wachtwoordbeheerders, zodat klembordbeheerders die hem respecteren, zoals Klipper, ze uit hun geschiedenis weglaten.',
    keystrokesMissing:
      'Sevanto plakt door de plaktoetsaanslag te sturen. Daarvoor zijn een X11-sessie nodig waarvan de server de XTEST-extensie biedt en het geïnstalleerde programma xdotool. Een van beide ontbreekt; tot die tijd worden transcripten gekopieerd zodat je ze zelf kunt plakken.',
    appVersion: 'Appversie',
    version: 'Versie',
  },

  failures: {
    somethingWentWrong: 'Er ging iets mis.',
    unexpectedAnswer: (command, detail) => `De desktop-app beantwoordde ${command} met een onverwachte waarde (${detail}).`,
    unexpectedPayload: (event, detail) => `De gebeurtenis ${event} kwam binnen met onverwachte gegevens (${detail}).`,
    listeningFailed: (event, reason) => `Luisteren naar ${event} mislukt: ${reason}`,
    soundAssetFailed: (status) => `Kan geluidsbestand niet laden: ${status}`,
    noRandomUuid: 'Deze webweergave biedt geen willekeurige UUID’s.',
    noSha256: 'Deze webweergave biedt geen SHA-256-hash.',
    wavExpected: 'Quorvel verwacht een WAV-opname. Start de opname opnieuw in de modus Alleen lokaal.',
  },
};
