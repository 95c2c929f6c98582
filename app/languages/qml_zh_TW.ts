<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>新增遊戲電腦</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>為這台電腦命名（選填）</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>好電腦都值得擁有一個名字。你的叫什麼？（完全選填）</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>遊戲電腦名稱（選填）</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>輸入主機電腦的 IP 位址：</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>主機 IP 位址</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>新增主機 IP</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>登入以啟動並配對你的遊戲電腦</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>除非變更工作階段時數上限，否則遊戲電腦會在 2 小時後自動關機。你可以在帳戶網站上將上限延長至最多 12 小時。</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>開啟帳戶網站</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>使用者名稱或識別碼</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>密碼或秘密權杖</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Corvantis Host 使用相同的認證資訊</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Corvantis Host 認證資訊</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Corvantis Host 使用者名稱</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Corvantis Host 密碼</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>在此裝置上儲存認證資訊</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>啟動並配對</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>改用主機 IP</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>返回自動配對</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>視訊解碼器</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>自動（建議）</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>強制軟體解碼</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>強制硬體解碼</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>視訊編解碼器</translation>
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
        <translation>AV1（實驗性）</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>啟用 HDR（實驗性）</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>串流將支援 HDR，但某些遊戲可能需要主機電腦連接 HDR 顯示器才能啟用 HDR 模式。</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>這台電腦不支援 HDR 串流。</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>啟用 YUV 4:4:4（實驗性）</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>適合串流桌面與文字較多的遊戲，但不建議用於快節奏的遊戲。</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>解除位元速率限制（實驗性）</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>為 Sunshine 主機解除極高視訊位元速率的限制。僅應在透過乙太網路區域網路連線串流時使用。</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>自動尋找區域網路上的電腦（建議）</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>自動偵測遭封鎖的連線（建議）</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>串流時顯示效能統計資料</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>串流時顯示即時的串流效能資訊。</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>串流期間可隨時使用 Ctrl+Alt+Shift+S 或 Select+L1+R1+X 切換。</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Steam Link 與 Raspberry Pi 不支援效能疊加層。</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>繼續遊戲</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>結束遊戲</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>為 VM 準備 GPU 連線</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>連線至 VM</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>啟動遊戲</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>直接啟動</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>選取主機時立即啟動此應用程式，略過應用程式選擇畫面。</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>隱藏遊戲</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>在應用程式清單中隱藏此遊戲。若要存取已隱藏的遊戲，請在主機上按一下滑鼠右鍵並選擇 %1。</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>檢視所有應用程式</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>停止 VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>強制停止 VM</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>所選的 VM 已無法使用或其身分已變更。請重新整理 VM 清單並再次選取。</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>已有 VM 作業正在進行中。</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>可以連線 — GPU 直通已啟用</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>無法取得 VM 狀態</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>GPU 就緒狀態未驗證</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU 已指派 — 正在等待客體連線</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>需要準備 GPU</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>VM 尚未準備好連線</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>GPU 直通啟用期間無法使用</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>線上，可以啟動</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>VM 正在啟動</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>VM 錯誤</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>GPU 就緒狀態未驗證 — 選取以檢查</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU 已指派 — 正在等待 Corvantis Host 與連線代理</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM 正在執行但未啟用 GPU 直通 — 選取以準備</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>VM 已停止；選取後將啟動 VM</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>VM 佔用 GPU 期間無法使用</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>正在等待 VM 操作</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>應用程式執行中 · 可以繼續</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>可以啟動</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>可以繼續 · GPU 直通已啟用</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>可以連線 · GPU 直通已啟用</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU 已指派 · 正在等待客體</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>VM 已停止</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>選取的應用程式已無法使用。請重新選取。</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>執行中的應用程式已變更。請先檢查應用程式清單再重試。</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>選取的應用程式已變更或已無法啟動。請重新選取。</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>這台電腦似乎沒有任何應用程式，或部分應用程式已隱藏</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>所有應用程式 / 包含隱藏項目</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>你的應用程式與虛擬機器</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>已顯示 %1 個項目</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>確定要結束 %1 嗎？所有未儲存的進度都將遺失。</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>無法執行應用程式操作</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>此應用程式不是 VM，無法以 VM 方式啟動。</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>無法取得 VM 身分。請先重新整理 VM 清單再停止它。</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>無法開啟重新啟動對話框。請更新或重新安裝 Corvantis Client。</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>主機位址不明。請重新整理主機後再試一次。</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>停止 VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>強制停止 VM</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>準備 GPU 直通</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 正在執行但未使用直通 GPU。準備過程會重新啟動 VM，並可能中斷主機串流。請先儲存你的工作。要繼續嗎？</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>要強制停止 %1 嗎？這會立即關閉此 VM 的電源而不正常關機，如同拔掉電源插頭。未儲存的工作將會遺失。要繼續嗎？</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>要停止 %1 嗎？此 VM 中未儲存的工作可能會遺失。</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>VM 錯誤</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>沒有已儲存的認證資訊</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>此主機沒有已儲存的 Sunshine 認證資訊。請在設定的「管理認證資訊」中儲存你的使用者名稱和密碼，然後再試一次。</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>音訊設定</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>音訊組態</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立體聲</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 環繞音效</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 環繞音效</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>串流時將主機電腦喇叭靜音</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>必須重新啟動目前進行中的遊戲，此設定才會生效</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Corvantis Client 不是作用中視窗時將音訊串流靜音</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>當你使用 Alt+Tab 切離串流或按一下其他視窗時，將 Corvantis Client 的音訊靜音。</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>自動配對</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>登入以啟動並配對你的遊戲電腦</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>使用者名稱或識別碼</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>密碼或秘密權杖</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>儲存認證資訊供下次使用</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>啟動並配對</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>遊戲電腦</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>發生錯誤 – 請查看訊息…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>請輸入使用者名稱和密碼。</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>正在重試 Corvantis 登入…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API 驗證（線上控制台）</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis 配對認證資訊</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>關機驗證</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>已儲存 %1 的認證資訊</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>已配對，但無法儲存 %1。請檢查認證資訊的儲存設定。</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>Corvantis 主機仍在啟動中，配對逾時。請稍候幾秒再試一次。</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>遊戲電腦已上線 – 正在配對…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>已配對，但無法儲存認證資訊。請使用「管理認證資訊」再試一次。</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>需要 Corvantis 認證資訊 – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>需要 Corvantis 認證資訊</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis 使用者名稱</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis 密碼</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>解析度與 FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>這些是固定的手動串流值。偵測到的預設值顯示各顯示器的像素大小，不會隨視窗變化。若要在開始串流的顯示器上使用自動比對，請使用電腦的「顯示設定」選單。</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>設定的值若超出電腦或網路連線的負荷，可能導致延遲、卡頓或錯誤。開始串流時會在選取的顯示器上檢查解碼器支援情況。</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>原生：%1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>原生（不含瀏海）：%1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>自訂（%1 FPS）</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>視訊位元速率：</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>視訊位元速率：%1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>連線較慢時請降低位元速率。提高位元速率可提升畫質。</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>使用預設值（%1 Mbps）</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>顯示模式</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>全螢幕通常可提供最佳效能，但無邊框視窗可能更適合 macOS 空間、Alt+Tab、螢幕截圖工具、螢幕疊加層等功能。</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>無邊框視窗</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>（建議）</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>停用 V-Sync 可將轉譯延遲降至一個影格以內，但可能出現明顯的畫面撕裂</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>影格節奏控制</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>影格節奏控制會延後過早抵達的影格，以減少微卡頓</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience 未正式支援自訂解析度，因此不會設定主機的顯示解析度。你需要在遊戲中手動設定。</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>用戶端或主機電腦不支援的解析度可能導致串流錯誤。</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>輸入自訂解析度：</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>輸入自訂影格率：</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>玩網頁遊戲</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>連線至遊戲電腦</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>強制關閉這台遊戲電腦（需要確認）。</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>關閉此通知。</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>剩餘 %1 分 %2 秒</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>正在背景啟動</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>正在準備啟動 %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>這台電腦已被移除。請重新選擇要啟動的電腦。</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 已可連線。你可以隨時結束目前的遊戲。</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 已離線。請返回遊戲電腦清單查看其狀態。</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 已上線，但其串流伺服器版本不受支援。</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 正在啟動 — 等待時可以玩網頁遊戲。</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>輸入你的開機帳戶以啟動 %1。</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 已回應。正在檢查串流服務…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>已停止監控啟動。連線前請檢查電腦狀態。</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>正在準備強制關閉 %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>串流服務尚未就緒。請檢查電腦後再試一次。</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>攝影機已關閉。</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>選取的攝影機無法使用。請在設定中選擇攝影機。</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>找不到本機攝影機。</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>正在啟動攝影機…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>此攝影機不提供選取的解析度/影格率。請選擇支援的模式。</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>無法存取攝影機。請檢查權限，以及是否有其他應用程式正在使用。</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>攝影機已中斷連線或存取權已被撤銷。</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>攝影機無法使用。請在 Linux 主機上啟用攝影機直通並重新連線。</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>此主機不提供選取的攝影機模式。</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 正在切換攝影機傳輸方式…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>攝影機已開啟 - %1x%2，最高 %3 FPS · %4 - Ctrl+Alt+Shift+B：關閉</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>攝影機擷取或上傳已停止進行。</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>無法設定攝影機工作階段。</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>預設攝影機</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>攝影機擷取不符合選取的解析度或格式。</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>攝影機影格超出選取模式的限制。</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>攝影機編碼失敗。</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>攝影機硬體編碼失敗。</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>攝影機編碼器輸出異常。</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>無法啟動壓縮攝影機串流。</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>攝影機直通（Linux 主機）</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>已儲存的攝影機（重新整理以檢視）</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>預設攝影機</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>重新整理攝影機</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>串流期間按 Ctrl+Alt+Shift+B 可開啟或關閉攝影機。每個工作階段開始時攝影機皆為關閉。需要 Qt 6.4+ Multimedia 以及已設定的 Linux 主機虛擬攝影機。若攝影機提供 H.264/H.265 串流則直接使用，否則依序使用硬體 H.264 與 JPEG 相容模式。攝影機狀態會顯示所選的路徑。較高的模式需要攝影機具備相應能力，且用戶端、主機和網路有足夠的傳輸量。</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>攝影機解析度與影格率</translation>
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
        <translation>無法使用</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>必須先將主機關機，才能以裸機模式啟動此應用程式。關機後，請等候 6 分鐘再重新啟動裸機主機。</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>繼續遊戲</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>結束遊戲</translation>
    </message>
