<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Aldoni ludan komputilon</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Donu nomon al ĉi tiu komputilo (nedeviga)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>Ĉiu bona komputilo meritas nomon. Kio estas la via? (Tute nedeviga)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Nomo de la luda komputilo (nedeviga)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Enigu la IP-adreson de via gastiganta komputilo:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>IP-adreso de la gastiganto</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Aldoni IP-adreson de gastiganto</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Ensalutu por ŝalti kaj parigi vian ludan komputilon</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Se vi ne ŝanĝas la seancan limon, via luda komputilo aŭtomate malŝaltiĝas post 2 horoj. Vi povas plilongigi la limon ĝis 12 horoj en la retejo de via konto.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Malfermi kontan retejon</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Uzantnomo aŭ identigilo</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Pasvorto aŭ sekreta ĵetono</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Uzi la samajn ensalutilojn por Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Ensalutiloj de Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Uzantnomo de Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Pasvorto de Corvantis Host</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Konservi ensalutilojn en ĉi tiu aparato</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Ŝalti kaj parigi</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>Uzi anstataŭe IP-adreson de gastiganto</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Reen al aŭtomata parigo</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Altnivelaj agordoj</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Videomalkodilo</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Aŭtomata (rekomendata)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Devigi programaran malkodadon</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Devigi aparataran malkodadon</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Videokodeko</translation>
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
        <translation>AV1 (eksperimenta)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>Ŝalti HDR (eksperimenta)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>La fluo kapablos HDR, sed iuj ludoj eble postulas HDR-ekranon ĉe via gastiganta komputilo por ŝalti HDR-reĝimon.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>HDR-fluigado ne estas subtenata en ĉi tiu komputilo.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>Ŝalti YUV 4:4:4 (eksperimenta)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Bona por fluigi la labortablon kaj tekstoriĉajn ludojn, sed ne rekomendata por rapidaj ludoj.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Malŝlosi bitrapidan limon (eksperimenta)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Tio malŝlosas ege altajn videajn bitrapidojn por uzo kun Sunshine-gastigantoj. Uzu ĝin nur dum fluigado per Ethernet-LAN-konekto.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Aŭtomate trovi komputilojn en la loka reto (rekomendata)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Aŭtomate detekti blokitajn konektojn (rekomendata)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Montri rendimentajn statistikojn dum fluigado</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Montri realtempajn informojn pri fluiga rendimento dum fluigado.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>Vi povas baskuligi ĝin iam ajn dum fluigado per Ctrl+Alt+Shift+S aŭ Select+L1+R1+X.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>La rendimenta surmeto ne estas subtenata en Steam Link aŭ Raspberry Pi.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>Ne disponebla</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Daŭrigi ludon</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Ĉesigi ludon</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>Prepari VM por GPU-konekto</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>Konekti al VM</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Lanĉi ludon</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Rekta lanĉo</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Lanĉi ĉi tiun aplikaĵon tuj kiam la gastiganto estas elektita, preterpasante la kradon de aplikaĵoj.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Kaŝi ludon</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Kaŝi ĉi tiun ludon el la krado de aplikaĵoj. Por aliri kaŝitajn ludojn, dekstre alklaku la gastiganton kaj elektu %1.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Vidi ĉiujn aplikaĵojn</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Haltigi VM-on</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Perforte haltigi VM-on</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>La elektita VM ne plu disponeblas aŭ ĝia identeco ŝanĝiĝis. Refreŝigu la VM-liston kaj elektu ĝin denove.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>VM-operacio jam okazas.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Preta por konekto — GPU-trapaso aktiva</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>Stato de VM ne disponeblas</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>Preteco de GPU ne kontrolita</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU asignita — atendante konekton de la gasto</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>GPU bezonas preparon</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>La VM ne estas preta por konekto</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>Ne disponebla dum GPU-trapaso estas aktiva</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>Enreta kaj preta por lanĉo</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>La VM startiĝas</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>Eraro de VM</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>Preteco de GPU ne kontrolita — elektu por kontroli</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU asignita — atendante Corvantis Host kaj la konektan prokurilon</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM funkcias sen GPU-trapaso — elektu por prepari</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>La VM estas haltigita; elekto startigos ĝin</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>Ne disponebla dum VM posedas la GPU-on</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>Atendante la VM-operacion</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>Aplikaĵo funkcias · Preta por daŭrigo</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Preta por lanĉo</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Preta por daŭrigo · GPU-trapaso aktiva</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Preta por konekto · GPU-trapaso aktiva</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU asignita · Atendante la gaston</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>La VM estas haltigita</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>La elektita aplikaĵo ne plu disponeblas. Bonvolu elekti ĝin denove.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>La funkcianta aplikaĵo ŝanĝiĝis. Kontrolu la liston de aplikaĵoj antaŭ ol reprovi.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>La elektita aplikaĵo ŝanĝiĝis aŭ ne plu estas preta por lanĉo. Bonvolu elekti ĝin denove.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Ŝajnas, ke ĉi tiu komputilo havas neniujn aplikaĵojn, aŭ iuj aplikaĵoj estas kaŝitaj</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>ĈIUJ APLIKAĴOJ / INKLUZIVE KAŜITAJN</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>VIAJ APLIKAĴOJ KAJ VIRTUALAJ MAŜINOJ</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>%1 eroj montrataj</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Ĉu vi certe volas ĉesigi %1? Ĉiu nekonservita progreso perdiĝos.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>Aplikaĵa ago ne disponeblas</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>Ĉi tiu aplikaĵo ne estas VM kaj ne povas esti startigita kiel VM.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputilo</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM-identeco ne disponeblas. Refreŝigu la VM-liston antaŭ ol haltigi ĝin.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>Ne eblas malfermi la dialogon de restartigo. Bonvolu ĝisdatigi aŭ reinstali Corvantis Client.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>La adreso de la gastiganto estas nekonata. Refreŝigu la gastiganton kaj reprovu.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Haltigi VM-on</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Perforte haltigi VM-on</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>Prepari GPU-trapason</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 funkcias sen la trapasita GPU. Preparo restartigos la VM-on kaj eble interrompos la fluon de la gastiganto. Unue konservu vian laboron. Ĉu daŭrigi?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>Ĉu perforte haltigi %1? Tio tuj malŝaltas ĉi tiun VM-on sen orda malŝalto, kvazaŭ oni eltirus la elektran ŝtopilon. Nekonservita laboro perdiĝos. Ĉu daŭrigi?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>Ĉu haltigi %1? Nekonservita laboro en ĉi tiu VM eble perdiĝos.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>VM-eraro</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>Neniuj konservitaj ensalutiloj</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>Neniuj Sunshine-ensalutiloj estas konservitaj por ĉi tiu gastiganto. Bonvolu uzi «Administri ensalutilojn» en Agordoj por konservi vian uzantnomon kaj pasvorton, kaj reprovu.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Sonaj agordoj</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Sona agordo</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 ĉirkaŭsono</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 ĉirkaŭsono</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Silentigi la laŭtparolilojn de la gastiganta komputilo dum fluigado</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Vi devas restartigi ĉiun nun ludatan ludon por ke ĉi tiu agordo efiku</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Silentigi la sonfluon kiam Corvantis Client ne estas la aktiva fenestro</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Silentigas la sonon de Corvantis Client kiam vi eliras el la fluo per Alt+Tab aŭ alklakas alian fenestron.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Aŭtomata parigo</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Ensalutu por ŝalti kaj parigi vian ludan komputilon</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Uzantnomo aŭ identigilo</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Pasvorto aŭ sekreta ĵetono</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Konservi ensalutilojn por la venonta fojo</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Ŝalti kaj parigi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nuligi</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>Luda komputilo</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Okazis eraro – vidu la mesaĝon…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Bonvolu enigi kaj uzantnomon kaj pasvorton.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Reprovante ensaluti al Corvantis…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API-aŭtentigo (reta stirpanelo)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Parigaj ensalutiloj de Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Aŭtentigo por malŝalto</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Ensalutiloj konservitaj por %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>Parigita, sed konservado de %1 malsukcesis. Kontrolu la agordojn de konservado de ensalutiloj.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>La parigo eltempiĝis dum la Corvantis-gastiganto ankoraŭ startiĝis. Bonvolu atendi kelkajn sekundojn kaj reprovi.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>Luda komputilo enreta – Parigo okazas…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>Parigita, sed la ensalutiloj ne konserviĝis. Uzu «Administri ensalutilojn» por reprovi.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Necesas ensalutiloj de Corvantis – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Necesas ensalutiloj de Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Uzantnomo de Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Pasvorto de Corvantis</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reprovi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nuligi</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>Bazaj agordoj</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Distingivo kaj FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>Ĉi tiuj estas fiksaj permanaj fluigaj valoroj. Detektitaj antaŭagordoj montras la bilderan grandecon de ĉiu ekrano; ili ne sekvas la fenestron. Uzu la menuon «Ekrana agordo» de la komputilo por aŭtomata kongruigo sur la ekrano, kie vi komencas fluon.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>Tro altaj valoroj por via komputilo aŭ reta konekto povas kaŭzi malfruon, skuetadon aŭ erarojn. Malkodila subteno estas kontrolata sur la elektita ekrano, kiam fluigado komenciĝas.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Denaska: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Denaska (sen noĉo): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Propra</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Propra (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>Video-bitrapido:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Video-bitrapido: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Malpliigu la bitrapidon ĉe pli malrapidaj konektoj. Pliigu ĝin por plibonigi la bildkvaliton.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>Uzi defaŭlton (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Montra reĝimo</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Tutekrana reĝimo ĝenerale donas la plej bonan rendimenton, sed senbordera fenestro eble funkcias pli bone kun funkcioj kiel macOS Spaces, Alt+Tab, ekrankopiaj iloj, surekranaj surmetoj ktp.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tutekrane</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Senbordera fenestro</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fenestre</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Rekomendata)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Malŝalti V-Sync ebligas bildigan latentecon sub unu kadro, sed povas kaŭzi videblan ŝiriĝon</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Kadra ritmigo</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Kadra ritmigo reduktas mikroskuetadon prokrastante kadrojn, kiuj alvenas tro frue</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Propraj distingivoj ne estas oficiale subtenataj de GeForce Experience, do ĝi ne agordos la ekranan distingivon de via gastiganto. Vi devos agordi ĝin permane dum la ludo.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Distingivoj, kiujn via kliento aŭ gastiganta komputilo ne subtenas, povas kaŭzi fluigajn erarojn.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Enigu propran distingivon:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Enigu propran kadrofrekvencon:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Ludi retludojn</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Konekti al luda komputilo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Haltigi</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignori</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>Perforte malŝalti ĉi tiun ludan komputilon (necesas konfirmo).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Ignori ĉi tiun sciigon.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>Restas %1 min %2 s</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>Startiĝas fone</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>Preparante startigon de %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>Ĉi tiu komputilo estis forigita. Elektu komputilon por rekomenci.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 estas preta por konekto. Finu vian ludon kiam ajn vi volas.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 ne plu estas enreta. Revenu al Ludaj komputiloj por kontroli ĝian staton.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 estas enreta, sed la versio de ĝia fluiga servilo ne estas subtenata.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 startiĝas — ludu retludon dum vi atendas.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>Enigu vian ŝaltan konton por startigi %1.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 respondas. Kontrolante la fluigan servon…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>Monitorado de la startigo ĉesis. Kontrolu la staton de la komputilo antaŭ ol konekti.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>Preparante perfortan malŝalton de %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>La fluiga servo ankoraŭ ne estas preta. Kontrolu la komputilon kaj reprovu.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Kamerao malŝaltita.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>La elektita kamerao ne disponeblas. Elektu kameraon en Agordoj.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>Neniu loka kamerao troviĝis.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Startigante kameraon…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>Ĉi tiu kamerao ne proponas la elektitan distingivon/kadrofrekvencon. Elektu subtenatan reĝimon.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>Aliro al kamerao malsukcesis. Kontrolu permesojn kaj ĉu alia aplikaĵo uzas ĝin.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>Kamerao malkonektiĝis aŭ aliro estis revokita.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>Kamerao ne disponeblas. Ŝaltu kameraan trapason en la Linux Host kaj rekonektu.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>Ĉi tiu gastiganto ne proponas la elektitan kameraan reĝimon.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 Ŝanĝante kameraan transporton…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Kamerao ŜALTITA - %1x%2, ĝis %3 FPS · %4 - Ctrl+Alt+Shift+B: malŝalti</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>Kamerao-kaptado aŭ alŝutado ĉesis progresi.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>Ne eblis agordi la kameraan seancon.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Implicita kamerao</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>Kamerao-kaptado ne kongruas kun la elektita distingivo aŭ formato.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>Kamerao-kadro superas la limon de la elektita reĝimo.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>Kodado de kamerao malsukcesis.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Aparatara kodado de kamerao malsukcesis.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Neatendita eligo de la kamerao-kodilo.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>Ne eblis startigi la densigitan kameraon.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Kamerao-trapaso (Linux Host)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Konservita kamerao (refreŝigu por vidi)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Implicita kamerao</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Refreŝigi kameraojn</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>Dum fluo, premu Ctrl+Alt+Shift+B por ŝalti aŭ malŝalti la kameraon. Ĝi komenciĝas malŝaltita en ĉiu seanco. Postulas Qt 6.4+ Multimedia kaj agorditan virtualan kameraon en la Linux Host. Uzas la H.264/H.265-fluon de la kamerao se disponebla, alie aparataran H.264, poste JPEG-kongruon. La kamerao-stato montras la elektitan vojon. Pli altaj reĝimoj postulas taŭgajn kamerao-kapablojn kaj sufiĉan trafluon de kliento, gastiganto kaj reto.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Distingivo kaj kadrofrekvenco de kamerao</translation>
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
        <translation>Ne disponebla</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>La gastiganto devas esti malŝaltita antaŭ ol lanĉi ĉi tiun aplikaĵon en nuda-metala reĝimo. Post la malŝalto, atendu 6 minutojn antaŭ ol denove ŝalti la gastiganton Bare Metal.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Daŭrigi ludon</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Ĉesigi ludon</translation>
    </message>
</context>
<context>
    <name>ClassicPcGrid</name>
    <message>
        <source>WEB</source>
        <translation>RETO</translation>
    </message>
</context>
<context>
    <name>CliHost</name>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Malsukcesis konekti al %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>Komputilo %1 ne estas parigita. Bonvolu malfermi Corvantis Client por parigi ĝin antaŭ ol akiri la liston de ludoj.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Konektante al komputilo...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Parigante... Bonvolu enigi «%1» en %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Parigo sukcese finiĝis</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 jam estas parigita</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%1, la komputilo ĉe %2, estis parigita kiel aparta komputilo: ĝi estas alia komputilo ol %3, kiu restis kiel ĝi estis. Se %3 ne plu ekzistas, forigu ĝin en Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Konektante al komputilo...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Ĉesigante aplikaĵon...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>Ne troviĝis aplikaĵo %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Konektante al komputilo...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Ŝargante liston de aplikaĵoj...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Ĉu vi certe volas ĉesigi %1? Ĉiu nekonservita progreso perdiĝos.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>Komputilo %1 ne estas parigita. Bonvolu malfermi Corvantis Client por parigi ĝin antaŭ ol fluigi.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Ĉesigo de aplikaĵo malsukcesis, kialo: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>La identeco de %1 ŝanĝiĝis: ĝi ne plu prezentas la atestilon, kun kiu ĝi estis parigita. Se ĝi estis reinstalita, parigu ĝin denove per &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; kaj enigu tiun PIN ĉe la gastiganto; alie forigu ĝin en Corvantis Client.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 ne respondas ĉe %2: la komputilo tie estas %3, alia komputilo de via listo. Se %1 ne plu ekzistas, forigu ĝin en Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 nun respondas sub identigilo, kiu ne povas nomi tion, kion ĉi tiu kliento konservas pri ĝi, do ĝia registro restis kiel ĝi estis.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>La komputilo ĉe %1 respondas kun la identeco de %2, alia komputilo de via listo, do ĝi ne estis aldonita kaj %2 restis kiel ĝi estis. Ĉiu komputilo bezonas propran identecon: kontrolu la programaron de la gastiganto en la komputilo ĉe %1, poste parigu ĝin denove.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 nun respondas kun la identeco de %2, alia komputilo de via listo, do ambaŭ registroj restis kiel ili estis. Ĉiu komputilo bezonas propran identecon: kontrolu la programaron de la gastiganto en %1, poste parigu ĝin denove.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>La komputilo ĉe %1 respondas kun la identeco de %2, sed estas alia komputilo, do nenio el ĝi estis parigita kaj %2 restis kiel ĝi estis. Ĉiu komputilo bezonas propran identecon: kontrolu la programaron de la gastiganto en la komputilo ĉe %1, poste parigu ĝin denove.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Nekonata</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Enreta</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Eksterreta</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Parigita</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Neparigita</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nomo: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stato: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Aktiva adreso: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Loka adreso: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Fora adreso: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6-adreso: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Permana adreso: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC-adreso: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Pariga stato: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID de funkcianta ludo: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS-pordo: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>Ne eblas komenci sisteman malŝalton.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Nevalida elekto de komputilo.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>Ĉi tiu komputilo nun estas eksterreta.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>Malŝalto de gastiganto ne estas subtenata por ĉi tiu komputilo.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>Neniu atingebla adreso disponeblas por ĉi tiu komputilo.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Mankas atestilo de gastiganto. Unue parigu kun ĉi tiu komputilo, poste reprovu.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>Malŝalto de gastiganto postulas konservitajn Sunshine-ensalutilojn por ĉi tiu komputilo. Uzu «Administri ensalutilojn» por konservi ilin kaj reprovu.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>La malŝalto ne estis konfirmita: %1 ne respondis. Eble ĝi jam estas malŝaltita, aŭ ĝi ne estas atingebla el ĉi tiu reto.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identeco ŝanĝiĝis</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Identeca konflikto</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>Uzantnomo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Pasvorto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Konservi</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Konservante…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Viŝi</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Entajpu entjeron de %1 ĝis %2.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Ĉu vi certe volas forigi «%1»?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>Ĉi tiu komputilo estas ĉe %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>Ĉi tiu komputilo ne plu disponeblas. Nuligu kaj elektu ĝin denove.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Elektu ekranan agordon por ĉi tiu klienta aparato kaj ĉi tiu komputilo. Aŭtomata kongruigo uzas la ekranon, kie vi komencas la fluon, je 60 Hz / 60 FPS. Ĝi estas rekontrolata antaŭ ĉiu fluo, neniam dum vi ludas.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>Ĉi tio estas VM-aplikaĵo per prokurilo. Por aŭtomate kongruigi ĝian ekranon, parigu kun la propra gastiganta ero de la VM kaj uzu tie «Ekrana agordo». La ekrano de la fizika luda komputilo ne ŝanĝiĝos. Por ĉi tiu konekto, permane agordu la ekranon de la gasto kaj la klientan distingivon.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>La nuna ekrano ne estis identigebla kun denaska bildero-reĝimo. Kontrolu la ekranan konekton kaj reprovu Aŭtomatan, aŭ elektu Permanan.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>Permana agordo konservas la distingivon kaj FPS de viaj klientaj agordoj. En la gastiganto, malfermu la ekranajn agordojn de la operaciumo, elektu la fluigan ekranon (la VDD en Windows) kaj elektu la saman distingivon. Komencu per 60 Hz kaj 60 FPS. Vi povas ŝanĝi ĉi tiun elekton poste per la menuo «Ekrana agordo» de la komputilo.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>Uzante viajn permanajn fluigajn agordojn.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>Kontrolante la elektitan komputilon antaŭ apliki %1 × %2 je 60 Hz…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>La gastiganto ne subtenas la distingivon %1 × %2 de via ekrano je 60 Hz. Elektu subtenatan distingivon sube (plej proksima proporcio unue), aŭ agordu ambaŭ flankojn permane en la ekranaj kaj klientaj agordoj.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>Kliento kaj gastiganto kongruigitaj al %1 × %2 je 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>La klienta ekrano ŝanĝiĝis dum la peto al la gastiganto atendis. La reĝimo de la gastiganto eble jam ŝanĝiĝis. Kontrolu ĝin aŭ reprovu Aŭtomatan por la supre montrita ekrano.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>La klienta ekrano ŝanĝiĝis. Aŭtomata kongruigo uzos la supre montritan ekranon; reprovu por kontroli ĝiajn subtenatajn reĝimojn.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>Necesas konekto al parigita gastiganto kun kontrolita atestilo. Parigu kun ĉi tiu komputilo antaŭ ol uzi aŭtomatan kongruigon.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>Aplikante kaj kontrolante la ekranan reĝimon de la gastiganto…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>Kontrolante subtenatajn reĝimojn en la elektita gastiganta ekrano…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>La ekrana ŝanĝo ne estis konfirmita. Eble ĝi jam estas aplikita. Kontrolu la ekranajn agordojn de la gastiganto antaŭ ol reprovi, aŭ daŭrigu per permanaj klientaj agordoj.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Ĉi tiu gastiganto ne liveris kontrolitan liston de ekranaj reĝimoj. Ĝisdatigu al gastiganto kun subteno de ekrana kongruigo, aŭ uzu permanan agordon: elektu la fluigan ekranon en la ekranaj agordoj de la gastiganto, poste agordu la saman distingivon kaj 60 FPS en la klientaj agordoj.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Ĉi tiu gastiganto ne liveris kongruan liston de ekranaj reĝimoj. Ĝisdatigu la gastiganton al eldono kun subteno de ekrana kongruigo, aŭ uzu permanan agordon: elektu la fluigan ekranon en la ekranaj agordoj de la gastiganto, poste agordu la saman distingivon kaj 60 FPS en la klientaj agordoj.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>La ekrana respondo ne kongruis kun la elektita gastiganto. Neniu fluo komenciĝos aŭtomate.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>La gastiganto ne povis kongrui kun ĉi tiu ekrano. Uzu permanan agordon aŭ reprovu kiam ĝi estas senokupa.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>Aŭtomata ekrana regado ne disponeblas. Agordu permane la ekranon de la gastiganto kaj la klientan distingivon.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>La gastiganto liveris nekompletajn informojn pri ekrana identeco. Uzu permanan agordon.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>La gastiganto ne konfirmis la petitajn distingivon kaj refreŝigan frekvencon. Kontrolu ĝiajn ekranajn agordojn permane.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>La gastiganto liveris nevalidan liston de reĝimoj.</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2 je 60 Hz</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>Ekrana agordo</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>Ekrano %1: %2 × %3 denaskaj bilderoj. Aŭtomata defaŭlto: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>Ekrano %1: denaska bildero-reĝimo ne disponeblas. Uzu permanan agordon aŭ reprovu post kontroli la ekranan konekton.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Memori por ĉi tiu ekrano kaj komputilo</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>La ekrano de la gastiganto eble mallonge nigriĝos. Nuligo nun ne povas malfari reĝiman ŝanĝon jam akceptitan de la gastiganto.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Aŭtomata kongruigo (rekomendata)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Permana agordo</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>Uzi la elektitan subtenatan distingivon</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Uzi permanajn agordojn por ĉi tiu komputilo</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Reprovi aŭtomatan kongruigon</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nuligi</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>Ne eblas viŝi la lokan elŝutan staton; unue restarigu aliron al ĝia celo.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>Ne eblas viŝi la konservitan transigan historion.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Limo de transiga atendovico</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>Neniu neaktiva historio por viŝi. Funkciantaj kaj atendantaj transigoj restas.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>Ne eblas konservi la intencon viŝi historion. Restarigu aliron al la klienta konservejo antaŭ ol viŝi.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>Viŝis %1 neaktivajn erojn. Funkciantaj kaj atendantaj transigoj daŭras; finitaj dosieroj restas.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>Revizio: %1 novaj dosieroj, %2 kopioj «konservi ambaŭ», %3 preterlasoj, %4 anstataŭigoj, %5 dosierujoj.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>La identeco aŭ parigo de la gastiganto ŝanĝiĝis. Elektu denove la celatan gastiganton.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Kliento fermita. Retenitaj gastigantaj seancoj eksvalidiĝas aŭtomate.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Limo de transiga atendovico atingita. Viŝu finitajn erojn antaŭ ol aldoni pliajn.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>La elektita gastiganto ne disponeblas aŭ ne plu estas parigita.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>La elektita gastiganto ŝanĝiĝis dum aliro al dosieroj estis donata. Elektu ĝin denove.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Elekto de dosieroj</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>Gastiganto ne disponebla aŭ neparigita.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>Legante rajtigitan dosierujon de gastiganto…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>La identeco de la gastiganto ŝanĝiĝis; refreŝigu antaŭ ol elŝuti.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Elektu ekzistantan lokan celan dosierujon.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 eroj. %2 nesubtenataj eroj preterlasitaj.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>Montrante paĝon de eroj; uzu «Sekva» por daŭrigi.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>La identeco de la gastiganto ŝanĝiĝis dum elekto de dosierujo.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>La dosierujo estas nekompleta aŭ superas limojn; elektu subtenatajn dosierojn unuope.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Nevalida aŭ neportebla manifesto de gastiganta dosierujo.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>Ne eblas konservi la kompletan elŝutan planon. Restarigu la konservejon kaj restartigu la klienton.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Elŝutoj de dosierujoj enviciĝis.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>Atendante por nuligi retenitajn gastigantajn datumojn…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Nuligita loke. Ĉiu nekonfirmita gastiganta seanco eksvalidiĝas aŭtomate.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>Paŭzigita antaŭ alŝuto.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>Reprovante atendantan nuligon…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>Atendante por daŭrigi…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>Ne eblas daŭrigi: gastiganto ne disponeblas aŭ parigo ŝanĝiĝis.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>La identeco de la gastiganto ŝanĝiĝis; refreŝigu la dosierojn de la gastiganto.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>Ne eblas reprovi: gastiganto ne disponeblas aŭ parigo ŝanĝiĝis. Elektu denove la celatan gastiganton.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>Fontloko ĝisdatigita. Daŭrigo kontrolos la originalan enhavon.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>Aliro al dosierujo ĝisdatigita. Daŭrigo kontrolas jam komencitajn dosierojn.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>Aliro al celo ĝisdatigita. Daŭrigo validigas la originalan antaŭzonon, posedon de dosierujoj kaj enhavon antaŭ ol daŭri.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>Ne eblas konservi la restarigan staton de transigoj. Restarigu lokan konservejon kaj permesojn, poste restartigu la klienton.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>Ne eblas krei dosierujon por transiga historio.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>Ne eblas ŝlosi la transigan historion; eble alia kliento uzas ĝin.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>Ne eblas malfermi la ŝloson de transiga historio.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>Ne eblas legi la atendantan historian purigon.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Nevalida atendanta historia purigo; konservu ĝiajn restarigajn datumojn.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Nevalida identeco de viŝita transigo.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>Ne eblas restarigi dosierujan planon.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Nevalida konservita dosieruja plano.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Nevalida identeco de dosieruja plano.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>Ne eblas restaŭri dosierujan planon.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>Ne eblas enmeti la restarigitan dosierujan planon.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>La konservita transiga atendovico superas sian limon.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>Nuligo estis interrompita. Daŭrigo reprovas la nuligon, ne la alŝuton.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>Ne konatas, ĉu la antaŭa alŝuto finiĝis. Kontrolu la celon antaŭ ol reprovi.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Transigo restarigita. Daŭrigu por kontroli aliron al gastiganto kaj fonto.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>La dosierujo enhavas nesubtenatajn aŭ rezervitajn dosiernomojn.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>Dosierujoj kun ligiloj aŭ specialaj dosieroj ne estas subtenataj.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>La dosierujo superas la limon de 4096 eroj, 32 niveloj aŭ vojlongo.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Limo de transiga atendovico atingita.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>Ne eblas konservi la kompletan dosierujan planon. Neniuj dosierujaj datumoj estis senditaj.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>Ne eblas fini konservi la dosierujan planon.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>Ĉi tiu dosierujo estas tro granda por transigi samtempe: ĝiaj %1 eroj okupas pli ol la %2 MiB, kiujn la kliento povas registri por unu dosierujo. Transigu ĝiajn subdosierujojn unu post la alia.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>Transigo estas tro granda por konservi kaj ne estos restarigita post restartigo.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Kelkaj konservitaj transigoj ne legeblis kaj ne estas montrataj.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Restarigis kontrolitan lokan finon.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Elŝuto nuligita.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Loka dosierujo kreita.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>Preterlasis ekzistantan lokan dosieron.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>Preparante neŝanĝeblan elŝutan momentkopion en la gastiganto…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>Elŝutita kaj kontrolsumo kontrolita.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>La elŝuta momentkopio eksvalidiĝis aŭ estis liberigita. Refreŝigu la dosierojn de la gastiganto kaj elektu novan elŝuton.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>La identeco de la elŝuta momentkopio ŝanĝiĝis.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Nevalida elŝuta peco.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>Ricevante kontrolitan momentkopion…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>Elŝuto jam finita kaj kontrolita.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Kliento fermita. Retenitaj gastigantaj seancoj eksvalidiĝas aŭtomate.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Alŝutante…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>Alŝutante al pli malnova gastiganto; kontrolo de konservado ne disponeblas.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>La gastiganto konservas kaj kontrolas la dosieron…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>La transigo eltempiĝis sen reta progreso.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>La atestilo de la gastiganto ŝanĝiĝis. Kontrolu la gastiganton kaj parigu denove.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>La respondo de la gastiganto estas tro granda.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>Paŭzigita. Daŭrigo kontrolas la pozicion ricevitan de la gastiganto.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Nuligita loke; nuligo en la gastiganto ne estis kontrolebla.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Haltigita loke; nuligo en la gastiganto ne estis kontrolebla. Retenitaj datumoj eksvalidiĝos.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>Nuligita. La gastiganto eble jam konservis ĉi tiun dosieron; kontrolu antaŭ ol reprovi.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Nuligita.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>Ne eblis starigi la fiksitan konekton al la gastiganto. Kontrolu konekteblecon kaj parigon.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>Ne eblas konservi la restarigan staton de la transigo. Restarigu lokan konservejon kaj restartigu la klienton antaŭ ol daŭrigi.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Nuligita loke. Nekonfirmitaj gastigantaj datumoj eksvalidiĝos.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>La dosiero superas la ekzaktan amplekson de la bajta nombrilo de la protokolo.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>Kontrolante retenitan gastigantan transigon…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>Ne eblas legi la elektitan dosierujon.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>Ne eblas legi la elektitan ordinaran dosieron.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>Kontrolante alŝutajn agordojn de la gastiganto…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>Alŝuto de dosierujoj postulas ĝisdatigitan gastiganton.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>La gastiganto ne plu subtenas ĉi tiun transigan seancon. Kontrolu la celon antaŭ ol rekomenci.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Dosierujo agordita de gastiganto (pli malnova gastiganto)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>Preparante kontrolsumon de dosiero…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>La gastiganto rifuzis la peton (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>Alŝuto malsukcesis (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>La gastiganto ne liveris validajn alŝutajn agordojn. Kontrolu la parigon kaj ĝisdatigu la gastiganton.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>Dosiera transigo estas malŝaltita en la gastiganto. Ŝaltu ĝin en la retinterfaco kaj restartigu.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>La dosiero superas la alŝutan grandeclimon de la gastiganto (%1 MiB).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>Revizio de alŝutoj kaj regado de konfliktoj postulas ĝisdatigitan gastiganton.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Nevalida pecogrando de gastiganto.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>Malsukcesis legi la fontan dosieron.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>La fonta dosiero kreskis dum preparo de la alŝuto.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>La fonta dosiero ŝanĝiĝis dum preparo de la alŝuto. Reprovu post konservi ĝin.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>La fonta enhavo ŝanĝiĝis. Restarigu la originalan dosieron por daŭrigi, aŭ nuligu ĉi tiun transigon kaj elektu ĝin denove.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>Revizio: %1. Atendante vian aprobon.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>Ne eblas revizii alŝuton: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>La transiga seanco eksvalidiĝis aŭ la gastiganto restartiĝis. Kontrolu la celon antaŭ ol reprovi kiel novan alŝuton.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Nevalida respondo de transiga seanco. Daŭrigu por kontroli la staton de la gastiganto.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>La metadatumoj de la gastiganta dosierujo ne kongruis kun la elektita ero.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>La transigaj metadatumoj de la gastiganto ne kongruis kun la fonto. Neniuj pliaj datumoj estis senditaj.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>Nuligita; la gastiganto forigis la nefinitan alŝuton.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>Preterlasis ekzistantan dosieron; nenio estis anstataŭigita.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>La gastiganto ne liveris konservitan dosiernomon.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>Dosierujo kreita kaj registrita en la gastiganto.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Alŝutita kaj kontrolsumo kontrolita. Fina kvitanco de la gastiganto konfirmita.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>La gastiganta transigo estas %1. Reprovo komencas novan alŝuton.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>Neatendita stato de gastiganta seanco. Daŭrigu por kontroli la staton.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Nevalida transiga pozicio de gastiganto.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>La gastiganto ne konfirmis la kompletan pecon. Daŭrigu por kontroli la staton.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Restarigu la originalan fontan dosieron antaŭ ol daŭrigi.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>Kontrolante la originalan fonton antaŭ daŭrigo…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Haltigita loke; nuligo en la gastiganto ne estis konfirmita. Ĝia retenita seanco eksvalidiĝos.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Transigo interrompita: %1. Daŭrigo unue kontrolos la staton de la gastiganto.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>La fonto ŝanĝiĝis aŭ ne plu estas legebla. Restarigu la originalan dosieron antaŭ ol daŭrigi.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>Ne eblas legi la fontan dosieron. Restarigu aliron antaŭ ol daŭrigi.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>La gastiganto rifuzis la alŝuton.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>La gastiganto ne konfirmis kompletan alŝuton. Kontrolu ĝian celon antaŭ ol reprovi.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>La kontrolsumo de la gastiganto ne kongruis. Kontrolu celon kaj fonton antaŭ ol reprovi.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Alŝutita kaj kontrolsumo kontrolita.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Alŝutita. Pli malnova gastiganto ne kontrolas konservitan enhavon; ĝisdatigu la gastiganton por kontrolo.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> La gastiganto eble jam konservis la dosieron; kontrolu antaŭ ol reprovi.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>la respondo de la gastiganto ne validis</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>Ĉi tiu gastiganto ne proponas dosieran transigon. Ĝi bezonas Corvantis Host kun dosiera transigo ŝaltita en ĝia retinterfaco.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>la gastiganto donis neniun kialon</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Retludoj</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Ludu simplajn ludojn ĉi tie dum via komputilo startiĝas aŭ finas GPU-restarigon.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>Retludoj ne disponeblas</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>Serĉante vian sekvan ludon</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>Ŝargante la ludbibliotekon…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reprovi</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>RETLUDO</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Ludi</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>Funkcias en ĉi tiu aparato</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>La retbildigilo ĉesis. Remalfermu la ludon por reprovi.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Ludu ludon dum vi atendas</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>Ĉi tiu ludo havas nevalidan aŭ mankantan adreson.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Retmotoro ne instalita. Elektu manieron de instalado:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Ĉi tiu versio de Corvantis Client ne enhavas subtenon por ludoj.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Instalante...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Instali per la pakaĵa administrilo</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>Instalante... (eble vi devos doni pasvorton)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Elŝutante...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Elŝuti la rultempan medion (aŭtomate)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>Elŝutante la rultempan medion por ludoj...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reprovi</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>%1 ludo(j) disponebla(j)</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Fermi ludon</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>Ne eblis ŝargi ĉi tiun ludon.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>Ŝargante ludon…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>Ne eblis ŝargi ĉi tiun ludon</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Reen al ludoj</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Mapado de ludregilo</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Ludregilaj agordoj</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Interŝanĝi la butonojn A/B kaj X/Y de ludregilo</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Tio ŝanĝas ludregilojn al butonaranĝo laŭ Nintendo-stilo</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Devigi ludregilon n-ro 1 ĉiam konektita</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Devigas unu ludregilon ĉiam resti konektita al la gastiganto, eĉ se neniu ludregilo estas efektive konektita al ĉi tiu komputilo.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Ŝaltu ĉi tiun opcion nur kiam vi fluigas ludon, kiu ne subtenas ludregilojn konektitajn post startigo.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>Ebligi musregadon per ludregiloj tenante la butonon «Start»</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Trakti ludregilan enigon kiam Corvantis Client estas fone</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Permesas al Corvantis Client kapti ludregilan enigon eĉ se ĝi ne estas la fenestro kun fokuso</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Plusendi stirstangojn kaj stirradojn (antaŭvido)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Norma fortoretrosento de stirstango/stirrado</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Mapi apartajn glitilajn pedalojn al bremso kaj akcelilo</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>Por pedalaj aksoj DirectInput Slider 0/1: mapas Slider 0 al Linux ABS_BRAKE kaj Slider 1 al Linux ABS_GAS. Ŝaltu kiam apartaj PXN-pedaloj aperas kiel glitiloj. Komencu novan fluon post ŝanĝo de ĉi tiu agordo.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>Postulas la kongruan Linux Host. Validas por la sekva fluo. Asignu aksojn kaj butonojn en la ludo. Aparatara kongrueco ankoraŭ estas testata. La diagnozo sube konservas la plej lastan fluan specimenon.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Diagnozo de stirstangoj kaj stirradoj</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>Eksporti aparatan diagnozon</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Retludoj</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reen</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Elektu rapidan ludon — via komputilo plu startiĝas fone.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>GPU-intensa demonstraĵo</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>Ĉi tiu WebGL/WebGPU-demonstraĵo funkcias per la GPU de ĉi tiu komputilo. Ĝi eble postulas altnivelan GPU-on kaj povas funkcii malbone — aŭ tute ne — en via loka aparato.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>Por la plej bona sperto, instalu Corvantis Client en via luda komputilo kaj lanĉu la retludon tie, poste fluigu la ludan komputilon al ĉi tiu aparato.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nuligi</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Daŭrigi en ĉi tiu aparato</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>Ĉu perforte malŝalti ĉi tiun ludan komputilon?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>Perforte malŝalti komputilon</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>Ĉi tiu ero ne estas rekta Bare Metal-komputilo kun ŝaltregado de la provizanto. Neniu komando estis sendita.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>La elektita komputilo estis forigita aŭ ĝiaj ŝaltregaj detaloj ŝanĝiĝis. Neniu komando estis sendita.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>Komputilo: %1
Adreso: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>Perforta malŝalto tuj fortranĉas la kurenton de la tuta Bare Metal-luda komputilo, inkluzive de funkciantaj VM-oj. Nekonservita laboro perdiĝos, kaj tio povas difekti la dosiersistemon aŭ la operaciumon.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>Uzu normalan «Malŝalti komputilon» kiam eblas. Perforta malŝalto eble necesas, se la startigo blokiĝas antaŭ ol la operaciumo finis ŝargiĝi.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>Enigu la stirpanelan konton de ĉi tiu komputilo por sendi la konfirmitan perfortan malŝalton. Ĉi tiuj estas la samaj ensalutiloj uzataj por ŝalti la ludan komputilon.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>Sendante perfortan malŝalton… Atendante konfirmon de la provizanto.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>Aŭtentigante kaj kontrolante la elektitan Bare Metal-komputilon…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Stirpanela uzantnomo</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Stirpanela pasvorto</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Perforta malŝalto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermi</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Daŭrigi startigon</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nuligi</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>Nevalida komputilo aŭ sekura ŝaltrega adreso. Neniu komando estis sendita.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Perforta malŝalto nuligita. Neniu komando estis sendita. La komputilo eble ankoraŭ startiĝas.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>La ŝaltrega respondo estis tro granda. Kontrolu la ŝaltostaton de la komputilo en la stirpanelo.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>reta aŭ TLS-eraro</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>Perforta malŝalto ne estis konfirmita (%1). La komputilo eble tamen malŝaltiĝos. Kontrolu la stirpanelon antaŭ ol reprovi.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Ŝaltrega ensaluto malsukcesis (%1). Kontrolu viajn stirpanelajn ensalutilojn. Neniu komando estis sendita.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>Ŝaltrega ensaluto ne estis akceptita. Neniu komando estis sendita.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>Ĉi tiu konto ne identigis ekzakte unu Bare Metal-komputilon kongruan kun la elektitaj adreso kaj sistema ID. Neniu komando estis sendita. Kontrolu la publikan adreson de la komputilo kaj la stirpanelan konton.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>Peto pri perforta malŝalto akceptita. Tio ne konfirmas, ke la komputilo estas malŝaltita. Kontrolu la stirpanelon antaŭ ol denove ŝalti ĝin.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>La provizanto ne konfirmis la perfortan malŝalton. Kontrolu la ŝaltostaton de la komputilo en la stirpanelo antaŭ ol reprovi.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>Neniu konfirmo estis ricevita. La komputilo eble tamen malŝaltiĝos. Kontrolu la stirpanelon antaŭ ol reprovi.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>Ŝaltrega aŭtentigo eltempiĝis. Neniu komando de perforta malŝalto estis sendita.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Retludoj</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> estas enreta — alklaku la komputilon por konekti</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Gastigantaj agordoj</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Optimumigi ludajn agordojn por fluigado</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Ĉesigi aplikaĵon en gastiganta komputilo post fino de fluo</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Tio fermos la aplikaĵon aŭ ludon, kiun vi fluigas, kiam vi finos vian fluon. Vi perdos ĉiun nekonservitan progreson!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>Malŝalti komputilon</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>Ĉu malŝalti %1? Tio finos ĉiun aktivan fluon en tiu komputilo.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>Ĉu malŝalti ĉi tiun komputilon? Tio finos ĉiun aktivan fluon.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>Sendante peton pri malŝalto al %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>Sendante peton pri malŝalto…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>Malŝaltiĝante</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Malŝalto petita</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Malŝalta komando akceptita.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Malŝalto ne konfirmita</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>Malŝalto malsukcesis</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Malsukcesis komenci sisteman malŝalton.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>Neniu lastatempe aktiva gastiganto disponeblas por malŝalto</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>Malŝalto de gastiganto ne estas subtenata por la aktiva seanco</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>Malŝalto de gastiganto postulas konservitajn Sunshine-ensalutilojn por ĉi tiu komputilo. Ĝisdatigu la gastigantajn agordojn por konservi ensalutilojn kaj reprovu.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Ne eblas konservi Sunshine-ensalutilojn. Bonvolu reprovi.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Malŝalta komando akceptita. Fermiĝos post 3 sekundoj...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>Malsukcesis komenci sisteman malŝalton. Kontrolu la permesojn de la gastiganto kaj reprovu.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Malŝalti gastiganton</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>Lasi funkcii</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Ĉesigi Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Vi estas konektita al %1 (%2). Ĉu malŝalti la gastiganton antaŭ ol ĉesigi Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Vi estas konektita al %1. Ĉu malŝalti la gastiganton antaŭ ol ĉesigi Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Vi estas konektita al %1-gastiganto. Ĉu malŝalti la gastiganton antaŭ ol ĉesigi Corvantis?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Ĉu malŝalti la gastiganton antaŭ ol ĉesigi Corvantis?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Bonvolu enigi kaj uzantnomon kaj pasvorton.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Se la gastiganto restas ŝaltita, via seanca tempo kaj fakturado daŭras ĝis ĝi estos malŝaltita.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>Sendante malŝaltan peton...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Ĝisdatigi ensalutilojn</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>La Sunshine-ensalutiloj estis uzitaj por ĉi tiu malŝalto, sed ne eblis konservi ilin por la venonta fojo.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>Aŭtomata</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Enigaj agordoj</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Uzi la denaskan tondujon de la gastiganto por Ctrl+Alt+Shift+V</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Rekomendata por labortablaj aplikaĵoj. Pli malnovaj gastigantoj uzas malnovan tekstan enigon. Malŝaltu ĉi tiun opcion por eksplicite uzi malnovan tekstan enigon ĉe pli nova gastiganto.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Alglua ago en la gastiganto</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (terminaloj)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Optimumigi muson por fora labortablo anstataŭ ludoj</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Tio ebligas glatan musregadon sen kapti la muskursoron de la kliento. Ĝi estas ideala por fora labortablo, sed ne funkcios en plej multaj ludoj.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Vi povas baskuligi tion dum fluigado per Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>NOTO: Pro cimo en GeForce Experience, ĉi tiu opcio eble ne funkcios ĝuste, se via gastiganta komputilo havas plurajn ekranojn.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Kapti sistemajn klavkombinojn</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Tio ebligas kapti dum fluigado tutsistemajn klavkombinojn kiel Alt+Tab, kiujn normale traktus la operaciumo de la kliento.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>NOTO: Iuj klavkombinoj kiel Ctrl+Alt+Del en Windows ne estas kapteblaj de iu ajn aplikaĵo, inkluzive de Corvantis Client.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>tutekrane</translation>
    </message>
    <message>
        <source>always</source>
        <translation>ĉiam</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Uzi tuŝekranon kiel virtualan tuŝplaton</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Se markita, la tuŝekrano funkcias kiel tuŝplato. Se nemarkita, la tuŝekrano rekte regas la musmontrilon.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Interŝanĝi maldekstran kaj dekstran musbutonojn</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Inversigi la rulumdirekton de la muso</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Tutekrane</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fenestre</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Interfacaj agordoj</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Interfaca etoso</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasika</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderna</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Restartigu Corvantis Client por apliki la elektitan etoson.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>Klasika estas la originala interfaco. Moderna uzas la marbluan kaj mentan panelon. Etosaj ŝanĝoj efikas post restartigo.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingvo</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Aŭtomata</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>Montra reĝimo de la interfaco</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maksimumigita</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Montri avertojn pri konekta kvalito</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Montri opcion de parigo per ensalutiloj ĉe alklako de komputilo</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>Kiam ŝaltita, alklako de neparigita komputilo malfermas opcian dialogon por elekti PIN aŭ uzantnomon/pasvorton.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Montri agordajn avertojn</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Integriĝo kun Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Ĝisdatigas vian Discord-staton por montri la nomon de la ludo, kiun vi fluigas.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Teni la ekranon veka dum fluigado</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Malhelpas, ke la ekrankurteno startu aŭ la ekrano dormu dum fluigado.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Agordi lokan ĉifran pasvorton</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>Kreu lokan ĉifran pasvorton por sekure konservi API-ensalutilojn en ĉi tiu aparato. Ĝi ne estas la pasvorto de via konto.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Enigu ĉifran pasvorton</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Konfirmu ĉifran pasvorton</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Memori en ĉi tiu aparato</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Konservi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nuligi</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>Dosierujo ne ekzistas: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>Ensalutante kaj konektante…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Administri ensalutilojn – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Administri ensalutilojn</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Ne agordita</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Ŝlosita</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>Uzantnomo kaj pasvorto estas devigaj.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Mankas identigilo de gastiganto.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>Necesas ĉifra pasvorto por konservi ensalutilojn.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>Malsukcesis konservi ensalutilojn.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Konservita</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>Ne eblas viŝi ensalutilojn.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Viŝita</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API-aŭtentigo (reta stirpanelo)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Parigaj ensalutiloj de Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Aŭtentigo por malŝalto</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>Sistema defaŭlto</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (mankas)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Mikrofono (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Ŝalti mikrofonon (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refreŝigi</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>Validas por ĉiuj gastigantoj.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Ĉesi testi mikrofonon</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Testi mikrofonon</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>Ne eblas komenci mikrofonan teston.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Altnivelaj mikrofonaj agordoj</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus lanĉita.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobus ne troviĝis. Instalu ĝin aŭ metu ĝin apud Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>La komputilo startiĝas — restas %1 min %2 s</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>Preparante la VM</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>Restarigante la grafikon</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>Via virtuala maŝino bezonas ekskluzivan aliron al la grafika karto. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>La grafika karto estas redonata al la labortablo. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>La komputilo restartos — tio daŭras ĉirkaŭ %1 minutojn.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>Preparante restarton de %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Restarto akceptita — via aplikaĵo lanĉiĝos aŭtomate</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>Preparante restarton...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>La komputilo startas — via aplikaĵo lanĉiĝos aŭtomate</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Restarto finita — la komputilo nun startas</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>Ŝanĝante grafikan reĝimon — restas %1 min %2 s</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>La komputilo nun startas. Kiam ĝi denove estos enreta, via aplikaĵo lanĉiĝos aŭtomate.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>La komputilo estas malŝaltita kaj malvarmiĝas. Bonvolu lasi ĉi tiun fenestron malfermita — via ludo lanĉiĝos aŭtomate.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>Ĉu nuligi la restarton?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>La komputilo jam estas malŝaltita. Se vi nuligas nun, vi devos restartigi la komputilon permane. Ĉu vi certas?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>Nuligi restarton</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>Neniuj aktivaj transigoj</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 atendantaj</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Atendante revizion</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 paŭzigitaj aŭ interrompitaj</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Lastatempa agado</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transigoj</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>Vidi progreson  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Vidi transigojn  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 malsukcesis</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>VIRTUALA MAŜINO</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>LABORTABLO</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>APLIKAĴO</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Ne disponebla</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>Prepari VM</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Daŭrigi</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Konekti</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Malfermi aplikaĵon</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Kaŝita</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ĉesigi</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Pliaj agoj por %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>KONTROLANTE</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>EKSTERRETA</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>KONGRUECO</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>NECESAS PARIGO</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ENRETA</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>Kontrolante la disponeblecon de ĉi tiu komputilo</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Eksterreta · Ŝaltaj kaj konektaj opcioj disponeblas</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>La versio de la gastiganto ne estas subtenata de ĉi tiu kliento</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>Parigu ĉi tiun komputilon por konekti</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Parigita kaj disponebla · Aplikaĵo funkcias</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Parigita kaj disponebla</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>Kontrolante staton…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Eksterreta</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Kongrueca problemo</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Necesas parigo</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>Enreta · Parigita</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>LASTA SEANCO: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>LASTA SEANCO: konektita</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>Neniu fluiga seanco registrita en ĉi tiu aparato</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Pliaj agoj por %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>LASTE UZITA KOMPUTILO</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>VIA LUDA KOMPUTILO</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Ekrana agordo</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Komputilaj opcioj</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosieroj</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>KONFLIKTO DE IDENTECO</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Respondas kiel alia komputilo de via listo</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Ne plu respondas kun sia atestilo</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>IDENTECO ŜANĜIĜIS</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>VIAJ KOMPUTILOJ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Aŭtomata</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Aldonu vian ludan komputilon</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Ensalutu al Halvenor aŭ konektu al via propra gastiganto.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Aldoni ludan komputilon</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>Kontrolante…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>Kontroli kongruecon</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>Malfermi komputilon  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>Parigi komputilon</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>Ŝalti komputilon</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Komputilaj opcioj</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Sendi dosieron…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Foliumi dosierojn de gastiganto…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Ludaj komputiloj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Agordoj</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Helpo kaj subteno</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Klienta portalo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Retludoj</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transigoj</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 atendantaj</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>Aŭtomata</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Ne agordita</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Distingivo</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Kadrofrekvenco</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodeko</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrapido</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>KONSERVITAJ PREFEROJ</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Fluiga agordo</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Konservitaj agordoj por via sekva fluo</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Fluigaj preferoj</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Alĝustigi preferojn  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client testas vian retan konekton por determini, ĉu iuj necesaj pordoj estas blokitaj.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Tio eble daŭros kelkajn sekundojn…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>La reta testo ne povis esti farita, ĉar neniu el la konekttestaj serviloj de Corvantis Client estis atingebla el ĉi tiu komputilo. Kontrolu vian interretan konekton aŭ reprovu poste.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Ĉi tiu reto ne ŝajnas bloki Corvantis Client. Se vi ankoraŭ havas konektajn problemojn, kontrolu la fajroŝirmilajn agordojn de via komputilo.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Se vi provas fluigi tra la interreto, instalu Internet Hosting Tool en via luda komputilo kaj rulu la inkluzivitan Internet Streaming Tester por kontroli la interretan konekton de via luda komputilo.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La nuna reta konekto de via komputilo ŝajne blokas Corvantis Client. Fluigado tra la interreto eble ne funkcios en ĉi tiu reto.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>La jenaj retaj pordoj estis blokitaj:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>La gastiganto ne havas fiksitan atestilon. Parigu kun ĝi antaŭ ol malŝalti ĝin.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Neatendita respondo de Sunshine dum peto pri malŝalto.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine ne estas atingebla; supozeble la gastiganto jam estas eksterreta. Fermiĝos post 3 sekundoj...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>La peto pri malŝalto eltempiĝis. La gastiganto eble jam estas eksterreta. Fermiĝos post 3 sekundoj...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Aŭtentigo kun Sunshine malsukcesis. Kontrolu la ensalutilojn kaj permesojn de la gastiganto.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Malŝalta komando akceptita.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Malsukcesis komenci sisteman malŝalton.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>La identeco de la gastiganto ŝanĝiĝis: ĝi ne plu prezentas la atestilon, kun kiu ĝi estis parigita. Parigu ĝin denove per PIN, aŭ forigu ĝin.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>Neniu atestilo estas fiksita por ĉi tiu gastiganto. Unue parigu kun ĝi.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Parigo nuligita</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Mankas sonkapta aparato. Reinstalo de GeForce Experience devus solvi ĉi tiun eraron.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>La respondo de la gastiganto superas %1 MiB.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>La gastiganto respondis per alidirekto (HTTP %1), kiu ne estas sekvata.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>Parigi kun %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermi</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Ensaluti kaj konekti</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uzantnomo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Pasvorto</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>Parigi per PIN (klasike)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>Komenci parigon per PIN</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>Stato de komputilo: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Enreta</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Eksterreta</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>Ŝalti ludan komputilon</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>Malŝalti komputilon</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Vidi ĉiujn aplikaĵojn</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Sendi dosieron…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Foliumi dosierojn de gastiganto…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Ekrana agordo…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Testi reton</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Renomi komputilon</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Forigi komputilon</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Vidi detalojn</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Administri ensalutilojn</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Parigi per uzantnomo/pasvorto</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>Perforte malŝalti komputilon…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Viŝi konservitajn ensalutilojn</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identeco ŝanĝiĝis</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>Reparigi per PIN</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Identeca konflikto</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>Demetu dosierojn aŭ dosierujojn por alŝuti</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Ludaj komputiloj</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>La elektita gastiganto ne plu disponeblas.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>La versio de GeForce Experience en %1 ne estas subtenata de ĉi tiu versio de Corvantis Client. Vi devas ĝisdatigi Corvantis Client por fluigi el %1.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>Kontrolante staton de gastiganto</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Eksterreta</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>Enreta kaj preta por fluigi</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>Enreta, necesas parigo</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>Luda komputilo</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Ne eblas konekti al la indikita komputilo.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La interreta konekto de ĉi tiu komputilo blokas Corvantis Client. Fluigado tra la interreto eble ne funkcios en ĉi tiu reto.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Alklaku la butonon Helpo por eblaj solvoj.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Serĉante kongruajn gastigantojn en via loka reto...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>Por konekti al via luda komputilo, alklaku la simbolon «+» supre.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Bonvolu enigi %1 en via gastiganta komputilo. Ĉi tiu dialogo fermiĝos kiam la parigo finiĝos.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Se via gastiganta komputilo rulas Corvantis, iru al la Corvantis-retinterfaco por enigi la PIN-on.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Simulita eraro</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>Ne eblis malfermi la aplikaĵojn de %1. Reprovu; se tio daŭre malsukcesas, restartigu Corvantis Client.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>Neniu luda komputilo respondis ĉe %1.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 ne plu estas parigita kun ĉi tiu komputilo. Parigu ĝin denove por malfermi ĝiajn aplikaĵojn.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>La konekto al %1 perdiĝis. Kontrolu, ke ĝi estas ŝaltita kaj konektita al la reto, kaj poste malfermu ĝin denove.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Konektado al %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Respondas kiel alia komputilo de via listo</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 estas la adreso de %2, kiu ne plu prezentas la atestilon, kun kiu ĝi estis parigita. Se %2 estis reinstalita, parigu ĝin denove per PIN el ĝia karto. Se alia komputilo nun havas ĉi tiun adreson, forigu la karton de %2 kaj aldonu la adreson denove.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Ne plu respondas kun sia atestilo</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>Parigo malsukcesis: nevalida uzantnomo aŭ pasvorto. Bonvolu kontroli viajn ensalutilojn kaj reprovi.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>Parigo malsukcesis (HTTP %1). Bonvolu reprovi.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience liveris eraron: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>Parigo malsukcesis. Bonvolu reprovi kiam la gastiganto estos preta.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>Ĉi tiu Sunshine-gastiganto ne subtenas aŭtentigon per uzantnomo/pasvorto. Bonvolu ŝalti «AuthMethod = SQLITE» en la Sunshine-agordo de la gastiganto, aŭ uzi permanan parigon.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>Parigo malsukcesis: ne eblis atingi la gastiganton. Bonvolu kontroli la retan konekton kaj reprovi.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>Parigo malsukcesis: Sunshine ankoraŭ startiĝas. Bonvolu atendi kelkajn sekundojn kaj reprovi.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (Eraro %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>La PIN de la komputilo ne kongruis. Bonvolu reprovi.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Vi ne povas parigi dum antaŭa seanco ankoraŭ funkcias en la gastiganta komputilo. Ĉesigu funkciantajn ludojn aŭ restartigu la gastigantan komputilon, poste reprovu parigi.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Parigo malsukcesis. Bonvolu reprovi.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Alia pariga provo jam okazas.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>La funkcianta aplikaĵo ŝanĝiĝis. Kontrolu la liston de aplikaĵoj antaŭ ol reprovi.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>La funkcianta ludo ne estis lanĉita de ĉi tiu komputilo. Vi devas permane ĉesigi la ludon en la gastiganta komputilo aŭ uzi la aparaton, kiu origine lanĉis ĝin.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>Malsukcesis ĉesigi la funkciantan aplikaĵon. Bonvolu reprovi.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>Dosierelektilo ne disponeblas.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>Dosierelektilo malsukcesis: la gepatra fenestro ne disponeblas.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>Dosierelektilo malsukcesis: ne eblas aŭskulti la respondon de la portalo.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>Dosierelektilo malsukcesis: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>Dosierelektilo malsukcesis: nevalida respondo de portalo.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>La labortabla dosierelektilo ne povis plenumi la peton.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>La labortabla dosierelektilo liveris tro multajn dosierojn.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>Dosierelektilo malsukcesis: neniu dosiero elektita.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>La labortabla dosierelektilo liveris nelokan dosieron. Elektu lokan dosieron aŭ surmetitan dosierujon.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>La labortabla dosierelektilo liveris nevalidan lokan vojon.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Nevalida portala ĵetono por demetitaj dosieroj.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>Ne eblas aliri demetitajn dosierojn: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Nevalida listo de demetitaj dosieroj.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>La portalo liveris nelokan dosiervojon.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Atendu ĝis la peto pri perforta malŝalto finiĝos antaŭ ol ŝalti komputilon.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>Startiĝante… restas 5 min 30 s</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>Startiĝante… restas %1 min %2 s</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Peto pri ŝalto akceptita</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Konto por aŭtomata parigo</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>API-uzantnomo</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>API-pasvorto</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Ensalutiloj de Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Uzantnomo de Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Pasvorto de Corvantis</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Reprovi ensaluton al Corvantis</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>Ensalutiloj ne konserviĝis. Ĉi tiu ensaluto povas daŭri, sed vi devos denove enigi ilin post restartigo de la kliento.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Fora ŝaltado (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Ŝalti foran ŝaltadon</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Aŭtomate malfermi aplikaĵojn post aŭtomata parigo</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>Ŝalti konservitan ludan komputilon montras sciigon «Preta por konekto», do retludoj ne estas interrompitaj.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Protokoli diagnozon de fora ŝaltado (kaŝitaj datumoj)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>Po-gastigantaj agordoj (VM-ID, reĝimo, nuda metalo) estas agordataj aŭtomate de via servo aŭ de altnivelaj iloj.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Implicite montri tagan uzadan surmeton</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>Aŭtomate montri la restantan tempon de via taga Corvantis-kvoto ĉiufoje kiam fluo komenciĝas.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>Vi ĉiam povas baskuligi ĝin per Ctrl+Alt+Shift+Y.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>Densigita kamerao-kaptado ĉesis. Reprovo uzas la malkoditan kaptan vojon.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Nevalida kamerao-konfirmo de gastiganto.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>Kamerao-alŝuto malsukcesis. Kontrolu la kamerao-agordon de la Linux Host kaj la konekton.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>La kamerao de la gastiganto estas uzata de alia seanco.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>Kamerao de gastiganto ne disponeblas. Kontrolu v4l2loopback kaj permesojn, kaj fermu ĉiun aplikaĵon, kiu tenas la malnovan kamerao-formaton.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>Kamerao-alŝuta kapacito superita.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>Kamerao-alŝuto malsukcesis.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>Preparo de aparataraj kamerao-kadroj malsukcesis.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>Aparatara kamerao-alŝuto malsukcesis.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Aparatara kodado de kamerao malsukcesis.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Nevalida eligo de aparatara kamerao.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Nevalida agordo de aparatara kamerao.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Nevalidaj parametraroj de aparatara kamerao.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>La aparatara kodilo ne liveris subtenatan Annex-B-kamerao-fluon.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>La eligo de aparatara kamerao superis sian limigitan atendovicon.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>Tondujo-transigo ne finiĝis. Neniu algluo estis sendita; reprovu kiam la gastiganto estos preta.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>La gastiganto rifuzis ĉi tiun tondujo-transigon. Neniu algluo estis sendita.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>La labortabla tondujo de la gastiganto ne disponeblas. Kontrolu la labortablan seancon kaj reprovu.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>Denaska aliro al tondujo ne disponeblas en ĉi tiu gastiganta seanco. Malnova teksta enigo elekteblas en Enigaj agordoj.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Tondujo-transigo nuligita.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>Tondujo-transigo postulas sekuran konekton al parigita gastiganto.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>La teksto en la tondujo estas nevalida aŭ superas 1 MiB.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>La tondujo-konfirmo de la gastiganto estis nevalida. Neniu algluo estis sendita.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>Tondujo-transigo malsukcesis. Neniu algluo estis sendita.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>La loka tondujo ne enhavas tekston. Uzu «Sendi dosieron» por transigi dosierojn.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>Necesas konservitaj Corvantis-API-ensalutiloj por ŝargi tagajn kvotojn.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>Malsukcesis refreŝigi kvotojn: la Corvantis-konto ne liveris VM-identigilon.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>Malsukcesis refreŝigi kvotojn: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>Tondujo-transigo ne povis komenciĝi. Neniu algluo estis sendita; reprovu.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Bone</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Helpo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nuligi</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>Ĉesigante %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>Dosieroj de gastiganto</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Supren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refreŝigi</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sekva</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Konservi en:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Ekzistanta loka cela dosierujo</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elekti…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>Elekti elŝutan celon</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Lokaj konfliktoj:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Konservi ambaŭ</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Preterlasi ekzistantajn</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Anstataŭigi ekzistantajn</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Nur la elŝuta areo agordita de la gastiganto estas montrata. Alt+L redaktas la lokan celon; Alt+D elŝutas la elektitan eron.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Malfermi</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Elŝuti</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>Tro multaj malsukcesaj ensalutaj provoj. Bonvolu atendi 24 horojn antaŭ ol reprovi.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Nevalidaj ensalutiloj</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>Tro multaj petoj. Bonvolu reprovi poste.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>La peto eltempiĝis</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Aŭtentigo malsukcesis</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>Aŭtentigo malsukcesis (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Fora ŝaltado</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>Enigu vian konton por ŝalti ĉi tiun ludan komputilon</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Uzantnomo aŭ identigilo</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Pasvorto aŭ sekreta ĵetono</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Konservi ensalutilojn por la venonta fojo</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Ŝalti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nuligi</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Enigu la novan nomon de ĉi tiu komputilo:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Bonvolu elekti almenaŭ unu dosieron.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Bone</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nuligi</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>Elektu lokajn dosierojn aŭ dosierujojn por alŝuti al %1:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Viŝi elektitajn dosierojn</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/vojo/al/dosiero (po unu en linio)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Foliumi…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Elekti dosierojn por alŝuti</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Dosierujo…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Elekti dosierujon por alŝuti</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Elektu dosierojn aŭ dosierujojn, aŭ demetu ilin sur parigitan komputilon. Dosierujoj konservas sian strukturon. Ctrl+Enter alŝutas.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Elekti dosierojn</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermi</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Supren</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Aldoni ĉi tiun dosierujon</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Viŝi</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Aldoni elektitajn</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Elektita: 1 dosiero</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Elektitaj: %1 dosieroj</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Uzante programaran malkodadon, ĉar vi devigis AV1 sen GPU-subteno. Tio povas kaŭzi malbonan fluigan rendimenton.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>La programaro aŭ GPU de via gastiganto ne subtenas AV1-kodadon.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Uzante programaran malkodadon, ĉar vi devigis HEVC sen GPU-subteno. Tio povas kaŭzi malbonan fluigan rendimenton.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Via gastiganta komputilo ne subtenas HEVC-kodadon.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Uzante programaran malkodadon, ĉar vi devigis H.264 sen GPU-subteno. Tio povas kaŭzi malbonan fluigan rendimenton.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Via gastiganta kaj via klienta komputiloj ne subtenas la samajn videokodekojn. Tio povas kaŭzi malbonan fluigan rendimenton.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>La GPU de via kliento ne subtenas H.264-malkodadon. Tio povas kaŭzi malbonan fluigan rendimenton.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR ne estas subtenata per la kodeko H.264.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>La GPU de ĉi tiu komputilo ne subtenas 10-bitan HEVC- aŭ AV1-malkodadon por HDR-fluigado.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Via gastiganta komputilo ne subtenas HDR-fluigadon.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Uzante programaran malkodadon, ĉar vi devigis HDR sen GPU-subteno. Tio povas kaŭzi malbonan fluigan rendimenton.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>La GPU de ĉi tiu komputilo ne subtenas AV1 Main10-malkodadon por HDR-fluigado.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>La GPU de ĉi tiu komputilo ne subtenas HEVC Main10-malkodadon por HDR-fluigado.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Via gastiganta kaj via klienta komputiloj ne subtenas la samajn HDR-videokodekojn.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Via gastiganta komputilo ne subtenas YUV 4:4:4-fluigadon.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Via gastiganta komputilo ne subtenas YUV 4:4:4-fluigadon por la elektita videokodeko.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Uzante programaran malkodadon, ĉar vi devigis YUV 4:4:4 sen GPU-subteno. Tio povas kaŭzi malbonan fluigan rendimenton.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>La GPU de ĉi tiu komputilo ne subtenas YUV 4:4:4-malkodadon por la elektita videokodeko.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Via elektita ĉirkaŭsona agordo ne estas subtenata de la nuna sonaparato.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Malsukcesis malfermi la sonaparaton. Sono ne disponeblos dum ĉi tiu seanco.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>La versio de GeForce Experience en %1 ne estas subtenata de ĉi tiu versio de Corvantis Client. Vi devas ĝisdatigi Corvantis Client por fluigi el %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Via elekto ŝalti la musreĝimon por fora labortablo povas kaŭzi problemojn en ludoj.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Via agordo devigi programaran malkodadon povas kaŭzi malbonan fluigan rendimenton.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>GeForce Experience 3.0 aŭ pli nova necesas por 4K-fluigado.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>Konektita ludregilo ne havas mapadon kaj ne estos uzebla. Vizitu la helpopaĝon por solvi tion.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>La GPU de via gastiganta komputilo ne subtenas fluigi videon en distingivoj super 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Videaj distingivoj super 4K ne estas subtenataj de la kodeko H.264.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Via kodeka elekto kaj la agordo devigi aparataran malkodadon ne kongruas. La GPU de ĉi tiu komputilo ne subtenas malkodadon de la elektita kodeko.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Via elekto devigi aparataran malkodadon ne plenumeblas, ĉar la GPU de ĉi tiu komputilo ne subtenas aparataran malkodadon.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>La elektita loka ekrano ŝanĝiĝis aŭ ne disponeblas. Rekomencu sur la ekrano, kiun vi volas uzi.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Neniu video ricevita de la gastiganto.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Kontrolu viajn fajroŝirmilajn kaj pordplusendajn regulojn por pordo(j): %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Via reta konekto ne funkcias bone. Malpliigu la videan bitrapidon aŭ provu pli rapidan konekton.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Io misfunkciis en via gastiganta komputilo dum la komenco de la fluo.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Certigu, ke neniu DRM-protektita enhavo estas malfermita en via gastiganta komputilo. Vi ankaŭ povas provi restartigi vian gastigantan komputilon.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>La gastiganta komputilo raportis fatalan videokodan eraron.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Provu malŝalti la HDR-reĝimon, ŝanĝi la fluigan distingivon aŭ ŝanĝi la ekranan distingivon de via gastiganta komputilo.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Konekto finita</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Erarkodo: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Malrapida konekto al komputilo
Malpliigu vian bitrapidon</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Malbona konekto al komputilo</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>La loka ekrano ŝanĝiĝis dum startigo. Rekomencu la fluon sur via elektita ekrano.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>Atendante ĝis la VM finos startiĝi (provo %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>La VM funkcias, sed la fluiga servo (Corvantis Host) en ĝi ne respondas. Malfermu la VM-konzolon, certigu ke Corvantis Host estas instalita kaj funkcias en la gasto, poste reprovu.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>La gastiganto liveris eraron: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Ne eblas pravalorizi la videomalkodilon. Bonvolu kontroli viajn fluigajn agordojn kaj reprovi.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan malsukcesis kaj neniu kongrua HDR-bildigilo disponeblas. Rekonektu per subtenata videoformato.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>La malkodila fenestro malfermiĝis sur alia ekrano. Reprovu la ekranan agordon sur via elektita ekrano.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Musreĝimo de ludregilo aktiva
Longe premu Start por malaktivigi</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>La elektita ekrano aŭ ĝia denaska reĝimo ŝanĝiĝis. Reprovu la ekranan agordon sur la ekrano, kiun vi volas uzi.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>La loka ekrano ŝanĝiĝis antaŭ ol la fluiga fenestro malfermiĝis. Rekomencu sur via elektita ekrano.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>La elektita ekrano ŝanĝiĝis dum la fluiga fenestro estis kreata. Reprovu sur via elektita ekrano.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>Ne eblas malfermi tutekrane sur la elektita ekrano: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>La fenestroadministrilo metis la fluon sur alian ekranon. Reprovu sur la elektita ekrano; en Wayland, uzu tutekranan reĝimon aŭ fenestro-lokigan regulon de la kunmetilo.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Mikrofono silentigita</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>Intertraktado de la denaska tondujo malsukcesis. Rekonektu antaŭ ol reprovi.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>La teksto en la tondujo estas nevalida aŭ superas 1 MiB. Uzu «Sendi dosieron» por pli granda enhavo.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>Sendante la tondujon al la gastiganto…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>Tondujo-transigo jam okazas.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Kamerao ŜALTITA - Ctrl+Alt+Shift+B: malŝalti</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>La tondujo de la gastiganto estas preta. Aŭtomata algluo estis nuligita post enigo aŭ ŝanĝo de fokuso; uzu la agon «Alglui» de la aplikaĵo.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>La tondujo de la gastiganto estas preta.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>La tondujo de la gastiganto estas preta, sed la algluaj klavoj ne povis esti senditaj. Uzu la agon «Alglui» de la aplikaĵo.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Agordoj</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client ne povas malfermi sian fenestron: neniu X11- aŭ Wayland-seanco kaj neniu DRM-ekranaparato troviĝis. Lanĉu ĝin en labortabla seanco, aŭ uzu iun el la komandliniaj agoj, kiuj ne bezonas fenestron (vidu --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Daŭrigante %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Startigante %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Startigo de %1 malsukcesis: Eraro %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Kontrolu viajn fajroŝirmilajn kaj pordplusendajn regulojn por pordo(j): %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La interreta konekto de ĉi tiu komputilo blokas Corvantis Client. Fluigado tra la interreto eble ne funkcios en ĉi tiu reto.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Konsileto:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Premu %1 por malkonekti vian seancon</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>La klienta ekrano ŝanĝiĝis dum agordado. Rekomencu la fluon por kongrui kun la nova ekrano.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Komencu fluon kun ŝaltita plusendado de stirstango/stirrado por kolekti aparatan diagnozon.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>Dosierujo Dokumentoj ne disponeblas.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Ne eblas krei diagnozan raporton.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Ne eblas fini diagnozan raporton.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Diagnozo konservita: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Sunshine-ensalutiloj – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Sunshine-ensalutiloj</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Enigu la ensalutilojn de la Sunshine-retinterfaco por ĉi tiu gastiganto</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uzantnomo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Pasvorto</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Konservi ensalutilojn por la venonta fojo</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Konservi kaj reprovi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nuligi</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>Ekrano %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>Dosieraj transigoj</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Envicigita</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>Planante dosierujon</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparante</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Sendante</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Ricevante</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>Konservante / kontrolante</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Nuligante</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Nuligita</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paŭzigita</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Interrompita — daŭrigebla</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Malsukcesis</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Fino ne konfirmita</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Finita</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Atendante revizion</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Preterlasita</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>restas ĉirkaŭ %1 s</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 transigoj atendas. Fermi ĉi tiun panelon lasas ilin daŭri.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>%1 transigoj estas daŭrigeblaj. Kontrolu la mesaĝon de ĉiu transigo kaj restarigu aliron al dosiero aŭ dosierujo se necese; validas la retenaj limoj de la gastiganto.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>Transigoj kaj rezultoj estas konservataj trans restartigoj de la kliento ĝis vi viŝos ilin.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Alŝutaj konfliktoj:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Konservi ambaŭ</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Preterlasi ekzistantajn</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Anstataŭigi ekzistantajn</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Kapacito…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>Aprobi reviziitajn transigojn</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Daŭrigi ĉiujn</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Paŭzigi ĉiujn</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Nuligi atendantajn</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Reprovi malsukcesintajn</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Viŝi finitajn</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Viŝi historion…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Celo: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Daŭrigi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paŭzigi</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>Trovi celon…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>Trovi fonton…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nuligi</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Reprovi alŝuton (povas krei plian kopion)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reprovi</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Ankoraŭ neniuj transigoj</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Malfermu «Dosieroj» ĉe parigita komputilo por sendi dosierojn aŭ foliumi dosierojn de la gastiganto. Via transiga historio aperos ĉi tie.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Uzu «Sendi dosieron…» ĉe parigita komputilo por aldoni dosierojn.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>Ĉu viŝi transigan historion?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Forigi ĉiujn neaktivajn erojn, inkluzive de malsukcesintaj, nuligitaj, paŭzigitaj kaj interrompitaj transigoj. Forigita paŭzigita laboro ne daŭros. Funkciantaj kaj atendantaj transigoj daŭras, kaj finitaj dosieroj restas. Restarigaj datumoj, kiuj ne estas sekure purigeblaj, restas protektitaj; retenitaj gastigantaj datumoj eksvalidiĝas normale.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Transiga kapacito</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>Utilŝarĝa limo en KiB/s (0 = senlima). Ŝanĝoj validas por aktivaj transigoj.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Redukti dum fluigado</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Trovi la originalan celon</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Trovi la originalan fonton</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Elektu denove la originalan celan dosierujon, se ĝia portala permeso eksvalidiĝis. Konservu ĝiajn kaŝitajn restarigajn dosierojn. Daŭrigo kontrolas posedon de dosierujo kaj konservitan enhavon; alia dosierujo ne povas transpreni nefinitan elŝuton.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Elektu denove la originalan dosieron, se ĝia portala permeso eksvalidiĝis, aŭ enigu ĝian novan lokan vojon. Daŭrigo kontrolas ĝian enhavon antaŭ sendado.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Originala cela dosierujo</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Loka fontvojo</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Foliumi…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>Trovi elŝutan celon</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Trovi fontan dosierujon</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Trovi fontan dosieron</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>Ĝisdatigi la fontan radikon por ĉi tiu tuta paŭzigita dosierujo</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Ĝisdatigo disponeblas por Corvantis Client: versio %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Malfermi en via retumilo</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client ne povis malfermi retumilon en ĉi tiu komputilo. Malfermu mem ĉi tiun adreson en retumilo:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Kopii la adreson</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>EKSTERPINTE</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>PINTTEMPE</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>Uzada tempumilo ne disponeblas.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>Uzada plano ne disponeblas. Aŭtentiĝu per fora ŝaltado por elŝuti la hodiaŭan horaron.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>Uzada spurado paŭzigita.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>Seanco finiĝas. Uzu kreditojn por plilongigi</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Ekster la asignita tempofenestro (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Sekva: %1 je %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiva</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>Restas: %1 (%2 s)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>Restanta tempo ne disponeblas</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Tuta limo: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Tuta limo: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>Akirante datumojn de taga kvoto...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>Reprovos akiri kvoton post %1 sekundoj...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Restanta kredito: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Kredita averto: restas malpli ol %1 da kredito.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Nuna horo (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>Malsukcesis ŝargi horajn kvotojn. Bonvolu refreŝigi.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Refreŝigante ensalutilojn de Corvantis…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>La servo Corvantis denove rifuzis la peton pri taga kvoto post ensaluto.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>Mankas JSON-objekto en la respondo de la plano</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>Mankas difinoj de tempofenestroj en la respondo de la plano</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>Neniuj uzeblaj tempofenestroj liveritaj de la plana finpunkto</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Eksterpinte (defaŭlte)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>Pinttempe (defaŭlte)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>Defaŭlta uzada plano</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>La respondo de la plano havas tro da tempofenestroj</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>Virtuala maŝino haltigita</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>Malŝaltante virtualan maŝinon</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM preta por konekto</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>Preparante virtualan maŝinon</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 haltis. Se la AMD-GPU estis trapasita, haltigo de la VM ne redonas ĝin al gastigantaj aplikaĵoj. Malŝaltu la gastiganton, konfirmu la malŝalton, atendu ses minutojn, poste startigu la reĝimon Gaming/Bare Metal antaŭ ol uzi gastigantajn GPU-aplikaĵojn.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>Petante tujan malŝalton de %1 kaj atendante konfirmon.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>Petante ordan malŝalton de %1 kaj atendante ke ĝia operaciumo malŝaltiĝu.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>GPU-trapaso estas aktiva kaj la servo Corvantis Host de la gasto estas atingebla. Elektu Labortablon aŭ aplikaĵon kiam vi volas konekti.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>Kontrolante GPU-asignon kaj atendante Corvantis Host ene de la VM. La gastiganto eble mallonge malkonektiĝos dum GPU-preparo. Tio povas daŭri ĝis kvar minutojn.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>Preparo de la VM ne komencas fluon. Vi elektos Labortablon aŭ aplikaĵon post kiam ĝi estos preta.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Farite</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Ĉesi atendi</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>La elektita VM ne konfirmis malŝalton ene de 240 sekundoj. Kontrolu ĝian staton antaŭ ol reprovi.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>La VM ne estis preta ene de 240 sekundoj. Kontrolu GPU-asignon kaj la servon Corvantis Host ene de la VM. La VM eble ankoraŭ startiĝas.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>La gastiganto prezentis alian atestilon ol la parigita.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>La adreso de la gastiganto estas nekonata. Refreŝigu la gastiganton kaj reprovu.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>La gastiganto ne havas fiksitan atestilon. Parigu kun ĝi antaŭ ol ŝanĝi ĝian reĝimon.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>Malŝalto de gastiganto malsukcesis: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>Aŭtentigo malsukcesis. Kontrolu la konservitajn gastigantajn ensalutilojn.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM-identeco ne disponeblas. Refreŝigu la VM-liston antaŭ ol haltigi ĝin.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>La gastiganto ne havas fiksitan atestilon. Parigu kun ĝi antaŭ ol haltigi VM-on.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>Kontrolante la elektitan VM-on antaŭ malŝalto...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>La elektita VM malaperis, estis anstataŭigita aŭ ne estis kontrolebla. Neniu plia haltiga peto estos sendita. Refreŝigu la VM-liston.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Ĝisdatigu Corvantis Host por subteni VM-haltigon kun identeca kontrolo.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>Atendante ke la operaciumo de la elektita VM malŝaltiĝu...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>La ŝaltostato de la elektita VM ne estis kontrolebla. Refreŝigu ĝian staton antaŭ ol haltigi ĝin.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>Malŝalta respondo estis interrompita — kontrolante la elektitan VM-on...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>Malsukcesis haltigi VM-on: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>Neatendita respondo de la gastiganto dum haltigo de VM</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>La gastiganto ne konfirmis la identecon de la elektita VM. Refreŝigu ĝian staton antaŭ ol reprovi.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM haltigita. Se la AMD-GPU estis trapasita, reveno al gastigantaj GPU-aplikaĵoj postulas malŝalton de la gastiganto, konfirmitan malŝaltiĝon, ses-minutan malvarmiĝon, poste startigon en Gaming/Bare Metal.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>La identeco de la gastiganto ne disponeblas. Refreŝigu la gastiganton antaŭ ol prepari VM-on.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>VM-identeco kaj GPU-preteco ne estas kontrolitaj. Refreŝigu la VM-liston; ĝisdatigu Corvantis Host, se informoj pri preteco ankoraŭ ne disponeblas.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>La gastiganto ne havas fiksitan atestilon. Parigu kun ĝi antaŭ ol prepari VM-on.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>Kontrolante GPU-pretecon de la VM...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>La gastiganto liveris nevalidan respondon pri VM-preteco.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>La identeco de la gastiganto ŝanĝiĝis aŭ raportado de preteco ne estas subtenata. Refreŝigu la gastiganton kaj ĝisdatigu Corvantis Host.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>GPU-preteco ne estas kontrolebla por ĉi tiu VM. Refreŝigu la VM-liston kaj kontrolu, ke Corvantis Host subtenas po-VM-an pretecon.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>Atendante ke la gastiganto refreŝigu la GPU-pretecon de ĉi tiu VM...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>La elektita VM estis anstataŭigita. Elektu ĝin denove el la refreŝigita listo de aplikaĵoj.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>Neniu fizika GPU disponeblas en ĉi tiu gastiganto. Startigu la reĝimon Gaming/Bare Metal per la ekzistantaj ŝaltregiloj, poste denove preparu la VM-on.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Preta por konekto — GPU-trapaso aktiva</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>La GPU ne estas asignita al ĉi tiu VM. Kontrolu, kiu VM posedas ĝin, antaŭ ol prepari ĉi tiun VM-on.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>La VM raportis eraron dum GPU-preparo.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>Preparante GPU-trapason...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU asignita — atendante la konektan prokurilon de la gasto...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU asignita — atendante Corvantis Host ene de la VM...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>Kontrolante GPU-posedon, ROM-on, firmvaron kaj kongruecon de la VM-helpilo...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>Aŭtentigo malsukcesis dum GPU-antaŭkontrolo. Kontrolu la konservitajn gastigantajn ensalutilojn.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>GPU-startiga antaŭkontrolo ne povis finiĝi. Kontrolu la konekteblecon de la gastiganto kaj instalu kongruajn VM-subtenajn komponantojn de Corvantis Host.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>La gastiganto liveris nevalidan respondon de GPU-antaŭkontrolo.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>GPU-preparo estis blokita de la gastiganto.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>VM-/gastiganta identeco ŝanĝiĝis dum GPU-antaŭkontrolo. Refreŝigu la VM-liston.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>GPU-antaŭkontrolo sukcesis. Ĉi tiu funkcianta VM bezonas restartigon por alligi la GPU-on.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>Preparante GPU-trapason kaj startigante VM-on...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>Gastiganto malkonektiĝis dum preparo — atendante VM-pretecon...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>VM-preparo petita — atendante GPU-asignon kaj Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>La respondo de la gastiganto estis tro granda.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>La GPU-startiga antaŭkontrolo ne povis esti finita: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>KONTROLANTE WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU NE DISPONEBLAS</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU NE KONTROLITA</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>Reen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Aliĝu al nia komunumo ĉe Discord</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Aldoni ludan komputilon</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Klienta portalo</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Konekta testo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Helpo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Agordoj</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>Aldoni komputilon</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Helpo, konto kaj iloj</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Helpo kaj subteno</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Klienta portalo</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>Interreta rapidtesto</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Komunumo ĉe Discord</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Dosieraj transigoj (%1 atendantaj)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Dosieraj transigoj</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Ĉu vi certe volas eliri?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client detektis neniun funkciantan aparatare akcelitan videomalkodilon. Via fluiga rendimento eble estos tre malbona en ĉi tiu agordo.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Alklaku la butonon Helpo por pliaj informoj pri solvado de ĉi tiu problemo.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Aparatara akcelo ne funkcias en XWayland. Daŭrigi en XWayland povas kaŭzi malbonan fluigan rendimenton. Provu ruli kun QT_QPA_PLATFORM=wayland aŭ ŝanĝu al X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Alklaku la butonon Helpo por pliaj informoj.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Ĉi tiu versio de Corvantis Client ne estas optimumigita por via komputilo. Bonvolu elŝuti la version «%1» de Corvantis Client por la plej bona fluiga rendimento.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client detektis ludregilojn sen mapado:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Alklaku la butonon Helpo por informoj pri mapado de viaj ludregiloj.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Dosieraj transigoj: %1 atendantaj — vidi progreson</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>Dosieraj transigoj atendas revizion — malfermi</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Dosieraj transigoj: %1 paŭzigitaj aŭ interrompitaj — daŭrigi</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>Dosieraj transigoj finiĝis — vidi rezultojn</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>Ĉi tiu komputilo ne plu estas preta. Kontrolu Ludajn komputilojn kaj reprovu.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Dosieraj transigoj: %1 malsukcesis — vidi kial</translation>
    </message>
</context>
</TS>
