<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>添加游戏电脑</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>为这台电脑命名（可选）</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>好电脑都值得拥有一个名字。你的叫什么？（完全可选）</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>游戏电脑名称（可选）</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>输入主机电脑的 IP 地址：</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>主机 IP 地址</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>添加主机 IP</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>登录以启动并配对你的游戏电脑</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>除非更改会话时长上限，否则游戏电脑将在 2 小时后自动关机。你可以在账户网站上将上限延长至最多 12 小时。</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>打开账户网站</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>用户名或标识符</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>密码或密钥令牌</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>对 Corvantis Host 使用相同凭据</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Corvantis Host 凭据</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Corvantis Host 用户名</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Corvantis Host 密码</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>在此设备上保存凭据</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>启动并配对</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>改用主机 IP</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>返回自动配对</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>视频解码器</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>自动（推荐）</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>强制软件解码</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>强制硬件解码</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>视频编解码器</translation>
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
        <translation>AV1（实验性）</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>启用 HDR（实验性）</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>串流将支持 HDR，但某些游戏可能需要主机电脑连接 HDR 显示器才能启用 HDR 模式。</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>这台电脑不支持 HDR 串流。</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>启用 YUV 4:4:4（实验性）</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>适合串流桌面和文字较多的游戏，但不推荐用于快节奏游戏。</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>解除码率限制（实验性）</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>为 Sunshine 主机解锁极高的视频码率。仅应在通过以太网局域网连接串流时使用。</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>自动查找本地网络中的电脑（推荐）</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>自动检测被阻止的连接（推荐）</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>串流时显示性能统计</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>串流时显示实时的串流性能信息。</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>串流期间可随时使用 Ctrl+Alt+Shift+S 或 Select+L1+R1+X 切换。</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Steam Link 和 Raspberry Pi 不支持性能叠加层。</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>继续游戏</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>退出游戏</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>为虚拟机准备 GPU 连接</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>连接到虚拟机</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>启动游戏</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>直接启动</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>选择主机后立即启动此应用，跳过应用选择界面。</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>隐藏游戏</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>在应用列表中隐藏此游戏。要访问已隐藏的游戏，请右键单击主机并选择 %1。</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>查看所有应用</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>停止虚拟机</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>强制停止虚拟机</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>所选虚拟机已不可用或其身份已更改。请刷新虚拟机列表并重新选择。</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>已有虚拟机操作正在进行。</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>可以连接 — GPU 直通已启用</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>无法获取虚拟机状态</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>GPU 就绪状态未验证</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU 已分配 — 正在等待客户机连接</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>需要准备 GPU</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>虚拟机尚未准备好连接</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>GPU 直通启用时不可用</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>在线，可以启动</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>虚拟机正在启动</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>虚拟机错误</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>GPU 就绪状态未验证 — 选择以检查</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU 已分配 — 正在等待 Corvantis Host 和连接代理</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>虚拟机正在运行但未启用 GPU 直通 — 选择以准备</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>虚拟机已停止；选择它将启动虚拟机</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>虚拟机占用 GPU 时不可用</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>正在等待虚拟机操作</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>应用正在运行 · 可以继续</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>可以启动</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>可以继续 · GPU 直通已启用</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>可以连接 · GPU 直通已启用</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU 已分配 · 正在等待客户机</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>虚拟机已停止</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>所选应用已不可用。请重新选择。</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>正在运行的应用已变更。请先查看应用列表再重试。</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>所选应用已变更或不再可以启动。请重新选择。</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>这台电脑似乎没有任何应用程序，或者部分应用程序已被隐藏</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>所有应用 / 包括隐藏项</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>你的应用和虚拟机</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>已显示 %1 项</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>确定要退出 %1 吗？所有未保存的进度都将丢失。</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>无法执行应用操作</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>此应用不是虚拟机，无法作为虚拟机启动。</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>无法获取虚拟机身份。请先刷新虚拟机列表再停止它。</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>无法打开重启对话框。请更新或重新安装 Corvantis Client。</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>主机地址未知。请刷新主机后重试。</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>停止虚拟机</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>强制停止虚拟机</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>准备 GPU 直通</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 正在运行但未使用直通 GPU。准备过程将重启虚拟机，并可能中断主机串流。请先保存你的工作。要继续吗？</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>要强制停止 %1 吗？这会立即关闭此虚拟机的电源而不正常关机，如同拔掉电源插头。未保存的工作将会丢失。要继续吗？</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>要停止 %1 吗？此虚拟机中未保存的工作可能会丢失。</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>虚拟机错误</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>没有已保存的凭据</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>此主机没有已保存的 Sunshine 凭据。请在设置的“管理凭据”中保存你的用户名和密码，然后重试。</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>音频设置</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>音频配置</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 环绕声</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 环绕声</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>串流时将主机电脑扬声器静音</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>必须重启当前正在进行的游戏，此设置才能生效</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>当 Corvantis Client 不是活动窗口时将音频流静音</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>当你使用 Alt+Tab 切出串流或单击其他窗口时，将 Corvantis Client 的音频静音。</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>自动配对</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>登录以启动并配对你的游戏电脑</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>用户名或标识符</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>密码或密钥令牌</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>保存凭据以便下次使用</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>启动并配对</translation>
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
        <translation>游戏电脑</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>发生错误 – 请查看消息…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>请输入用户名和密码。</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>正在重试 Corvantis 登录…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API 身份验证（在线控制面板）</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis 配对凭据</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>关机身份验证</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>已保存 %1 的凭据</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>已配对，但保存 %1 失败。请检查凭据存储设置。</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>Corvantis 主机仍在启动，配对超时。请稍等几秒钟后重试。</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>游戏电脑已上线 – 正在配对…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>已配对，但无法保存凭据。请使用“管理凭据”重试。</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>需要 Corvantis 凭据 – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>需要 Corvantis 凭据</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis 用户名</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis 密码</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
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
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>分辨率和 FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>这些是固定的手动串流值。检测到的预设显示的是各显示器的像素尺寸，不会随窗口变化。要在开始串流的显示器上使用自动匹配，请使用电脑的“显示设置”菜单。</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>设置的值超出电脑或网络连接的承受能力时，可能导致延迟、卡顿或错误。开始串流时会在所选显示器上检查解码器支持情况。</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>原生：%1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>原生（不含刘海）：%1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>自定义（%1 FPS）</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>视频码率：</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>视频码率：%1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>连接较慢时请降低码率。提高码率可改善画质。</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>使用默认值（%1 Mbps）</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>显示模式</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>全屏通常性能最佳，但无边框窗口可能更适合 macOS 空间、Alt+Tab、截图工具、屏幕叠加层等功能。</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>无边框窗口</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>（推荐）</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>禁用 V-Sync 可将渲染延迟降到一帧以内，但可能出现明显的画面撕裂</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>帧节奏控制</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>帧节奏控制会延迟过早到达的帧，从而减少微卡顿</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience 未正式支持自定义分辨率，因此不会设置主机的显示分辨率。你需要在游戏中手动设置。</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>客户端或主机电脑不支持的分辨率可能会导致串流错误。</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>输入自定义分辨率：</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>输入自定义帧率：</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>玩网页游戏</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>连接到游戏电脑</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>强制关闭这台游戏电脑（需要确认）。</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>关闭此通知。</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>剩余 %1 分 %2 秒</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>正在后台启动</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>正在准备启动 %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>这台电脑已被移除。请重新选择要启动的电脑。</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 已可以连接。你可以随时结束当前游戏。</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 已离线。请返回游戏电脑列表查看其状态。</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 已在线，但其串流服务器版本不受支持。</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 正在启动 — 等待时可以玩网页游戏。</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>输入你的开机账户以启动 %1。</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 已响应。正在检查串流服务…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>启动监控已停止。连接前请检查电脑状态。</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>正在准备强制关闭 %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>串流服务尚未就绪。请检查电脑后重试。</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>摄像头已关闭。</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>所选摄像头不可用。请在设置中选择摄像头。</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>未找到本地摄像头。</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>正在启动摄像头…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>此摄像头不提供所选的分辨率/帧率。请选择受支持的模式。</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>无法访问摄像头。请检查权限，以及是否有其他应用程序正在使用它。</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>摄像头已断开连接或访问权限已被撤销。</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>摄像头不可用。请在 Linux 主机上启用摄像头直通并重新连接。</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>此主机不提供所选的摄像头模式。</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 正在切换摄像头传输方式…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>摄像头已开启 - %1x%2，最高 %3 FPS · %4 - Ctrl+Alt+Shift+B：关闭</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>摄像头捕获或上传已停止进展。</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>无法配置摄像头会话。</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>默认摄像头</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>摄像头捕获不符合所选的分辨率或格式。</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>摄像头帧超出所选模式的限制。</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>摄像头编码失败。</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>摄像头硬件编码失败。</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>摄像头编码器输出异常。</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>无法启动压缩摄像头流。</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>摄像头直通（Linux 主机）</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>已保存的摄像头（刷新以查看）</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>默认摄像头</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>刷新摄像头</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>串流期间按 Ctrl+Alt+Shift+B 可开启或关闭摄像头。每次会话开始时摄像头均为关闭状态。需要 Qt 6.4+ Multimedia 以及已配置的 Linux 主机虚拟摄像头。如果摄像头提供 H.264/H.265 流则直接使用，否则依次使用硬件 H.264 和 JPEG 兼容方式。摄像头状态会显示所选的路径。更高的模式需要摄像头具备相应能力，并且客户端、主机和网络有足够的吞吐量。</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>摄像头分辨率和帧率</translation>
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
        <translation>不可用</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>必须先关闭主机，才能以裸机模式启动此应用。关机后，请等待 6 分钟再重新启动裸机主机。</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>继续游戏</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>退出游戏</translation>
    </message>
