// French, addressing the user as "vous". French typography: a no-break space
// before ? ! : ; and inside « ».
import type { InterfaceTexts } from '../InterfaceTexts';
import { isGiven, pluralPicker } from '../textArguments';

const plural = pluralPicker('fr');
const minutes = (count: number) => `${count} ${plural(count, 'minute', 'minutes')}`;

export const fr: InterfaceTexts = {
  dictationTitle: 'Dictée privée.',
  nimbrelDictationTitle: 'Dictée Nimbrel.',
  promise: 'Local garde l’audio sur cet appareil. Nimbrel envoie l’audio à des services de transcription dans le cloud pour aller plus vite.',
  autoLanguage: 'Langue auto',
  autoLanguageTitle: 'La langue parlée est détectée automatiquement.',
  displayLanguage: 'Langue de l’interface',
  settingsDisplayTitle: 'Langue de l’interface',
  settingsDisplayDescription: 'Ne change que la langue de l’interface.',
  settingsSpeechTitle: 'Langue parlée',
  settingsSpeechDescription:
    'La détection automatique convient à la plupart des gens. Choisissez une langue si Sevanto se trompe souvent, par exemple avec des phrases courtes ou quand vous mélangez les langues.',
  settingsSpeechAuto: 'Détection automatique',
  settingsSpeechFixedNote:
    'Avec une langue fixe, les termes de votre dictionnaire sont aussi transmis au modèle vocal local comme indices.',
  speechLanguageTitle: (languageName) => `Langue parlée : ${languageName}`,

  nav: {
    dictation: 'Dictée',
    history: 'Historique',
    dictionary: 'Dictionnaire',
    settings: 'Réglages',
  },

  views: {
    dictation: 'Dictée',
    history: 'Historique local',
    dictionary: 'Dictionnaire et extraits',
    settings: 'Réglages',
  },

  settingsSections: {
    engine: 'Moteur',
    appearance: 'Général',
    hotkeys: 'Raccourcis',
    companion: 'Compagnon',
    updates: 'Mises à jour et assistance',
    privacy: 'Confidentialité',
  },

  appearanceSettings: {
    title: 'Apparence',
    liquidGlass: 'Liquid Glass',
    liquidGlassDescription: 'Commandes claires et givrées, avec une légère profondeur.',
    midnight: 'Midnight',
    midnightDescription: 'L’interface sombre d’origine, pour travailler dans la pénombre.',
  },

  launchAtLogin: {
    label: 'Ouvrir à la connexion',
    descriptionMac:
      'Sevanto s’ouvre discrètement en arrière-plan quand vous vous connectez à votre Mac ; le raccourci de dictée est ainsi prêt quand vous en avez besoin.',
    descriptionWindows:
      'Sevanto s’ouvre discrètement en arrière-plan quand vous vous connectez à Windows ; le raccourci de dictée est ainsi prêt quand vous en avez besoin.',
    requiresApproval: 'En attente de votre accord dans Réglages Système › Ouverture.',
    openLoginItems: 'Ouvrir les éléments d’ouverture',
    disabledByWindows: 'Cette option est désactivée dans Applications de démarrage. Activez-la là-bas pour continuer.',
    openStartupApps: 'Ouvrir Applications de démarrage',
    needsApplicationsFolder: 'Placez d’abord Sevanto dans votre dossier Applications, puis activez cette option.',
    unsupported: 'Nécessite macOS 13 ou ultérieur.',
    changeFailed: 'Impossible de modifier ce réglage. Veuillez réessayer.',
  },

  microphone: {
    title: 'Micro',
    description: 'Sevanto enregistre avec ce micro. S’il n’est pas branché, le micro par défaut du système est utilisé.',
    systemDefault: (deviceName) => (isGiven(deviceName) ? `Par défaut du système (${deviceName})` : 'Par défaut du système'),
    notConnected: (deviceName) => `${deviceName} (non branché)`,
    refresh: 'Actualiser la liste',
    test: 'Tester le micro',
    testing: 'Écoute pendant 3 secondes — dites quelque chose.',
    testPassed: 'Son détecté.',
    testFailed: 'Aucun son détecté. Vérifiez le micro, et que Sevanto a le droit de l’utiliser.',
    fallback: (missingName, usedName) =>
      `${missingName} n’est pas branché ; Sevanto a donc utilisé ${isGiven(usedName) ? usedName : 'le micro par défaut du système'}.`,
    disconnected: (deviceName) =>
      `Le micro ${deviceName} a été débranché pendant l’enregistrement. Rebranchez-le, ou choisissez-en un autre dans Réglages › Moteur, puis réessayez.`,
    pageSetupTimedOut: 'La préparation du micro a expiré. Ouvrez Sevanto, autorisez l’accès au micro, puis réessayez.',
    pageCaptureUnavailable: 'L’enregistrement du micro n’est pas disponible dans ce navigateur.',
  },

  localEngine: {
    couldNotStart:
      'Le moteur local n’a pas pu démarrer, car un fichier dont il a besoin est manquant. Réinstallez Sevanto depuis le site de Sevanto, puis réessayez.',
  },

  enginePanel: {
    sectionLabel: 'Moteur local',
    recommendedTitle: 'Recommandé pour votre matériel',
    hardwareLine: (cores, ram) => `${cores} ${plural(cores, 'cœur', 'cœurs')} · ${ram}`,
    ram: (gigabytes) => `${gigabytes} Go de RAM`,
    ramUnknown: 'RAM inconnue',
    rerun: 'Relancer le calibrage',
    measuring: 'Mesure en cours…',
    refresh: 'Actualiser l’état',
    wizard: 'Utiliser plutôt l’assistant de configuration →',
    cancel: 'Annuler',
    continue: 'Continuer',
    download: 'Télécharger',
    slowTitle: (tierName) => `${tierName} risque d’être lent`,
    slowBody: (modelId, factor, seconds) =>
      `${modelId} pourrait prendre environ ${factor}× le temps réel sur votre matériel. 30 secondes d’audio peuvent demander ${seconds} secondes ou plus. Continuer ?`,
    downloadTierTitle: (tierName) => `Télécharger ${tierName} ?`,
    downloadTierBody: (modelId, sizeLabel) => `Ce niveau nécessite ${modelId} (${sizeLabel}). Le télécharger et l’utiliser ?`,
    sizeUnknown: 'taille inconnue',
    tierName: (tierName, tierLine) => `Niveau ${tierName} — ${tierLine}`,
    active: '● Actif',
    tierDownload: '↓ Télécharger',
    maySlow: '⚠ peut être lent',
    downloadingOverlay: 'Téléchargement…',
    downloadingModel: (label) => `Téléchargement de ${label}…`,
    cancelDownload: 'Annuler le téléchargement',
    cancelling: 'Annulation…',
    viaBackup: 'via le serveur de secours',
    underMinuteLeft: 'moins d’une minute restante',
    minutesLeft: (count) => `environ ${count} min ${plural(count, 'restante', 'restantes')}`,
    smallerOffer: (label, sizeLabel) => `Problème de réseau ? Essayez plutôt le modèle plus léger ${label} (${sizeLabel}).`,
    downloadModel: (label) => `Télécharger ${label}`,
    catalogTitle: 'Avancé — catalogue complet des modèles',
    installed: 'Installé',
    selectedSuffix: 'Sélectionné',
    tierLine: (names) => `Niveau : ${names}`,
    notAssigned: 'Associé à aucun niveau actuel',
    select: 'Choisir',
    selected: 'Choisi',
    delete: 'Supprimer',
    deleting: 'Suppression',
    downloading: 'Téléchargement',
    deleteTitle: (label) => `Supprimer ${label} ?`,
    deleteBody:
      'Le fichier du modèle local sera supprimé de cet ordinateur. Vous pourrez le télécharger ou l’importer de nouveau plus tard.',
    importModel: 'Modèle à importer',
    importPath: 'Chemin du fichier du modèle',
    importPathPlaceholder: '/chemin/vers/ggml-small.bin',
    import: 'Importer',
    chooseFile: 'Choisir un fichier…',
  },

  historyRetention: {
    title: 'Historique local',
    description: 'Les transcriptions ne sont enregistrées que sur cet ordinateur. Choisissez combien de temps Sevanto les conserve.',
    keep100: 'Garder les 100 dernières',
    days30: 'Supprimer après 30 jours',
    days30Note: 'S’applique aussi aux entrées existantes.',
    off: 'Ne pas garder d’historique',
    offNote:
      'Les nouvelles transcriptions ne sont pas enregistrées. Le raccourci Coller la dernière transcription fonctionne jusqu’à ce que vous quittiez Sevanto. Les entrées déjà présentes dans l’Historique y restent jusqu’à ce que vous les y supprimiez.',
    viewNotice:
      'L’historique est désactivé. Les nouvelles transcriptions ne sont pas enregistrées. Modifiez cela dans Réglages › Confidentialité.',
    viewEmpty: 'L’historique est désactivé.',
  },

  settingsText: {
    engineLocalBody: 'Local garde l’audio sur cet appareil.',
    engineNimbrelBody: 'Nimbrel envoie l’audio à des services de transcription dans le cloud pour aller plus vite.',
    localModelSetupTitle: 'Configuration du modèle local',
    localModelSetupBody: 'Choix du modèle et calibrage du matériel pour une dictée privée sur l’appareil.',
    privateBadge: 'Privé',
    textCleanupTitle: 'Nettoyage du texte',
    textCleanupBody: 'S’applique après la transcription, en mode Local comme en mode Nimbrel.',
    autoPolish: 'Peaufinage automatique',
    spokenPunctuation: 'Ponctuation dictée',
    removeFillers: 'Supprimer les mots de remplissage',
    smartCapitalization: 'Majuscules intelligentes',
    localByDefaultTitle: 'Local par défaut',
    shareUsageStats: 'Partager les statistiques d’utilisation',
    shareUsageStatsBody:
      'Désactivé tant que vous ne l’activez pas. Ne porte que sur l’usage de Sevanto, jamais sur votre audio ou votre texte, avec un identifiant d’appareil qui ne vous nomme pas. Le recensement des installations est envoyé dans tous les cas ; il figure sous Connexions.',
    permissions: {
      microphone: {
        label: 'Micro',
        requirement: 'Requis',
        description: 'Enregistre l’audio de la dictée quand vous lancez une dictée Local ou Nimbrel.',
      },
      accessibility: {
        label: 'Accessibilité',
        requirement: 'Recommandé',
        description: 'Permet à Sevanto de gérer le collage et de garder fiables les raccourcis de dictée globaux.',
      },
      pasteAutomation: {
        label: 'Collage automatique',
        requirement: 'Facultatif',
        description:
          'Insère la transcription finale dans l’application active. Si ce n’est pas possible, la transcription reste disponible dans Sevanto.',
      },
      status: {
        granted: { label: 'Prêt', detail: 'Le système d’exploitation indique que cette autorisation est accordée.' },
        notRequired: { label: 'Non requis', detail: 'Ce système ne demande pas cette autorisation.' },
        clipboardOnly: {
          label: 'Copie seule',
          detail: 'Sevanto peut copier localement, mais le collage automatique direct n’est pas disponible ici.',
        },
        webPreview: {
          label: 'Aperçu seul',
          detail: 'Cet état provient de l’aperçu dans le navigateur, pas de l’application de bureau installée.',
        },
        denied: {
          label: 'Autorisation requise',
          detail: 'Activez cette autorisation dans les réglages du système avant d’utiliser la fonction concernée.',
        },
        notDetermined: {
          label: 'Vérification système requise',
          detail: 'Sevanto n’a pas encore reçu d’état d’autorisation confirmé par le système.',
        },
        notVerified: {
          label: 'Non vérifié',
          detail: 'Cliquez sur « Actualiser l’état local » après avoir accordé les autorisations dans les réglages du système.',
        },
      },
      openSettings: 'Ouvrir les réglages',
      refresh: 'Actualiser l’état local',
    },
  },

  workbench: {
    startStopDictation: 'Lancer / arrêter la dictée',
    holdAndSpeak: 'Maintenir et parler',
    pasteLastTranscript: 'Coller la dernière transcription',
    resumeFromHistory: 'Reprendre depuis l’historique',
    hestora: 'Hestora',
    hestoraShort: 'L’audio reste ici',
    nimbrel: 'Nimbrel',
    nimbrelShort: 'Envoi pour la vitesse',
    localReady: 'Hestora est prêt',
    cloudReady: 'Nimbrel est prêt',
    finishingPreviousDictation: 'Fin de la dictée précédente…',
    sessionRecordingNimbrel: 'Enregistrement en cours : Nimbrel · envoyé à l’arrêt',
    sessionProcessingNimbrel: 'Enregistrement en cours : Nimbrel · transcription dans le cloud',
    sessionRecordingLocal: 'Enregistrement en cours : Local · reste sur cet appareil',
    sessionProcessingLocal: 'Enregistrement en cours : Local · transcription sur cet appareil',
    nextRecordingLocal: 'Prochain enregistrement : Local',
    nextRecordingNimbrel: 'Prochain enregistrement : Nimbrel',
    localDetail: 'L’audio reste sur cet appareil.',
    cloudDetail: 'Envoie l’audio pour une transcription plus rapide.',
    transcriptPlaceholder: 'Votre transcription apparaîtra ici.',
    localSetupTitle: 'Configuration locale actuelle',
    localSetupSpeed: 'Vitesse/qualité',
    localSetupModel: 'Modèle',
    localSetupProcessing: 'Traitement',
    localSetupRunsOn: 'Tourne sur',
    localSetupDevice: 'cet appareil',
    engineMetalGpu: 'GPU Metal actif',
    engineVulkanGpu: 'GPU Vulkan actif',
    engineCpu: 'Optimisé pour le CPU',
    engineGpuDetectedCpuActive: 'GPU détecté, CPU actif',
    engineGpuCheckNeeded: 'GPU détecté, testé à la configuration',
    localProfileFast: 'Rapide',
    localProfileBalanced: 'Équilibré',
    localProfileQuality: 'Qualité',
  },

  diagnostics: {
    appService: {
      label: 'Service d’application Sevanto (statistiques d’utilisation et recensement des installations)',
      ok: 'Sevanto peut joindre le service d’application Sevanto.',
      okDetail:
        'Les statistiques d’utilisation, si vous les activez, et le recensement des installations sont envoyés à {appServiceHost}.',
      refused: 'Le service d’application Sevanto a répondu, mais n’a pas autorisé la requête.',
      refusedDetail: (statusCode) =>
        `Demandez à votre service informatique d’autoriser {appServiceHost} pour Sevanto.${statusCode == null ? '' : ` Statut du serveur : ${statusCode}.`}`,
      timeout: 'Aucune réponse avant l’expiration du test. Ce réseau bloque peut-être Sevanto.',
      connect: 'Sevanto n’a pas pu se connecter depuis ce réseau.',
      other: 'Sevanto n’a pas pu terminer ce test de connexion.',
      failedDetail: 'Demandez à votre service informatique d’autoriser Sevanto à joindre {appServiceHost} en HTTPS.',
    },
    itNote:
      'Si le test échoue seulement au travail, demandez à votre service informatique d’autoriser Sevanto à joindre {webHost}, {downloadHost}, {appServiceHost} et {nimbrelHost}.',
    checkIntro:
      'Vérifie si ce réseau permet à Sevanto de joindre les mises à jour, le service d’application Sevanto (statistiques d’utilisation et recensement des installations) et le service Nimbrel. Aucun audio n’est envoyé.',
  },

  updatesPanel: {
    localEngineNotReady: 'Nimbrel est prêt, mais le moteur local n’est pas encore configuré.',
    useNimbrelInstead: 'Utiliser Nimbrel à la place',
    accountPrivacyNote:
      'Local garde l’audio sur cet appareil. Nimbrel n’envoie un enregistrement que s’il a été lancé alors que Nimbrel était sélectionné.',
  },

  banners: {
    hotkeyRetry: 'Réessayer',
    hotkeySetShortcut: 'Définir un raccourci qui fonctionne',
  },

  companion: {
    engineLocal: 'Local',
    engineNimbrel: 'Nimbrel',
    engineLocalLocked: 'Local · Nimbrel verrouillé',
    recordingNimbrel: 'Nimbrel · envoyé à l’arrêt',
    recordingLocal: 'Local · reste sur cet appareil',
    processingNimbrel: 'Traitement · Nimbrel',
    processingLocal: 'Traitement · Local',
    nextRecordingLocal: 'Prochain enregistrement : Local',
    nextRecordingNimbrel: 'Prochain enregistrement : Nimbrel',
    blockedLocalSetup: 'Configuration locale requise',
    listening: 'À l’écoute',
    transcribing: 'Transcription',
    pasted: 'Collé',
    copiedPressToPaste: (pasteKeys) => `Copié — appuyez sur ${pasteKeys} pour coller`,
    keptInSevanto: 'Gardé dans Sevanto',
    transcriptReady: 'Transcription prête',
    nimbrelNeedsAction: 'Nimbrel demande une action',
    microphoneDisconnected: 'Micro débranché',
    microphoneNeedsAccess: 'Le micro a besoin d’un accès',
    needsAttention: 'Action requise',
    standingBy: 'En attente',
    hotkeyToStop: (hotkey) => `${hotkey} pour arrêter`,
    hotkeyToRecord: (hotkey) => `${hotkey} pour enregistrer`,
    waitingForMicrophone: 'En attente du micro',
    nimbrelWorking: 'Nimbrel travaille',
    localWorking: 'Le moteur local travaille',
    wordsSaved: (count) => `${count} ${plural(count, 'mot gagné', 'mots gagnés')}. Bien joué !`,
    transcriptPasted: 'Transcription collée',
    transcriptKept: 'Transcription gardée dans Sevanto',
    transcriptCopied: 'Transcription copiée',
    openEngineSettings: 'Ouvrir la section Moteur',
    checkConnectionOrLocal: 'Vérifiez la connexion ou passez à Local',
    retryOrLocal: 'Réessayez, ou passez à Local',
    reconnectOrChooseAnother: 'Rebranchez-le, ou choisissez-en un autre',
    checkMicrophonePermission: 'Vérifiez l’autorisation du micro',
    checkMainWindow: 'Consultez la fenêtre principale',
    recordingLocallySummary: 'Sevanto enregistre en local.',
    processingSummary: 'Traitement de l’audio sur cet appareil.',
    capturedWords: (count) => `${count} ${plural(count, 'mot capté', 'mots captés')}.`,
    engineCheckSummary: 'Sevanto doit vérifier le moteur local.',
    readySummary: 'La dictée locale est prête.',
    phaseChips: { idle: 'Prêt', recording: 'En direct', processing: 'En cours', complete: 'Fini', blocked: 'Config', error: 'Action' },
    phaseSentences: {
      idle: 'Sevanto est prêt',
      recording: 'Sevanto enregistre',
      processing: 'Sevanto transcrit',
      complete: 'Sevanto a terminé',
      blocked: 'Sevanto doit être configuré',
      error: 'Sevanto a rencontré une erreur',
    },
    needsAttentionSentence: 'Sevanto demande votre attention.',
  },

  tray: {
    idleLocal: 'Local · l’audio reste sur cet appareil',
    idleLocalLocked: 'Local · Nimbrel verrouillé',
    idleNimbrel: 'Nimbrel · les enregistrements sont envoyés',
    recordingNimbrel: 'Enregistrement · Nimbrel · envoyé à l’arrêt',
    processingNimbrel: 'Traitement · Nimbrel',
    recordingLocal: 'Enregistrement · Local',
    processingLocal: 'Traitement · Local',
    nextRecordingLocal: 'Prochain enregistrement : Local',
    nextRecordingNimbrel: 'Prochain enregistrement : Nimbrel',
  },

  consent: {
    title: 'Envoyer les enregistrements pour une transcription plus rapide ?',
    body1:
      'Chaque enregistrement lancé alors que Nimbrel est sélectionné est envoyé au serveur de Sevanto, qui le transmet à des services tiers de reconnaissance vocale pour produire votre transcription.',
    body2:
      'Local garde l’audio sur cet appareil. Votre dictionnaire et vos extraits ne sont pas envoyés, et l’historique n’est enregistré que sur cet appareil.',
    body3: 'Tant que Nimbrel est actif, le compagnon l’indique et le menu de la barre d’état affiche le mode.',
    keepLocal: 'Rester en Local',
    useNimbrel: 'Utiliser Nimbrel',
    lockInstead: 'Verrouiller plutôt Nimbrel',
    onceNote:
      'Cette question ne vous sera plus posée une fois acceptée. Détails : Réglages › Confidentialité › Où va l’audio Nimbrel.',
  },

  lock: {
    control: 'Verrouiller Nimbrel',
    lockedShort: 'Verrouillé',
    lockedChip: 'Nimbrel verrouillé',
    lockedEngineCard: 'Verrouillé — déverrouillez-le dans Confidentialité.',
    lockedSince: (dateText) => (isGiven(dateText) ? `Verrouillé depuis le ${dateText}` : 'Verrouillé'),
    bubbleTitle: 'Verrouiller Nimbrel ?',
    bubbleBody:
      'Tant qu’il est verrouillé, Nimbrel ne peut pas être sélectionné et aucun enregistrement que vous lancez n’est envoyé. Déverrouillez-le quand vous voulez dans Réglages › Confidentialité.',
    bubbleNotNow: 'Pas maintenant',
    greyedTitle: 'Nimbrel est verrouillé.',
    greyedBody:
      'Les enregistrements lancés pendant le verrouillage ne sont jamais envoyés. Déverrouillez-le dans Réglages › Confidentialité.',
    openPrivacy: 'Ouvrir la section Confidentialité',
    unlockTitle: 'Déverrouiller Nimbrel ?',
    unlockBody:
      'Nimbrel redevient sélectionnable ; Local reste sélectionné. Les enregistrements lancés avec Nimbrel partent vers le serveur de Sevanto, puis vers des services tiers de reconnaissance vocale.',
    keepLocked: 'Garder verrouillé',
    unlock: 'Déverrouiller',
    whyTitle: 'Pourquoi verrouiller Nimbrel ?',
    whyP1:
      'Sevanto a deux moteurs. Local transcrit sur cet appareil, et un enregistrement ne le quitte jamais. Nimbrel envoie chaque enregistrement lancé pendant qu’il est sélectionné au serveur de Sevanto, qui le transmet à des services tiers de reconnaissance vocale et renvoie la transcription.',
    whyP2:
      'Si vous dictez des contenus confidentiels — informations clients, documents sous accord de confidentialité, notes juridiques ou médicales —, un seul clic malencontreux sur Nimbrel enverrait l’enregistrement suivant. Le verrouillage écarte ce risque.',
    whyP3:
      'Pendant le verrouillage, Nimbrel est grisé et aucun clic ni lien ne peut y basculer vos enregistrements. Chaque enregistrement que vous lancez est transcrit sur cet appareil ; un enregistrement déjà en cours se termine avec le moteur avec lequel il a commencé.',
    whyP4:
      'La dictée locale et les vérifications automatiques de mises à jour ne changent pas. Chaque connexion de Sevanto figure sous Connexions ci-dessous.',
    whyP5:
      'Pour annuler, désactivez cet interrupteur. Avant que Nimbrel redevienne sélectionnable, vous verrez ce que le déverrouillage change.',
    whyDetails: 'Détails : Où va l’audio Nimbrel',
  },

  privacy: {
    networkTitle: 'Ce qui quitte cet ordinateur',
    networkAudio:
      'Votre voix ne quitte cet ordinateur que sous forme d’enregistrement Nimbrel, et seulement si cet enregistrement a été lancé alors que Nimbrel était sélectionné. Tant que Nimbrel est verrouillé, aucun enregistrement que vous lancez n’est envoyé ; un enregistrement déjà en cours au moment du verrouillage se termine comme il a commencé.',
    networkRest:
      'Tout ce que Sevanto envoie d’autre relève de l’intendance : vérifications de mises à jour, recensement des installations et, si vous les activez, statistiques d’utilisation. Rien de tout cela ne contient d’audio ni de texte de transcription. Chaque serveur, ce qu’il reçoit et quand, est listé ci-dessous.',
    clipboard:
      'Coller une transcription passe par le presse-papiers : la transcription y est placée puis collée, et elle y reste ensuite, pour que vous puissiez la coller vous-même si le collage automatique n’a pas abouti. Les transcriptions sont marquées pour que l’historique du Presse-papiers et le presse-papiers cloud de Windows les ignorent ; sur macOS, les outils de presse-papiers qui suivent la convention courante font de même.',
    connectionsTitle: 'Connexions',
    connectionsDetail: 'la liste complète, serveur par serveur',
    connectionsIntro:
      'Chaque serveur que Sevanto peut contacter, quand, et ce qu’il reçoit. Verrouiller Nimbrel ne change que la ligne Nimbrel. Les liens sur lesquels vous cliquez s’ouvrent dans votre navigateur ; ce ne sont pas des connexions de Sevanto.',
    columns: {
      when: 'Quand',
      carries: 'Ce qu’il reçoit',
      whileLocked: 'Quand Nimbrel est verrouillé',
      safeToBlock: 'Si votre réseau le bloque',
    },
    connections: [
      {
        purpose: 'Mises à jour et modèles vocaux',
        host: '{downloadHost}',
        when: 'Une vérification de mises à jour environ cinq secondes après le lancement puis toutes les 24 heures, et les téléchargements de modèles vocaux que vous lancez',
        carries:
          'La vérification envoie le nom et la version du composant de mise à jour. Un téléchargement de mise à jour demande le programme d’installation pour votre plateforme ; un téléchargement de modèle ne demande que le fichier du modèle. Aucun identifiant d’appareil.',
        whileLocked: 'Inchangé',
        safeToBlock:
          'Sevanto continue de fonctionner sans vérification de mises à jour. Les modèles vocaux se téléchargent alors depuis le service public d’hébergement de modèles, ou peuvent être importés depuis un fichier.',
      },
      {
        purpose: 'Statistiques d’utilisation et recensement des installations',
        host: '{appServiceHost}',
        when: 'Une fois à la première ouverture de Sevanto, et quand l’accès au micro (et à l’accessibilité) est décidé. Les statistiques d’utilisation seulement si vous les activez.',
        carries:
          'Un identifiant d’appareil qui ne vous nomme pas (une empreinte), la plateforme et la version de l’application ; l’heure de la première ouverture et le résultat de l’autorisation en un mot (accordée, refusée, pas d’audio). Les événements statistiques décrivent l’usage de l’application, par exemple l’étape de configuration atteinte ou la durée et le nombre de mots d’une dictée ; jamais d’audio, de texte, ni de noms de fichiers ou d’applications.',
        whileLocked: 'Inchangé',
        safeToBlock: 'Sevanto continue de fonctionner.',
      },
      {
        purpose: 'Service Nimbrel',
        host: '{nimbrelHost}',
        when: 'Uniquement pour Nimbrel : la transcription d’un enregistrement Nimbrel',
        carries:
          'L’enregistrement, sa durée, sa langue, son format audio et le style de sortie, avec l’identifiant de session de la requête, l’identifiant de cette installation, la plateforme et la version de l’application.',
        whileLocked:
          'Les enregistrements lancés pendant que Nimbrel est verrouillé ne sont pas envoyés. Un enregistrement Nimbrel déjà en cours se termine avec Nimbrel.',
        safeToBlock: 'La dictée locale continue de fonctionner ; Nimbrel, non.',
      },
      {
        purpose: 'Modèles vocaux, source de secours',
        host: '{modelHost}',
        when: 'Uniquement quand un téléchargement de modèle depuis le serveur de téléchargement échoue',
        carries: 'Une simple requête de téléchargement. Aucun identifiant d’appareil.',
        whileLocked: 'Inchangé',
        safeToBlock:
          'Sevanto continue de fonctionner. Si le serveur de téléchargement échoue lui aussi, un modèle peut être importé depuis un fichier.',
      },
      {
        purpose: 'Test de connexion',
        host: 'Lancer le test',
        when: 'Uniquement quand vous lancez le test de connexion : il tente de joindre le serveur de mises à jour, le service d’application et le service Nimbrel',
        carries: 'Uniquement les requêtes de test elles-mêmes. Rien sur vous ni sur votre travail.',
        whileLocked: 'Inchangé',
        safeToBlock: 'Rien à bloquer ; il ne s’exécute que quand vous cliquez dessus.',
      },
    ],
    storageTitle: 'Où vos données sont stockées sur cet appareil',
    storageIntro:
      'Les dossiers que Sevanto utilise en ce moment sur cet ordinateur. « Ouvrir le dossier » ouvre le dossier de données de Sevanto.',
    storageIntroDefault:
      'Les emplacements standard de cette plateforme. « Ouvrir le dossier » ouvre le véritable dossier de données de Sevanto.',
    storage: [
      {
        label: 'Dossier de données de Sevanto',
        detail: '{dataDir} — l’identifiant d’installation, le marqueur de redémarrage d’une mise à jour et les résultats du test graphique',
      },
      {
        label: 'Historique local',
        detail:
          '{historyDb} — vos transcriptions ; leur durée de conservation se règle sous Historique local ci-dessus. Supprimez une entrée, ou toutes, dans l’Historique.',
      },
      { label: 'Modèles locaux', detail: '{modelsRoot} — les modèles vocaux que vous avez téléchargés' },
      {
        label: 'Enregistrement temporaire pendant la transcription locale',
        detail:
          '{workDir} — chaque enregistrement y est écrit sous forme de fichier audio pendant que Local le transcrit, puis supprimé dès que la transcription est prête',
      },
      {
        label: 'Résultats du test matériel',
        detail:
          '{cacheDir} — la vitesse à laquelle cet ordinateur a exécuté les modèles vocaux et le mode de traitement choisi ; aucun enregistrement ni aucune transcription (dans le dossier propre à l’application, pas dans celui de Sevanto)',
      },
      {
        label: 'Réglages de l’interface',
        detail:
          'en général {webViewDir} — vos préférences, dont votre dictionnaire et vos extraits, le verrouillage et l’accord pour Nimbrel, dans le stockage que le système réserve à cette application',
      },
    ],
    openFolder: 'Ouvrir le dossier',
    openFolderFailed: 'Impossible d’ouvrir le dossier.',
    audioPathTitle: 'Où va l’audio Nimbrel',
    audioPathP1:
      'Un enregistrement Nimbrel part vers le serveur de Sevanto, qui le transmet à une chaîne de services tiers de reconnaissance vocale — actuellement ElevenLabs, puis Groq, puis fal — et renvoie la transcription. Les termes du dictionnaire et les extraits ne sont pas envoyés ; l’historique n’est enregistré que sur cet appareil.',
    audioPathP2:
      'Le serveur de Sevanto ne conserve ni les enregistrements ni les transcriptions. Chaque prestataire traite l’enregistrement selon ses propres conditions et durées de conservation ; Sevanto ne vérifie pas de manière indépendante la suppression chez les prestataires.',
    audioPathP3:
      'Pour la voie fal, le serveur de Sevanto demande une durée de vie d’une heure pour l’objet audio envoyé et demande à fal de ne pas conserver l’entrée ni la sortie de la requête. Ce sont des demandes du serveur de Sevanto ; la suppression effective des données par le prestataire, et son moment, n’ont pas été vérifiés de manière indépendante.',
    audioPathP4:
      'Aucun enregistrement lancé pendant que Nimbrel est verrouillé n’est jamais envoyé. Un enregistrement Nimbrel déjà en cours au moment du verrouillage se termine avec Nimbrel.',
  },

  onboarding: {
    chooseLocal: 'Local transcrit sur cet appareil ; l’audio ne le quitte jamais.',
    chooseNimbrel:
      'Nimbrel envoie les enregistrements à des services cloud pour aller plus vite. C’est facultatif et vous pourrez l’ajouter plus tard.',
    launchAtLoginTitle: 'Ouvrir Sevanto à la connexion ?',
    launchAtLoginBody:
      'Votre raccourci fonctionne dès que Sevanto est ouvert. L’ouvrir discrètement en arrière-plan à chaque connexion ? Vous pourrez changer cela à tout moment dans Réglages › Général.',
    launchAtLoginMacNote: 'macOS affichera brièvement un avis indiquant que Sevanto a été ajouté à vos éléments d’ouverture.',
    launchAtLoginAccept: 'Ouvrir à la connexion',
    launchAtLoginDecline: 'Pas maintenant',
  },

  recordingLimit: {
    stillRecording: 'Enregistrement en cours',
    stopsSoon: (count) => `Arrêt dans ${minutes(count)}`,
    pressToStop: (hotkeyLabel) =>
      isGiven(hotkeyLabel) ? `Appuyez sur ${hotkeyLabel} pour arrêter` : 'Cliquez sur le micro dans Sevanto pour arrêter',
    reminderBanner: (hotkeyLabel) =>
      `Sevanto enregistre toujours. ${isGiven(hotkeyLabel) ? `Appuyez sur ${hotkeyLabel} pour arrêter.` : 'Cliquez sur le micro pour arrêter.'}`,
    warningBanner: (hotkeyLabel, count) =>
      `Cet enregistrement s’arrête dans ${minutes(count)}. ${
        isGiven(hotkeyLabel) ? `Appuyez sur ${hotkeyLabel} pour l’arrêter maintenant.` : 'Cliquez sur le micro pour l’arrêter maintenant.'
      }`,
    stoppedTitle: (count) => `Arrêté après ${minutes(count)}`,
    stoppedInHistory: 'Dans l’Historique · non collé',
    stoppedInWindow: 'Gardé dans Sevanto · non collé',
    stoppedBanner: (count, transcript) => {
      const where =
        transcript === 'history'
          ? ' Le texte est dans l’Historique. Il n’a été ni collé ni copié.'
          : transcript === 'window'
            ? ' Le texte est dans la fenêtre de Sevanto. Il n’a été ni collé ni copié.'
            : '';
      return `Sevanto a arrêté l’enregistrement après ${minutes(count)}.${where}`;
    },
    dismiss: 'Fermer',
  },

  dictation: {
    recordingPlaceholderLocal: 'Enregistrement local. Arrêtez pour transcrire avec le moteur de l’appareil.',
    recordingPlaceholderNimbrel: 'Enregistrement pour Nimbrel. Arrêtez pour envoyer cet audio et obtenir une transcription plus rapide.',
    stoppingSoon: 'L’enregistrement s’arrêtera dès que le micro sera prêt…',
    transcribingLocal: 'Transcription avec le moteur local…',
    transcribingNimbrel: 'Transcription avec Nimbrel…',
    startFailed: 'Impossible de lancer l’enregistrement du micro.',
    noActiveRecording: 'Aucun enregistrement actif trouvé.',
    alreadyRecording: 'Une dictée est déjà en cours.',
    startWithdrawn: 'La dictée a été arrêtée avant de commencer.',
    localFailed: 'La dictée locale a échoué. Vérifiez l’autorisation du micro et la configuration du modèle local, puis réessayez.',
    slowLocalPass: 'Cette transcription locale a été lente. Passez au profil Rapide ou à un modèle plus léger pour réduire la latence.',
    nimbrelCompleted: 'Transcription Nimbrel terminée.',
    nimbrelBackupRoute: 'Nimbrel a terminé par la voie de secours.',
    localCompleted: (profile) => `Transcription locale terminée avec le profil ${profile}.`,
    localFastFallback: (failedProfile) =>
      `Transcription locale terminée avec le profil rapide de secours après l’échec du profil ${failedProfile}.`,
    pastingAndSaving: 'Collage et enregistrement…',
    pasting: 'Collage…',
    saving: 'Enregistrement…',
    sessionTitle: (timeOfDay) => `Message de ${timeOfDay}`,
    pasteFailed: 'Le collage depuis le presse-papiers a échoué.',
    copyFailed: 'La copie dans le presse-papiers a échoué.',
    historySaveFailed: 'L’enregistrement dans l’historique a échoué.',
    pasteAndCopyFailed: (pasteError, copyError) => `${pasteError} ; la copie de secours dans le presse-papiers a échoué : ${copyError}`,
    pastedStatus: 'Collé dans l’application active',
    keptStatus: 'Gardé dans Sevanto',
    copiedStatus: 'Copié dans le presse-papiers',
    notDeliveredStatus: 'Transcription gardée dans Sevanto',
    notDeliveredNotSaved: (copyFailure, saveError) =>
      `La transcription est affichée ici, mais le collage ou la copie a échoué (${copyFailure}) et l’historique n’a pas pu être enregistré (${saveError}).`,
    notDelivered: (copyFailure) => `La transcription est affichée ici, mais n’a pu être ni collée ni copiée : ${copyFailure}`,
    notSaved: (saveError) => `La transcription est prête, mais l’historique n’a pas pu être enregistré : ${saveError}`,
    copiedAfterPasteFailed: (pasteError) =>
      `Le collage automatique a échoué (${pasteError}) ; Sevanto a donc copié la transcription dans le presse-papiers.`,
    keptAfterClipboardChange:
      'Vous avez copié quelque chose pendant que Sevanto transcrivait ; la transcription n’a donc pas été collée.',
    pasteWithHotkey: (hotkeyLabel) => `Appuyez sur ${hotkeyLabel} pour la coller.`,
    pasteFromHistory: 'Vous pouvez la coller depuis l’Historique.',
    openToCopy: 'Ouvrez Sevanto pour la copier.',
    notCopied: 'La transcription est disponible dans Sevanto, mais n’a pas pu être copiée dans le presse-papiers.',
    nothingToPaste: 'Aucune transcription à coller pour le moment.',
    pasteLastFailed: 'Impossible de coller la dernière transcription.',
    lastTranscriptPasted: 'Dernière transcription envoyée à l’application active.',
    lastTranscriptCopied: 'Dernière transcription copiée dans le presse-papiers. Collez-la dans l’application voulue.',
    lastPastedStatus: 'Dernière transcription collée',
    lastCopiedStatus: 'Dernière transcription copiée',
  },

  hotkeyRecorder: {
    change: 'Modifier',
    pressKeys: 'Appuyez sur les touches…',
    checking: 'Vérification…',
    modifierRequired: 'Utilisez Commande, Contrôle ou Alt avec une autre touche.',
    modifierRequiredPc: 'Utilisez Ctrl, Alt ou Super avec une autre touche.',
    alreadyAssigned: 'Ce raccourci est déjà attribué.',
    probeRefused: 'Le système n’a pas accordé ce raccourci à Sevanto. Essayez-en un autre.',
    plusKey: 'La touche + ne peut pas faire partie d’un raccourci, car + en relie les touches. Choisissez une autre touche.',
  },

  globalShortcuts: {
    unconfirmed: 'Le système d’exploitation n’a pas confirmé l’enregistrement du raccourci.',
    registerFailed: 'Impossible d’enregistrer ce raccourci global.',
    nothingRecorded: 'Enregistrez d’abord un raccourci.',
  },

  characters: {
    labels: {
      mimo: 'Compagnon MIMO',
      dog: 'Chien de dessin animé',
      cat: 'Chat de dessin animé',
      iris: 'Compagnon Iris',
      marcus: 'Compagnon Marcus',
      toto: 'Compagnon TOTO',
      byte: 'Compagnon BYTE',
      orbit: 'Compagnon ORBIT',
      luma: 'Compagnon LUMA',
      ink: 'Compagnon INK',
      pico: 'Compagnon PICO',
      nova: 'Compagnon NOVA',
      sage: 'Compagnon SAGE',
    },
    families: {
      soft: 'Doux et arrondis',
      pixel: 'Aventure pixel',
      minimal: 'Esprits minimalistes',
      storybook: 'Livre d’images',
      tactile: 'Fait main',
      character: 'Personnages',
    },
    reactions: { hello: 'Dire bonjour', listening: 'À l’écoute', thinking: 'Réflexion', done: 'Fêter' },
    customAvatarName: 'Avatar personnalisé',
    customAvatarAlt: (name) => (isGiven(name) ? `Avatar de compagnon personnalisé : ${name}` : 'Avatar de compagnon personnalisé'),
    customAvatarOption: (name) => `${name} (personnalisé)`,
    imageAbout: 'Votre image d’origine, gardée sur cet appareil.',
    characterAbout: 'Un peu de compagnie, avec son caractère bien à lui.',
    reactionsLabel: 'Aperçu des réactions du compagnon',
    stylesLabel: 'Styles de compagnon',
    allStyles: 'Tous les styles',
    avatarListLabel: 'Avatar du compagnon',
    avatarTooLarge: 'Choisissez une image de moins de 1,5 Mo.',
    avatarWrongType: 'Choisissez une image PNG, JPG, WebP ou GIF.',
    avatarUnreadable: 'Impossible de lire l’image de l’avatar.',
    avatarInvalid: 'Choisissez une image PNG, JPG, WebP ou GIF de moins de 1,5 Mo.',
    hideCompanion: 'Masquer le compagnon',
    floatingStatus: 'État d’enregistrement flottant de Sevanto',
    hiddenUntilNextDictation: 'Compagnon flottant masqué jusqu’à la prochaine dictée.',
  },

  nimbrel: {
    couldNotFinish:
      'Nimbrel n’a pas pu terminer cet enregistrement. Réessayez, ou passez à Local si vous avez besoin de la transcription tout de suite.',
    retryAdvice: 'Réessayez, ou passez à Local si vous avez besoin de la transcription tout de suite.',
    couldNotFinishHestora:
      'Nimbrel n’a pas pu terminer cet enregistrement. Réessayez, ou passez à Hestora si vous avez besoin de la transcription tout de suite.',
    retryAdviceHestora: 'Réessayez, ou passez à Hestora si vous avez besoin de la transcription tout de suite.',
    unreadableAudio:
      'Nimbrel n’a pas pu lire cet enregistrement. Enregistrez de nouveau ; si le problème se répète, passez à Local.',
    automaticLanguageRefused:
      'Le service Nimbrel a refusé la détection automatique de la langue. Mettez Sevanto à jour, puis réessayez. Passez à Local si vous avez besoin de la transcription tout de suite.',
    couldNotFinishWithCode: (code) =>
      `Nimbrel n’a pas pu terminer cet enregistrement (${code}). Réessayez, ou passez à Local si vous avez besoin de la transcription tout de suite.`,
    noTranscript: 'Nimbrel n’a renvoyé aucune transcription.',
    timedOut: 'Nimbrel a dépassé le délai pendant la transcription. Réessayez dans un instant.',
  },

  tiers: {
    fast: { name: 'Rapide', sub: 'Plus vif · au détriment de la qualité' },
    medium: { name: 'Moyen', sub: 'Recommandé' },
    slow: { name: 'Qualité', sub: 'Le plus précis · peut prendre plus de temps' },
  },

  soundThemes: {
    none: { label: 'Désactivés', description: 'Coupe les sons de début, de fin, de réussite et d’erreur.' },
    'drum-warm-conga': { label: 'Conga chaleureuse', description: 'Percussions douces et nettes, au médium grave arrondi.' },
    'water-soft-droplet': { label: 'Goutte légère', description: 'De douces gouttes d’eau, brèves et discrètes pour les dictées répétées.' },
    'bubble-air-pop': { label: 'Bulle d’air', description: 'De légers éclats de bulles, aux attaques douces et peu fatigants.' },
    'electro-neon-switch': { label: 'Interrupteur néon', description: 'Sons d’interface électroniques futuristes, de hauteur moyenne.' },
  },

  // ---- The main window's shell and dictation view ----
  mainShell: {
    primaryNav: 'Navigation principale',
    showCompanion: 'Afficher le compagnon flottant',
    dictationDefaults: 'Réglages de dictée par défaut',
    workbenchLabel: 'Atelier de dictée locale',
    quickTips: 'Astuces',
    transcriptionMode: 'Mode de transcription',
    startDictation: 'Lancer la dictée',
    stopDictation: 'Arrêter la dictée',
    liveText: 'Texte de la dictée en direct',
    engineTier: 'Niveau du moteur',
    advancedTier: 'Avancé',
    notMeasured: (tierName) => `${tierName} · non mesuré`,
    tierButtonLabel: (tierName, modelLabel) => `${tierName}, modèle : ${modelLabel}`,
    gpuDetected: (acceleratorName) => `GPU détecté : ${acceleratorName}`,
    nimbrelReady: 'Nimbrel prêt',
    engineReady: 'Moteur prêt',
    engineSetupNeeded: 'Moteur à configurer',
    words: (count) => `${count} ${plural(count, 'mot', 'mots')}`,
    characters: (count) => `${count} ${plural(count, 'caractère', 'caractères')}`,
    readinessSmoothBefore: 'Votre ordinateur fait tourner',
    readinessSmoothAfter: 'sans difficulté.',
    readinessSlowBefore: 'Le niveau recommandé',
    readinessSlowAfter: 'est prêt, mais il risque d’être lent.',
    readinessAlso: (tierNames) =>
      tierNames.length === 1
        ? `${tierNames[0]} est aussi disponible.`
        : `${tierNames.slice(0, -1).join(', ')} et ${tierNames[tierNames.length - 1]} sont aussi disponibles.`,
    readinessOthersSlow: 'Les autres niveaux risquent d’être lents sur ce matériel.',
    readinessQualitySlow: (tierName) => `${tierName} risque d’être lent sur ce matériel.`,
    hotkeyDictationFailed: (shortcut) => `Le raccourci de dictée ${shortcut} n’a pas pu être réservé.`,
    hotkeyPasteLastFailed: (shortcut) =>
      `Le raccourci Coller la dernière transcription ${shortcut} n’a pas pu être réservé — la dictée reste prête.`,
    hotkeyAnyFailed: 'Un raccourci global est indisponible.',
    onboardingTitle: 'Bienvenue dans Sevanto',
    onboardingBody: 'Dictez partout avec un seul raccourci. Local garde l’audio sur cet appareil.',
    onboardingFinish: 'Commencer à dicter',
  },

  settingsScreen: {
    sectionsLabel: 'Sections des réglages',
    modeGroupLabel: 'Mode de transcription par défaut',
    modeLocal: 'Local',
    modeNimbrel: 'Nimbrel',
    microphoneOpenSettings: 'Ouvrir les réglages',
    launchAtLoginDescription:
      'Sevanto s’ouvre discrètement en arrière-plan quand vous ouvrez votre session ; le raccourci de dictée est ainsi prêt quand vous en avez besoin.',
    launchAtLoginUnsupported:
      'Sevanto ne trouve pas votre dossier de configuration (~/.config), où le bureau cherche les applications à ouvrir à la connexion. Définissez HOME ou XDG_CONFIG_HOME, puis redémarrez Sevanto.',
    launchAtLoginChangeFailed: (reason) =>
      isGiven(reason) ? `Impossible de modifier ce réglage. ${reason}` : 'Impossible de modifier ce réglage. Veuillez réessayer.',
    activationLabel: 'Activation de la dictée',
    activationToggle: 'Bascule',
    activationHold: 'Maintenir appuyé',
    hotkeyDictation: 'Dictée',
    hotkeyPasteLast: 'Coller la dernière transcription',
    companionShow: 'Afficher le compagnon flottant',
    companionDisplayLabel: 'Mode d’affichage du compagnon',
    companionCardTitle: 'Carte d’état',
    companionCardBody: 'Panneau de dictée discret',
    companionPetTitle: 'Petit animal animé',
    companionPetBody: 'Compagnon de dessin animé',
    customImageAdd: 'Ajouter mon image',
    customImageReplace: 'Remplacer mon image',
    customImageUploadLabel: 'Choisir un avatar de compagnon personnalisé',
    customImageRemove: 'Retirer l’image',
    customImageFailed: 'Impossible d’utiliser cette image d’avatar.',
    soundsTitle: 'Sons de dictée',
    soundsBody: 'Choisissez un thème pour les signaux de début, de fin, de réussite et d’erreur.',
    soundPreview: 'Écouter',
    soundMuted: 'Muet',
    soundPreviewUnavailable: 'L’écoute des sons n’est pas disponible dans cet environnement.',
    appearanceGroupLabel: 'Mode d’apparence de l’interface',
  },

  updates: {
    checkingStatus: 'Recherche de mises à jour…',
    upToDateStatus: 'Vous avez la dernière version.',
    availableStatus: (version) => `La mise à jour ${version} est prête.`,
    installingStatus: 'Téléchargement et installation de la mise à jour…',
    restartingStatus: 'Redémarrage de Sevanto pour terminer la mise à jour…',
    unreachable: 'Impossible de joindre le serveur de mises à jour.',
    checkFailed: 'La recherche de mises à jour a échoué.',
    installFailed: 'L’installation a échoué.',
    button: {
      checkLabel: 'Mises à jour',
      checkTooltip: 'Rechercher des mises à jour de Sevanto',
      checkingLabel: 'Recherche…',
      checkingTooltip: 'Recherche de mises à jour de Sevanto',
      checkingAccessible: 'Recherche de mises à jour',
      upToDateLabel: 'À jour',
      upToDateTooltip: 'Rechercher de nouveau des mises à jour de Sevanto',
      availableLabel: (version) => `Mise à jour ${version}`,
      availableTooltip: (version) => `Installer Sevanto ${version} et redémarrer`,
      installingLabel: 'Installation…',
      installingTooltip: 'Téléchargement et installation de la mise à jour',
      installingAccessible: 'Installation de la mise à jour',
      restartingLabel: 'Redémarrage…',
      restartingTooltip: 'Redémarrage de Sevanto pour terminer la mise à jour',
      restartingAccessible: 'Redémarrage de Sevanto',
      retryLabel: 'Réessayer',
      retryAccessible: 'Relancer la recherche de mises à jour',
    },
    banner: {
      ready: (version) => `Sevanto ${version} est prêt.`,
      notThisVersion: 'Ignorer cette version',
      installAndRestart: 'Installer et redémarrer',
      dismiss: 'Fermer',
      installing: 'Téléchargement et installation de la mise à jour…',
      restarting: 'Redémarrage de Sevanto pour terminer la mise à jour…',
    },
    supportQuestion: 'Quelque chose ne fonctionne pas comme prévu ? Écrivez-nous.',
    contactSupport: 'Contacter l’assistance',
    currentVersion: 'Version actuelle',
    versionNumber: (version) => `v${version}`,
    checkForUpdates: 'Rechercher des mises à jour',
    installAndRestartVersion: (version) => `Installer ${version} et redémarrer`,
    footnote:
      'Sevanto vérifie une fois au lancement, puis toutes les 24 heures. La requête ne contient que la version de l’application et des informations sur la plateforme.',
  },

  connectionCheck: {
    title: 'Test de connexion',
    lead: 'Utilisez-le quand les mises à jour ou Nimbrel fonctionnent via un partage de connexion, mais pas sur le Wi-Fi du bureau ni en VPN.',
    run: 'Lancer le test',
    running: 'Test en cours…',
    failed: 'Le test de connexion a échoué.',
    works: 'Fonctionne',
    needsHelp: 'Aide requise',
  },

  privacySection: {
    statisticsNote:
      'Désactivé par défaut. Le partage ne porte que sur l’usage de Sevanto, jamais sur l’audio ou le texte, avec un identifiant d’appareil qui ne vous nomme pas. Le recensement des installations est envoyé dans tous les cas et figure sous Connexions.',
    clipboardLinux:
      'Coller une transcription passe par le presse-papiers : la transcription y est placée puis collée, et elle y reste ensuite, pour que vous puissiez la coller vous-même si le collage automatique n’a pas abouti. Les transcriptions portent l’indication réservée aux gestionnaires de mots de passe ; les gestionnaires de presse-papiers qui la respectent, comme Klipper, les excluent de leur historique.',
    keystrokesMissing:
      'Sevanto colle en envoyant la combinaison de touches de collage, ce qui nécessite une session X11 dont le serveur propose l’extension XTEST, ainsi que le programme xdotool. L’un des deux manque ; en attendant, les transcriptions sont copiées pour que vous les colliez vous-même.',
    appVersion: 'Version de l’application',
    version: 'Version',
  },

  onboardingWizard: {
    stepIndicator: 'Progression de la configuration',
    step: (number) => `Étape ${number} sur 4`,
    chooseTitle: 'Choisissez votre moteur',
    setUpLocal: 'Configurer Local',
    setUpNimbrel: 'Configurer Nimbrel',
    skipSetup: 'Passer la configuration',
    continueOn: 'Continuer →',
    scanTitle: 'Examen de votre ordinateur',
    detecting: 'Détection…',
    scanFailed: 'L’analyse du matériel a échoué',
    cpuLine: (cores) => `CPU · ${cores} ${plural(cores, 'cœur', 'cœurs')}`,
    ramLine: (gigabytes) => `RAM · ${gigabytes === null ? 'inconnue' : `${gigabytes} Go`}`,
    gpuLine: (name) => `GPU · ${isGiven(name) ? name : 'inconnu'}`,
    gpuNotDetected: 'GPU · non détecté',
    recommendedLead: 'Recommandé :',
    recommendedReason: (reason) => (isGiven(reason) ? `— ${reason}` : '— le meilleur équilibre pour votre matériel.'),
    modelsUnavailable: (reason) =>
      `Les détails des modèles sont indisponibles.${isGiven(reason) ? ` ${reason}` : ''} La configuration peut continuer avec l’identifiant du modèle recommandé.`,
    downloadPaused: 'Téléchargement en pause — vous pouvez le reprendre à tout moment.',
    technicalDetails: 'Détails techniques',
    working: 'En cours…',
    downloadAndSetUp: 'Télécharger et configurer',
    resumeDownload: 'Reprendre le téléchargement',
    trySetupAgain: 'Relancer la configuration',
    downloadingBusy: 'Téléchargement du modèle…',
    calibratingBusy: 'Calibrage rapide en cours…',
    setupFailed: 'La configuration a échoué',
    calibrateTitle: 'Calibrage rapide',
    calibrateSample: 'Échantillon de cinq secondes en cours…',
    readyTitle: 'Prêt',
    hotkeyTitle: 'Définissez votre raccourci de dictée',
    hotkeyIntro:
      'Ce raccourci global lance et arrête la dictée depuis n’importe quelle application. Le tester ci-dessous demande l’accès au micro.',
    activation: 'Déclenchement',
    toggleChoice: 'Appuyer une fois pour lancer, une seconde fois pour arrêter',
    holdChoice: 'Maintenir pour parler, relâcher pour arrêter',
    dictationHotkey: 'Raccourci de dictée',
    testHotkey: 'Tester le raccourci',
    stopTest: 'Arrêter le test',
    tryDifferentShortcut: 'Essayer un autre raccourci',
    didNotWork: 'Ça n’a pas marché ?',
    setUpLater: 'Configurer plus tard dans Réglages',
    hotkeyNote:
      'Ce test vérifie le raccourci et la transcription Local. Essayez ensuite de dicter dans un champ de texte d’une autre application. Vous pouvez changer le raccourci dans Réglages.',
    testArming: 'Préparation de votre raccourci…',
    testPreparing: 'Ouverture du micro. Autorisez l’accès au micro si on vous le demande, puis attendez « Enregistrement ».',
    testRecordingHold:
      'Enregistrement. Dites une courte phrase, puis relâchez le raccourci pour arrêter. Ce test s’arrête au bout de 30 secondes au plus.',
    testRecordingToggle: (hotkeyLabel) =>
      `Enregistrement. Dites une courte phrase, puis appuyez de nouveau sur ${hotkeyLabel} pour arrêter. Ce test s’arrête au bout de 30 secondes au plus.`,
    testProcessing: 'Transformation de votre enregistrement en texte sur cet appareil…',
    testNoSpeech:
      'Le raccourci a fonctionné, mais Sevanto n’a entendu aucun mot. Vérifiez que votre micro est sélectionné et non coupé, puis dites une courte phrase et réessayez.',
    testCaptureFailed:
      'Le raccourci a fonctionné, mais l’enregistrement a échoué. Vérifiez l’autorisation du micro et votre périphérique d’entrée, puis réessayez.',
    testTranscriptionFailed:
      'L’enregistrement est terminé, mais la transcription Local a échoué. Vérifiez le modèle dans Réglages › Moteur, puis réessayez.',
    testPassed: 'Votre raccourci fonctionne et Local a reconnu vos mots. Vérifiez le résultat ci-dessous.',
    testUnavailable: (hotkeyLabel) =>
      `${hotkeyLabel} n’a pas pu être réservé. Il est peut-être utilisé par une autre application ou par le système. Essayez un autre raccourci.`,
    testTimeout: (hotkeyLabel) =>
      `Sevanto n’a pas détecté ${hotkeyLabel}. Appuyez dessus dans les 20 secondes après avoir cliqué sur « Tester le raccourci ». S’il ne réagit toujours pas, une autre application ou le système l’utilise peut-être.`,
    testReadyHold: (hotkeyLabel) => `Maintenez ${hotkeyLabel} et parlez, puis relâchez pour arrêter.`,
    testReadyToggle: (hotkeyLabel) => `Appuyez sur ${hotkeyLabel} pour commencer, puis de nouveau pour arrêter.`,
    testQuote: (text) => `« ${text} »`,
    shareTitle: 'Une dernière chose',
    shareBody:
      'Aider à améliorer Sevanto ? Partagez les statistiques d’utilisation : la façon dont l’application est utilisée, avec un identifiant d’appareil qui ne vous nomme pas. Jamais votre audio ni votre texte.',
    share: 'Partager',
    dontShare: 'Ne pas partager',
  },

  mainWindow: {
    version: (version) => `Version ${version}`,
    versionPending: 'Version…',
    enginePending: 'Moteur local…',
    desktopApp: 'Application de bureau',
    browserPreview: 'Aperçu dans le navigateur',
  },

  mainRoot: {
    checkingEngine: 'Vérification du moteur local…',
    engineSetupHint: 'Téléchargez ou importez un modèle local pour lancer la dictée locale.',
    historyLoadFailed: 'Impossible de charger l’historique local.',
    tierCacheFailed: 'Impossible de charger le cache des niveaux du moteur local.',
    couldNotRead: (names) => `Lecture impossible : ${names.join(', ')}.`,
    readNames: {
      engineStatus: 'état du moteur local',
      models: 'modèles locaux',
      hardwareProfile: 'profil matériel',
      permissions: 'autorisations',
    },
    settingsSaveFailed: (detail) =>
      isGiven(detail)
        ? `Vos réglages n’ont pas pu être enregistrés : ${detail}`
        : 'Vos réglages n’ont pas pu être enregistrés. L’espace de stockage est peut-être plein.',
    hotkeys: {
      notRegistered: 'Non enregistré',
      webPreviewOnly: 'Aperçu web seulement',
      completeSetup: 'Terminez la configuration pour activer les raccourcis',
      noneConfigured: 'Aucun raccourci configuré',
      registering: 'Enregistrement des raccourcis…',
      dictationUnavailable: 'Raccourci de dictée indisponible',
      ready: (shortcut) => `${shortcut} prêt`,
      readyPasteLastUnavailable: (shortcut) => `${shortcut} prêt · Coller la dernière transcription indisponible`,
      pasteLastUnavailable: (shortcut) =>
        `Le raccourci Coller la dernière transcription ${shortcut} est indisponible. La dictée reste prête.`,
      registrationFailed: 'Échec de l’enregistrement des raccourcis',
      registrationFailedFallback: 'Impossible d’enregistrer les raccourcis globaux.',
    },
    companion: {
      syncFailed: 'Impossible de synchroniser le compagnon flottant.',
      windowUnavailable: 'La fenêtre du compagnon flottant est indisponible.',
      showFailed: 'Impossible d’afficher le compagnon flottant.',
    },
    engine: {
      downloadPaused: 'Téléchargement en pause — reprenez-le quand vous voulez depuis la liste des modèles.',
      switchTierFailed: 'Impossible de changer de niveau.',
      activateTierFailed: 'Impossible d’activer le niveau.',
      installModelFirst: 'Installez d’abord un modèle en choisissant un niveau ci-dessous.',
      rerunFailed: 'La nouvelle mesure a échoué.',
      modelDeleted: 'Modèle local supprimé.',
      modelDownloaded: 'Modèle local téléchargé et choisi.',
      modelSelected: 'Modèle local choisi.',
      modelOperationFailed: 'L’opération sur le modèle local a échoué.',
      importPathMissing: 'Indiquez le chemin d’un fichier de modèle local à importer.',
      modelImported: 'Modèle local importé et choisi.',
      importFailed: 'L’importation du modèle local a échoué.',
      modelBusy: 'Une autre opération sur un modèle est encore en cours. Réessayez quand elle sera terminée.',
      permissionPaneOpened:
        'Les réglages du système sont ouverts. Cliquez sur « Actualiser l’état local » après avoir accordé l’autorisation.',
      permissionPaneFailed: 'Impossible d’ouvrir les réglages du système.',
    },
    history: {
      cleared: 'Historique local effacé.',
      clearIncomplete: 'L’effacement de l’historique n’a pas supprimé toutes les sessions. Redémarrez Sevanto et réessayez.',
      clearFailed: 'Impossible d’effacer l’historique local.',
      deleted: 'Message supprimé.',
      deleteFailed: 'Impossible de supprimer le message.',
      rawTranscript: 'Transcription brute',
      finalText: 'Texte final',
      copyEmpty: (name) => `${name} : vide.`,
      copiedStatus: (name) => `${name} : copié`,
      copiedMessage: (name) => `${name} : copié dans le presse-papiers.`,
      copyFailed: (name) => `Impossible de copier : ${name}.`,
      noFinalText: 'Ce message de l’historique n’a pas de texte final à coller.',
      pastedStatus: 'Message de l’historique collé',
      copiedInsteadStatus: 'Message de l’historique copié',
      pastedMessage: 'Message de l’historique collé.',
      copiedInsteadMessage: 'Message de l’historique copié dans le presse-papiers.',
      pasteFailed: 'Impossible de coller le message de l’historique.',
    },
    supportSubject: 'Demande d’assistance Sevanto',
    supportFailed: 'Impossible d’ouvrir l’e-mail d’assistance.',
  },

  preview: {
    needsDesktop: 'Cette action nécessite l’application de bureau.',
    refusals: {
      openPermissionSettings: 'Ouvrir les réglages d’autorisation du système nécessite l’application de bureau.',
      openExternalUrl: 'Ouvrir des liens externes nécessite un navigateur ou l’application de bureau.',
      benchmarkTier: 'La mesure des performances nécessite l’application de bureau.',
      selectQuorvelModel: 'Le choix d’un modèle Quorvel nécessite l’application de bureau.',
      downloadQuorvelModel: 'Le téléchargement d’un modèle Quorvel nécessite l’application de bureau.',
      importQuorvelModel: 'L’importation d’un modèle Quorvel nécessite l’application de bureau.',
      deleteQuorvelModel: 'La suppression d’un modèle Quorvel nécessite l’application de bureau.',
      transcribeWithQuorvel: 'Quorvel nécessite l’application de bureau.',
      requestNimbrelTranscription: 'La transcription Nimbrel native nécessite l’application de bureau.',
      installUpdate: 'L’installation des mises à jour nécessite l’application de bureau.',
      setLaunchAtLogin: '« Ouvrir à la connexion » nécessite l’application de bureau.',
      openDataFolder: 'Ouvrir le dossier de données nécessite l’application de bureau.',
      showInFolder: 'Afficher un fichier dans son dossier nécessite l’application de bureau.',
    },
    quorvelSetupHint: 'Ouvrez Sevanto.app, puis téléchargez ou importez un modèle local dans Réglages › Moteur.',
    hardwareReason: 'L’aperçu dans le navigateur ne fait qu’estimer cet appareil ; l’application de bureau le mesure.',
    connectionCheck: 'Le test de connexion n’est disponible que dans l’application de bureau.',
    copyBlocked:
      'La copie dans le presse-papiers a été bloquée par l’aperçu dans le navigateur. Utilisez l’application de bureau ou autorisez l’accès au presse-papiers.',
    copyUnavailable: 'La copie dans le presse-papiers n’est pas disponible dans cet aperçu.',
    noWindowToDrag: 'Aucune fenêtre à déplacer dans l’aperçu du navigateur.',
    sampleTranscript: 'Rappelle-moi d’envoyer les chiffres du trimestre à Dana avant vendredi.',
    models: {
      tiny: { label: 'Tiny', useCase: 'Test rapide / machines très anciennes', speed: 'La plus rapide', quality: 'Faible',
        notes: 'À utiliser seulement pour tester les autorisations et le parcours complet.' },
      base: { label: 'Base', useCase: 'Dictée courte ultra-rapide', speed: 'Très rapide', quality: 'Basique',
        notes: 'Bien pour vérifier vite la faisabilité ; moins bon sur les noms et les langues mélangées.' },
      small: { label: 'Small', useCase: 'Dictée Quorvel par défaut', speed: 'Rapide', quality: 'Bonne',
        notes: 'Le meilleur premier modèle local pour tester la dictée en ménageant les ressources.' },
      'medium-q5_0': { label: 'Medium Q5', useCase: 'Dictées plus longues, plus de précision en restant léger pour le CPU', speed: 'Modérée',
        quality: 'Meilleure', notes: 'Modèle quantifié pour une meilleure dictée locale sans grosse empreinte mémoire.' },
      'large-v3-turbo-q5_0': { label: 'Large v3 Turbo Q5', useCase: 'Dictée locale haut de gamme recommandée', speed: 'Modérée',
        quality: 'Élevée', notes: 'Le meilleur équilibre pour une dictée locale solide sur Apple Silicon et les machines Windows performantes.' },
      'large-v3-turbo': { label: 'Large v3 Turbo', useCase: 'Transcription rapide de haute qualité', speed: 'Plus lente', quality: 'Élevée',
        notes: 'Rapide et solide, mais allégé pour la vitesse ; ce n’est pas l’option Whisper la plus précise.' },
      'large-v3': { label: 'Large v3', useCase: 'Transcription locale la plus précise', speed: 'La plus lente', quality: 'Maximale',
        notes: 'À utiliser quand la qualité compte plus que le disque, la mémoire et la latence.' },
    },
  },

  failures: {
    somethingWentWrong: 'Un problème est survenu.',
    unexpectedAnswer: (command, detail) => `L’application de bureau a répondu à ${command} par une valeur inattendue (${detail}).`,
    unexpectedPayload: (event, detail) => `L’événement ${event} est arrivé avec un contenu inattendu (${detail}).`,
    listeningFailed: (event, reason) => `L’écoute de ${event} a échoué : ${reason}`,
    soundAssetFailed: (status) => `Impossible de charger le son : ${status}`,
    noRandomUuid: 'Cette vue web ne fournit pas d’UUID aléatoires.',
    noSha256: 'Cette vue web ne fournit pas d’empreinte SHA-256.',
    wavExpected: 'Quorvel attend un enregistrement WAV. Relancez l’enregistrement en mode Local uniquement.',
  },

  historyView: {
    searchLabel: 'Rechercher dans l’historique local',
    exportAll: 'Exporter tout l’historique en Markdown',
    clearAll: 'Effacer l’historique local',
    confirmLabel: 'Confirmer l’effacement de l’historique local',
    confirmTitle: 'Supprimer tout l’historique local ?',
    confirmBody: 'Toutes les dictées locales enregistrées seront supprimées de cet appareil.',
    cancel: 'Annuler',
    deleteAll: 'Tout supprimer',
    deleting: 'Suppression',
    noMatch: 'Aucune dictée locale ne correspond à cette recherche.',
    empty: 'Aucune dictée locale pour l’instant.',
    rawSaved: 'brut enregistré',
    copyRaw: 'Copier la transcription brute',
    copyFinal: 'Copier le texte final',
    exportEntry: 'Exporter en Markdown',
    pasteFinal: 'Coller le texte final',
    deleteEntry: 'Supprimer le message',
    exported: (name, folder) => `${name} exporté vers ${folder}.`,
    exportFailed: (name, reason) => `Impossible d’exporter ${name} : ${reason}`,
    showInFolder: 'Afficher dans le dossier',
  },

  dictionaryView: {
    dictionaryTitle: 'Dictionnaire local',
    termLabel: 'Terme du dictionnaire',
    termPlaceholder: 'Supabase, Éloïse Martin, kubectl…',
    addTerm: 'Ajouter le terme',
    termExists: 'Ce terme existe déjà.',
    example: 'Exemple',
    termExample: 'garde l’orthographe exacte des noms de produits et des termes techniques.',
    removeTermTitle: 'Retirer le terme',
    removeTermLabel: (term) => `Retirer le terme ${term} du dictionnaire`,
    noTerms: 'Aucun terme dans le dictionnaire local pour l’instant.',
    snippetsTitle: 'Extraits locaux',
    triggerLabel: 'Déclencheur de l’extrait',
    triggerPlaceholder: 'mon lien d’agenda',
    replacementLabel: 'Remplacement de l’extrait',
    replacementPlaceholder: 'https://…',
    add: 'Ajouter',
    triggerExists: 'Ce déclencheur existe déjà.',
    incomplete: 'Saisissez le déclencheur et le remplacement.',
    expandsTo: 'devient',
    snippetExample: 'https://cal.example.com/me/30min',
    remove: 'Retirer',
    removeSnippetLabel: (trigger) => `Retirer l’extrait ${trigger}`,
    noSnippets: 'Aucun extrait local pour l’instant.',
  },

  companionWindow: {
    stop: 'Arrêter',
    hotkey: 'Raccourci',
    hide: 'Masquer',
    showMain: 'Afficher Sevanto',
    settings: 'Réglages',
    dismiss: 'Fermer',
  },

  companionLibrary: {
    movementLabel: 'Mouvement des compagnons intégrés',
    motions: { quiet: 'Discret', natural: 'Naturel', lively: 'Vif', off: 'Immobile' },
    movementNote:
      'Le mouvement suit l’état de la dictée et respecte le réglage de réduction des animations du système. Les animations importées gardent leur propre lecture.',
    builtInTitle: 'Compagnons intégrés',
    builtInCount: '13 personnages · 6 styles',
    myImage: 'Mon image',
    storedLocally: 'Enregistrée localement',
    custom: 'Personnalisé',
    bringYourOwn: 'Apportez votre propre personnage. Une image transparente donne en général le meilleur résultat.',
    imageRules:
      'PNG, JPG, WebP ou GIF · jusqu’à 1,5 Mo. Le compagnon flottant l’affiche dans un cercle : les photos le remplissent, les détourages à fond transparent y tiennent en entier. Les GIF gardent leur animation. Changer de compagnon ne supprime pas votre image. Importer une autre image remplace celle-ci.',
  },

  chips: {
    engineDetail: (engine, detail) => `${engine} : ${detail}`,
  },

  captureHint: {
    tapMicOrPress: (key) => `Cliquez sur le micro, ou appuyez sur ${key}.`,
  },
};
