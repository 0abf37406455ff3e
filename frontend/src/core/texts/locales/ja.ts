// Japanese, in the polite です/ます form; labels as short nouns.
import type { InterfaceTexts } from '../InterfaceTexts';
import { isGiven } from '../textArguments';

const kNotPastedOrCopied = '貼り付けもコピーもされていません。';

export const ja: InterfaceTexts = {
  dictationTitle: 'プライベート音声入力。',
  nimbrelDictationTitle: 'Nimbrel音声入力。',
  promise: 'ローカルでは音声がこのデバイスから出ません。Nimbrelは、より速く結果を得るために音声をクラウドの文字起こしサービスにアップロードします。',
  autoLanguage: '言語を自動検出',
  autoLanguageTitle: '話す言語は自動で検出されます。',
  displayLanguage: '表示言語',
  settingsDisplayTitle: '表示言語',
  settingsDisplayDescription: 'インターフェイスの言語だけが変わります。',
  settingsSpeechTitle: '話す言語',
  settingsSpeechDescription:
    'ほとんどの場合は自動検出で問題ありません。短い文や複数の言語を混ぜて話すときなど、Sevantoが言語を何度も取り違える場合は、言語を指定してください。',
  settingsSpeechAuto: '自動検出',
  settingsSpeechFixedNote: '言語を指定すると、辞書の用語もヒントとしてローカルの音声モデルに渡されます。',
  speechLanguageTitle: (languageName) => `話す言語：${languageName}`,

  nav: {
    dictation: '音声入力',
    history: '履歴',
    dictionary: '辞書',
    settings: '設定',
  },

  views: {
    dictation: '音声入力',
    history: 'ローカル履歴',
    dictionary: '辞書とスニペット',
    settings: '設定',
  },

  settingsSections: {
    engine: 'エンジン',
    appearance: '一般',
    hotkeys: 'ホットキー',
    companion: 'コンパニオン',
    updates: 'アップデートとサポート',
    privacy: 'プライバシー',
  },

  appearanceSettings: {
    title: '外観',
    liquidGlass: 'Liquid Glass',
    liquidGlassDescription: 'すりガラス風の明るいコントロールと、やわらかな奥行き。',
    midnight: 'Midnight',
    midnightDescription: '暗い場所での作業に向いた、元のダークなインターフェイス。',
  },

  launchAtLogin: {
    label: 'ログイン時に起動',
    descriptionMac:
      'Macにサインインすると、Sevantoがバックグラウンドで静かに起動するので、音声入力のショートカットをいつでも使えます。',
    descriptionWindows:
      'Windowsにサインインすると、Sevantoがバックグラウンドで静かに起動するので、音声入力のショートカットをいつでも使えます。',
    requiresApproval: 'システム設定 › ログイン項目での承認を待っています。',
    openLoginItems: 'ログイン項目を開く',
    disabledByWindows: 'スタートアップ アプリでオフになっています。続けるには、そちらでオンにしてください。',
    openStartupApps: 'スタートアップ アプリを開く',
    needsApplicationsFolder: 'まずSevantoを「アプリケーション」フォルダに移動してから、オンにしてください。',
    unsupported: 'macOS 13以降が必要です。',
    changeFailed: 'この設定を変更できませんでした。もう一度お試しください。',
  },

  microphone: {
    title: 'マイク',
    description: 'Sevantoはこのマイクで録音します。接続されていない場合は、システムのデフォルトを使います。',
    systemDefault: (deviceName) => (isGiven(deviceName) ? `システムのデフォルト（${deviceName}）` : 'システムのデフォルト'),
    notConnected: (deviceName) => `${deviceName}（未接続）`,
    refresh: 'リストを更新',
    test: 'マイクをテスト',
    testing: '3秒間聞き取ります — 何か話してください。',
    testPassed: '音を検出しました。',
    testFailed: '音を検出できませんでした。マイクと、Sevantoにマイクの使用が許可されているかを確認してください。',
    fallback: (missingName, usedName) =>
      `${missingName}が接続されていないため、Sevantoは${isGiven(usedName) ? usedName : 'システムのデフォルトのマイク'}を使いました。`,
    disconnected: (deviceName) =>
      `録音中にマイク「${deviceName}」の接続が切れました。もう一度接続するか、設定 › エンジンで別のマイクを選んでから、やり直してください。`,
    pageSetupTimedOut: 'マイクの準備がタイムアウトしました。Sevantoを開き、マイクへのアクセスを許可してから、やり直してください。',
    pageCaptureUnavailable: 'このブラウザではマイクから録音できません。',
  },

  localEngine: {
    couldNotStart:
      '必要なファイルが見つからないため、ローカルエンジンを起動できませんでした。SevantoのWebサイトからSevantoを再インストールしてから、やり直してください。',
  },

  enginePanel: {
    sectionLabel: 'ローカルエンジン',
    recommendedTitle: 'お使いのハードウェアにおすすめ',
    hardwareLine: (cores, ram) => `${cores}コア · ${ram}`,
    ram: (gigabytes) => `メモリ ${gigabytes} GB`,
    ramUnknown: 'メモリ不明',
    rerun: 'セットアップを再実行',
    measuring: '測定中…',
    refresh: '状態を更新',
    wizard: '代わりにセットアップウィザードを使う →',
    cancel: 'キャンセル',
    continue: '続行',
    download: 'ダウンロード',
    slowTitle: (tierName) => `${tierName}は動作が遅い可能性があります`,
    slowBody: (modelId, factor, seconds) =>
      `お使いのハードウェアでは、${modelId}の処理に実時間のおよそ${factor}倍かかる可能性があります。30秒の音声に${seconds}秒以上かかることがあります。続行しますか？`,
    downloadTierTitle: (tierName) => `${tierName}をダウンロードしますか？`,
    downloadTierBody: (modelId, sizeLabel) => `このレベルには${modelId}（${sizeLabel}）が必要です。ダウンロードして切り替えますか？`,
    sizeUnknown: 'サイズ不明',
    tierName: (tierName, tierLine) => `${tierName}レベル — ${tierLine}`,
    active: '● 使用中',
    tierDownload: '↓ ダウンロード',
    maySlow: '⚠ 遅い可能性あり',
    downloadingOverlay: 'ダウンロード中…',
    downloadingModel: (label) => `${label}をダウンロード中…`,
    cancelDownload: 'ダウンロードをキャンセル',
    cancelling: 'キャンセル中…',
    viaBackup: 'バックアップサーバー経由',
    underMinuteLeft: '残り1分未満',
    minutesLeft: (minutes) => `残り約${minutes}分`,
    smallerOffer: (label, sizeLabel) => `ネットワークの問題ですか？代わりに小さい${label}（${sizeLabel}）をお試しください。`,
    downloadModel: (label) => `${label}をダウンロード`,
    catalogTitle: '詳細 — すべてのモデル',
    installed: 'インストール済み',
    selectedSuffix: '選択中',
    tierLine: (names) => `レベル：${names}`,
    notAssigned: '現在のレベルには割り当てられていません',
    select: '選択',
    selected: '選択中',
    delete: '削除',
    deleting: '削除中',
    downloading: 'ダウンロード中',
    deleteTitle: (label) => `${label}を削除しますか？`,
    deleteBody: 'このコンピュータからローカルモデルのファイルを削除します。あとでもう一度ダウンロードまたはインポートできます。',
    importModel: 'インポートするモデル',
    importPath: 'モデルファイルのパス',
    importPathPlaceholder: '/path/to/ggml-small.bin',
    import: 'インポート',
    chooseFile: 'ファイルを選択…',
  },

  historyRetention: {
    title: 'ローカル履歴',
    description: '文字起こしはこのコンピュータにだけ保存されます。Sevantoが保存しておく期間を選んでください。',
    keep100: '最新の100件を保存',
    days30: '30日後に削除',
    days30Note: '既存の項目にも適用されます。',
    off: '履歴を保存しない',
    offNote:
      '新しい文字起こしは保存されません。「最後の文字起こしを貼り付け」はSevantoを終了するまで使えます。すでに履歴にある項目は、そこで削除するまで残ります。',
    viewNotice: '履歴はオフです。新しい文字起こしは保存されません。設定 › プライバシーで変更できます。',
    viewEmpty: '履歴はオフです。',
  },

  settingsText: {
    engineLocalBody: 'ローカルでは音声がこのデバイスから出ません。',
    engineNimbrelBody: 'Nimbrelは、より速く結果を得るために音声をクラウドの文字起こしサービスにアップロードします。',
    localModelSetupTitle: 'ローカルモデルの設定',
    localModelSetupBody: 'デバイス上で完結するプライベートな音声入力のための、モデルの選択とハードウェアのキャリブレーション。',
    privateBadge: 'プライベート',
    textCleanupTitle: 'テキストの整形',
    textCleanupBody: 'ローカルとNimbrelのどちらのモードでも、文字起こしのあとに適用されます。',
    autoPolish: '自動で整える',
    spokenPunctuation: '読み上げた句読点を入力',
    removeFillers: 'つなぎ言葉を削除',
    smartCapitalization: '大文字を自動調整',
    localByDefaultTitle: '標準はローカル',
    shareUsageStats: '利用統計を共有',
    shareUsageStatsBody:
      'オンにしない限りオフです。対象はSevantoの使われ方だけで、音声やテキストは含まれず、あなたを特定しないデバイスIDが付きます。インストール集計はどちらの場合も送信されます。「接続」に記載しています。',
    permissions: {
      microphone: {
        label: 'マイク',
        requirement: '必須',
        description: 'ローカルまたはNimbrelの音声入力を開始したときに音声を録音します。',
      },
      accessibility: {
        label: 'アクセシビリティ',
        requirement: '推奨',
        description: 'Sevantoが貼り付けを制御し、全体で使える音声入力のショートカットを安定して動作させるために使います。',
      },
      pasteAutomation: {
        label: '自動貼り付け',
        requirement: '任意',
        description: '最終的な文字起こしを使用中のアプリに入力します。使えない場合も、文字起こしはSevantoに残ります。',
      },
      status: {
        granted: { label: '準備完了', detail: 'オペレーティングシステムは、この権限を利用可能と報告しています。' },
        notRequired: { label: '不要', detail: 'このシステムはこの権限を求めません。' },
        clipboardOnly: {
          label: 'コピーのみ',
          detail: 'Sevantoはローカルでコピーできますが、ここでは直接の自動貼り付けは使えません。',
        },
        webPreview: {
          label: 'プレビューのみ',
          detail: 'この状態はブラウザのプレビューのもので、インストール済みのデスクトップアプリのものではありません。',
        },
        denied: {
          label: '許可が必要',
          detail: '関連する機能を使う前に、システム設定でこの権限を有効にしてください。',
        },
        notDetermined: {
          label: 'システムの確認が必要',
          detail: 'Sevantoはまだ、システムの権限の状態を確認できていません。',
        },
        notVerified: {
          label: '未確認',
          detail: 'システム設定で権限を許可したあと、「ローカルの状態を更新」を押してください。',
        },
      },
      openSettings: '設定を開く',
      refresh: 'ローカルの状態を更新',
    },
  },

  workbench: {
    startStopDictation: '音声入力の開始／停止',
    holdAndSpeak: '押したまま話す',
    pasteLastTranscript: '最後の文字起こしを貼り付け',
    resumeFromHistory: '履歴から再開',
    hestora: 'Hestora',
    hestoraShort: '音声はこのデバイス内だけ',
    nimbrel: 'Nimbrel',
    nimbrelShort: '速さのためアップロード',
    localReady: 'Hestoraの準備ができました',
    cloudReady: 'Nimbrelの準備ができました',
    finishingPreviousDictation: '前の音声入力を仕上げています…',
    sessionRecordingNimbrel: '現在の録音：Nimbrel · 停止するとアップロード',
    sessionProcessingNimbrel: '現在の録音：Nimbrel · クラウドで文字起こし中',
    sessionRecordingLocal: '現在の録音：ローカル · このデバイスから出ません',
    sessionProcessingLocal: '現在の録音：ローカル · このデバイスで文字起こし中',
    nextRecordingLocal: '次の録音：ローカル',
    nextRecordingNimbrel: '次の録音：Nimbrel',
    localDetail: '音声はこのデバイスから出ません。',
    cloudDetail: 'より速く文字起こしするために音声をアップロードします。',
    tapMic: 'マイクをタップするか、次のキーを押します：',
    transcriptPlaceholder: 'ここに文字起こしが表示されます。',
    localSetupTitle: '現在のローカル設定',
    localSetupSpeed: '速度／品質',
    localSetupModel: 'モデル',
    localSetupProcessing: '処理',
    localSetupRunsOn: '実行場所',
    localSetupDevice: 'このデバイス',
    engineMetalGpu: 'Metal GPUを使用中',
    engineVulkanGpu: 'Vulkan GPUを使用中',
    engineCpu: 'CPUに最適化',
    engineGpuDetectedCpuActive: 'GPUを検出、CPUを使用中',
    engineGpuCheckNeeded: 'GPUを検出、セットアップ時にテスト',
    localProfileFast: '高速',
    localProfileBalanced: 'バランス',
    localProfileQuality: '高品質',
  },

  diagnostics: {
    appService: {
      label: 'Sevantoアプリサービス（利用統計とインストール集計）',
      ok: 'SevantoはSevantoアプリサービスに接続できます。',
      okDetail: '利用統計（オンの場合）とインストール集計は{appServiceHost}に送信されます。',
      refused: 'Sevantoアプリサービスは応答しましたが、リクエストを許可しませんでした。',
      refusedDetail: (statusCode) =>
        statusCode == null
          ? 'SevantoのためにIT部門に{appServiceHost}を許可するよう依頼してください。'
          : `SevantoのためにIT部門に{appServiceHost}を許可するよう依頼してください。サーバーの状態：${statusCode}。`,
      timeout: '確認がタイムアウトするまでに応答がありませんでした。このネットワークがSevantoをブロックしている可能性があります。',
      connect: 'このネットワークからSevantoは接続できませんでした。',
      other: 'Sevantoはこの接続チェックを完了できませんでした。',
      failedDetail: 'SevantoがHTTPSで{appServiceHost}に接続できるよう、IT部門に許可を依頼してください。',
    },
    itNote:
      '職場でだけ確認に失敗する場合は、Sevantoが{webHost}、{downloadHost}、{appServiceHost}、{nimbrelHost}に接続できるよう、IT部門に許可を依頼してください。',
    checkIntro:
      'このネットワークで、Sevantoがアプリのアップデート、Sevantoアプリサービス（利用統計とインストール集計）、Nimbrelサービスに接続できるかを確認します。音声はアップロードされません。',
  },

  updatesPanel: {
    localEngineNotReady: 'Nimbrelは使えますが、ローカルエンジンはまだセットアップされていません。',
    useNimbrelInstead: '代わりにNimbrelを使う',
    accountPrivacyNote:
      'ローカルでは音声がこのデバイスから出ません。Nimbrelがアップロードするのは、Nimbrelを選択中に開始した録音だけです。',
  },

  banners: {
    hotkeyRetry: 'やり直す',
    hotkeySetShortcut: '使えるショートカットを設定',
  },

  companion: {
    engineLocal: 'ローカル',
    engineNimbrel: 'Nimbrel',
    engineLocalLocked: 'ローカル · Nimbrelはロック中',
    recordingNimbrel: 'Nimbrel · 停止するとアップロード',
    recordingLocal: 'ローカル · このデバイスから出ません',
    processingNimbrel: '処理中 · Nimbrel',
    processingLocal: '処理中 · ローカル',
    nextRecordingLocal: '次の録音：ローカル',
    nextRecordingNimbrel: '次の録音：Nimbrel',
    blockedLocalSetup: 'ローカルの設定が必要',
    listening: '聞き取り中',
    transcribing: '文字起こし中',
    pasted: '貼り付けました',
    copiedPressToPaste: (pasteKeys) => `コピーしました — ${pasteKeys}で貼り付け`,
    keptInSevanto: 'Sevantoに保存',
    transcriptReady: '文字起こし完了',
    nimbrelNeedsAction: 'Nimbrelに対応が必要',
    microphoneDisconnected: 'マイクが切断されました',
    microphoneNeedsAccess: 'マイクへのアクセスが必要',
    needsAttention: '確認が必要',
    standingBy: '待機中',
    hotkeyToStop: (hotkey) => `${hotkey}で停止`,
    hotkeyToRecord: (hotkey) => `${hotkey}で録音`,
    waitingForMicrophone: 'マイクを待っています',
    nimbrelWorking: 'Nimbrelが処理中です',
    localWorking: 'ローカルエンジンが処理中です',
    wordsSaved: (count) => `${count}語を保存しました。いい調子です！`,
    transcriptPasted: '文字起こしを貼り付けました',
    transcriptKept: '文字起こしをSevantoに保存しました',
    transcriptCopied: '文字起こしをコピーしました',
    openEngineSettings: 'エンジン設定を開く',
    checkConnectionOrLocal: '接続を確認するか、ローカルを使ってください',
    retryOrLocal: 'やり直すか、ローカルに切り替えてください',
    reconnectOrChooseAnother: 'もう一度接続するか、別のマイクを選んでください',
    checkMicrophonePermission: 'マイクの権限を確認してください',
    checkMainWindow: 'メインウィンドウを確認してください',
    recordingLocallySummary: 'Sevantoはローカルで録音しています。',
    processingSummary: 'このデバイスで音声を処理しています。',
    capturedWords: (count) => `${count}語を取り込みました。`,
    engineCheckSummary: 'Sevantoのローカルエンジンの確認が必要です。',
    readySummary: 'ローカル音声入力の準備ができました。',
    phaseChips: { idle: '準備完了', recording: '録音中', processing: '処理中', complete: '完了', blocked: '設定', error: '要対応' },
    phaseSentences: {
      idle: 'Sevantoは準備ができています',
      recording: 'Sevantoは録音しています',
      processing: 'Sevantoは文字起こししています',
      complete: 'Sevantoは完了しました',
      blocked: 'Sevantoは設定が必要です',
      error: 'Sevantoでエラーが発生しました',
    },
    needsAttentionSentence: 'Sevantoの確認が必要です。',
  },

  tray: {
    idleLocal: 'ローカル · 音声はこのデバイスから出ません',
    idleLocalLocked: 'ローカル · Nimbrelはロック中',
    idleNimbrel: 'Nimbrel · 録音はアップロードされます',
    recordingNimbrel: '録音中 · Nimbrel · 停止するとアップロード',
    processingNimbrel: '処理中 · Nimbrel',
    recordingLocal: '録音中 · ローカル',
    processingLocal: '処理中 · ローカル',
    nextRecordingLocal: '次の録音：ローカル',
    nextRecordingNimbrel: '次の録音：Nimbrel',
  },

  consent: {
    title: '録音をアップロードして、より速く文字起こししますか？',
    body1:
      'Nimbrelを選択中に開始した録音はすべてSevantoのサーバーに送信され、そこから他社の音声認識サービスに渡されて文字起こしされます。',
    body2:
      'ローカルでは音声がこのデバイスから出ません。辞書とスニペットはアップロードされず、履歴はこのデバイスにだけ保存されます。',
    body3: 'Nimbrelがオンの間は、コンパニオンにそのことが表示され、トレイメニューにモードが表示されます。',
    keepLocal: 'ローカルのままにする',
    useNimbrel: 'Nimbrelを使う',
    lockInstead: '代わりにNimbrelをロック',
    onceNote: '一度同意すると、次からは確認されません。詳細：設定 › プライバシー › Nimbrelの音声の送信先。',
  },

  lock: {
    control: 'Nimbrelをロック',
    lockedShort: 'ロック中',
    lockedChip: 'Nimbrelはロック中',
    lockedEngineCard: 'ロック中 — プライバシーで解除できます。',
    lockedSince: (dateText) => (isGiven(dateText) ? `${dateText}からロック中` : 'ロック中'),
    bubbleTitle: 'Nimbrelをロックしますか？',
    bubbleBody:
      'ロック中はNimbrelを選択できず、開始した録音はアップロードされません。設定 › プライバシーでいつでも解除できます。',
    bubbleNotNow: '今はしない',
    greyedTitle: 'Nimbrelはロック中です。',
    greyedBody: 'ロック中に開始した録音がアップロードされることはありません。設定 › プライバシーで解除できます。',
    openPrivacy: 'プライバシー設定を開く',
    unlockTitle: 'Nimbrelのロックを解除しますか？',
    unlockBody:
      'Nimbrelを再び選択できるようになります。選択はローカルのままです。Nimbrelで開始した録音はSevantoのサーバーに送られ、そこから他社の音声認識サービスに渡されます。',
    keepLocked: 'ロックしたままにする',
    unlock: 'ロックを解除',
    whyTitle: 'Nimbrelをロックする理由',
    whyP1:
      'Sevantoには2つのエンジンがあります。ローカルはこのデバイス上で文字起こしし、録音がデバイスから出ることはありません。Nimbrelは、選択中に開始した録音をすべてSevantoのサーバーに送り、サーバーは他社の音声認識サービスに渡して文字起こしを返します。',
    whyP2:
      '顧客情報、秘密保持契約の対象となる取引文書、法務や医療のメモなど、機密性の高い内容を音声入力する場合、Nimbrelを一度うっかりクリックしただけで次の録音がアップロードされてしまいます。ロックすれば、その可能性がなくなります。',
    whyP3:
      'ロック中はNimbrelがグレー表示になり、クリックやリンクで録音をNimbrelに切り替えることはできません。開始した録音はすべてこのデバイスで文字起こしされます。すでに進行中の録音は、開始したときのエンジンで最後まで処理されます。',
    whyP4:
      'ローカルの音声入力と自動アップデート確認は変わりません。Sevantoが行う接続はすべて、下の「接続」に記載しています。',
    whyP5: '元に戻すには、このスイッチをオフにします。Nimbrelを再び選択できるようになる前に、ロック解除で何が変わるかが表示されます。',
    whyDetails: '詳細：Nimbrelの音声の送信先',
  },

  privacy: {
    networkTitle: 'このコンピュータから送信されるもの',
    networkAudio:
      'あなたの声がこのコンピュータから送信されるのは、Nimbrelの録音としてだけで、しかもNimbrelを選択中に開始した録音に限られます。Nimbrelがロック中は、開始した録音はアップロードされません。ロックした時点で進行中の録音は、開始したときの方法で最後まで処理されます。',
    networkRest:
      'Sevantoがそれ以外に送信するのは管理用の情報だけです。アップデートの確認、インストール集計、そしてオンにした場合の利用統計です。いずれにも音声や文字起こしのテキストは含まれません。各サーバーと、それが受け取る内容とタイミングを下に記載しています。',
    clipboard:
      '文字起こしの貼り付けにはクリップボードを使います。文字起こしをクリップボードに置いてから貼り付け、その後もクリップボードに残すので、自動貼り付けがうまくいかなかった場合は自分で貼り付け直せます。文字起こしには印が付けられ、Windowsのクリップボード履歴とクラウドクリップボードには残りません。macOSでも、一般的な慣例に従うクリップボードツールは同様に扱います。',
    connectionsTitle: '接続',
    connectionsDetail: 'サーバーごとの全一覧',
    connectionsIntro:
      'Sevantoが接続する可能性のあるすべてのサーバーと、そのタイミング、受け取る内容です。Nimbrelをロックして変わるのはNimbrelの行だけです。クリックしたリンクはブラウザで開き、Sevantoの接続には含まれません。',
    columns: {
      when: 'タイミング',
      carries: '受け取る内容',
      whileLocked: 'Nimbrelのロック中',
      safeToBlock: 'ネットワークでブロックされた場合',
    },
    connections: [
      {
        purpose: 'アップデートと音声モデル',
        host: '{downloadHost}',
        when: '起動の約5秒後と24時間ごとのアップデート確認、およびあなたが開始した音声モデルのダウンロード',
        carries:
          'アップデート確認では、アップデートコンポーネントの名前とバージョンを送信します。アップデートのダウンロードではお使いのプラットフォーム用のインストーラーを、モデルのダウンロードではモデルファイルだけを要求します。デバイスIDは送信しません。',
        whileLocked: '変わりません',
        safeToBlock:
          'アップデート確認なしでもSevantoは動作します。音声モデルは代わりに公開のモデル配布サービスからダウンロードするか、ファイルからインポートできます。',
      },
      {
        purpose: '利用統計とインストール集計',
        host: '{appServiceHost}',
        when: 'Sevantoを初めて開いたときと、マイク（およびアクセシビリティ）へのアクセスが決まったとき。利用統計はオンにした場合だけ。',
        carries:
          'あなたを特定しないデバイスID（ハッシュ）、プラットフォーム、アプリのバージョン、初回起動の日時、権限の結果（許可、拒否、音声なし）。統計イベントはアプリの使われ方を表します。たとえば、どのセットアップ手順まで進んだかや、音声入力の長さと語数などです。音声、テキスト、ファイル名やアプリ名は含まれません。',
        whileLocked: '変わりません',
        safeToBlock: 'Sevantoはそのまま動作します。',
      },
      {
        purpose: 'Nimbrel',
        host: '{nimbrelHost}',
        when: 'Nimbrelの場合だけ：Nimbrelの録音を文字起こしするとき',
        carries:
          '録音とその長さ、言語、音声形式、出力スタイル、およびリクエストのセッションID、このインストールのID、プラットフォーム、アプリのバージョン。',
        whileLocked:
          'Nimbrelのロック中に開始した録音はアップロードされません。すでに進行中のNimbrelの録音は、Nimbrelで最後まで処理されます。',
        safeToBlock: 'ローカルの音声入力は動作します。Nimbrelは動作しません。',
      },
      {
        purpose: '音声モデルの予備の取得元',
        host: '{modelHost}',
        when: 'ダウンロードサーバーからのモデルのダウンロードに失敗したときだけ',
        carries: '通常のダウンロード要求だけです。デバイスIDは送信しません。',
        whileLocked: '変わりません',
        safeToBlock: 'Sevantoはそのまま動作します。ダウンロードサーバーも使えない場合は、ファイルからモデルをインポートできます。',
      },
      {
        purpose: '接続チェック',
        host: 'チェックを実行',
        when: '接続チェックを実行したときだけ：アップデートサーバー、アプリサービス、Nimbrelサービスへの接続を試します',
        carries: 'テスト用のリクエストだけです。あなたや作業内容に関する情報は含まれません。',
        whileLocked: '変わりません',
        safeToBlock: 'ブロックする必要はありません。クリックしたときだけ実行されます。',
      },
    ],
    storageTitle: 'このデバイス上のデータの保存場所',
    storageIntro: 'Sevantoが現在このコンピュータで使っているフォルダです。「フォルダを開く」でSevantoのデータフォルダが開きます。',
    storageIntroDefault: 'このプラットフォームの標準の場所です。「フォルダを開く」で実際のSevantoのデータフォルダが開きます。',
    storage: [
      {
        label: 'Sevantoのデータフォルダ',
        detail: '{dataDir} — インストールID、アップデート時の再起動マーカー、グラフィックス確認の結果',
      },
      {
        label: 'ローカル履歴',
        detail:
          '{historyDb} — あなたの文字起こし。保存期間は上の「ローカル履歴」で設定します。項目は履歴で個別に、またはすべて削除できます。',
      },
      { label: 'ローカルモデル', detail: '{modelsRoot} — ダウンロードした音声モデル' },
      {
        label: 'ローカルで文字起こし中の一時的な録音',
        detail:
          '{workDir} — ローカルで文字起こしする間、録音は音声ファイルとしてここに書き込まれ、文字起こしができた時点で削除されます',
      },
      {
        label: 'ハードウェアのテスト結果',
        detail:
          '{cacheDir} — このコンピュータで音声モデルがどれだけ速く動いたかと、選ばれた処理方法。録音や文字起こしは含まれません（Sevantoのフォルダではなく、アプリ自体のフォルダにあります）',
      },
      {
        label: 'インターフェイスの設定',
        detail:
          '通常は{webViewDir} — 辞書とスニペット、ロック、Nimbrelへの同意を含む設定。システムがこのアプリ用に確保しているストレージにあります',
      },
    ],
    openFolder: 'フォルダを開く',
    openFolderFailed: 'フォルダを開けませんでした。',
    audioPathTitle: 'Nimbrelの音声の送信先',
    audioPathP1:
      'Nimbrelの録音はSevantoのサーバーに送られ、そこから他社の音声認識サービスの連鎖（現在はElevenLabs、次にGroq、次にfal）に渡されて、文字起こしが返されます。辞書の用語とスニペットはアップロードされず、履歴はこのデバイスにだけ保存されます。',
    audioPathP2:
      'Sevantoのサーバーは録音も文字起こしも保存しません。各サービスはそれぞれの規約と保存期間に従って録音を処理します。Sevantoは、どのサービスでも削除を独自に検証していません。',
    audioPathP3:
      'falを経由する場合、Sevantoのサーバーはアップロードした音声データの保存期間を1時間とするよう求め、リクエストの入力と出力を保存しないようfalに求めています。これはSevantoのサーバーからの要求であり、サービス側がデータを削除するかどうか、いつ削除するかは独自に検証されていません。',
    audioPathP4:
      'Nimbrelのロック中に開始した録音がアップロードされることはありません。ロックした時点で進行中のNimbrelの録音は、Nimbrelで最後まで処理されます。',
  },

  onboarding: {
    chooseLocal: 'ローカルはこのデバイスで文字起こしします。音声がデバイスから出ることはありません。',
    chooseNimbrel: 'Nimbrelは速さのため、録音をクラウドのサービスにアップロードします。任意で、あとから追加できます。',
    launchAtLoginTitle: 'ログイン時にSevantoを起動しますか？',
    launchAtLoginBody:
      'Sevantoが起動していれば、ショートカットはいつでも使えます。サインインするたびにバックグラウンドで静かに起動しますか？設定 › 一般でいつでも変更できます。',
    launchAtLoginMacNote: 'Sevantoがログイン項目に追加されたことを知らせる通知が、macOSに一時的に表示されます。',
    launchAtLoginAccept: 'ログイン時に起動',
    launchAtLoginDecline: '今はしない',
  },

  recordingLimit: {
    stillRecording: '録音を続けています',
    stopsSoon: (count) => `あと${count}分で停止`,
    pressToStop: (hotkeyLabel) =>
      isGiven(hotkeyLabel) ? `${hotkeyLabel}を押して停止` : 'Sevantoのマイクをクリックして停止',
    reminderBanner: (hotkeyLabel) =>
      `Sevantoはまだ録音しています。${isGiven(hotkeyLabel) ? `${hotkeyLabel}を押すと停止します。` : 'マイクをクリックすると停止します。'}`,
    warningBanner: (hotkeyLabel, count) =>
      `この録音はあと${count}分で停止します。${
        isGiven(hotkeyLabel) ? `今すぐ停止するには${hotkeyLabel}を押してください。` : '今すぐ停止するにはマイクをクリックしてください。'
      }`,
    stoppedTitle: (count) => `${count}分で停止しました`,
    stoppedInHistory: '履歴に保存 · 未貼り付け',
    stoppedInWindow: 'Sevantoに保存 · 未貼り付け',
    stoppedBanner: (count, transcript) => {
      const where =
        transcript === 'history'
          ? `テキストは履歴にあります。${kNotPastedOrCopied}`
          : transcript === 'window'
            ? `テキストはSevantoのウィンドウにあります。${kNotPastedOrCopied}`
            : '';
      return `Sevantoは${count}分で録音を停止しました。${where}`;
    },
    dismiss: '閉じる',
  },

  dictation: {
    recordingPlaceholderLocal: 'ローカルで録音しています。停止すると、デバイス上のエンジンで文字起こしします。',
    recordingPlaceholderNimbrel: 'Nimbrel用に録音しています。停止すると、より速く文字起こしするためにこの音声をアップロードします。',
    stoppingSoon: 'マイクの準備ができしだい録音を停止します…',
    transcribingLocal: 'ローカルエンジンで文字起こししています…',
    transcribingNimbrel: 'Nimbrelで文字起こししています…',
    startFailed: 'マイクの録音を開始できませんでした。',
    noActiveRecording: '進行中の録音が見つかりませんでした。',
    alreadyRecording: 'すでに音声入力が進行中です。',
    startWithdrawn: '音声入力は開始前に停止されました。',
    localFailed: 'ローカルの音声入力に失敗しました。マイクの権限とローカルモデルの設定を確認してから、やり直してください。',
    slowLocalPass: '今回のローカル処理は時間がかかりました。遅延を減らすには、高速プロファイルか軽いモデルに切り替えてください。',
    nimbrelCompleted: 'Nimbrelの文字起こしが完了しました。',
    nimbrelBackupRoute: 'Nimbrelは予備の経路で完了しました。',
    localCompleted: (profile) => `ローカルの文字起こしが完了しました（プロファイル：${profile}）。`,
    localFastFallback: (failedProfile) =>
      `プロファイル「${failedProfile}」で失敗したため、高速プロファイルに切り替えてローカルの文字起こしを完了しました。`,
    pastingAndSaving: '貼り付けて保存しています…',
    pasting: '貼り付けています…',
    saving: '保存しています…',
    sessionTitle: (timeOfDay) => `メッセージ ${timeOfDay}`,
    pasteFailed: 'クリップボードからの貼り付けに失敗しました。',
    copyFailed: 'クリップボードへのコピーに失敗しました。',
    historySaveFailed: '履歴の保存に失敗しました。',
    pasteAndCopyFailed: (pasteError, copyError) => `${pasteError} 代わりのクリップボードへのコピーにも失敗しました：${copyError}`,
    pastedStatus: '使用中のアプリに貼り付けました',
    keptStatus: 'Sevantoに保存',
    copiedStatus: 'クリップボードにコピーしました',
    notDeliveredStatus: '文字起こしをSevantoに保存しました',
    notDeliveredNotSaved: (copyFailure, saveError) =>
      `文字起こしはここに表示されていますが、貼り付け／コピーに失敗し（${copyFailure}）、履歴も保存できませんでした（${saveError}）。`,
    notDelivered: (copyFailure) => `文字起こしはここに表示されていますが、貼り付けもコピーもできませんでした：${copyFailure}`,
    notSaved: (saveError) => `文字起こしはできましたが、履歴を保存できませんでした：${saveError}`,
    copiedAfterPasteFailed: (pasteError) =>
      `自動貼り付けに失敗したため（${pasteError}）、Sevantoが文字起こしをクリップボードにコピーしました。`,
    keptAfterClipboardChange: 'Sevantoの文字起こし中に別のものがコピーされたため、文字起こしは貼り付けませんでした。',
    pasteWithHotkey: (hotkeyLabel) => `${hotkeyLabel}を押すと貼り付けられます。`,
    pasteFromHistory: '履歴から貼り付けられます。',
    openToCopy: 'コピーするにはSevantoを開いてください。',
    notCopied: '文字起こしはSevantoにありますが、クリップボードにコピーできませんでした。',
    nothingToPaste: '貼り付けられる文字起こしはまだありません。',
    pasteLastFailed: '最後の文字起こしを貼り付けられませんでした。',
    lastTranscriptPasted: '最後の文字起こしを使用中のアプリに送りました。',
    lastTranscriptCopied: '最後の文字起こしをクリップボードにコピーしました。貼り付け先のアプリで貼り付けてください。',
    lastPastedStatus: '最後の文字起こしを貼り付けました',
    lastCopiedStatus: '最後の文字起こしをコピーしました',
  },

  hotkeyRecorder: {
    change: '変更',
    pressKeys: 'キーを押してください…',
    checking: '確認中…',
    modifierRequired: 'Command、Control、Altのいずれかを別のキーと組み合わせてください。',
    alreadyAssigned: 'このショートカットはすでに割り当てられています。',
    probeRefused: 'システムがこのショートカットをSevantoに割り当てませんでした。別のものをお試しください。',
    plusKey: '「+」はキーをつなぐ記号なので、ショートカットに含めることはできません。別のキーを選んでください。',
  },

  globalShortcuts: {
    unconfirmed: 'オペレーティングシステムがショートカットの登録を確認しませんでした。',
    registerFailed: 'このグローバルショートカットを登録できませんでした。',
    nothingRecorded: '先にショートカットを記録してください。',
  },

  characters: {
    labels: {
      mimo: 'MIMOコンパニオン',
      dog: 'マンガの犬',
      cat: 'マンガの猫',
      iris: 'Irisコンパニオン',
      marcus: 'Marcusコンパニオン',
      toto: 'TOTOコンパニオン',
      byte: 'BYTEコンパニオン',
      orbit: 'ORBITコンパニオン',
      luma: 'LUMAコンパニオン',
      ink: 'INKコンパニオン',
      pico: 'PICOコンパニオン',
      nova: 'NOVAコンパニオン',
      sage: 'SAGEコンパニオン',
    },
    families: {
      soft: 'やわらか・まるみ',
      pixel: 'ピクセルの冒険',
      minimal: 'ミニマルな精霊',
      storybook: '絵本',
      tactile: '手づくり',
      character: '人物',
    },
    reactions: { hello: 'あいさつ', listening: '聞き取り中', thinking: '考え中', done: 'お祝い' },
    customAvatarName: 'カスタムアバター',
    customAvatarAlt: (name) => (isGiven(name) ? `カスタムのコンパニオンアバター：${name}` : 'カスタムのコンパニオンアバター'),
    customAvatarOption: (name) => `カスタム：${name}`,
    imageAbout: 'あなたのオリジナル画像。このデバイスに保存されます。',
    characterAbout: '個性のある、小さな相棒。',
    reactionsLabel: 'コンパニオンの反応をプレビュー',
    stylesLabel: 'コンパニオンのスタイル',
    allStyles: 'すべてのスタイル',
    avatarListLabel: 'コンパニオンのアバター',
    avatarTooLarge: '1.5 MB未満の画像を選んでください。',
    avatarWrongType: 'PNG、JPG、WebP、GIFのいずれかの画像を選んでください。',
    avatarUnreadable: 'アバター画像を読み込めませんでした。',
    avatarInvalid: '1.5 MB未満のPNG、JPG、WebP、GIFの画像を選んでください。',
    hideCompanion: 'コンパニオンを隠す',
    floatingStatus: 'Sevantoのフローティング録音ステータス',
    hiddenUntilNextDictation: 'フローティングコンパニオンは次の音声入力まで非表示です。',
  },

  nimbrel: {
    couldNotFinish:
      'Nimbrelはこの録音を処理できませんでした。やり直すか、すぐに文字起こしが必要な場合はローカルに切り替えてください。',
    retryAdvice: 'やり直すか、すぐに文字起こしが必要な場合はローカルに切り替えてください。',
    couldNotFinishHestora:
      'Nimbrelはこの録音を処理できませんでした。やり直すか、すぐに文字起こしが必要な場合はHestoraに切り替えてください。',
    retryAdviceHestora: 'やり直すか、すぐに文字起こしが必要な場合はHestoraに切り替えてください。',
    unreadableAudio: 'Nimbrelはこの録音を読み取れませんでした。もう一度録音してください。繰り返し起きる場合はローカルに切り替えてください。',
    automaticLanguageRefused:
      'Nimbrelサービスが言語の自動検出を拒否しました。Sevantoをアップデートしてから、やり直してください。すぐに文字起こしが必要な場合はローカルに切り替えてください。',
    couldNotFinishWithCode: (code) =>
      `Nimbrelはこの録音を処理できませんでした（${code}）。やり直すか、すぐに文字起こしが必要な場合はローカルに切り替えてください。`,
    noTranscript: 'Nimbrelから文字起こしが返されませんでした。',
    timedOut: 'Nimbrelでの文字起こし中にタイムアウトしました。少し待ってから、やり直してください。',
  },

  tiers: {
    fast: { name: '高速', sub: 'より速い · 品質が下がる場合あり' },
    medium: { name: '標準', sub: 'おすすめ' },
    slow: { name: '高品質', sub: '最も正確 · 時間がかかる場合あり' },
  },

  soundThemes: {
    none: { label: 'オフ', description: '開始、停止、成功、エラーの音を鳴らしません。' },
    'drum-warm-conga': { label: 'あたたかいコンガ', description: '中低音に丸みのある、やわらかく澄んだパーカッション。' },
    'water-soft-droplet': { label: 'やわらかな水滴', description: '短く静かな水滴の音。繰り返しの音声入力に。' },
    'bubble-air-pop': { label: '空気の泡', description: '軽くはじける泡の音。アタックがやわらかく、疲れにくい音です。' },
    'electro-neon-switch': { label: 'ネオンスイッチ', description: '中音域の、未来的な電子音のUIサウンド。' },
  },

  mainShell: {
    primaryNav: 'メイン',
    showCompanion: 'フローティングコンパニオンを表示',
    dictationDefaults: '音声入力の標準設定',
    workbenchLabel: 'ローカル音声入力の作業画面',
    quickTips: 'ヒント',
    transcriptionMode: '文字起こしのモード',
    startDictation: '音声入力を開始',
    stopDictation: '音声入力を停止',
    liveText: '音声入力中のテキスト',
    engineTier: 'エンジンのレベル',
    advancedTier: '詳細',
    notMeasured: (tierName) => `${tierName} · 未測定`,
    tierButtonLabel: (tierName, modelLabel) => `${tierName}、モデル：${modelLabel}`,
    gpuDetected: (acceleratorName) => `検出したGPU：${acceleratorName}`,
    nimbrelReady: 'Nimbrel準備完了',
    engineReady: 'エンジン準備完了',
    engineSetupNeeded: 'エンジンの設定が必要',
    words: (count) => `${count}語`,
    characters: (count) => `${count}文字`,
    readinessSmoothBefore: 'お使いのコンピュータでは',
    readinessSmoothAfter: 'がスムーズに動作します。',
    readinessSlowBefore: 'おすすめの',
    readinessSlowAfter: 'レベルは使えますが、動作が遅い可能性があります。',
    readinessAlso: (tierNames) => `${tierNames.join('、')}も使えます。`,
    readinessOthersSlow: 'このハードウェアでは、ほかのレベルの動作が遅い可能性があります。',
    readinessQualitySlow: (tierName) => `このハードウェアでは、${tierName}の動作が遅い可能性があります。`,
    hotkeyDictationFailed: (shortcut) => `音声入力のホットキー${shortcut}を確保できませんでした。`,
    hotkeyPasteLastFailed: (shortcut) =>
      `「最後の文字起こしを貼り付け」のホットキー${shortcut}を確保できませんでした — 音声入力は引き続き使えます。`,
    hotkeyAnyFailed: 'グローバルホットキーが使えません。',
    standInSettings: '設定はここに表示されます。',
    onboardingTitle: 'Sevantoへようこそ',
    onboardingBody: '1つのショートカットで、どこでも音声入力。ローカルでは音声がこのデバイスから出ません。',
    onboardingFinish: '音声入力を始める',
  },

  mainWindow: {
    version: (version) => `バージョン ${version}`,
    versionPending: 'バージョン …',
    enginePending: 'ローカルエンジン …',
    desktopApp: 'デスクトップアプリ',
    browserPreview: 'ブラウザのプレビュー',
  },

  mainRoot: {
    checkingEngine: 'ローカルエンジンを確認しています…',
    engineSetupHint: 'ローカルの音声入力を始めるには、ローカルモデルをダウンロードまたはインポートしてください。',
    historyLoadFailed: 'ローカル履歴を読み込めませんでした。',
    tierCacheFailed: 'ローカルエンジンのレベル情報を読み込めませんでした。',
    couldNotRead: (names) => `読み込めませんでした：${names.join('、')}。`,
    readNames: {
      engineStatus: 'ローカルエンジンの状態',
      models: 'ローカルモデル',
      hardwareProfile: 'ハードウェアの情報',
      permissions: '権限',
    },
    settingsSaveFailed: (detail) =>
      isGiven(detail) ? `設定を保存できませんでした：${detail}` : '設定を保存できませんでした。ストレージがいっぱいの可能性があります。',
    hotkeys: {
      notRegistered: '未登録',
      webPreviewOnly: 'Webプレビューのみ',
      completeSetup: 'ホットキーを使うにはセットアップを完了してください',
      noneConfigured: 'ホットキーが設定されていません',
      registering: 'ホットキーを登録しています…',
      dictationUnavailable: '音声入力のホットキーは使えません',
      ready: (shortcut) => `${shortcut} 準備完了`,
      readyPasteLastUnavailable: (shortcut) => `${shortcut} 準備完了 · 「最後の文字起こしを貼り付け」は使えません`,
      pasteLastUnavailable: (shortcut) =>
        `「最後の文字起こしを貼り付け」のホットキー${shortcut}は使えません。音声入力は引き続き使えます。`,
      registrationFailed: 'ホットキーの登録に失敗しました',
      registrationFailedFallback: 'グローバルホットキーを登録できませんでした。',
    },
    companion: {
      syncFailed: 'フローティングコンパニオンを同期できませんでした。',
      windowUnavailable: 'フローティングコンパニオンのウィンドウが使えません。',
      showFailed: 'フローティングコンパニオンを表示できませんでした。',
    },
    engine: {
      downloadPaused: 'ダウンロードを一時停止しました — モデルの一覧からいつでも再開できます。',
      switchTierFailed: 'レベルを切り替えられませんでした。',
      activateTierFailed: 'レベルを有効にできませんでした。',
      installModelFirst: '先に、下のレベルを選んでモデルをインストールしてください。',
      rerunFailed: '再実行に失敗しました。',
      modelDeleted: 'ローカルモデルを削除しました。',
      modelDownloaded: 'ローカルモデルをダウンロードして選択しました。',
      modelSelected: 'ローカルモデルを選択しました。',
      modelOperationFailed: 'ローカルモデルの操作に失敗しました。',
      importPathMissing: 'インポートするローカルモデルのファイルパスを入力してください。',
      modelImported: 'ローカルモデルをインポートして選択しました。',
      importFailed: 'ローカルモデルのインポートに失敗しました。',
      modelBusy: '別のモデル操作がまだ実行中です。終わってから、やり直してください。',
      permissionPaneOpened: 'システム設定を開きました。権限を許可したあと、「ローカルの状態を更新」を押してください。',
      permissionPaneFailed: 'システム設定を開けませんでした。',
    },
    history: {
      cleared: 'ローカル履歴を消去しました。',
      clearIncomplete: '履歴の消去で一部のセッションが残りました。Sevantoを再起動して、やり直してください。',
      clearFailed: 'ローカル履歴を消去できませんでした。',
      deleted: 'メッセージを削除しました。',
      deleteFailed: 'メッセージを削除できませんでした。',
      rawTranscript: '元の文字起こし',
      finalText: '最終テキスト',
      copyEmpty: (name) => `${name}は空です。`,
      copiedStatus: (name) => `${name}をコピーしました`,
      copiedMessage: (name) => `${name}をクリップボードにコピーしました。`,
      copyFailed: (name) => `${name}をコピーできませんでした。`,
      noFinalText: 'この履歴メッセージには、貼り付けられる最終テキストがありません。',
      pastedStatus: '履歴メッセージを貼り付けました',
      copiedInsteadStatus: '履歴メッセージをコピーしました',
      pastedMessage: '履歴メッセージを貼り付けました。',
      copiedInsteadMessage: '履歴メッセージをクリップボードにコピーしました。',
      pasteFailed: '履歴メッセージを貼り付けられませんでした。',
    },
    supportSubject: 'Sevantoサポートへの問い合わせ',
    supportFailed: 'サポート用のメールを開けませんでした。',
  },

  preview: {
    needsDesktop: 'この操作にはデスクトップアプリが必要です。',
    refusals: {
      openPermissionSettings: 'システムの権限設定を開くにはデスクトップアプリが必要です。',
      openExternalUrl: '外部リンクを開くにはブラウザかデスクトップアプリが必要です。',
      benchmarkTier: 'ベンチマークにはデスクトップアプリが必要です。',
      selectQuorvelModel: 'Quorvelのモデルを選択するにはデスクトップアプリが必要です。',
      downloadQuorvelModel: 'Quorvelのモデルをダウンロードするにはデスクトップアプリが必要です。',
      importQuorvelModel: 'Quorvelのモデルをインポートするにはデスクトップアプリが必要です。',
      deleteQuorvelModel: 'Quorvelのモデルを削除するにはデスクトップアプリが必要です。',
      transcribeWithQuorvel: 'Quorvelにはデスクトップアプリが必要です。',
      requestNimbrelTranscription: 'ネイティブのNimbrel文字起こしにはデスクトップアプリが必要です。',
      installUpdate: 'アップデートをインストールするにはデスクトップアプリが必要です。',
      setLaunchAtLogin: '「ログイン時に起動」にはデスクトップアプリが必要です。',
      openDataFolder: 'データフォルダを開くにはデスクトップアプリが必要です。',
      showInFolder: 'ファイルをフォルダで表示するにはデスクトップアプリが必要です。',
    },
    quorvelSetupHint: 'Sevanto.appを開き、設定 › エンジンでローカルモデルをダウンロードまたはインポートしてください。',
    hardwareReason: 'ブラウザのプレビューはこのデバイスを推定するだけです。デスクトップアプリは実際に測定します。',
    connectionCheck: '接続チェックはデスクトップアプリでのみ使えます。',
    copyBlocked:
      'ブラウザのプレビューでクリップボードへのコピーがブロックされました。デスクトップアプリを使うか、クリップボードへのアクセスを許可してください。',
    copyUnavailable: 'このプレビューではクリップボードにコピーできません。',
    noWindowToDrag: 'ブラウザのプレビューにはドラッグできるウィンドウがありません。',
    sampleTranscript: '金曜日までに四半期の数字をダナに送るよう、リマインドして。',
    models: {
      tiny: { label: 'Tiny', useCase: '動作確認／かなり古いマシン', speed: '最速', quality: '低',
        notes: '権限と一連の流れのテストにだけ使ってください。' },
      base: { label: 'Base', useCase: '短い音声入力を超高速で', speed: 'とても速い', quality: '基本',
        notes: '手早い動作確認に向いています。名前や複数言語の混在には弱めです。' },
      small: { label: 'Small', useCase: 'Quorvelの標準の音声入力', speed: '速い', quality: '良い',
        notes: 'リソースを抑えた音声入力のテストに、最初のローカルモデルとして最適です。' },
      'medium-q5_0': { label: 'Medium Q5', useCase: '長めの音声入力、CPUでも扱いやすい高めの精度', speed: '普通',
        quality: 'より良い', notes: '大きなメモリを使わずにローカルの音声入力を改善する量子化モデル。' },
      'large-v3-turbo-q5_0': { label: 'Large v3 Turbo Q5', useCase: '高性能マシン向けのおすすめのローカル音声入力', speed: '普通',
        quality: '高い', notes: 'Apple Siliconや高性能なWindowsマシンで、しっかりしたローカル音声入力に最もバランスが良いモデル。' },
      'large-v3-turbo': { label: 'Large v3 Turbo', useCase: '高速で高品質な文字起こし', speed: 'やや遅い', quality: '高い',
        notes: '速くて強力ですが、速度のために削減されています。Whisperで最も精度の高い選択肢ではありません。' },
      'large-v3': { label: 'Large v3', useCase: '最も精度の高いローカルの文字起こし', speed: '最も遅い', quality: '最高',
        notes: 'ディスク、メモリ、遅延よりも品質を重視する場合に使ってください。' },
    },
  },

  failures: {
    somethingWentWrong: '問題が発生しました。',
    unexpectedAnswer: (command, detail) => `デスクトップアプリが${command}に予期しない値を返しました（${detail}）。`,
    unexpectedPayload: (event, detail) => `イベント${event}が予期しない内容で届きました（${detail}）。`,
    listeningFailed: (event, reason) => `${event}の受信待ちに失敗しました：${reason}`,
    soundAssetFailed: (status) => `効果音を読み込めませんでした：${status}`,
    noRandomUuid: 'このWebビューはランダムなUUIDを提供していません。',
    noSha256: 'このWebビューはSHA-256ダイジェストを提供していません。',
    wavExpected: 'QuorvelにはWAVの録音が必要です。ローカル専用モードで録音し直してください。',
  },
};