</context>
<context>
    <name>ClassicPcGrid</name>
    <message>
        <source>WEB</source>
        <translation>网页</translation>
    </message>
</context>
<context>
    <name>CliHost</name>
    <message>
        <source>Failed to connect to %1</source>
        <translation>无法连接到 %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>电脑 %1 尚未配对。请先打开 Corvantis Client 进行配对，然后再获取游戏列表。</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>正在建立与电脑的连接...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>正在配对... 请在 %2 上输入“%1”。</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>配对成功</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 已配对</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>已将位于 %2 的电脑 %1 配对为一台独立的电脑：它与 %3 并非同一台电脑，后者保持不变。如果 %3 已不存在，请在 Corvantis Client 中将其删除。</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>正在建立与电脑的连接...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>正在退出应用...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>找不到应用程序 %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>正在建立与电脑的连接...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>正在加载应用列表...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>确定要退出 %1 吗？所有未保存的进度都将丢失。</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>电脑 %1 尚未配对。请先打开 Corvantis Client 进行配对，然后再开始串流。</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>退出应用失败，原因：%1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>%1 的身份已更改：它出示的证书已不是配对时的证书。如果它已重新安装，请使用 &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; 重新配对，并在主机上输入该 PIN；否则请在 Corvantis Client 中将其删除。</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 未在 %2 上应答：位于该地址的电脑是列表中的另一台电脑 %3。如果 %1 已不存在，请在 Corvantis Client 中将其删除。</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 现在使用的 ID 无法用来命名此客户端为其保存的数据，因此其记录保持不变。</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>位于 %1 的电脑以列表中另一台电脑 %2 的身份应答，因此未添加该电脑，%2 保持不变。每台电脑都需要有自己的身份：请检查位于 %1 的电脑上的主机软件，然后重新配对。</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 现在以列表中另一台电脑 %2 的身份应答，因此两条记录均保持不变。每台电脑都需要有自己的身份：请检查 %1 上的主机软件，然后重新配对。</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>位于 %1 的电脑以 %2 的身份应答，但它是另一台电脑，因此未对其进行任何配对，%2 保持不变。每台电脑都需要有自己的身份：请检查位于 %1 的电脑上的主机软件，然后重新配对。</translation>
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
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>已配对</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>未配对</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>名称：%1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>状态：%1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>当前地址：%1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID：%1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>本地地址：%1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>远程地址：%1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6 地址：%1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>手动地址：%1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC 地址：%1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>配对状态：%1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>正在运行的游戏 ID：%1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS 端口：%1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>无法发起系统关机。</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>所选电脑无效。</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>这台电脑当前离线。</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>这台电脑不支持主机关机。</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>这台电脑没有可访问的地址。</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>缺少主机证书。请先与这台电脑配对，然后重试。</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>主机关机需要已保存的这台电脑的 Sunshine 凭据。请使用“管理凭据”保存凭据后重试。</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>关机未得到确认：%1 没有响应。它可能已经关闭，或者无法从此网络访问。</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>身份已更改</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>身份冲突</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>正在保存…</translation>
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
        <translation>请输入 %1 到 %2 之间的整数。</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>确定要移除“%1”吗？</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>此电脑位于 %1（%2）。</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>这台电脑已不可用。请取消并重新选择。</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>为此客户端设备和这台电脑选择显示设置。自动匹配会使用你开始串流时所在的屏幕，并以 60 Hz / 60 FPS 运行。每次串流前都会重新检查，游戏过程中不会检查。</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>这是一个经代理的虚拟机应用程序。要自动匹配其显示，请与该虚拟机自己的主机条目配对，并在那里使用“显示设置”。物理游戏电脑的显示不会被更改。对于此连接，请手动设置客户机显示和客户端分辨率。</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>无法以原生像素模式识别当前显示器。请检查显示器连接后重试自动匹配，或选择手动设置。</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>手动设置会保留客户端设置中的分辨率和 FPS。请在主机上打开操作系统的显示设置，选择用于串流的显示器（Windows 上为 VDD），并选择相同的分辨率。建议先从 60 Hz 和 60 FPS 开始。之后可以通过电脑的“显示设置”菜单更改此选择。</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>正在使用你的手动串流设置。</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>正在检查所选电脑，然后应用 %1 × %2 @ 60 Hz…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>主机不支持你屏幕的 %1 × %2 @ 60 Hz 分辨率。请在下方选择受支持的分辨率（宽高比最接近的排在前面），或在显示设置和客户端设置中手动设置两端。</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>客户端和主机已匹配为 %1 × %2，60 Hz / 60 FPS。</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>在等待主机请求期间，客户端显示器发生了变化。主机模式可能已经更改。请检查，或针对上方显示的显示器重试自动匹配。</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>客户端显示器已变化。自动匹配将使用上方显示的显示器；请重试以检查其支持的模式。</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>需要已配对且证书已验证的主机连接。使用自动匹配前，请先与这台电脑配对。</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>正在应用并验证主机显示模式…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>正在检查所选主机显示器支持的模式…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>显示更改未得到确认，可能已经生效。重试前请检查主机的显示设置，或使用客户端手动设置继续。</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>此主机未提供经过验证的显示模式列表。请更新到支持显示匹配的主机，或使用手动设置：在主机的显示设置中选择串流显示器，然后在客户端设置中设置相同的分辨率和 60 FPS。</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>此主机未提供兼容的显示模式列表。请将主机更新到支持显示匹配的版本，或使用手动设置：在主机的显示设置中选择串流显示器，然后在客户端设置中设置相同的分辨率和 60 FPS。</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>显示响应与所选主机不匹配。不会自动开始串流。</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>主机无法匹配此显示器。请使用手动设置，或在主机空闲时重试。</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>自动显示控制不可用。请手动配置主机显示和客户端分辨率。</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>主机返回的显示器标识信息不完整。请使用手动设置。</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>主机未确认所请求的分辨率和刷新率。请手动检查其显示设置。</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>主机返回了无效的模式列表。</translation>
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
        <translation>显示设置</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>显示器 %1：原生 %2 × %3 像素。自动默认值：60 Hz / 60 FPS。</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>显示器 %1：无法获取原生像素模式。请使用手动设置，或检查显示器连接后重试。</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>为此屏幕和电脑记住设置</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>主机显示器可能会短暂黑屏。主机已接受的模式更改无法通过现在取消来撤销。</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>自动匹配（推荐）</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>手动设置</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>使用所选的受支持分辨率</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>对这台电脑使用手动设置</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>重试自动匹配</translation>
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
        <translation>无法清除本地下载状态；请先恢复对其目标位置的访问。</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>无法清除已保存的传输历史记录。</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>传输队列上限</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>没有可清除的非活动历史记录。正在进行和排队中的传输会被保留。</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>无法保存清除历史记录的操作。清除前请恢复客户端的存储访问。</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>已清除 %1 个非活动条目。正在进行和排队中的传输将继续；已完成的文件会被保留。</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>检查：%1 个新文件，%2 个保留两者的副本，%3 个跳过，%4 个替换，%5 个文件夹。</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>主机身份或配对已更改。请重新选择目标主机。</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>客户端已关闭。保留的主机会话将自动过期。</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>已达到传输队列上限。请先清除已完成的条目再添加。</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>所选主机不可用或已不再配对。</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>在授予文件访问权限期间，所选主机发生了变化。请重新选择。</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>文件选择</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>主机不可用或未配对。</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>正在读取已授权的主机文件夹…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>主机身份已更改；请先刷新再下载。</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>请选择一个已存在的本地目标文件夹。</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 个条目。已省略 %2 个不受支持的条目。</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>正在显示一页条目；请使用“下一页”继续。</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>选择文件夹期间主机身份发生了变化。</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>文件夹不完整或超出限制；请单独选择受支持的文件。</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>主机文件夹清单无效或不可移植。</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>无法保存完整的下载计划。请恢复存储并重启客户端。</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>文件夹下载已加入队列。</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>正在等待取消保留的主机数据…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>已在本地取消。任何未确认的主机会话将自动过期。</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>已在上传前暂停。</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>正在重试待处理的取消操作…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>正在等待继续…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>无法继续：主机不可用或配对已更改。</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>主机身份已更改；请刷新主机文件。</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>无法重试：主机不可用或配对已更改。请重新选择目标主机。</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>源位置已更新。继续时将验证原始内容。</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>文件夹访问权限已更新。继续时将验证之前已开始的文件。</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>目标位置访问权限已更新。继续前将验证原始暂存区、目录所有权和内容。</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>无法保存传输恢复状态。请恢复本地存储和权限，然后重启客户端。</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>无法创建传输历史记录目录。</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>无法锁定传输历史记录；可能有另一个客户端正在使用。</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>无法打开传输历史记录锁。</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>无法读取待处理的历史记录清理。</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>待处理的历史记录清理无效；请保留其恢复数据。</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>已清除的传输标识无效。</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>无法恢复文件夹计划。</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>已保存的文件夹计划无效。</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>文件夹计划标识无效。</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>无法还原文件夹计划。</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>无法提交已恢复的文件夹计划。</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>已保存的传输队列超出上限。</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>取消操作被中断。继续时将重试取消，而不是上传。</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>无法确定上次上传是否完成。重试前请检查目标位置。</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>传输已恢复。继续时将检查主机和源的访问权限。</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>文件夹包含不受支持或保留的文件名。</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>不支持包含链接或特殊文件的文件夹。</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>文件夹超出 4096 项、32 层或路径长度的限制。</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>已达到传输队列上限。</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>无法保存完整的文件夹计划。未发送任何文件夹数据。</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>无法完成文件夹计划的保存。</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>此文件夹太大，无法一次传输：其 %1 个项目所需的记录超过客户端为一个文件夹可记录的 %2 MiB。请逐个传输其子文件夹。</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>某个传输过大，无法保存，重启后将不会恢复。</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>部分已保存的传输无法读取，因此未显示。</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>已恢复经过验证的本地完成状态。</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>下载已取消。</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>已创建本地文件夹。</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>已跳过现有的本地文件。</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>正在准备不可变的主机下载快照…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>已下载并通过校验和验证。</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>下载快照已过期或已被释放。请刷新主机文件并重新选择下载。</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>下载快照标识已更改。</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>下载数据块无效。</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>正在接收经过验证的快照…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>下载已完成并已验证。</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>客户端已关闭。保留的主机会话将自动过期。</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>正在上传…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>正在上传到较旧的主机；无法进行存储验证。</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>主机正在保存并验证文件…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>传输超时，网络无进展。</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>主机证书已更改。请检查主机并重新配对。</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>主机响应过大。</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>已暂停。继续时将检查主机已接收的偏移量。</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>已在本地取消；无法验证主机端的取消。</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>已在本地停止；无法验证主机端的取消。保留的数据将会过期。</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>已取消。主机可能已保存此文件；重试前请检查。</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>无法建立固定的主机连接。请检查网络连接和配对。</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>无法保存传输恢复状态。继续前请恢复本地存储并重启客户端。</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>已在本地取消。未确认的主机数据将会过期。</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>文件超出协议字节计数器的精确范围。</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>正在检查保留的主机传输…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>无法读取所选文件夹。</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>无法读取所选的常规文件。</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>正在检查主机上传设置…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>上传文件夹需要更新主机。</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>主机已不再支持此传输会话。重新开始前请检查目标位置。</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>主机配置的文件夹（旧版主机）</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>正在准备文件校验和…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>主机拒绝了请求（%1）：%2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>上传失败（HTTP %1）：%2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>主机未返回有效的上传设置。请检查配对并更新主机。</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>主机已禁用文件传输。请在 Web UI 中启用后重启。</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>文件超出主机的上传大小限制（%1 MiB）。</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>上传检查和冲突控制需要更新主机。</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>主机数据块大小无效。</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>读取源文件失败。</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>准备上传期间源文件变大了。</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>准备上传期间源文件发生了变化。请保存后重试。</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>源内容已更改。请恢复原始文件以继续，或取消此传输并重新选择。</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>检查：%1。等待你的批准。</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>无法检查上传：%1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>传输会话已过期或主机已重启。作为新上传重试前，请检查目标位置。</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>传输会话响应无效。请继续以检查主机状态。</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>主机文件夹元数据与所选项目不匹配。</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>主机传输元数据与源不匹配。未再发送更多数据。</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>已取消；主机已删除未完成的上传。</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>已跳过现有文件；未进行替换。</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>主机未返回保存的文件名。</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>已在主机上创建并记录文件夹。</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>已上传并通过校验和验证。已确认主机的完成回执。</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>主机传输状态为 %1。重试将开始新的上传。</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>主机会话状态异常。请继续以检查状态。</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>主机传输偏移量无效。</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>主机未确认收到完整的数据块。请继续以检查状态。</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>继续前请恢复原始源文件。</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>继续前正在验证原始源…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>已在本地停止；主机端的取消未得到确认。其保留的会话将会过期。</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>传输中断：%1。继续时将先检查主机状态。</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>源已更改或已无法读取。继续前请恢复原始文件。</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>无法读取源文件。继续前请恢复访问权限。</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>主机拒绝了上传。</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>主机未确认上传已完成。重试前请检查其目标位置。</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>主机校验和不匹配。重试前请检查目标位置和源。</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>已上传并通过校验和验证。</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>已上传。旧版主机不会验证存储的内容；请更新主机以启用验证。</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation>主机可能已保存该文件；重试前请检查。</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>主机的回复无效</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>此主机不提供文件传输。需要在 Web UI 中启用文件传输的 Corvantis Host。</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>主机未说明原因</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>网页游戏</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>在电脑启动或完成 GPU 恢复期间，可以在这里玩些小游戏。</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>网页游戏不可用</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>正在寻找你的下一款游戏</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>正在加载游戏库…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>网页游戏</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>在此设备上运行</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>网页渲染器已停止。请重新打开游戏再试。</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>等待时玩个游戏吧</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>此游戏的地址无效或缺失。</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>未安装网页引擎。请选择安装方式：</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>此版本的 Corvantis Client 不包含游戏支持。</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>正在安装...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>通过软件包管理器安装</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>正在安装...（可能会要求输入密码）</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>下载运行时（自动）</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>正在下载游戏支持运行时...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>有 %1 个游戏可用</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ 关闭游戏</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>无法加载此游戏。</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>正在加载游戏…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>无法加载此游戏</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>返回游戏</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>手柄映射</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>手柄设置</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>交换手柄的 A/B 和 X/Y 按钮</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>将手柄切换为 Nintendo 风格的按钮布局</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>强制 1 号手柄始终保持连接</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>即使这台电脑实际上没有连接任何手柄，也强制让一个手柄始终保持与主机的连接。</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>仅在串流不支持启动后再连接手柄的游戏时启用此选项。</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>按住“Start”按钮以启用手柄鼠标控制</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Corvantis Client 在后台时也处理手柄输入</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>允许 Corvantis Client 在不是当前焦点窗口时也能捕获手柄输入</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>转发摇杆和方向盘（预览）</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>标准摇杆/方向盘力反馈</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>将独立滑块踏板映射为刹车和油门</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>适用于 DirectInput Slider 0/1 踏板轴：将 Slider 0 映射到 Linux ABS_BRAKE，将 Slider 1 映射到 Linux ABS_GAS。当独立的 PXN 踏板显示为滑块时启用。更改此设置后请开始新的串流。</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>需要配套的 Linux 主机。将在下一次串流时生效。请在游戏中绑定轴和按钮。硬件兼容性仍在测试中。下方的诊断信息会保留最近一次串流的样本。</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>摇杆和方向盘诊断</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>导出设备诊断信息</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>网页游戏</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>挑一款小游戏吧 — 你的电脑会在后台继续启动。</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>高 GPU 负载演示</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>此 WebGL/WebGPU 演示在这台电脑的 GPU 上运行。它可能需要高端 GPU，在你的本地设备上可能运行不流畅，甚至无法运行。</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>为获得最佳体验，请在游戏电脑上安装 Corvantis Client 并在那里启动网页游戏，然后将游戏电脑串流到此设备。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>在此设备上继续</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>要强制关闭这台游戏电脑吗？</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>强制关闭电脑</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>此条目不是具备服务商电源控制的直连裸机电脑。未发送任何命令。</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>所选电脑已被移除，或其电源控制信息已更改。未发送任何命令。</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>电脑：%1
