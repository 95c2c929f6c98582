<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>ゲーミング PC を追加</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>この PC に名前を付ける (任意)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>素敵な PC には名前が必要です。何と呼びますか? (入力は任意です)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>ゲーミング PC の名前 (任意)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>ホスト PC の IP アドレスを入力してください:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>ホストの IP アドレス</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>ホスト IP を追加</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>サインインしてゲーミング PC を起動・ペアリング</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>セッション上限を変更しない限り、ゲーミング PC は 2 時間後に自動的にシャットダウンします。上限はアカウントサイトで最大 12 時間まで延長できます。</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>アカウントサイトを開く</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>ユーザー名または識別子</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>パスワードまたはシークレットトークン</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Corvantis Host にも同じ認証情報を使用</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Corvantis Host の認証情報</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Corvantis Host のユーザー名</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Corvantis Host のパスワード</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>このデバイスに認証情報を保存</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>起動してペアリング</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>ホスト IP を使用する</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>自動ペアリングに戻る</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>ビデオデコーダー</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>自動 (推奨)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>ソフトウェアデコードを強制</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>ハードウェアデコードを強制</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>ビデオコーデック</translation>
    </message>
    <message>
        <source>H.264</source>
        <translation>H.264</translation>
    </message>
    <message>
        <source>HEVC (H.265)</source>
        <translation>HEVC (H.265)</translation>
    </message>
    <message>
        <source>AV1 (Experimental)</source>
        <translation>AV1 (試験運用)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>HDR を有効にする (試験運用)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>ストリーミングは HDR に対応しますが、ゲームによっては HDR モードを有効にするためにホスト PC に HDR モニターが必要な場合があります。</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>この PC では HDR ストリーミングはサポートされていません。</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>YUV 4:4:4 を有効にする (試験運用)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>デスクトップや文字の多いゲームのストリーミングに適していますが、動きの速いゲームにはおすすめしません。</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>ビットレートの上限を解除 (試験運用)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Sunshine ホストで使用するための非常に高いビデオビットレートを解放します。有線 LAN (Ethernet) 接続でストリーミングする場合にのみ使用してください。</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>ローカルネットワーク上の PC を自動的に検出 (推奨)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>ブロックされた接続を自動的に検出 (推奨)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>ストリーミング中にパフォーマンス統計を表示</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>ストリーミング中にリアルタイムのパフォーマンス情報を表示します。</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>ストリーミング中は Ctrl+Alt+Shift+S または Select+L1+R1+X でいつでも切り替えられます。</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>パフォーマンスオーバーレイは Steam Link と Raspberry Pi ではサポートされていません。</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>使用不可</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>ゲームを再開</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>ゲームを終了</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>VM の GPU 接続を準備</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>VM に接続</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>ゲームを起動</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>直接起動</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>ホストを選択したときに、アプリ選択画面を経由せずにこのアプリをすぐ起動します。</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>ゲームを非表示</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>このゲームをアプリ一覧から非表示にします。非表示のゲームを表示するには、ホストを右クリックして %1 を選択してください。</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>すべてのアプリを表示</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>VM を停止</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>VM を強制停止</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>選択した VM が利用できないか、識別情報が変更されました。VM の一覧を更新して、もう一度選択してください。</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>VM の操作がすでに進行中です。</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>接続準備完了 — GPU パススルー有効</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>VM の状態を取得できません</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>GPU の準備状況が未確認です</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU 割り当て済み — ゲストの接続を待機中</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>GPU の準備が必要です</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>VM は接続できる状態ではありません</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>GPU パススルーが有効な間は使用できません</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>オンライン、起動できます</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>VM を起動しています</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>VM エラー</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>GPU の準備状況が未確認 — 選択して確認</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU 割り当て済み — Corvantis Host と接続プロキシを待機中</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM は GPU パススルーなしで実行中 — 選択して準備</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>VM は停止しています。選択すると VM が起動します</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>VM が GPU を使用している間は使用できません</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>VM の操作を待機中</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>アプリ実行中 · 再開できます</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>起動できます</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>再開できます · GPU パススルー有効</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>接続できます · GPU パススルー有効</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU 割り当て済み · ゲストを待機中</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>VM は停止しています</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>選択したアプリは使用できなくなりました。もう一度選択してください。</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>実行中のアプリが変わりました。アプリ一覧を確認してからやり直してください。</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>選択したアプリが変更されたか、起動できる状態ではなくなりました。もう一度選択してください。</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>このコンピューターにはアプリケーションがないか、一部のアプリケーションが非表示になっています</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>すべてのアプリ / 非表示を含む</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>アプリと仮想マシン</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>%1 件を表示中</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>%1 を終了しますか? 保存していない進行状況は失われます。</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>アプリの操作を実行できません</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>このアプリは VM ではないため、VM として起動できません。</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM の識別情報を取得できません。停止する前に VM の一覧を更新してください。</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>再起動ダイアログを開けません。Corvantis Client を更新するか、再インストールしてください。</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>ホストのアドレスが不明です。ホストを更新して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>VM を停止</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>VM を強制停止</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>GPU パススルーを準備</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 はパススルー GPU なしで実行されています。準備すると VM が再起動し、ホストのストリームが中断される可能性があります。先に作業内容を保存してください。続行しますか?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>%1 を強制停止しますか? 電源プラグを抜くのと同様に、正常なシャットダウンを行わずにこの VM の電源を直ちに切ります。保存していない作業内容は失われます。続行しますか?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>%1 を停止しますか? この VM で保存していない作業内容は失われる可能性があります。</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>VM エラー</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>保存された認証情報がありません</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>このホストの Sunshine 認証情報が保存されていません。設定の「認証情報の管理」でユーザー名とパスワードを保存してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>オーディオ設定</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>オーディオ構成</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 サラウンドサウンド</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 サラウンドサウンド</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>ストリーミング中はホスト PC のスピーカーをミュート</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>この設定を有効にするには、現在プレイ中のゲームを再起動する必要があります</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Corvantis Client がアクティブウィンドウでないときはオーディオストリームをミュート</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Alt+Tab でストリーミングから離れたときや別のウィンドウをクリックしたときに、Corvantis Client の音声をミュートします。</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>自動ペアリング</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>サインインしてゲーミング PC を起動・ペアリング</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>ユーザー名または識別子</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>パスワードまたはシークレットトークン</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>認証情報を次回のために保存</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>起動してペアリング</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>ゲーミング PC</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>エラーが発生しました – メッセージを確認してください…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>ユーザー名とパスワードの両方を入力してください。</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Corvantis へのログインを再試行しています…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API 認証 (オンラインコントロールパネル)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis のペアリング認証情報</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>シャットダウン認証</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>%1 の認証情報を保存しました</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>ペアリングしましたが、%1 を保存できませんでした。認証情報の保存設定を確認してください。</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>Corvantis ホストの起動中にペアリングがタイムアウトしました。数秒待ってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>ゲーミング PC オンライン – ペアリング中…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>ペアリングしましたが、認証情報を保存できませんでした。「認証情報の管理」からもう一度お試しください。</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Corvantis の認証情報が必要です – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Corvantis の認証情報が必要です</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis のユーザー名</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis のパスワード</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>解像度と FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>これらは固定の手動ストリーミング値です。検出されたプリセットは各モニターのピクセルサイズを示し、ウィンドウには追従しません。ストリーミングを開始するモニターで自動マッチングを使うには、PC の「ディスプレイ設定」メニューを使用してください。</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>PC やネットワーク接続に対して高すぎる値を設定すると、遅延、カクつき、エラーの原因になることがあります。デコーダーの対応状況は、ストリーミング開始時に選択したモニターで確認されます。</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>ネイティブ: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>ネイティブ (ノッチを除く): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>カスタム (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>ビデオのビットレート:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>ビデオのビットレート: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>低速な接続ではビットレートを下げてください。ビットレートを上げると画質が向上します。</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>既定値を使用 (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>表示モード</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>一般的にはフルスクリーンが最も高いパフォーマンスを発揮しますが、macOS の Spaces、Alt+Tab、スクリーンショットツール、画面上のオーバーレイなどの機能では、ボーダーレスウィンドウの方がうまく動作する場合があります。</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>ボーダーレスウィンドウ</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(推奨)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>V-Sync を無効にするとレンダリング遅延を 1 フレーム未満に抑えられますが、ティアリングが目立つ場合があります</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>フレームペーシング</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>フレームペーシングは、早く届きすぎたフレームを遅らせることで細かなカクつきを軽減します</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>カスタム解像度は GeForce Experience で正式にサポートされていないため、ホストのディスプレイ解像度は設定されません。ゲーム中に手動で設定する必要があります。</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>クライアントまたはホスト PC が対応していない解像度では、ストリーミングエラーが発生する可能性があります。</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>カスタム解像度を入力してください:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>カスタムフレームレートを入力してください:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Web ゲームで遊ぶ</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>ゲーム PC に接続</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>このゲーミング PC を強制シャットダウンします (確認あり)。</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>この通知を閉じます。</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>残り %1 分 %2 秒</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>バックグラウンドで起動中</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>%1 の起動を準備しています…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>この PC は削除されました。起動する PC をもう一度選択してください。</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 に接続できます。ゲームはお好きなタイミングで終えてください。</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 はオフラインになりました。ゲーミング PC の一覧に戻って状態を確認してください。</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 はオンラインですが、ストリーミングサーバーのバージョンがサポートされていません。</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 を起動しています — 待っている間に Web ゲームで遊べます。</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>%1 を起動するには電源オン用のアカウントを入力してください。</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 が応答しています。ストリーミングサービスを確認中…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>起動の監視を停止しました。接続する前に PC の状態を確認してください。</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>%1 の強制シャットダウンを準備しています…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>ストリーミングサービスの準備がまだできていません。PC を確認してもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>カメラはオフです。</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>選択したカメラは使用できません。設定でカメラを選択してください。</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>ローカルカメラが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>カメラを起動しています…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>このカメラは選択した解像度/フレームレートに対応していません。対応しているモードを選択してください。</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>カメラにアクセスできませんでした。権限と、他のアプリケーションが使用していないかを確認してください。</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>カメラが切断されたか、アクセス権が取り消されました。</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>カメラを使用できません。Linux ホストでカメラパススルーを有効にして再接続してください。</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>このホストは選択したカメラモードに対応していません。</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 カメラの転送方式を切り替えています…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>カメラ ON - %1x%2、最大 %3 FPS · %4 - Ctrl+Alt+Shift+B: オフ</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>カメラのキャプチャまたはアップロードが進まなくなりました。</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>カメラセッションを構成できませんでした。</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>デフォルトのカメラ</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>カメラのキャプチャが選択した解像度または形式を満たしていません。</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>カメラのフレームが選択したモードの上限を超えています。</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>カメラのエンコードに失敗しました。</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>カメラのハードウェアエンコードに失敗しました。</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>カメラエンコーダーから予期しない出力がありました。</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>圧縮カメラを開始できませんでした。</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>カメラパススルー (Linux ホスト)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>保存済みのカメラ (更新して表示)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>デフォルトのカメラ</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>カメラを更新</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>ストリーミング中に Ctrl+Alt+Shift+B を押すとカメラのオン/オフを切り替えられます。各セッションはオフの状態で始まります。Qt 6.4 以降の Multimedia と、構成済みの Linux ホストの仮想カメラが必要です。カメラが H.264/H.265 ストリームを提供する場合はそれを使用し、それ以外はハードウェア H.264、次に JPEG 互換方式を使用します。選択された方式はカメラの状態に表示されます。上位のモードには、対応するカメラ性能と、クライアント・ホスト・ネットワークの十分なスループットが必要です。</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>カメラの解像度とフレームレート</translation>
    </message>
    <message>
        <source>720p · 30 FPS</source>
        <translation>720p · 30 FPS</translation>
    </message>
    <message>
        <source>720p · 60 FPS</source>
        <translation>720p · 60 FPS</translation>
    </message>
    <message>
        <source>1080p · 30 FPS</source>
        <translation>1080p · 30 FPS</translation>
    </message>
    <message>
        <source>1080p · 60 FPS</source>
        <translation>1080p · 60 FPS</translation>
    </message>
    <message>
        <source>4K UHD · 30 FPS</source>
        <translation>4K UHD · 30 FPS</translation>
    </message>
    <message>
        <source>4K UHD · 60 FPS</source>
        <translation>4K UHD · 60 FPS</translation>
    </message>
</context>
<context>
    <name>ClassicAppTile</name>
    <message>
        <source>Unavailable</source>
        <translation>使用不可</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>ベアメタルモードでこのアプリを起動するには、先にホストをシャットダウンする必要があります。シャットダウン後、ベアメタルホストを再び起動するまで 6 分間お待ちください。</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>ゲームを再開</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>ゲームを終了</translation>
    </message>
</context>
<context>
    <name>ClassicPcGrid</name>
    <message>
        <source>WEB</source>
        <translation>WEB</translation>
    </message>
</context>
<context>
    <name>CliHost</name>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1 に接続できませんでした</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>コンピューター %1 はペアリングされていません。ゲーム一覧を取得する前に、Corvantis Client を開いてペアリングしてください。</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>PC への接続を確立しています...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>ペアリング中... %2 で「%1」を入力してください。</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>ペアリングが完了しました</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 はすでにペアリングされています</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%2 の PC である %1 を独立した PC としてペアリングしました: これは %3 とは別の PC で、そちらはそのままにしました。%3 がもう存在しない場合は、Corvantis Client で削除してください。</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>PC への接続を確立しています...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>アプリを終了しています...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>アプリケーション %1 が見つかりませんでした</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>PC への接続を確立しています...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>アプリ一覧を読み込んでいます...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>%1 を終了しますか? 保存していない進行状況は失われます。</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>コンピューター %1 はペアリングされていません。ストリーミングする前に、Corvantis Client を開いてペアリングしてください。</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>アプリを終了できませんでした。理由: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>%1 の識別情報が変更されました: ペアリング時の証明書が提示されなくなっています。再インストールした場合は、&quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; で再度ペアリングし、その PIN をホストで入力してください。それ以外の場合は Corvantis Client で削除してください。</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 が %2 で応答しません: そこにある PC はリスト内の別の PC である %3 です。%1 がもう存在しない場合は、Corvantis Client で削除してください。</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 は、このクライアントが保持する情報の名前として使えない ID で応答するようになったため、登録はそのままにしました。</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>%1 の PC がリスト内の別の PC である %2 の識別情報で応答するため、追加せず、%2 もそのままにしました。PC ごとに固有の識別情報が必要です: %1 の PC でホストのソフトウェアを確認してから、再度ペアリングしてください。</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 がリスト内の別の PC である %2 の識別情報で応答するようになったため、両方の登録をそのままにしました。PC ごとに固有の識別情報が必要です: %1 でホストのソフトウェアを確認してから、再度ペアリングしてください。</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>%1 の PC は %2 の識別情報で応答しますが別の PC であるため、何もペアリングせず、%2 もそのままにしました。PC ごとに固有の識別情報が必要です: %1 の PC でホストのソフトウェアを確認してから、再度ペアリングしてください。</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>ペアリング済み</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>未ペアリング</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>名前: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>状態: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>使用中のアドレス: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>ローカルアドレス: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>リモートアドレス: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6 アドレス: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>手動アドレス: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC アドレス: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>ペアリング状態: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>実行中のゲーム ID: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS ポート: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>システムのシャットダウンを開始できません。</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>PC の選択が無効です。</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>この PC は現在オフラインです。</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>この PC ではホストのシャットダウンはサポートされていません。</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>この PC に到達できるアドレスがありません。</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>ホスト証明書がありません。先にこの PC とペアリングしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>ホストをシャットダウンするには、この PC の Sunshine 認証情報を保存しておく必要があります。「認証情報の管理」で認証情報を保存してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>シャットダウンを確認できませんでした: %1 が応答しません。すでに電源が切れているか、このネットワークから到達できない可能性があります。</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>識別情報が変更されました</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>識別情報の競合</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>保存中…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>この PC は %1 にあります（%2）。</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>この PC は使用できなくなりました。キャンセルしてもう一度選択してください。</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>このクライアントデバイスとこの PC のディスプレイ設定を選択してください。自動マッチングでは、ストリーミングを開始した画面を 60 Hz / 60 FPS で使用します。設定はストリーミングの開始前に毎回再確認され、プレイ中に確認されることはありません。</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>これはプロキシ経由の VM アプリケーションです。ディスプレイを自動的に合わせるには、VM 自体のホスト項目とペアリングし、そちらの「ディスプレイ設定」を使用してください。物理ゲーミング PC のディスプレイは変更されません。この接続では、ゲストのディスプレイとクライアントの解像度を手動で設定してください。</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>現在のモニターをネイティブのピクセルモードで識別できませんでした。ディスプレイの接続を確認して自動を再試行するか、手動を選択してください。</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>手動設定では、クライアント設定の解像度と FPS がそのまま使用されます。ホスト側で OS のディスプレイ設定を開き、ストリーミング用ディスプレイ (Windows では VDD) を選択して、同じ解像度を選んでください。まずは 60 Hz と 60 FPS から始めてください。この選択は後で PC の「ディスプレイ設定」メニューから変更できます。</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>手動のストリーミング設定を使用しています。</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>%1 × %2 (60 Hz) を適用する前に、選択した PC を確認しています…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>ホストは画面の解像度 %1 × %2 (60 Hz) に対応していません。下から対応する解像度を選択する (アスペクト比が近い順) か、ディスプレイ設定とクライアント設定で両方を手動で設定してください。</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>クライアントとホストを %1 × %2、60 Hz / 60 FPS に合わせました。</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>ホストへの要求の処理中にクライアントのモニターが変わりました。ホストのモードはすでに変更されている可能性があります。確認するか、上に表示されたモニターで自動を再試行してください。</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>クライアントのモニターが変わりました。自動マッチングでは上に表示されたモニターを使用します。再試行して対応モードを確認してください。</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>ペアリング済みで証明書が検証されたホスト接続が必要です。自動マッチングを使用する前に、この PC とペアリングしてください。</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>ホストのディスプレイモードを適用して確認しています…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>選択したホストディスプレイの対応モードを確認しています…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>ディスプレイの変更を確認できませんでした。すでに適用されている可能性があります。再試行する前にホストのディスプレイ設定を確認するか、クライアントの手動設定で続行してください。</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>このホストから検証済みのディスプレイモード一覧が提供されませんでした。ディスプレイマッチングに対応したホストに更新するか、手動で設定してください: ホストのディスプレイ設定でストリーミング用ディスプレイを選択し、クライアント設定で同じ解像度と 60 FPS を設定します。</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>このホストから互換性のあるディスプレイモード一覧が提供されませんでした。ホストをディスプレイマッチング対応のリリースに更新するか、手動で設定してください: ホストのディスプレイ設定でストリーミング用ディスプレイを選択し、クライアント設定で同じ解像度と 60 FPS を設定します。</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>ディスプレイの応答が選択したホストと一致しませんでした。ストリーミングは自動的には開始されません。</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>ホストはこのディスプレイに合わせられませんでした。手動で設定するか、ホストがアイドル状態のときにもう一度お試しください。</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>ディスプレイの自動制御は使用できません。ホストのディスプレイとクライアントの解像度を手動で設定してください。</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>ホストから返されたディスプレイの識別情報が不完全です。手動で設定してください。</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>ホストは要求された解像度とリフレッシュレートを確認しませんでした。ホストのディスプレイ設定を手動で確認してください。</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>ホストから無効なモード一覧が返されました。</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2 (60 Hz)</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>ディスプレイ設定</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>モニター %1: ネイティブ %2 × %3 ピクセル。自動の既定値: 60 Hz / 60 FPS。</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>モニター %1: ネイティブのピクセルモードを取得できません。手動で設定するか、ディスプレイの接続を確認してから再試行してください。</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>この画面と PC の組み合わせで記憶する</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>ホストのディスプレイが一時的に暗転することがあります。ホストがすでに受け入れたモード変更は、ここでキャンセルしても元に戻せません。</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>自動マッチング (推奨)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>手動で設定</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>選択した対応解像度を使用</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>この PC では手動設定を使用</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>自動マッチングを再試行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>ローカルのダウンロード状態をクリアできません。先に保存先へのアクセスを復元してください。</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>保存された転送履歴をクリアできません。</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>転送キューの上限</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>クリアできる非アクティブな履歴はありません。実行中および待機中の転送は保持されます。</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>履歴のクリア操作を保存できません。クリアする前にクライアントのストレージへのアクセスを復元してください。</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>非アクティブな項目を %1 件クリアしました。実行中および待機中の転送は続行され、完了したファイルは保持されます。</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>確認: 新規ファイル %1 件、両方保持のコピー %2 件、スキップ %3 件、置換 %4 件、フォルダー %5 件。</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>ホストの識別情報またはペアリングが変更されました。目的のホストをもう一度選択してください。</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>クライアントを終了しました。保持されているホストのセッションは自動的に期限切れになります。</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>転送キューの上限に達しました。追加する前に完了した項目をクリアしてください。</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>選択したホストは使用できないか、ペアリングが解除されています。</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>ファイルへのアクセスを許可している間に、選択したホストが変更されました。もう一度選択してください。</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>ファイルの選択</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>ホストが使用できないか、ペアリングされていません。</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>許可されたホストのフォルダーを読み込んでいます…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>ホストの識別情報が変更されました。ダウンロードする前に更新してください。</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>既存のローカル保存先フォルダーを選択してください。</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 件。サポートされていない %2 件を除外しました。</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>項目を 1 ページ分表示しています。続きは「次へ」で表示します。</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>フォルダーの選択中にホストの識別情報が変更されました。</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>フォルダーが不完全か上限を超えています。サポートされているファイルを個別に選択してください。</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>ホストのフォルダーマニフェストが無効か、移植可能ではありません。</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>ダウンロード計画全体を保存できません。ストレージを復元してクライアントを再起動してください。</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>フォルダーのダウンロードをキューに追加しました。</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>保持されているホストデータのキャンセルを待機中…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>ローカルでキャンセルしました。確認されていないホストのセッションは自動的に期限切れになります。</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>アップロード前に一時停止しました。</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>保留中のキャンセルを再試行しています…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>再開を待機中…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>再開できません: ホストが使用できないか、ペアリングが変更されました。</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>ホストの識別情報が変更されました。ホストのファイルを更新してください。</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>再試行できません: ホストが使用できないか、ペアリングが変更されました。目的のホストをもう一度選択してください。</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>転送元の場所を更新しました。再開時に元の内容を確認します。</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>フォルダーへのアクセスを更新しました。再開時に開始済みのファイルを確認します。</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>保存先へのアクセスを更新しました。再開時に、続行する前に元のステージング、ディレクトリの所有者、内容を検証します。</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>転送の復旧状態を保存できません。ローカルストレージと権限を復元してから、クライアントを再起動してください。</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>転送履歴のディレクトリを作成できません。</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>転送履歴をロックできません。別のクライアントが使用している可能性があります。</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>転送履歴のロックを開けません。</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>保留中の履歴クリーンアップを読み込めません。</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>保留中の履歴クリーンアップが無効です。復旧データは残しておいてください。</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>クリアされた転送の識別情報が無効です。</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>フォルダー計画を復旧できません。</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>保存されたフォルダー計画が無効です。</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>フォルダー計画の識別情報が無効です。</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>フォルダー計画を復元できません。</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>復旧したフォルダー計画を確定できません。</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>保存された転送キューが上限を超えています。</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>キャンセルが中断されました。再開するとアップロードではなくキャンセルを再試行します。</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>前回のアップロードが完了したかどうか不明です。再試行する前に保存先を確認してください。</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>転送を復元しました。再開するとホストと転送元へのアクセスを確認します。</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>フォルダーにサポートされていないファイル名または予約されたファイル名が含まれています。</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>リンクや特殊ファイルを含むフォルダーはサポートされていません。</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>フォルダーが 4096 項目、32 階層、またはパス長の上限を超えています。</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>転送キューの上限に達しました。</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>フォルダー計画全体を保存できません。フォルダーのデータは送信されていません。</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>フォルダー計画の保存を完了できません。</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>このフォルダーは大きすぎて一度に転送できません: %1 個の項目が、クライアントが 1 つのフォルダーについて記録できる %2 MiB を超えます。サブフォルダーを 1 つずつ転送してください。</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>転送が大きすぎて保存できないため、再起動後に復元されません。</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>保存された転送の一部を読み取れなかったため、表示していません。</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>検証済みのローカル完了状態を復旧しました。</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>ダウンロードをキャンセルしました。</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>ローカルフォルダーを作成しました。</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>既存のローカルファイルをスキップしました。</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>変更不可のホストダウンロードスナップショットを準備しています…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>ダウンロードし、チェックサムを検証しました。</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>ダウンロードスナップショットの有効期限が切れたか、解放されました。ホストのファイルを更新して、新しいダウンロードを選択してください。</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>ダウンロードスナップショットの識別情報が変更されました。</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>ダウンロードチャンクが無効です。</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>検証済みのスナップショットを受信しています…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>ダウンロードはすでに完了し、検証済みです。</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>クライアントを終了しました。保持されているホストのセッションは自動的に期限切れになります。</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>アップロード中…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>古いホストにアップロードしています。ストレージの検証は使用できません。</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>ホストがファイルを保存して検証しています…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>ネットワークの進行がないまま転送がタイムアウトしました。</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>ホストの証明書が変更されました。ホストを確認して再度ペアリングしてください。</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>ホストの応答が大きすぎます。</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>一時停止中。再開時にホストが受信済みのオフセットを確認します。</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>ローカルでキャンセルしました。ホスト側のキャンセルを確認できませんでした。</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>ローカルで停止しました。ホスト側のキャンセルを確認できませんでした。保持されているデータは期限切れになります。</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>キャンセルしました。ホストがすでにこのファイルを保存している可能性があります。再試行する前に確認してください。</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>固定されたホスト接続を確立できませんでした。接続とペアリングを確認してください。</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>転送の復旧状態を保存できません。再開する前にローカルストレージを復元し、クライアントを再起動してください。</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>ローカルでキャンセルしました。未確認のホストデータは期限切れになります。</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>ファイルがプロトコルのバイトカウンターの範囲を超えています。</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>保持されているホストの転送を確認しています…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>選択したフォルダーを読み込めません。</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>選択した通常ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>ホストのアップロード設定を確認しています…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>フォルダーのアップロードには更新されたホストが必要です。</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>ホストはこの転送セッションをサポートしなくなりました。やり直す前に保存先を確認してください。</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>ホストで設定されたフォルダー (古いホスト)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>ファイルのチェックサムを準備しています…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>ホストが要求を拒否しました (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>アップロードに失敗しました (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>ホストから有効なアップロード設定が返されませんでした。ペアリングを確認し、ホストを更新してください。</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>ホストでファイル転送が無効になっています。Web UI で有効にして再起動してください。</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>ファイルがホストのアップロードサイズ上限 (%1 MiB) を超えています。</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>アップロードの確認と競合の制御には更新されたホストが必要です。</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>ホストのチャンクサイズが無効です。</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>転送元ファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>アップロードの準備中に転送元ファイルのサイズが増えました。</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>アップロードの準備中に転送元ファイルが変更されました。保存してから再試行してください。</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>転送元の内容が変更されました。再開するには元のファイルを復元するか、この転送をキャンセルしてもう一度選択してください。</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>確認: %1。承認を待っています。</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>アップロードを確認できません: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>転送セッションの期限が切れたか、ホストが再起動しました。新しいアップロードとして再試行する前に保存先を確認してください。</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>転送セッションの応答が無効です。再開してホストの状態を確認してください。</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>ホストのフォルダーのメタデータが選択した項目と一致しませんでした。</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>ホストの転送メタデータが転送元と一致しませんでした。これ以上データは送信されていません。</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>キャンセルしました。ホストは未完了のアップロードを削除しました。</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>既存のファイルをスキップしました。置き換えは行われていません。</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>ホストから保存されたファイル名が返されませんでした。</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>フォルダーを作成し、ホストに記録しました。</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>アップロードし、チェックサムを検証しました。ホストの完了通知を確認しました。</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>ホストの転送は %1 です。再試行すると新しいアップロードを開始します。</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>ホストのセッション状態が想定外です。再開して状態を確認してください。</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>ホストの転送オフセットが無効です。</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>ホストがチャンク全体の受信を確認しませんでした。再開して状態を確認してください。</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>再開する前に元の転送元ファイルを復元してください。</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>再開する前に元の転送元を検証しています…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>ローカルで停止しました。ホスト側のキャンセルは確認されていません。保持されているセッションは期限切れになります。</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>転送が中断されました: %1。再開時にまずホストの状態を確認します。</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>転送元が変更されたか、読み込めなくなりました。再開する前に元のファイルを復元してください。</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>転送元ファイルを読み込めません。再開する前にアクセスを復元してください。</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>ホストがアップロードを拒否しました。</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>ホストはアップロードの完了を確認しませんでした。再試行する前に保存先を確認してください。</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>ホストのチェックサムが一致しませんでした。再試行する前に保存先と転送元を確認してください。</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>アップロードし、チェックサムを検証しました。</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>アップロードしました。古いホストは保存内容を検証しません。検証するにはホストを更新してください。</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation>ホストがすでにファイルを保存している可能性があります。再試行する前に確認してください。</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>ホストの応答が無効でした</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>このホストはファイル転送を提供していません。Web UI でファイル転送を有効にした Corvantis Host が必要です。</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>ホストは理由を示しませんでした</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Web ゲーム</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>PC の起動中や GPU の復旧中に、ここで簡単なゲームを遊べます。</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>Web ゲームは利用できません</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>次のゲームを探しています</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>ゲームライブラリを読み込んでいます…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>WEB ゲーム</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>ゲームをプレイ</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>このデバイスで実行</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>Web レンダラーが停止しました。ゲームを開き直してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>待っている間にゲームをどうぞ</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>このゲームのアドレスが無効か、ありません。</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Web エンジンがインストールされていません。インストール方法を選んでください:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>この Corvantis Client のビルドにはゲーム機能が含まれていません。</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>インストール中...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>パッケージマネージャーでインストール</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>インストール中... (パスワードを求められることがあります)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>ランタイムをダウンロード (自動)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>ゲーム用ランタイムをダウンロード中...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>%1 本のゲームがあります</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ ゲームを閉じる</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>このゲームを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>ゲームを読み込み中…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>このゲームを読み込めませんでした</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>ゲーム一覧に戻る</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>ゲームパッドの割り当て</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>ゲームパッド設定</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>ゲームパッドの A/B と X/Y ボタンを入れ替える</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>ゲームパッドのボタン配置を Nintendo 風に切り替えます</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>ゲームパッド #1 を常に接続済みにする</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>この PC に実際にはゲームパッドが接続されていなくても、1 台のゲームパッドが常にホストに接続されている状態にします。</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>起動後に接続されたゲームパッドに対応していないゲームをストリーミングする場合にのみ、このオプションを有効にしてください。</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>&apos;Start&apos; ボタンを長押ししてゲームパッドでマウスを操作できるようにする</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Corvantis Client がバックグラウンドにあるときもゲームパッド入力を処理</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Corvantis Client がフォーカスされたウィンドウでなくても、ゲームパッド入力をキャプチャできるようにします</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>ジョイスティックとホイールを転送 (プレビュー)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>ジョイスティック/ホイールの標準フォースフィードバック</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>独立したスライダーペダルをブレーキとアクセルに割り当てる</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>DirectInput の Slider 0/1 ペダル軸用: Slider 0 を Linux の ABS_BRAKE に、Slider 1 を Linux の ABS_GAS に割り当てます。独立した PXN ペダルがスライダーとして認識される場合に有効にしてください。この設定を変更した後は、新しいストリーミングを開始してください。</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>対応する Linux ホストが必要です。次回のストリーミングから適用されます。軸とボタンはゲーム内で割り当ててください。ハードウェアの互換性はまだテスト中です。下の診断情報には最新のストリーミングのサンプルが保持されます。</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>ジョイスティックとホイールの診断</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>デバイスの診断情報をエクスポート</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Web ゲーム</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>手軽なゲームを選んでください — PC はバックグラウンドで起動を続けます。</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>GPU 負荷の高いショーケース</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>この WebGL/WebGPU ショーケースは、このコンピューターの GPU で動作します。ハイエンド GPU が必要な場合があり、ローカルデバイスでは動作が重くなったり、動作しなかったりすることがあります。</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>最適な体験のために、ゲーミング PC に Corvantis Client をインストールしてそこで Web ゲームを起動し、ゲーミング PC をこのデバイスにストリーミングしてください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>このデバイスで続行</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>このゲーミング PC を強制シャットダウンしますか?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>PC を強制シャットダウン</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>この項目は、プロバイダーの電源制御を備えた直接接続のベアメタル PC ではありません。コマンドは送信されていません。</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>選択した PC が削除されたか、電源制御の詳細が変更されました。コマンドは送信されていません。</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>PC: %1
アドレス: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>強制シャットダウンを行うと、実行中の VM を含むベアメタルゲーミング PC 全体の電源が即座に切断されます。保存していない作業は失われ、ファイルシステムやオペレーティングシステムが破損するおそれがあります。</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>可能な場合は通常の「PC をシャットダウン」を使用してください。オペレーティングシステムの読み込みが完了する前に起動が止まっている場合は、強制シャットダウンが必要になることがあります。</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>確定した強制シャットダウンを送信するには、この PC のコントロールパネルのアカウントを入力してください。ゲーミング PC の起動に使用するものと同じ認証情報です。</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>強制シャットダウンを送信しています… プロバイダーの応答を待っています。</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>認証して、選択したベアメタル PC を確認しています…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>コントロールパネルのユーザー名</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>コントロールパネルのパスワード</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>強制シャットダウン</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>起動を続ける</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>PC または安全な電源制御アドレスが無効です。コマンドは送信されていません。</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>強制シャットダウンをキャンセルしました。コマンドは送信されていません。PC はまだ起動中の可能性があります。</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>電源制御の応答が大きすぎます。コントロールパネルで PC の電源状態を確認してください。</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>ネットワークまたは TLS のエラー</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>強制シャットダウンの応答がありませんでした (%1)。PC はこの後シャットダウンする可能性があります。再試行する前にコントロールパネルを確認してください。</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>電源制御へのログインに失敗しました (%1)。コントロールパネルの認証情報を確認してください。コマンドは送信されていません。</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>電源制御へのログインが受け入れられませんでした。コマンドは送信されていません。</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>このアカウントでは、選択したアドレスとシステム ID に一致するベアメタル PC を 1 台に特定できませんでした。コマンドは送信されていません。PC のパブリックアドレスとコントロールパネルのアカウントを確認してください。</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>強制シャットダウンの要求が受け付けられました。PC の電源が切れたことを示すものではありません。再び起動する前にコントロールパネルを確認してください。</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>プロバイダーは強制シャットダウンを確認しませんでした。再試行する前にコントロールパネルで PC の電源状態を確認してください。</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>応答がありませんでした。PC はこの後シャットダウンする可能性があります。再試行する前にコントロールパネルを確認してください。</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>電源制御の認証がタイムアウトしました。強制シャットダウンのコマンドは送信されていません。</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Web ゲーム</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> がオンラインです — PC をクリックして接続</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>ホスト設定</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>ゲーム設定をストリーミング用に最適化</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>ストリーミング終了後にホスト PC のアプリを終了</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>ストリーミングを終了するときに、ストリーミング中のアプリやゲームを終了します。保存していない進行状況は失われます!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>PC をシャットダウン</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>%1 をシャットダウンしますか? その PC で実行中のストリーミングはすべて終了します。</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>この PC をシャットダウンしますか? 実行中のストリーミングはすべて終了します。</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>%1 にシャットダウン要求を送信しています…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>シャットダウン要求を送信しています…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>シャットダウン中</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>シャットダウンを要求しました</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>シャットダウンコマンドが受け付けられました。</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>シャットダウンを確認できません</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>シャットダウンに失敗しました</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>システムのシャットダウンを開始できませんでした。</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>シャットダウンできる最近アクティブなホストがありません</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>アクティブなセッションではホストのシャットダウンはサポートされていません</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>ホストをシャットダウンするには、この PC の Sunshine 認証情報を保存しておく必要があります。ホスト設定を更新して認証情報を保存してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Sunshine の認証情報を保存できません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>シャットダウンコマンドが受け付けられました。3 秒後に閉じます...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>システムのシャットダウンを開始できませんでした。ホストの権限を確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>ホストをシャットダウン</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>実行したままにする</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Corvantis を終了</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>%1 (%2) に接続しています。Corvantis を終了する前にホストをシャットダウンしますか?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>%1 に接続しています。Corvantis を終了する前にホストをシャットダウンしますか?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>%1 ホストに接続しています。Corvantis を終了する前にホストをシャットダウンしますか?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Corvantis を終了する前にホストをシャットダウンしますか?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>ユーザー名とパスワードの両方を入力してください。</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>ホストを実行したままにすると、シャットダウンするまでセッション時間と課金が継続します。</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>シャットダウン要求を送信しています...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>認証情報を更新</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>このシャットダウンには Sunshine の認証情報を使用しましたが、次回用に保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>入力設定</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Ctrl+Alt+Shift+V でホストのネイティブクリップボードを使用</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>デスクトップアプリケーションに推奨します。古いホストでは従来のテキスト入力が使用されます。新しいホストで明示的に従来のテキスト入力を使用するには、このオプションを無効にしてください。</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>ホストでの貼り付け操作</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (ターミナル)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>マウスをゲームではなくリモートデスクトップ向けに最適化</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>クライアントのマウスカーソルをキャプチャせずに、シームレスなマウス操作を可能にします。リモートデスクトップでの使用に最適ですが、ほとんどのゲームでは機能しません。</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>ストリーミング中に Ctrl+Alt+Shift+M で切り替えられます。</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>注: GeForce Experience の不具合により、ホスト PC に複数のモニターがある場合、このオプションは正しく動作しないことがあります。</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>システムのキーボードショートカットをキャプチャ</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>ストリーミング中、通常はクライアントの OS が処理する Alt+Tab などのシステム全体のキーボードショートカットをキャプチャします。</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>注: Windows の Ctrl+Alt+Del など、一部のキーボードショートカットは Corvantis Client を含め、どのアプリケーションでも横取りできません。</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>フルスクリーン時</translation>
    </message>
    <message>
        <source>always</source>
        <translation>常に</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>タッチスクリーンを仮想トラックパッドとして使用</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>オンにすると、タッチスクリーンがトラックパッドのように動作します。オフにすると、タッチスクリーンでマウスポインターを直接操作します。</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>マウスの左右のボタンを入れ替える</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>マウスのスクロール方向を反転</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>UI 設定</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>インターフェイスのテーマ</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>モダン</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>選択したテーマを適用するには Corvantis Client を再起動してください。</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>クラシックは従来のインターフェイスです。モダンはネイビーとミントのダッシュボードを使用します。テーマの変更は再起動後に適用されます。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>GUI の表示モード</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>接続品質の警告を表示</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>PC をクリックしたときに認証情報によるペアリングを表示</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>有効にすると、ペアリングされていない PC をクリックしたときに、PIN かユーザー名/パスワードかを選ぶダイアログが開きます。</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>構成に関する警告を表示</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence との連携</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Discord のステータスを更新して、ストリーミング中のゲーム名を表示します。</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>ストリーミング中はディスプレイをスリープさせない</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>ストリーミング中にスクリーンセーバーが起動したり、ディスプレイがスリープしたりするのを防ぎます。</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>ローカル暗号化パスワードの設定</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>このデバイスに API 認証情報を安全に保存するため、ローカル暗号化パスワードを作成してください。アカウントのパスワードではありません。</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>暗号化パスワードを入力</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>暗号化パスワードを確認</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>このデバイスで記憶する</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>ディレクトリが存在しません: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>ログインして接続しています…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>認証情報の管理 – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>認証情報の管理</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>ロック中</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>ユーザー名とパスワードは必須です。</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>ホストの識別子がありません。</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>認証情報を保存するには暗号化パスワードが必要です。</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>認証情報を保存できませんでした。</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>認証情報をクリアできません。</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>クリアしました</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API 認証 (オンラインコントロールパネル)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis のペアリング認証情報</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>シャットダウン認証</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>システムのデフォルト</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (見つかりません)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>マイク (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>マイクを有効にする (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>すべてのホストに適用されます。</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>マイクテストを停止</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>マイクをテスト</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>マイクのテストを開始できません。</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>マイクの詳細設定</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus を起動しました。</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobus が見つかりません。インストールするか、Corvantis Client と同じ場所に置いてください。</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>コンピューターを起動しています — 残り %1 分 %2 秒</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>仮想マシンを準備しています</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>デスクトップ表示を復元中</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>仮想マシンにはグラフィックカードへの専用アクセスが必要です。 </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>グラフィックカードをデスクトップに戻しています。 </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>コンピューターが再起動します — 約 %1 分かかります。</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>%1 の再起動を準備しています...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>再起動が受け付けられました — アプリは自動で起動します</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>再起動を準備しています...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>コンピューターを起動しています — アプリは自動で起動します</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>再起動が完了しました — コンピューターを起動しています</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>グラフィックモードを切り替えています — 残り %1 分 %2 秒</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>コンピューターが起動しています。オンラインに戻ると、アプリが自動で起動します。</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>コンピューターの電源が切れ、冷却中です。このウィンドウを開いたままにしてください — ゲームは自動で起動します。</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>再起動をキャンセルしますか?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>コンピューターはすでに電源が切れています。今キャンセルすると、コンピューターを手動で再起動する必要があります。よろしいですか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>再起動をキャンセル</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>実行中の転送はありません</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 件が保留中</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>確認待ち</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 件が一時停止または中断</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>最近のアクティビティ</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>進行状況を表示  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>転送を表示  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 件が失敗</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>仮想マシン</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>使用不可</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>VM を準備</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>アプリを開く</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · 非表示</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>%1 のその他の操作</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>確認中</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>互換性</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>ペアリングが必要</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>この PC が利用可能か確認しています</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>オフライン · 電源と接続のオプションを使用できます</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>このホストのバージョンはこのクライアントではサポートされていません</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>接続するにはこの PC とペアリングしてください</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>ペアリング済み・利用可能 · アプリを実行中</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>ペアリング済み・利用可能</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>状態を確認しています…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>互換性の問題</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>ペアリングが必要</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>オンライン · ペアリング済み</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>前回のセッション: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>前回のセッション: 接続済み</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>このデバイスにはストリーミングセッションの記録がありません</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>%1 のその他の操作</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>最後に使用した PC</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>あなたのゲーミング PC</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>ディスプレイ設定</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>PC のオプション</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>識別情報の競合</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>リスト内の別の PC として応答</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>自身の証明書で応答しなくなりました</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>識別情報の変更</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>ゲーミング PC を追加しましょう</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Halvenor にサインインするか、ご自身のホストに接続してください。</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ ゲーミング PC を追加</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>互換性を確認</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>PC を開く  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>PC とペアリング</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>PC を起動</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>PC のオプション</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>ファイルを送信…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>ホストのファイルを参照…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>ゲーミング PC</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>ヘルプとサポート</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>カスタマーポータル</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Web ゲーム</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 件が保留中</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>コーデック</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>保存済みの設定</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>ストリーミング設定</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>次回のストリーミング用に保存された設定</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>ストリーミングの設定</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>設定を調整  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client はネットワーク接続をテストして、必要なポートがブロックされていないか確認しています。</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>数秒かかる場合があります…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>この PC から Corvantis Client の接続テストサーバーにまったく到達できなかったため、ネットワークテストを実行できませんでした。インターネット接続を確認するか、後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>このネットワークは Corvantis Client をブロックしていないようです。それでも接続できない場合は、PC のファイアウォール設定を確認してください。</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>インターネット経由でストリーミングする場合は、ゲーミング PC に Internet Hosting Tool をインストールし、付属の Internet Streaming Tester を実行してゲーミング PC のインターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>PC の現在のネットワーク接続が Corvantis Client をブロックしているようです。このネットワークに接続している間は、インターネット経由のストリーミングが機能しない可能性があります。</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>次のネットワークポートがブロックされていました:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>このホストには固定された証明書がありません。シャットダウンする前にペアリングしてください。</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>シャットダウンの要求中に Sunshine から予期しない応答がありました。</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine に到達できません。ホストはすでにオフラインと見なします。3 秒後に閉じます...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>シャットダウン要求がタイムアウトしました。ホストはすでにオフラインの可能性があります。3 秒後に閉じます...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Sunshine での認証に失敗しました。ホストの認証情報と権限を確認してください。</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>シャットダウンコマンドが受け付けられました。</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>システムのシャットダウンを開始できませんでした。</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>ホストの識別情報が変更されました: ペアリング時の証明書が提示されなくなっています。PIN で再度ペアリングするか、削除してください。</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>このホストには固定された証明書がありません。先にペアリングしてください。</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>ペアリングをキャンセルしました</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>オーディオキャプチャデバイスがありません。GeForce Experience を再インストールすると、このエラーは解決するはずです。</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>ホストの応答が %1 MiB を超えています。</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>ホストがリダイレクト (HTTP %1) で応答しましたが、リダイレクトには従いません。</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>%1 とペアリング</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>ログインして接続</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>PIN でペアリング (従来の方法)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>PIN でペアリングを開始</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>PC の状態: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>ゲーミング PC を起動</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>PC をシャットダウン</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>すべてのアプリを表示</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>ファイルを送信…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>ホストのファイルを参照…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>ディスプレイ設定…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>ネットワークをテスト</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>PC の名前を変更</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>PC を削除</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>認証情報の管理</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>ユーザー名/パスワードでペアリング</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>PC を強制シャットダウン…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>保存された認証情報を消去</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>識別情報が変更されました</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>PIN で再ペアリング</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>識別情報の競合</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>アップロードするファイルまたはフォルダーをドロップ</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>ゲーミング PC</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>選択したホストは使用できなくなりました。</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>%1 の GeForce Experience のバージョンは、このビルドの Corvantis Client ではサポートされていません。%1 からストリーミングするには Corvantis Client を更新する必要があります。</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>ホストの状態を確認しています</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>オンライン、ストリーミングできます</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>オンライン、ペアリングが必要です</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>ゲーミング PC</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>指定した PC に接続できません。</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>この PC のインターネット接続が Corvantis Client をブロックしています。このネットワークに接続している間は、インターネット経由のストリーミングが機能しない可能性があります。</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>考えられる解決方法については、ヘルプボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>ローカルネットワーク上で互換性のあるホストを検索しています...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>ゲーミング PC に接続するには、上部の「+」をクリックしてください。</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>ホスト PC で %1 を入力してください。ペアリングが完了するとこのダイアログは閉じます。</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>ホスト PC で Corvantis を実行している場合は、Corvantis の Web UI を開いて PIN を入力してください。</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>シミュレートされたエラー</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>%1 のアプリケーションを開けませんでした。もう一度お試しください。問題が続く場合は Corvantis Client を再起動してください。</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>%1 で応答したゲーミング PC はありません。</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 はこのコンピューターとペアリングされていません。アプリケーションを開くには、もう一度ペアリングしてください。</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>%1 との接続が切れました。電源が入っていてネットワークに接続されていることを確認してから、もう一度開いてください。</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>%1 に接続しています…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>リスト内の別の PC として応答</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 は %2 のアドレスですが、この PC はペアリング時の証明書を提示しなくなっています。%2 を再インストールした場合は、そのカードから PIN で再度ペアリングしてください。別の PC がこのアドレスを使うようになった場合は、%2 のカードを削除してからアドレスを再度追加してください。</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>自身の証明書で応答しなくなりました</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>ペアリングに失敗しました: ユーザー名またはパスワードが無効です。認証情報を確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>ペアリングに失敗しました (HTTP %1)。もう一度お試しください。</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience からエラーが返されました: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>ペアリングに失敗しました。ホストの準備ができてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>この Sunshine ホストはユーザー名/パスワード認証に対応していません。ホストの Sunshine 構成で &apos;AuthMethod = SQLITE&apos; を有効にするか、手動でペアリングしてください。</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>ペアリングに失敗しました: ホストに到達できませんでした。ネットワーク接続を確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>ペアリングに失敗しました: Sunshine はまだ起動中です。数秒待ってからもう一度お試しください。</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (エラー %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PC の PIN が一致しませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>ホスト PC で前のセッションが実行中のため、ペアリングできません。実行中のゲームを終了するかホスト PC を再起動してから、もう一度ペアリングしてください。</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>ペアリングに失敗しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>別のペアリングがすでに進行中です。</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>実行中のアプリが変わりました。アプリ一覧を確認してからやり直してください。</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>実行中のゲームはこの PC から起動されたものではありません。ホスト PC で手動でゲームを終了するか、最初にゲームを起動したデバイスを使用してください。</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>実行中のアプリを終了できませんでした。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>ファイル選択ダイアログを使用できません。</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>ファイル選択に失敗しました: 親ウィンドウを使用できません。</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>ファイル選択に失敗しました: ポータルの応答を待ち受けできません。</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>ファイル選択に失敗しました: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>ファイル選択に失敗しました: ポータルの応答が無効です。</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>デスクトップのファイル選択ダイアログが要求を完了できませんでした。</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>デスクトップのファイル選択ダイアログから返されたファイルが多すぎます。</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>ファイル選択に失敗しました: ファイルが選択されていません。</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>デスクトップのファイル選択ダイアログからローカル以外のファイルが返されました。ローカルファイルまたはマウントされたフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>デスクトップのファイル選択ダイアログから無効なローカルパスが返されました。</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>ドロップされたファイルのポータルトークンが無効です。</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>ドロップされたファイルにアクセスできません: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>ドロップされたファイルの一覧が無効です。</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>ポータルからローカル以外のファイルパスが返されました。</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>PC を起動する前に、強制シャットダウン要求の完了を待ってください。</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>起動中… 残り 5 分 30 秒</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>起動中… 残り %1 分 %2 秒</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>電源オン要求が受け付けられました</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>自動ペアリング用アカウント</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>API ユーザー名</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>API パスワード</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Corvantis の認証情報</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis のユーザー名</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis のパスワード</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Corvantis へのログインを再試行</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>認証情報を保存できませんでした。このログインは続行できますが、クライアントを再起動した後にもう一度入力する必要があります。</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>リモート電源オン (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>リモート電源オンを有効にする</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>自動ペアリング後にアプリを自動で開く</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>保存済みのゲーミング PC を起動すると「接続準備完了」の通知が表示されるため、Web ゲームは中断されません。</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>リモート電源オンの診断情報をログに記録 (機密情報は伏せ字)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>ホストごとの設定 (VM ID、モード、ベアメタル) は、サービスまたは詳細ツールによって自動的に構成されます。</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>1 日の使用状況オーバーレイを既定で表示</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>ストリーミングを開始するたびに、Corvantis の 1 日の割り当ての残り時間を自動的に表示します。</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>Ctrl+Alt+Shift+Y でいつでも表示を切り替えられます。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>圧縮カメラのキャプチャが停止しました。再試行するとデコード済みのキャプチャ経路を使用します。</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>ホストのカメラ応答が無効です。</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>カメラのアップロードに失敗しました。Linux ホストのカメラ設定と接続を確認してください。</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>ホストのカメラは別のセッションで使用中です。</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>ホストのカメラを使用できません。v4l2loopback と権限を確認し、古いカメラ形式を保持しているアプリを終了してください。</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>カメラのアップロード容量を超えました。</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>カメラのアップロードに失敗しました。</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>ハードウェアカメラのフレーム準備に失敗しました。</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>ハードウェアカメラのアップロードに失敗しました。</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>カメラのハードウェアエンコードに失敗しました。</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>ハードウェアカメラの出力が無効です。</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>ハードウェアカメラの構成が無効です。</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>ハードウェアカメラのパラメーターセットが無効です。</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>ハードウェアエンコーダーから、サポートされている Annex-B 形式のカメラストリームが提供されませんでした。</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>ハードウェアカメラの出力がキューの上限を超えました。</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>クリップボードの転送が完了しませんでした。貼り付けは送信されていません。ホストの準備ができたら再試行してください。</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>ホストがこのクリップボード転送を拒否しました。貼り付けは送信されていません。</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>ホストのデスクトップのクリップボードを使用できません。デスクトップセッションを確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>このホストセッションではネイティブのクリップボードにアクセスできません。入力設定で従来のテキスト入力を選択できます。</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>クリップボードの転送をキャンセルしました。</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>クリップボードの転送には、ペアリング済みの安全なホスト接続が必要です。</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>クリップボードのテキストが無効か、1 MiB を超えています。</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>ホストのクリップボード応答が無効でした。貼り付けは送信されていません。</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>クリップボードの転送に失敗しました。貼り付けは送信されていません。</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>ローカルのクリップボードにテキストがありません。ファイルを転送するには「ファイルを送信」を使用してください。</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>1 日の利用枠を読み込むには、保存済みの Corvantis API 認証情報が必要です。</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>利用枠を更新できませんでした: Corvantis アカウントから VM 識別子が返されませんでした。</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>利用枠を更新できませんでした: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>クリップボードの転送を開始できませんでした。貼り付けは送信されていません。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>%1 を終了しています...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>ホストのファイル</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>既存のローカル保存先フォルダー</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>ダウンロード先を選択</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>ローカルでの競合:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>両方保持</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>既存をスキップ</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>既存を置き換え</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>ホストで設定されたダウンロード領域のみが表示されます。Alt+L でローカルの保存先を編集し、Alt+D で選択した項目をダウンロードします。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>ログインの失敗回数が多すぎます。24 時間待ってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>認証情報が無効です</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>リクエストが制限されています。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>リクエストがタイムアウトしました</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>認証に失敗しました</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>認証に失敗しました (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>リモート電源オン</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>このゲーミング PC の電源を入れるにはアカウントを入力してください</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>ユーザー名または識別子</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>パスワードまたはシークレットトークン</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>認証情報を次回のために保存</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>電源オン</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>この PC の新しい名前を入力してください:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>ファイルを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>%1 にアップロードするローカルのファイルまたはフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>選択したファイルをクリア</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/path/to/file (1 行に 1 つ)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>アップロードするファイルを選択</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>フォルダー…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>アップロードするフォルダーを選択</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>ファイルやフォルダーを選択するか、ペアリング済みの PC にドロップしてください。フォルダーは構造を保ったまま送信されます。Ctrl+Enter でアップロードします。</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>このフォルダーを追加</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>選択項目を追加</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>選択済み: 1 ファイル</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>選択済み: %1 ファイル</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU が対応していないのに AV1 を強制する設定になっているため、ソフトウェアデコードを使用しています。ストリーミングのパフォーマンスが低下する可能性があります。</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>ホストのソフトウェアまたは GPU が AV1 エンコードに対応していません。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU が対応していないのに HEVC を強制する設定になっているため、ソフトウェアデコードを使用しています。ストリーミングのパフォーマンスが低下する可能性があります。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>ホスト PC が HEVC エンコードに対応していません。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU が対応していないのに H.264 を強制する設定になっているため、ソフトウェアデコードを使用しています。ストリーミングのパフォーマンスが低下する可能性があります。</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>ホスト PC とクライアント PC が対応するビデオコーデックが一致しません。ストリーミングのパフォーマンスが低下する可能性があります。</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>クライアントの GPU が H.264 デコードに対応していません。ストリーミングのパフォーマンスが低下する可能性があります。</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>H.264 コーデックでは HDR はサポートされていません。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>この PC の GPU は、HDR ストリーミング用の 10 ビット HEVC または AV1 デコードに対応していません。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>ホスト PC が HDR ストリーミングに対応していません。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU が対応していないのに HDR を強制する設定になっているため、ソフトウェアデコードを使用しています。ストリーミングのパフォーマンスが低下する可能性があります。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>この PC の GPU は、HDR ストリーミング用の AV1 Main10 デコードに対応していません。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>この PC の GPU は、HDR ストリーミング用の HEVC Main10 デコードに対応していません。</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>ホスト PC とクライアント PC が対応する HDR ビデオコーデックが一致しません。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>ホスト PC が YUV 4:4:4 ストリーミングに対応していません。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>ホスト PC は選択したビデオコーデックでの YUV 4:4:4 ストリーミングに対応していません。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>GPU が対応していないのに YUV 4:4:4 を強制する設定になっているため、ソフトウェアデコードを使用しています。ストリーミングのパフォーマンスが低下する可能性があります。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>この PC の GPU は、選択したビデオコーデックでの YUV 4:4:4 デコードに対応していません。</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>選択したサラウンドサウンドの設定は、現在のオーディオデバイスではサポートされていません。</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>オーディオデバイスを開けませんでした。このセッション中はオーディオを使用できません。</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>%1 の GeForce Experience のバージョンは、このビルドの Corvantis Client ではサポートされていません。%1 からストリーミングするには Corvantis Client を更新する必要があります。</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>リモートデスクトップ用マウスモードを有効にしているため、ゲームで問題が発生する可能性があります。</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>ソフトウェアデコードを強制する設定により、ストリーミングのパフォーマンスが低下する可能性があります。</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>4K ストリーミングには GeForce Experience 3.0 以降が必要です。</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>接続されているゲームパッドに割り当てがないため、使用できません。解決方法はヘルプページを参照してください。</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>ホスト PC の GPU は 4K を超える解像度のストリーミングに対応していません。</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>H.264 コーデックでは 4K を超える解像度はサポートされていません。</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>選択したコーデックとハードウェアデコードの強制設定は両立しません。この PC の GPU は選択したコーデックのデコードに対応していません。</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>この PC の GPU はハードウェアデコードに対応していないため、ハードウェアデコードを強制する設定を適用できません。</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>選択したローカルモニターが変更されたか、使用できません。使用したいモニターでもう一度開始してください。</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>ホストから映像を受信していません。</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>ファイアウォールとポート転送のルールでポートを確認してください: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>ネットワーク接続のパフォーマンスが良くありません。ビデオのビットレート設定を下げるか、より高速な接続をお試しください。</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>ストリーミングの開始時にホスト PC で問題が発生しました。</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>ホスト PC で DRM 保護されたコンテンツを開いていないことを確認してください。ホスト PC を再起動してみることもできます。</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>ホスト PC で致命的なビデオエンコードエラーが発生しました。</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>HDR モードを無効にするか、ストリーミングの解像度またはホスト PC のディスプレイ解像度を変更してみてください。</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>接続が切断されました</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>エラーコード: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>PC への接続が低速です
ビットレートを下げてください</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>PC への接続が不安定です</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>起動中にローカルモニターが変わりました。選択したモニターでストリーミングをもう一度開始してください。</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>VM の起動完了を待っています (%1 回目)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>VM は実行中ですが、内部のストリーミングサービス (Corvantis Host) が応答しません。VM のコンソールを開き、ゲストに Corvantis Host がインストールされて実行中であることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>ホストからエラーが返されました: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>ビデオデコーダーを初期化できません。ストリーミング設定を確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan が失敗し、互換性のある HDR レンダラーがありません。対応しているビデオ形式で再接続してください。</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>デコーダーのウィンドウが別のモニターで開きました。選択したモニターでディスプレイ設定を再試行してください。</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>ゲームパッドのマウスモードが有効です
Start を長押しすると解除します</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>選択したモニターまたはそのネイティブモードが変更されました。使用したいモニターでディスプレイ設定を再試行してください。</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>ストリーミングウィンドウが開く前にローカルモニターが変わりました。選択したモニターでもう一度開始してください。</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>ストリーミングウィンドウの作成中に選択したモニターが変わりました。選択したモニターで再試行してください。</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>選択したモニターでフルスクリーンを開けません: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>ウィンドウマネージャーがストリーミングを別のモニターに配置しました。選択したモニターで再試行してください。Wayland ではフルスクリーンか、コンポジターのウィンドウ配置ルールを使用してください。</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>マイクはミュート中</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>ネイティブクリップボードのネゴシエーションに失敗しました。再試行する前に再接続してください。</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>クリップボードのテキストが無効か、1 MiB を超えています。大きな内容には「ファイルを送信」を使用してください。</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>クリップボードをホストに送信しています…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>クリップボードの転送はすでに進行中です。</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>カメラ ON - Ctrl+Alt+Shift+B: オフ</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>ホストのクリップボードの準備ができました。入力またはフォーカスの変更により自動貼り付けはキャンセルされました。アプリケーションの貼り付け操作を使用してください。</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>ホストのクリップボードの準備ができました。</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>ホストのクリップボードの準備はできましたが、貼り付けキーを送信できませんでした。アプリケーションの貼り付け操作を使用してください。</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client のウィンドウを開けません: X11 または Wayland のセッションも、DRM ディスプレイデバイスも見つかりませんでした。デスクトップセッションで起動するか、ウィンドウを必要としないコマンドライン操作のいずれかを使用してください (--help を参照)。</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>%1 を再開しています...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>%1 を起動しています...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>%1 を起動できませんでした: エラー %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>ファイアウォールとポート転送のルールでポートを確認してください: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>この PC のインターネット接続が Corvantis Client をブロックしています。このネットワークに接続している間は、インターネット経由のストリーミングが機能しない可能性があります。</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>ヒント:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>%1 を押すとセッションを切断します</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>セットアップ中にクライアントの画面が変わりました。新しい画面に合わせるには、ストリーミングをもう一度開始してください。</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>デバイスの診断情報を収集するには、ジョイスティック/ホイールの転送を有効にしてストリーミングを開始してください。</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>ドキュメントフォルダーを使用できません。</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>診断レポートを作成できません。</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>診断レポートを完成できません。</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>診断情報を保存しました: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Sunshine の認証情報 – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Sunshine の認証情報</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>このホストの Sunshine Web UI の認証情報を入力してください</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>認証情報を次回のために保存</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>保存して再試行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>ディスプレイ %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>フォルダーを計画中</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>送信中</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>受信中</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>保存中 / 検証中</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>キャンセル中</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>中断 — 再開可能</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>完了未確認</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>確認待ち</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>残り約 %1 秒</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 件の転送が保留中です。このパネルを閉じても転送は続行されます。</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>%1 件の転送を再開できます。各転送のメッセージを確認し、必要に応じてファイルやフォルダーへのアクセスを復元してください。ホストの保持期限が適用されます。</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>転送と結果は、クリアするまでクライアントを再起動しても保存されます。</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>アップロードの競合:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>両方保持</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>既存をスキップ</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>既存を置き換え</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>帯域幅…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>確認済みの転送を承認</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>すべて再開</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>すべて一時停止</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>保留中をキャンセル</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>失敗を再試行</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>完了済みをクリア</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>履歴をクリア…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>保存先: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>保存先を指定…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>転送元を指定…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>アップロードを再試行 (別のコピーが作成される場合があります)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>転送はまだありません</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>ペアリング済みの PC で「ファイル」を開くと、ファイルを送信したりホストのファイルを参照したりできます。転送履歴はここに表示されます。</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>ペアリング済みの PC で「ファイルを送信…」を使用してファイルを追加してください。</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>転送履歴をクリアしますか?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>失敗、キャンセル、一時停止、中断した転送を含む、非アクティブな項目をすべて削除します。削除した一時停止中の作業は再開できません。実行中および待機中の転送は続行され、完了したファイルは保持されます。安全にクリーンアップできない復旧データは保護されたまま残り、保持されているホストデータは通常どおり期限切れになります。</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>転送の帯域幅</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>ペイロードの上限 (KiB/s、0 = 無制限)。変更は実行中の転送に適用されます。</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>ストリーミング中は制限する</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>元の保存先を指定</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>元の転送元を指定</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>ポータルの権限が期限切れになった場合は、元の保存先フォルダーをもう一度選択してください。隠し復旧ファイルは削除しないでください。再開時にディレクトリの所有者と保存内容を確認します。未完了のダウンロードを別のフォルダーに引き継ぐことはできません。</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>ポータルの権限が期限切れになった場合は元のファイルをもう一度選択するか、新しいローカルパスを入力してください。再開時に送信前に内容を検証します。</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>元の保存先フォルダー</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>ローカルの転送元パス</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>ダウンロード先を指定</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>転送元フォルダーを指定</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>転送元ファイルを指定</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>一時停止中のこのフォルダー全体について転送元のルートを更新</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Corvantis Client のアップデートがあります: バージョン %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>ブラウザーで開く</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client はこのコンピューターで Web ブラウザーを開けませんでした。このアドレスをご自身でブラウザーで開いてください:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>アドレスをコピー</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>オフピーク</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>ピーク</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>使用時間タイマーを使用できません。</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>利用プランを取得できません。今日のスケジュールをダウンロードするには、リモート電源オンで認証してください。</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>使用状況の追跡を一時停止しました。</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>セッションが終了します。クレジットで延長できます</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>割り当て時間帯外 (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>次: %1、%2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>残り: %1 (%2 秒)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>残り時間を取得できません</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>合計上限: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>合計上限: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>1 日の利用枠データを取得しています...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>%1 秒後に利用枠の取得を再試行します...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>残りクレジット: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>クレジットの警告: 残りクレジットが %1 未満です。</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>現在時刻 (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>時間単位の利用枠を読み込めませんでした。更新してください。</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Corvantis の認証情報を更新しています…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>サインイン後も、Corvantis サービスが 1 日の利用枠の要求を再び拒否しました。</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>プランの応答に JSON オブジェクトがありません</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>プランの応答に時間帯の定義がありません</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>プランのエンドポイントから使用可能な時間帯が返されませんでした</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>オフピーク (既定)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>ピーク (既定)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>既定の利用プラン</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>プランの応答の時間帯が多すぎます</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>仮想マシンは停止しました</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>仮想マシンをシャットダウンしています</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM の接続準備が完了しました</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>仮想マシンを準備しています</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 は停止しました。AMD GPU をパススルーしていた場合、VM を停止してもホストのアプリでは GPU は元に戻りません。ホスト GPU を使うアプリを使用する前に、ホストをシャットダウンして電源が切れたことを確認し、6 分待ってからゲーミング/ベアメタルモードを起動してください。</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>%1 の即時電源オフを要求し、確認を待っています。</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>%1 の正常なシャットダウンを要求し、OS の電源が切れるのを待っています。</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>GPU パススルーが有効で、ゲストの Corvantis Host サービスに到達できます。接続するときはデスクトップまたはアプリを選択してください。</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>GPU の割り当てを確認し、VM 内の Corvantis Host を待っています。GPU の準備中はホストとの接続が一時的に切れることがあります。最大 4 分かかる場合があります。</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>VM を準備してもストリーミングは開始されません。準備ができたら、デスクトップまたはアプリを選択してください。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>待機をやめる</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>選択した VM は 240 秒以内にシャットダウンを確認しませんでした。再試行する前に状態を確認してください。</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>VM は 240 秒以内に準備ができませんでした。GPU の割り当てと VM 内の Corvantis Host サービスを確認してください。VM はまだ起動中の可能性があります。</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>ホストがペアリング時とは異なる証明書を提示しました。</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>ホストのアドレスが不明です。ホストを更新してもう一度お試しください。</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>このホストには固定された証明書がありません。モードを変更する前にペアリングしてください。</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>ホストのシャットダウンに失敗しました: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>認証に失敗しました。保存されているホストの認証情報を確認してください。</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM の識別情報を取得できません。停止する前に VM 一覧を更新してください。</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>このホストには固定された証明書がありません。VM を停止する前にペアリングしてください。</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>シャットダウンする前に選択した VM を確認しています...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>選択した VM が消えたか、置き換えられたか、確認できませんでした。これ以上停止要求は送信されません。VM 一覧を更新してください。</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>識別情報を確認したうえで VM を停止するには、Corvantis Host を更新してください。</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>選択した VM の OS の電源が切れるのを待っています...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>選択した VM の電源状態を確認できませんでした。停止する前に状態を更新してください。</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>シャットダウンの応答が中断されました — 選択した VM を確認しています...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>VM を停止できませんでした: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>VM の停止時にホストから予期しない応答がありました</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>ホストは選択した VM の識別情報を確認しませんでした。再試行する前に状態を更新してください。</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM を停止しました。AMD GPU をパススルーしていた場合、ホスト GPU を使うアプリに戻るには、ホストのシャットダウン、電源オフの確認、6 分間の待機を経てから、ゲーミング/ベアメタルモードを起動する必要があります。</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>ホストの識別情報を取得できません。VM を準備する前にホストを更新してください。</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>VM の識別情報と GPU の準備状況が未確認です。VM 一覧を更新してください。それでも準備状況の情報を取得できない場合は、Corvantis Host を更新してください。</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>このホストには固定された証明書がありません。VM を準備する前にペアリングしてください。</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>VM の GPU の準備状況を確認しています...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>ホストから無効な VM 準備状況の応答が返されました。</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>ホストの識別情報が変更されたか、準備状況の報告がサポートされていません。ホストを更新し、Corvantis Host をアップデートしてください。</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>この VM の GPU の準備状況を確認できません。VM 一覧を更新し、Corvantis Host が VM ごとの準備状況に対応しているか確認してください。</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>ホストがこの VM の GPU の準備状況を更新するのを待っています...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>選択した VM は置き換えられました。更新されたアプリ一覧からもう一度選択してください。</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>このホストには使用できる物理 GPU がありません。既存の電源操作でゲーミング/ベアメタルモードを起動してから、もう一度 VM を準備してください。</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>接続準備完了 — GPU パススルー有効</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>GPU はこの VM に割り当てられていません。この VM を準備する前に、どの VM が GPU を使用しているか確認してください。</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>GPU の準備中に VM でエラーが発生しました。</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>GPU パススルーを準備しています...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU 割り当て済み — ゲストの接続プロキシを待っています...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU 割り当て済み — VM 内の Corvantis Host を待っています...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>GPU の所有状況、ROM、ファームウェア、VM ヘルパーの互換性を確認しています...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>GPU の事前チェック中に認証に失敗しました。保存されているホストの認証情報を確認してください。</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>GPU 起動の事前チェックを完了できませんでした。ホストとの接続を確認し、対応する Corvantis Host の VM サポートコンポーネントをインストールしてください。</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>ホストから無効な GPU 事前チェックの応答が返されました。</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>ホストによって GPU の準備がブロックされました。</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>GPU の事前チェック中に VM/ホストの識別情報が変更されました。VM 一覧を更新してください。</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>GPU の事前チェックに合格しました。GPU を接続するには、実行中のこの VM を再起動する必要があります。</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>GPU パススルーを準備して VM を起動しています...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>準備中にホストとの接続が切れました — VM の準備完了を待っています...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>VM の準備を要求しました — GPU の割り当てと Corvantis Host を待っています...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>ホストの応答が大きすぎました。</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>GPU 起動の事前チェックを完了できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>WEBGPU を確認中</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU は使用できません</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU は未確認</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Discord のコミュニティに参加</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>ゲーミング PC を追加</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>カスタマーポータル</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>接続テスト</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>PC を追加</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>ヘルプ、アカウント、ツール</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>ヘルプとサポート</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>カスタマーポータル</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>インターネット速度テスト</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Discord のコミュニティ</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>ファイル転送 (保留中 %1 件)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>ファイル転送</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>終了しますか?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client は、正常に動作するハードウェアアクセラレーション対応のビデオデコーダーを検出できませんでした。この構成では、ストリーミングのパフォーマンスが大幅に低下する可能性があります。</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>この問題の解決方法の詳細については、ヘルプボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>XWayland ではハードウェアアクセラレーションが機能しません。XWayland のまま続行すると、ストリーミングのパフォーマンスが低下する可能性があります。QT_QPA_PLATFORM=wayland を指定して実行するか、X11 に切り替えてください。</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>詳細については、ヘルプボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>このバージョンの Corvantis Client はお使いの PC に最適化されていません。最高のストリーミングパフォーマンスを得るには、Corvantis Client の「%1」版をダウンロードしてください。</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client が割り当てのないゲームパッドを検出しました:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>ゲームパッドの割り当て方法については、ヘルプボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>ファイル転送: %1 件保留中 — 進行状況を表示</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>確認待ちのファイル転送があります — 開く</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>ファイル転送: %1 件が一時停止または中断 — 再開</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>ファイル転送が完了しました — 結果を表示</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>この PC は準備完了ではなくなりました。「ゲーミング PC」を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>ファイル転送: %1 件が失敗 — 理由を表示</translation>
    </message>
</context>
</TS>
