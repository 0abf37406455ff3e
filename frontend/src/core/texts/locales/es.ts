// Spanish, addressing the user as "tú", with opening ¿ and ¡ and « » quotes.
import type { InterfaceTexts } from '../InterfaceTexts';
import { isGiven, pluralPicker } from '../textArguments';

const plural = pluralPicker('es');
const minutes = (count: number) => `${count} ${plural(count, 'minuto', 'minutos')}`;

export const es: InterfaceTexts = {
  dictationTitle: 'Dictado privado.',
  nimbrelDictationTitle: 'Dictado con Nimbrel.',
  promise: 'Local mantiene el audio en este dispositivo. Nimbrel sube el audio a servicios de transcripción en la nube para obtener resultados más rápidos.',
  autoLanguage: 'Idioma automático',
  autoLanguageTitle: 'El idioma hablado se detecta automáticamente.',
  displayLanguage: 'Idioma de la interfaz',
  settingsDisplayTitle: 'Idioma de la interfaz',
  settingsDisplayDescription: 'Solo cambia el idioma de la interfaz.',
  settingsSpeechTitle: 'Idioma hablado',
  settingsSpeechDescription:
    'La detección automática va bien a casi todo el mundo. Elige un idioma si Sevanto se equivoca a menudo, por ejemplo con frases cortas o cuando mezclas idiomas.',
  settingsSpeechAuto: 'Detección automática',
  settingsSpeechFixedNote: 'Con un idioma fijo, los términos de tu diccionario también se pasan al modelo de voz local como pistas.',
  speechLanguageTitle: (languageName) => `Idioma hablado: ${languageName}`,

  nav: {
    dictation: 'Dictado',
    history: 'Historial',
    dictionary: 'Diccionario',
    settings: 'Ajustes',
  },

  views: {
    dictation: 'Dictado',
    history: 'Historial local',
    dictionary: 'Diccionario y fragmentos',
    settings: 'Ajustes',
  },

  settingsSections: {
    engine: 'Motor',
    appearance: 'General',
    hotkeys: 'Atajos',
    companion: 'Compañero',
    updates: 'Actualizaciones y soporte',
    privacy: 'Privacidad',
  },

  appearanceSettings: {
    title: 'Apariencia',
    liquidGlass: 'Liquid Glass',
    liquidGlassDescription: 'Controles claros y esmerilados, con una suave profundidad.',
    midnight: 'Midnight',
    midnightDescription: 'La interfaz oscura original, para trabajar con poca luz.',
  },

  launchAtLogin: {
    label: 'Abrir al iniciar sesión',
    descriptionMac:
      'Sevanto se abre discretamente en segundo plano al iniciar sesión en tu Mac, así el atajo de dictado está listo cuando lo necesitas.',
    descriptionWindows:
      'Sevanto se abre discretamente en segundo plano al iniciar sesión en Windows, así el atajo de dictado está listo cuando lo necesitas.',
    requiresApproval: 'Esperando tu aprobación en Ajustes del Sistema › Ítems de inicio.',
    openLoginItems: 'Abrir Ítems de inicio',
    disabledByWindows: 'Esto está desactivado en Aplicaciones de arranque. Actívalo allí para continuar.',
    openStartupApps: 'Abrir Aplicaciones de arranque',
    needsApplicationsFolder: 'Primero mueve Sevanto a tu carpeta Aplicaciones y luego activa esta opción.',
    unsupported: 'Requiere macOS 13 o posterior.',
    changeFailed: 'No se pudo cambiar este ajuste. Inténtalo de nuevo.',
  },

  microphone: {
    title: 'Micrófono',
    description: 'Sevanto graba con este micrófono. Si no está conectado, se usa el predeterminado del sistema.',
    systemDefault: (deviceName) =>
      isGiven(deviceName) ? `Predeterminado del sistema (${deviceName})` : 'Predeterminado del sistema',
    notConnected: (deviceName) => `${deviceName} (no conectado)`,
    refresh: 'Actualizar lista',
    test: 'Probar micrófono',
    testing: 'Escuchando durante 3 segundos: di algo.',
    testPassed: 'Se detectó sonido.',
    testFailed: 'No se detectó sonido. Revisa el micrófono y que Sevanto tenga permiso para usarlo.',
    fallback: (missingName, usedName) =>
      `${missingName} no está conectado, así que Sevanto usó ${isGiven(usedName) ? usedName : 'el micrófono predeterminado del sistema'}.`,
    disconnected: (deviceName) =>
      `El micrófono ${deviceName} se desconectó durante la grabación. Vuelve a conectarlo o elige otro en Ajustes › Motor, y prueba de nuevo.`,
    pageSetupTimedOut: 'Se agotó el tiempo para preparar el micrófono. Abre Sevanto, permite el acceso al micrófono y prueba de nuevo.',
    pageCaptureUnavailable: 'La captura del micrófono no está disponible en este navegador.',
  },

  localEngine: {
    couldNotStart:
      'El motor local no pudo arrancar porque falta un archivo que necesita. Reinstala Sevanto desde el sitio web de Sevanto y prueba de nuevo.',
  },

  enginePanel: {
    sectionLabel: 'Motor local',
    recommendedTitle: 'Recomendado para tu equipo',
    hardwareLine: (cores, ram) => `${cores} ${plural(cores, 'núcleo', 'núcleos')} · ${ram}`,
    ram: (gigabytes) => `${gigabytes} GB de RAM`,
    ramUnknown: 'RAM desconocida',
    rerun: 'Repetir la calibración',
    measuring: 'Midiendo…',
    refresh: 'Actualizar estado',
    wizard: 'Usar el asistente de configuración →',
    cancel: 'Cancelar',
    continue: 'Continuar',
    download: 'Descargar',
    slowTitle: (tierName) => `${tierName} puede ir lento`,
    slowBody: (modelId, factor, seconds) =>
      `${modelId} podría tardar unas ${factor}× el tiempo real en tu equipo. 30 segundos de audio pueden tardar ${seconds} segundos o más. ¿Continuar?`,
    downloadTierTitle: (tierName) => `¿Descargar ${tierName}?`,
    downloadTierBody: (modelId, sizeLabel) => `Este nivel necesita ${modelId} (${sizeLabel}). ¿Descargarlo y cambiar?`,
    sizeUnknown: 'tamaño desconocido',
    tierName: (tierName, tierLine) => `Nivel ${tierName} — ${tierLine}`,
    active: '● Activo',
    tierDownload: '↓ Descargar',
    maySlow: '⚠ puede ir lento',
    downloadingOverlay: 'Descargando…',
    downloadingModel: (label) => `Descargando ${label}…`,
    cancelDownload: 'Cancelar descarga',
    cancelling: 'Cancelando…',
    viaBackup: 'por el servidor de respaldo',
    underMinuteLeft: 'falta menos de un minuto',
    minutesLeft: (count) => `${plural(count, 'falta', 'faltan')} unos ${count} min`,
    smallerOffer: (label, sizeLabel) => `¿Problemas de red? Prueba mejor el modelo más pequeño ${label} (${sizeLabel}).`,
    downloadModel: (label) => `Descargar ${label}`,
    catalogTitle: 'Avanzado: catálogo completo de modelos',
    installed: 'Instalado',
    selectedSuffix: 'Seleccionado',
    tierLine: (names) => `Nivel: ${names}`,
    notAssigned: 'Sin nivel asignado',
    select: 'Elegir',
    selected: 'Elegido',
    delete: 'Eliminar',
    deleting: 'Eliminando',
    downloading: 'Descargando',
    deleteTitle: (label) => `¿Eliminar ${label}?`,
    deleteBody: 'Se borrará el archivo del modelo local de este ordenador. Podrás descargarlo o importarlo de nuevo más adelante.',
    importModel: 'Modelo que importar',
    importPath: 'Ruta del archivo del modelo',
    importPathPlaceholder: '/ruta/a/ggml-small.bin',
    import: 'Importar',
    chooseFile: 'Elegir archivo…',
  },

  historyRetention: {
    title: 'Historial local',
    description: 'Las transcripciones se guardan solo en este ordenador. Elige cuánto tiempo las conserva Sevanto.',
    keep100: 'Conservar las últimas 100',
    days30: 'Borrar a los 30 días',
    days30Note: 'También se aplica a las entradas existentes.',
    off: 'No guardar historial',
    offNote:
      'Las transcripciones nuevas no se guardan. Pegar la última transcripción sigue funcionando hasta que cierres Sevanto. Las entradas que ya están en el Historial se quedan hasta que las borres allí.',
    viewNotice: 'El historial está desactivado. Las transcripciones nuevas no se guardan. Cámbialo en Ajustes › Privacidad.',
    viewEmpty: 'El historial está desactivado.',
  },

  settingsText: {
    engineLocalBody: 'Local mantiene el audio en este dispositivo.',
    engineNimbrelBody: 'Nimbrel sube el audio a servicios de transcripción en la nube para obtener resultados más rápidos.',
    localModelSetupTitle: 'Configuración del modelo local',
    localModelSetupBody: 'Elección del modelo y calibración del hardware para un dictado privado en el dispositivo.',
    privateBadge: 'Privado',
    textCleanupTitle: 'Limpieza del texto',
    textCleanupBody: 'Se aplica tras la transcripción, tanto en modo Local como en modo Nimbrel.',
    autoPolish: 'Pulido automático',
    spokenPunctuation: 'Puntuación dictada',
    removeFillers: 'Quitar muletillas',
    smartCapitalization: 'Mayúsculas inteligentes',
    localByDefaultTitle: 'Local por defecto',
    shareUsageStats: 'Compartir estadísticas de uso',
    shareUsageStatsBody:
      'Desactivado a menos que lo actives. Solo trata de cómo se usa Sevanto, nunca de tu audio ni de tu texto, con un ID de dispositivo que no te identifica por tu nombre. El censo de instalaciones se envía en cualquier caso; figura en Conexiones.',
    permissions: {
      microphone: {
        label: 'Micrófono',
        requirement: 'Obligatorio',
        description: 'Graba el audio del dictado cuando inicias un dictado con Local o Nimbrel.',
      },
      accessibility: {
        label: 'Accesibilidad',
        requirement: 'Recomendado',
        description: 'Permite a Sevanto controlar el pegado y mantener fiables los atajos globales de dictado.',
      },
      pasteAutomation: {
        label: 'Pegado automático',
        requirement: 'Opcional',
        description: 'Coloca la transcripción final en la aplicación activa. Si no es posible, la transcripción sigue disponible en Sevanto.',
      },
      status: {
        granted: { label: 'Listo', detail: 'El sistema operativo indica que este permiso está disponible.' },
        notRequired: { label: 'No necesario', detail: 'Este sistema no pide este permiso.' },
        clipboardOnly: {
          label: 'Solo copiar',
          detail: 'Sevanto puede copiar en local, pero el pegado automático directo no está disponible aquí.',
        },
        webPreview: {
          label: 'Solo vista previa',
          detail: 'Este estado viene de la vista previa del navegador, no de la aplicación de escritorio instalada.',
        },
        denied: {
          label: 'Falta permiso',
          detail: 'Activa este permiso en los ajustes del sistema antes de usar la función correspondiente.',
        },
        notDetermined: {
          label: 'Falta comprobación del sistema',
          detail: 'Sevanto aún no ha recibido un estado de permiso confirmado por el sistema.',
        },
        notVerified: {
          label: 'Sin verificar',
          detail: 'Pulsa «Actualizar estado local» después de conceder los permisos en los ajustes del sistema.',
        },
      },
      openSettings: 'Abrir ajustes',
      refresh: 'Actualizar estado local',
    },
  },

  workbench: {
    startStopDictation: 'Iniciar / detener dictado',
    holdAndSpeak: 'Mantén pulsado y habla',
    pasteLastTranscript: 'Pegar la última transcripción',
    resumeFromHistory: 'Retomar desde el historial',
    hestora: 'Hestora',
    hestoraShort: 'El audio se queda aquí',
    nimbrel: 'Nimbrel',
    nimbrelShort: 'Sube para ir más rápido',
    localReady: 'Hestora está listo',
    cloudReady: 'Nimbrel está listo',
    finishingPreviousDictation: 'Terminando el dictado anterior…',
    sessionRecordingNimbrel: 'Grabación actual: Nimbrel · se sube al detener',
    sessionProcessingNimbrel: 'Grabación actual: Nimbrel · transcribiendo en la nube',
    sessionRecordingLocal: 'Grabación actual: Local · se queda en este dispositivo',
    sessionProcessingLocal: 'Grabación actual: Local · transcribiendo en este dispositivo',
    nextRecordingLocal: 'Próxima grabación: Local',
    nextRecordingNimbrel: 'Próxima grabación: Nimbrel',
    localDetail: 'El audio se queda en este dispositivo.',
    cloudDetail: 'Sube el audio para transcribir más rápido.',
    transcriptPlaceholder: 'Tu transcripción aparecerá aquí.',
    localSetupTitle: 'Configuración local actual',
    localSetupSpeed: 'Velocidad/calidad',
    localSetupModel: 'Modelo',
    localSetupProcessing: 'Procesamiento',
    localSetupRunsOn: 'Se ejecuta en',
    localSetupDevice: 'este dispositivo',
    engineMetalGpu: 'GPU Metal activa',
    engineVulkanGpu: 'GPU Vulkan activa',
    engineCpu: 'Optimizado para CPU',
    engineGpuDetectedCpuActive: 'GPU detectada, CPU activa',
    engineGpuCheckNeeded: 'GPU detectada, se prueba al configurar',
    localProfileFast: 'Rápido',
    localProfileBalanced: 'Equilibrado',
    localProfileQuality: 'Calidad',
  },

  diagnostics: {
    appService: {
      label: 'Servicio de la aplicación Sevanto (estadísticas de uso y censo de instalaciones)',
      ok: 'Sevanto puede llegar al servicio de la aplicación Sevanto.',
      okDetail: 'Las estadísticas de uso, si las activas, y el censo de instalaciones van a {appServiceHost}.',
      refused: 'El servicio de la aplicación Sevanto respondió, pero no permitió la solicitud.',
      refusedDetail: (statusCode) =>
        `Pide a tu equipo de TI que permita {appServiceHost} para Sevanto.${statusCode == null ? '' : ` Estado del servidor: ${statusCode}.`}`,
      timeout: 'No hubo respuesta antes de que se agotara el tiempo de la prueba. Puede que esta red esté bloqueando Sevanto.',
      connect: 'Sevanto no pudo conectarse desde esta red.',
      other: 'Sevanto no pudo terminar esta prueba de conexión.',
      failedDetail: 'Pide a tu equipo de TI que permita a Sevanto llegar a {appServiceHost} por HTTPS.',
    },
    itNote:
      'Si la prueba falla solo en el trabajo, pide a tu equipo de TI que permita a Sevanto llegar a {webHost}, {downloadHost}, {appServiceHost} y {nimbrelHost}.',
    checkIntro:
      'Comprueba si esta red deja a Sevanto llegar a las actualizaciones, al servicio de la aplicación Sevanto (estadísticas de uso y censo de instalaciones) y al servicio Nimbrel. No se sube ningún audio.',
  },

  updatesPanel: {
    localEngineNotReady: 'Nimbrel está listo, pero el motor local aún no está configurado.',
    useNimbrelInstead: 'Usar Nimbrel en su lugar',
    accountPrivacyNote:
      'Local mantiene el audio en este dispositivo. Nimbrel sube una grabación solo si se inició mientras Nimbrel estaba seleccionado.',
  },

  banners: {
    hotkeyRetry: 'Reintentar',
    hotkeySetShortcut: 'Elegir un atajo que funcione',
  },

  companion: {
    engineLocal: 'Local',
    engineNimbrel: 'Nimbrel',
    engineLocalLocked: 'Local · Nimbrel bloqueado',
    recordingNimbrel: 'Nimbrel · se sube al detener',
    recordingLocal: 'Local · se queda en este dispositivo',
    processingNimbrel: 'Procesando · Nimbrel',
    processingLocal: 'Procesando · Local',
    nextRecordingLocal: 'Próxima grabación: Local',
    nextRecordingNimbrel: 'Próxima grabación: Nimbrel',
    blockedLocalSetup: 'Falta configurar Local',
    listening: 'Escuchando',
    transcribing: 'Transcribiendo',
    pasted: 'Pegado',
    copiedPressToPaste: (pasteKeys) => `Copiado: pulsa ${pasteKeys} para pegar`,
    keptInSevanto: 'Guardado en Sevanto',
    transcriptReady: 'Transcripción lista',
    nimbrelNeedsAction: 'Nimbrel requiere acción',
    microphoneDisconnected: 'Micrófono desconectado',
    microphoneNeedsAccess: 'El micrófono necesita acceso',
    needsAttention: 'Requiere atención',
    standingBy: 'En espera',
    hotkeyToStop: (hotkey) => `${hotkey} para detener`,
    hotkeyToRecord: (hotkey) => `${hotkey} para grabar`,
    waitingForMicrophone: 'Esperando al micrófono',
    nimbrelWorking: 'Nimbrel está trabajando',
    localWorking: 'El motor local está trabajando',
    wordsSaved: (count) => `${count} ${plural(count, 'palabra ahorrada', 'palabras ahorradas')}. ¡Muy bien!`,
    transcriptPasted: 'Transcripción pegada',
    transcriptKept: 'Transcripción guardada en Sevanto',
    transcriptCopied: 'Transcripción copiada',
    openEngineSettings: 'Abrir la sección Motor',
    checkConnectionOrLocal: 'Revisa la conexión o usa Local',
    retryOrLocal: 'Reintenta o cambia a Local',
    reconnectOrChooseAnother: 'Vuelve a conectarlo o elige otro',
    checkMicrophonePermission: 'Revisa el permiso del micrófono',
    checkMainWindow: 'Mira la ventana principal',
    recordingLocallySummary: 'Sevanto está grabando en local.',
    processingSummary: 'Procesando el audio en este dispositivo.',
    capturedWords: (count) => `${count} ${plural(count, 'palabra captada', 'palabras captadas')}.`,
    engineCheckSummary: 'Sevanto necesita comprobar el motor local.',
    readySummary: 'El dictado local está listo.',
    phaseChips: { idle: 'Listo', recording: 'En vivo', processing: 'En curso', complete: 'Hecho', blocked: 'Configurar', error: 'Acción' },
    phaseSentences: {
      idle: 'Sevanto está listo',
      recording: 'Sevanto está grabando',
      processing: 'Sevanto está transcribiendo',
      complete: 'Sevanto ha terminado',
      blocked: 'Sevanto necesita configuración',
      error: 'Sevanto encontró un error',
    },
    needsAttentionSentence: 'Sevanto requiere tu atención.',
  },

  tray: {
    idleLocal: 'Local · el audio se queda en este dispositivo',
    idleLocalLocked: 'Local · Nimbrel bloqueado',
    idleNimbrel: 'Nimbrel · las grabaciones se suben',
    recordingNimbrel: 'Grabando · Nimbrel · se sube al detener',
    processingNimbrel: 'Procesando · Nimbrel',
    recordingLocal: 'Grabando · Local',
    processingLocal: 'Procesando · Local',
    nextRecordingLocal: 'Próxima grabación: Local',
    nextRecordingNimbrel: 'Próxima grabación: Nimbrel',
  },

  consent: {
    title: '¿Subir las grabaciones para transcribir más rápido?',
    body1:
      'Cada grabación que inicies mientras Nimbrel esté seleccionado se envía al servidor de Sevanto, que la pasa a proveedores externos de voz a texto para producir tu transcripción.',
    body2:
      'Local mantiene el audio en este dispositivo. Tu diccionario y tus fragmentos no se suben, y el historial se guarda solo en este dispositivo.',
    body3: 'Mientras Nimbrel esté activo, el compañero lo indica y el menú de la bandeja muestra el modo.',
    keepLocal: 'Seguir con Local',
    useNimbrel: 'Usar Nimbrel',
    lockInstead: 'Mejor bloquear Nimbrel',
    onceNote:
      'No se te volverá a preguntar una vez que aceptes. Detalles: Ajustes › Privacidad › Adónde va el audio de Nimbrel.',
  },

  lock: {
    control: 'Bloquear Nimbrel',
    lockedShort: 'Bloqueado',
    lockedChip: 'Nimbrel bloqueado',
    lockedEngineCard: 'Bloqueado: desbloquéalo en Privacidad.',
    lockedSince: (dateText) => (isGiven(dateText) ? `Bloqueado desde el ${dateText}` : 'Bloqueado'),
    bubbleTitle: '¿Bloquear Nimbrel?',
    bubbleBody:
      'Mientras esté bloqueado, Nimbrel no se puede seleccionar y no se sube ninguna grabación que inicies. Desbloquéalo cuando quieras en Ajustes › Privacidad.',
    bubbleNotNow: 'Ahora no',
    greyedTitle: 'Nimbrel está bloqueado.',
    greyedBody: 'Las grabaciones que inicies mientras esté bloqueado nunca se suben. Desbloquéalo en Ajustes › Privacidad.',
    openPrivacy: 'Abrir la sección Privacidad',
    unlockTitle: '¿Desbloquear Nimbrel?',
    unlockBody:
      'Nimbrel vuelve a poder seleccionarse; Local sigue seleccionado. Las grabaciones que inicies con Nimbrel van al servidor de Sevanto y de ahí a proveedores externos de voz a texto.',
    keepLocked: 'Mantener bloqueado',
    unlock: 'Desbloquear',
    whyTitle: '¿Por qué bloquear Nimbrel?',
    whyP1:
      'Sevanto tiene dos motores. Local transcribe en este dispositivo y la grabación nunca sale de él. Nimbrel envía cada grabación iniciada mientras está seleccionado al servidor de Sevanto, que la pasa a proveedores externos de voz a texto y devuelve la transcripción.',
    whyP2:
      'Si dictas material confidencial (datos de clientes, documentos bajo acuerdo de confidencialidad, notas legales o médicas), un solo clic por descuido en Nimbrel subiría la siguiente grabación. El bloqueo elimina esa posibilidad.',
    whyP3:
      'Mientras está bloqueado, Nimbrel aparece atenuado y ningún clic ni enlace puede pasar tus grabaciones a él. Cada grabación que inicias se transcribe en este dispositivo; una grabación ya en curso termina con el motor con el que empezó.',
    whyP4:
      'El dictado local y las comprobaciones automáticas de actualizaciones no cambian. Cada conexión que hace Sevanto figura en Conexiones, más abajo.',
    whyP5: 'Para deshacerlo, desactiva este interruptor. Antes de que Nimbrel vuelva a poder seleccionarse, verás qué cambia al desbloquearlo.',
    whyDetails: 'Detalles: Adónde va el audio de Nimbrel',
  },

  privacy: {
    networkTitle: 'Qué sale de este ordenador',
    networkAudio:
      'Tu voz solo sale de este ordenador como grabación de Nimbrel, y solo si esa grabación se inició mientras Nimbrel estaba seleccionado. Mientras Nimbrel está bloqueado, no se sube ninguna grabación que inicies; una grabación que ya estaba en curso al bloquear termina igual que empezó.',
    networkRest:
      'Todo lo demás que envía Sevanto es de mantenimiento: comprobaciones de actualizaciones, el censo de instalaciones y, si las activas, las estadísticas de uso. Nada de ello lleva audio ni texto de transcripciones. Cada servidor, qué recibe y cuándo, figura más abajo.',
    clipboard:
      'Pegar una transcripción usa el portapapeles: la transcripción se coloca allí y se pega, y después se queda en el portapapeles, para que puedas pegarla tú si el pegado automático no llegó a su destino. Las transcripciones se marcan para que el historial del portapapeles y el portapapeles en la nube de Windows las omitan; en macOS, las herramientas de portapapeles que siguen la convención habitual hacen lo mismo.',
    connectionsTitle: 'Conexiones',
    connectionsDetail: 'la lista completa, servidor por servidor',
    connectionsIntro:
      'Cada servidor con el que Sevanto puede contactar, cuándo y qué recibe. Bloquear Nimbrel solo cambia la fila de Nimbrel. Los enlaces en los que haces clic se abren en tu navegador; no son conexiones de Sevanto.',
    columns: {
      when: 'Cuándo',
      carries: 'Qué recibe',
      whileLocked: 'Con Nimbrel bloqueado',
      safeToBlock: 'Si tu red lo bloquea',
    },
    connections: [
      {
        purpose: 'Actualizaciones y modelos de voz',
        host: '{downloadHost}',
        when: 'Una comprobación de actualizaciones unos cinco segundos después de abrir la aplicación y cada 24 horas, y las descargas de modelos de voz que inicies',
        carries:
          'La comprobación envía el nombre y la versión del componente de actualización. La descarga de una actualización pide el instalador para tu plataforma; la de un modelo pide solo el archivo del modelo. Sin ID de dispositivo.',
        whileLocked: 'Sin cambios',
        safeToBlock:
          'Sevanto sigue funcionando sin comprobar actualizaciones. Los modelos de voz se descargan entonces del servicio público de alojamiento de modelos, o se pueden importar desde un archivo.',
      },
      {
        purpose: 'Estadísticas de uso y censo de instalaciones',
        host: '{appServiceHost}',
        when: 'Una vez al abrir Sevanto por primera vez, y cuando se decide el acceso al micrófono (y a la accesibilidad). Las estadísticas de uso, solo si las activas.',
        carries:
          'Un ID de dispositivo que no te identifica por tu nombre (un hash), la plataforma y la versión de la aplicación; la hora de la primera apertura y el resultado del permiso en una palabra (concedido, denegado, sin audio). Los eventos estadísticos describen cómo se usó la aplicación, por ejemplo qué paso de la configuración se alcanzó o la duración y el número de palabras de un dictado; nunca audio, texto ni nombres de archivos o aplicaciones.',
        whileLocked: 'Sin cambios',
        safeToBlock: 'Sevanto sigue funcionando.',
      },
      {
        purpose: 'Servicio Nimbrel',
        host: '{nimbrelHost}',
        when: 'Solo para Nimbrel: al transcribir una grabación de Nimbrel',
        carries:
          'La grabación, su duración, su idioma, su formato de audio y el estilo de salida, con el ID de sesión de la solicitud, el ID de esta instalación, la plataforma y la versión de la aplicación.',
        whileLocked:
          'Las grabaciones iniciadas con Nimbrel bloqueado no se suben. Una grabación de Nimbrel que ya está en curso termina con Nimbrel.',
        safeToBlock: 'El dictado local sigue funcionando; Nimbrel, no.',
      },
      {
        purpose: 'Modelos de voz, fuente de respaldo',
        host: '{modelHost}',
        when: 'Solo cuando falla la descarga de un modelo desde el servidor de descargas',
        carries: 'Una simple solicitud de descarga. Sin ID de dispositivo.',
        whileLocked: 'Sin cambios',
        safeToBlock: 'Sevanto sigue funcionando. Si el servidor de descargas también falla, se puede importar un modelo desde un archivo.',
      },
      {
        purpose: 'Prueba de conexión',
        host: 'Ejecutar prueba',
        when: 'Solo cuando ejecutas la prueba de conexión: intenta llegar al servidor de actualizaciones, al servicio de la aplicación y al servicio Nimbrel',
        carries: 'Solo las propias solicitudes de prueba. Nada sobre ti ni sobre tu trabajo.',
        whileLocked: 'Sin cambios',
        safeToBlock: 'No hay nada que bloquear; solo se ejecuta cuando haces clic.',
      },
    ],
    storageTitle: 'Dónde se guardan tus datos en este dispositivo',
    storageIntro: 'Las carpetas que Sevanto está usando ahora mismo en este ordenador. «Abrir carpeta» abre la carpeta de datos de Sevanto.',
    storageIntroDefault: 'Las ubicaciones habituales de esta plataforma. «Abrir carpeta» abre la carpeta de datos real de Sevanto.',
    storage: [
      {
        label: 'Carpeta de datos de Sevanto',
        detail: '{dataDir}: el identificador de instalación, la marca de reinicio de una actualización y los resultados de la prueba gráfica',
      },
      {
        label: 'Historial local',
        detail:
          '{historyDb}: tus transcripciones; cuánto tiempo se conservan se decide en Historial local, más arriba. Borra una entrada, o todas, en el Historial.',
      },
      { label: 'Modelos locales', detail: '{modelsRoot}: los modelos de voz que has descargado' },
      {
        label: 'Grabación temporal durante la transcripción local',
        detail:
          '{workDir}: cada grabación se escribe aquí como archivo de audio mientras Local la transcribe, y se borra en cuanto la transcripción está lista',
      },
      {
        label: 'Resultados de la prueba de hardware',
        detail:
          '{cacheDir}: con qué rapidez ejecutó este ordenador los modelos de voz y qué vía de procesamiento se eligió; ni grabaciones ni transcripciones (en la carpeta propia de la aplicación, no en la de Sevanto)',
      },
      {
        label: 'Ajustes de la interfaz',
        detail:
          'normalmente {webViewDir}: tus preferencias, incluidos tu diccionario y tus fragmentos, el bloqueo y el consentimiento de Nimbrel, en el almacenamiento que el sistema reserva a esta aplicación',
      },
    ],
    openFolder: 'Abrir carpeta',
    openFolderFailed: 'No se pudo abrir la carpeta.',
    audioPathTitle: 'Adónde va el audio de Nimbrel',
    audioPathP1:
      'Una grabación de Nimbrel va al servidor de Sevanto, que la pasa a una cadena de proveedores externos de voz a texto (ahora ElevenLabs, luego Groq y luego fal) y devuelve la transcripción. Los términos del diccionario y los fragmentos no se suben; el historial se guarda solo en este dispositivo.',
    audioPathP2:
      'El servidor de Sevanto no guarda grabaciones ni transcripciones. Cada proveedor procesa la grabación según sus propias condiciones y plazos de conservación; Sevanto no verifica por su cuenta el borrado en ningún proveedor.',
    audioPathP3:
      'Para la vía de fal, el servidor de Sevanto pide una vida de una hora para el objeto de audio subido y pide a fal que no guarde la entrada ni la salida de la solicitud. Son peticiones del servidor de Sevanto; no se ha verificado de forma independiente si el proveedor borra los datos ni cuándo.',
    audioPathP4:
      'Nunca se sube ninguna grabación iniciada mientras Nimbrel está bloqueado. Una grabación de Nimbrel que ya estaba en curso al bloquear termina con Nimbrel.',
  },

  onboarding: {
    chooseLocal: 'Local transcribe en este dispositivo; el audio nunca sale de él.',
    chooseNimbrel: 'Nimbrel sube las grabaciones a proveedores en la nube para ir más rápido. Es opcional y puedes añadirlo más adelante.',
    launchAtLoginTitle: '¿Abrir Sevanto al iniciar sesión?',
    launchAtLoginBody:
      'Tu atajo funciona siempre que Sevanto esté abierto. ¿Abrirlo discretamente en segundo plano cada vez que inicies sesión? Puedes cambiarlo cuando quieras en Ajustes › General.',
    launchAtLoginMacNote: 'macOS mostrará brevemente un aviso de que Sevanto se añadió a tus ítems de inicio.',
    launchAtLoginAccept: 'Abrir al iniciar sesión',
    launchAtLoginDecline: 'Ahora no',
  },

  recordingLimit: {
    stillRecording: 'Sigue grabando',
    stopsSoon: (count) => `Se detiene en ${minutes(count)}`,
    pressToStop: (hotkeyLabel) =>
      isGiven(hotkeyLabel) ? `Pulsa ${hotkeyLabel} para detener` : 'Haz clic en el micrófono de Sevanto para detener',
    reminderBanner: (hotkeyLabel) =>
      `Sevanto sigue grabando. ${isGiven(hotkeyLabel) ? `Pulsa ${hotkeyLabel} para detener.` : 'Haz clic en el micrófono para detener.'}`,
    warningBanner: (hotkeyLabel, count) =>
      `Esta grabación se detiene en ${minutes(count)}. ${
        isGiven(hotkeyLabel) ? `Pulsa ${hotkeyLabel} para detenerla ya.` : 'Haz clic en el micrófono para detenerla ya.'
      }`,
    stoppedTitle: (count) => `Detenida tras ${minutes(count)}`,
    stoppedInHistory: 'En el Historial · sin pegar',
    stoppedInWindow: 'Guardada en Sevanto · sin pegar',
    stoppedBanner: (count, transcript) => {
      const where =
        transcript === 'history'
          ? ' El texto está en el Historial. No se pegó ni se copió.'
          : transcript === 'window'
            ? ' El texto está en la ventana de Sevanto. No se pegó ni se copió.'
            : '';
      return `Sevanto detuvo la grabación tras ${minutes(count)}.${where}`;
    },
    dismiss: 'Cerrar',
  },

  dictation: {
    recordingPlaceholderLocal: 'Grabando en local. Detén la grabación para transcribir con el motor del dispositivo.',
    recordingPlaceholderNimbrel: 'Grabando para Nimbrel. Detén la grabación para subir este audio y transcribir más rápido.',
    stoppingSoon: 'La grabación se detendrá en cuanto el micrófono esté listo…',
    transcribingLocal: 'Transcribiendo con el motor local…',
    transcribingNimbrel: 'Transcribiendo con Nimbrel…',
    startFailed: 'No se pudo iniciar la grabación del micrófono.',
    noActiveRecording: 'No se encontró ninguna grabación activa.',
    alreadyRecording: 'Ya hay un dictado en curso.',
    startWithdrawn: 'El dictado se detuvo antes de empezar.',
    localFailed: 'El dictado local falló. Revisa el permiso del micrófono y la configuración del modelo local, y prueba de nuevo.',
    slowLocalPass: 'Esta pasada local fue lenta. Cambia al perfil Rápido o a un modelo más ligero para reducir la latencia.',
    nimbrelCompleted: 'Transcripción de Nimbrel completada.',
    nimbrelBackupRoute: 'Nimbrel terminó por la vía de respaldo.',
    localCompleted: (profile) => `Transcripción local completada con el perfil ${profile}.`,
    localFastFallback: (failedProfile) =>
      `Transcripción local completada con el perfil rápido de respaldo, tras fallar el perfil ${failedProfile}.`,
    pastingAndSaving: 'Pegando y guardando…',
    pasting: 'Pegando…',
    saving: 'Guardando…',
    sessionTitle: (timeOfDay) => `Mensaje de las ${timeOfDay}`,
    pasteFailed: 'No se pudo pegar desde el portapapeles.',
    copyFailed: 'No se pudo copiar al portapapeles.',
    historySaveFailed: 'No se pudo guardar en el historial.',
    pasteAndCopyFailed: (pasteError, copyError) => `${pasteError}; también falló la copia al portapapeles: ${copyError}`,
    pastedStatus: 'Pegado en la aplicación activa',
    keptStatus: 'Guardado en Sevanto',
    copiedStatus: 'Copiado al portapapeles',
    notDeliveredStatus: 'Transcripción guardada en Sevanto',
    notDeliveredNotSaved: (copyFailure, saveError) =>
      `La transcripción se muestra aquí, pero no se pudo pegar ni copiar (${copyFailure}) y no se pudo guardar el historial (${saveError}).`,
    notDelivered: (copyFailure) => `La transcripción se muestra aquí, pero no se pudo pegar ni copiar: ${copyFailure}`,
    notSaved: (saveError) => `La transcripción está lista, pero no se pudo guardar el historial: ${saveError}`,
    copiedAfterPasteFailed: (pasteError) =>
      `El pegado automático falló (${pasteError}), así que Sevanto copió la transcripción al portapapeles.`,
    keptAfterClipboardChange: 'Copiaste algo mientras Sevanto transcribía, así que la transcripción no se pegó.',
    pasteWithHotkey: (hotkeyLabel) => `Pulsa ${hotkeyLabel} para pegarla.`,
    pasteFromHistory: 'Puedes pegarla desde el Historial.',
    openToCopy: 'Abre Sevanto para copiarla.',
    notCopied: 'La transcripción está disponible en Sevanto, pero no se pudo copiar al portapapeles.',
    nothingToPaste: 'Aún no hay ninguna transcripción para pegar.',
    pasteLastFailed: 'No se pudo pegar la última transcripción.',
    lastTranscriptPasted: 'Última transcripción enviada a la aplicación activa.',
    lastTranscriptCopied: 'Última transcripción copiada al portapapeles. Pégala en la aplicación de destino.',
    lastPastedStatus: 'Última transcripción pegada',
    lastCopiedStatus: 'Última transcripción copiada',
  },

  hotkeyRecorder: {
    change: 'Cambiar',
    pressKeys: 'Pulsa las teclas…',
    checking: 'Comprobando…',
    modifierRequired: 'Usa Comando, Control o Alt con otra tecla.',
    modifierRequiredPc: 'Usa Ctrl, Alt o Super con otra tecla.',
    alreadyAssigned: 'Este atajo ya está asignado.',
    probeRefused: 'El sistema no le dio este atajo a Sevanto. Prueba otro.',
    plusKey: 'La tecla + no puede formar parte de un atajo, porque + une sus teclas. Elige otra tecla.',
  },

  globalShortcuts: {
    unconfirmed: 'El sistema operativo no confirmó el registro del atajo.',
    registerFailed: 'No se pudo registrar este atajo global.',
    nothingRecorded: 'Graba primero un atajo.',
  },

  characters: {
    labels: {
      mimo: 'Compañero MIMO',
      dog: 'Perro animado',
      cat: 'Gato animado',
      iris: 'Compañera Iris',
      marcus: 'Compañero Marcus',
      toto: 'Compañero TOTO',
      byte: 'Compañero BYTE',
      orbit: 'Compañero ORBIT',
      luma: 'Compañera LUMA',
      ink: 'Compañero INK',
      pico: 'Compañero PICO',
      nova: 'Compañera NOVA',
      sage: 'Compañero SAGE',
    },
    families: {
      soft: 'Suaves y redondos',
      pixel: 'Aventura en píxeles',
      minimal: 'Espíritus minimalistas',
      storybook: 'Libro de cuentos',
      tactile: 'Hecho a mano',
      character: 'Personas',
    },
    reactions: { hello: 'Saludar', listening: 'Escuchando', thinking: 'Pensando', done: 'Celebrar' },
    customAvatarName: 'Avatar propio',
    customAvatarAlt: (name) => (isGiven(name) ? `Avatar propio del compañero: ${name}` : 'Avatar propio del compañero'),
    customAvatarOption: (name) => `${name} (propio)`,
    imageAbout: 'Tu imagen original, guardada en este dispositivo.',
    characterAbout: 'Un poco de compañía, con carácter propio.',
    reactionsLabel: 'Ver las reacciones del compañero',
    stylesLabel: 'Estilos de compañero',
    allStyles: 'Todos los estilos',
    avatarListLabel: 'Avatar del compañero',
    avatarTooLarge: 'Elige una imagen de menos de 1,5 MB.',
    avatarWrongType: 'Elige una imagen PNG, JPG, WebP o GIF.',
    avatarUnreadable: 'No se pudo leer la imagen del avatar.',
    avatarInvalid: 'Elige una imagen PNG, JPG, WebP o GIF de menos de 1,5 MB.',
    hideCompanion: 'Ocultar compañero',
    floatingStatus: 'Estado flotante de grabación de Sevanto',
    hiddenUntilNextDictation: 'Compañero flotante oculto hasta el próximo dictado.',
  },

  nimbrel: {
    couldNotFinish:
      'Nimbrel no pudo terminar esta grabación. Inténtalo de nuevo o cambia a Local si necesitas la transcripción ya.',
    retryAdvice: 'Inténtalo de nuevo o cambia a Local si necesitas la transcripción ya.',
    couldNotFinishHestora:
      'Nimbrel no pudo terminar esta grabación. Inténtalo de nuevo o cambia a Hestora si necesitas la transcripción ya.',
    retryAdviceHestora: 'Inténtalo de nuevo o cambia a Hestora si necesitas la transcripción ya.',
    unreadableAudio: 'Nimbrel no pudo leer esta grabación. Vuelve a grabar; si se repite, cambia a Local.',
    automaticLanguageRefused:
      'El servicio Nimbrel rechazó la detección automática del idioma. Actualiza Sevanto y prueba de nuevo. Cambia a Local si necesitas la transcripción ya.',
    couldNotFinishWithCode: (code) =>
      `Nimbrel no pudo terminar esta grabación (${code}). Inténtalo de nuevo o cambia a Local si necesitas la transcripción ya.`,
    noTranscript: 'Nimbrel no devolvió ninguna transcripción.',
    timedOut: 'Se agotó el tiempo de Nimbrel al transcribir. Vuelve a intentarlo en un momento.',
  },

  tiers: {
    fast: { name: 'Rápido', sub: 'Más ágil · puede perder calidad' },
    medium: { name: 'Medio', sub: 'Recomendado' },
    slow: { name: 'Calidad', sub: 'El más preciso · puede tardar más' },
  },

  soundThemes: {
    none: { label: 'Desactivados', description: 'Silencia los sonidos de inicio, fin, éxito y error.' },
    'drum-warm-conga': { label: 'Conga cálida', description: 'Percusión suave y clara, con un cuerpo de medios graves redondeado.' },
    'water-soft-droplet': { label: 'Gota suave', description: 'Gotas de agua delicadas, cortas y discretas para dictados repetidos.' },
    'bubble-air-pop': { label: 'Burbuja de aire', description: 'Ligeros estallidos de burbujas, de ataque suave y poco cansados.' },
    'electro-neon-switch': { label: 'Interruptor neón', description: 'Sonidos de interfaz electrónicos y futuristas, de tono medio.' },
  },

  // ---- The main window's shell and dictation view ----
  mainShell: {
    primaryNav: 'Navegación principal',
    showCompanion: 'Mostrar compañero flotante',
    dictationDefaults: 'Ajustes de dictado por defecto',
    workbenchLabel: 'Mesa de dictado local',
    quickTips: 'Consejos rápidos',
    transcriptionMode: 'Modo de transcripción',
    startDictation: 'Iniciar dictado',
    stopDictation: 'Detener dictado',
    liveText: 'Texto del dictado en directo',
    engineTier: 'Nivel del motor',
    advancedTier: 'Avanzado',
    notMeasured: (tierName) => `${tierName} · sin medir`,
    tierButtonLabel: (tierName, modelLabel) => `${tierName}, modelo: ${modelLabel}`,
    gpuDetected: (acceleratorName) => `GPU detectada: ${acceleratorName}`,
    nimbrelReady: 'Nimbrel listo',
    engineReady: 'Motor listo',
    engineSetupNeeded: 'Falta configurar el motor',
    words: (count) => `${count} ${plural(count, 'palabra', 'palabras')}`,
    characters: (count) => `${count} ${plural(count, 'carácter', 'caracteres')}`,
    readinessSmoothBefore: 'Tu ordenador puede usar',
    readinessSmoothAfter: 'sin problemas.',
    readinessSlowBefore: 'El nivel recomendado',
    readinessSlowAfter: 'está listo, pero puede ir lento.',
    readinessAlso: (tierNames) =>
      tierNames.length === 1
        ? `${tierNames[0]} también está disponible.`
        : `${tierNames.slice(0, -1).join(', ')} y ${tierNames[tierNames.length - 1]} también están disponibles.`,
    readinessOthersSlow: 'Los demás niveles pueden ir lentos en este equipo.',
    readinessQualitySlow: (tierName) => `${tierName} puede ir lento en este equipo.`,
    hotkeyDictationFailed: (shortcut) => `No se pudo reservar el atajo de dictado ${shortcut}.`,
    hotkeyPasteLastFailed: (shortcut) =>
      `No se pudo reservar el atajo ${shortcut} de Pegar la última transcripción; el dictado sigue listo.`,
    hotkeyAnyFailed: 'Un atajo global no está disponible.',
    onboardingTitle: 'Te damos la bienvenida a Sevanto',
    onboardingBody: 'Dicta en cualquier sitio con un solo atajo. Local mantiene el audio en este dispositivo.',
    onboardingFinish: 'Empezar a dictar',
  },

  settingsScreen: {
    sectionsLabel: 'Secciones de ajustes',
    modeGroupLabel: 'Modo de transcripción por defecto',
    modeLocal: 'Local',
    modeNimbrel: 'Nimbrel',
    microphoneOpenSettings: 'Abrir ajustes',
    launchAtLoginDescription:
      'Sevanto se abre discretamente en segundo plano al iniciar sesión en tu escritorio, así el atajo de dictado está listo cuando lo necesitas.',
    launchAtLoginUnsupported:
      'Sevanto no encuentra tu carpeta de configuración (~/.config), donde el escritorio busca las aplicaciones que abrir al iniciar sesión. Define HOME o XDG_CONFIG_HOME y reinicia Sevanto.',
    launchAtLoginChangeFailed: (reason) =>
      isGiven(reason) ? `No se pudo cambiar este ajuste. ${reason}` : 'No se pudo cambiar este ajuste. Inténtalo de nuevo.',
    activationLabel: 'Activación del dictado',
    activationToggle: 'Alternar',
    activationHold: 'Mantener pulsado',
    hotkeyDictation: 'Dictado',
    hotkeyPasteLast: 'Pegar la última transcripción',
    companionShow: 'Mostrar compañero flotante',
    companionDisplayLabel: 'Modo de visualización del compañero',
    companionCardTitle: 'Tarjeta de estado',
    companionCardBody: 'Panel de dictado discreto',
    companionPetTitle: 'Mascota animada',
    companionPetBody: 'Compañero de dibujos animados',
    customImageAdd: 'Añadir mi imagen',
    customImageReplace: 'Cambiar mi imagen',
    customImageUploadLabel: 'Elegir un avatar propio para el compañero',
    customImageRemove: 'Quitar la imagen',
    customImageFailed: 'No se pudo usar esa imagen de avatar.',
    soundsTitle: 'Sonidos del dictado',
    soundsBody: 'Elige un tema para los avisos de inicio, fin, éxito y error.',
    soundPreview: 'Escuchar',
    soundMuted: 'Silenciado',
    soundPreviewUnavailable: 'La escucha de sonidos no está disponible en este entorno.',
    appearanceGroupLabel: 'Modo de apariencia de la interfaz',
  },

  updates: {
    checkingStatus: 'Buscando actualizaciones…',
    upToDateStatus: 'Tienes la última versión.',
    availableStatus: (version) => `La actualización ${version} está lista.`,
    installingStatus: 'Descargando e instalando la actualización…',
    restartingStatus: 'Reiniciando Sevanto para terminar la actualización…',
    unreachable: 'No se pudo conectar con el servidor de actualizaciones.',
    checkFailed: 'Falló la búsqueda de actualizaciones.',
    installFailed: 'Falló la instalación.',
    button: {
      checkLabel: 'Actualizaciones',
      checkTooltip: 'Buscar actualizaciones de Sevanto',
      checkingLabel: 'Buscando…',
      checkingTooltip: 'Buscando actualizaciones de Sevanto',
      checkingAccessible: 'Buscando actualizaciones',
      upToDateLabel: 'Actualizado',
      upToDateTooltip: 'Volver a buscar actualizaciones de Sevanto',
      availableLabel: (version) => `Actualizar a ${version}`,
      availableTooltip: (version) => `Instalar Sevanto ${version} y reiniciar`,
      installingLabel: 'Instalando…',
      installingTooltip: 'Descargando e instalando la actualización',
      installingAccessible: 'Instalando la actualización',
      restartingLabel: 'Reiniciando…',
      restartingTooltip: 'Reiniciando Sevanto para terminar la actualización',
      restartingAccessible: 'Reiniciando Sevanto',
      retryLabel: 'Reintentar',
      retryAccessible: 'Volver a buscar actualizaciones',
    },
    banner: {
      ready: (version) => `Sevanto ${version} está listo.`,
      notThisVersion: 'Omitir esta versión',
      installAndRestart: 'Instalar y reiniciar',
      dismiss: 'Cerrar',
      installing: 'Descargando e instalando la actualización…',
      restarting: 'Reiniciando Sevanto para terminar la actualización…',
    },
    supportQuestion: '¿Algo no funciona como debería? Escríbenos.',
    contactSupport: 'Contactar con soporte',
    currentVersion: 'Versión actual',
    versionNumber: (version) => `v${version}`,
    checkForUpdates: 'Buscar actualizaciones',
    installAndRestartVersion: (version) => `Instalar ${version} y reiniciar`,
    footnote:
      'Sevanto comprueba una vez al abrirse y cada 24 horas. La solicitud solo lleva la versión de la aplicación y datos de la plataforma.',
  },

  connectionCheck: {
    title: 'Prueba de conexión',
    lead: 'Úsala cuando las actualizaciones o Nimbrel funcionen con un punto de acceso móvil, pero no con la wifi de la oficina ni con la VPN.',
    run: 'Ejecutar prueba',
    running: 'Comprobando…',
    failed: 'Falló la prueba de conexión.',
    works: 'Funciona',
    needsHelp: 'Necesita ayuda',
  },

  privacySection: {
    statisticsNote:
      'Desactivado por defecto. Solo se comparte cómo se usa Sevanto, nunca audio ni texto, con un ID de dispositivo que no te identifica por tu nombre. El censo de instalaciones se envía en cualquier caso y figura en Conexiones.',
    clipboardLinux:
      'Pegar una transcripción usa el portapapeles: la transcripción se coloca allí y se pega, y después se queda en el portapapeles, para que puedas pegarla tú si el pegado automático no llegó a su destino. Las transcripciones llevan la marca de los gestores de contraseñas, así que los gestores de portapapeles que la respetan, como Klipper, las dejan fuera de su historial.',
    keystrokesMissing:
      'Sevanto pega enviando la combinación de teclas de pegar, lo que necesita una sesión X11 cuyo servidor ofrezca la extensión XTEST y el programa xdotool instalado. Falta uno de los dos; mientras tanto, las transcripciones se copian para que las pegues tú.',
    appVersion: 'Versión de la aplicación',
    version: 'Versión',
  },

  onboardingWizard: {
    stepIndicator: 'Progreso de la configuración',
    step: (number) => `Paso ${number} de 4`,
    chooseTitle: 'Elige tu motor',
    setUpLocal: 'Configurar Local',
    setUpNimbrel: 'Configurar Nimbrel',
    skipSetup: 'Omitir configuración',
    continueOn: 'Continuar →',
    scanTitle: 'Analizando tu ordenador',
    detecting: 'Detectando…',
    scanFailed: 'Falló el análisis del hardware',
    cpuLine: (cores) => `CPU · ${cores} ${plural(cores, 'núcleo', 'núcleos')}`,
    ramLine: (gigabytes) => `RAM · ${gigabytes === null ? 'desconocida' : `${gigabytes} GB`}`,
    gpuLine: (name) => `GPU · ${isGiven(name) ? name : 'desconocida'}`,
    gpuNotDetected: 'GPU · no detectada',
    recommendedLead: 'Recomendado:',
    recommendedReason: (reason) => (isGiven(reason) ? `— ${reason}` : '— el mejor equilibrio para tu equipo.'),
    modelsUnavailable: (reason) =>
      `Los detalles de los modelos no están disponibles.${isGiven(reason) ? ` ${reason}` : ''} La configuración puede seguir con el ID del modelo recomendado.`,
    downloadPaused: 'Descarga en pausa: puedes reanudarla cuando quieras.',
    technicalDetails: 'Detalles técnicos',
    working: 'Trabajando…',
    downloadAndSetUp: 'Descargar y configurar',
    resumeDownload: 'Reanudar descarga',
    trySetupAgain: 'Repetir la configuración',
    downloadingBusy: 'Descargando el modelo…',
    calibratingBusy: 'Haciendo una calibración rápida…',
    setupFailed: 'Falló la configuración',
    calibrateTitle: 'Calibración rápida',
    calibrateSample: 'Procesando una muestra de cinco segundos…',
    readyTitle: 'Listo',
    hotkeyTitle: 'Elige tu atajo de dictado',
    hotkeyIntro:
      'Este atajo global inicia y detiene el dictado desde cualquier aplicación. Al probarlo abajo se pide acceso al micrófono.',
    activation: 'Activación',
    toggleChoice: 'Pulsar una vez para empezar y otra para detener',
    holdChoice: 'Mantener para hablar, soltar para detener',
    dictationHotkey: 'Atajo de dictado',
    testHotkey: 'Probar atajo',
    stopTest: 'Detener prueba',
    tryDifferentShortcut: 'Probar otro atajo',
    didNotWork: '¿No ha funcionado?',
    setUpLater: 'Configurar más tarde en Ajustes',
    hotkeyNote:
      'Esta prueba comprueba el atajo y la transcripción con Local. Después, prueba a dictar en un campo de texto de otra aplicación. Puedes cambiar el atajo en Ajustes.',
    testArming: 'Preparando tu atajo…',
    testPreparing: 'Abriendo el micrófono. Permite el acceso al micrófono si se te pide y espera a «Grabando».',
    testRecordingHold:
      'Grabando. Di una frase corta y suelta el atajo para detener. Esta prueba se detiene como mucho a los 30 segundos.',
    testRecordingToggle: (hotkeyLabel) =>
      `Grabando. Di una frase corta y vuelve a pulsar ${hotkeyLabel} para detener. Esta prueba se detiene como mucho a los 30 segundos.`,
    testProcessing: 'Convirtiendo tu grabación en texto en este dispositivo…',
    testNoSpeech:
      'El atajo funcionó, pero Sevanto no oyó ninguna palabra. Comprueba que tu micrófono está seleccionado y no silenciado, di una frase corta y vuelve a intentarlo.',
    testCaptureFailed:
      'El atajo funcionó, pero falló la grabación. Revisa el permiso del micrófono y tu dispositivo de entrada, y vuelve a intentarlo.',
    testTranscriptionFailed:
      'La grabación terminó, pero falló la transcripción con Local. Revisa el modelo en Ajustes › Motor y vuelve a intentarlo.',
    testPassed: 'Tu atajo funciona y Local reconoció tus palabras. Revisa el resultado abajo.',
    testUnavailable: (hotkeyLabel) =>
      `No se pudo reservar ${hotkeyLabel}. Puede que lo use otra aplicación o el sistema. Prueba otro atajo.`,
    testTimeout: (hotkeyLabel) =>
      `Sevanto no detectó ${hotkeyLabel}. Púlsalo en los 20 segundos siguientes a hacer clic en «Probar atajo». Si sigue sin reaccionar, puede que lo esté usando otra aplicación o el sistema.`,
    testReadyHold: (hotkeyLabel) => `Mantén ${hotkeyLabel} y habla; suelta para detener.`,
    testReadyToggle: (hotkeyLabel) => `Pulsa ${hotkeyLabel} para empezar y vuelve a pulsarlo para detener.`,
    testQuote: (text) => `«${text}»`,
    shareTitle: 'Una última cosa',
    shareBody:
      '¿Nos ayudas a mejorar Sevanto? Comparte estadísticas de uso: cómo se usa la aplicación, con un ID de dispositivo que no te identifica por tu nombre. Nunca tu audio ni tu texto.',
    share: 'Compartir',
    dontShare: 'No compartir',
  },

  mainWindow: {
    version: (version) => `Versión ${version}`,
    versionPending: 'Versión…',
    enginePending: 'Motor local…',
    desktopApp: 'Aplicación de escritorio',
    browserPreview: 'Vista previa en el navegador',
  },

  mainRoot: {
    checkingEngine: 'Comprobando el motor local…',
    engineSetupHint: 'Descarga o importa un modelo local para empezar el dictado local.',
    historyLoadFailed: 'No se pudo cargar el historial local.',
    tierCacheFailed: 'No se pudo cargar la caché de niveles del motor local.',
    couldNotRead: (names) => `No se pudo leer: ${names.join(', ')}.`,
    readNames: {
      engineStatus: 'estado del motor local',
      models: 'modelos locales',
      hardwareProfile: 'perfil de hardware',
      permissions: 'permisos',
    },
    settingsSaveFailed: (detail) =>
      isGiven(detail)
        ? `No se pudieron guardar tus ajustes: ${detail}`
        : 'No se pudieron guardar tus ajustes. Puede que el almacenamiento esté lleno.',
    hotkeys: {
      notRegistered: 'Sin registrar',
      webPreviewOnly: 'Solo vista previa web',
      completeSetup: 'Completa la configuración para activar los atajos',
      noneConfigured: 'No hay atajos configurados',
      registering: 'Registrando atajos…',
      dictationUnavailable: 'Atajo de dictado no disponible',
      ready: (shortcut) => `${shortcut} listo`,
      readyPasteLastUnavailable: (shortcut) => `${shortcut} listo · Pegar la última transcripción no disponible`,
      pasteLastUnavailable: (shortcut) =>
        `El atajo ${shortcut} de Pegar la última transcripción no está disponible. El dictado sigue listo.`,
      registrationFailed: 'Falló el registro de atajos',
      registrationFailedFallback: 'No se pudieron registrar los atajos globales.',
    },
    companion: {
      syncFailed: 'No se pudo sincronizar el compañero flotante.',
      windowUnavailable: 'La ventana del compañero flotante no está disponible.',
      showFailed: 'No se pudo mostrar el compañero flotante.',
    },
    engine: {
      downloadPaused: 'Descarga en pausa: reanúdala cuando quieras desde la lista de modelos.',
      switchTierFailed: 'No se pudo cambiar de nivel.',
      activateTierFailed: 'No se pudo activar el nivel.',
      installModelFirst: 'Instala primero un modelo eligiendo un nivel más abajo.',
      rerunFailed: 'Falló la nueva medición.',
      modelDeleted: 'Modelo local eliminado.',
      modelDownloaded: 'Modelo local descargado y elegido.',
      modelSelected: 'Modelo local elegido.',
      modelOperationFailed: 'Falló la operación con el modelo local.',
      importPathMissing: 'Introduce la ruta de un archivo de modelo local para importarlo.',
      modelImported: 'Modelo local importado y elegido.',
      importFailed: 'Falló la importación del modelo local.',
      modelBusy: 'Todavía hay otra operación con un modelo en curso. Inténtalo de nuevo cuando termine.',
      permissionPaneOpened: 'Se abrieron los ajustes del sistema. Pulsa «Actualizar estado local» después de conceder el permiso.',
      permissionPaneFailed: 'No se pudieron abrir los ajustes del sistema.',
    },
    history: {
      cleared: 'Historial local borrado.',
      clearIncomplete: 'Al borrar el historial no se eliminaron todas las sesiones. Reinicia Sevanto y prueba de nuevo.',
      clearFailed: 'No se pudo borrar el historial local.',
      deleted: 'Mensaje eliminado.',
      deleteFailed: 'No se pudo eliminar el mensaje.',
      rawTranscript: 'Transcripción en bruto',
      finalText: 'Texto final',
      copyEmpty: (name) => `${name}: vacío.`,
      copiedStatus: (name) => `${name}: copiado`,
      copiedMessage: (name) => `${name}: copiado al portapapeles.`,
      copyFailed: (name) => `No se pudo copiar: ${name}.`,
      noFinalText: 'Este mensaje del historial no tiene texto final que pegar.',
      pastedStatus: 'Mensaje del historial pegado',
      copiedInsteadStatus: 'Mensaje del historial copiado',
      pastedMessage: 'Mensaje del historial pegado.',
      copiedInsteadMessage: 'Mensaje del historial copiado al portapapeles.',
      pasteFailed: 'No se pudo pegar el mensaje del historial.',
    },
    supportSubject: 'Solicitud de soporte de Sevanto',
    supportFailed: 'No se pudo abrir el correo de soporte.',
  },

  preview: {
    needsDesktop: 'Esta acción requiere la aplicación de escritorio.',
    refusals: {
      openPermissionSettings: 'Abrir los ajustes de permisos del sistema requiere la aplicación de escritorio.',
      openExternalUrl: 'Abrir enlaces externos requiere un navegador o la aplicación de escritorio.',
      benchmarkTier: 'La medición de rendimiento requiere la aplicación de escritorio.',
      selectQuorvelModel: 'Elegir un modelo Quorvel requiere la aplicación de escritorio.',
      downloadQuorvelModel: 'Descargar un modelo Quorvel requiere la aplicación de escritorio.',
      importQuorvelModel: 'Importar un modelo Quorvel requiere la aplicación de escritorio.',
      deleteQuorvelModel: 'Eliminar un modelo Quorvel requiere la aplicación de escritorio.',
      transcribeWithQuorvel: 'Quorvel requiere la aplicación de escritorio.',
      requestNimbrelTranscription: 'La transcripción nativa con Nimbrel requiere la aplicación de escritorio.',
      installUpdate: 'Instalar actualizaciones requiere la aplicación de escritorio.',
      setLaunchAtLogin: '«Abrir al iniciar sesión» requiere la aplicación de escritorio.',
      openDataFolder: 'Abrir la carpeta de datos requiere la aplicación de escritorio.',
      showInFolder: 'Mostrar un archivo en su carpeta requiere la aplicación de escritorio.',
    },
    quorvelSetupHint: 'Abre Sevanto.app y luego descarga o importa un modelo local en Ajustes › Motor.',
    hardwareReason: 'La vista previa del navegador solo estima este dispositivo; la aplicación de escritorio lo mide.',
    connectionCheck: 'La prueba de conexión solo está disponible en la aplicación de escritorio.',
    copyBlocked:
      'La vista previa del navegador bloqueó la copia al portapapeles. Usa la aplicación de escritorio o concede permiso para el portapapeles.',
    copyUnavailable: 'La copia al portapapeles no está disponible en esta vista previa.',
    noWindowToDrag: 'No hay ninguna ventana que arrastrar en la vista previa del navegador.',
    sampleTranscript: 'Recuérdame enviar las cifras trimestrales a Dana antes del viernes.',
    models: {
      tiny: { label: 'Tiny', useCase: 'Prueba rápida / equipos muy antiguos', speed: 'La más rápida', quality: 'Baja',
        notes: 'Úsalo solo para probar los permisos y el flujo completo.' },
      base: { label: 'Base', useCase: 'Dictado corto ultrarrápido', speed: 'Muy rápida', quality: 'Básica',
        notes: 'Bueno para comprobar rápido si algo es viable; flojo con nombres e idiomas mezclados.' },
      small: { label: 'Small', useCase: 'Dictado Quorvel por defecto', speed: 'Rápida', quality: 'Buena',
        notes: 'El mejor primer modelo local para probar el dictado cuidando los recursos.' },
      'medium-q5_0': { label: 'Medium Q5', useCase: 'Dictados más largos y más precisión sin cargar la CPU', speed: 'Moderada',
        quality: 'Mejor', notes: 'Modelo cuantizado para un mejor dictado local sin ocupar mucha memoria.' },
      'large-v3-turbo-q5_0': { label: 'Large v3 Turbo Q5', useCase: 'Dictado local de gama alta recomendado', speed: 'Moderada',
        quality: 'Alta', notes: 'El mejor equilibrio para un dictado local sólido en Apple Silicon y en equipos Windows potentes.' },
      'large-v3-turbo': { label: 'Large v3 Turbo', useCase: 'Transcripción rápida de alta calidad', speed: 'Más lenta', quality: 'Alta',
        notes: 'Rápido y sólido, pero recortado para ganar velocidad; no es la opción de Whisper más precisa.' },
      'large-v3': { label: 'Large v3', useCase: 'Transcripción local de máxima precisión', speed: 'La más lenta', quality: 'Máxima',
        notes: 'Úsalo cuando la calidad importe más que el disco, la memoria y la latencia.' },
    },
  },

  failures: {
    somethingWentWrong: 'Algo salió mal.',
    unexpectedAnswer: (command, detail) => `La aplicación de escritorio respondió a ${command} con un valor inesperado (${detail}).`,
    unexpectedPayload: (event, detail) => `El evento ${event} llegó con un contenido inesperado (${detail}).`,
    listeningFailed: (event, reason) => `Falló la escucha de ${event}: ${reason}`,
    soundAssetFailed: (status) => `No se pudo cargar el sonido: ${status}`,
    noRandomUuid: 'Esta vista web no ofrece UUID aleatorios.',
    noSha256: 'Esta vista web no ofrece resúmenes SHA-256.',
    wavExpected: 'Quorvel espera una grabación WAV. Vuelve a grabar en modo solo Local.',
  },

  historyView: {
    searchLabel: 'Buscar en el historial local',
    exportAll: 'Exportar todo el historial como Markdown',
    clearAll: 'Borrar el historial local',
    confirmLabel: 'Confirmar borrado del historial local',
    confirmTitle: '¿Eliminar todo el historial local?',
    confirmBody: 'Se eliminarán de este dispositivo todos los dictados locales guardados.',
    cancel: 'Cancelar',
    deleteAll: 'Eliminar todo',
    deleting: 'Eliminando',
    noMatch: 'Ningún dictado local coincide con esta búsqueda.',
    empty: 'Aún no hay dictados locales.',
    rawSaved: 'texto sin editar guardado',
    copyRaw: 'Copiar transcripción sin editar',
    copyFinal: 'Copiar texto final',
    exportEntry: 'Exportar como Markdown',
    pasteFinal: 'Pegar texto final',
    deleteEntry: 'Eliminar mensaje',
    exported: (name, folder) => `${name} exportado a ${folder}.`,
    exportFailed: (name, reason) => `No se pudo exportar ${name}: ${reason}`,
    showInFolder: 'Mostrar en la carpeta',
  },

  dictionaryView: {
    dictionaryTitle: 'Diccionario local',
    termLabel: 'Término del diccionario',
    termPlaceholder: 'Supabase, Lucía Fernández, kubectl…',
    addTerm: 'Añadir término',
    termExists: 'Ese término ya existe.',
    example: 'Ejemplo',
    termExample: 'mantiene bien escritos los nombres de productos y las palabras técnicas.',
    removeTermTitle: 'Quitar término',
    removeTermLabel: (term) => `Quitar el término ${term} del diccionario`,
    noTerms: 'Aún no hay términos en el diccionario local.',
    snippetsTitle: 'Fragmentos locales',
    triggerLabel: 'Activador del fragmento',
    triggerPlaceholder: 'mi enlace de calendario',
    replacementLabel: 'Sustitución del fragmento',
    replacementPlaceholder: 'https://…',
    add: 'Añadir',
    triggerExists: 'Ese activador ya existe.',
    incomplete: 'Escribe el activador y la sustitución.',
    expandsTo: 'se convierte en',
    snippetExample: 'https://cal.example.com/me/30min',
    remove: 'Quitar',
    removeSnippetLabel: (trigger) => `Quitar el fragmento ${trigger}`,
    noSnippets: 'Aún no hay fragmentos locales.',
  },

  companionWindow: {
    stop: 'Detener',
    hotkey: 'Atajo',
    hide: 'Ocultar',
    showMain: 'Mostrar Sevanto',
    settings: 'Ajustes',
    dismiss: 'Cerrar',
  },

  companionLibrary: {
    movementLabel: 'Movimiento de los compañeros incluidos',
    motions: { quiet: 'Tranquilo', natural: 'Natural', lively: 'Animado', off: 'Quieto' },
    movementNote:
      'El movimiento sigue el estado del dictado y respeta el ajuste de movimiento reducido del sistema. Las animaciones subidas mantienen su propia reproducción.',
    builtInTitle: 'Compañeros incluidos',
    builtInCount: '13 personajes · 6 estilos',
    myImage: 'Mi imagen',
    storedLocally: 'Guardada localmente',
    custom: 'Personalizado',
    bringYourOwn: 'Trae tu propio personaje. Una imagen transparente suele quedar mejor.',
    imageRules:
      'PNG, JPG, WebP o GIF · hasta 1,5 MB. La mascota flotante la muestra en un círculo: las fotos lo llenan y los recortes con fondo transparente caben enteros. Los GIF conservan su animación. Cambiar de compañero no elimina tu imagen. Subir otra imagen reemplaza esta.',
  },

  chips: {
    engineDetail: (engine, detail) => `${engine}: ${detail}`,
  },

  captureHint: {
    tapMicOrPress: (key) => `Haz clic en el micrófono o pulsa ${key}.`,
  },
};
