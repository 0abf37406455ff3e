// European Portuguese, addressing the user formally (third person, no pronoun),
// with « » quotes.
import type { InterfaceTexts } from '../InterfaceTexts';
import { isGiven, pluralPicker } from '../textArguments';

const plural = pluralPicker('pt');
const minutes = (count: number) => `${count} ${plural(count, 'minuto', 'minutos')}`;

export const pt: InterfaceTexts = {
  dictationTitle: 'Ditado privado.',
  nimbrelDictationTitle: 'Ditado com Nimbrel.',
  promise: 'O Local mantém o áudio neste dispositivo. O Nimbrel envia o áudio para serviços de transcrição na nuvem para resultados mais rápidos.',
  autoLanguage: 'Idioma automático',
  autoLanguageTitle: 'O idioma falado é detetado automaticamente.',
  displayLanguage: 'Idioma da interface',
  settingsDisplayTitle: 'Idioma da interface',
  settingsDisplayDescription: 'Altera apenas o idioma da interface.',
  settingsSpeechTitle: 'Idioma falado',
  settingsSpeechDescription:
    'A deteção automática serve para a maioria das pessoas. Escolha um idioma se o Sevanto se enganar com frequência, por exemplo com frases curtas ou quando mistura idiomas.',
  settingsSpeechAuto: 'Deteção automática',
  settingsSpeechFixedNote: 'Com um idioma fixo, os termos do seu dicionário também são dados ao modelo de voz local como pistas.',
  speechLanguageTitle: (languageName) => `Idioma falado: ${languageName}`,

  nav: {
    dictation: 'Ditado',
    history: 'Histórico',
    dictionary: 'Dicionário',
    settings: 'Definições',
  },

  views: {
    dictation: 'Ditado',
    history: 'Histórico local',
    dictionary: 'Dicionário e fragmentos',
    settings: 'Definições',
  },

  settingsSections: {
    engine: 'Motor',
    appearance: 'Geral',
    hotkeys: 'Atalhos',
    companion: 'Companheiro',
    updates: 'Atualizações e suporte',
    privacy: 'Privacidade',
  },

  appearanceSettings: {
    title: 'Aspeto',
    liquidGlass: 'Liquid Glass',
    liquidGlassDescription: 'Controlos claros e foscos, com uma profundidade suave.',
    midnight: 'Midnight',
    midnightDescription: 'A interface escura original, para trabalhar com pouca luz.',
  },

  launchAtLogin: {
    label: 'Iniciar com a sessão',
    descriptionMac:
      'O Sevanto abre discretamente em segundo plano quando inicia sessão no Mac, para que o atalho de ditado esteja pronto quando precisar.',
    descriptionWindows:
      'O Sevanto abre discretamente em segundo plano quando inicia sessão no Windows, para que o atalho de ditado esteja pronto quando precisar.',
    requiresApproval: 'A aguardar a sua aprovação em Definições do Sistema › Itens de início de sessão.',
    openLoginItems: 'Abrir Itens de início de sessão',
    disabledByWindows: 'Esta opção está desativada em Aplicações de arranque. Ative-a aí para continuar.',
    openStartupApps: 'Abrir Aplicações de arranque',
    needsApplicationsFolder: 'Primeiro mova o Sevanto para a pasta Aplicações e depois ative esta opção.',
    unsupported: 'Requer macOS 13 ou posterior.',
    changeFailed: 'Não foi possível alterar esta definição. Tente novamente.',
  },

  microphone: {
    title: 'Microfone',
    description: 'O Sevanto grava a partir deste microfone. Se não estiver ligado, é usado o predefinido do sistema.',
    systemDefault: (deviceName) =>
      isGiven(deviceName) ? `Predefinido do sistema (${deviceName})` : 'Predefinido do sistema',
    notConnected: (deviceName) => `${deviceName} (não ligado)`,
    refresh: 'Atualizar lista',
    test: 'Testar microfone',
    testing: 'A ouvir durante 3 segundos: diga alguma coisa.',
    testPassed: 'Som detetado.',
    testFailed: 'Nenhum som detetado. Verifique o microfone e se o Sevanto tem permissão para o usar.',
    fallback: (missingName, usedName) =>
      `${missingName} não está ligado, por isso o Sevanto usou ${isGiven(usedName) ? usedName : 'o microfone predefinido do sistema'}.`,
    disconnected: (deviceName) =>
      `O microfone ${deviceName} foi desligado durante a gravação. Volte a ligá-lo ou escolha outro em Definições › Motor e tente novamente.`,
    pageSetupTimedOut: 'A configuração do microfone excedeu o tempo limite. Abra o Sevanto, permita o acesso ao microfone e tente novamente.',
    pageCaptureUnavailable: 'A captura do microfone não está disponível neste navegador.',
  },

  localEngine: {
    couldNotStart:
      'Não foi possível iniciar o motor local porque falta um ficheiro de que precisa. Reinstale o Sevanto a partir do site do Sevanto e tente novamente.',
  },

  enginePanel: {
    sectionLabel: 'Motor local',
    recommendedTitle: 'Recomendado para o seu hardware',
    hardwareLine: (cores, ram) => `${cores} núcleos · ${ram}`,
    ram: (gigabytes) => `${gigabytes} GB de RAM`,
    ramUnknown: 'RAM desconhecida',
    rerun: 'Repetir a calibração',
    measuring: 'A medir…',
    refresh: 'Atualizar estado',
    wizard: 'Usar antes o assistente de configuração →',
    cancel: 'Cancelar',
    continue: 'Continuar',
    download: 'Transferir',
    slowTitle: (tierName) => `${tierName} pode demorar`,
    slowBody: (modelId, factor, seconds) =>
      `No seu hardware, ${modelId} pode demorar cerca de ${factor}× o tempo real. 30 segundos de áudio podem demorar ${seconds} segundos ou mais. Continuar?`,
    downloadTierTitle: (tierName) => `Transferir ${tierName}?`,
    downloadTierBody: (modelId, sizeLabel) => `Este nível precisa de ${modelId} (${sizeLabel}). Transferir e mudar para ele?`,
    sizeUnknown: 'tamanho desconhecido',
    tierName: (tierName, tierLine) => `Nível ${tierName} — ${tierLine}`,
    active: '● Ativo',
    tierDownload: '↓ Transferir',
    maySlow: '⚠ pode demorar',
    downloadingOverlay: 'A transferir…',
    downloadingModel: (label) => `A transferir ${label}…`,
    cancelDownload: 'Cancelar transferência',
    cancelling: 'A cancelar…',
    viaBackup: 'pelo servidor de reserva',
    underMinuteLeft: 'falta menos de um minuto',
    minutesLeft: (minutes) => `faltam cerca de ${minutes} min`,
    smallerOffer: (label, sizeLabel) => `Problemas de rede? Experimente antes o ${label} (${sizeLabel}), mais pequeno.`,
    downloadModel: (label) => `Transferir ${label}`,
    catalogTitle: 'Avançado — catálogo completo de modelos',
    installed: 'Instalado',
    selectedSuffix: 'Selecionado',
    tierLine: (names) => `Nível: ${names}`,
    notAssigned: 'Não atribuído aos níveis atuais',
    select: 'Selecionar',
    selected: 'Selecionado',
    delete: 'Eliminar',
    deleting: 'A eliminar',
    downloading: 'A transferir',
    deleteTitle: (label) => `Eliminar ${label}?`,
    deleteBody: 'Remove o ficheiro do modelo local deste computador. Pode transferi-lo ou importá-lo de novo mais tarde.',
    importModel: 'Modelo a importar',
    importPath: 'Caminho do ficheiro do modelo',
    importPathPlaceholder: '/caminho/para/ggml-small.bin',
    import: 'Importar',
    chooseFile: 'Escolher ficheiro…',
  },

  historyRetention: {
    title: 'Histórico local',
    description: 'As transcrições são guardadas apenas neste computador. Escolha durante quanto tempo o Sevanto as mantém.',
    keep100: 'Manter as últimas 100',
    days30: 'Eliminar após 30 dias',
    days30Note: 'Aplica-se também às entradas existentes.',
    off: 'Não manter histórico',
    offNote:
      'As novas transcrições não são guardadas. «Colar a última transcrição» continua a funcionar até sair do Sevanto. As entradas já no Histórico ficam até as eliminar lá.',
    viewNotice: 'O histórico está desativado. As novas transcrições não são guardadas. Pode alterar isto em Definições › Privacidade.',
    viewEmpty: 'O histórico está desativado.',
  },

  settingsText: {
    engineLocalBody: 'O Local mantém o áudio neste dispositivo.',
    engineNimbrelBody: 'O Nimbrel envia o áudio para serviços de transcrição na nuvem para resultados mais rápidos.',
    localModelSetupTitle: 'Configuração do modelo local',
    localModelSetupBody: 'Escolha do modelo e calibração do hardware para um ditado privado no dispositivo.',
    privateBadge: 'Privado',
    textCleanupTitle: 'Limpeza do texto',
    textCleanupBody: 'Aplica-se após a transcrição, tanto no modo Local como no Nimbrel.',
    autoPolish: 'Polimento automático',
    spokenPunctuation: 'Pontuação ditada',
    removeFillers: 'Remover palavras de enchimento',
    smartCapitalization: 'Maiúsculas inteligentes',
    localByDefaultTitle: 'Local por predefinição',
    shareUsageStats: 'Partilhar estatísticas de utilização',
    shareUsageStatsBody:
      'Desativado, a menos que o ative. Abrange apenas a forma como o Sevanto é usado, nunca o seu áudio ou texto, com um ID de dispositivo que não o identifica. O censo de instalações é enviado em qualquer caso; está indicado em Ligações.',
    permissions: {
      microphone: {
        label: 'Microfone',
        requirement: 'Obrigatório',
        description: 'Grava o áudio do ditado quando inicia um ditado Local ou Nimbrel.',
      },
      accessibility: {
        label: 'Acessibilidade',
        requirement: 'Recomendado',
        description: 'Permite ao Sevanto controlar a colagem e manter fiáveis os atalhos globais de ditado.',
      },
      pasteAutomation: {
        label: 'Colar automaticamente',
        requirement: 'Opcional',
        description: 'Coloca a transcrição final na aplicação ativa. Se não for possível, a transcrição continua disponível no Sevanto.',
      },
      status: {
        granted: { label: 'Pronto', detail: 'O sistema operativo indica esta permissão como disponível.' },
        notRequired: { label: 'Não necessário', detail: 'Este sistema não pede esta permissão.' },
        clipboardOnly: {
          label: 'Só copiar',
          detail: 'O Sevanto pode copiar localmente, mas aqui não é possível colar automaticamente.',
        },
        webPreview: {
          label: 'Só pré-visualização',
          detail: 'Este estado vem da pré-visualização no navegador, não da aplicação de computador instalada.',
        },
        denied: {
          label: 'Precisa de permissão',
          detail: 'Ative esta permissão nas definições do sistema antes de usar a função correspondente.',
        },
        notDetermined: {
          label: 'Precisa de verificação',
          detail: 'O Sevanto ainda não recebeu do sistema um estado confirmado desta permissão.',
        },
        notVerified: {
          label: 'Não verificado',
          detail: 'Use «Atualizar estado local» depois de conceder as permissões nas definições do sistema.',
        },
      },
      openSettings: 'Abrir definições',
      refresh: 'Atualizar estado local',
    },
  },

  workbench: {
    startStopDictation: 'Iniciar / parar ditado',
    holdAndSpeak: 'Manter premido e falar',
    pasteLastTranscript: 'Colar a última transcrição',
    resumeFromHistory: 'Retomar a partir do histórico',
    hestora: 'Hestora',
    hestoraShort: 'O áudio fica aqui',
    nimbrel: 'Nimbrel',
    nimbrelShort: 'Envia para a nuvem',
    localReady: 'O Hestora está pronto',
    cloudReady: 'O Nimbrel está pronto',
    finishingPreviousDictation: 'A concluir o ditado anterior…',
    sessionRecordingNimbrel: 'Gravação atual: Nimbrel · envia quando parar',
    sessionProcessingNimbrel: 'Gravação atual: Nimbrel · a transcrever na nuvem',
    sessionRecordingLocal: 'Gravação atual: Local · fica neste dispositivo',
    sessionProcessingLocal: 'Gravação atual: Local · a transcrever neste dispositivo',
    nextRecordingLocal: 'Próxima gravação: Local',
    nextRecordingNimbrel: 'Próxima gravação: Nimbrel',
    localDetail: 'O áudio fica neste dispositivo.',
    cloudDetail: 'Envia o áudio para uma transcrição mais rápida.',
    transcriptPlaceholder: 'A sua transcrição aparece aqui.',
    localSetupTitle: 'Configuração local atual',
    localSetupSpeed: 'Velocidade/qualidade',
    localSetupModel: 'Modelo',
    localSetupProcessing: 'Processamento',
    localSetupRunsOn: 'Executa em',
    localSetupDevice: 'este dispositivo',
    engineMetalGpu: 'GPU Metal ativa',
    engineVulkanGpu: 'GPU Vulkan ativa',
    engineCpu: 'Otimizado para CPU',
    engineGpuDetectedCpuActive: 'GPU detetada, CPU ativo',
    engineGpuCheckNeeded: 'GPU detetada, a testar na configuração',
    localProfileFast: 'Rápido',
    localProfileBalanced: 'Equilibrado',
    localProfileQuality: 'Qualidade',
  },

  diagnostics: {
    appService: {
      label: 'Serviço da aplicação Sevanto (estatísticas de utilização e censo de instalações)',
      ok: 'O Sevanto consegue chegar ao serviço da aplicação Sevanto.',
      okDetail: 'As estatísticas de utilização, quando ativadas, e o censo de instalações vão para {appServiceHost}.',
      refused: 'O serviço da aplicação Sevanto respondeu, mas não permitiu o pedido.',
      refusedDetail: (statusCode) =>
        `Peça à sua equipa de informática que permita {appServiceHost} para o Sevanto.${statusCode == null ? '' : ` Estado do servidor: ${statusCode}.`}`,
      timeout: 'Sem resposta antes de a verificação expirar. Esta rede pode estar a bloquear o Sevanto.',
      connect: 'O Sevanto não conseguiu ligar-se a partir desta rede.',
      other: 'O Sevanto não conseguiu concluir esta verificação da ligação.',
      failedDetail: 'Peça à sua equipa de informática que permita ao Sevanto chegar a {appServiceHost} por HTTPS.',
    },
    itNote:
      'Se a verificação falhar apenas no trabalho, peça à sua equipa de informática que permita ao Sevanto chegar a {webHost}, {downloadHost}, {appServiceHost} e {nimbrelHost}.',
    checkIntro:
      'Verifica se esta rede permite ao Sevanto chegar às atualizações, ao serviço da aplicação Sevanto (estatísticas de utilização e censo de instalações) e ao serviço Nimbrel. Não é enviado nenhum áudio.',
  },

  updatesPanel: {
    localEngineNotReady: 'O Nimbrel está pronto, mas o motor local ainda não está configurado.',
    useNimbrelInstead: 'Usar antes o Nimbrel',
    accountPrivacyNote:
      'O Local mantém o áudio neste dispositivo. O Nimbrel só envia uma gravação se esta tiver sido iniciada com o Nimbrel selecionado.',
  },

  banners: {
    hotkeyRetry: 'Tentar novamente',
    hotkeySetShortcut: 'Definir um atalho que funcione',
  },

  companion: {
    engineLocal: 'Local',
    engineNimbrel: 'Nimbrel',
    engineLocalLocked: 'Local · Nimbrel bloqueado',
    recordingNimbrel: 'Nimbrel · envia quando parar',
    recordingLocal: 'Local · fica neste dispositivo',
    processingNimbrel: 'A processar · Nimbrel',
    processingLocal: 'A processar · Local',
    nextRecordingLocal: 'Próxima gravação: Local',
    nextRecordingNimbrel: 'Próxima gravação: Nimbrel',
    blockedLocalSetup: 'Configurar o Local',
    listening: 'A ouvir',
    transcribing: 'A transcrever',
    pasted: 'Colado',
    copiedPressToPaste: (pasteKeys) => `Copiado: prima ${pasteKeys} para colar`,
    keptInSevanto: 'Guardado no Sevanto',
    transcriptReady: 'Transcrição pronta',
    nimbrelNeedsAction: 'O Nimbrel precisa de ação',
    microphoneDisconnected: 'Microfone desligado',
    microphoneNeedsAccess: 'O microfone precisa de acesso',
    needsAttention: 'Precisa de atenção',
    standingBy: 'Em espera',
    hotkeyToStop: (hotkey) => `${hotkey} para parar`,
    hotkeyToRecord: (hotkey) => `${hotkey} para gravar`,
    waitingForMicrophone: 'À espera do microfone',
    nimbrelWorking: 'O Nimbrel está a trabalhar',
    localWorking: 'O motor local está a trabalhar',
    wordsSaved: (count) => `${count} ${plural(count, 'palavra guardada', 'palavras guardadas')}. Bom trabalho!`,
    transcriptPasted: 'Transcrição colada',
    transcriptKept: 'Transcrição guardada no Sevanto',
    transcriptCopied: 'Transcrição copiada',
    openEngineSettings: 'Abrir definições do Motor',
    checkConnectionOrLocal: 'Verifique a ligação ou use o Local',
    retryOrLocal: 'Tente novamente ou mude para o Local',
    reconnectOrChooseAnother: 'Volte a ligá-lo ou escolha outro',
    checkMicrophonePermission: 'Verifique a permissão do microfone',
    checkMainWindow: 'Verifique a janela principal',
    recordingLocallySummary: 'O Sevanto está a gravar localmente.',
    processingSummary: 'A processar o áudio neste dispositivo.',
    capturedWords: (count) => `${plural(count, 'Captada', 'Captadas')} ${count} ${plural(count, 'palavra', 'palavras')}.`,
    engineCheckSummary: 'O Sevanto precisa de verificar o motor local.',
    readySummary: 'O ditado local está pronto.',
    phaseChips: { idle: 'Pronto', recording: 'A gravar', processing: 'A trabalhar', complete: 'Feito', blocked: 'Configurar', error: 'Ação' },
    phaseSentences: {
      idle: 'O Sevanto está pronto',
      recording: 'O Sevanto está a gravar',
      processing: 'O Sevanto está a transcrever',
      complete: 'O Sevanto terminou',
      blocked: 'O Sevanto precisa de configuração',
      error: 'O Sevanto encontrou um erro',
    },
    needsAttentionSentence: 'O Sevanto precisa de atenção.',
  },

  tray: {
    idleLocal: 'Local · o áudio fica neste dispositivo',
    idleLocalLocked: 'Local · Nimbrel bloqueado',
    idleNimbrel: 'Nimbrel · as gravações são enviadas',
    recordingNimbrel: 'A gravar · Nimbrel · envia quando parar',
    processingNimbrel: 'A processar · Nimbrel',
    recordingLocal: 'A gravar · Local',
    processingLocal: 'A processar · Local',
    nextRecordingLocal: 'Próxima gravação: Local',
    nextRecordingNimbrel: 'Próxima gravação: Nimbrel',
  },

  consent: {
    title: 'Enviar as gravações para uma transcrição mais rápida?',
    body1:
      'Cada gravação que iniciar com o Nimbrel selecionado é enviada para o servidor do Sevanto, que a passa a fornecedores terceiros de conversão de voz em texto para produzir a sua transcrição.',
    body2:
      'O Local mantém o áudio neste dispositivo. O seu dicionário e os seus fragmentos não são enviados, e o histórico é guardado apenas neste dispositivo.',
    body3: 'Enquanto o Nimbrel está ativo, o companheiro mostra-o e o menu da área de notificação indica o modo.',
    keepLocal: 'Manter o Local',
    useNimbrel: 'Usar o Nimbrel',
    lockInstead: 'Bloquear antes o Nimbrel',
    onceNote: 'Depois de aceitar, não voltará a ser questionado. Detalhes: Definições › Privacidade › Para onde vai o áudio do Nimbrel.',
  },

  lock: {
    control: 'Bloquear o Nimbrel',
    lockedShort: 'Bloqueado',
    lockedChip: 'Nimbrel bloqueado',
    lockedEngineCard: 'Bloqueado: desbloqueie em Privacidade.',
    lockedSince: (dateText) => (isGiven(dateText) ? `Bloqueado desde ${dateText}` : 'Bloqueado'),
    bubbleTitle: 'Bloquear o Nimbrel?',
    bubbleBody:
      'Enquanto está bloqueado, o Nimbrel não pode ser selecionado e nenhuma gravação que iniciar é enviada. Pode desbloqueá-lo quando quiser em Definições › Privacidade.',
    bubbleNotNow: 'Agora não',
    greyedTitle: 'O Nimbrel está bloqueado.',
    greyedBody: 'As gravações que iniciar enquanto está bloqueado nunca são enviadas. Desbloqueie-o em Definições › Privacidade.',
    openPrivacy: 'Abrir definições de Privacidade',
    unlockTitle: 'Desbloquear o Nimbrel?',
    unlockBody:
      'O Nimbrel volta a poder ser selecionado; o Local continua selecionado. As gravações que iniciar com o Nimbrel vão para o servidor do Sevanto e daí para fornecedores terceiros de conversão de voz em texto.',
    keepLocked: 'Manter bloqueado',
    unlock: 'Desbloquear',
    whyTitle: 'Porquê bloquear o Nimbrel?',
    whyP1:
      'O Sevanto tem dois motores. O Local transcreve neste dispositivo e uma gravação nunca sai dele. O Nimbrel envia cada gravação iniciada enquanto está selecionado para o servidor do Sevanto, que a passa a fornecedores terceiros de conversão de voz em texto e devolve a transcrição.',
    whyP2:
      'Se dita material confidencial (informações de clientes, documentos de negócios sob NDA, notas jurídicas ou médicas), um único clique por engano no Nimbrel enviaria a gravação seguinte. O bloqueio elimina essa possibilidade.',
    whyP3:
      'Enquanto está bloqueado, o Nimbrel aparece a cinzento e nenhum clique ou ligação pode mudar as suas gravações para ele. Cada gravação que iniciar é transcrita neste dispositivo; uma gravação já em curso termina com o motor com que começou.',
    whyP4:
      'O ditado local e as verificações automáticas de atualizações não mudam. Cada ligação que o Sevanto faz está indicada mais abaixo, em Ligações.',
    whyP5: 'Para anular, desative este interruptor. Antes de o Nimbrel voltar a poder ser selecionado, verá o que muda ao desbloquear.',
    whyDetails: 'Detalhes: Para onde vai o áudio do Nimbrel',
  },

  privacy: {
    networkTitle: 'O que sai deste computador',
    networkAudio:
      'A sua voz só sai deste computador como gravação Nimbrel, e só se essa gravação tiver sido iniciada com o Nimbrel selecionado. Enquanto o Nimbrel está bloqueado, nenhuma gravação que iniciar é enviada; uma gravação já em curso quando bloqueia termina como começou.',
    networkRest:
      'Tudo o resto que o Sevanto envia é de manutenção: verificações de atualizações, o censo de instalações e, se as ativar, as estatísticas de utilização. Nada disso contém áudio ou texto transcrito. Cada servidor, o que recebe e quando, está indicado abaixo.',
    clipboard:
      'Colar uma transcrição usa a área de transferência: a transcrição é colocada lá e colada, e continua lá depois, para que a possa colar de novo se a colagem automática não tiver resultado. As transcrições são marcadas para que o histórico da área de transferência do Windows e a área de transferência na nuvem as excluam; no macOS, as ferramentas de área de transferência que seguem a convenção comum fazem o mesmo.',
    connectionsTitle: 'Ligações',
    connectionsDetail: 'a lista completa, servidor a servidor',
    connectionsIntro:
      'Cada servidor que o Sevanto pode contactar, quando e o que recebe. Bloquear o Nimbrel só altera a linha do Nimbrel. As hiperligações em que clica abrem no seu navegador; não são ligações do Sevanto.',
    columns: {
      when: 'Quando',
      carries: 'O que recebe',
      whileLocked: 'Com o Nimbrel bloqueado',
      safeToBlock: 'Se a sua rede o bloquear',
    },
    connections: [
      {
        purpose: 'Atualizações e modelos de voz',
        host: '{downloadHost}',
        when: 'Uma verificação de atualizações cerca de cinco segundos após o arranque e depois a cada 24 horas, e as transferências de modelos de voz que iniciar',
        carries:
          'A verificação de atualizações envia o nome e a versão do componente de atualização. A transferência de uma atualização pede o instalador para a sua plataforma; a transferência de um modelo pede apenas o ficheiro do modelo. Sem ID de dispositivo.',
        whileLocked: 'Sem alterações',
        safeToBlock:
          'O Sevanto continua a funcionar sem verificações de atualizações. Os modelos de voz são transferidos do serviço público de alojamento de modelos, ou podem ser importados de um ficheiro.',
      },
      {
        purpose: 'Estatísticas de utilização e censo de instalações',
        host: '{appServiceHost}',
        when: 'Uma vez, quando o Sevanto é aberto pela primeira vez, e quando o acesso ao microfone (e à acessibilidade) é decidido. Estatísticas de utilização só se as ativar.',
        carries:
          'Um ID de dispositivo que não o identifica (um hash), a plataforma e a versão da aplicação; a hora da primeira abertura e o resultado da permissão numa palavra (concedida, recusada, sem áudio). Os eventos estatísticos descrevem como a aplicação foi usada, por exemplo que passo da configuração foi alcançado ou a duração e o número de palavras de um ditado; nunca áudio, texto ou nomes de ficheiros e aplicações.',
        whileLocked: 'Sem alterações',
        safeToBlock: 'O Sevanto continua a funcionar.',
      },
      {
        purpose: 'Nimbrel',
        host: '{nimbrelHost}',
        when: 'Só para o Nimbrel: ao transcrever uma gravação Nimbrel',
        carries:
          'A gravação, a sua duração, o seu idioma, o formato de áudio e o estilo do texto, com o ID de sessão do pedido, o ID desta instalação, a plataforma e a versão da aplicação.',
        whileLocked:
          'As gravações iniciadas com o Nimbrel bloqueado não são enviadas. Uma gravação Nimbrel já em curso termina como Nimbrel.',
        safeToBlock: 'O ditado local continua a funcionar; o Nimbrel não.',
      },
      {
        purpose: 'Modelos de voz, origem de reserva',
        host: '{modelHost}',
        when: 'Só quando falha a transferência de um modelo a partir do servidor de transferências',
        carries: 'Um simples pedido de transferência. Sem ID de dispositivo.',
        whileLocked: 'Sem alterações',
        safeToBlock: 'O Sevanto continua a funcionar. Se o servidor de transferências também falhar, pode importar um modelo de um ficheiro.',
      },
      {
        purpose: 'Verificação da ligação',
        host: 'Executar verificação',
        when: 'Só quando executa a verificação da ligação: tenta chegar ao servidor de atualizações, ao serviço da aplicação e ao serviço Nimbrel',
        carries: 'Apenas os próprios pedidos de teste. Nada sobre si ou o seu trabalho.',
        whileLocked: 'Sem alterações',
        safeToBlock: 'Nada a bloquear; só é executada quando clica.',
      },
    ],
    storageTitle: 'Onde ficam os seus dados neste dispositivo',
    storageIntro: 'As pastas que o Sevanto está a usar neste computador agora. «Abrir pasta» abre a pasta de dados do Sevanto.',
    storageIntroDefault: 'As localizações habituais nesta plataforma. «Abrir pasta» abre a pasta de dados do Sevanto real.',
    storage: [
      {
        label: 'Pasta de dados do Sevanto',
        detail: '{dataDir}: o identificador da instalação, a marca de reinício de uma atualização e os resultados da verificação gráfica',
      },
      {
        label: 'Histórico local',
        detail:
          '{historyDb}: as suas transcrições; o tempo durante o qual são mantidas define-se em Histórico local, acima. Elimine uma entrada, ou todas, no Histórico.',
      },
      { label: 'Modelos locais', detail: '{modelsRoot}: os modelos de voz que transferiu' },
      {
        label: 'Gravação temporária durante a transcrição Local',
        detail:
          '{workDir}: cada gravação é escrita aqui como ficheiro de áudio enquanto o Local a transcreve, e eliminada assim que a transcrição está pronta',
      },
      {
        label: 'Resultados do teste de hardware',
        detail:
          '{cacheDir}: a rapidez com que este computador executou os modelos de voz e o caminho de processamento escolhido; sem gravações nem transcrições (na pasta da própria aplicação, não na pasta do Sevanto)',
      },
      {
        label: 'Definições da interface',
        detail:
          'normalmente {webViewDir}: as suas preferências, incluindo o dicionário e os fragmentos, o bloqueio e o consentimento do Nimbrel, no armazenamento que o sistema reserva para esta aplicação',
      },
    ],
    openFolder: 'Abrir pasta',
    openFolderFailed: 'Não foi possível abrir a pasta.',
    audioPathTitle: 'Para onde vai o áudio do Nimbrel',
    audioPathP1:
      'Uma gravação Nimbrel vai para o servidor do Sevanto, que a passa a uma cadeia de fornecedores terceiros de conversão de voz em texto (atualmente ElevenLabs, depois Groq, depois fal) e devolve a transcrição. Os termos do dicionário e os fragmentos não são enviados; o histórico é guardado apenas neste dispositivo.',
    audioPathP2:
      'O servidor do Sevanto não guarda gravações nem transcrições. Cada fornecedor processa a gravação segundo as suas próprias condições e prazos de conservação; o Sevanto não verifica de forma independente a eliminação em nenhum fornecedor.',
    audioPathP3:
      'Na via fal, o servidor do Sevanto pede uma duração de uma hora para o objeto de áudio enviado e pede à fal que não guarde a entrada e a saída do pedido. São pedidos feitos pelo servidor do Sevanto; se e quando o fornecedor elimina os dados não foi verificado de forma independente.',
    audioPathP4:
      'Nenhuma gravação iniciada com o Nimbrel bloqueado é alguma vez enviada. Uma gravação Nimbrel já em curso quando bloqueia termina como Nimbrel.',
  },

  onboarding: {
    chooseLocal: 'O Local transcreve neste dispositivo; o áudio nunca sai dele.',
    chooseNimbrel: 'O Nimbrel envia as gravações para fornecedores na nuvem para ganhar rapidez. É opcional e pode ser adicionado mais tarde.',
    launchAtLoginTitle: 'Iniciar o Sevanto com a sessão?',
    launchAtLoginBody:
      'O seu atalho funciona sempre que o Sevanto está em execução. Iniciá-lo discretamente em segundo plano sempre que inicia sessão? Pode alterar isto quando quiser em Definições › Geral.',
    launchAtLoginMacNote: 'O macOS mostrará brevemente um aviso de que o Sevanto foi adicionado aos itens de início de sessão.',
    launchAtLoginAccept: 'Iniciar com a sessão',
    launchAtLoginDecline: 'Agora não',
  },

  onboardingWizard: {
    stepIndicator: 'Progresso da configuração',
    step: (number) => `Passo ${number} de 4`,
    chooseTitle: 'Escolha o motor',
    setUpLocal: 'Configurar o Local',
    setUpNimbrel: 'Configurar o Nimbrel',
    skipSetup: 'Saltar configuração',
    continueOn: 'Continuar →',
    scanTitle: 'A analisar o seu computador',
    detecting: 'A detetar…',
    scanFailed: 'A análise do hardware falhou',
    cpuLine: (cores) => `CPU · ${cores} núcleos`,
    ramLine: (gigabytes) => `RAM · ${gigabytes == null ? 'desconhecida' : `${gigabytes} GB`}`,
    gpuLine: (name) => `GPU · ${isGiven(name) ? name : 'desconhecida'}`,
    gpuNotDetected: 'GPU · não detetada',
    recommendedLead: 'Recomendado:',
    recommendedReason: (reason) => (isGiven(reason) ? `— ${reason}` : '— o melhor equilíbrio para o seu hardware.'),
    modelsUnavailable: (reason) =>
      `Os detalhes dos modelos não estão disponíveis.${isGiven(reason) ? ` ${reason}` : ''} A configuração pode continuar com o ID do modelo recomendado.`,
    downloadPaused: 'Transferência em pausa: pode retomá-la quando quiser.',
    technicalDetails: 'Detalhes técnicos',
    working: 'A trabalhar…',
    downloadAndSetUp: 'Transferir e configurar',
    resumeDownload: 'Retomar transferência',
    trySetupAgain: 'Tentar configurar de novo',
    downloadingBusy: 'A transferir o modelo…',
    calibratingBusy: 'A executar a calibração rápida…',
    setupFailed: 'A configuração falhou',
    calibrateTitle: 'Calibração rápida',
    calibrateSample: 'A executar uma amostra de cinco segundos…',
    readyTitle: 'Pronto',
    hotkeyTitle: 'Defina o atalho de ditado',
    hotkeyIntro:
      'Este atalho global inicia e para o ditado a partir de qualquer aplicação. Testá-lo abaixo pede acesso ao microfone.',
    activation: 'Ativação',
    toggleChoice: 'Prima uma vez para iniciar e de novo para parar',
    holdChoice: 'Mantenha premido para falar e solte para parar',
    dictationHotkey: 'Atalho de ditado',
    testHotkey: 'Testar atalho',
    stopTest: 'Parar teste',
    tryDifferentShortcut: 'Experimentar outro atalho',
    didNotWork: 'Não funcionou?',
    setUpLater: 'Configurar mais tarde em Definições',
    hotkeyNote:
      'Este teste verifica o atalho e a transcrição Local. A seguir, experimente ditar num campo de texto de outra aplicação. Pode alterar o atalho em Definições.',
    testArming: 'A preparar o seu atalho…',
    testPreparing: 'A abrir o microfone. Se lhe for pedido, permita o acesso ao microfone e aguarde por «A gravar».',
    testRecordingHold:
      'A gravar. Diga uma frase curta e solte o atalho para parar. Este teste para ao fim de 30 segundos, no máximo.',
    testRecordingToggle: (hotkeyLabel) =>
      `A gravar. Diga uma frase curta e prima ${hotkeyLabel} de novo para parar. Este teste para ao fim de 30 segundos, no máximo.`,
    testProcessing: 'A transformar a sua gravação em texto neste dispositivo…',
    testNoSpeech:
      'O atalho funcionou, mas o Sevanto não ouviu palavras. Verifique se o microfone está selecionado e não está silenciado, diga uma frase curta e tente novamente.',
    testCaptureFailed:
      'O atalho funcionou, mas a gravação falhou. Verifique a permissão do microfone e o dispositivo de entrada e tente novamente.',
    testTranscriptionFailed:
      'A gravação terminou, mas a transcrição Local falhou. Verifique o modelo em Definições › Motor e tente novamente.',
    testPassed: 'O seu atalho funciona e o Local reconheceu as suas palavras. Reveja o resultado abaixo.',
    testUnavailable: (hotkeyLabel) =>
      `Não foi possível reservar ${hotkeyLabel}. Pode estar a ser usado por outra aplicação ou pelo sistema. Experimente outro atalho.`,
    testTimeout: (hotkeyLabel) =>
      `O Sevanto não detetou ${hotkeyLabel}. Prima-o até 20 segundos depois de clicar em «Testar atalho». Se continuar sem reagir, pode estar a ser usado por outra aplicação ou pelo sistema.`,
    testReadyHold: (hotkeyLabel) => `Mantenha ${hotkeyLabel} premido e fale; solte para parar.`,
    testReadyToggle: (hotkeyLabel) => `Prima ${hotkeyLabel} para iniciar e prima de novo para parar.`,
    testQuote: (text) => `«${text}»`,
    shareTitle: 'Só mais uma coisa',
    shareBody:
      'Quer ajudar a melhorar o Sevanto? Partilhe estatísticas de utilização: como a aplicação é usada, com um ID de dispositivo que não o identifica. Nunca o seu áudio ou texto.',
    share: 'Partilhar',
    dontShare: 'Não partilhar',
  },

  recordingLimit: {
    stillRecording: 'Ainda a gravar',
    stopsSoon: (count) => `Para dentro de ${minutes(count)}`,
    pressToStop: (hotkeyLabel) =>
      isGiven(hotkeyLabel) ? `Prima ${hotkeyLabel} para parar` : 'Clique no microfone do Sevanto para parar',
    reminderBanner: (hotkeyLabel) =>
      `O Sevanto ainda está a gravar. ${isGiven(hotkeyLabel) ? `Prima ${hotkeyLabel} para parar.` : 'Clique no microfone para parar.'}`,
    warningBanner: (hotkeyLabel, count) =>
      `Esta gravação para dentro de ${minutes(count)}. ${
        isGiven(hotkeyLabel) ? `Prima ${hotkeyLabel} para a parar já.` : 'Clique no microfone para a parar já.'
      }`,
    stoppedTitle: (count) => `Parada após ${minutes(count)}`,
    stoppedInHistory: 'No Histórico · não colada',
    stoppedInWindow: 'Guardada no Sevanto · não colada',
    stoppedBanner: (count, transcript) => {
      const where =
        transcript === 'history'
          ? ' O texto está no Histórico. Não foi colado nem copiado.'
          : transcript === 'window'
            ? ' O texto está na janela do Sevanto. Não foi colado nem copiado.'
            : '';
      return `O Sevanto parou a gravação após ${minutes(count)}.${where}`;
    },
    dismiss: 'Fechar',
  },

  dictation: {
    recordingPlaceholderLocal: 'A gravar localmente. Pare para transcrever com o motor do dispositivo.',
    recordingPlaceholderNimbrel: 'A gravar para o Nimbrel. Pare para enviar este áudio e obter uma transcrição mais rápida.',
    stoppingSoon: 'A gravação para assim que o microfone estiver pronto…',
    transcribingLocal: 'A transcrever com o motor local…',
    transcribingNimbrel: 'A transcrever com o Nimbrel…',
    startFailed: 'Não foi possível iniciar a gravação do microfone.',
    noActiveRecording: 'Não foi encontrada nenhuma gravação ativa.',
    alreadyRecording: 'Já está um ditado em curso.',
    startWithdrawn: 'O ditado foi parado antes de começar.',
    localFailed: 'O ditado local falhou. Verifique a permissão do microfone e a configuração do modelo local e tente novamente.',
    slowLocalPass: 'Esta passagem local foi lenta. Mude para o perfil Rápido ou para um modelo mais leve para reduzir a latência.',
    nimbrelCompleted: 'Transcrição Nimbrel concluída.',
    nimbrelBackupRoute: 'O Nimbrel concluiu pela via de reserva.',
    localCompleted: (profile) => `Transcrição local concluída com o perfil ${profile}.`,
    localFastFallback: (failedProfile) =>
      `Transcrição local concluída com o recurso rápido depois de o perfil ${failedProfile} ter falhado.`,
    pastingAndSaving: 'A colar e a guardar…',
    pasting: 'A colar…',
    saving: 'A guardar…',
    sessionTitle: (timeOfDay) => `Mensagem ${timeOfDay}`,
    pasteFailed: 'Falha ao colar da área de transferência.',
    copyFailed: 'Falha ao copiar para a área de transferência.',
    historySaveFailed: 'Falha ao guardar no histórico.',
    pasteAndCopyFailed: (pasteError, copyError) => `${pasteError}; a cópia para a área de transferência também falhou: ${copyError}`,
    pastedStatus: 'Colado na aplicação ativa',
    keptStatus: 'Guardado no Sevanto',
    copiedStatus: 'Copiado para a área de transferência',
    notDeliveredStatus: 'Transcrição guardada no Sevanto',
    notDeliveredNotSaved: (copyFailure, saveError) =>
      `A transcrição está aqui, mas colar/copiar falhou (${copyFailure}) e não foi possível guardar o histórico (${saveError}).`,
    notDelivered: (copyFailure) => `A transcrição está aqui, mas não foi possível colá-la nem copiá-la: ${copyFailure}`,
    notSaved: (saveError) => `A transcrição está pronta, mas não foi possível guardar o histórico: ${saveError}`,
    copiedAfterPasteFailed: (pasteError) =>
      `A colagem automática falhou (${pasteError}), por isso o Sevanto copiou a transcrição para a área de transferência.`,
    keptAfterClipboardChange: 'Copiou algo enquanto o Sevanto transcrevia, por isso a transcrição não foi colada.',
    pasteWithHotkey: (hotkeyLabel) => `Prima ${hotkeyLabel} para a colar.`,
    pasteFromHistory: 'Pode colá-la a partir do Histórico.',
    openToCopy: 'Abra o Sevanto para a copiar.',
    notCopied: 'A transcrição está disponível no Sevanto, mas não foi possível copiá-la para a área de transferência.',
    nothingToPaste: 'Ainda não há nenhuma transcrição para colar.',
    pasteLastFailed: 'Não foi possível colar a última transcrição.',
    lastTranscriptPasted: 'Última transcrição enviada para a aplicação ativa.',
    lastTranscriptCopied: 'Última transcrição copiada para a área de transferência. Cole-a na aplicação de destino.',
    lastPastedStatus: 'Última transcrição colada',
    lastCopiedStatus: 'Última transcrição copiada',
  },

  hotkeyRecorder: {
    change: 'Alterar',
    pressKeys: 'Prima as teclas…',
    checking: 'A verificar…',
    modifierRequired: 'Use Command, Control ou Alt com outra tecla.',
    modifierRequiredPc: 'Use Ctrl, Alt ou Super com outra tecla.',
    alreadyAssigned: 'Este atalho já está atribuído.',
    probeRefused: 'O sistema não deu este atalho ao Sevanto. Experimente outro.',
    plusKey: 'A tecla + não pode fazer parte de um atalho, porque o + une as suas teclas. Escolha outra tecla.',
  },

  globalShortcuts: {
    unconfirmed: 'O sistema operativo não confirmou o registo do atalho.',
    registerFailed: 'Não foi possível registar este atalho global.',
    nothingRecorded: 'Grave primeiro um atalho.',
  },

  characters: {
    labels: {
      mimo: 'Companheiro MIMO',
      dog: 'Cão de desenho animado',
      cat: 'Gato de desenho animado',
      iris: 'Companheira Iris',
      marcus: 'Companheiro Marcus',
      toto: 'Companheiro TOTO',
      byte: 'Companheiro BYTE',
      orbit: 'Companheiro ORBIT',
      luma: 'Companheira LUMA',
      ink: 'Companheiro INK',
      pico: 'Companheiro PICO',
      nova: 'Companheira NOVA',
      sage: 'Companheiro SAGE',
    },
    families: {
      soft: 'Suaves e redondos',
      pixel: 'Aventura em píxeis',
      minimal: 'Espíritos minimalistas',
      storybook: 'Livro de histórias',
      tactile: 'Feitos à mão',
      character: 'Pessoas',
    },
    reactions: { hello: 'Dizer olá', listening: 'A ouvir', thinking: 'A pensar', done: 'Celebrar' },
    customAvatarName: 'Avatar personalizado',
    customAvatarAlt: (name) =>
      isGiven(name) ? `Avatar personalizado do companheiro: ${name}` : 'Avatar personalizado do companheiro',
    customAvatarOption: (name) => `${name} personalizado`,
    imageAbout: 'A sua imagem original, guardada neste dispositivo.',
    characterAbout: 'Um pouco de companhia, com personalidade própria.',
    reactionsLabel: 'Pré-visualizar as reações do companheiro',
    stylesLabel: 'Estilos do companheiro',
    allStyles: 'Todos os estilos',
    avatarListLabel: 'Avatar do companheiro',
    avatarTooLarge: 'Escolha uma imagem com menos de 1,5 MB.',
    avatarWrongType: 'Escolha uma imagem PNG, JPG, WebP ou GIF.',
    avatarUnreadable: 'Não foi possível ler a imagem do avatar.',
    avatarInvalid: 'Escolha uma imagem PNG, JPG, WebP ou GIF com menos de 1,5 MB.',
    hideCompanion: 'Ocultar o companheiro',
    floatingStatus: 'Estado de gravação flutuante do Sevanto',
    hiddenUntilNextDictation: 'Companheiro flutuante oculto até ao próximo ditado.',
  },

  nimbrel: {
    couldNotFinish: 'O Nimbrel não conseguiu concluir esta gravação. Tente novamente ou mude para o Local se precisar já da transcrição.',
    retryAdvice: 'Tente novamente ou mude para o Local se precisar já da transcrição.',
    couldNotFinishHestora:
      'O Nimbrel não conseguiu concluir esta gravação. Tente novamente ou mude para o Hestora se precisar já da transcrição.',
    retryAdviceHestora: 'Tente novamente ou mude para o Hestora se precisar já da transcrição.',
    unreadableAudio: 'O Nimbrel não conseguiu ler esta gravação. Tente gravar de novo; se voltar a acontecer, mude para o Local.',
    automaticLanguageRefused:
      'O serviço Nimbrel recusou a deteção automática do idioma. Atualize o Sevanto e tente novamente. Mude para o Local se precisar já da transcrição.',
    couldNotFinishWithCode: (code) =>
      `O Nimbrel não conseguiu concluir esta gravação (${code}). Tente novamente ou mude para o Local se precisar já da transcrição.`,
    noTranscript: 'O Nimbrel não devolveu nenhuma transcrição.',
    timedOut: 'O Nimbrel excedeu o tempo limite ao transcrever. Tente novamente daqui a pouco.',
  },

  tiers: {
    fast: { name: 'Rápido', sub: 'Mais rápido · pode perder qualidade' },
    medium: { name: 'Médio', sub: 'Recomendado' },
    slow: { name: 'Qualidade', sub: 'O mais preciso · pode demorar mais' },
  },

  soundThemes: {
    none: { label: 'Desligados', description: 'Silencia os sons de início, paragem, sucesso e erro.' },
    'drum-warm-conga': { label: 'Conga quente', description: 'Percussão suave e nítida, com um corpo médio-grave arredondado.' },
    'water-soft-droplet': { label: 'Gota suave', description: 'Gotas de água delicadas, curtas e discretas para ditados repetidos.' },
    'bubble-air-pop': { label: 'Bolha de ar', description: 'Estalidos leves de bolhas, com ataques suaves e pouco cansativos.' },
    'electro-neon-switch': { label: 'Interruptor néon', description: 'Sons eletrónicos futuristas de interface, de tom médio.' },
  },

  // ---- The main window's shell and dictation view ----
  mainShell: {
    primaryNav: 'Principal',
    showCompanion: 'Mostrar o companheiro flutuante',
    dictationDefaults: 'Predefinições de ditado',
    workbenchLabel: 'Bancada de ditado local',
    quickTips: 'Dicas rápidas',
    transcriptionMode: 'Modo de transcrição',
    startDictation: 'Iniciar ditado',
    stopDictation: 'Parar ditado',
    liveText: 'Texto do ditado em tempo real',
    engineTier: 'Nível do motor',
    advancedTier: 'Avançado',
    notMeasured: (tierName) => `${tierName} · não medido`,
    tierButtonLabel: (tierName, modelLabel) => `${tierName}, modelo: ${modelLabel}`,
    gpuDetected: (acceleratorName) => `GPU detetada: ${acceleratorName}`,
    nimbrelReady: 'Nimbrel pronto',
    engineReady: 'Motor pronto',
    engineSetupNeeded: 'Motor por configurar',
    words: (count) => `${count} ${plural(count, 'palavra', 'palavras')}`,
    characters: (count) => `${count} ${plural(count, 'carácter', 'caracteres')}`,
    readinessSmoothBefore: 'O seu computador consegue executar',
    readinessSmoothAfter: 'sem problemas.',
    readinessSlowBefore: 'O nível recomendado',
    readinessSlowAfter: 'está pronto, mas pode ser lento.',
    readinessAlso: (tierNames) =>
      tierNames.length === 1
        ? `${tierNames[0]} também está disponível.`
        : `${tierNames.slice(0, -1).join(', ')} e ${tierNames[tierNames.length - 1]} também estão disponíveis.`,
    readinessOthersSlow: 'Os outros níveis podem ser lentos neste hardware.',
    readinessQualitySlow: (tierName) => `${tierName} pode demorar neste hardware.`,
    hotkeyDictationFailed: (shortcut) => `Não foi possível reservar o atalho de ditado ${shortcut}.`,
    hotkeyPasteLastFailed: (shortcut) =>
      `Não foi possível reservar o atalho ${shortcut} de «Colar a última transcrição»; o ditado continua pronto.`,
    hotkeyAnyFailed: 'Um atalho global não está disponível.',
    onboardingTitle: 'Bem-vindo ao Sevanto',
    onboardingBody: 'Dite em qualquer lado com um só atalho. O Local mantém o áudio neste dispositivo.',
    onboardingFinish: 'Começar a ditar',
  },

  settingsScreen: {
    sectionsLabel: 'Secções das definições',
    modeGroupLabel: 'Modo de transcrição predefinido',
    modeLocal: 'Local',
    modeNimbrel: 'Nimbrel',
    microphoneOpenSettings: 'Abrir definições',
    launchAtLoginDescription:
      'O Sevanto abre discretamente em segundo plano quando inicia sessão no ambiente de trabalho, para que o atalho de ditado esteja pronto quando precisar.',
    launchAtLoginUnsupported:
      'O Sevanto não encontra a sua pasta de configuração (~/.config), onde o ambiente de trabalho procura as aplicações a iniciar com a sessão. Defina HOME ou XDG_CONFIG_HOME e reinicie o Sevanto.',
    launchAtLoginChangeFailed: (reason) =>
      isGiven(reason) ? `Não foi possível alterar esta definição. ${reason}` : 'Não foi possível alterar esta definição. Tente novamente.',
    activationLabel: 'Ativação do ditado',
    activationToggle: 'Alternar',
    activationHold: 'Manter premido',
    hotkeyDictation: 'Ditado',
    hotkeyPasteLast: 'Colar a última transcrição',
    companionShow: 'Mostrar o companheiro flutuante',
    companionDisplayLabel: 'Modo de apresentação do companheiro',
    companionCardTitle: 'Cartão de estado',
    companionCardBody: 'Painel de ditado discreto',
    companionPetTitle: 'Personagem animada',
    companionPetBody: 'Companheiro de desenho animado',
    customImageAdd: 'Adicionar a minha imagem',
    customImageReplace: 'Substituir a minha imagem',
    customImageUploadLabel: 'Escolher um avatar personalizado para o companheiro',
    customImageRemove: 'Remover personalizado',
    customImageFailed: 'Não foi possível usar essa imagem de avatar.',
    soundsTitle: 'Sons de ditado',
    soundsBody: 'Escolha um tema para os sinais de início, paragem, sucesso e erro.',
    soundPreview: 'Ouvir',
    soundMuted: 'Sem som',
    soundPreviewUnavailable: 'A pré-audição dos sons não está disponível neste ambiente.',
    appearanceGroupLabel: 'Modo de aspeto da interface',
  },

  mainWindow: {
    version: (version) => `Versão ${version}`,
    versionPending: 'Versão …',
    enginePending: 'Motor local …',
    desktopApp: 'Aplicação de computador',
    browserPreview: 'Pré-visualização no navegador',
  },

  mainRoot: {
    checkingEngine: 'A verificar o motor local…',
    engineSetupHint: 'Transfira ou importe um modelo local para iniciar o ditado local.',
    historyLoadFailed: 'Não foi possível ler o histórico local.',
    tierCacheFailed: 'Não foi possível ler a cache de níveis do motor local.',
    couldNotRead: (names) => `Não foi possível ler: ${names.join(', ')}.`,
    readNames: {
      engineStatus: 'estado do motor local',
      models: 'modelos locais',
      hardwareProfile: 'perfil de hardware',
      permissions: 'permissões',
    },
    settingsSaveFailed: (detail) =>
      isGiven(detail)
        ? `Não foi possível guardar as suas definições: ${detail}`
        : 'Não foi possível guardar as suas definições. O armazenamento pode estar cheio.',
    hotkeys: {
      notRegistered: 'Não registado',
      webPreviewOnly: 'Só pré-visualização web',
      completeSetup: 'Conclua a configuração para ativar os atalhos',
      noneConfigured: 'Nenhum atalho configurado',
      registering: 'A registar os atalhos…',
      dictationUnavailable: 'Atalho de ditado indisponível',
      ready: (shortcut) => `${shortcut} pronto`,
      readyPasteLastUnavailable: (shortcut) => `${shortcut} pronto · «Colar a última transcrição» indisponível`,
      pasteLastUnavailable: (shortcut) =>
        `O atalho ${shortcut} de «Colar a última transcrição» está indisponível. O ditado continua pronto.`,
      registrationFailed: 'O registo do atalho falhou',
      registrationFailedFallback: 'Não foi possível registar os atalhos globais.',
    },
    companion: {
      syncFailed: 'Não foi possível sincronizar o companheiro flutuante.',
      windowUnavailable: 'A janela do companheiro flutuante está indisponível.',
      showFailed: 'Não foi possível mostrar o companheiro flutuante.',
    },
    engine: {
      downloadPaused: 'Transferência em pausa: retome-a quando quiser na lista de modelos.',
      switchTierFailed: 'Não foi possível mudar de nível.',
      activateTierFailed: 'Não foi possível ativar o nível.',
      installModelFirst: 'Instale primeiro um modelo escolhendo um nível abaixo.',
      rerunFailed: 'A nova medição falhou.',
      modelDeleted: 'Modelo local eliminado.',
      modelDownloaded: 'Modelo local transferido e selecionado.',
      modelSelected: 'Modelo local selecionado.',
      modelOperationFailed: 'A operação no modelo local falhou.',
      importPathMissing: 'Introduza o caminho de um ficheiro de modelo local para importar.',
      modelImported: 'Modelo local importado e selecionado.',
      importFailed: 'A importação do modelo local falhou.',
      modelBusy: 'Ainda está em curso outra operação num modelo. Tente novamente quando terminar.',
      permissionPaneOpened: 'Definições do sistema abertas. Use «Atualizar estado local» depois de conceder a permissão.',
      permissionPaneFailed: 'Não foi possível abrir as definições do sistema.',
    },
    history: {
      cleared: 'Histórico local limpo.',
      clearIncomplete: 'A limpeza do histórico não removeu todas as sessões. Reinicie o Sevanto e tente novamente.',
      clearFailed: 'Não foi possível limpar o histórico local.',
      deleted: 'Mensagem eliminada.',
      deleteFailed: 'Não foi possível eliminar a mensagem.',
      rawTranscript: 'Transcrição em bruto',
      finalText: 'Texto final',
      copyEmpty: (name) => `${name}: vazio.`,
      copiedStatus: (name) => `${name}: copiado`,
      copiedMessage: (name) => `${name}: copiado para a área de transferência.`,
      copyFailed: (name) => `Não foi possível copiar: ${name.toLowerCase()}.`,
      noFinalText: 'Esta mensagem do histórico não tem texto final para colar.',
      pastedStatus: 'Mensagem do histórico colada',
      copiedInsteadStatus: 'Mensagem do histórico copiada',
      pastedMessage: 'Mensagem do histórico colada.',
      copiedInsteadMessage: 'Mensagem do histórico copiada para a área de transferência.',
      pasteFailed: 'Não foi possível colar a mensagem do histórico.',
    },
    supportSubject: 'Pedido de suporte do Sevanto',
    supportFailed: 'Não foi possível abrir o e-mail de suporte.',
  },

  preview: {
    needsDesktop: 'Esta ação requer a aplicação de computador.',
    refusals: {
      openPermissionSettings: 'Abrir as definições de permissões do sistema requer a aplicação de computador.',
      openExternalUrl: 'Abrir hiperligações externas requer um navegador ou a aplicação de computador.',
      benchmarkTier: 'A medição requer a aplicação de computador.',
      selectQuorvelModel: 'Selecionar um modelo Quorvel requer a aplicação de computador.',
      downloadQuorvelModel: 'Transferir um modelo Quorvel requer a aplicação de computador.',
      importQuorvelModel: 'Importar um modelo Quorvel requer a aplicação de computador.',
      deleteQuorvelModel: 'Eliminar um modelo Quorvel requer a aplicação de computador.',
      transcribeWithQuorvel: 'O Quorvel requer a aplicação de computador.',
      requestNimbrelTranscription: 'A transcrição Nimbrel nativa requer a aplicação de computador.',
      installUpdate: 'Instalar atualizações requer a aplicação de computador.',
      setLaunchAtLogin: '«Iniciar com a sessão» requer a aplicação de computador.',
      openDataFolder: 'Abrir a pasta de dados requer a aplicação de computador.',
      showInFolder: 'Mostrar um ficheiro na sua pasta requer a aplicação de computador.',
    },
    quorvelSetupHint: 'Abra o Sevanto.app e depois transfira ou importe um modelo local em Definições › Motor.',
    hardwareReason: 'A pré-visualização no navegador apenas estima este dispositivo; a aplicação de computador mede-o.',
    connectionCheck: 'A verificação da ligação só está disponível na aplicação de computador.',
    copyBlocked:
      'A pré-visualização no navegador bloqueou a cópia para a área de transferência. Use a aplicação de computador ou conceda a permissão da área de transferência.',
    copyUnavailable: 'A cópia para a área de transferência não está disponível nesta pré-visualização.',
    noWindowToDrag: 'Na pré-visualização no navegador não há nenhuma janela para arrastar.',
    sampleTranscript: 'Lembra-me de enviar os números do trimestre à Dana antes de sexta-feira.',
    models: {
      tiny: { label: 'Tiny', useCase: 'Teste rápido / computadores muito antigos', speed: 'A mais rápida', quality: 'Baixa',
        notes: 'Use apenas para testar as permissões e o fluxo completo.' },
      base: { label: 'Base', useCase: 'Ditados curtos ultrarrápidos', speed: 'Muito rápida', quality: 'Básica',
        notes: 'Bom para verificações rápidas de viabilidade; mais fraco com nomes e idiomas misturados.' },
      small: { label: 'Small', useCase: 'Ditado predefinido do Quorvel', speed: 'Rápida', quality: 'Boa',
        notes: 'O melhor primeiro modelo local para testar o ditado com poucos recursos.' },
      'medium-q5_0': { label: 'Medium Q5', useCase: 'Ditados mais longos e maior precisão, também em CPU', speed: 'Moderada',
        quality: 'Melhor', notes: 'Modelo quantizado para um ditado local melhor sem ocupar muita memória.' },
      'large-v3-turbo-q5_0': { label: 'Large v3 Turbo Q5', useCase: 'Ditado local recomendado para hardware topo de gama', speed: 'Moderada',
        quality: 'Alta', notes: 'O melhor equilíbrio para um ditado local sólido em Apple Silicon e em computadores Windows capazes.' },
      'large-v3-turbo': { label: 'Large v3 Turbo', useCase: 'Transcrição rápida de alta qualidade', speed: 'Mais lenta', quality: 'Alta',
        notes: 'Rápido e sólido, mas reduzido para ganhar velocidade; não é a opção Whisper mais precisa.' },
      'large-v3': { label: 'Large v3', useCase: 'Transcrição local mais precisa', speed: 'A mais lenta', quality: 'Máxima',
        notes: 'Use quando a qualidade importa mais do que o disco, a memória e a latência.' },
    },
  },

  updates: {
    checkingStatus: 'A procurar atualizações…',
    upToDateStatus: 'Tem a versão mais recente.',
    availableStatus: (version) => `A atualização ${version} está pronta.`,
    installingStatus: 'A transferir e instalar a atualização…',
    restartingStatus: 'A reiniciar o Sevanto para concluir a atualização…',
    unreachable: 'Não foi possível contactar o servidor de atualizações.',
    checkFailed: 'A procura de atualizações falhou.',
    installFailed: 'A instalação falhou.',
    button: {
      checkLabel: 'Procurar atualizações',
      checkTooltip: 'Procurar atualizações do Sevanto',
      checkingLabel: 'A procurar…',
      checkingTooltip: 'A procurar atualizações do Sevanto',
      checkingAccessible: 'A procurar atualizações',
      upToDateLabel: 'Atualizado',
      upToDateTooltip: 'Procurar de novo atualizações do Sevanto',
      availableLabel: (version) => `Atualizar para ${version}`,
      availableTooltip: (version) => `Instalar o Sevanto ${version} e reiniciar`,
      installingLabel: 'A instalar…',
      installingTooltip: 'A transferir e instalar a atualização',
      installingAccessible: 'A instalar a atualização',
      restartingLabel: 'A reiniciar…',
      restartingTooltip: 'A reiniciar o Sevanto para concluir a atualização',
      restartingAccessible: 'A reiniciar o Sevanto',
      retryLabel: 'Tentar atualizar de novo',
      retryAccessible: 'Procurar atualizações de novo',
    },
    banner: {
      ready: (version) => `O Sevanto ${version} está pronto.`,
      notThisVersion: 'Esta versão não',
      installAndRestart: 'Instalar e reiniciar',
      dismiss: 'Fechar',
      installing: 'A transferir e instalar a atualização…',
      restarting: 'A reiniciar o Sevanto para concluir a atualização…',
    },
    supportQuestion: 'Algo não funciona como devia? Escreva-nos.',
    contactSupport: 'Contactar o suporte',
    currentVersion: 'Versão atual',
    versionNumber: (version) => `v${version}`,
    checkForUpdates: 'Procurar atualizações',
    installAndRestartVersion: (version) => `Instalar e reiniciar ${version}`,
    footnote:
      'O Sevanto verifica uma vez no arranque e depois a cada 24 horas. O pedido contém apenas a versão da aplicação e dados da plataforma.',
  },

  connectionCheck: {
    title: 'Verificação da ligação',
    lead: 'Use-a quando as atualizações ou o Nimbrel funcionam num hotspot, mas não no Wi-Fi do escritório ou na VPN.',
    run: 'Executar verificação',
    running: 'A verificar…',
    failed: 'A verificação da ligação falhou.',
    works: 'Funciona',
    needsHelp: 'Precisa de ajuda',
  },

  privacySection: {
    statisticsNote:
      'Desativado por predefinição. A partilha abrange apenas a forma como o Sevanto é usado, nunca áudio ou texto, com um ID de dispositivo que não o identifica. O censo de instalações é enviado em qualquer caso e está indicado em Ligações.',
    clipboardLinux:
      'Colar uma transcrição usa a área de transferência: a transcrição é colocada lá e colada, e continua lá depois, para que a possa colar de novo se a colagem automática não tiver resultado. As transcrições levam a indicação para gestores de palavras-passe, pelo que os gestores da área de transferência que a respeitam, como o Klipper, as excluem do seu histórico.',
    keystrokesMissing:
      'O Sevanto cola enviando a combinação de teclas de colar, o que requer uma sessão X11 cujo servidor ofereça a extensão XTEST e o programa xdotool instalado. Falta um deles; até lá, as transcrições são copiadas para que as cole.',
    appVersion: 'Versão da aplicação',
    version: 'Versão',
  },

  failures: {
    somethingWentWrong: 'Algo correu mal.',
    unexpectedAnswer: (command, detail) => `A aplicação de computador respondeu a ${command} com um valor inesperado (${detail}).`,
    unexpectedPayload: (event, detail) => `O evento ${event} chegou com um conteúdo inesperado (${detail}).`,
    listeningFailed: (event, reason) => `A escuta de ${event} falhou: ${reason}`,
    soundAssetFailed: (status) => `Não foi possível carregar o som: ${status}`,
    noRandomUuid: 'Esta vista web não oferece UUID aleatórios.',
    noSha256: 'Esta vista web não oferece o resumo SHA-256.',
    wavExpected: 'O Quorvel espera uma gravação WAV. Reinicie a gravação no modo só Local.',
  },

  historyView: {
    searchLabel: 'Pesquisar no histórico local',
    exportAll: 'Exportar todo o histórico em Markdown',
    clearAll: 'Limpar o histórico local',
    confirmLabel: 'Confirmar a limpeza do histórico local',
    confirmTitle: 'Eliminar todo o histórico local?',
    confirmBody: 'Todos os ditados locais guardados serão removidos deste dispositivo.',
    cancel: 'Cancelar',
    deleteAll: 'Eliminar tudo',
    deleting: 'A eliminar',
    noMatch: 'Nenhum ditado local corresponde a esta pesquisa.',
    empty: 'Ainda não há ditados locais.',
    rawSaved: 'texto em bruto guardado',
    copyRaw: 'Copiar a transcrição em bruto',
    copyFinal: 'Copiar o texto final',
    exportEntry: 'Exportar em Markdown',
    pasteFinal: 'Colar o texto final',
    deleteEntry: 'Eliminar mensagem',
    exported: (name, folder) => `${name} exportado para ${folder}.`,
    exportFailed: (name, reason) => `Não foi possível exportar ${name}: ${reason}`,
    showInFolder: 'Mostrar na pasta',
  },

  dictionaryView: {
    dictionaryTitle: 'Dicionário local',
    termLabel: 'Termo do dicionário',
    termPlaceholder: 'Supabase, João Gonçalves, kubectl…',
    addTerm: 'Adicionar termo',
    termExists: 'Este termo já existe.',
    example: 'Exemplo',
    termExample: 'mantém corretos os nomes de produtos e as palavras técnicas.',
    removeTermTitle: 'Remover termo',
    removeTermLabel: (term) => `Remover o termo ${term} do dicionário`,
    noTerms: 'Ainda não há termos no dicionário local.',
    snippetsTitle: 'Fragmentos locais',
    triggerLabel: 'Acionador do fragmento',
    triggerPlaceholder: 'a minha ligação de calendário',
    replacementLabel: 'Substituição do fragmento',
    replacementPlaceholder: 'https://…',
    add: 'Adicionar',
    triggerExists: 'Este acionador já existe.',
    incomplete: 'Introduza o acionador e a substituição.',
    expandsTo: 'passa a',
    snippetExample: 'https://cal.example.com/me/30min',
    remove: 'Remover',
    removeSnippetLabel: (trigger) => `Remover o fragmento ${trigger}`,
    noSnippets: 'Ainda não há fragmentos locais.',
  },

  companionWindow: {
    stop: 'Parar',
    hotkey: 'Atalho',
    hide: 'Ocultar',
    showMain: 'Mostrar o Sevanto',
    settings: 'Definições',
    dismiss: 'Fechar',
  },

  companionLibrary: {
    movementLabel: 'Movimento dos companheiros incluídos',
    motions: { quiet: 'Calmo', natural: 'Natural', lively: 'Animado', off: 'Parado' },
    movementNote:
      'O movimento acompanha o estado do ditado e respeita a definição de movimento reduzido do sistema. As animações carregadas mantêm a sua própria reprodução.',
    builtInTitle: 'Companheiros incluídos',
    builtInCount: '13 personagens · 6 estilos',
    myImage: 'A minha imagem',
    storedLocally: 'Guardada localmente',
    custom: 'Personalizado',
    bringYourOwn: 'Traga a sua própria personagem. Uma imagem transparente costuma resultar melhor.',
    imageRules:
      'PNG, JPG, WebP ou GIF · até 1,5 MB. O companheiro flutuante mostra-a num círculo: as fotografias preenchem-no, os recortes com fundo transparente cabem inteiros. Os GIF mantêm a animação. Mudar de companheiro não remove a sua imagem. Carregar outra imagem substitui esta.',
  },

  chips: {
    engineDetail: (engine, detail) => `${engine}: ${detail}`,
  },

  captureHint: {
    tapMicOrPress: (key) => `Toque no microfone ou prima ${key}.`,
  },
};