</context>
<context>
    <name>ClassicPcGrid</name>
    <message>
        <source>WEB</source>
        <translation>網頁</translation>
    </message>
</context>
<context>
    <name>CliHost</name>
    <message>
        <source>Failed to connect to %1</source>
        <translation>無法連線至 %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>電腦 %1 尚未配對。請先開啟 Corvantis Client 進行配對，再擷取遊戲清單。</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>正在建立與電腦的連線...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>正在配對... 請在 %2 上輸入「%1」。</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>配對成功</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 已配對</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>已將位於 %2 的電腦 %1 配對為一台獨立的電腦：它與 %3 並非同一台電腦，後者維持不變。如果 %3 已不存在，請在 Corvantis Client 中將它刪除。</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>正在建立與電腦的連線...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>正在結束應用程式...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>找不到應用程式 %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>正在建立與電腦的連線...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>正在載入應用程式清單...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>確定要結束 %1 嗎？所有未儲存的進度都將遺失。</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>電腦 %1 尚未配對。請先開啟 Corvantis Client 進行配對，再開始串流。</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>無法結束應用程式，原因：%1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>%1 的身分已變更：它出示的憑證已不是配對時的憑證。如果它已重新安裝，請使用 &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; 重新配對，並在主機上輸入該 PIN；否則請在 Corvantis Client 中將它刪除。</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 未在 %2 上回應：位於該位址的電腦是清單中的另一台電腦 %3。如果 %1 已不存在，請在 Corvantis Client 中將它刪除。</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 現在使用的 ID 無法用來命名此用戶端為它保存的資料，因此其記錄維持不變。</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>位於 %1 的電腦以清單中另一台電腦 %2 的身分回應，因此未新增該電腦，%2 維持不變。每台電腦都需要有自己的身分：請檢查位於 %1 的電腦上的主機軟體，然後重新配對。</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 現在以清單中另一台電腦 %2 的身分回應，因此兩筆記錄均維持不變。每台電腦都需要有自己的身分：請檢查 %1 上的主機軟體，然後重新配對。</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>位於 %1 的電腦以 %2 的身分回應，但它是另一台電腦，因此未對其進行任何配對，%2 維持不變。每台電腦都需要有自己的身分：請檢查位於 %1 的電腦上的主機軟體，然後重新配對。</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>已配對</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>未配對</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>名稱：%1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>狀態：%1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>使用中位址：%1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID：%1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>本機位址：%1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>遠端位址：%1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6 位址：%1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>手動位址：%1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC 位址：%1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>配對狀態：%1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>執行中的遊戲 ID：%1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS 連接埠：%1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>無法啟動系統關機。</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>選取的電腦無效。</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>這台電腦目前離線。</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>這台電腦不支援主機關機。</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>這台電腦沒有可連線的位址。</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>缺少主機憑證。請先與這台電腦配對，然後再試一次。</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>主機關機需要已儲存這台電腦的 Sunshine 認證資訊。請使用「管理認證資訊」儲存後再試一次。</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>關機未獲確認：%1 沒有回應。它可能已經關機，或無法從此網路連線。</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>身分已變更</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>身分衝突</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>正在儲存…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>請輸入 %1 到 %2 之間的整數。</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>確定要移除「%1」嗎？</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>此電腦位於 %1（%2）。</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>這台電腦已無法使用。請取消並重新選取。</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>為此用戶端裝置與這台電腦選擇顯示設定。自動比對會使用你開始串流時所在的螢幕，並以 60 Hz / 60 FPS 執行。每次串流前都會重新檢查，遊戲進行中不會檢查。</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>這是經由代理的 VM 應用程式。若要自動比對其顯示，請與該 VM 本身的主機項目配對，並在那裡使用「顯示設定」。實體遊戲電腦的顯示不會變更。此連線請手動設定客體顯示與用戶端解析度。</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>無法以原生像素模式識別目前的顯示器。請檢查顯示器連接後重試自動比對，或選擇手動設定。</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>手動設定會保留用戶端設定中的解析度與 FPS。請在主機上開啟作業系統的顯示設定，選取用於串流的顯示器（Windows 上為 VDD），並選擇相同的解析度。建議先從 60 Hz 和 60 FPS 開始。之後可透過電腦的「顯示設定」選單變更此選擇。</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>正在使用你的手動串流設定。</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>正在檢查選取的電腦，之後將套用 %1 × %2 @ 60 Hz…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>主機不支援你螢幕的 %1 × %2 @ 60 Hz 解析度。請在下方選擇支援的解析度（長寬比最接近者優先），或在顯示設定與用戶端設定中手動設定兩端。</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>用戶端與主機已比對為 %1 × %2，60 Hz / 60 FPS。</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>等待主機要求期間，用戶端顯示器已變更。主機模式可能已經變更。請檢查，或針對上方顯示的顯示器重試自動比對。</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>用戶端顯示器已變更。自動比對將使用上方顯示的顯示器；請重試以檢查其支援的模式。</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>需要已配對且憑證已驗證的主機連線。使用自動比對前，請先與這台電腦配對。</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>正在套用並驗證主機顯示模式…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>正在檢查選取的主機顯示器支援的模式…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>顯示變更未獲確認，可能已經套用。重試前請檢查主機的顯示設定，或使用用戶端手動設定繼續。</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>此主機未提供經驗證的顯示模式清單。請更新為支援顯示比對的主機，或使用手動設定：在主機的顯示設定中選取串流顯示器，再於用戶端設定中設定相同的解析度與 60 FPS。</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>此主機未提供相容的顯示模式清單。請將主機更新為支援顯示比對的版本，或使用手動設定：在主機的顯示設定中選取串流顯示器，再於用戶端設定中設定相同的解析度與 60 FPS。</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>顯示回應與選取的主機不符。不會自動開始串流。</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>主機無法比對此顯示器。請使用手動設定，或在主機閒置時再試一次。</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>無法使用自動顯示控制。請手動設定主機顯示與用戶端解析度。</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>主機傳回的顯示器識別資訊不完整。請使用手動設定。</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>主機未確認要求的解析度與更新頻率。請手動檢查其顯示設定。</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>主機傳回了無效的模式清單。</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2 @ 60 Hz</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>顯示設定</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>顯示器 %1：原生 %2 × %3 像素。自動預設值：60 Hz / 60 FPS。</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>顯示器 %1：無法取得原生像素模式。請使用手動設定，或檢查顯示器連接後再試一次。</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>為此螢幕與電腦記住設定</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>主機顯示器可能會短暫黑屏。主機已接受的模式變更無法藉由現在取消來復原。</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>自動比對（建議）</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>手動設定</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>使用選取的支援解析度</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>這台電腦使用手動設定</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>再試一次自動比對</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>無法清除本機下載狀態；請先恢復對其目的地的存取權。</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>無法清除已儲存的傳輸記錄。</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>傳輸佇列上限</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>沒有可清除的非作用中記錄。進行中與佇列中的傳輸會保留。</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>無法儲存清除記錄的操作。清除前請恢復用戶端的儲存空間存取權。</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>已清除 %1 個非作用中項目。進行中與佇列中的傳輸會繼續；已完成的檔案會保留。</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>檢查：%1 個新檔案、%2 個保留兩者的副本、%3 個略過、%4 個取代、%5 個資料夾。</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>主機身分或配對已變更。請重新選取目標主機。</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>用戶端已關閉。保留的主機工作階段將自動到期。</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>已達傳輸佇列上限。請先清除已完成的項目再新增。</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>選取的主機無法使用或已不再配對。</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>授予檔案存取權期間，選取的主機已變更。請重新選取。</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>檔案選擇</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>主機無法使用或未配對。</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>正在讀取已授權的主機資料夾…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>主機身分已變更；請先重新整理再下載。</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>請選擇既有的本機目的地資料夾。</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 個項目。已略去 %2 個不支援的項目。</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>正在顯示一頁項目；請使用「下一頁」繼續。</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>選取資料夾期間主機身分已變更。</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>資料夾不完整或超出限制；請逐一選取支援的檔案。</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>主機資料夾清單無效或不具可攜性。</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>無法儲存完整的下載計畫。請恢復儲存空間並重新啟動用戶端。</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>資料夾下載已加入佇列。</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>正在等待取消保留的主機資料…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>已在本機取消。未確認的主機工作階段將自動到期。</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>已在上傳前暫停。</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>正在重試待處理的取消操作…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>正在等待繼續…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>無法繼續：主機無法使用或配對已變更。</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>主機身分已變更；請重新整理主機檔案。</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>無法重試：主機無法使用或配對已變更。請重新選取目標主機。</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>來源位置已更新。繼續時將驗證原始內容。</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>資料夾存取權已更新。繼續時將驗證先前已開始的檔案。</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>目的地存取權已更新。繼續前將驗證原始暫存區、目錄擁有權與內容。</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>無法儲存傳輸復原狀態。請恢復本機儲存空間與權限，然後重新啟動用戶端。</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>無法建立傳輸記錄目錄。</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>無法鎖定傳輸記錄；可能有另一個用戶端正在使用。</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>無法開啟傳輸記錄鎖定。</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>無法讀取待處理的記錄清理作業。</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>待處理的記錄清理作業無效；請保留其復原資料。</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>已清除的傳輸識別資訊無效。</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>無法復原資料夾計畫。</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>已儲存的資料夾計畫無效。</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>資料夾計畫識別資訊無效。</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>無法還原資料夾計畫。</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>無法提交已復原的資料夾計畫。</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>已儲存的傳輸佇列超出上限。</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>取消操作已中斷。繼續時將重試取消，而非上傳。</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>無法確定上次上傳是否完成。重試前請檢查目的地。</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>傳輸已還原。繼續時將檢查主機與來源的存取權。</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>資料夾包含不支援或保留的檔案名稱。</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>不支援包含連結或特殊檔案的資料夾。</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>資料夾超出 4096 個項目、32 層或路徑長度的限制。</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>已達傳輸佇列上限。</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>無法儲存完整的資料夾計畫。未傳送任何資料夾資料。</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>無法完成資料夾計畫的儲存。</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>此資料夾太大，無法一次傳輸：其 %1 個項目所需的記錄超過用戶端為一個資料夾可記錄的 %2 MiB。請逐一傳輸其子資料夾。</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>某項傳輸過大，無法儲存，重新啟動後將不會還原。</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>部分已儲存的傳輸無法讀取，因此未顯示。</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>已復原經驗證的本機完成狀態。</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>下載已取消。</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>已建立本機資料夾。</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>已略過既有的本機檔案。</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>正在準備不可變更的主機下載快照…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>已下載並通過總和檢查碼驗證。</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>下載快照已過期或已釋放。請重新整理主機檔案並選取新的下載。</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>下載快照識別資訊已變更。</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>下載區塊無效。</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>正在接收經驗證的快照…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>下載已完成並已驗證。</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>用戶端已關閉。保留的主機工作階段將自動到期。</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>正在上傳…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>正在上傳至較舊的主機；無法進行儲存驗證。</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>主機正在儲存並驗證檔案…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>傳輸逾時，網路沒有進展。</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>主機憑證已變更。請檢查主機並重新配對。</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>主機回應過大。</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>已暫停。繼續時將檢查主機已接收的位移量。</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>已在本機取消；無法驗證主機端的取消。</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>已在本機停止；無法驗證主機端的取消。保留的資料將會到期。</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>已取消。主機可能已儲存此檔案；重試前請先檢查。</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>無法建立固定的主機連線。請檢查連線與配對。</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>無法儲存傳輸復原狀態。繼續前請恢復本機儲存空間並重新啟動用戶端。</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>已在本機取消。未確認的主機資料將會到期。</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>檔案超出通訊協定位元組計數器的精確範圍。</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>正在檢查保留的主機傳輸…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>無法讀取選取的資料夾。</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>無法讀取選取的一般檔案。</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>正在檢查主機上傳設定…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>上傳資料夾需要更新主機。</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>主機已不再支援此傳輸工作階段。重新開始前請檢查目的地。</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>主機設定的資料夾（較舊的主機）</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>正在準備檔案總和檢查碼…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>主機拒絕了要求（%1）：%2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>上傳失敗（HTTP %1）：%2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>主機未傳回有效的上傳設定。請檢查配對並更新主機。</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>主機已停用檔案傳輸。請在 Web UI 中啟用後重新啟動。</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>檔案超出主機的上傳大小限制（%1 MiB）。</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>上傳檢查與衝突控制需要更新主機。</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>主機區塊大小無效。</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>讀取來源檔案失敗。</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>準備上傳期間來源檔案變大了。</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>準備上傳期間來源檔案已變更。請儲存後再試一次。</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>來源內容已變更。請還原原始檔案以繼續，或取消此傳輸並重新選取。</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>檢查：%1。正在等待你核准。</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>無法檢查上傳：%1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>傳輸工作階段已到期或主機已重新啟動。以新上傳重試前，請檢查目的地。</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>傳輸工作階段回應無效。請繼續以檢查主機狀態。</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>主機資料夾中繼資料與選取的項目不符。</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>主機傳輸中繼資料與來源不符。未再傳送更多資料。</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>已取消；主機已移除未完成的上傳。</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>已略過既有檔案；未進行取代。</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>主機未傳回儲存的檔案名稱。</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>已在主機上建立並記錄資料夾。</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>已上傳並通過總和檢查碼驗證。已確認主機的完成回條。</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>主機傳輸狀態為 %1。重試將開始新的上傳。</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>主機工作階段狀態異常。請繼續以檢查狀態。</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>主機傳輸位移量無效。</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>主機未確認收到完整區塊。請繼續以檢查狀態。</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>繼續前請還原原始來源檔案。</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>繼續前正在驗證原始來源…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>已在本機停止；主機端的取消未獲確認。其保留的工作階段將會到期。</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>傳輸中斷：%1。繼續時將先檢查主機狀態。</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>來源已變更或已無法讀取。繼續前請還原原始檔案。</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>無法讀取來源檔案。繼續前請恢復存取權。</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>主機拒絕了上傳。</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>主機未確認上傳已完成。重試前請檢查其目的地。</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>主機總和檢查碼不符。重試前請檢查目的地與來源。</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>已上傳並通過總和檢查碼驗證。</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>已上傳。較舊的主機不會驗證儲存的內容；請更新主機以進行驗證。</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation>主機可能已儲存該檔案；重試前請先檢查。</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>主機的回覆無效</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>此主機不提供檔案傳輸。需要在 Web UI 中啟用檔案傳輸的 Corvantis Host。</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>主機未說明原因</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>網頁遊戲</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>在電腦啟動或完成 GPU 復原期間，可以在這裡玩些小遊戲。</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>無法使用網頁遊戲</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>正在尋找你的下一款遊戲</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>正在載入遊戲庫…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>網頁遊戲</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>開始遊戲</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>在此裝置上執行</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>網頁轉譯器已停止。請重新開啟遊戲再試一次。</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>等待時玩個遊戲吧</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>此遊戲的位址無效或缺少。</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>未安裝網頁引擎。請選擇安裝方式：</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>此版本的 Corvantis Client 不含遊戲支援。</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>正在安裝...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>透過套件管理員安裝</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>正在安裝...（可能會要求輸入密碼）</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下載...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>下載執行環境（自動）</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>正在下載遊戲支援執行環境...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>有 %1 款遊戲可用</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ 關閉遊戲</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>無法載入此遊戲。</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>正在載入遊戲…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>無法載入此遊戲</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>返回遊戲</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>控制器對應</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>控制器設定</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>交換控制器的 A/B 與 X/Y 按鈕</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>將控制器切換為 Nintendo 風格的按鈕配置</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>強制 1 號控制器一律保持連接</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>即使這台電腦實際上沒有連接任何控制器，也強制讓一個控制器一律保持與主機的連線。</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>僅在串流不支援啟動後才連接控制器的遊戲時啟用此選項。</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>按住「Start」按鈕以啟用控制器滑鼠控制</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Corvantis Client 在背景時也處理控制器輸入</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>允許 Corvantis Client 在非目前焦點視窗時也能擷取控制器輸入</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>轉送搖桿與方向盤（預覽）</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>標準搖桿/方向盤力回饋</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>將獨立滑桿踏板對應為煞車與油門</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>適用於 DirectInput Slider 0/1 踏板軸：將 Slider 0 對應至 Linux ABS_BRAKE，將 Slider 1 對應至 Linux ABS_GAS。當獨立的 PXN 踏板顯示為滑桿時請啟用。變更此設定後請開始新的串流。</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>需要相符的 Linux 主機。將於下次串流時套用。請在遊戲中綁定軸與按鈕。硬體相容性仍在測試中。下方的診斷資訊會保留最近一次串流的樣本。</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>搖桿與方向盤診斷</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>匯出裝置診斷資訊</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>網頁遊戲</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>挑一款小遊戲吧 — 你的電腦會在背景繼續啟動。</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>高 GPU 負載展示</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>此 WebGL/WebGPU 展示會在這台電腦的 GPU 上執行。它可能需要高階 GPU，在你的本機裝置上可能執行不順，甚至無法執行。</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>為獲得最佳體驗，請在遊戲電腦上安裝 Corvantis Client 並在那裡啟動網頁遊戲，再將遊戲電腦串流至此裝置。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>在此裝置上繼續</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>要強制關閉這台遊戲電腦嗎？</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>強制關閉電腦</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>此項目不是具備供應商電源控制的直連裸機電腦。未傳送任何指令。</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>選取的電腦已被移除，或其電源控制資訊已變更。未傳送任何指令。</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>電腦：%1