地址：%2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>强制关机会立即切断整台裸机游戏电脑的电源，包括所有正在运行的虚拟机。未保存的工作将会丢失，并且可能损坏文件系统或操作系统。</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>请尽可能使用普通的“关闭电脑”。如果启动过程在操作系统加载完成前卡住，则可能需要强制关机。</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>输入这台电脑的控制面板账户以发送已确认的强制关机命令。这与启动游戏电脑所用的凭据相同。</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>正在发送强制关机命令… 正在等待服务商确认。</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>正在验证身份并检查所选的裸机电脑…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>控制面板用户名</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>控制面板密码</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>强制关机</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>继续启动</translation>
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
        <translation>电脑或安全电源控制地址无效。未发送任何命令。</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>已取消强制关机。未发送任何命令。电脑可能仍在启动。</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>电源控制响应过大。请在控制面板中查看电脑的电源状态。</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>网络或 TLS 错误</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>强制关机未得到确认（%1）。电脑仍可能会关机。重试前请查看控制面板。</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>电源控制登录失败（%1）。请检查你的控制面板凭据。未发送任何命令。</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>电源控制登录未被接受。未发送任何命令。</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>无法通过此账户确定唯一一台与所选地址和系统 ID 匹配的裸机电脑。未发送任何命令。请检查电脑的公网地址和控制面板账户。</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>强制关机请求已被接受。这并不代表电脑已关闭。再次启动前请查看控制面板。</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>服务商未确认强制关机。重试前请在控制面板中查看电脑的电源状态。</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>未收到确认。电脑仍可能会关机。重试前请查看控制面板。</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>电源控制身份验证超时。未发送强制关机命令。</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>网页游戏</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> 已在线 — 单击电脑即可连接</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>主机设置</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>为串流优化游戏设置</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>结束串流后退出主机电脑上的应用</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>结束串流时将关闭你正在串流的应用或游戏。所有未保存的进度都将丢失！</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>关闭电脑</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>要关闭 %1 吗？这将结束该电脑上所有进行中的串流。</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>要关闭这台电脑吗？这将结束所有进行中的串流。</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>正在向 %1 发送关机请求…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>正在发送关机请求…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>正在关机</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>已请求关机</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>关机命令已被接受。</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>关机未确认</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>关机失败</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>无法发起系统关机。</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>没有可关机的近期活动主机</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>当前会话不支持主机关机</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>主机关机需要已保存的这台电脑的 Sunshine 凭据。请更新主机设置以保存凭据，然后重试。</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>无法保存 Sunshine 凭据。请重试。</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>关机命令已被接受。3 秒后关闭...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>无法发起系统关机。请检查主机权限后重试。</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>关闭主机</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>保持运行</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>退出 Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>你已连接到 %1（%2）。要在退出 Corvantis 前关闭主机吗？</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>你已连接到 %1。要在退出 Corvantis 前关闭主机吗？</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>你已连接到 %1 主机。要在退出 Corvantis 前关闭主机吗？</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>要在退出 Corvantis 前关闭主机吗？</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>请输入用户名和密码。</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>如果让主机保持运行，会话时长和计费将持续到主机关闭为止。</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>正在发送关机请求...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>更新凭据</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>已使用 Sunshine 凭据执行此次关机，但无法保存以供下次使用。</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>输入设置</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Ctrl+Alt+Shift+V 使用主机原生剪贴板</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>推荐用于桌面应用程序。旧版主机使用旧版文本输入。在新版主机上如需明确使用旧版文本输入，请禁用此选项。</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>主机粘贴操作</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V（终端）</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>针对远程桌面而非游戏优化鼠标</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>启用后无需捕获客户端鼠标光标即可实现无缝鼠标控制。非常适合远程桌面使用，但在大多数游戏中无法正常工作。</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>串流时可以使用 Ctrl+Alt+Shift+M 切换此功能。</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>注意：由于 GeForce Experience 中的一个缺陷，如果主机电脑有多台显示器，此选项可能无法正常工作。</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>捕获系统键盘快捷键</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>启用后可在串流时捕获系统级键盘快捷键（如 Alt+Tab），这些快捷键通常由客户端操作系统处理。</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>注意：某些键盘快捷键（如 Windows 上的 Ctrl+Alt+Del）无法被任何应用程序拦截，包括 Corvantis Client。</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>全屏时</translation>
    </message>
    <message>
        <source>always</source>
        <translation>始终</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>将触摸屏用作虚拟触控板</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>勾选后，触摸屏的行为类似触控板。取消勾选后，触摸屏将直接控制鼠标指针。</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>交换鼠标左右键</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>反转鼠标滚动方向</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>界面设置</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>界面主题</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>现代</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>重启 Corvantis Client 以应用所选主题。</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>经典是原始界面。现代使用海军蓝与薄荷绿配色的仪表板。主题更改将在重启后生效。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>界面显示模式</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>显示连接质量警告</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>单击电脑时显示凭据配对选项</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>启用后，单击未配对的电脑会打开选项对话框，让你选择 PIN 或用户名/密码。</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>显示配置警告</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence 集成</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>更新你的 Discord 状态，显示你正在串流的游戏名称。</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>串流时保持显示器唤醒</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>串流时防止屏幕保护程序启动或显示器进入睡眠。</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>设置本地加密密码</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>创建本地加密密码，以便在此设备上安全存储 API 凭据。这不是你的账户密码。</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>输入加密密码</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>确认加密密码</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>在此设备上记住</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>目录不存在：%1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>正在登录并连接…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>管理凭据 – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>管理凭据</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>用户名和密码为必填项。</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>缺少主机标识符。</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>保存凭据需要加密密码。</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>保存凭据失败。</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>无法清除凭据。</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>已清除</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API 身份验证（在线控制面板）</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis 配对凭据</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>关机身份验证</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation>（缺失）</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>麦克风（Sonobus）</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>启用麦克风（Sonobus）</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>适用于所有主机。</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>停止测试麦克风</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>测试麦克风</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>无法开始麦克风测试。</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>高级麦克风设置</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>已启动 Sonobus。</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>未找到 Sonobus。请安装它，或将其放在 Corvantis Client 所在目录中。</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>电脑正在启动 — 剩余 %1 分 %2 秒</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>正在准备虚拟机</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>正在恢复桌面图形</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>虚拟机需要独占使用显卡。 </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>显卡正在交还给桌面。 </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>计算机将重新启动 — 大约需要 %1 分钟。</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>正在准备重新启动 %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>已接受重新启动 — 应用将自动启动</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>正在准备重新启动...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>计算机正在启动 — 应用将自动启动</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>重新启动完成 — 计算机正在启动</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>正在切换图形模式 — 剩余 %1 分 %2 秒</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>计算机正在启动。一旦重新上线，应用将自动启动。</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>计算机已关机，正在冷却。请保持此窗口打开 — 游戏将自动启动。</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>取消重新启动？</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>计算机已经关机。如果现在取消，您需要手动重新启动计算机。确定吗？</translation>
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
        <translation>取消重新启动</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>没有进行中的传输</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 个待处理</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>等待检查</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 个已暂停或中断</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>最近活动</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>传输</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>查看进度  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>查看传输  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 个失败</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>虚拟机</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>准备虚拟机</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>打开应用</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · 已隐藏</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>%1 的更多操作</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>检查中</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>兼容性</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>需要配对</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>正在检查这台电脑是否可用</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>离线 · 可使用电源和连接选项</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>此客户端不支持该主机版本</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>与这台电脑配对以进行连接</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>已配对且可用 · 有应用正在运行</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>已配对且可用</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>正在检查状态…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>兼容性问题</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>需要配对</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>在线 · 已配对</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>上次会话：%1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>上次会话：已连接</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>此设备上没有串流会话记录</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>%1 的更多操作</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>上次使用的电脑</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>你的游戏电脑</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>显示设置</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>电脑选项</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>身份冲突</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>以列表中另一台电脑的身份应答</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>不再以自己的证书应答</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>身份已更改</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>你的电脑</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>添加你的游戏电脑</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>登录 Halvenor，或连接到你自己的主机。</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ 添加游戏电脑</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>检查兼容性</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>打开电脑  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>配对电脑</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>启动电脑</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>电脑选项</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>发送文件…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>浏览主机文件…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>游戏电脑</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>帮助和支持</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>客户门户</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>网页游戏</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>传输</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 个待处理</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>编解码器</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>已保存的偏好设置</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>串流设置</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>为下次串流保存的设置</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>串流偏好设置</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>调整偏好设置  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client 正在测试你的网络连接，以确定是否有必需的端口被阻止。</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>这可能需要几秒钟…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>无法执行网络测试，因为这台电脑无法访问任何 Corvantis Client 连接测试服务器。请检查你的互联网连接或稍后重试。</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>此网络似乎没有阻止 Corvantis Client。如果仍然无法连接，请检查电脑的防火墙设置。</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>如果你要通过互联网串流，请在游戏电脑上安装 Internet Hosting Tool，并运行其中的 Internet Streaming Tester 来检查游戏电脑的互联网连接。</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>你电脑当前的网络连接似乎正在阻止 Corvantis Client。连接到此网络时，通过互联网串流可能无法正常工作。</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>以下网络端口被阻止：</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>此主机没有固定的证书。关机前请先与其配对。</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>请求关机时 Sunshine 返回了意外的响应。</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>无法访问 Sunshine；假定主机已离线。3 秒后关闭...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>关机请求超时。主机可能已离线。3 秒后关闭...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Sunshine 身份验证失败。请检查主机凭据和权限。</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>关机命令已被接受。</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>无法发起系统关机。</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>主机身份已更改：它出示的证书已不是配对时的证书。请使用 PIN 重新配对，或将其删除。</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>此主机没有固定的证书。请先与其配对。</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>配对已取消</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>缺少音频采集设备。重新安装 GeForce Experience 应可解决此错误。</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>主机的响应大于 %1 MiB。</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>主机返回了重定向（HTTP %1），不会跟随该重定向。</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>与 %1 配对</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>登录并连接</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>使用 PIN 配对（经典）</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>开始 PIN 配对</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>电脑状态：%1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>启动游戏电脑</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>关闭电脑</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>查看所有应用</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>发送文件…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>浏览主机文件…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>显示设置…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>测试网络</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>重命名电脑</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>删除电脑</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>查看详细信息</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>管理凭据</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>使用用户名/密码配对</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>强制关闭电脑…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>清除已保存的凭据</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>身份已更改</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>使用 PIN 重新配对</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>身份冲突</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>拖放文件或文件夹以上传</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>游戏电脑</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>所选主机已不可用。</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>此版本的 Corvantis Client 不支持 %1 上的 GeForce Experience 版本。你必须更新 Corvantis Client 才能从 %1 进行串流。</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>正在检查主机状态</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>在线，可以串流</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>在线，需要配对</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>游戏电脑</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>无法连接到指定的电脑。</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>这台电脑的互联网连接正在阻止 Corvantis Client。连接到此网络时，通过互联网串流可能无法正常工作。</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>单击“帮助”按钮查看可能的解决方案。</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>正在本地网络中搜索兼容的主机...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>要连接到你的游戏电脑，请单击顶部的“+”符号。</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>请在主机电脑上输入 %1。配对完成后此对话框将关闭。</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>如果你的主机电脑运行的是 Corvantis，请打开 Corvantis Web UI 输入 PIN。</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>模拟错误</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>无法打开 %1 的应用程序。请重试；如果仍然失败，请重启 Corvantis Client。</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>%1 上没有游戏电脑响应。</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 已不再与此计算机配对。请重新配对以打开其应用程序。</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>与 %1 的连接已断开。请检查它是否已开机并已连接到网络，然后重新打开。</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>正在连接到 %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>以列表中另一台电脑的身份应答</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 是 %2 的地址，但该电脑出示的证书已不是配对时的证书。如果 %2 已重新安装，请在其卡片上使用 PIN 重新配对。如果现在是另一台电脑使用此地址，请删除 %2 的卡片，然后重新添加该地址。</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>不再以自己的证书应答</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>配对失败：用户名或密码无效。请检查你的凭据后重试。</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>配对失败（HTTP %1）。请重试。</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience 返回错误：%1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>配对失败。请在主机就绪后重试。</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>此 Sunshine 主机不支持用户名/密码身份验证。请在主机的 Sunshine 配置中启用 &apos;AuthMethod = SQLITE&apos;，或使用手动配对。</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>配对失败：无法访问主机。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>配对失败：Sunshine 仍在启动。请稍等几秒钟后重试。</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation>（错误 %1）</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>电脑上的 PIN 不匹配。请重试。</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>主机电脑上仍有之前的会话在运行，无法配对。请退出正在运行的游戏或重启主机电脑，然后重新配对。</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>配对失败。请重试。</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>已有另一个配对操作正在进行。</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>正在运行的应用已变更。请先查看应用列表再重试。</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>正在运行的游戏不是由这台电脑启动的。你必须在主机电脑上手动退出游戏，或使用最初启动该游戏的设备。</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>无法退出正在运行的应用。请重试。</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>文件选择器不可用。</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>文件选择器失败：父窗口不可用。</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>文件选择器失败：无法监听门户响应。</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>文件选择器失败：%1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>文件选择器失败：门户响应无效。</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>桌面文件选择器无法完成请求。</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>桌面文件选择器返回的文件过多。</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>文件选择器失败：未选择文件。</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>桌面文件选择器返回了非本地文件。请选择本地文件或已挂载的文件夹。</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>桌面文件选择器返回了无效的本地路径。</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>拖放文件的门户令牌无效。</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>无法访问拖放的文件：%1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>拖放的文件列表无效。</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>门户返回了非本地文件路径。</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>请等待强制关机请求完成后再启动电脑。</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>正在启动… 剩余 5 分 30 秒</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>正在启动… 剩余 %1 分 %2 秒</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>开机请求已被接受</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>自动配对账户</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>API 用户名</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>API 密码</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Corvantis 凭据</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis 用户名</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis 密码</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>重试 Corvantis 登录</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>无法保存凭据。本次登录可以继续，但重启客户端后需要重新输入。</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>远程开机（API）</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>启用远程开机</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>自动配对后自动打开应用</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>启动已保存的游戏电脑时会显示“可以连接”通知，因此网页游戏不会被打断。</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>记录远程开机诊断日志（已脱敏）</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>每台主机的设置（虚拟机 ID、模式、裸机）由你的服务或高级工具自动配置。</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>默认显示每日用量叠加层</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>每次开始串流时，自动显示 Corvantis 每日配额的剩余时间。</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>你仍可随时使用 Ctrl+Alt+Shift+Y 切换显示。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>压缩摄像头捕获已停止。重试时将使用解码后的捕获路径。</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>主机摄像头确认无效。</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>摄像头上传失败。请检查 Linux 主机的摄像头设置和连接。</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>主机摄像头正被另一个会话使用。</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>主机摄像头不可用。请检查 v4l2loopback 和权限，并关闭占用旧摄像头格式的应用。</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>摄像头上传容量已超出。</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>摄像头上传失败。</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>硬件摄像头帧准备失败。</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>硬件摄像头上传失败。</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>摄像头硬件编码失败。</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>硬件摄像头输出无效。</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>硬件摄像头配置无效。</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>硬件摄像头参数集无效。</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>硬件编码器未提供受支持的 Annex-B 摄像头流。</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>硬件摄像头输出超出了其有限队列。</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>剪贴板传输未完成。未发送粘贴；请在主机就绪后重试。</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>主机拒绝了此次剪贴板传输。未发送粘贴。</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>主机桌面剪贴板不可用。请检查桌面会话后重试。</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>此主机会话无法使用原生剪贴板。可以在输入设置中选择旧版文本输入。</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>剪贴板传输已取消。</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>剪贴板传输需要已配对的安全主机连接。</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>剪贴板文本无效或超过 1 MiB。</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>主机的剪贴板确认无效。未发送粘贴。</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>剪贴板传输失败。未发送粘贴。</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>本地剪贴板中没有文本。请使用“发送文件”传输文件。</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>需要已保存的 Corvantis API 凭据才能加载每日额度。</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>刷新额度失败：Corvantis 账户未返回虚拟机标识符。</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>刷新额度失败：%1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>无法开始剪贴板传输。未发送粘贴；请重试。</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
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
        <translation>正在退出 %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>主机文件</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>保存到：</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>现有的本地目标文件夹</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>选择下载目标位置</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>本地冲突：</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>保留两者</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>跳过现有文件</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>替换现有文件</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>仅显示主机配置的下载区域。Alt+L 编辑本地目标位置；Alt+D 下载所选条目。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>登录失败次数过多。请等待 24 小时后重试。</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>凭据无效</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>请求过于频繁。请稍后重试。</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>请求超时</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>身份验证失败</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>身份验证失败（HTTP %1）</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>远程开机</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>输入你的账户以开启这台游戏电脑</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>用户名或标识符</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>密码或密钥令牌</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>保存凭据以便下次使用</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>开机</translation>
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
        <translation>输入这台电脑的新名称：</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>请至少选择一个文件。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>选择要上传到 %1 的本地文件或文件夹：</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>清除所选文件</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/path/to/file（每行一个）</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>选择要上传的文件</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>文件夹…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>选择要上传的文件夹</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>选择文件或文件夹，或将其拖放到已配对的电脑上。文件夹会保留其结构。按 Ctrl+Enter 上传。</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>添加此文件夹</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>添加所选项</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>已选择：1 个文件</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>已选择：%1 个文件</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>由于你选择了在没有 GPU 支持的情况下强制使用 AV1，正在使用软件解码。这可能导致串流性能不佳。</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>你的主机软件或 GPU 不支持 AV1 编码。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>由于你选择了在没有 GPU 支持的情况下强制使用 HEVC，正在使用软件解码。这可能导致串流性能不佳。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>你的主机电脑不支持 HEVC 编码。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>由于你选择了在没有 GPU 支持的情况下强制使用 H.264，正在使用软件解码。这可能导致串流性能不佳。</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>你的主机电脑和客户端电脑支持的视频编解码器不一致。这可能导致串流性能不佳。</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>你的客户端 GPU 不支持 H.264 解码。这可能导致串流性能不佳。</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>H.264 编解码器不支持 HDR。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>这台电脑的 GPU 不支持用于 HDR 串流的 10 位 HEVC 或 AV1 解码。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>你的主机电脑不支持 HDR 串流。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>由于你选择了在没有 GPU 支持的情况下强制使用 HDR，正在使用软件解码。这可能导致串流性能不佳。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>这台电脑的 GPU 不支持用于 HDR 串流的 AV1 Main10 解码。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>这台电脑的 GPU 不支持用于 HDR 串流的 HEVC Main10 解码。</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>你的主机电脑和客户端电脑支持的 HDR 视频编解码器不一致。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>你的主机电脑不支持 YUV 4:4:4 串流。</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>你的主机电脑不支持使用所选视频编解码器进行 YUV 4:4:4 串流。</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>由于你选择了在没有 GPU 支持的情况下强制使用 YUV 4:4:4，正在使用软件解码。这可能导致串流性能不佳。</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>这台电脑的 GPU 不支持所选视频编解码器的 YUV 4:4:4 解码。</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>当前音频设备不支持你所选的环绕声设置。</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>无法打开音频设备。本次会话期间音频将不可用。</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>此版本的 Corvantis Client 不支持 %1 上的 GeForce Experience 版本。你必须更新 Corvantis Client 才能从 %1 进行串流。</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>你选择启用远程桌面鼠标模式，这可能会在游戏中引发问题。</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>你选择强制使用软件解码，这可能导致串流性能不佳。</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>4K 串流需要 GeForce Experience 3.0 或更高版本。</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>已连接的某个手柄没有映射，将无法使用。请访问帮助页面解决此问题。</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>你的主机电脑的 GPU 不支持超过 4K 的串流分辨率。</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>H.264 编解码器不支持超过 4K 的视频分辨率。</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>你选择的编解码器与强制硬件解码设置不兼容。这台电脑的 GPU 不支持解码你所选的编解码器。</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>这台电脑的 GPU 缺少硬件解码支持，无法满足你强制硬件解码的选择。</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>所选的本地显示器已变化或不可用。请在你想使用的显示器上重新开始。</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>未从主机接收到视频。</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>请检查防火墙和端口转发规则中的以下端口：%1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>你的网络连接状况不佳。请降低视频码率设置，或尝试使用更快的连接。</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>开始串流时主机电脑出现问题。</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>请确保主机电脑上没有打开任何受 DRM 保护的内容。你也可以尝试重启主机电脑。</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>主机电脑报告了严重的视频编码错误。</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>请尝试禁用 HDR 模式、更改串流分辨率，或更改主机电脑的显示分辨率。</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>连接已终止</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>错误代码：%1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>与电脑的连接速度慢
