// Italian, addressing the user as "tu", with « » quotes.
import type { InterfaceTexts } from '../InterfaceTexts';
import { isGiven, pluralPicker } from '../textArguments';

const plural = pluralPicker('it');
const minutes = (count: number) => `${count} ${plural(count, 'minuto', 'minuti')}`;

export const it: InterfaceTexts = {
  dictationTitle: 'Dettatura privata.',
  nimbrelDictationTitle: 'Dettatura con Nimbrel.',
  promise: 'Locale tiene l’audio su questo dispositivo. Nimbrel invia l’audio a servizi di trascrizione nel cloud per risultati più rapidi.',
  autoLanguage: 'Lingua automatica',
  autoLanguageTitle: 'La lingua parlata viene rilevata automaticamente.',
  displayLanguage: 'Lingua dell’interfaccia',
  settingsDisplayTitle: 'Lingua dell’interfaccia',
  settingsDisplayDescription: 'Cambia solo la lingua dell’interfaccia.',
  settingsSpeechTitle: 'Lingua parlata',
  settingsSpeechDescription:
    'Il rilevamento automatico va bene per quasi tutti. Scegli una lingua se Sevanto sbaglia spesso, per esempio con frasi brevi o quando mescoli più lingue.',
  settingsSpeechAuto: 'Rilevamento automatico',
  settingsSpeechFixedNote: 'Con una lingua fissa, anche i termini del tuo dizionario vengono passati al modello vocale locale come suggerimenti.',
  speechLanguageTitle: (languageName) => `Lingua parlata: ${languageName}`,

  nav: {
    dictation: 'Dettatura',
    history: 'Cronologia',
    dictionary: 'Dizionario',
    settings: 'Impostazioni',
  },

  views: {
    dictation: 'Dettatura',
    history: 'Cronologia locale',
    dictionary: 'Dizionario e frammenti',
    settings: 'Impostazioni',
  },

  settingsSections: {
    engine: 'Motore',
    appearance: 'Generali',
    hotkeys: 'Scorciatoie',
    companion: 'Compagno',
    updates: 'Aggiornamenti e assistenza',
    privacy: 'Privacy',
  },

  appearanceSettings: {
    title: 'Aspetto',
    liquidGlass: 'Liquid Glass',
    liquidGlassDescription: 'Controlli chiari e satinati, con una profondità morbida.',
    midnight: 'Midnight',
    midnightDescription: 'L’interfaccia scura originale, per lavorare con poca luce.',
  },

  launchAtLogin: {
    label: 'Avvia all’accesso',
    descriptionMac:
      'Sevanto si apre in silenzio in background quando accedi al Mac, così la scorciatoia di dettatura è pronta quando ti serve.',
    descriptionWindows:
      'Sevanto si apre in silenzio in background quando accedi a Windows, così la scorciatoia di dettatura è pronta quando ti serve.',
    requiresApproval: 'In attesa della tua approvazione in Impostazioni di Sistema › Elementi login.',
    openLoginItems: 'Apri Elementi login',
    disabledByWindows: 'L’opzione è disattivata in App di avvio. Attivala lì per continuare.',
    openStartupApps: 'Apri App di avvio',
    needsApplicationsFolder: 'Prima sposta Sevanto nella cartella Applicazioni, poi attiva questa opzione.',
    unsupported: 'Richiede macOS 13 o successivo.',
    changeFailed: 'Impossibile modificare questa impostazione. Riprova.',
  },

  microphone: {
    title: 'Microfono',
    description: 'Sevanto registra da questo microfono. Se non è collegato, viene usato quello predefinito di sistema.',
    systemDefault: (deviceName) =>
      isGiven(deviceName) ? `Predefinito di sistema (${deviceName})` : 'Predefinito di sistema',
    notConnected: (deviceName) => `${deviceName} (non collegato)`,
    refresh: 'Aggiorna elenco',
    test: 'Prova microfono',
    testing: 'Ascolto per 3 secondi: di’ qualcosa.',
    testPassed: 'Suono rilevato.',
    testFailed: 'Nessun suono rilevato. Controlla il microfono e che Sevanto abbia il permesso di usarlo.',
    fallback: (missingName, usedName) =>
      `${missingName} non è collegato, quindi Sevanto ha usato ${isGiven(usedName) ? usedName : 'il microfono predefinito di sistema'}.`,
    disconnected: (deviceName) =>
      `Il microfono ${deviceName} si è scollegato durante la registrazione. Ricollegalo o scegline un altro in Impostazioni › Motore, poi riprova.`,
    pageSetupTimedOut: 'La configurazione del microfono è scaduta. Apri Sevanto, consenti l’accesso al microfono e riprova.',
    pageCaptureUnavailable: 'La registrazione dal microfono non è disponibile in questo browser.',
  },

  localEngine: {
    couldNotStart:
      'Il motore locale non è partito perché manca un file necessario. Reinstalla Sevanto dal sito di Sevanto, poi riprova.',
  },

  enginePanel: {
    sectionLabel: 'Motore locale',
    recommendedTitle: 'Consigliato per il tuo hardware',
    hardwareLine: (cores, ram) => `${cores} core · ${ram}`,
    ram: (gigabytes) => `${gigabytes} GB di RAM`,
    ramUnknown: 'RAM sconosciuta',
    rerun: 'Ripeti la calibrazione',
    measuring: 'Misurazione…',
    refresh: 'Aggiorna stato',
    wizard: 'Usa invece la configurazione guidata →',
    cancel: 'Annulla',
    continue: 'Continua',
    download: 'Scarica',
    slowTitle: (tierName) => `${tierName} potrebbe rallentare`,
    slowBody: (modelId, factor, seconds) =>
      `Sul tuo hardware ${modelId} potrebbe impiegare circa ${factor}× il tempo reale. 30 secondi di audio potrebbero richiedere ${seconds} secondi o più. Continuare?`,
    downloadTierTitle: (tierName) => `Scaricare ${tierName}?`,
    downloadTierBody: (modelId, sizeLabel) => `Questo livello richiede ${modelId} (${sizeLabel}). Scaricarlo e passare a questo livello?`,
    sizeUnknown: 'dimensione sconosciuta',
    tierName: (tierName, tierLine) => `Livello ${tierName} — ${tierLine}`,
    active: '● Attivo',
    tierDownload: '↓ Scarica',
    maySlow: '⚠ potrebbe rallentare',
    downloadingOverlay: 'Download in corso…',
    downloadingModel: (label) => `Download di ${label}…`,
    cancelDownload: 'Annulla download',
    cancelling: 'Annullamento…',
    viaBackup: 'dal server di riserva',
    underMinuteLeft: 'manca meno di un minuto',
    minutesLeft: (minutes) => `circa ${minutes} min rimanenti`,
    smallerOffer: (label, sizeLabel) => `Problemi di rete? Prova invece il più piccolo ${label} (${sizeLabel}).`,
    downloadModel: (label) => `Scarica ${label}`,
    catalogTitle: 'Avanzate — catalogo completo dei modelli',
    installed: 'Installato',
    selectedSuffix: 'Selezionato',
    tierLine: (names) => `Livello: ${names}`,
    notAssigned: 'Non assegnato ai livelli attuali',
    select: 'Seleziona',
    selected: 'Selezionato',
    delete: 'Elimina',
    deleting: 'Eliminazione in corso',
    downloading: 'Download in corso',
    deleteTitle: (label) => `Eliminare ${label}?`,
    deleteBody: 'Il file del modello locale viene rimosso da questo computer. Potrai scaricarlo o importarlo di nuovo in seguito.',
    importModel: 'Modello da importare',
    importPath: 'Percorso del file del modello',
    importPathPlaceholder: '/percorso/di/ggml-small.bin',
    import: 'Importa',
    chooseFile: 'Scegli file…',
  },

  historyRetention: {
    title: 'Cronologia locale',
    description: 'Le trascrizioni vengono salvate solo su questo computer. Scegli per quanto tempo Sevanto le conserva.',
    keep100: 'Conserva le ultime 100',
    days30: 'Elimina dopo 30 giorni',
    days30Note: 'Vale anche per le voci già presenti.',
    off: 'Non conservare la cronologia',
    offNote:
      'Le nuove trascrizioni non vengono salvate. «Incolla l’ultima trascrizione» funziona finché non chiudi Sevanto. Le voci già in Cronologia restano finché non le elimini lì.',
    viewNotice: 'La cronologia è disattivata. Le nuove trascrizioni non vengono salvate. Puoi cambiarlo in Impostazioni › Privacy.',
    viewEmpty: 'La cronologia è disattivata.',
  },

  settingsText: {
    engineLocalBody: 'Locale tiene l’audio su questo dispositivo.',
    engineNimbrelBody: 'Nimbrel invia l’audio a servizi di trascrizione nel cloud per risultati più rapidi.',
    localModelSetupTitle: 'Configurazione del modello locale',
    localModelSetupBody: 'Scelta del modello e calibrazione dell’hardware per una dettatura privata sul dispositivo.',
    privateBadge: 'Privato',
    textCleanupTitle: 'Pulizia del testo',
    textCleanupBody: 'Si applica dopo la trascrizione, sia con Locale sia con Nimbrel.',
    autoPolish: 'Rifinitura automatica',
    spokenPunctuation: 'Punteggiatura dettata',
    removeFillers: 'Rimuovi intercalari',
    smartCapitalization: 'Maiuscole intelligenti',
    localByDefaultTitle: 'Locale come predefinito',
    shareUsageStats: 'Condividi statistiche di utilizzo',
    shareUsageStatsBody:
      'Disattivato finché non lo attivi tu. Riguarda solo come usi Sevanto, mai il tuo audio o il tuo testo, con un ID dispositivo che non ti identifica. Il censimento delle installazioni viene inviato in ogni caso; è elencato in Connessioni.',
    permissions: {
      microphone: {
        label: 'Microfono',
        requirement: 'Obbligatorio',
        description: 'Registra l’audio quando avvii la dettatura con Locale o Nimbrel.',
      },
      accessibility: {
        label: 'Accessibilità',
        requirement: 'Consigliato',
        description: 'Permette a Sevanto di gestire l’incolla e di mantenere affidabili le scorciatoie globali di dettatura.',
      },
      pasteAutomation: {
        label: 'Incolla automatico',
        requirement: 'Facoltativo',
        description: 'Inserisce la trascrizione finale nell’app attiva. Se non è possibile, la trascrizione resta disponibile in Sevanto.',
      },
      status: {
        granted: { label: 'Pronto', detail: 'Il sistema operativo indica questo permesso come disponibile.' },
        notRequired: { label: 'Non necessario', detail: 'Questo sistema non chiede questo permesso.' },
        clipboardOnly: {
          label: 'Solo copia',
          detail: 'Sevanto può copiare in locale, ma qui l’incolla automatico non è disponibile.',
        },
        webPreview: {
          label: 'Solo anteprima',
          detail: 'Questo stato viene dall’anteprima nel browser, non dall’app desktop installata.',
        },
        denied: {
          label: 'Serve il permesso',
          detail: 'Attiva questo permesso nelle impostazioni di sistema prima di usare la funzione collegata.',
        },
        notDetermined: {
          label: 'Serve un controllo',
          detail: 'Sevanto non ha ancora ricevuto dal sistema uno stato confermato del permesso.',
        },
        notVerified: {
          label: 'Non verificato',
          detail: 'Usa «Aggiorna stato locale» dopo aver concesso i permessi nelle impostazioni di sistema.',
        },
      },
      openSettings: 'Apri impostazioni',
      refresh: 'Aggiorna stato locale',
    },
  },

  workbench: {
    startStopDictation: 'Avvia / ferma dettatura',
    holdAndSpeak: 'Tieni premuto e parla',
    pasteLastTranscript: 'Incolla l’ultima trascrizione',
    resumeFromHistory: 'Riprendi dalla cronologia',
    hestora: 'Hestora',
    hestoraShort: 'L’audio resta qui',
    nimbrel: 'Nimbrel',
    nimbrelShort: 'Invia per fare prima',
    localReady: 'Hestora è pronto',
    cloudReady: 'Nimbrel è pronto',
    finishingPreviousDictation: 'Completamento della dettatura precedente…',
    sessionRecordingNimbrel: 'Registrazione in corso: Nimbrel · invia quando ti fermi',
    sessionProcessingNimbrel: 'Registrazione in corso: Nimbrel · trascrizione nel cloud',
    sessionRecordingLocal: 'Registrazione in corso: Locale · resta su questo dispositivo',
    sessionProcessingLocal: 'Registrazione in corso: Locale · trascrizione su questo dispositivo',
    nextRecordingLocal: 'Prossima registrazione: Locale',
    nextRecordingNimbrel: 'Prossima registrazione: Nimbrel',
    localDetail: 'L’audio resta su questo dispositivo.',
    cloudDetail: 'Invia l’audio per una trascrizione più rapida.',
    transcriptPlaceholder: 'La tua trascrizione apparirà qui.',
    localSetupTitle: 'Configurazione locale attuale',
    localSetupSpeed: 'Velocità/qualità',
    localSetupModel: 'Modello',
    localSetupProcessing: 'Elaborazione',
    localSetupRunsOn: 'Funziona su',
    localSetupDevice: 'questo dispositivo',
    engineMetalGpu: 'GPU Metal attiva',
    engineVulkanGpu: 'GPU Vulkan attiva',
    engineCpu: 'Ottimizzato per CPU',
    engineGpuDetectedCpuActive: 'GPU rilevata, CPU attiva',
    engineGpuCheckNeeded: 'GPU rilevata, verrà provata alla configurazione',
    localProfileFast: 'Veloce',
    localProfileBalanced: 'Bilanciato',
    localProfileQuality: 'Qualità',
  },

  diagnostics: {
    appService: {
      label: 'Servizio app di Sevanto (statistiche di utilizzo e censimento delle installazioni)',
      ok: 'Sevanto raggiunge il servizio app di Sevanto.',
      okDetail: 'Le statistiche di utilizzo, se attivate, e il censimento delle installazioni vanno a {appServiceHost}.',
      refused: 'Il servizio app di Sevanto ha risposto, ma non ha accettato la richiesta.',
      refusedDetail: (statusCode) =>
        `Chiedi al tuo reparto IT di consentire {appServiceHost} per Sevanto.${statusCode == null ? '' : ` Stato del server: ${statusCode}.`}`,
      timeout: 'Nessuna risposta prima della scadenza della verifica. Questa rete potrebbe bloccare Sevanto.',
      connect: 'Sevanto non è riuscito a connettersi da questa rete.',
      other: 'Sevanto non è riuscito a completare la verifica della connessione.',
      failedDetail: 'Chiedi al tuo reparto IT di consentire a Sevanto di raggiungere {appServiceHost} tramite HTTPS.',
    },
    itNote:
      'Se la verifica fallisce solo al lavoro, chiedi al tuo reparto IT di consentire a Sevanto di raggiungere {webHost}, {downloadHost}, {appServiceHost} e {nimbrelHost}.',
    checkIntro:
      'Verifica se questa rete permette a Sevanto di raggiungere gli aggiornamenti, il servizio app di Sevanto (statistiche di utilizzo e censimento delle installazioni) e il servizio Nimbrel. Non viene inviato alcun audio.',
  },

  updatesPanel: {
    localEngineNotReady: 'Nimbrel è pronto, ma il motore locale non è ancora configurato.',
    useNimbrelInstead: 'Usa invece Nimbrel',
    accountPrivacyNote:
      'Locale tiene l’audio su questo dispositivo. Nimbrel invia una registrazione solo se è stata avviata mentre Nimbrel era selezionato.',
  },

  banners: {
    hotkeyRetry: 'Riprova',
    hotkeySetShortcut: 'Imposta una scorciatoia funzionante',
  },

  companion: {
    engineLocal: 'Locale',
    engineNimbrel: 'Nimbrel',
    engineLocalLocked: 'Locale · Nimbrel bloccato',
    recordingNimbrel: 'Nimbrel · invia quando ti fermi',
    recordingLocal: 'Locale · resta su questo dispositivo',
    processingNimbrel: 'Elaborazione · Nimbrel',
    processingLocal: 'Elaborazione · Locale',
    nextRecordingLocal: 'Prossima registrazione: Locale',
    nextRecordingNimbrel: 'Prossima registrazione: Nimbrel',
    blockedLocalSetup: 'Serve configurare Locale',
    listening: 'In ascolto',
    transcribing: 'Trascrizione',
    pasted: 'Incollato',
    copiedPressToPaste: (pasteKeys) => `Copiato: premi ${pasteKeys} per incollare`,
    keptInSevanto: 'Conservato in Sevanto',
    transcriptReady: 'Trascrizione pronta',
    nimbrelNeedsAction: 'Nimbrel richiede un intervento',
    microphoneDisconnected: 'Microfono scollegato',
    microphoneNeedsAccess: 'Il microfono richiede l’accesso',
    needsAttention: 'Richiede attenzione',
    standingBy: 'In attesa',
    hotkeyToStop: (hotkey) => `${hotkey} per fermare`,
    hotkeyToRecord: (hotkey) => `${hotkey} per registrare`,
    waitingForMicrophone: 'In attesa del microfono',
    nimbrelWorking: 'Nimbrel è al lavoro',
    localWorking: 'Il motore locale è al lavoro',
    wordsSaved: (count) => `${count} ${plural(count, 'parola salvata', 'parole salvate')}. Ottimo lavoro!`,
    transcriptPasted: 'Trascrizione incollata',
    transcriptKept: 'Trascrizione conservata in Sevanto',
    transcriptCopied: 'Trascrizione copiata',
    openEngineSettings: 'Apri impostazioni Motore',
    checkConnectionOrLocal: 'Controlla la connessione o usa Locale',
    retryOrLocal: 'Riprova o passa a Locale',
    reconnectOrChooseAnother: 'Ricollegalo o scegline un altro',
    checkMicrophonePermission: 'Controlla il permesso del microfono',
    checkMainWindow: 'Controlla la finestra principale',
    recordingLocallySummary: 'Sevanto sta registrando in locale.',
    processingSummary: 'Elaborazione dell’audio su questo dispositivo.',
    capturedWords: (count) => `${plural(count, 'Acquisita', 'Acquisite')} ${count} ${plural(count, 'parola', 'parole')}.`,
    engineCheckSummary: 'Sevanto deve verificare il motore locale.',
    readySummary: 'La dettatura locale è pronta.',
    phaseChips: { idle: 'Pronto', recording: 'In onda', processing: 'Al lavoro', complete: 'Fatto', blocked: 'Configura', error: 'Azione' },
    phaseSentences: {
      idle: 'Sevanto è pronto',
      recording: 'Sevanto sta registrando',
      processing: 'Sevanto sta trascrivendo',
      complete: 'Sevanto ha finito',
      blocked: 'Sevanto va configurato',
      error: 'Sevanto ha riscontrato un errore',
    },
    needsAttentionSentence: 'Sevanto richiede attenzione.',
  },

  tray: {
    idleLocal: 'Locale · l’audio resta su questo dispositivo',
    idleLocalLocked: 'Locale · Nimbrel bloccato',
    idleNimbrel: 'Nimbrel · le registrazioni vengono inviate',
    recordingNimbrel: 'Registrazione · Nimbrel · invia quando ti fermi',
    processingNimbrel: 'Elaborazione · Nimbrel',
    recordingLocal: 'Registrazione · Locale',
    processingLocal: 'Elaborazione · Locale',
    nextRecordingLocal: 'Prossima registrazione: Locale',
    nextRecordingNimbrel: 'Prossima registrazione: Nimbrel',
  },

  consent: {
    title: 'Inviare le registrazioni per una trascrizione più rapida?',
    body1:
      'Ogni registrazione che avvii mentre è selezionato Nimbrel viene inviata al server di Sevanto, che la passa a fornitori terzi di riconoscimento vocale per produrre la tua trascrizione.',
    body2:
      'Locale tiene l’audio su questo dispositivo. Il tuo dizionario e i tuoi frammenti non vengono inviati, e la cronologia è salvata solo su questo dispositivo.',
    body3: 'Mentre Nimbrel è attivo, il compagno lo mostra e il menu nell’area di notifica indica la modalità.',
    keepLocal: 'Resta su Locale',
    useNimbrel: 'Usa Nimbrel',
    lockInstead: 'Blocca invece Nimbrel',
    onceNote: 'Una volta accettato, non ti verrà più chiesto. Dettagli: Impostazioni › Privacy › Dove va l’audio di Nimbrel.',
  },

  lock: {
    control: 'Blocca Nimbrel',
    lockedShort: 'Bloccato',
    lockedChip: 'Nimbrel bloccato',
    lockedEngineCard: 'Bloccato: sbloccalo in Privacy.',
    lockedSince: (dateText) => (isGiven(dateText) ? `Bloccato dal ${dateText}` : 'Bloccato'),
    bubbleTitle: 'Bloccare Nimbrel?',
    bubbleBody:
      'Mentre è bloccato, Nimbrel non si può selezionare e nessuna registrazione che avvii viene inviata. Puoi sbloccarlo quando vuoi in Impostazioni › Privacy.',
    bubbleNotNow: 'Non ora',
    greyedTitle: 'Nimbrel è bloccato.',
    greyedBody: 'Le registrazioni che avvii mentre è bloccato non vengono mai inviate. Sbloccalo in Impostazioni › Privacy.',
    openPrivacy: 'Apri impostazioni Privacy',
    unlockTitle: 'Sbloccare Nimbrel?',
    unlockBody:
      'Nimbrel torna selezionabile; resta selezionato Locale. Le registrazioni che avvii con Nimbrel vanno al server di Sevanto e da lì a fornitori terzi di riconoscimento vocale.',
    keepLocked: 'Lascialo bloccato',
    unlock: 'Sblocca',
    whyTitle: 'Perché bloccare Nimbrel?',
    whyP1:
      'Sevanto ha due motori. Locale trascrive su questo dispositivo e una registrazione non lo lascia mai. Nimbrel invia ogni registrazione avviata mentre è selezionato al server di Sevanto, che la passa a fornitori terzi di riconoscimento vocale e restituisce la trascrizione.',
    whyP2:
      'Se detti materiale riservato (dati di clienti, documenti di trattative coperti da NDA, note legali o mediche), un solo clic sbagliato su Nimbrel invierebbe la registrazione successiva. Il blocco elimina questa possibilità.',
    whyP3:
      'Mentre è bloccato, Nimbrel appare in grigio e nessun clic o link può spostare le tue registrazioni su di esso. Ogni registrazione che avvii viene trascritta su questo dispositivo; una registrazione già in corso termina con il motore con cui è iniziata.',
    whyP4:
      'La dettatura locale e i controlli automatici degli aggiornamenti non cambiano. Ogni connessione di Sevanto è elencata più sotto in Connessioni.',
    whyP5: 'Per annullare, disattiva questo interruttore. Prima che Nimbrel torni selezionabile, vedrai che cosa cambia sbloccandolo.',
    whyDetails: 'Dettagli: Dove va l’audio di Nimbrel',
  },

  privacy: {
    networkTitle: 'Cosa esce da questo computer',
    networkAudio:
      'La tua voce esce da questo computer solo come registrazione Nimbrel, e solo se quella registrazione è stata avviata mentre Nimbrel era selezionato. Mentre Nimbrel è bloccato, nessuna registrazione che avvii viene inviata; una registrazione già in corso quando blocchi termina come era iniziata.',
    networkRest:
      'Tutto il resto che Sevanto invia è di servizio: controlli degli aggiornamenti, il censimento delle installazioni e, se le attivi, le statistiche di utilizzo. Niente di tutto ciò contiene audio o testo trascritto. Ogni server, che cosa riceve e quando, è elencato qui sotto.',
    clipboard:
      'Per incollare una trascrizione si usano gli appunti: la trascrizione viene messa lì e incollata, e poi resta negli appunti, così puoi incollarla di nuovo tu se l’incolla automatico non è andato a buon fine. Le trascrizioni sono contrassegnate in modo che la cronologia degli appunti di Windows e gli appunti nel cloud le escludano; su macOS fanno lo stesso gli strumenti per gli appunti che seguono la convenzione comune.',
    connectionsTitle: 'Connessioni',
    connectionsDetail: 'l’elenco completo, server per server',
    connectionsIntro:
      'Ogni server che Sevanto può contattare, quando e che cosa riceve. Bloccare Nimbrel cambia solo la riga di Nimbrel. I link che apri si aprono nel browser; non sono connessioni di Sevanto.',
    columns: {
      when: 'Quando',
      carries: 'Che cosa riceve',
      whileLocked: 'Con Nimbrel bloccato',
      safeToBlock: 'Se la tua rete lo blocca',
    },
    connections: [
      {
        purpose: 'Aggiornamenti e modelli vocali',
        host: '{downloadHost}',
        when: 'Un controllo degli aggiornamenti circa cinque secondi dopo l’avvio e poi ogni 24 ore, e i download dei modelli vocali che avvii tu',
        carries:
          'Il controllo degli aggiornamenti invia il nome e la versione del componente di aggiornamento. Il download di un aggiornamento chiede il programma di installazione per la tua piattaforma; il download di un modello chiede solo il file del modello. Nessun ID dispositivo.',
        whileLocked: 'Invariato',
        safeToBlock:
          'Sevanto continua a funzionare senza controlli degli aggiornamenti. I modelli vocali vengono scaricati invece dal servizio pubblico di hosting dei modelli, oppure si possono importare da un file.',
      },
      {
        purpose: 'Statistiche di utilizzo e censimento delle installazioni',
        host: '{appServiceHost}',
        when: 'Una volta alla prima apertura di Sevanto, e quando viene deciso l’accesso al microfono (e all’accessibilità). Le statistiche di utilizzo solo se le attivi.',
        carries:
          'Un ID dispositivo che non ti identifica (un hash), la piattaforma e la versione dell’app; l’ora della prima apertura e l’esito del permesso in una parola (concesso, negato, nessun audio). Gli eventi statistici descrivono come è stata usata l’app, per esempio quale passo della configurazione è stato raggiunto o la durata e il numero di parole di una dettatura; mai audio, testo o nomi di file e app.',
        whileLocked: 'Invariato',
        safeToBlock: 'Sevanto continua a funzionare.',
      },
      {
        purpose: 'Nimbrel',
        host: '{nimbrelHost}',
        when: 'Solo per Nimbrel: per trascrivere una registrazione Nimbrel',
        carries:
          'La registrazione, la sua durata, la sua lingua, il formato audio e lo stile del testo, con l’ID di sessione della richiesta, l’ID di questa installazione, la piattaforma e la versione dell’app.',
        whileLocked:
          'Le registrazioni avviate mentre Nimbrel è bloccato non vengono inviate. Una registrazione Nimbrel già in corso termina come Nimbrel.',
        safeToBlock: 'La dettatura locale continua a funzionare; Nimbrel no.',
      },
      {
        purpose: 'Modelli vocali, fonte di riserva',
        host: '{modelHost}',
        when: 'Solo quando il download di un modello dal server di download non riesce',
        carries: 'Una semplice richiesta di download. Nessun ID dispositivo.',
        whileLocked: 'Invariato',
        safeToBlock: 'Sevanto continua a funzionare. Se anche il server di download non risponde, un modello si può importare da un file.',
      },
      {
        purpose: 'Verifica della connessione',
        host: 'Esegui verifica',
        when: 'Solo quando avvii la verifica della connessione: prova a raggiungere il server degli aggiornamenti, il servizio app e il servizio Nimbrel',
        carries: 'Solo le richieste di prova. Niente su di te o sul tuo lavoro.',
        whileLocked: 'Invariato',
        safeToBlock: 'Niente da bloccare; parte solo quando la avvii tu.',
      },
    ],
    storageTitle: 'Dove si trovano i tuoi dati su questo dispositivo',
    storageIntro: 'Le cartelle che Sevanto sta usando ora su questo computer. «Apri cartella» apre la cartella dei dati di Sevanto.',
    storageIntroDefault: 'Le posizioni standard per questa piattaforma. «Apri cartella» apre la cartella dei dati di Sevanto effettiva.',
    storage: [
      {
        label: 'Cartella dei dati di Sevanto',
        detail: '{dataDir}: l’identificativo dell’installazione, il segnale di riavvio di un aggiornamento e i risultati del controllo grafico',
      },
      {
        label: 'Cronologia locale',
        detail:
          '{historyDb}: le tue trascrizioni; per quanto tempo vengono conservate si imposta in Cronologia locale più sopra. Elimina una voce, o tutte, in Cronologia.',
      },
      { label: 'Modelli locali', detail: '{modelsRoot}: i modelli vocali che hai scaricato' },
      {
        label: 'Registrazione temporanea durante la trascrizione con Locale',
        detail:
          '{workDir}: ogni registrazione viene scritta qui come file audio mentre Locale la trascrive, ed eliminata appena la trascrizione è pronta',
      },
      {
        label: 'Risultati del test hardware',
        detail:
          '{cacheDir}: la velocità con cui questo computer ha eseguito i modelli vocali e il percorso di elaborazione scelto; nessuna registrazione o trascrizione (nella cartella dell’app, non in quella di Sevanto)',
      },
      {
        label: 'Impostazioni dell’interfaccia',
        detail:
          'di solito {webViewDir}: le tue preferenze, compresi dizionario e frammenti, il blocco e il consenso a Nimbrel, nello spazio che il sistema riserva a questa app',
      },
    ],
    openFolder: 'Apri cartella',
    openFolderFailed: 'Impossibile aprire la cartella.',
    audioPathTitle: 'Dove va l’audio di Nimbrel',
    audioPathP1:
      'Una registrazione Nimbrel va al server di Sevanto, che la passa a una catena di fornitori terzi di riconoscimento vocale (attualmente ElevenLabs, poi Groq, poi fal) e restituisce la trascrizione. I termini del dizionario e i frammenti non vengono inviati; la cronologia è salvata solo su questo dispositivo.',
    audioPathP2:
      'Il server di Sevanto non conserva registrazioni né trascrizioni. Ogni fornitore elabora la registrazione secondo le proprie condizioni e i propri tempi di conservazione; Sevanto non verifica in modo indipendente la cancellazione presso alcun fornitore.',
    audioPathP3:
      'Per la via fal, il server di Sevanto chiede una durata di un’ora per l’oggetto audio inviato e chiede a fal di non conservare l’input e l’output della richiesta. Sono richieste fatte dal server di Sevanto; se e quando il fornitore cancelli i dati non è stato verificato in modo indipendente.',
    audioPathP4:
      'Nessuna registrazione avviata mentre Nimbrel è bloccato viene mai inviata. Una registrazione Nimbrel già in corso quando blocchi termina come Nimbrel.',
  },

  onboarding: {
    chooseLocal: 'Locale trascrive su questo dispositivo; l’audio non lo lascia mai.',
    chooseNimbrel: 'Nimbrel invia le registrazioni a fornitori nel cloud per andare più veloce. È facoltativo e si può aggiungere in seguito.',
    launchAtLoginTitle: 'Avviare Sevanto all’accesso?',
    launchAtLoginBody:
      'La tua scorciatoia funziona ogni volta che Sevanto è in esecuzione. Vuoi avviarlo in silenzio in background a ogni accesso? Puoi cambiarlo quando vuoi in Impostazioni › Generali.',
    launchAtLoginMacNote: 'macOS mostrerà per un attimo un avviso che Sevanto è stato aggiunto agli elementi di login.',
    launchAtLoginAccept: 'Avvia all’accesso',
    launchAtLoginDecline: 'Non ora',
  },

  onboardingWizard: {
    stepIndicator: 'Avanzamento della configurazione',
    step: (number) => `Passo ${number} di 4`,
    chooseTitle: 'Scegli il motore',
    setUpLocal: 'Configura Locale',
    setUpNimbrel: 'Configura Nimbrel',
    skipSetup: 'Salta la configurazione',
    continueOn: 'Continua →',
    scanTitle: 'Analisi del computer',
    detecting: 'Rilevamento…',
    scanFailed: 'Analisi dell’hardware non riuscita',
    cpuLine: (cores) => `CPU · ${cores} core`,
    ramLine: (gigabytes) => `RAM · ${gigabytes == null ? 'sconosciuta' : `${gigabytes} GB`}`,
    gpuLine: (name) => `GPU · ${isGiven(name) ? name : 'sconosciuta'}`,
    gpuNotDetected: 'GPU · non rilevata',
    recommendedLead: 'Consigliato:',
    recommendedReason: (reason) => (isGiven(reason) ? `— ${reason}` : '— il miglior equilibrio per il tuo hardware.'),
    modelsUnavailable: (reason) =>
      `I dettagli dei modelli non sono disponibili.${isGiven(reason) ? ` ${reason}` : ''} La configurazione può continuare con l’ID del modello consigliato.`,
    downloadPaused: 'Download in pausa: puoi riprenderlo quando vuoi.',
    technicalDetails: 'Dettagli tecnici',
    working: 'Elaborazione…',
    downloadAndSetUp: 'Scarica e configura',
    resumeDownload: 'Riprendi download',
    trySetupAgain: 'Riprova la configurazione',
    downloadingBusy: 'Download del modello…',
    calibratingBusy: 'Calibrazione rapida in corso…',
    setupFailed: 'Configurazione non riuscita',
    calibrateTitle: 'Calibrazione rapida',
    calibrateSample: 'Prova di cinque secondi in corso…',
    readyTitle: 'Pronto',
    hotkeyTitle: 'Imposta la scorciatoia di dettatura',
    hotkeyIntro:
      'Questa scorciatoia globale avvia e ferma la dettatura da qualsiasi app. Provarla qui sotto richiede l’accesso al microfono.',
    activation: 'Attivazione',
    toggleChoice: 'Premi una volta per avviare, di nuovo per fermare',
    holdChoice: 'Tieni premuto per parlare, rilascia per fermare',
    dictationHotkey: 'Scorciatoia di dettatura',
    testHotkey: 'Prova scorciatoia',
    stopTest: 'Ferma la prova',
    tryDifferentShortcut: 'Prova un’altra scorciatoia',
    didNotWork: 'Non ha funzionato?',
    setUpLater: 'Configura più tardi in Impostazioni',
    hotkeyNote:
      'Questa prova verifica la scorciatoia e la trascrizione con Locale. Poi prova a dettare in un campo di testo di un’altra app. Puoi cambiare la scorciatoia in Impostazioni.',
    testArming: 'Preparazione della scorciatoia…',
    testPreparing: 'Apertura del microfono. Se richiesto, consenti l’accesso al microfono, poi attendi «Registrazione».',
    testRecordingHold:
      'Registrazione. Di’ una breve frase, poi rilascia la scorciatoia per fermare. Questa prova si ferma al massimo dopo 30 secondi.',
    testRecordingToggle: (hotkeyLabel) =>
      `Registrazione. Di’ una breve frase, poi premi di nuovo ${hotkeyLabel} per fermare. Questa prova si ferma al massimo dopo 30 secondi.`,
    testProcessing: 'Trasformazione della registrazione in testo su questo dispositivo…',
    testNoSpeech:
      'La scorciatoia ha funzionato, ma Sevanto non ha sentito parole. Controlla che il microfono sia selezionato e non disattivato, poi di’ una breve frase e riprova.',
    testCaptureFailed:
      'La scorciatoia ha funzionato, ma la registrazione non è riuscita. Controlla il permesso del microfono e il dispositivo di ingresso, poi riprova.',
    testTranscriptionFailed:
      'Registrazione terminata, ma la trascrizione con Locale non è riuscita. Controlla il modello in Impostazioni › Motore, poi riprova.',
    testPassed: 'La scorciatoia funziona e Locale ha riconosciuto le tue parole. Controlla il risultato qui sotto.',
    testUnavailable: (hotkeyLabel) =>
      `Non è stato possibile riservare ${hotkeyLabel}. Potrebbe usarla un’altra app o il sistema. Prova un’altra scorciatoia.`,
    testTimeout: (hotkeyLabel) =>
      `Sevanto non ha rilevato ${hotkeyLabel}. Premila entro 20 secondi dal clic su «Prova scorciatoia». Se ancora non risponde, potrebbe usarla un’altra app o il sistema.`,
    testReadyHold: (hotkeyLabel) => `Tieni premuto ${hotkeyLabel} e parla, poi rilascia per fermare.`,
    testReadyToggle: (hotkeyLabel) => `Premi ${hotkeyLabel} per avviare, poi premi di nuovo per fermare.`,
    testQuote: (text) => `«${text}»`,
    shareTitle: 'Un’ultima cosa',
    shareBody:
      'Vuoi aiutare a migliorare Sevanto? Condividi le statistiche di utilizzo: come viene usata l’app, con un ID dispositivo che non ti identifica. Mai il tuo audio o il tuo testo.',
    share: 'Condividi',
    dontShare: 'Non condividere',
  },

  recordingLimit: {
    stillRecording: 'Registrazione in corso',
    stopsSoon: (count) => `Si ferma tra ${minutes(count)}`,
    pressToStop: (hotkeyLabel) =>
      isGiven(hotkeyLabel) ? `Premi ${hotkeyLabel} per fermare` : 'Fai clic sul microfono in Sevanto per fermare',
    reminderBanner: (hotkeyLabel) =>
      `Sevanto sta ancora registrando. ${isGiven(hotkeyLabel) ? `Premi ${hotkeyLabel} per fermare.` : 'Fai clic sul microfono per fermare.'}`,
    warningBanner: (hotkeyLabel, count) =>
      `Questa registrazione si ferma tra ${minutes(count)}. ${
        isGiven(hotkeyLabel) ? `Premi ${hotkeyLabel} per fermarla ora.` : 'Fai clic sul microfono per fermarla ora.'
      }`,
    stoppedTitle: (count) => `Fermata dopo ${minutes(count)}`,
    stoppedInHistory: 'In Cronologia · non incollata',
    stoppedInWindow: 'Conservata in Sevanto · non incollata',
    stoppedBanner: (count, transcript) => {
      const where =
        transcript === 'history'
          ? ' Il testo è in Cronologia. Non è stato incollato né copiato.'
          : transcript === 'window'
            ? ' Il testo è nella finestra di Sevanto. Non è stato incollato né copiato.'
            : '';
      return `Sevanto ha fermato la registrazione dopo ${minutes(count)}.${where}`;
    },
    dismiss: 'Chiudi',
  },

  dictation: {
    recordingPlaceholderLocal: 'Registrazione in locale. Ferma per trascrivere con il motore sul dispositivo.',
    recordingPlaceholderNimbrel: 'Registrazione per Nimbrel. Ferma per inviare questo audio e ottenere una trascrizione più rapida.',
    stoppingSoon: 'La registrazione si fermerà appena il microfono sarà pronto…',
    transcribingLocal: 'Trascrizione con il motore locale…',
    transcribingNimbrel: 'Trascrizione con Nimbrel…',
    startFailed: 'Impossibile avviare la registrazione dal microfono.',
    noActiveRecording: 'Nessuna registrazione attiva trovata.',
    alreadyRecording: 'È già in corso una dettatura.',
    startWithdrawn: 'La dettatura è stata fermata prima di iniziare.',
    localFailed: 'La dettatura locale non è riuscita. Controlla il permesso del microfono e la configurazione del modello locale, poi riprova.',
    slowLocalPass: 'Questo passaggio locale è stato lento. Passa al profilo Veloce o a un modello più leggero per ridurre l’attesa.',
    nimbrelCompleted: 'Trascrizione con Nimbrel completata.',
    nimbrelBackupRoute: 'Nimbrel ha completato tramite la via di riserva.',
    localCompleted: (profile) => `Trascrizione locale completata con il profilo ${profile}.`,
    localFastFallback: (failedProfile) =>
      `Trascrizione locale completata con il ripiego veloce dopo che il profilo ${failedProfile} non è riuscito.`,
    pastingAndSaving: 'Inserimento e salvataggio…',
    pasting: 'Inserimento…',
    saving: 'Salvataggio…',
    sessionTitle: (timeOfDay) => `Messaggio ${timeOfDay}`,
    pasteFailed: 'Impossibile incollare dagli appunti.',
    copyFailed: 'Impossibile copiare negli appunti.',
    historySaveFailed: 'Impossibile salvare nella cronologia.',
    pasteAndCopyFailed: (pasteError, copyError) => `${pasteError}; anche la copia negli appunti non è riuscita: ${copyError}`,
    pastedStatus: 'Incollato nell’app attiva',
    keptStatus: 'Conservato in Sevanto',
    copiedStatus: 'Copiato negli appunti',
    notDeliveredStatus: 'Trascrizione conservata in Sevanto',
    notDeliveredNotSaved: (copyFailure, saveError) =>
      `La trascrizione è qui, ma incolla/copia non è riuscito (${copyFailure}) e la cronologia non è stata salvata (${saveError}).`,
    notDelivered: (copyFailure) => `La trascrizione è qui, ma non è stato possibile incollarla né copiarla: ${copyFailure}`,
    notSaved: (saveError) => `La trascrizione è pronta, ma la cronologia non è stata salvata: ${saveError}`,
    copiedAfterPasteFailed: (pasteError) =>
      `L’incolla automatico non è riuscito (${pasteError}), quindi Sevanto ha copiato la trascrizione negli appunti.`,
    keptAfterClipboardChange: 'Hai copiato qualcosa mentre Sevanto trascriveva, quindi la trascrizione non è stata incollata.',
    pasteWithHotkey: (hotkeyLabel) => `Premi ${hotkeyLabel} per incollarla.`,
    pasteFromHistory: 'Puoi incollarla da Cronologia.',
    openToCopy: 'Apri Sevanto per copiarla.',
    notCopied: 'La trascrizione è disponibile in Sevanto, ma non è stato possibile copiarla negli appunti.',
    nothingToPaste: 'Non c’è ancora nessuna trascrizione da incollare.',
    pasteLastFailed: 'Impossibile incollare l’ultima trascrizione.',
    lastTranscriptPasted: 'Ultima trascrizione inviata all’app attiva.',
    lastTranscriptCopied: 'Ultima trascrizione copiata negli appunti. Incollala nell’app di destinazione.',
    lastPastedStatus: 'Ultima trascrizione incollata',
    lastCopiedStatus: 'Ultima trascrizione copiata',
  },

  hotkeyRecorder: {
    change: 'Cambia',
    pressKeys: 'Premi i tasti…',
    checking: 'Verifica…',
    modifierRequired: 'Usa Command, Control o Alt insieme a un altro tasto.',
    modifierRequiredPc: 'Usa Ctrl, Alt o Super insieme a un altro tasto.',
    alreadyAssigned: 'Questa scorciatoia è già assegnata.',
    probeRefused: 'Il sistema non ha concesso questa scorciatoia a Sevanto. Provane un’altra.',
    plusKey: 'Il tasto + non può far parte di una scorciatoia, perché + ne unisce i tasti. Scegli un altro tasto.',
  },

  globalShortcuts: {
    unconfirmed: 'Il sistema operativo non ha confermato la registrazione della scorciatoia.',
    registerFailed: 'Impossibile registrare questa scorciatoia globale.',
    nothingRecorded: 'Prima registra una scorciatoia.',
  },

  characters: {
    labels: {
      mimo: 'Compagno MIMO',
      dog: 'Cane dei cartoni',
      cat: 'Gatto dei cartoni',
      iris: 'Compagna Iris',
      marcus: 'Compagno Marcus',
      toto: 'Compagno TOTO',
      byte: 'Compagno BYTE',
      orbit: 'Compagno ORBIT',
      luma: 'Compagna LUMA',
      ink: 'Compagno INK',
      pico: 'Compagno PICO',
      nova: 'Compagna NOVA',
      sage: 'Compagno SAGE',
    },
    families: {
      soft: 'Morbidi e tondi',
      pixel: 'Avventura in pixel',
      minimal: 'Spiriti minimali',
      storybook: 'Libro di fiabe',
      tactile: 'Fatti a mano',
      character: 'Persone',
    },
    reactions: { hello: 'Saluta', listening: 'In ascolto', thinking: 'Pensa', done: 'Festeggia' },
    customAvatarName: 'Avatar personalizzato',
    customAvatarAlt: (name) =>
      isGiven(name) ? `Avatar personalizzato del compagno: ${name}` : 'Avatar personalizzato del compagno',
    customAvatarOption: (name) => `${name} personalizzato`,
    imageAbout: 'La tua immagine originale, conservata su questo dispositivo.',
    characterAbout: 'Un po’ di compagnia, con un carattere tutto suo.',
    reactionsLabel: 'Anteprima delle reazioni del compagno',
    stylesLabel: 'Stili del compagno',
    allStyles: 'Tutti gli stili',
    avatarListLabel: 'Avatar del compagno',
    avatarTooLarge: 'Scegli un’immagine inferiore a 1,5 MB.',
    avatarWrongType: 'Scegli un’immagine PNG, JPG, WebP o GIF.',
    avatarUnreadable: 'Impossibile leggere l’immagine dell’avatar.',
    avatarInvalid: 'Scegli un’immagine PNG, JPG, WebP o GIF inferiore a 1,5 MB.',
    hideCompanion: 'Nascondi il compagno',
    floatingStatus: 'Stato di registrazione fluttuante di Sevanto',
    hiddenUntilNextDictation: 'Compagno fluttuante nascosto fino alla prossima dettatura.',
  },

  nimbrel: {
    couldNotFinish: 'Nimbrel non è riuscito a completare questa registrazione. Riprova, oppure passa a Locale se ti serve subito la trascrizione.',
    retryAdvice: 'Riprova, oppure passa a Locale se ti serve subito la trascrizione.',
    couldNotFinishHestora:
      'Nimbrel non è riuscito a completare questa registrazione. Riprova, oppure passa a Hestora se ti serve subito la trascrizione.',
    retryAdviceHestora: 'Riprova, oppure passa a Hestora se ti serve subito la trascrizione.',
    unreadableAudio: 'Nimbrel non è riuscito a leggere questa registrazione. Prova a registrare di nuovo; se si ripete, passa a Locale.',
    automaticLanguageRefused:
      'Il servizio Nimbrel ha rifiutato il rilevamento automatico della lingua. Aggiorna Sevanto, poi riprova. Passa a Locale se ti serve subito la trascrizione.',
    couldNotFinishWithCode: (code) =>
      `Nimbrel non è riuscito a completare questa registrazione (${code}). Riprova, oppure passa a Locale se ti serve subito la trascrizione.`,
    noTranscript: 'Nimbrel non ha restituito alcuna trascrizione.',
    timedOut: 'Tempo scaduto durante la trascrizione con Nimbrel. Riprova tra un momento.',
  },

  tiers: {
    fast: { name: 'Veloce', sub: 'Più rapido · qualità forse inferiore' },
    medium: { name: 'Medio', sub: 'Consigliato' },
    slow: { name: 'Qualità', sub: 'Il più preciso · può richiedere più tempo' },
  },

  soundThemes: {
    none: { label: 'Disattivati', description: 'Silenzia i suoni di avvio, arresto, successo ed errore.' },
    'drum-warm-conga': { label: 'Conga calda', description: 'Percussioni morbide e nitide, con un corpo medio-basso rotondo.' },
    'water-soft-droplet': { label: 'Goccia morbida', description: 'Gocce d’acqua delicate, brevi e discrete per dettature ripetute.' },
    'bubble-air-pop': { label: 'Bolla d’aria', description: 'Leggeri scoppi di bolle, con attacchi morbidi e poco affaticanti.' },
    'electro-neon-switch': { label: 'Interruttore neon', description: 'Suoni elettronici futuristici per l’interfaccia, dal tono medio.' },
  },

  // ---- The main window's shell and dictation view ----
  mainShell: {
    primaryNav: 'Principale',
    showCompanion: 'Mostra il compagno fluttuante',
    dictationDefaults: 'Impostazioni predefinite della dettatura',
    workbenchLabel: 'Banco di lavoro della dettatura locale',
    quickTips: 'Suggerimenti rapidi',
    transcriptionMode: 'Modalità di trascrizione',
    startDictation: 'Avvia dettatura',
    stopDictation: 'Ferma dettatura',
    liveText: 'Testo della dettatura in tempo reale',
    engineTier: 'Livello del motore',
    advancedTier: 'Avanzato',
    notMeasured: (tierName) => `${tierName} · non misurato`,
    tierButtonLabel: (tierName, modelLabel) => `${tierName}, modello: ${modelLabel}`,
    gpuDetected: (acceleratorName) => `GPU rilevata: ${acceleratorName}`,
    nimbrelReady: 'Nimbrel pronto',
    engineReady: 'Motore pronto',
    engineSetupNeeded: 'Motore da configurare',
    words: (count) => `${count} ${plural(count, 'parola', 'parole')}`,
    characters: (count) => `${count} ${plural(count, 'carattere', 'caratteri')}`,
    readinessSmoothBefore: 'Il tuo computer può eseguire',
    readinessSmoothAfter: 'senza problemi.',
    readinessSlowBefore: 'Il livello consigliato',
    readinessSlowAfter: 'è pronto, ma potrebbe essere lento.',
    readinessAlso: (tierNames) =>
      tierNames.length === 1
        ? `È disponibile anche ${tierNames[0]}.`
        : `Sono disponibili anche ${tierNames.slice(0, -1).join(', ')} e ${tierNames[tierNames.length - 1]}.`,
    readinessOthersSlow: 'Gli altri livelli potrebbero essere lenti su questo hardware.',
    readinessQualitySlow: (tierName) => `${tierName} potrebbe rallentare su questo hardware.`,
    hotkeyDictationFailed: (shortcut) => `Non è stato possibile riservare la scorciatoia di dettatura ${shortcut}.`,
    hotkeyPasteLastFailed: (shortcut) =>
      `Non è stato possibile riservare la scorciatoia ${shortcut} per «Incolla l’ultima trascrizione»: la dettatura resta pronta.`,
    hotkeyAnyFailed: 'Una scorciatoia globale non è disponibile.',
    onboardingTitle: 'Benvenuto in Sevanto',
    onboardingBody: 'Detta ovunque con una sola scorciatoia. Locale tiene l’audio su questo dispositivo.',
    onboardingFinish: 'Inizia a dettare',
  },

  settingsScreen: {
    sectionsLabel: 'Sezioni delle impostazioni',
    modeGroupLabel: 'Modalità di trascrizione predefinita',
    modeLocal: 'Locale',
    modeNimbrel: 'Nimbrel',
    microphoneOpenSettings: 'Apri impostazioni',
    launchAtLoginDescription:
      'Sevanto si apre in silenzio in background quando accedi al desktop, così la scorciatoia di dettatura è pronta quando ti serve.',
    launchAtLoginUnsupported:
      'Sevanto non trova la cartella di configurazione (~/.config), dove il desktop cerca le app da avviare all’accesso. Imposta HOME o XDG_CONFIG_HOME, poi riavvia Sevanto.',
    launchAtLoginChangeFailed: (reason) =>
      isGiven(reason) ? `Impossibile modificare questa impostazione. ${reason}` : 'Impossibile modificare questa impostazione. Riprova.',
    activationLabel: 'Attivazione della dettatura',
    activationToggle: 'Alterna',
    activationHold: 'Tieni premuto',
    hotkeyDictation: 'Dettatura',
    hotkeyPasteLast: 'Incolla l’ultima trascrizione',
    companionShow: 'Mostra il compagno fluttuante',
    companionDisplayLabel: 'Modalità di visualizzazione del compagno',
    companionCardTitle: 'Scheda di stato',
    companionCardBody: 'Pannello di dettatura discreto',
    companionPetTitle: 'Personaggio animato',
    companionPetBody: 'Compagno a fumetti',
    customImageAdd: 'Aggiungi la mia immagine',
    customImageReplace: 'Sostituisci la mia immagine',
    customImageUploadLabel: 'Scegli un avatar personalizzato per il compagno',
    customImageRemove: 'Rimuovi personalizzato',
    customImageFailed: 'Impossibile usare questa immagine come avatar.',
    soundsTitle: 'Suoni della dettatura',
    soundsBody: 'Scegli un tema per i segnali di avvio, arresto, successo ed errore.',
    soundPreview: 'Ascolta',
    soundMuted: 'Disattivati',
    soundPreviewUnavailable: 'L’anteprima dei suoni non è disponibile in questo ambiente.',
    appearanceGroupLabel: 'Modalità di aspetto dell’interfaccia',
  },

  mainWindow: {
    version: (version) => `Versione ${version}`,
    versionPending: 'Versione …',
    enginePending: 'Motore locale …',
    desktopApp: 'App desktop',
    browserPreview: 'Anteprima nel browser',
  },

  mainRoot: {
    checkingEngine: 'Verifica del motore locale…',
    engineSetupHint: 'Scarica o importa un modello locale per avviare la dettatura locale.',
    historyLoadFailed: 'Impossibile leggere la cronologia locale.',
    tierCacheFailed: 'Impossibile leggere la cache dei livelli del motore locale.',
    couldNotRead: (names) => `Impossibile leggere: ${names.join(', ')}.`,
    readNames: {
      engineStatus: 'stato del motore locale',
      models: 'modelli locali',
      hardwareProfile: 'profilo hardware',
      permissions: 'permessi',
    },
    settingsSaveFailed: (detail) =>
      isGiven(detail)
        ? `Non è stato possibile salvare le impostazioni: ${detail}`
        : 'Non è stato possibile salvare le impostazioni. Lo spazio di archiviazione potrebbe essere pieno.',
    hotkeys: {
      notRegistered: 'Non registrata',
      webPreviewOnly: 'Solo anteprima web',
      completeSetup: 'Completa la configurazione per attivare le scorciatoie',
      noneConfigured: 'Nessuna scorciatoia configurata',
      registering: 'Registrazione delle scorciatoie…',
      dictationUnavailable: 'Scorciatoia di dettatura non disponibile',
      ready: (shortcut) => `${shortcut} pronta`,
      readyPasteLastUnavailable: (shortcut) => `${shortcut} pronta · «Incolla l’ultima trascrizione» non disponibile`,
      pasteLastUnavailable: (shortcut) =>
        `La scorciatoia ${shortcut} per «Incolla l’ultima trascrizione» non è disponibile. La dettatura resta pronta.`,
      registrationFailed: 'Registrazione della scorciatoia non riuscita',
      registrationFailedFallback: 'Impossibile registrare le scorciatoie globali.',
    },
    companion: {
      syncFailed: 'Impossibile sincronizzare il compagno fluttuante.',
      windowUnavailable: 'La finestra del compagno fluttuante non è disponibile.',
      showFailed: 'Impossibile mostrare il compagno fluttuante.',
    },
    engine: {
      downloadPaused: 'Download in pausa: riprendilo quando vuoi dall’elenco dei modelli.',
      switchTierFailed: 'Impossibile cambiare livello.',
      activateTierFailed: 'Impossibile attivare il livello.',
      installModelFirst: 'Prima installa un modello scegliendo un livello qui sotto.',
      rerunFailed: 'Nuova misurazione non riuscita.',
      modelDeleted: 'Modello locale eliminato.',
      modelDownloaded: 'Modello locale scaricato e selezionato.',
      modelSelected: 'Modello locale selezionato.',
      modelOperationFailed: 'Operazione sul modello locale non riuscita.',
      importPathMissing: 'Inserisci il percorso di un file di modello locale da importare.',
      modelImported: 'Modello locale importato e selezionato.',
      importFailed: 'Importazione del modello locale non riuscita.',
      modelBusy: 'È ancora in corso un’altra operazione sui modelli. Riprova quando sarà finita.',
      permissionPaneOpened: 'Impostazioni di sistema aperte. Usa «Aggiorna stato locale» dopo aver concesso il permesso.',
      permissionPaneFailed: 'Impossibile aprire le impostazioni di sistema.',
    },
    history: {
      cleared: 'Cronologia locale cancellata.',
      clearIncomplete: 'La cronologia non è stata cancellata del tutto. Riavvia Sevanto e riprova.',
      clearFailed: 'Impossibile cancellare la cronologia locale.',
      deleted: 'Messaggio eliminato.',
      deleteFailed: 'Impossibile eliminare il messaggio.',
      rawTranscript: 'Trascrizione grezza',
      finalText: 'Testo finale',
      copyEmpty: (name) => `${name}: vuoto.`,
      copiedStatus: (name) => `${name}: copiato`,
      copiedMessage: (name) => `${name}: copiato negli appunti.`,
      copyFailed: (name) => `Impossibile copiare: ${name.toLowerCase()}.`,
      noFinalText: 'Questo messaggio della cronologia non ha un testo finale da incollare.',
      pastedStatus: 'Messaggio della cronologia incollato',
      copiedInsteadStatus: 'Messaggio della cronologia copiato',
      pastedMessage: 'Messaggio della cronologia incollato.',
      copiedInsteadMessage: 'Messaggio della cronologia copiato negli appunti.',
      pasteFailed: 'Impossibile incollare il messaggio della cronologia.',
    },
    supportSubject: 'Richiesta di assistenza Sevanto',
    supportFailed: 'Impossibile aprire l’e-mail di assistenza.',
  },

  preview: {
    needsDesktop: 'Questa azione richiede l’app desktop.',
    refusals: {
      openPermissionSettings: 'Aprire le impostazioni dei permessi di sistema richiede l’app desktop.',
      openExternalUrl: 'Aprire link esterni richiede un browser o l’app desktop.',
      benchmarkTier: 'La misurazione richiede l’app desktop.',
      selectQuorvelModel: 'La selezione del modello Quorvel richiede l’app desktop.',
      downloadQuorvelModel: 'Il download del modello Quorvel richiede l’app desktop.',
      importQuorvelModel: 'L’importazione del modello Quorvel richiede l’app desktop.',
      deleteQuorvelModel: 'L’eliminazione del modello Quorvel richiede l’app desktop.',
      transcribeWithQuorvel: 'Quorvel richiede l’app desktop.',
      requestNimbrelTranscription: 'La trascrizione Nimbrel nativa richiede l’app desktop.',
      installUpdate: 'Installare gli aggiornamenti richiede l’app desktop.',
      setLaunchAtLogin: '«Avvia all’accesso» richiede l’app desktop.',
      openDataFolder: 'Aprire la cartella dei dati richiede l’app desktop.',
      showInFolder: 'Mostrare un file nella sua cartella richiede l’app desktop.',
    },
    quorvelSetupHint: 'Apri Sevanto.app, poi scarica o importa un modello locale in Impostazioni › Motore.',
    hardwareReason: 'L’anteprima nel browser stima soltanto questo dispositivo; l’app desktop lo misura.',
    connectionCheck: 'La verifica della connessione è disponibile solo nell’app desktop.',
    copyBlocked: 'L’anteprima nel browser ha bloccato la copia negli appunti. Usa l’app desktop o concedi il permesso per gli appunti.',
    copyUnavailable: 'La copia negli appunti non è disponibile in questa anteprima.',
    noWindowToDrag: 'Nell’anteprima nel browser non c’è una finestra da trascinare.',
    sampleTranscript: 'Ricordami di mandare i numeri del trimestre a Dana entro venerdì.',
    models: {
      tiny: { label: 'Tiny', useCase: 'Test rapido / computer molto vecchi', speed: 'La più veloce', quality: 'Bassa',
        notes: 'Da usare solo per provare i permessi e il flusso completo.' },
      base: { label: 'Base', useCase: 'Dettature brevi ultrarapide', speed: 'Molto veloce', quality: 'Essenziale',
        notes: 'Buono per prove di fattibilità rapide; più debole su nomi e lingue miste.' },
      small: { label: 'Small', useCase: 'Dettatura predefinita di Quorvel', speed: 'Veloce', quality: 'Buona',
        notes: 'Il miglior primo modello locale per provare la dettatura con poche risorse.' },
      'medium-q5_0': { label: 'Medium Q5', useCase: 'Dettature più lunghe, precisione maggiore anche su CPU', speed: 'Moderata',
        quality: 'Migliore', notes: 'Modello quantizzato per una dettatura locale migliore senza occupare molta memoria.' },
      'large-v3-turbo-q5_0': { label: 'Large v3 Turbo Q5', useCase: 'Dettatura locale consigliata per hardware di fascia alta', speed: 'Moderata',
        quality: 'Alta', notes: 'Il miglior equilibrio per una dettatura locale solida su Apple Silicon e su computer Windows capaci.' },
      'large-v3-turbo': { label: 'Large v3 Turbo', useCase: 'Trascrizione rapida di alta qualità', speed: 'Più lenta', quality: 'Alta',
        notes: 'Veloce e solido, ma ridotto per la velocità; non è l’opzione Whisper più precisa.' },
      'large-v3': { label: 'Large v3', useCase: 'Trascrizione locale più precisa', speed: 'La più lenta', quality: 'Massima',
        notes: 'Da usare quando la qualità conta più di disco, memoria e latenza.' },
    },
  },

  updates: {
    checkingStatus: 'Ricerca di aggiornamenti…',
    upToDateStatus: 'Hai la versione più recente.',
    availableStatus: (version) => `L’aggiornamento ${version} è pronto.`,
    installingStatus: 'Download e installazione dell’aggiornamento…',
    restartingStatus: 'Riavvio di Sevanto per completare l’aggiornamento…',
    unreachable: 'Impossibile raggiungere il server degli aggiornamenti.',
    checkFailed: 'Controllo degli aggiornamenti non riuscito.',
    installFailed: 'Installazione non riuscita.',
    button: {
      checkLabel: 'Cerca aggiornamenti',
      checkTooltip: 'Cerca aggiornamenti di Sevanto',
      checkingLabel: 'Ricerca…',
      checkingTooltip: 'Ricerca di aggiornamenti di Sevanto',
      checkingAccessible: 'Ricerca di aggiornamenti',
      upToDateLabel: 'Aggiornato',
      upToDateTooltip: 'Cerca di nuovo aggiornamenti di Sevanto',
      availableLabel: (version) => `Aggiorna a ${version}`,
      availableTooltip: (version) => `Installa Sevanto ${version} e riavvia`,
      installingLabel: 'Installazione…',
      installingTooltip: 'Download e installazione dell’aggiornamento',
      installingAccessible: 'Installazione dell’aggiornamento',
      restartingLabel: 'Riavvio…',
      restartingTooltip: 'Riavvio di Sevanto per completare l’aggiornamento',
      restartingAccessible: 'Riavvio di Sevanto',
      retryLabel: 'Riprova l’aggiornamento',
      retryAccessible: 'Riprova il controllo degli aggiornamenti',
    },
    banner: {
      ready: (version) => `Sevanto ${version} è pronto.`,
      notThisVersion: 'Non questa versione',
      installAndRestart: 'Installa e riavvia',
      dismiss: 'Chiudi',
      installing: 'Download e installazione dell’aggiornamento…',
      restarting: 'Riavvio di Sevanto per completare l’aggiornamento…',
    },
    supportQuestion: 'Qualcosa non funziona come dovrebbe? Scrivici.',
    contactSupport: 'Contatta l’assistenza',
    currentVersion: 'Versione attuale',
    versionNumber: (version) => `v${version}`,
    checkForUpdates: 'Cerca aggiornamenti',
    installAndRestartVersion: (version) => `Installa e riavvia ${version}`,
    footnote:
      'Sevanto controlla una volta all’avvio e poi ogni 24 ore. La richiesta contiene solo la versione dell’app e i dati della piattaforma.',
  },

  connectionCheck: {
    title: 'Verifica della connessione',
    lead: 'Usala quando gli aggiornamenti o Nimbrel funzionano con un hotspot ma non con il Wi-Fi dell’ufficio o la VPN.',
    run: 'Esegui verifica',
    running: 'Verifica…',
    failed: 'Verifica della connessione non riuscita.',
    works: 'Funziona',
    needsHelp: 'Serve aiuto',
  },

  privacySection: {
    statisticsNote:
      'Disattivate per impostazione predefinita. La condivisione riguarda solo come usi Sevanto, mai audio o testo, con un ID dispositivo che non ti identifica. Il censimento delle installazioni viene inviato in ogni caso ed è elencato in Connessioni.',
    clipboardLinux:
      'Per incollare una trascrizione si usano gli appunti: la trascrizione viene messa lì e incollata, e poi resta negli appunti, così puoi incollarla di nuovo tu se l’incolla automatico non è andato a buon fine. Le trascrizioni portano il contrassegno per i gestori di password, così i gestori degli appunti che lo rispettano, come Klipper, le escludono dalla loro cronologia.',
    keystrokesMissing:
      'Sevanto incolla inviando la combinazione di tasti per incollare, che richiede una sessione X11 il cui server offra l’estensione XTEST e il programma xdotool installato. Uno dei due manca; fino ad allora le trascrizioni vengono copiate e puoi incollarle tu.',
    appVersion: 'Versione dell’app',
    version: 'Versione',
  },

  failures: {
    somethingWentWrong: 'Qualcosa è andato storto.',
    unexpectedAnswer: (command, detail) => `L’app desktop ha risposto a ${command} con un valore inatteso (${detail}).`,
    unexpectedPayload: (event, detail) => `L’evento ${event} è arrivato con un contenuto inatteso (${detail}).`,
    listeningFailed: (event, reason) => `Ascolto di ${event} non riuscito: ${reason}`,
    soundAssetFailed: (status) => `Impossibile caricare il suono: ${status}`,
    noRandomUuid: 'Questa vista web non offre UUID casuali.',
    noSha256: 'Questa vista web non offre il digest SHA-256.',
    wavExpected: 'Quorvel si aspetta una registrazione WAV. Riavvia la registrazione in modalità solo Locale.',
  },

  historyView: {
    searchLabel: 'Cerca nella cronologia locale',
    exportAll: 'Esporta tutta la cronologia in Markdown',
    clearAll: 'Cancella la cronologia locale',
    confirmLabel: 'Conferma la cancellazione della cronologia locale',
    confirmTitle: 'Eliminare tutta la cronologia locale?',
    confirmBody: 'Ogni dettatura locale salvata verrà rimossa da questo dispositivo.',
    cancel: 'Annulla',
    deleteAll: 'Elimina tutto',
    deleting: 'Eliminazione',
    noMatch: 'Nessuna dettatura locale corrisponde alla ricerca.',
    empty: 'Ancora nessuna dettatura locale.',
    rawSaved: 'testo grezzo salvato',
    copyRaw: 'Copia la trascrizione grezza',
    copyFinal: 'Copia il testo finale',
    exportEntry: 'Esporta in Markdown',
    pasteFinal: 'Incolla il testo finale',
    deleteEntry: 'Elimina messaggio',
    exported: (name, folder) => `${name} esportato in ${folder}.`,
    exportFailed: (name, reason) => `Impossibile esportare ${name}: ${reason}`,
    showInFolder: 'Mostra nella cartella',
  },

  dictionaryView: {
    dictionaryTitle: 'Dizionario locale',
    termLabel: 'Termine del dizionario',
    termPlaceholder: 'Supabase, Giulia Esposito, kubectl…',
    addTerm: 'Aggiungi termine',
    termExists: 'Questo termine esiste già.',
    example: 'Esempio',
    termExample: 'mantiene corretta la grafia di nomi di prodotti e termini tecnici.',
    removeTermTitle: 'Rimuovi termine',
    removeTermLabel: (term) => `Rimuovi il termine ${term} dal dizionario`,
    noTerms: 'Ancora nessun termine nel dizionario locale.',
    snippetsTitle: 'Frammenti locali',
    triggerLabel: 'Attivatore del frammento',
    triggerPlaceholder: 'il mio link al calendario',
    replacementLabel: 'Sostituzione del frammento',
    replacementPlaceholder: 'https://…',
    add: 'Aggiungi',
    triggerExists: 'Questo attivatore esiste già.',
    incomplete: 'Inserisci sia l’attivatore sia la sostituzione.',
    expandsTo: 'diventa',
    snippetExample: 'https://cal.example.com/me/30min',
    remove: 'Rimuovi',
    removeSnippetLabel: (trigger) => `Rimuovi il frammento ${trigger}`,
    noSnippets: 'Ancora nessun frammento locale.',
  },

  companionWindow: {
    stop: 'Ferma',
    hotkey: 'Scorciatoia',
    hide: 'Nascondi',
    showMain: 'Mostra Sevanto',
    settings: 'Impostazioni',
    dismiss: 'Chiudi',
  },

  companionLibrary: {
    movementLabel: 'Movimento dei compagni integrati',
    motions: { quiet: 'Calmo', natural: 'Naturale', lively: 'Vivace', off: 'Fermo' },
    movementNote:
      'Il movimento segue lo stato della dettatura e rispetta l’impostazione di movimento ridotto del sistema. Le animazioni caricate mantengono la propria riproduzione.',
    builtInTitle: 'Compagni integrati',
    builtInCount: '13 personaggi · 6 stili',
    myImage: 'La mia immagine',
    storedLocally: 'Salvata in locale',
    custom: 'Personalizzato',
    bringYourOwn: 'Porta il tuo personaggio. Di solito un’immagine trasparente rende meglio.',
    imageRules:
      'PNG, JPG, WebP o GIF · fino a 1,5 MB. Il compagno fluttuante la mostra in un cerchio: le foto lo riempiono, i ritagli con sfondo trasparente ci stanno per intero. Le GIF mantengono l’animazione. Cambiare compagno non rimuove la tua immagine. Caricarne un’altra sostituisce questa.',
  },

  chips: {
    engineDetail: (engine, detail) => `${engine}: ${detail}`,
  },

  captureHint: {
    tapMicOrPress: (key) => `Tocca il microfono o premi ${key}.`,
  },
};