位址：%2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>強制關機會立即切斷整台裸機遊戲電腦的電源，包括所有執行中的 VM。未儲存的工作將會遺失，且可能損毀檔案系統或作業系統。</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>請盡可能使用一般的「關閉電腦」。若啟動過程在作業系統載入完成前卡住，可能就需要強制關機。</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>輸入這台電腦的控制台帳戶以傳送已確認的強制關機指令。這與啟動遊戲電腦所用的認證資訊相同。</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>正在傳送強制關機指令… 正在等待供應商確認。</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>正在驗證並檢查選取的裸機電腦…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>控制台使用者名稱</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>控制台密碼</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>強制關機</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>繼續啟動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>電腦或安全電源控制位址無效。未傳送任何指令。</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>已取消強制關機。未傳送任何指令。電腦可能仍在啟動中。</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>電源控制回應過大。請在控制台中查看電腦的電源狀態。</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>網路或 TLS 錯誤</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>強制關機未獲確認（%1）。電腦仍可能關機。重試前請查看控制台。</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>電源控制登入失敗（%1）。請檢查你的控制台認證資訊。未傳送任何指令。</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>電源控制登入未被接受。未傳送任何指令。</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>無法透過此帳戶確定唯一一台符合所選位址與系統 ID 的裸機電腦。未傳送任何指令。請檢查電腦的公用位址與控制台帳戶。</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>強制關機要求已被接受。這並不代表電腦已關機。再次啟動前請查看控制台。</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>供應商未確認強制關機。重試前請在控制台中查看電腦的電源狀態。</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>未收到確認。電腦仍可能關機。再試一次前請查看控制台。</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>電源控制驗證逾時。未傳送強制關機指令。</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>網頁遊戲</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> 已上線 — 按一下電腦即可連線</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>主機設定</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>針對串流最佳化遊戲設定</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>結束串流後結束主機電腦上的應用程式</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>結束串流時將關閉你正在串流的應用程式或遊戲。所有未儲存的進度都將遺失！</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>關閉電腦</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>要關閉 %1 嗎？這會結束該電腦上所有進行中的串流。</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>要關閉這台電腦嗎？這會結束所有進行中的串流。</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>正在傳送關機要求至 %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>正在傳送關機要求…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>正在關機</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>已要求關機</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>關機指令已被接受。</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>關機未獲確認</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>關機失敗</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>無法啟動系統關機。</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>沒有可關機的近期作用中主機</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>目前的工作階段不支援主機關機</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>主機關機需要已儲存這台電腦的 Sunshine 認證資訊。請更新主機設定以儲存認證資訊，然後再試一次。</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>無法儲存 Sunshine 認證資訊。請再試一次。</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>關機指令已被接受。3 秒後關閉...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>無法啟動系統關機。請檢查主機權限後再試一次。</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>關閉主機</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>保持執行</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>結束 Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>你已連線到 %1（%2）。要在結束 Corvantis 前關閉主機嗎？</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>你已連線到 %1。要在結束 Corvantis 前關閉主機嗎？</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>你已連線到 %1 主機。要在結束 Corvantis 前關閉主機嗎？</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>要在結束 Corvantis 前關閉主機嗎？</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>請輸入使用者名稱和密碼。</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>若讓主機保持執行，工作階段時間與計費將持續到主機關閉為止。</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>正在傳送關機要求...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>更新認證資訊</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>已使用 Sunshine 認證資訊執行此次關機，但無法儲存供下次使用。</translation>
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
        <translation>輸入設定</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Ctrl+Alt+Shift+V 使用主機原生剪貼簿</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>建議用於桌面應用程式。較舊的主機使用舊版文字輸入。若要在較新的主機上明確使用舊版文字輸入，請停用此選項。</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>主機貼上動作</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V（終端機）</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>針對遠端桌面而非遊戲最佳化滑鼠</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>啟用後不需擷取用戶端的滑鼠游標，即可無縫控制滑鼠。非常適合遠端桌面使用，但在大多數遊戲中無法運作。</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>串流時可使用 Ctrl+Alt+Shift+M 切換此功能。</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>注意：由於 GeForce Experience 的錯誤，若主機電腦有多台顯示器，此選項可能無法正常運作。</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>擷取系統鍵盤快速鍵</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>啟用後可在串流時擷取系統層級的鍵盤快速鍵（例如 Alt+Tab），這些快速鍵通常由用戶端作業系統處理。</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>注意：某些鍵盤快速鍵（例如 Windows 上的 Ctrl+Alt+Del）無法被任何應用程式攔截，包括 Corvantis Client。</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>全螢幕時</translation>
    </message>
    <message>
        <source>always</source>
        <translation>一律</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>將觸控螢幕用作虛擬觸控板</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>勾選時，觸控螢幕的運作方式類似觸控板。取消勾選時，觸控螢幕會直接控制滑鼠指標。</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>交換滑鼠左右按鍵</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>反轉滑鼠捲動方向</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>介面設定</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>介面主題</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>經典</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>現代</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>重新啟動 Corvantis Client 以套用選取的主題。</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>經典為原始介面。現代使用海軍藍與薄荷綠配色的儀表板。主題變更會在重新啟動後套用。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>介面顯示模式</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>顯示連線品質警告</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>按一下電腦時顯示認證資訊配對選項</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>啟用後，按一下未配對的電腦會開啟選項對話方塊，讓你選擇 PIN 或使用者名稱/密碼。</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>顯示組態警告</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence 整合</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>更新你的 Discord 狀態，顯示你正在串流的遊戲名稱。</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>串流時讓顯示器保持喚醒</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>串流時防止螢幕保護程式啟動或顯示器進入睡眠。</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>設定本機加密密碼</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>建立本機加密密碼，以便在此裝置上安全儲存 API 認證資訊。這不是你的帳戶密碼。</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>輸入加密密碼</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>確認加密密碼</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>在此裝置上記住</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>目錄不存在：%1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>正在登入並連線…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>管理認證資訊 – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>管理認證資訊</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已鎖定</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>使用者名稱和密碼為必填。</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>缺少主機識別碼。</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>儲存認證資訊需要加密密碼。</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>無法儲存認證資訊。</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已儲存</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>無法清除認證資訊。</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>已清除</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API 驗證（線上控制台）</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis 配對認證資訊</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>關機驗證</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>系統預設</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation>（遺失）</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>麥克風（Sonobus）</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>啟用麥克風（Sonobus）</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>套用至所有主機。</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>停止測試麥克風</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>測試麥克風</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>無法開始麥克風測試。</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>進階麥克風設定</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>已啟動 Sonobus。</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>找不到 Sonobus。請安裝它，或將它放在 Corvantis Client 所在的資料夾中。</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>電腦正在啟動 — 剩餘 %1 分 %2 秒</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>正在準備虛擬機器</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>正在還原桌面圖形</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>虛擬機器需要獨佔使用顯示卡。 </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>顯示卡正在交還給桌面。 </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>電腦將重新啟動 — 大約需要 %1 分鐘。</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>正在準備重新啟動 %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>已接受重新啟動 — 應用程式將自動啟動</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>正在準備重新啟動...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>電腦正在啟動 — 應用程式將自動啟動</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>重新啟動完成 — 電腦正在啟動</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>正在切換圖形模式 — 剩餘 %1 分 %2 秒</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>電腦正在啟動。重新上線後，應用程式將自動啟動。</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>電腦已關機，正在冷卻。請保持此視窗開啟 — 遊戲將自動啟動。</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>取消重新啟動？</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>電腦已經關機。如果現在取消，您需要手動重新啟動電腦。確定嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>取消重新啟動</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>沒有進行中的傳輸</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 個待處理</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>等待檢查</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 個已暫停或中斷</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>最近活動</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>傳輸</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>檢視進度  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>檢視傳輸  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 個失敗</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>虛擬機器</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>準備 VM</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>開啟應用程式</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · 已隱藏</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>%1 的更多動作</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>檢查中</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>相容性</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>需要配對</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>正在檢查這台電腦是否可用</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>離線 · 可使用電源與連線選項</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>此用戶端不支援該主機版本</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>與這台電腦配對以進行連線</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>已配對且可用 · 有應用程式正在執行</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>已配對且可用</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>正在檢查狀態…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>相容性問題</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>需要配對</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>線上 · 已配對</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>上次工作階段：%1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>上次工作階段：已連線</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>此裝置上沒有串流工作階段記錄</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>%1 的更多動作</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>上次使用的電腦</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>你的遊戲電腦</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>顯示設定</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>電腦選項</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>身分衝突</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>以清單中另一台電腦的身分回應</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>不再以自己的憑證回應</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>身分已變更</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>你的電腦</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>新增你的遊戲電腦</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>登入 Halvenor，或連線至你自己的主機。</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ 新增遊戲電腦</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>正在檢查…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>檢查相容性</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>開啟電腦  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>配對電腦</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>啟動電腦</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>電腦選項</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>傳送檔案…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>瀏覽主機檔案…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>遊戲電腦</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>說明與支援</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>客戶入口網站</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>網頁遊戲</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>傳輸</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 個待處理</translation>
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
        <translation>解析度</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>影格率</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>編解碼器</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>位元速率</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>已儲存的偏好設定</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>串流設定</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>為下次串流儲存的設定</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>串流偏好設定</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>調整偏好設定  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client 正在測試你的網路連線，以判斷是否有必要的連接埠遭到封鎖。</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>這可能需要幾秒鐘…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>無法執行網路測試，因為這台電腦無法連線至任何 Corvantis Client 連線測試伺服器。請檢查你的網際網路連線或稍後再試。</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>此網路似乎沒有封鎖 Corvantis Client。如果仍無法連線，請檢查電腦的防火牆設定。</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>如果你要透過網際網路串流，請在遊戲電腦上安裝 Internet Hosting Tool，並執行其中的 Internet Streaming Tester，以檢查遊戲電腦的網際網路連線。</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>你電腦目前的網路連線似乎正在封鎖 Corvantis Client。連線至此網路時，透過網際網路串流可能無法運作。</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>下列網路連接埠遭到封鎖：</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>此主機沒有固定的憑證。關機前請先與它配對。</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>要求關機時 Sunshine 傳回了非預期的回應。</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>無法連線至 Sunshine；假定主機已離線。3 秒後關閉...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>關機要求逾時。主機可能已離線。3 秒後關閉...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Sunshine 驗證失敗。請檢查主機認證資訊與權限。</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>關機指令已被接受。</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>無法啟動系統關機。</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>主機身分已變更：它出示的憑證已不是配對時的憑證。請使用 PIN 重新配對，或將它刪除。</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>此主機沒有固定的憑證。請先與它配對。</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>已取消配對</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>缺少音訊擷取裝置。重新安裝 GeForce Experience 應可解決此錯誤。</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>主機的回應大於 %1 MiB。</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>主機以重新導向（HTTP %1）回應，將不會跟隨。</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>與 %1 配對</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>登入並連線</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>使用 PIN 配對（傳統）</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>開始 PIN 配對</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>電腦狀態：%1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>啟動遊戲電腦</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>關閉電腦</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>檢視所有應用程式</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>傳送檔案…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>瀏覽主機檔案…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>顯示設定…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>測試網路</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>重新命名電腦</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>刪除電腦</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>檢視詳細資料</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>管理認證資訊</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>使用使用者名稱/密碼配對</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>強制關閉電腦…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>清除已儲存的認證資訊</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>身分已變更</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>使用 PIN 重新配對</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>身分衝突</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>拖放檔案或資料夾以上傳</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>遊戲電腦</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>選取的主機已無法使用。</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>此版本的 Corvantis Client 不支援 %1 上的 GeForce Experience 版本。你必須更新 Corvantis Client 才能從 %1 串流。</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>正在檢查主機狀態</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>線上，可以串流</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>線上，需要配對</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>遊戲電腦</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>無法連線至指定的電腦。</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>這台電腦的網際網路連線正在封鎖 Corvantis Client。連線至此網路時，透過網際網路串流可能無法運作。</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>按一下「說明」按鈕以查看可能的解決方法。</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>正在區域網路中搜尋相容的主機...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>若要連線至你的遊戲電腦，請按一下頂端的「+」符號。</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>請在主機電腦上輸入 %1。配對完成後此對話方塊會關閉。</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>如果你的主機電腦執行的是 Corvantis，請前往 Corvantis 網頁 UI 輸入 PIN。</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>模擬錯誤</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>無法開啟 %1 的應用程式。請再試一次；如果仍然失敗，請重新啟動 Corvantis Client。</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>%1 上沒有遊戲電腦回應。</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 已不再與此電腦配對。請重新配對以開啟其應用程式。</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>與 %1 的連線已中斷。請確認它已開機並已連上網路，然後再次開啟。</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>正在連線到 %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>以清單中另一台電腦的身分回應</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 是 %2 的位址，但該電腦出示的憑證已不是配對時的憑證。如果 %2 已重新安裝，請在其卡片上使用 PIN 重新配對。如果現在是另一台電腦使用此位址，請刪除 %2 的卡片，然後重新新增該位址。</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>不再以自己的憑證回應</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>配對失敗：使用者名稱或密碼無效。請檢查你的認證資訊後再試一次。</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>配對失敗（HTTP %1）。請再試一次。</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience 傳回錯誤：%1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>配對失敗。請在主機就緒後再試一次。</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>此 Sunshine 主機不支援使用者名稱/密碼驗證。請在主機的 Sunshine 設定中啟用 &apos;AuthMethod = SQLITE&apos;，或使用手動配對。</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>配對失敗：無法連線至主機。請檢查網路連線後再試一次。</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>配對失敗：Sunshine 仍在啟動中。請稍候幾秒再試一次。</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation>（錯誤 %1）</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>電腦上的 PIN 不符。請再試一次。</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>主機電腦上仍有先前的工作階段在執行，因此無法配對。請結束執行中的遊戲或重新啟動主機電腦，然後再試一次配對。</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>配對失敗。請再試一次。</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>已有另一個配對作業正在進行。</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>執行中的應用程式已變更。請先檢查應用程式清單再重試。</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>執行中的遊戲不是由這台電腦啟動的。你必須在主機電腦上手動結束遊戲，或使用最初啟動該遊戲的裝置。</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>無法結束執行中的應用程式。請再試一次。</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>無法使用檔案選擇器。</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>檔案選擇器失敗：無法使用父視窗。</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>檔案選擇器失敗：無法接聽入口回應。</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>檔案選擇器失敗：%1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>檔案選擇器失敗：入口回應無效。</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>桌面檔案選擇器無法完成要求。</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>桌面檔案選擇器傳回的檔案過多。</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>檔案選擇器失敗：未選取檔案。</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>桌面檔案選擇器傳回了非本機檔案。請選擇本機檔案或已掛載的資料夾。</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>桌面檔案選擇器傳回了無效的本機路徑。</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>拖放檔案的入口權杖無效。</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>無法存取拖放的檔案：%1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>拖放的檔案清單無效。</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>入口傳回了非本機檔案路徑。</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>請等候強制關機要求完成後再啟動電腦。</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>正在啟動… 剩餘 5 分 30 秒</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>正在啟動… 剩餘 %1 分 %2 秒</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>開機要求已被接受</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>自動配對帳戶</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>API 使用者名稱</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>API 密碼</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Corvantis 認證資訊</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis 使用者名稱</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis 密碼</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>重試 Corvantis 登入</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>無法儲存認證資訊。此次登入可以繼續，但重新啟動用戶端後需要再次輸入。</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>遠端開機（API）</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>啟用遠端開機</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>自動配對後自動開啟應用程式</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>啟動已儲存的遊戲電腦時會顯示「可以連線」通知，因此網頁遊戲不會被中斷。</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>記錄遠端開機診斷資訊（已遮蔽敏感資料）</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>各主機的設定（VM ID、模式、裸機）會由你的服務或進階工具自動設定。</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>預設顯示每日用量疊加層</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>每次開始串流時，自動顯示 Corvantis 每日配額的剩餘時間。</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>你仍可隨時使用 Ctrl+Alt+Shift+Y 切換顯示。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>壓縮攝影機擷取已停止。重試時將使用解碼後的擷取路徑。</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>主機攝影機確認無效。</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>攝影機上傳失敗。請檢查 Linux 主機的攝影機設定與連線。</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>主機攝影機正由另一個工作階段使用中。</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>主機攝影機無法使用。請檢查 v4l2loopback 與權限，並關閉佔用舊攝影機格式的應用程式。</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>已超出攝影機上傳容量。</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>攝影機上傳失敗。</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>硬體攝影機影格準備失敗。</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>硬體攝影機上傳失敗。</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>攝影機硬體編碼失敗。</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>硬體攝影機輸出無效。</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>硬體攝影機設定無效。</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>硬體攝影機參數集無效。</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>硬體編碼器未提供支援的 Annex-B 攝影機串流。</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>硬體攝影機輸出超出其有限佇列。</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>剪貼簿傳輸未完成。未傳送貼上內容；請在主機就緒後再試一次。</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>主機拒絕了此次剪貼簿傳輸。未傳送貼上內容。</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>無法使用主機桌面剪貼簿。請檢查桌面工作階段後再試一次。</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>此主機工作階段無法使用原生剪貼簿。可在輸入設定中選擇舊版文字輸入。</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>已取消剪貼簿傳輸。</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>剪貼簿傳輸需要已配對的安全主機連線。</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>剪貼簿文字無效或超過 1 MiB。</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>主機的剪貼簿確認無效。未傳送貼上內容。</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>剪貼簿傳輸失敗。未傳送貼上內容。</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>本機剪貼簿中沒有文字。請使用「傳送檔案」傳輸檔案。</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>需要已儲存的 Corvantis API 認證資訊才能載入每日額度。</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>無法重新整理額度：Corvantis 帳戶未傳回 VM 識別碼。</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>無法重新整理額度：%1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>無法開始剪貼簿傳輸。未傳送貼上內容；請再試一次。</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>正在結束 %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>主機檔案</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上一層</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>儲存至：</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>既有的本機目的地資料夾</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選擇…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>選擇下載目的地</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>本機衝突：</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>保留兩者</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>略過既有檔案</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>取代既有檔案</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>僅顯示主機設定的下載區域。Alt+L 可編輯本機目的地；Alt+D 可下載選取的項目。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>登入失敗次數過多。請等候 24 小時後再試一次。</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>認證資訊無效</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>要求過於頻繁。請稍後再試。</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>要求逾時</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>驗證失敗</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>驗證失敗（HTTP %1）</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>遠端開機</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>輸入你的帳戶以開啟這台遊戲電腦</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>使用者名稱或識別碼</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>密碼或秘密權杖</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>儲存認證資訊供下次使用</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>開機</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>輸入這台電腦的新名稱：</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>請至少選擇一個檔案。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>選擇要上傳至 %1 的本機檔案或資料夾：</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>清除選取的檔案</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/path/to/file（每行一個）</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>瀏覽…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>選取要上傳的檔案</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>資料夾…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>選取要上傳的資料夾</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>選擇檔案或資料夾，或將它們拖放到已配對的電腦上。資料夾會保留其結構。按 Ctrl+Enter 上傳。</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>選取檔案</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上一層</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>新增此資料夾</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>新增選取項目</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>已選取：1 個檔案</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>已選取：%1 個檔案</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>由於你選擇在沒有 GPU 支援的情況下強制使用 AV1，目前使用軟體解碼。這可能導致串流效能不佳。</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>你的主機軟體或 GPU 不支援 AV1 編碼。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>由於你選擇在沒有 GPU 支援的情況下強制使用 HEVC，目前使用軟體解碼。這可能導致串流效能不佳。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>你的主機電腦不支援 HEVC 編碼。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>由於你選擇在沒有 GPU 支援的情況下強制使用 H.264，目前使用軟體解碼。這可能導致串流效能不佳。</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>你的主機電腦與用戶端電腦支援的視訊編解碼器不一致。這可能導致串流效能不佳。</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>你的用戶端 GPU 不支援 H.264 解碼。這可能導致串流效能不佳。</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>H.264 編解碼器不支援 HDR。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>這台電腦的 GPU 不支援用於 HDR 串流的 10 位元 HEVC 或 AV1 解碼。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>你的主機電腦不支援 HDR 串流。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>由於你選擇在沒有 GPU 支援的情況下強制使用 HDR，目前使用軟體解碼。這可能導致串流效能不佳。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>這台電腦的 GPU 不支援用於 HDR 串流的 AV1 Main10 解碼。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>這台電腦的 GPU 不支援用於 HDR 串流的 HEVC Main10 解碼。</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>你的主機電腦與用戶端電腦支援的 HDR 視訊編解碼器不一致。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>你的主機電腦不支援 YUV 4:4:4 串流。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>你的主機電腦不支援以選取的視訊編解碼器進行 YUV 4:4:4 串流。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>由於你選擇在沒有 GPU 支援的情況下強制使用 YUV 4:4:4，目前使用軟體解碼。這可能導致串流效能不佳。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>這台電腦的 GPU 不支援選取之視訊編解碼器的 YUV 4:4:4 解碼。</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>目前的音訊裝置不支援你選取的環繞音效設定。</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>無法開啟音訊裝置。此工作階段期間將無法使用音訊。</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>此版本的 Corvantis Client 不支援 %1 上的 GeForce Experience 版本。你必須更新 Corvantis Client 才能從 %1 串流。</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>你選擇啟用遠端桌面滑鼠模式，這可能在遊戲中造成問題。</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>你選擇強制使用軟體解碼，這可能導致串流效能不佳。</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>4K 串流需要 GeForce Experience 3.0 或更新版本。</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>某個已連接的控制器沒有對應設定，因此無法使用。請前往說明頁面解決此問題。</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>你的主機電腦的 GPU 不支援超過 4K 的串流解析度。</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>H.264 編解碼器不支援超過 4K 的視訊解析度。</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>你選取的編解碼器與強制硬體解碼設定不相容。這台電腦的 GPU 不支援解碼你選擇的編解碼器。</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>這台電腦的 GPU 缺少硬體解碼支援，無法滿足你強制硬體解碼的選擇。</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>選取的本機顯示器已變更或無法使用。請在你要使用的顯示器上重新開始。</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>未從主機接收到視訊。</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>請檢查防火牆與連接埠轉送規則中的下列連接埠：%1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>你的網路連線狀況不佳。請降低視訊位元速率設定，或改用更快的連線。</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>開始串流時主機電腦發生問題。</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>請確認主機電腦上沒有開啟任何受 DRM 保護的內容。你也可以嘗試重新啟動主機電腦。</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>主機電腦回報了嚴重的視訊編碼錯誤。</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>請嘗試停用 HDR 模式、變更串流解析度，或變更主機電腦的顯示解析度。</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>連線已終止</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>錯誤代碼：%1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>與電腦的連線速度緩慢