请降低码率</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>与电脑的连接质量差</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>启动期间本地显示器发生了变化。请在所选显示器上重新开始串流。</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>正在等待虚拟机完成启动（第 %1 次尝试）</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>虚拟机正在运行，但其中的串流服务（Corvantis Host）没有响应。请打开虚拟机控制台，确认客户机中已安装并运行 Corvantis Host，然后重试。</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>主机返回错误：%1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>无法初始化视频解码器。请检查串流设置后重试。</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan 失败，且没有可用的兼容 HDR 渲染器。请使用受支持的视频格式重新连接。</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>解码器窗口在另一台显示器上打开。请在所选显示器上重试显示设置。</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>手柄鼠标模式已启用
长按 Start 键停用</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>所选显示器或其原生模式已变化。请在你想使用的显示器上重试显示设置。</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>串流窗口打开前本地显示器发生了变化。请在所选显示器上重新开始。</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>创建串流窗口期间所选显示器发生了变化。请在所选显示器上重试。</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>无法在所选显示器上打开全屏：%1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>窗口管理器将串流放到了另一台显示器上。请在所选显示器上重试；在 Wayland 上，请使用全屏或合成器的窗口放置规则。</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>麦克风已静音</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>原生剪贴板协商失败。请重新连接后再试。</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>剪贴板文本无效或超过 1 MiB。较大的内容请使用“发送文件”。</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>正在将剪贴板发送到主机…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>已有剪贴板传输正在进行。</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>摄像头已开启 - Ctrl+Alt+Shift+B：关闭</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>主机剪贴板已就绪。由于输入或焦点变化，自动粘贴已取消；请使用应用程序的粘贴操作。</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>主机剪贴板已就绪。</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>主机剪贴板已就绪，但无法发送粘贴按键。请使用应用程序的粘贴操作。</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client 无法打开窗口：未找到 X11 或 Wayland 会话，也未找到 DRM 显示设备。请在桌面会话中启动，或使用无需窗口的命令行操作（参见 --help）。</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>正在继续 %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>正在启动 %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>启动 %1 失败：错误 %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>请检查防火墙和端口转发规则中的以下端口：%1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>这台电脑的互联网连接正在阻止 Corvantis Client。连接到此网络时，通过互联网串流可能无法正常工作。</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>提示：</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>按 %1 断开会话</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>设置期间客户端屏幕发生了变化。请重新开始串流以匹配新屏幕。</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>启用摇杆/方向盘转发后开始串流，以收集设备诊断信息。</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>文档文件夹不可用。</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>无法创建诊断报告。</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>无法完成诊断报告。</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>已保存诊断信息：%1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Sunshine 凭据 – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Sunshine 凭据</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>输入此主机的 Sunshine Web UI 凭据</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>保存凭据以便下次使用</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>保存并重试</translation>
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
        <translation>显示器 %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>排队中</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>正在规划文件夹</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>正在准备</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>正在发送</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>正在接收</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>正在保存 / 验证</translation>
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
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>已中断 — 可继续</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>完成状态未确认</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>等待检查</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>剩余约 %1 秒</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 个传输待处理。关闭此面板后它们仍会继续运行。</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>%1 个传输可以继续。请查看每个传输的消息，必要时恢复文件或文件夹的访问权限；主机的保留期限适用。</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>传输及结果会在客户端重启后保留，直到你将其清除。</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>上传冲突：</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>保留两者</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>跳过现有文件</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>替换现有文件</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>带宽…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>批准已检查的传输</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>全部继续</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>全部暂停</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>取消待处理项</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>重试失败项</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>清除已完成项</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>清除历史记录…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>目标位置：%1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>定位目标位置…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>定位源…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>重试上传（可能会再创建一个副本）</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>暂无传输</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>在已配对的电脑上打开“文件”，即可发送文件或浏览主机文件。你的传输历史记录将显示在这里。</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>在已配对的电脑上使用“发送文件…”添加文件。</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>要清除传输历史记录吗？</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>移除所有非活动条目，包括失败、已取消、已暂停和已中断的传输。已移除的暂停任务将无法继续。正在进行和排队中的传输会继续，已完成的文件会被保留。无法安全清理的恢复数据将继续受到保护；保留的主机数据会正常过期。</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>传输带宽</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>有效负载上限，单位 KiB/s（0 = 不限制）。更改会应用到进行中的传输。</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>串流时降低</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>定位原始目标位置</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>定位原始源</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>如果门户权限已过期，请重新选择原始目标文件夹。请保留其中的隐藏恢复文件。继续时会检查目录所有权和已保存的内容；其他文件夹无法接管未完成的下载。</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>如果门户权限已过期，请重新选择原始文件，或输入其新的本地路径。继续时会在发送前验证其内容。</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>原始目标文件夹</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>本地源路径</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>定位下载目标位置</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>定位源文件夹</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>定位源文件</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>为整个已暂停的文件夹更新源根目录</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Corvantis Client 有可用更新：版本 %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>在浏览器中打开</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client 无法在此计算机上打开网页浏览器。请自行在浏览器中打开此地址：</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>复制地址</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>非高峰</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>高峰</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>用量计时器不可用。</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>用量方案不可用。请通过远程开机进行身份验证以下载今天的时间表。</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>用量跟踪已暂停。</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>会话即将结束。可使用点数延长</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>不在配额时段内（EST）</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>下一个：%1，%2（%3）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>剩余：%1（%2 秒）</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>剩余时间不可用</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>总上限：%1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>总上限：--</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>正在获取每日额度数据...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>将在 %1 秒后重试获取额度...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>剩余点数：%1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>点数警告：剩余点数少于 %1。</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>当前时间（EST）：%1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>加载小时额度失败。请刷新。</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>正在刷新 Corvantis 凭据…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>登录后，Corvantis 服务仍再次拒绝了每日额度请求。</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>方案响应缺少 JSON 对象</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>方案响应缺少时段定义</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>方案接口未返回可用的时段</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>非高峰（默认）</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>高峰（默认）</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>默认用量方案</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>方案响应中的时段过多</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>虚拟机已停止</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>正在关闭虚拟机</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>虚拟机已可连接</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>正在准备虚拟机</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 已停止。如果 AMD GPU 曾被直通，停止虚拟机并不会将其恢复给主机应用使用。使用主机 GPU 应用前，请关闭主机、确认已断电、等待六分钟，然后启动游戏/裸机模式。</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>正在请求立即关闭 %1 的电源并等待确认。</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>正在请求正常关闭 %1，并等待其操作系统断电。</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>GPU 直通已启用，且可以访问客户机中的 Corvantis Host 服务。需要连接时，请选择桌面或应用。</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>正在检查 GPU 分配并等待虚拟机中的 Corvantis Host。在准备 GPU 期间，主机可能会短暂断开连接。最多可能需要四分钟。</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>准备虚拟机不会开始串流。准备就绪后，再选择桌面或应用。</translation>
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
        <translation>所选虚拟机未在 240 秒内确认关机。重试前请检查其状态。</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>虚拟机未在 240 秒内就绪。请检查 GPU 分配以及虚拟机中的 Corvantis Host 服务。虚拟机可能仍在启动。</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>主机出示的证书与配对时的证书不同。</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>主机地址未知。请刷新主机后重试。</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>此主机没有固定的证书。更改其模式前请先与其配对。</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>主机关机失败：%1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>身份验证失败。请检查已保存的主机凭据。</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>虚拟机标识不可用。停止前请刷新虚拟机列表。</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>此主机没有固定的证书。停止虚拟机前请先与其配对。</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>关机前正在验证所选虚拟机...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>所选虚拟机已消失、被替换或无法验证。不会再发送停止请求。请刷新虚拟机列表。</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>请更新 Corvantis Host 以支持经身份校验的虚拟机停止。</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>正在等待所选虚拟机的操作系统断电...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>无法验证所选虚拟机的电源状态。停止前请刷新其状态。</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>关机响应中断 — 正在检查所选虚拟机...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>停止虚拟机失败：%1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>停止虚拟机时主机返回了意外的响应</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>主机未确认所选虚拟机的身份。重试前请刷新其状态。</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>虚拟机已停止。如果 AMD GPU 曾被直通，要返回使用主机 GPU 应用，需要关闭主机、确认断电、冷却六分钟，然后启动游戏/裸机模式。</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>主机身份不可用。准备虚拟机前请刷新主机。</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>虚拟机身份和 GPU 就绪状态未验证。请刷新虚拟机列表；如果仍无法获取就绪信息，请更新 Corvantis Host。</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>此主机没有固定的证书。准备虚拟机前请先与其配对。</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>正在检查虚拟机 GPU 就绪状态...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>主机返回了无效的虚拟机就绪响应。</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>主机身份已更改，或不支持就绪状态报告。请刷新主机并更新 Corvantis Host。</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>无法验证此虚拟机的 GPU 就绪状态。请刷新虚拟机列表，并确认 Corvantis Host 支持按虚拟机报告就绪状态。</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>正在等待主机刷新此虚拟机的 GPU 就绪状态...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>所选虚拟机已被替换。请在刷新后的应用列表中重新选择。</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>此主机上没有可用的物理 GPU。请使用现有的电源控制启动游戏/裸机模式，然后重新准备虚拟机。</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>可以连接 — GPU 直通已启用</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>GPU 未分配给此虚拟机。准备此虚拟机前，请检查是哪台虚拟机占用了 GPU。</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>虚拟机在准备 GPU 期间报告了错误。</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>正在准备 GPU 直通...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU 已分配 — 正在等待客户机连接代理...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU 已分配 — 正在等待虚拟机中的 Corvantis Host...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>正在检查 GPU 所有权、ROM、固件和虚拟机辅助程序的兼容性...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>GPU 预检期间身份验证失败。请检查已保存的主机凭据。</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>无法完成 GPU 启动预检。请检查与主机的连接，并安装配套的 Corvantis Host 虚拟机支持组件。</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>主机返回了无效的 GPU 预检响应。</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>GPU 准备被主机阻止。</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>GPU 预检期间虚拟机/主机身份发生了变化。请刷新虚拟机列表。</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>GPU 预检已通过。此正在运行的虚拟机需要重启才能挂载 GPU。</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>正在准备 GPU 直通并启动虚拟机...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>准备期间主机断开连接 — 正在等待虚拟机就绪...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>已请求准备虚拟机 — 正在等待 GPU 分配和 Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>主机的响应过大。</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>无法完成 GPU 启动预检：%1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>正在检查 WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU 不可用</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU 未检查</translation>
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
        <translation>加入我们的 Discord 社区</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>添加游戏电脑</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>客户门户</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>连接测试</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>添加电脑</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>帮助、账户和工具</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>帮助和支持</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>客户门户</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>网速测试</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Discord 社区</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>文件传输（%1 个待处理）</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>文件传输</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client 未检测到可正常工作的硬件加速视频解码器。在此配置下，你的串流性能可能会严重下降。</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>单击“帮助”按钮，了解有关解决此问题的更多信息。</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>硬件加速在 XWayland 上不可用。继续使用 XWayland 可能导致串流性能不佳。请尝试使用 QT_QPA_PLATFORM=wayland 运行，或切换到 X11。</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>单击“帮助”按钮了解更多信息。</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>此版本的 Corvantis Client 未针对你的电脑进行优化。请下载 Corvantis Client 的“%1”版本以获得最佳串流性能。</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client 检测到没有映射的手柄：</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>单击“帮助”按钮，了解如何映射你的手柄。</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>文件传输：%1 个待处理 — 查看进度</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>有文件传输等待检查 — 打开</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>文件传输：%1 个已暂停或中断 — 继续</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>文件传输已完成 — 查看结果</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>这台电脑已不再就绪。请检查“游戏电脑”后重试。</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>文件传输：%1 个失败 — 查看原因</translation>
    </message>
</context>
</TS>
