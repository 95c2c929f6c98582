<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Legg til spill-PC</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Gi denne PC-en et navn (valgfritt)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>Alle flotte PC-er fortjener et navn. Hva heter din? (Helt valgfritt)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Navn på spill-PC (valgfritt)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Skriv inn IP-adressen til verts-PC-en:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>Vertens IP-adresse</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Legg til verts-IP</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Logg på for å starte og koble sammen spill-PC-en</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Med mindre du endrer øktgrensen, slås spill-PC-en av automatisk etter 2 timer. Du kan utvide grensen til opptil 12 timer på kontosiden din.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Åpne kontosiden</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Brukernavn eller ID</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Passord eller hemmelig token</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Bruk samme påloggingsinformasjon for Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Påloggingsinformasjon for Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Brukernavn for Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Passord for Corvantis Host</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Lagre påloggingsinformasjon på denne enheten</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Start og koble sammen</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>Bruk verts-IP i stedet</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Tilbake til automatisk sammenkobling</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Avanserte innstillinger</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Videodekoder</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatisk (anbefalt)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Tving programvaredekoding</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Tving maskinvaredekoding</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Videokodek</translation>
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
        <translation>AV1 (eksperimentell)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>Aktiver HDR (eksperimentell)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Strømmen støtter HDR, men enkelte spill krever en HDR-skjerm på verts-PC-en for å aktivere HDR-modus.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>HDR-strømming støttes ikke på denne PC-en.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>Aktiver YUV 4:4:4 (eksperimentell)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Bra for strømming av skrivebordet og teksttunge spill, men ikke anbefalt for raske spill.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Lås opp grensen for bithastighet (eksperimentell)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Låser opp ekstremt høye bithastigheter for Sunshine-verter. Bør bare brukes ved strømming over en kablet Ethernet-tilkobling i LAN.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Finn PC-er i det lokale nettverket automatisk (anbefalt)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Oppdag blokkerte tilkoblinger automatisk (anbefalt)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Vis ytelsesstatistikk under strømming</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Viser sanntidsinformasjon om strømmens ytelse under strømming.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>Du kan slå det av eller på når som helst under strømming med Ctrl+Alt+Shift+S eller Select+L1+R1+X.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Ytelsesoverlegget støttes ikke på Steam Link eller Raspberry Pi.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>Utilgjengelig</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Gjenoppta spill</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Avslutt spill</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>Klargjør VM for GPU-tilkobling</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>Koble til VM</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Start spill</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Direktestart</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Start denne appen med en gang verten velges, uten å vise apprutenettet.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Skjul spill</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Skjul dette spillet i apprutenettet. Høyreklikk på verten og velg %1 for å se skjulte spill.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Vis alle apper</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Stopp VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Tving stopp av VM</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>Den valgte VM-en er ikke lenger tilgjengelig, eller identiteten er endret. Oppdater VM-listen og velg den på nytt.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>En VM-operasjon pågår allerede.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Klar til å koble til – GPU-gjennomkobling aktiv</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>VM-status utilgjengelig</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>GPU-beredskap ikke kontrollert</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU tildelt – venter på tilkobling fra gjest</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>GPU-klargjøring kreves</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>VM er ikke klar for tilkobling</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>Utilgjengelig mens GPU-gjennomkobling er aktiv</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>Tilkoblet og klar til å starte</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>VM starter</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>VM-feil</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>GPU-beredskap ikke kontrollert – velg for å kontrollere</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU tildelt – venter på Corvantis Host og tilkoblingsproxy</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM kjører uten GPU-gjennomkobling – velg for å klargjøre</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>VM er stoppet; velger du den, startes VM-en</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>Utilgjengelig mens en VM bruker GPU-en</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>Venter på VM-operasjonen</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>App kjører · Klar til å gjenoppta</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Klar til å starte</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Klar til å gjenoppta · GPU-gjennomkobling aktiv</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Klar til å koble til · GPU-gjennomkobling aktiv</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU tildelt · Venter på gjest</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>VM er stoppet</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>Den valgte appen er ikke lenger tilgjengelig. Velg den på nytt.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Appen som kjører, er endret. Se gjennom applisten før du prøver igjen.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>Den valgte appen er endret eller ikke lenger klar til å starte. Velg den på nytt.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Denne datamaskinen ser ikke ut til å ha noen programmer, eller noen programmer er skjult</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>ALLE APPER / INKLUDERT SKJULTE</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>DINE APPER OG VIRTUELLE MASKINER</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>%1 oppføringer vises</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Er du sikker på at du vil avslutte %1? All ulagret fremdrift går tapt.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>Apphandlingen er utilgjengelig</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>Denne appen er ikke en VM og kan ikke startes som en.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Datamaskin</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM-identiteten er utilgjengelig. Oppdater VM-listen før du stopper den.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>Kan ikke åpne dialogboksen for omstart. Oppdater eller installer Corvantis Client på nytt.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Vertsadressen er ukjent. Oppdater verten og prøv igjen.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Stopp VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Tving stopp av VM</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>Klargjør GPU-gjennomkobling</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 kjører uten den gjennomkoblede GPU-en. Klargjøring starter VM-en på nytt og kan avbryte strømmen fra verten. Lagre arbeidet ditt først. Vil du fortsette?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>Tving stopp av %1? Dette slår av VM-en umiddelbart uten ordentlig avslåing, som å trekke ut strømledningen. Ulagret arbeid går tapt. Vil du fortsette?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>Vil du stoppe %1? Ulagret arbeid i denne VM-en kan gå tapt.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>VM-feil</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>Ingen lagret påloggingsinformasjon</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>Ingen Sunshine-påloggingsinformasjon er lagret for denne verten. Bruk Administrer påloggingsinformasjon i Innstillinger til å lagre brukernavn og passord, og prøv deretter igjen.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Lydinnstillinger</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Lydkonfigurasjon</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 surroundlyd</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 surroundlyd</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Demp høyttalerne på verts-PC-en under strømming</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Du må starte spill som pågår på nytt for at denne innstillingen skal tre i kraft</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Demp lydstrømmen når Corvantis Client ikke er det aktive vinduet</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Demper lyden fra Corvantis Client når du går ut av strømmen med Alt+Tab eller klikker på et annet vindu.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Automatisk sammenkobling</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Logg på for å starte og koble sammen spill-PC-en</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Brukernavn eller ID</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Passord eller hemmelig token</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Lagre påloggingsinformasjon til neste gang</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Start og koble sammen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>Spill-PC</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Det oppstod en feil – se meldingen…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Skriv inn både brukernavn og passord.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Prøver Corvantis-pålogging på nytt…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API-autentisering (nettbasert kontrollpanel)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Sammenkoblingsinformasjon for Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Autentisering for avslåing</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Påloggingsinformasjon lagret for %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>Sammenkoblet, men lagring av %1 mislyktes. Kontroller innstillingene for lagring av påloggingsinformasjon.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>Tidsavbrudd for sammenkobling mens Corvantis-verten fortsatt startet opp. Vent noen sekunder og prøv igjen.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>Spill-PC tilkoblet – sammenkobling pågår…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>Sammenkoblet, men påloggingsinformasjonen kunne ikke lagres. Prøv igjen via Administrer påloggingsinformasjon.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Corvantis-påloggingsinformasjon kreves – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Corvantis-påloggingsinformasjon kreves</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis-brukernavn</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis-passord</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>Grunnleggende innstillinger</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Oppløsning og FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>Dette er faste manuelle strømmeverdier. Oppdagede forhåndsinnstillinger viser pikselstørrelsen til hver skjerm; de følger ikke vinduet. Bruk PC-ens meny Skjermoppsett for automatisk tilpasning på skjermen der du starter en strøm.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>For høye verdier for PC-en eller nettverkstilkoblingen kan gi forsinkelse, hakking eller feil. Dekoderstøtte kontrolleres på den valgte skjermen når strømmingen starter.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Innebygd: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Innebygd (uten hakk): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Egendefinert (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>Videoens bithastighet:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Videoens bithastighet: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Senk bithastigheten på tregere tilkoblinger. Øk den for bedre bildekvalitet.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>Bruk standard (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Visningsmodus</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Fullskjerm gir vanligvis best ytelse, men rammeløst vindu kan fungere bedre med funksjoner som macOS Spaces, Alt+Tab, skjermbildeverktøy, overlegg osv.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Fullskjerm</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Rammeløst vindu</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Vindu</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Anbefalt)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Uten V-Sync kan gjengivelsesforsinkelsen bli under ett bilde, men synlig tearing kan oppstå</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Bildetakt</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Bildetakt reduserer mikrohakking ved å forsinke bilder som kommer for tidlig</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Egendefinerte oppløsninger støttes ikke offisielt av GeForce Experience, så skjermoppløsningen på verten blir ikke angitt. Du må angi den manuelt i spillet.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Oppløsninger som ikke støttes av klient- eller verts-PC-en, kan gi strømmefeil.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Skriv inn en egendefinert oppløsning:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Skriv inn en egendefinert bildefrekvens:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Spill nettspill</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Koble til spill-PC</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>Tving avslåing av denne spill-PC-en (krever bekreftelse).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Lukk dette varselet.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>%1 min %2 s igjen</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>Starter i bakgrunnen</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>Forbereder start av %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>Denne PC-en ble fjernet. Velg en PC for å starte igjen.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 er klar til tilkobling. Fullfør spillet når du vil.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 er ikke lenger tilkoblet. Gå tilbake til Spill-PC-er for å sjekke statusen.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 er tilkoblet, men versjonen av strømmeserveren støttes ikke.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 starter – spill et nettspill mens du venter.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>Skriv inn kontoen for påslåing for å starte %1.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 svarer. Kontrollerer strømmetjenesten…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>Overvåkingen av oppstarten er stoppet. Kontroller PC-statusen før du kobler til.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>Forbereder tvungen avslåing av %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>Strømmetjenesten er ikke klar ennå. Kontroller PC-en og prøv igjen.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Kamera av.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>Det valgte kameraet er utilgjengelig. Velg et kamera i Innstillinger.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>Fant ikke noe lokalt kamera.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Starter kamera…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>Dette kameraet tilbyr ikke valgt oppløsning/bildefrekvens. Velg en modus som støttes.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>Tilgang til kameraet mislyktes. Kontroller tillatelsene og om et annet program bruker det.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>Kameraet ble frakoblet, eller tilgangen ble trukket tilbake.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>Kameraet er utilgjengelig. Aktiver kameragjennomkobling på Linux-verten og koble til på nytt.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>Denne verten tilbyr ikke den valgte kameramodusen.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 Bytter kameratransport…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Kamera PÅ – %1x%2, opptil %3 FPS · %4 – Ctrl+Alt+Shift+B: av</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>Kameraopptaket eller opplastingen har sluttet å gjøre fremdrift.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>Kameraøkten kunne ikke konfigureres.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Standardkamera</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>Kameraopptaket samsvarer ikke med valgt oppløsning eller format.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>Kamerabildet overskrider grensen for valgt modus.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>Kamerakodingen mislyktes.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Maskinvarekodingen av kameraet mislyktes.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Uventet utdata fra kamerakoderen.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>Det komprimerte kameraet kunne ikke starte.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Kameragjennomkobling (Linux-vert)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Lagret kamera (oppdater for å vise)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Standardkamera</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Oppdater kameraer</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>Trykk Ctrl+Alt+Shift+B under en strøm for å slå kameraet av eller på. Det er av ved start av hver økt. Krever Qt 6.4+ Multimedia og et konfigurert virtuelt kamera på Linux-verten. Bruker kameraets H.264/H.265-strøm når den finnes, ellers maskinvare-H.264 og til slutt JPEG-kompatibilitet. Kamerastatusen viser valgt metode. Høyere moduser krever tilsvarende kamerafunksjoner og nok gjennomstrømning hos klient, vert og nettverk.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Kameraoppløsning og bildefrekvens</translation>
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
        <translation>Utilgjengelig</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>Verten må slås av før denne appen kan startes i bare metal-modus. Vent 6 minutter etter avslåing før du starter bare metal-verten igjen.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Gjenoppta spill</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Avslutt spill</translation>
    </message>
</context>
<context>
    <name>ClassicPcGrid</name>
    <message>
        <source>WEB</source>
        <translation>NETT</translation>
    </message>
</context>
<context>
    <name>CliHost</name>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Kunne ikke koble til %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>Datamaskinen %1 er ikke sammenkoblet. Åpne Corvantis Client og koble sammen før du henter spillisten.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Oppretter tilkobling til PC...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Kobler sammen... Skriv inn &apos;%1&apos; på %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Sammenkoblingen er fullført</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 er allerede sammenkoblet</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%1, PC-en på %2, ble sammenkoblet som en egen PC: den er en annen PC enn %3, som ble latt være som den var. Hvis %3 ikke finnes lenger, sletter du den i Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Oppretter tilkobling til PC...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Avslutter appen...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>Fant ikke programmet %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Oppretter tilkobling til PC...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Laster inn applisten...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Er du sikker på at du vil avslutte %1? All ulagret fremdrift går tapt.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>Datamaskinen %1 er ikke sammenkoblet. Åpne Corvantis Client og koble sammen før du strømmer.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Kunne ikke avslutte appen, årsak: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>Identiteten til %1 er endret: den viser ikke lenger sertifikatet den ble sammenkoblet med. Hvis den er installert på nytt, kobler du den sammen igjen med &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; og skriver inn PIN-koden på verten; ellers sletter du den i Corvantis Client.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 svarer ikke på %2: PC-en der er %3, en annen PC i listen din. Hvis %1 ikke finnes lenger, sletter du den i Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 svarer nå under en ID som ikke kan navngi det denne klienten lagrer om den, så oppføringen ble latt være som den var.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>PC-en på %1 svarer med identiteten til %2, en annen PC i listen din, så den ble ikke lagt til, og %2 ble latt være som den var. Hver PC trenger sin egen identitet: kontroller vertsprogramvaren på PC-en på %1, og koble den deretter sammen på nytt.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 svarer nå med identiteten til %2, en annen PC i listen din, så begge oppføringene ble latt være som de var. Hver PC trenger sin egen identitet: kontroller vertsprogramvaren på %1, og koble den deretter sammen på nytt.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>PC-en på %1 svarer med identiteten til %2, men er en annen PC, så ingenting ble koblet sammen, og %2 ble latt være som den var. Hver PC trenger sin egen identitet: kontroller vertsprogramvaren på PC-en på %1, og koble den deretter sammen på nytt.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Sammenkoblet</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Ikke sammenkoblet</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Navn: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Aktiv adresse: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Lokal adresse: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Ekstern adresse: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6-adresse: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Manuell adresse: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC-adresse: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Sammenkoblingsstatus: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID for spill som kjører: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS-port: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>Kan ikke starte avslåing av systemet.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Ugyldig PC-valg.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>Denne PC-en er for øyeblikket frakoblet.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>Avslåing av verten støttes ikke for denne PC-en.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>Ingen nåbar adresse er tilgjengelig for denne PC-en.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Vertssertifikat mangler. Koble sammen med denne PC-en først, og prøv deretter igjen.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>Avslåing av verten krever lagret Sunshine-påloggingsinformasjon for denne PC-en. Lagre den via Administrer påloggingsinformasjon og prøv igjen.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>Avslåingen ble ikke bekreftet: %1 svarte ikke. Den kan allerede være av, eller den kan ikke nås fra dette nettverket.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identiteten er endret</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Identitetskonflikt</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Lagrer…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Skriv inn et heltall fra %1 til %2.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Er du sikker på at du vil fjerne &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>Denne PC-en finnes på %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>Denne PC-en er ikke lenger tilgjengelig. Avbryt og velg den på nytt.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Velg skjermoppsett for denne klientenheten og denne PC-en. Automatisk tilpasning bruker skjermen der du starter strømmen, med 60 Hz / 60 FPS. Det kontrolleres på nytt før hver strøm, aldri mens du spiller.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>Dette er et VM-program via proxy. For å tilpasse skjermen automatisk, koble sammen med VM-ens egen vertsoppføring og bruk Skjermoppsett der. Skjermen på den fysiske spill-PC-en endres ikke. For denne tilkoblingen må du angi gjesteskjermen og klientoppløsningen manuelt.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>Kunne ikke fastslå en innebygd pikselmodus for gjeldende skjerm. Kontroller skjermtilkoblingen og prøv Automatisk igjen, eller velg Manuelt.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>Manuelt oppsett beholder oppløsningen og FPS fra klientinnstillingene. Åpne operativsystemets skjerminnstillinger på verten, velg strømmeskjermen (VDD i Windows), og velg samme oppløsning. Start med 60 Hz og 60 FPS. Du kan endre dette senere i PC-ens meny Skjermoppsett.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>Bruker de manuelle strømmeinnstillingene dine.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>Kontrollerer valgt PC før %1 × %2 ved 60 Hz tas i bruk…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>Verten støtter ikke skjermens oppløsning %1 × %2 ved 60 Hz. Velg en støttet oppløsning nedenfor (nærmeste sideforhold først), eller angi begge sider manuelt i Skjerminnstillinger og Klientinnstillinger.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>Klient og vert tilpasset til %1 × %2 ved 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>Klientskjermen ble endret mens vertsforespørselen pågikk. Vertsmodusen kan allerede være endret. Kontroller den, eller prøv Automatisk igjen for skjermen som vises ovenfor.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>Klientskjermen er endret. Automatisk tilpasning bruker skjermen som vises ovenfor; prøv igjen for å kontrollere hvilke moduser den støtter.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>En sammenkoblet vertstilkobling med verifisert sertifikat kreves. Koble sammen med denne PC-en før du bruker automatisk tilpasning.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>Tar i bruk og verifiserer vertens skjermmodus…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>Kontrollerer støttede moduser på valgt vertsskjerm…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>Skjermendringen ble ikke bekreftet. Den kan allerede være tatt i bruk. Kontroller vertens skjerminnstillinger før du prøver igjen, eller fortsett med manuelle klientinnstillinger.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Denne verten ga ingen verifisert liste over skjermmoduser. Oppdater til en vert med støtte for skjermtilpasning, eller bruk manuelt oppsett: velg strømmeskjermen i vertens skjerminnstillinger, og angi deretter samme oppløsning og 60 FPS i Klientinnstillinger.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Denne verten ga ingen kompatibel liste over skjermmoduser. Oppdater verten til en versjon med støtte for skjermtilpasning, eller bruk manuelt oppsett: velg strømmeskjermen i vertens skjerminnstillinger, og angi deretter samme oppløsning og 60 FPS i Klientinnstillinger.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>Skjermsvaret samsvarte ikke med valgt vert. Ingen strøm startes automatisk.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>Verten kunne ikke tilpasse denne skjermen. Bruk manuelt oppsett eller prøv igjen når verten er ledig.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>Automatisk skjermstyring er utilgjengelig. Angi vertsskjermen og klientoppløsningen manuelt.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>Verten returnerte ufullstendig identitetsinformasjon for skjermen. Bruk manuelt oppsett.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>Verten bekreftet ikke ønsket oppløsning og oppdateringsfrekvens. Kontroller skjerminnstillingene manuelt.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>Verten returnerte en ugyldig modusliste.</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2 ved 60 Hz</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>Skjermoppsett</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>Skjerm %1: %2 × %3 innebygde piksler. Automatisk standard: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>Skjerm %1: innebygd pikselmodus utilgjengelig. Bruk manuelt oppsett eller prøv igjen etter å ha kontrollert skjermtilkoblingen.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Husk for denne skjermen og PC-en</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>Vertsskjermen kan bli svart et øyeblikk. Å avbryte nå kan ikke angre en modusendring verten allerede har godtatt.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Automatisk tilpasning (anbefalt)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Manuelt oppsett</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>Bruk valgt støttet oppløsning</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Bruk manuelle innstillinger for denne PC-en</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Prøv automatisk tilpasning igjen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>Kan ikke tømme lokal nedlastingsstatus; gjenopprett først tilgangen til målet.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>Kan ikke tømme lagret overføringslogg.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Grense for overføringskø</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>Ingen inaktiv logg å tømme. Pågående og ventende overføringer beholdes.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>Kan ikke lagre ønsket om å tømme loggen. Gjenopprett klientens lagringstilgang før du tømmer.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>Tømte %1 inaktive oppføringer. Pågående og ventende overføringer fortsetter; fullførte filer beholdes.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>Gjennomgang: %1 nye filer, %2 kopier (behold begge), %3 hoppet over, %4 erstattet, %5 mapper.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>Vertens identitet eller sammenkobling er endret. Velg ønsket vert på nytt.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Klienten ble lukket. Beholdte vertsøkter utløper automatisk.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Grensen for overføringskøen er nådd. Tøm fullførte oppføringer før du legger til flere.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>Den valgte verten er utilgjengelig eller ikke lenger sammenkoblet.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>Den valgte verten ble endret mens filtilgang ble gitt. Velg den på nytt.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Filvalg</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>Verten er utilgjengelig eller ikke sammenkoblet.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>Leser godkjent vertsmappe…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>Vertens identitet er endret; oppdater før du laster ned.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Velg en eksisterende lokal målmappe.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 oppføringer. %2 oppføringer som ikke støttes, er utelatt.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>Viser én side med oppføringer; bruk Neste for å fortsette.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>Vertens identitet ble endret under mappevalget.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>Mappen er ufullstendig eller overskrider grensene; velg støttede filer enkeltvis.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Ugyldig eller ikke-portabelt mappemanifest fra verten.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>Kan ikke lagre fullstendig nedlastingsplan. Gjenopprett lagringen og start klienten på nytt.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Mappenedlastinger er lagt i kø.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>Venter på å avbryte beholdte vertsdata…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Avbrutt lokalt. Ubekreftede vertsøkter utløper automatisk.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>Satt på pause før opplasting.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>Prøver ventende avbrudd på nytt…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>Venter på å gjenoppta…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>Kan ikke gjenoppta: verten er utilgjengelig eller sammenkoblingen er endret.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>Vertens identitet er endret; oppdater vertsfilene.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>Kan ikke prøve igjen: verten er utilgjengelig eller sammenkoblingen er endret. Velg ønsket vert på nytt.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>Kildeplasseringen er oppdatert. Ved gjenopptaking verifiseres det opprinnelige innholdet.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>Mappetilgangen er oppdatert. Ved gjenopptaking verifiseres filer som allerede er påbegynt.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>Måltilgangen er oppdatert. Ved gjenopptaking kontrolleres opprinnelig mellomlagring, katalogeierskap og innhold før det fortsetter.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>Kan ikke lagre gjenopprettingsstatus for overføringen. Gjenopprett lokal lagring og tillatelser, og start klienten på nytt.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>Kan ikke opprette katalog for overføringslogg.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>Kan ikke låse overføringsloggen; en annen klient bruker den kanskje.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>Kan ikke åpne låsen for overføringsloggen.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>Kan ikke lese ventende loggopprydding.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Ugyldig ventende loggopprydding; ta vare på gjenopprettingsdataene.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Ugyldig identitet for tømt overføring.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>Kan ikke gjenopprette mappeplanen.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Ugyldig lagret mappeplan.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Ugyldig identitet for mappeplan.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>Kan ikke gjenopprette mappeplanen.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>Kan ikke bekrefte den gjenopprettede mappeplanen.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>Lagret overføringskø overskrider grensen.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>Avbruddet ble avbrutt. Gjenoppta prøver å avbryte på nytt, ikke opplastingen.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>Det er ukjent om forrige opplasting ble fullført. Kontroller målet før du prøver igjen.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Overføringen er gjenopprettet. Gjenoppta for å kontrollere tilgang til vert og kilde.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>Mappen inneholder filnavn som ikke støttes eller er reservert.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>Mapper som inneholder lenker eller spesialfiler, støttes ikke.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>Mappen overskrider grensen på 4096 elementer, 32 nivåer eller banelengde.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Grensen for overføringskøen er nådd.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>Kan ikke lagre fullstendig mappeplan. Ingen mappedata ble sendt.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>Kan ikke fullføre lagringen av mappeplanen.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>Denne mappen er for stor til å overføres på én gang: de %1 elementene tar mer enn de %2 MiB klienten kan registrere for én mappe. Overfør undermappene én om gangen.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>En overføring er for stor til å lagres og blir ikke gjenopprettet etter en omstart.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Noen lagrede overføringer kunne ikke leses og vises ikke.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Gjenopprettet verifisert lokal fullføring.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Nedlastingen ble avbrutt.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Lokal mappe opprettet.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>Hoppet over eksisterende lokal fil.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>Forbereder et uforanderlig nedlastingsøyeblikksbilde på verten…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>Lastet ned og kontrollsum verifisert.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>Nedlastingsøyeblikksbildet er utløpt eller frigitt. Oppdater vertsfilene og velg en ny nedlasting.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>Identiteten til nedlastingsøyeblikksbildet er endret.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Ugyldig nedlastingsblokk.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>Mottar verifisert øyeblikksbilde…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>Nedlastingen er allerede fullført og verifisert.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Klienten ble lukket. Beholdte vertsøkter utløper automatisk.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Laster opp…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>Laster opp til en eldre vert; lagringsverifisering er utilgjengelig.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>Verten lagrer og verifiserer filen…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>Tidsavbrudd for overføringen uten fremdrift i nettverket.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>Vertssertifikatet er endret. Kontroller verten og koble sammen på nytt.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>Svaret fra verten er for stort.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>På pause. Ved gjenopptaking kontrolleres posisjonen verten har mottatt.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Avbrutt lokalt; avbruddet på verten kunne ikke verifiseres.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Stoppet lokalt; avbruddet på verten kunne ikke verifiseres. Beholdte data utløper.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>Avbrutt. Verten kan allerede ha lagret denne filen; kontroller før du prøver igjen.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Avbrutt.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>Kunne ikke opprette den festede vertstilkoblingen. Kontroller tilkobling og sammenkobling.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>Kan ikke lagre gjenopprettingsstatus for overføringen. Gjenopprett lokal lagring og start klienten på nytt før du gjenopptar.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Avbrutt lokalt. Ubekreftede vertsdata utløper.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>Filen overskrider protokollens eksakte område for bytetelleren.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>Kontrollerer beholdt vertsoverføring…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>Kan ikke lese den valgte mappen.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>Kan ikke lese den valgte vanlige filen.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>Kontrollerer vertens opplastingsinnstillinger…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>Mappeopplastinger krever en oppdatert vert.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>Verten støtter ikke lenger denne overføringsøkten. Kontroller målet før du starter på nytt.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Mappe angitt av verten (eldre vert)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>Forbereder filens kontrollsum…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>Verten avviste forespørselen (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>Opplastingen mislyktes (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>Verten returnerte ikke gyldige opplastingsinnstillinger. Kontroller sammenkoblingen og oppdater verten.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>Filoverføring er deaktivert på verten. Aktiver den i nettgrensesnittet og start på nytt.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>Filen overskrider vertens størrelsesgrense for opplasting (%1 MiB).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>Gjennomgang av opplasting og konflikthåndtering krever en oppdatert vert.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Ugyldig blokkstørrelse fra verten.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>Kunne ikke lese kildefilen.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>Kildefilen vokste mens opplastingen ble forberedt.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>Kildefilen ble endret mens opplastingen ble forberedt. Prøv igjen når den er lagret.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>Kildeinnholdet er endret. Gjenopprett originalfilen for å gjenoppta, eller avbryt overføringen og velg den på nytt.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>Gjennomgang: %1. Venter på godkjenningen din.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>Kan ikke gå gjennom opplastingen: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>Overføringsøkten er utløpt, eller verten ble startet på nytt. Kontroller målet før du prøver igjen som en ny opplasting.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Ugyldig svar fra overføringsøkten. Gjenoppta for å kontrollere vertens status.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>Vertens mappemetadata samsvarte ikke med valgt element.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>Vertens overføringsmetadata samsvarte ikke med kilden. Ingen flere data ble sendt.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>Avbrutt; verten fjernet den ufullstendige opplastingen.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>Hoppet over eksisterende fil; ingenting ble erstattet.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>Verten returnerte ikke noe lagret filnavn.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>Mappen ble opprettet og registrert på verten.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Lastet opp og kontrollsum verifisert. Vertens fullføringskvittering er bekreftet.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>Vertsoverføringen er %1. Prøv igjen starter en ny opplasting.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>Uventet øktstatus på verten. Gjenoppta for å kontrollere status.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Ugyldig overføringsposisjon fra verten.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>Verten bekreftet ikke hele blokken. Gjenoppta for å kontrollere status.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Gjenopprett den opprinnelige kildefilen før du gjenopptar.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>Verifiserer den opprinnelige kilden før gjenopptaking…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Stoppet lokalt; avbruddet på verten ble ikke bekreftet. Den beholdte økten utløper.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Overføringen ble avbrutt: %1. Ved gjenopptaking kontrolleres vertens status først.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>Kilden er endret eller kan ikke lenger leses. Gjenopprett originalfilen før du gjenopptar.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>Kan ikke lese kildefilen. Gjenopprett tilgangen før du gjenopptar.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>Verten avviste opplastingen.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>Verten bekreftet ikke en fullstendig opplasting. Kontroller målet før du prøver igjen.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>Vertens kontrollsum samsvarte ikke. Kontroller mål og kilde før du prøver igjen.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Lastet opp og kontrollsum verifisert.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Lastet opp. En eldre vert verifiserer ikke lagret innhold; oppdater verten for verifisering.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> Verten kan allerede ha lagret filen; kontroller før du prøver igjen.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>svaret fra verten var ugyldig</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>Denne verten tilbyr ikke filoverføring. Den trenger Corvantis Host med filoverføring aktivert i nettgrensesnittet.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>verten oppga ingen grunn</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Nettspill</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Spill enkle spill her mens PC-en starter eller fullfører GPU-gjenopprettingen.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>Nettspill er utilgjengelige</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>Finner ditt neste spill</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>Laster inn spillbiblioteket…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>NETTSPILL</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Spill</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>Kjører på denne enheten</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>Nettrendereren stoppet. Åpne spillet på nytt for å prøve igjen.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Spill et spill mens du venter</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>Dette spillet har en ugyldig eller manglende adresse.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Nettmotoren er ikke installert. Velg installasjonsmåte:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Denne versjonen av Corvantis Client har ikke støtte for spill.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installerer...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Installer via pakkebehandleren</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>Installerer... (du kan bli bedt om et passord)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Laster ned...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Last ned kjøremiljøet (automatisk)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>Laster ned kjøremiljøet for spill...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>%1 spill tilgjengelig</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Lukk spillet</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>Kunne ikke laste inn dette spillet.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>Laster inn spillet…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>Kunne ikke laste inn dette spillet</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Tilbake til spillene</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Tilordning av spillkontroller</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Innstillinger for spillkontroller</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Bytt knappene A/B og X/Y på spillkontrolleren</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Gir spillkontrollere et knappeoppsett i Nintendo-stil</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Hold spillkontroller 1 alltid tilkoblet</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Holder én spillkontroller alltid tilkoblet verten, selv om ingen spillkontrollere faktisk er koblet til denne PC-en.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Aktiver dette bare når du strømmer et spill som ikke støtter spillkontrollere som kobles til etter oppstart.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>Aktiver muskontroll med spillkontrollere ved å holde inne &apos;Start&apos;-knappen</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Behandle inndata fra spillkontroller når Corvantis Client er i bakgrunnen</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Lar Corvantis Client fange inndata fra spillkontrollere selv om det ikke er vinduet i fokus</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Videresend styrespaker og ratt (forhåndsversjon)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Standard kraftrespons for styrespak/ratt</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Tilordne separate glidebryterpedaler til brems og gass</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>For DirectInput-pedalaksene Slider 0/1: tilordner Slider 0 til Linux ABS_BRAKE og Slider 1 til Linux ABS_GAS. Aktiver når separate PXN-pedaler vises som glidebrytere. Start en ny strøm etter at du har endret innstillingen.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>Krever tilsvarende Linux-vert. Gjelder neste strøm. Tilordne akser og knapper i spillet. Maskinvarekompatibiliteten testes fortsatt. Diagnostikken nedenfor beholder siste strømprøve.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Diagnostikk for styrespak og ratt</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>Eksporter enhetsdiagnostikk</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Nettspill</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Velg et raskt spill – PC-en fortsetter å starte i bakgrunnen.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>GPU-krevende demo</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>Denne WebGL/WebGPU-demoen kjører på GPU-en i denne datamaskinen. Den kan kreve en kraftig GPU og kan fungere dårlig – eller ikke i det hele tatt – på den lokale enheten din.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>For best opplevelse installerer du Corvantis Client på spill-PC-en, starter nettspillet der og strømmer spill-PC-en til denne enheten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Fortsett på denne enheten</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>Tvinge avslåing av denne spill-PC-en?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>Tving avslåing av PC</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>Denne oppføringen er ikke en direkte bare metal-PC med strømstyring fra leverandøren. Ingen kommando ble sendt.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>Den valgte PC-en ble fjernet, eller strømstyringsopplysningene er endret. Ingen kommando ble sendt.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>PC: %1
Adresse: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>Tvungen avslåing kutter umiddelbart strømmen til hele bare metal-spill-PC-en, inkludert VM-er som kjører. Ulagret arbeid går tapt, og filsystemet eller operativsystemet kan bli skadet.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>Bruk vanlig Slå av PC når det er mulig. Tvungen avslåing kan være nødvendig hvis oppstarten henger før operativsystemet er ferdig lastet inn.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>Skriv inn kontrollpanelkontoen for denne PC-en for å sende den bekreftede tvungne avslåingen. Dette er den samme påloggingsinformasjonen som brukes til å starte spill-PC-en.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>Sender tvungen avslåing… Venter på bekreftelse fra leverandøren.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>Autentiserer og kontrollerer valgt bare metal-PC…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Brukernavn for kontrollpanel</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Passord for kontrollpanel</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Tving avslåing</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Fortsett oppstarten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>Ugyldig PC eller ugyldig sikker strømstyringsadresse. Ingen kommando ble sendt.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Tvungen avslåing avbrutt. Ingen kommando ble sendt. PC-en kan fortsatt holde på å starte.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>Svaret fra strømstyringen var for stort. Kontroller PC-ens strømstatus i kontrollpanelet.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>nettverks- eller TLS-feil</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>Tvungen avslåing ble ikke bekreftet (%1). PC-en kan likevel slå seg av. Kontroller kontrollpanelet før du prøver igjen.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Pålogging til strømstyringen mislyktes (%1). Kontroller påloggingsinformasjonen for kontrollpanelet. Ingen kommando ble sendt.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>Pålogging til strømstyringen ble ikke godtatt. Ingen kommando ble sendt.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>Denne kontoen identifiserte ikke nøyaktig én bare metal-PC som samsvarer med valgt adresse og system-ID. Ingen kommando ble sendt. Kontroller PC-ens offentlige adresse og kontrollpanelkontoen.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>Forespørselen om tvungen avslåing ble godtatt. Dette bekrefter ikke at PC-en er av. Kontroller kontrollpanelet før du starter den igjen.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>Leverandøren bekreftet ikke tvungen avslåing. Kontroller PC-ens strømstatus i kontrollpanelet før du prøver igjen.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>Ingen bekreftelse ble mottatt. PC-en kan likevel slå seg av. Kontroller kontrollpanelet før du prøver igjen.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>Tidsavbrudd for autentisering mot strømstyringen. Ingen kommando om tvungen avslåing ble sendt.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Nettspill</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> er tilkoblet – klikk på PC-en for å koble til</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Vertsinnstillinger</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Optimaliser spillinnstillinger for strømming</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Avslutt appen på verts-PC-en når strømmen avsluttes</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Dette lukker appen eller spillet du strømmer når du avslutter strømmen. Ulagret fremdrift går tapt!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>Slå av PC</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>Slå av %1? Dette avslutter alle aktive strømmer på den PC-en.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>Slå av denne PC-en? Dette avslutter alle aktive strømmer.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>Sender forespørsel om avslåing til %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>Sender forespørsel om avslåing…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>Slår av</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Avslåing forespurt</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Avslåingskommandoen ble godtatt.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Avslåing ikke bekreftet</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>Avslåing mislyktes</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Kunne ikke starte avslåing av systemet.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>Ingen nylig aktiv vert er tilgjengelig for avslåing</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>Avslåing av verten støttes ikke for den aktive økten</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>Avslåing av verten krever lagret Sunshine-påloggingsinformasjon for denne PC-en. Lagre den i vertsinnstillingene og prøv igjen.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Kan ikke lagre Sunshine-påloggingsinformasjonen. Prøv igjen.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Avslåingskommandoen ble godtatt. Lukkes om 3 sekunder...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>Kunne ikke starte avslåing av systemet. Kontroller tillatelsene på verten og prøv igjen.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Slå av verten</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>La den kjøre</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Avslutt Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Du er koblet til %1 (%2). Vil du slå av verten før du avslutter Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Du er koblet til %1. Vil du slå av verten før du avslutter Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Du er koblet til en %1-vert. Vil du slå av verten før du avslutter Corvantis?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Vil du slå av verten før du avslutter Corvantis?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Skriv inn både brukernavn og passord.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Hvis du lar verten kjøre, fortsetter økttiden og faktureringen til den slås av.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>Sender forespørsel om avslåing...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Oppdater påloggingsinformasjon</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>Sunshine-påloggingsinformasjonen ble brukt til denne avslåingen, men kunne ikke lagres til neste gang.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Inndatainnstillinger</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Bruk vertens innebygde utklippstavle for Ctrl+Alt+Shift+V</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Anbefalt for skrivebordsprogrammer. Eldre verter bruker eldre tekstinndata. Deaktiver dette valget for å bruke eldre tekstinndata bevisst på en nyere vert.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Innliming på verten</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (terminaler)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Optimaliser musen for eksternt skrivebord i stedet for spill</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Gir sømløs muskontroll uten å fange klientens musepeker. Ideelt for eksternt skrivebord, men fungerer ikke i de fleste spill.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Du kan slå dette av eller på under strømming med Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>MERK: På grunn av en feil i GeForce Experience fungerer dette valget kanskje ikke som det skal hvis verts-PC-en har flere skjermer.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Fang systemets hurtigtaster</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Fanger systemomfattende hurtigtaster som Alt+Tab, som ellers håndteres av klientens operativsystem under strømming.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>MERK: Enkelte hurtigtaster, som Ctrl+Alt+Del i Windows, kan ikke fanges opp av noe program, heller ikke Corvantis Client.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>i fullskjerm</translation>
    </message>
    <message>
        <source>always</source>
        <translation>alltid</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Bruk berøringsskjermen som virtuell styreflate</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Når dette er avkrysset, fungerer berøringsskjermen som en styreflate. Ellers styrer berøringsskjermen musepekeren direkte.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Bytt venstre og høyre museknapp</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Snu rulleretningen for musen</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Fullskjerm</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Vindu</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Grensesnittinnstillinger</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Grensesnittema</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisk</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderne</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Start Corvantis Client på nytt for å ta i bruk valgt tema.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>Klassisk er det opprinnelige grensesnittet. Moderne bruker kontrollpanelet i marineblått og mint. Temaendringer trer i kraft etter omstart.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>Visningsmodus for grensesnittet</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maksimert</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Vis advarsler om tilkoblingskvalitet</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Tilby sammenkobling med påloggingsinformasjon ved klikk på PC</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>Når dette er aktivert, åpner et klikk på en PC som ikke er sammenkoblet, en dialog der du velger PIN-kode eller brukernavn/passord.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Vis konfigurasjonsadvarsler</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Integrasjon med Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Oppdaterer Discord-statusen din med navnet på spillet du strømmer.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Hold skjermen våken under strømming</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Hindrer at skjermspareren starter eller at skjermen går i dvale under strømming.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Angi lokalt krypteringspassord</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>Opprett et lokalt krypteringspassord for å lagre API-påloggingsinformasjon sikkert på denne enheten. Dette er ikke kontopassordet ditt.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Skriv inn krypteringspassord</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Bekreft krypteringspassord</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Husk på denne enheten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>Katalogen finnes ikke: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>Logger på og kobler til…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Administrer påloggingsinformasjon – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Administrer påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Ikke angitt</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Låst</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>Brukernavn og passord kreves.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Verts-ID mangler.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>Krypteringspassord kreves for å lagre påloggingsinformasjon.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>Kunne ikke lagre påloggingsinformasjonen.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Lagret</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>Kan ikke fjerne påloggingsinformasjonen.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Fjernet</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API-autentisering (nettbasert kontrollpanel)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Sammenkoblingsinformasjon for Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Autentisering for avslåing</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (mangler)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Mikrofon (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Aktiver mikrofon (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>Gjelder alle verter.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Stopp mikrofontest</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Test mikrofon</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>Kan ikke starte mikrofontesten.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Avanserte mikrofoninnstillinger</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus er startet.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Fant ikke Sonobus. Installer det eller legg det ved siden av Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>Datamaskinen starter – %1 min %2 s igjen</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>Klargjør virtuell maskin</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>Gjenoppretter skrivebordet</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>Den virtuelle maskinen din trenger eksklusiv tilgang til grafikkortet. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>Grafikkortet gis tilbake til skrivebordet. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>Datamaskinen starter på nytt — dette tar omtrent %1 minutter.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>Forbereder omstart av %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Omstart godtatt — appen din starter automatisk</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>Forbereder omstart...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>Datamaskinen starter — appen din starter automatisk</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Omstart fullført — datamaskinen starter nå</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>Bytter grafikkmodus — %1 min %2 s igjen</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>Datamaskinen starter nå. Når den er på nett igjen, starter appen din automatisk.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>Datamaskinen er slått av og kjøles ned. Hold dette vinduet åpent — spillet ditt starter automatisk.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>Avbryte omstarten?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>Datamaskinen er allerede slått av. Hvis du avbryter nå, må du starte den på nytt manuelt. Er du sikker?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>Avbryt omstart</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>Ingen aktive overføringer</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 venter</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Venter på gjennomgang</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 på pause eller brutt</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Nylig aktivitet</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Overføringer</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>Vis fremdrift  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Vis overføringer  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 mislyktes</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>VIRTUELL MASKIN</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>SKRIVEBORD</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>PROGRAM</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Utilgjengelig</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>Klargjør VM</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Gjenoppta</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Koble til</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Åpne app</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Skjult</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Flere handlinger for %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>KONTROLLERER</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>FRAKOBLET</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>KOMPATIBILITET</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>SAMMENKOBLING KREVES</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>TILKOBLET</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>Kontrollerer om denne PC-en er tilgjengelig</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Frakoblet · Strøm- og tilkoblingsvalg er tilgjengelige</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>Vertsversjonen støttes ikke av denne klienten</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>Koble sammen denne PC-en for å koble til</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Sammenkoblet og tilgjengelig · En app kjører</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Sammenkoblet og tilgjengelig</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>Kontrollerer status…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Kompatibilitetsproblem</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Sammenkobling kreves</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>Tilkoblet · Sammenkoblet</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>SISTE ØKT: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>SISTE ØKT: Tilkoblet</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>Ingen strømmeøkt registrert på denne enheten</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Flere handlinger for %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>SIST BRUKTE PC</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>DIN SPILL-PC</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Skjermoppsett</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>PC-valg</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>IDENTITETSKONFLIKT</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Svarer som en annen PC i listen din</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Svarer ikke lenger med sertifikatet sitt</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>IDENTITETEN ER ENDRET</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>DINE DATAMASKINER</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Legg til spill-PC-en din</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Logg på Halvenor eller koble til din egen vert.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Legg til spill-PC</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>Kontrollerer…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>Kontroller kompatibilitet</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>Åpne PC  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>Koble sammen PC</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>Start PC</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>PC-valg</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Send fil…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Bla gjennom vertsfiler…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Spill-PC-er</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Hjelp og støtte</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Kundeportal</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versjon %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Nettspill</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Overføringer</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 venter</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Ikke angitt</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Oppløsning</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildefrekvens</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bithastighet</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>LAGREDE INNSTILLINGER</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Strømmeoppsett</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Lagrede innstillinger for neste strøm</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Strømmeinnstillinger</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Juster innstillinger  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client tester nettverkstilkoblingen for å finne ut om nødvendige porter er blokkert.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Dette kan ta noen sekunder…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Nettverkstesten kunne ikke utføres fordi ingen av testserverne til Corvantis Client kunne nås fra denne PC-en. Kontroller Internett-tilkoblingen eller prøv igjen senere.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Dette nettverket ser ikke ut til å blokkere Corvantis Client. Hvis du fortsatt har problemer med å koble til, kontrollerer du brannmurinnstillingene på PC-en.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Hvis du prøver å strømme over Internett, installerer du Internet Hosting Tool på spill-PC-en og kjører den medfølgende Internet Streaming Tester for å kontrollere Internett-tilkoblingen til spill-PC-en.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Den nåværende nettverkstilkoblingen til PC-en ser ut til å blokkere Corvantis Client. Strømming over Internett fungerer kanskje ikke mens du er koblet til dette nettverket.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Følgende nettverksporter ble blokkert:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>Verten har ikke noe festet sertifikat. Koble sammen med den før du slår den av.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Uventet svar fra Sunshine ved forespørsel om avslåing.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine kan ikke nås; verten antas å være frakoblet allerede. Lukkes om 3 sekunder...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>Tidsavbrudd for forespørselen om avslåing. Verten kan allerede være frakoblet. Lukkes om 3 sekunder...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Autentisering mot Sunshine mislyktes. Kontroller vertens påloggingsinformasjon og tillatelser.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Avslåingskommandoen ble godtatt.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Kunne ikke starte avslåing av systemet.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>Vertens identitet er endret: den viser ikke lenger sertifikatet den ble sammenkoblet med. Koble sammen på nytt med en PIN-kode, eller slett den.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>Ingen sertifikater er festet for denne verten. Koble sammen med den først.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Sammenkoblingen ble avbrutt</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Lydopptaksenhet mangler. Reinstallering av GeForce Experience bør løse denne feilen.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>Svaret fra verten er større enn %1 MiB.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>Verten svarte med en omdirigering (HTTP %1), som ikke følges.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>Koble sammen med %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Logg på og koble til</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>Koble sammen med PIN-kode (klassisk)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>Start sammenkobling med PIN-kode</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>PC-status: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>Start spill-PC</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>Slå av PC</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Vis alle apper</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Send fil…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Bla gjennom vertsfiler…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Skjermoppsett…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Test nettverket</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Gi PC nytt navn</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Slett PC</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Vis detaljer</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Administrer påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Koble sammen med brukernavn/passord</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>Tving avslåing av PC…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Fjern lagret påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identiteten er endret</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>Koble sammen på nytt med PIN-kode</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Identitetskonflikt</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>Slipp filer eller mapper for å laste opp</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Spill-PC-er</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>Den valgte verten er ikke lenger tilgjengelig.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Versjonen av GeForce Experience på %1 støttes ikke av denne versjonen av Corvantis Client. Du må oppdatere Corvantis Client for å strømme fra %1.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>Kontrollerer vertens status</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>Tilkoblet og klar til å strømme</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>Tilkoblet, sammenkobling kreves</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>Spill-PC</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Kan ikke koble til den angitte PC-en.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Internettilkoblingen til denne PC-en blokkerer Corvantis Client. Strømming over Internett fungerer kanskje ikke mens du er koblet til dette nettverket.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Klikk på Hjelp-knappen for mulige løsninger.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Søker etter kompatible verter i det lokale nettverket...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>Klikk på &apos;+&apos;-symbolet øverst for å koble til spill-PC-en.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Skriv inn %1 på verts-PC-en. Denne dialogen lukkes når sammenkoblingen er fullført.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Hvis verts-PC-en kjører Corvantis, går du til Corvantis-nettgrensesnittet for å skrive inn PIN-koden.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Simulert feil</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>Programmene på %1 kunne ikke åpnes. Prøv igjen; hvis det fortsatt mislykkes, start Corvantis Client på nytt.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>Ingen spill-PC svarte på %1.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 er ikke lenger sammenkoblet med denne datamaskinen. Koble den sammen på nytt for å åpne programmene.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>Forbindelsen til %1 ble brutt. Kontroller at den er slått på og koblet til nettverket, og åpne den deretter på nytt.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Kobler til %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Svarer som en annen PC i listen din</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 er adressen til %2, som ikke lenger viser sertifikatet den ble sammenkoblet med. Hvis %2 er installert på nytt, kobler du den sammen igjen med en PIN-kode på kortet dens. Hvis en annen PC nå har denne adressen, sletter du kortet til %2 og legger til adressen på nytt.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Svarer ikke lenger med sertifikatet sitt</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>Sammenkoblingen mislyktes: ugyldig brukernavn eller passord. Kontroller påloggingsinformasjonen og prøv igjen.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>Sammenkoblingen mislyktes (HTTP %1). Prøv igjen.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience returnerte en feil: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>Sammenkoblingen mislyktes. Prøv igjen når verten er klar.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>Denne Sunshine-verten støtter ikke autentisering med brukernavn/passord. Aktiver &apos;AuthMethod = SQLITE&apos; i vertens Sunshine-konfigurasjon, eller bruk manuell sammenkobling.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>Sammenkoblingen mislyktes: verten kunne ikke nås. Kontroller nettverkstilkoblingen og prøv igjen.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>Sammenkoblingen mislyktes: Sunshine starter fortsatt opp. Vent noen sekunder og prøv igjen.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (Feil %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PIN-koden fra PC-en stemte ikke. Prøv igjen.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Du kan ikke koble sammen mens en tidligere økt fortsatt kjører på verts-PC-en. Avslutt spill som kjører, eller start verts-PC-en på nytt, og prøv deretter å koble sammen igjen.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Sammenkoblingen mislyktes. Prøv igjen.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Et annet sammenkoblingsforsøk pågår allerede.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Appen som kjører, er endret. Se gjennom applisten før du prøver igjen.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Spillet som kjører, ble ikke startet av denne PC-en. Du må avslutte spillet manuelt på verts-PC-en eller bruke enheten som startet spillet.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>Kunne ikke avslutte appen som kjører. Prøv igjen.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>Filvelgeren er utilgjengelig.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>Filvelgeren mislyktes: det overordnede vinduet er utilgjengelig.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>Filvelgeren mislyktes: kan ikke lytte etter svar fra portalen.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>Filvelgeren mislyktes: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>Filvelgeren mislyktes: ugyldig svar fra portalen.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>Skrivebordets filvelger kunne ikke fullføre forespørselen.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>Skrivebordets filvelger returnerte for mange filer.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>Filvelgeren mislyktes: ingen fil valgt.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>Skrivebordets filvelger returnerte en fil som ikke er lokal. Velg en lokal fil eller en montert mappe.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>Skrivebordets filvelger returnerte en ugyldig lokal bane.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Ugyldig portaltoken for slupne filer.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>Ingen tilgang til slupne filer: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Ugyldig liste over slupne filer.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>Portalen returnerte en filbane som ikke er lokal.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Vent til forespørselen om tvungen avslåing er ferdig før du starter en PC.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>Starter… 5 min 30 s igjen</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>Starter… %1 min %2 s igjen</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Forespørselen om påslåing ble godtatt</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Konto for automatisk sammenkobling</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>API-brukernavn</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>API-passord</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Corvantis-påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis-brukernavn</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis-passord</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Prøv Corvantis-pålogging igjen</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>Påloggingsinformasjonen kunne ikke lagres. Denne påloggingen kan fortsette, men du må skrive den inn på nytt etter at klienten er startet på nytt.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Fjernpåslåing (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Aktiver fjernpåslåing</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Åpne apper automatisk etter automatisk sammenkobling</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>Når en lagret spill-PC startes, vises varselet Klar til å koble til, slik at nettspill ikke avbrytes.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Logg diagnostikk for fjernpåslåing (sladdet)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>Innstillinger per vert (VM-ID, modus, bare metal) konfigureres automatisk av tjenesten din eller avanserte verktøy.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Vis overlegg for daglig bruk som standard</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>Vis automatisk gjenværende tid i den daglige Corvantis-kvoten hver gang en strøm starter.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>Du kan fortsatt slå det av eller på når som helst med Ctrl+Alt+Shift+Y.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>Komprimert kameraopptak stoppet. Nytt forsøk bruker den dekodede opptaksmetoden.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Ugyldig kamerabekreftelse fra verten.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>Kameraopplastingen mislyktes. Kontroller kameraoppsettet og tilkoblingen på Linux-verten.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>Vertskameraet brukes av en annen økt.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>Vertskameraet er utilgjengelig. Kontroller v4l2loopback og tillatelser, og lukk apper som holder på det gamle kameraformatet.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>Kapasiteten for kameraopplasting er overskredet.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>Kameraopplastingen mislyktes.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>Klargjøringen av bilde fra maskinvarekameraet mislyktes.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>Opplastingen fra maskinvarekameraet mislyktes.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Maskinvarekodingen av kameraet mislyktes.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Ugyldig utdata fra maskinvarekameraet.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Ugyldig konfigurasjon av maskinvarekameraet.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Ugyldige parametersett for maskinvarekameraet.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>Maskinvarekoderen ga ikke en støttet kamerastrøm i Annex-B-format.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>Utdata fra maskinvarekameraet overskred den begrensede køen.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>Overføringen av utklippstavlen ble ikke fullført. Ingenting ble limt inn; prøv igjen når verten er klar.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>Verten avviste denne overføringen av utklippstavlen. Ingenting ble limt inn.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>Utklippstavlen på vertens skrivebord er utilgjengelig. Kontroller skrivebordsøkten og prøv igjen.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>Innebygd tilgang til utklippstavlen er utilgjengelig i denne vertsøkten. Eldre tekstinndata kan velges i Inndatainnstillinger.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Overføringen av utklippstavlen ble avbrutt.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>Overføring av utklippstavlen krever en sammenkoblet, sikker vertstilkobling.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>Teksten på utklippstavlen er ugyldig eller større enn 1 MiB.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>Vertens bekreftelse for utklippstavlen var ugyldig. Ingenting ble limt inn.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>Overføringen av utklippstavlen mislyktes. Ingenting ble limt inn.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>Den lokale utklippstavlen inneholder ikke tekst. Bruk Send fil for å overføre filer.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>Lagret API-påloggingsinformasjon for Corvantis kreves for å laste inn daglige kvoter.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>Kunne ikke oppdatere kvotene: Corvantis-kontoen returnerte ingen VM-ID.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>Kunne ikke oppdatere kvotene: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>Overføringen av utklippstavlen kunne ikke starte. Ingenting ble limt inn; prøv igjen.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>Avslutter %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>Vertsfiler</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Opp</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Lagre i:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Eksisterende lokal målmappe</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Velg…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>Velg mål for nedlasting</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Lokale konflikter:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Behold begge</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Hopp over eksisterende</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Erstatt eksisterende</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Bare nedlastingsområdet som verten har angitt, vises. Alt+L redigerer det lokale målet; Alt+D laster ned valgt oppføring.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Last ned</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>For mange mislykkede påloggingsforsøk. Vent 24 timer før du prøver igjen.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Ugyldig påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>For mange forespørsler. Prøv igjen senere.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Tidsavbrudd for forespørselen</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Autentiseringen mislyktes</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>Autentiseringen mislyktes (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Fjernpåslåing</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>Skriv inn kontoen din for å slå på denne spill-PC-en</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Brukernavn eller ID</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Passord eller hemmelig token</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Lagre påloggingsinformasjon til neste gang</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Skriv inn det nye navnet på denne PC-en:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Velg minst én fil.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>Velg lokale filer eller mapper som skal lastes opp til %1:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Fjern valgte filer</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/bane/til/fil (én per linje)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bla gjennom…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Velg filer som skal lastes opp</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Mappe…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Velg mappe som skal lastes opp</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Velg filer eller mapper, eller slipp dem på en sammenkoblet PC. Mapper beholder strukturen sin. Ctrl+Enter laster opp.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Velg filer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Opp</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Legg til denne mappen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Legg til valgte</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Valgt: 1 fil</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Valgt: %1 filer</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Bruker programvaredekoding fordi du har tvunget AV1 uten GPU-støtte. Dette kan gi dårlig strømmeytelse.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Vertsprogramvaren eller GPU-en støtter ikke AV1-koding.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Bruker programvaredekoding fordi du har tvunget HEVC uten GPU-støtte. Dette kan gi dårlig strømmeytelse.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Verts-PC-en støtter ikke HEVC-koding.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Bruker programvaredekoding fordi du har tvunget H.264 uten GPU-støtte. Dette kan gi dårlig strømmeytelse.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Verts-PC-en og klient-PC-en støtter ikke de samme videokodekene. Dette kan gi dårlig strømmeytelse.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>GPU-en i klienten støtter ikke H.264-dekoding. Dette kan gi dårlig strømmeytelse.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR støttes ikke med H.264-kodeken.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>GPU-en i denne PC-en støtter ikke 10-biters HEVC- eller AV1-dekoding for HDR-strømming.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Verts-PC-en støtter ikke HDR-strømming.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Bruker programvaredekoding fordi du har tvunget HDR uten GPU-støtte. Dette kan gi dårlig strømmeytelse.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>GPU-en i denne PC-en støtter ikke AV1 Main10-dekoding for HDR-strømming.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>GPU-en i denne PC-en støtter ikke HEVC Main10-dekoding for HDR-strømming.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Verts-PC-en og klient-PC-en støtter ikke de samme HDR-videokodekene.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Verts-PC-en støtter ikke YUV 4:4:4-strømming.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Verts-PC-en støtter ikke YUV 4:4:4-strømming for valgt videokodek.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Bruker programvaredekoding fordi du har tvunget YUV 4:4:4 uten GPU-støtte. Dette kan gi dårlig strømmeytelse.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>GPU-en i denne PC-en støtter ikke YUV 4:4:4-dekoding for valgt videokodek.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Den valgte surroundinnstillingen støttes ikke av gjeldende lydenhet.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Kunne ikke åpne lydenheten. Lyd er utilgjengelig i denne økten.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Versjonen av GeForce Experience på %1 støttes ikke av denne versjonen av Corvantis Client. Du må oppdatere Corvantis Client for å strømme fra %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Valget om å aktivere musmodus for eksternt skrivebord kan gi problemer i spill.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Å tvinge programvaredekoding kan gi dårlig strømmeytelse.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>GeForce Experience 3.0 eller nyere kreves for 4K-strømming.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>En tilkoblet spillkontroller mangler tilordning og kan ikke brukes. Se hjelpesiden for å løse dette.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>GPU-en i verts-PC-en støtter ikke strømming med oppløsninger over 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Videooppløsninger over 4K støttes ikke av H.264-kodeken.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Kodekvalget og innstillingen for tvungen maskinvaredekoding er ikke kompatible. GPU-en i denne PC-en kan ikke dekode den valgte kodeken.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Tvungen maskinvaredekoding kan ikke oppfylles fordi GPU-en i denne PC-en mangler støtte for maskinvaredekoding.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>Den valgte lokale skjermen er endret eller utilgjengelig. Start på nytt på skjermen du vil bruke.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Ingen video mottatt fra verten.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Kontroller brannmuren og reglene for portvideresending for port(er): %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Nettverkstilkoblingen fungerer ikke godt nok. Senk videoens bithastighet eller bruk en raskere tilkobling.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Noe gikk galt på verts-PC-en da strømmen skulle startes.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Sørg for at du ikke har DRM-beskyttet innhold åpent på verts-PC-en. Du kan også prøve å starte verts-PC-en på nytt.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Verts-PC-en rapporterte en alvorlig feil i videokodingen.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Prøv å deaktivere HDR-modus, endre strømmeoppløsningen eller endre skjermoppløsningen på verts-PC-en.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Tilkoblingen ble avsluttet</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Feilkode: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Treg tilkobling til PC
Senk bithastigheten</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Dårlig tilkobling til PC</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>Den lokale skjermen ble endret under oppstarten. Start strømmen på nytt på den valgte skjermen.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>Venter på at VM-en skal starte opp (forsøk %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>VM-en kjører, men strømmetjenesten (Corvantis Host) i den svarer ikke. Åpne VM-konsollen, kontroller at Corvantis Host er installert og kjører i gjesten, og prøv igjen.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Verten returnerte en feil: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Kan ikke initialisere videodekoderen. Kontroller strømmeinnstillingene og prøv igjen.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan mislyktes, og ingen kompatibel HDR-renderer er tilgjengelig. Koble til på nytt med et støttet videoformat.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>Dekodervinduet ble åpnet på en annen skjerm. Prøv skjermoppsettet på nytt på den valgte skjermen.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Musmodus for spillkontroller er aktiv
Hold inne Start for å deaktivere</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>Den valgte skjermen eller dens innebygde modus er endret. Prøv skjermoppsettet på nytt på skjermen du vil bruke.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>Den lokale skjermen ble endret før strømmevinduet åpnet seg. Start på nytt på den valgte skjermen.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>Den valgte skjermen ble endret mens strømmevinduet ble opprettet. Prøv igjen på den valgte skjermen.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>Kan ikke åpne fullskjerm på den valgte skjermen: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>Vindusbehandleren plasserte strømmen på en annen skjerm. Prøv igjen på den valgte skjermen; i Wayland bruker du fullskjerm eller en regel for vindusplassering i kompositoren.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Mikrofonen er dempet</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>Forhandlingen om innebygd utklippstavle mislyktes. Koble til på nytt før du prøver igjen.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>Teksten på utklippstavlen er ugyldig eller større enn 1 MiB. Bruk Send fil for større innhold.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>Sender utklippstavlen til verten…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>En overføring av utklippstavlen pågår allerede.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Kamera PÅ – Ctrl+Alt+Shift+B: av</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>Vertens utklippstavle er klar. Automatisk innliming ble avbrutt etter inndata eller endret fokus; bruk programmets Lim inn-handling.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>Vertens utklippstavle er klar.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>Vertens utklippstavle er klar, men innlimingstastene kunne ikke sendes. Bruk programmets Lim inn-handling.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client kan ikke åpne vinduet sitt: fant ingen X11- eller Wayland-økt og ingen DRM-skjermenhet. Start programmet i en skrivebordsøkt, eller bruk en av kommandolinjehandlingene som ikke trenger vindu (se --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Gjenopptar %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Starter %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Kunne ikke starte %1: feil %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Kontroller brannmuren og reglene for portvideresending for port(er): %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Internettilkoblingen til denne PC-en blokkerer Corvantis Client. Strømming over Internett fungerer kanskje ikke mens du er koblet til dette nettverket.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Tips:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Trykk %1 for å koble fra økten</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>Klientskjermen ble endret under oppsettet. Start strømmen på nytt for å tilpasse den nye skjermen.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Start en strøm med videresending av styrespak/ratt aktivert for å samle inn enhetsdiagnostikk.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>Dokumenter-mappen er utilgjengelig.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Kan ikke opprette diagnostikkrapporten.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Kan ikke fullføre diagnostikkrapporten.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Diagnostikk lagret: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Sunshine-påloggingsinformasjon – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Sunshine-påloggingsinformasjon</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Skriv inn påloggingsinformasjonen for Sunshines nettgrensesnitt for denne verten</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brukernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Lagre påloggingsinformasjon til neste gang</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Lagre og prøv igjen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>Skjerm %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>Filoverføringer</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>I kø</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>Planlegger mappe</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Forbereder</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Mottar</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>Lagrer / verifiserer</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Avbryter</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Avbrutt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>På pause</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Brutt – kan gjenopptas</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislyktes</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Fullføring ubekreftet</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Fullført</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Venter på gjennomgang</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Hoppet over</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>omtrent %1 s igjen</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 overføringer venter. De fortsetter selv om du lukker dette panelet.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>%1 overføringer kan gjenopptas. Les meldingen for hver overføring og gjenopprett tilgang til fil eller mappe ved behov; vertens oppbevaringsgrenser gjelder.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>Overføringer og resultater lagres på tvers av omstarter av klienten til du tømmer dem.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Opplastingskonflikter:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Behold begge</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Hopp over eksisterende</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Erstatt eksisterende</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Båndbredde…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>Godkjenn gjennomgåtte overføringer</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Gjenoppta alle</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Sett alle på pause</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Avbryt ventende</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Prøv mislykkede igjen</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Fjern fullførte</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Tøm logg…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Mål: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Gjenoppta</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>Finn mål…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>Finn kilde…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Prøv opplasting igjen (kan lage en ny kopi)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Ingen overføringer ennå</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Åpne Filer på en sammenkoblet PC for å sende filer eller bla gjennom vertsfiler. Overføringsloggen vises her.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Bruk Send fil… på en sammenkoblet PC for å legge til filer.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>Tømme overføringsloggen?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Fjern alle inaktive oppføringer, inkludert mislykkede, avbrutte, pausede og brutte overføringer. Fjernet arbeid på pause gjenopptas ikke. Pågående og ventende overføringer fortsetter, og fullførte filer beholdes. Gjenopprettingsdata som ikke kan ryddes trygt, forblir beskyttet; beholdte vertsdata utløper som normalt.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Båndbredde for overføringer</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>Grense for nyttelast i KiB/s (0 = ubegrenset). Endringer gjelder aktive overføringer.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Reduser under strømming</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Finn det opprinnelige målet</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Finn den opprinnelige kilden</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Velg den opprinnelige målmappen på nytt hvis portaltillatelsen er utløpt. Behold de skjulte gjenopprettingsfilene. Ved gjenopptaking kontrolleres katalogeierskap og lagret innhold; en annen mappe kan ikke overta en ufullstendig nedlasting.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Velg originalfilen på nytt hvis portaltillatelsen er utløpt, eller skriv inn den nye lokale banen. Ved gjenopptaking verifiseres innholdet før sending.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Opprinnelig målmappe</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Lokal kildebane</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bla gjennom…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>Finn nedlastingsmål</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Finn kildemappe</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Finn kildefil</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>Oppdater kilderoten for hele denne mappen på pause</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Oppdatering tilgjengelig for Corvantis Client: versjon %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Åpne i nettleseren</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client kunne ikke åpne en nettleser på denne datamaskinen. Åpne denne adressen i en nettleser selv:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Kopier adressen</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>LAVTRAFIKK</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>HØYTRAFIKK</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>Brukstidtakeren er utilgjengelig.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>Bruksplanen er utilgjengelig. Autentiser via Fjernpåslåing for å laste ned dagens timeplan.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>Bruksmålingen er satt på pause.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>Økten avsluttes. Bruk kreditter for å forlenge</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Utenfor kvotevinduet (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Neste: %1 kl. %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>Gjenstår: %1 (%2 s)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>Gjenværende tid er utilgjengelig</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Total grense: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Total grense: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>Henter data om daglig kvote...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>Prøver å hente kvoten igjen om %1 sekunder...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Gjenværende kreditt: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Kredittvarsel: mindre enn %1 kreditt igjen.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Nåværende tid (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>Kunne ikke laste inn timekvotene. Oppdater.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Oppdaterer Corvantis-påloggingsinformasjon…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>Corvantis-tjenesten avviste forespørselen om daglig kvote igjen etter påloggingen.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>Plansvaret mangler JSON-objekt</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>Plansvaret mangler vindusdefinisjoner</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>Planens endepunkt returnerte ingen brukbare vinduer</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Lavtrafikk (standard)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>Høytrafikk (standard)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>Standard bruksplan</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>Plansvaret har for mange vinduer</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>Den virtuelle maskinen er stoppet</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>Slår av den virtuelle maskinen</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM klar til å koble til</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>Klargjør den virtuelle maskinen</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 er stoppet. Hvis AMD-GPU-en var gjennomkoblet, blir den ikke gjenopprettet for vertsapper når VM-en stoppes. Slå av verten, bekreft at den er av, vent seks minutter, og start deretter spill-/bare metal-modus før du bruker GPU-apper på verten.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>Ber om umiddelbar avslåing av %1 og venter på bekreftelse.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>Ber om ryddig avslåing av %1 og venter på at operativsystemet slår seg av.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>GPU-gjennomkobling er aktiv, og tjenesten Corvantis Host i gjesten kan nås. Velg Skrivebord eller en app når du vil koble til.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>Kontrollerer GPU-tildelingen og venter på Corvantis Host i VM-en. Verten kan kobles fra et øyeblikk under GPU-klargjøringen. Dette kan ta opptil fire minutter.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>Klargjøring av VM-en starter ingen strøm. Du velger Skrivebord eller en app når den er klar.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Slutt å vente</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>Den valgte VM-en bekreftet ikke avslåing innen 240 sekunder. Kontroller statusen før du prøver igjen.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>VM-en var ikke klar innen 240 sekunder. Kontroller GPU-tildelingen og tjenesten Corvantis Host i VM-en. VM-en kan fortsatt holde på å starte.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>Verten viste et annet sertifikat enn det sammenkoblede.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Vertsadressen er ukjent. Oppdater verten og prøv igjen.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>Verten har ikke noe festet sertifikat. Koble sammen med den før du endrer modusen.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>Avslåing av verten mislyktes: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>Autentiseringen mislyktes. Kontroller vertens lagrede påloggingsinformasjon.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM-identiteten er utilgjengelig. Oppdater VM-listen før du stopper den.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>Verten har ikke noe festet sertifikat. Koble sammen med den før du stopper en VM.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>Verifiserer valgt VM før avslåing...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>Den valgte VM-en er borte, erstattet eller kunne ikke verifiseres. Ingen flere stoppforespørsler sendes. Oppdater VM-listen.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Oppdater Corvantis Host for å støtte identitetskontrollert stopp av VM.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>Venter på at operativsystemet i valgt VM slår seg av...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>Strømstatusen til valgt VM kunne ikke verifiseres. Oppdater statusen før du stopper den.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>Svaret på avslåingen ble avbrutt – kontrollerer valgt VM...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>Kunne ikke stoppe VM: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>Uventet svar fra verten ved stopp av VM</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>Verten bekreftet ikke identiteten til valgt VM. Oppdater statusen før du prøver igjen.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM-en er stoppet. Hvis AMD-GPU-en var gjennomkoblet, krever retur til GPU-apper på verten avslåing av verten, bekreftet strømbrudd, seks minutters pause og deretter oppstart i spill-/bare metal-modus.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>Vertens identitet er utilgjengelig. Oppdater verten før du klargjør en VM.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>VM-identitet og GPU-beredskap er ikke verifisert. Oppdater VM-listen; oppdater Corvantis Host hvis beredskapsinformasjonen fortsatt mangler.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>Verten har ikke noe festet sertifikat. Koble sammen med den før du klargjør en VM.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>Kontrollerer VM-ens GPU-beredskap...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>Verten returnerte et ugyldig svar om VM-beredskap.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>Vertens identitet er endret, eller beredskapsrapportering støttes ikke. Oppdater verten i listen og oppgrader Corvantis Host.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>GPU-beredskap kan ikke verifiseres for denne VM-en. Oppdater VM-listen og kontroller at Corvantis Host støtter beredskap per VM.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>Venter på at verten oppdaterer GPU-beredskapen til denne VM-en...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>Den valgte VM-en ble erstattet. Velg den på nytt i den oppdaterte applisten.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>Ingen fysisk GPU er tilgjengelig på denne verten. Start spill-/bare metal-modus med de eksisterende strømkontrollene, og klargjør deretter VM-en på nytt.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Klar til å koble til – GPU-gjennomkobling aktiv</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>GPU-en er ikke tildelt denne VM-en. Kontroller hvilken VM som eier den, før du klargjør denne VM-en.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>VM-en rapporterte en feil under GPU-klargjøringen.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>Klargjør GPU-gjennomkobling...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU tildelt – venter på gjestens tilkoblingsproxy...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU tildelt – venter på Corvantis Host i VM-en...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>Kontrollerer GPU-eierskap, ROM, fastvare og kompatibilitet for VM-hjelperen...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>Autentiseringen mislyktes under GPU-forhåndskontrollen. Kontroller vertens lagrede påloggingsinformasjon.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>GPU-forhåndskontrollen kunne ikke fullføres. Kontroller tilkoblingen til verten og installer tilsvarende VM-støttekomponenter for Corvantis Host.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>Verten returnerte et ugyldig svar på GPU-forhåndskontrollen.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>GPU-klargjøringen ble blokkert av verten.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>VM-/vertsidentiteten ble endret under GPU-forhåndskontrollen. Oppdater VM-listen.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>GPU-forhåndskontrollen er bestått. Denne VM-en som kjører, må startes på nytt for å koble til GPU-en.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>Klargjør GPU-gjennomkobling og starter VM...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>Verten ble frakoblet under klargjøringen – venter på VM-beredskap...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>VM-klargjøring forespurt – venter på GPU-tildeling og Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>Svaret fra verten var for stort.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>GPU-forhåndskontrollen kunne ikke fullføres: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>KONTROLLERER WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU UTILGJENGELIG</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU IKKE KONTROLLERT</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versjon %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Bli med i fellesskapet vårt på Discord</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Legg til spill-PC</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Kundeportal</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Tilkoblingstest</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>Legg til PC</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Hjelp, konto og verktøy</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Hjelp og støtte</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Kundeportal</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>Hastighetstest for Internett</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Fellesskap på Discord</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Filoverføringer (%1 venter)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Filoverføringer</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Er du sikker på at du vil avslutte?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client fant ingen fungerende maskinvareakselerert videodekoder. Strømmeytelsen kan bli kraftig redusert med denne konfigurasjonen.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Klikk på Hjelp-knappen for mer informasjon om hvordan du løser problemet.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Maskinvareakselerasjon fungerer ikke i XWayland. Å fortsette i XWayland kan gi dårlig strømmeytelse. Prøv å kjøre med QT_QPA_PLATFORM=wayland, eller bytt til X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Klikk på Hjelp-knappen for mer informasjon.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Denne versjonen av Corvantis Client er ikke optimalisert for PC-en din. Last ned versjonen &apos;%1&apos; av Corvantis Client for best strømmeytelse.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client fant spillkontrollere uten tilordning:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Klikk på Hjelp-knappen for informasjon om hvordan du tilordner spillkontrollerne.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Filoverføringer: %1 venter – vis fremdrift</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>Filoverføringer venter på gjennomgang – åpne</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Filoverføringer: %1 på pause eller brutt – gjenoppta</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>Filoverføringer fullført – vis resultater</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>Denne PC-en er ikke lenger klar. Sjekk Spill-PC-er og prøv igjen.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Filoverføringer: %1 mislyktes – se hvorfor</translation>
    </message>
</context>
</TS>