請降低位元速率</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>與電腦的連線品質不佳</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>啟動期間本機顯示器已變更。請在你選擇的顯示器上重新開始串流。</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>正在等待 VM 完成開機（第 %1 次嘗試）</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>VM 正在執行，但其中的串流服務（Corvantis Host）沒有回應。請開啟 VM 主控台，確認客體中已安裝並正在執行 Corvantis Host，然後再試一次。</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>主機傳回錯誤：%1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>無法初始化視訊解碼器。請檢查串流設定後再試一次。</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan 失敗，且沒有可用的相容 HDR 轉譯器。請使用支援的視訊格式重新連線。</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>解碼器視窗在另一台顯示器上開啟。請在你選擇的顯示器上重試顯示設定。</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>控制器滑鼠模式已啟用
長按 Start 以停用</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>選取的顯示器或其原生模式已變更。請在你要使用的顯示器上重試顯示設定。</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>串流視窗開啟前本機顯示器已變更。請在你選擇的顯示器上重新開始。</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>建立串流視窗期間選取的顯示器已變更。請在你選擇的顯示器上再試一次。</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>無法在選取的顯示器上開啟全螢幕：%1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>視窗管理員將串流放到了另一台顯示器上。請在你選擇的顯示器上再試一次；在 Wayland 上，請使用全螢幕或合成器的視窗放置規則。</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>麥克風已靜音</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>原生剪貼簿協商失敗。請重新連線後再試。</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>剪貼簿文字無效或超過 1 MiB。較大的內容請使用「傳送檔案」。</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>正在將剪貼簿傳送到主機…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>已有剪貼簿傳輸正在進行。</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>攝影機已開啟 - Ctrl+Alt+Shift+B：關閉</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>主機剪貼簿已就緒。由於輸入或焦點變更，自動貼上已取消；請使用應用程式的貼上動作。</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>主機剪貼簿已就緒。</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>主機剪貼簿已就緒，但無法傳送貼上按鍵。請使用應用程式的貼上動作。</translation>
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
        <translation>Corvantis Client 無法開啟視窗：找不到 X11 或 Wayland 工作階段，也找不到 DRM 顯示裝置。請在桌面工作階段中啟動，或使用不需要視窗的命令列動作（請參閱 --help）。</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>正在繼續 %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>正在啟動 %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>啟動 %1 失敗：錯誤 %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>請檢查防火牆與連接埠轉送規則中的下列連接埠：%1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>這台電腦的網際網路連線正在封鎖 Corvantis Client。連線至此網路時，透過網際網路串流可能無法運作。</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>提示：</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>按 %1 可中斷工作階段</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>設定期間用戶端螢幕已變更。請重新開始串流以符合新螢幕。</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>啟用搖桿/方向盤轉送後開始串流，以收集裝置診斷資訊。</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>無法使用「文件」資料夾。</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>無法建立診斷報告。</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>無法完成診斷報告。</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>已儲存診斷資訊：%1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Sunshine 認證資訊 – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Sunshine 認證資訊</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>輸入此主機的 Sunshine 網頁 UI 認證資訊</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>儲存認證資訊供下次使用</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>儲存並重試</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>顯示器 %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>已排入佇列</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>正在規劃資料夾</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>正在準備</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>正在傳送</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>正在接收</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>正在儲存 / 驗證</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>正在取消</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>已中斷 — 可繼續</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>完成狀態未確認</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>等待檢查</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已略過</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>剩餘約 %1 秒</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 個傳輸待處理。關閉此面板後它們仍會繼續執行。</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>%1 個傳輸可以繼續。請查看每個傳輸的訊息，必要時恢復檔案或資料夾的存取權；主機的保留期限適用。</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>傳輸與結果在用戶端重新啟動後仍會保留，直到你將其清除。</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>上傳衝突：</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>保留兩者</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>略過既有檔案</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>取代既有檔案</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>頻寬…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>核准已檢查的傳輸</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>全部繼續</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>全部暫停</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>取消待處理項目</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>重試失敗項目</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>清除已完成項目</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>清除記錄…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>目的地：%1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>指定目的地…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>指定來源…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>重試上傳（可能會再建立一份副本）</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>尚無傳輸</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>在已配對的電腦上開啟「檔案」，即可傳送檔案或瀏覽主機檔案。你的傳輸記錄會顯示在這裡。</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>在已配對的電腦上使用「傳送檔案…」新增檔案。</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>要清除傳輸記錄嗎？</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>移除所有非作用中的項目，包括失敗、已取消、已暫停與已中斷的傳輸。已移除的暫停工作將無法繼續。進行中與佇列中的傳輸會繼續，已完成的檔案會保留。無法安全清理的復原資料仍會受到保護；保留的主機資料會正常到期。</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>傳輸頻寬</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>酬載上限，單位 KiB/s（0 = 無限制）。變更會套用至進行中的傳輸。</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>串流時降低</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>指定原始目的地</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>指定原始來源</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>若入口權限已過期，請重新選擇原始目的地資料夾。請保留其中的隱藏復原檔案。繼續時會檢查目錄擁有權與已儲存的內容；其他資料夾無法接手未完成的下載。</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>若入口權限已過期，請重新選擇原始檔案，或輸入其新的本機路徑。繼續時會在傳送前驗證其內容。</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>原始目的地資料夾</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>本機來源路徑</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>瀏覽…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>指定下載目的地</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>指定來源資料夾</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>指定來源檔案</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>為整個已暫停的資料夾更新來源根目錄</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Corvantis Client 有可用的更新：版本 %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>在瀏覽器中開啟</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client 無法在此電腦上開啟網頁瀏覽器。請自行在瀏覽器中開啟此網址：</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>複製網址</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>離峰</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>尖峰</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>無法使用用量計時器。</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>無法取得用量方案。請透過遠端開機進行驗證，以下載今天的時間表。</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>已暫停用量追蹤。</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>工作階段即將結束。可使用點數延長</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>不在配額時段內（EST）</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>下一個：%1，%2（%3）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>剩餘：%1（%2 秒）</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>無法取得剩餘時間</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>總上限：%1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>總上限：--</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>正在擷取每日額度資料...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>將於 %1 秒後重試擷取額度...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>剩餘點數：%1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>點數警告：剩餘點數少於 %1。</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>目前時間（EST）：%1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>無法載入時數額度。請重新整理。</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>正在重新整理 Corvantis 認證資訊…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>登入後，Corvantis 服務仍再次拒絕了每日額度要求。</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>方案回應缺少 JSON 物件</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>方案回應缺少時段定義</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>方案端點未傳回可用的時段</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>離峰（預設）</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>尖峰（預設）</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>預設用量方案</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>方案回應中的時段過多</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>虛擬機器已停止</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>正在關閉虛擬機器</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM 已可連線</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>正在準備虛擬機器</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 已停止。若 AMD GPU 曾被直通，停止 VM 並不會將其歸還給主機應用程式使用。使用主機 GPU 應用程式前，請將主機關機、確認已斷電、等候六分鐘，再啟動遊戲/裸機模式。</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>正在要求立即關閉 %1 的電源，並等待確認。</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>正在要求正常關閉 %1，並等待其作業系統斷電。</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>GPU 直通已啟用，且可連線至客體中的 Corvantis Host 服務。要連線時，請選擇桌面或應用程式。</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>正在檢查 GPU 指派，並等待 VM 中的 Corvantis Host。準備 GPU 期間主機可能會短暫中斷連線。最多可能需要四分鐘。</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>準備 VM 不會開始串流。就緒後再選擇桌面或應用程式。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>停止等待</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>選取的 VM 未在 240 秒內確認關機。再試一次前請檢查其狀態。</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>VM 未在 240 秒內就緒。請檢查 GPU 指派以及 VM 中的 Corvantis Host 服務。VM 可能仍在啟動中。</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>主機出示的憑證與配對時的憑證不同。</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>主機位址不明。請重新整理主機後再試一次。</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>此主機沒有固定的憑證。變更其模式前請先與它配對。</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>主機關機失敗：%1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>驗證失敗。請檢查已儲存的主機認證資訊。</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>無法取得 VM 識別資訊。停止前請重新整理 VM 清單。</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>此主機沒有固定的憑證。停止 VM 前請先與它配對。</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>關機前正在驗證選取的 VM...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>選取的 VM 已消失、遭取代或無法驗證。將不再傳送停止要求。請重新整理 VM 清單。</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>請更新 Corvantis Host 以支援經身分檢查的 VM 停止作業。</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>正在等待選取的 VM 作業系統斷電...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>無法驗證選取的 VM 的電源狀態。停止前請重新整理其狀態。</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>關機回應中斷 — 正在檢查選取的 VM...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>無法停止 VM：%1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>停止 VM 時主機傳回非預期的回應</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>主機未確認選取的 VM 身分。再試一次前請重新整理其狀態。</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM 已停止。若 AMD GPU 曾被直通，要回到主機 GPU 應用程式，需要將主機關機、確認斷電、冷卻六分鐘，再啟動遊戲/裸機模式。</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>無法取得主機身分。準備 VM 前請重新整理主機。</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>VM 身分與 GPU 就緒狀態未驗證。請重新整理 VM 清單；若仍無法取得就緒資訊，請更新 Corvantis Host。</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>此主機沒有固定的憑證。準備 VM 前請先與它配對。</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>正在檢查 VM 的 GPU 就緒狀態...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>主機傳回了無效的 VM 就緒回應。</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>主機身分已變更，或不支援就緒狀態回報。請重新整理主機並更新 Corvantis Host。</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>無法驗證此 VM 的 GPU 就緒狀態。請重新整理 VM 清單，並確認 Corvantis Host 支援個別 VM 的就緒狀態。</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>正在等待主機重新整理此 VM 的 GPU 就緒狀態...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>選取的 VM 已遭取代。請從重新整理後的應用程式清單中重新選取。</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>此主機上沒有可用的實體 GPU。請使用現有的電源控制啟動遊戲/裸機模式，然後重新準備 VM。</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>可以連線 — GPU 直通已啟用</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>GPU 未指派給此 VM。準備此 VM 前，請檢查是哪個 VM 佔用了 GPU。</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>VM 在準備 GPU 期間回報錯誤。</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>正在準備 GPU 直通...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU 已指派 — 正在等待客體連線代理...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU 已指派 — 正在等待 VM 中的 Corvantis Host...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>正在檢查 GPU 擁有權、ROM、韌體與 VM 輔助程式的相容性...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>GPU 預先檢查期間驗證失敗。請檢查已儲存的主機認證資訊。</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>無法完成 GPU 啟動預先檢查。請檢查與主機的連線，並安裝相符的 Corvantis Host VM 支援元件。</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>主機傳回了無效的 GPU 預先檢查回應。</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>GPU 準備遭主機封鎖。</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>GPU 預先檢查期間 VM/主機身分已變更。請重新整理 VM 清單。</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>GPU 預先檢查已通過。此執行中的 VM 需要重新啟動才能掛接 GPU。</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>正在準備 GPU 直通並啟動 VM...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>準備期間主機中斷連線 — 正在等待 VM 就緒...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>已要求準備 VM — 正在等待 GPU 指派與 Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>主機的回應過大。</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>無法完成 GPU 啟動預先檢查：%1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>正在檢查 WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU 無法使用</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU 未檢查</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>加入我們的 Discord 社群</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>新增遊戲電腦</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>客戶入口網站</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>連線測試</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>新增電腦</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>說明、帳戶與工具</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>說明與支援</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>客戶入口網站</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>網路速度測試</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Discord 社群</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>檔案傳輸（%1 個待處理）</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>檔案傳輸</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>確定要結束嗎？</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client 未偵測到可正常運作的硬體加速視訊解碼器。在此設定下，你的串流效能可能會大幅降低。</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>按一下「說明」按鈕，以取得解決此問題的更多資訊。</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>硬體加速無法在 XWayland 上運作。繼續使用 XWayland 可能導致串流效能不佳。請嘗試以 QT_QPA_PLATFORM=wayland 執行，或切換至 X11。</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>按一下「說明」按鈕以取得更多資訊。</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>此版本的 Corvantis Client 未針對你的電腦最佳化。請下載「%1」版本的 Corvantis Client 以獲得最佳串流效能。</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client 偵測到沒有對應設定的控制器：</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>按一下「說明」按鈕，以了解如何設定控制器對應。</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>檔案傳輸：%1 個待處理 — 檢視進度</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>有檔案傳輸等待檢查 — 開啟</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>檔案傳輸：%1 個已暫停或中斷 — 繼續</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>檔案傳輸已完成 — 檢視結果</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>這台電腦已不再就緒。請檢查「遊戲電腦」後再試一次。</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>檔案傳輸：%1 個失敗 — 查看原因</translation>
    </message>
</context>
</TS>
