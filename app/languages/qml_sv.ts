<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Lägg till speldator</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Ge den här datorn ett namn (valfritt)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>Alla fantastiska datorer förtjänar ett namn. Vad heter din? (Helt valfritt)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Speldatorns namn (valfritt)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Ange IP-adressen till din värddator:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>Värdens IP-adress</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Lägg till värd-IP</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Logga in för att starta och parkoppla din speldator</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Om du inte ändrar sessionsgränsen stängs din speldator av automatiskt efter 2 timmar. Du kan förlänga gränsen till upp till 12 timmar på din kontosida.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Öppna kontosidan</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Användarnamn eller ID</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Lösenord eller hemlig token</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Använd samma inloggningsuppgifter för Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Inloggningsuppgifter för Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Användarnamn för Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Lösenord för Corvantis Host</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Spara inloggningsuppgifter på den här enheten</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Starta och parkoppla</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>Använd värd-IP i stället</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Tillbaka till automatisk parkoppling</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Avancerade inställningar</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Videoavkodare</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatisk (rekommenderas)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Tvinga programvaruavkodning</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Tvinga hårdvaruavkodning</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Videocodec</translation>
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
        <translation>AV1 (experimentell)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>Aktivera HDR (experimentell)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Strömmen klarar HDR, men vissa spel kräver en HDR-bildskärm på värddatorn för att aktivera HDR-läget.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>HDR-strömning stöds inte på den här datorn.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>Aktivera YUV 4:4:4 (experimentell)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Bra för att strömma skrivbordet och textrika spel, men rekommenderas inte för snabba spel.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Lås upp gränsen för bithastighet (experimentell)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Låser upp extremt höga bithastigheter för Sunshine-värdar. Bör bara användas vid strömning via en trådbunden Ethernet-anslutning i LAN.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Hitta datorer i det lokala nätverket automatiskt (rekommenderas)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Identifiera blockerade anslutningar automatiskt (rekommenderas)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Visa prestandastatistik vid strömning</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Visar strömmens prestanda i realtid under strömning.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>Du kan växla den när som helst under strömning med Ctrl+Alt+Shift+S eller Select+L1+R1+X.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Prestandaöverlägget stöds inte på Steam Link eller Raspberry Pi.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>Inte tillgänglig</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Återuppta spel</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Avsluta spel</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>Förbered VM för GPU-anslutning</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>Anslut till VM</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Starta spel</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Direktstart</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Starta den här appen direkt när värden väljs, utan att visa apprutnätet.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Dölj spel</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Dölj spelet i apprutnätet. Högerklicka på värden och välj %1 för att visa dolda spel.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Visa alla appar</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Stoppa VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Tvångsstoppa VM</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>Den valda VM:en är inte längre tillgänglig eller så har dess identitet ändrats. Uppdatera VM-listan och välj den igen.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>En VM-åtgärd pågår redan.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Redo att ansluta – GPU-genomkoppling aktiv</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>VM-status inte tillgänglig</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>GPU-beredskap inte kontrollerad</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU tilldelad – väntar på anslutning från gästen</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>GPU-förberedelse krävs</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>VM är inte redo att ansluta</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>Inte tillgänglig medan GPU-genomkoppling är aktiv</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>Online och redo att starta</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>VM startar</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>VM-fel</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>GPU-beredskap inte kontrollerad – välj för att kontrollera</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU tilldelad – väntar på Corvantis Host och anslutningsproxy</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM körs utan GPU-genomkoppling – välj för att förbereda</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>VM är stoppad; om du väljer den startas den</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>Inte tillgänglig medan en VM använder GPU:n</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>Väntar på VM-åtgärden</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>App körs · Redo att återuppta</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Redo att starta</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Redo att återuppta · GPU-genomkoppling aktiv</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Redo att ansluta · GPU-genomkoppling aktiv</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU tilldelad · Väntar på gäst</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>VM är stoppad</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>Den valda appen är inte längre tillgänglig. Välj den igen.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Appen som körs har ändrats. Granska applistan innan du försöker igen.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>Den valda appen har ändrats eller är inte längre redo att starta. Välj den igen.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Den här datorn verkar inte ha några program, eller så är vissa program dolda</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>ALLA APPAR / INKLUSIVE DOLDA</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>DINA APPAR OCH VIRTUELLA MASKINER</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>%1 poster visas</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Vill du verkligen avsluta %1? Osparade framsteg går förlorade.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>Appåtgärden är inte tillgänglig</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>Den här appen är ingen VM och kan inte startas som en.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Dator</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM-identiteten är inte tillgänglig. Uppdatera VM-listan innan du stoppar den.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>Det gick inte att öppna dialogrutan för omstart. Uppdatera eller installera om Corvantis Client.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Värdens adress är okänd. Uppdatera värden och försök igen.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Stoppa VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Tvångsstoppa VM</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>Förbered GPU-genomkoppling</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 körs utan den genomkopplade GPU:n. Förberedelsen startar om VM:en och kan avbryta strömmen från värden. Spara ditt arbete först. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>Tvångsstoppa %1? Detta stänger omedelbart av VM:en utan korrekt avstängning, som att dra ur strömsladden. Osparat arbete går förlorat. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>Stoppa %1? Osparat arbete i den här VM:en kan gå förlorat.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>VM-fel</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>Inga sparade inloggningsuppgifter</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>Inga Sunshine-inloggningsuppgifter har sparats för den här värden. Spara ditt användarnamn och lösenord via Hantera inloggningsuppgifter i Inställningar och försök sedan igen.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Ljudinställningar</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Ljudkonfiguration</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 surroundljud</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 surroundljud</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Stäng av ljudet i värddatorns högtalare vid strömning</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Du måste starta om pågående spel för att inställningen ska börja gälla</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Stäng av ljudströmmen när Corvantis Client inte är det aktiva fönstret</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Stänger av ljudet från Corvantis Client när du lämnar strömmen med Alt+Tab eller klickar på ett annat fönster.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Automatisk parkoppling</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Logga in för att starta och parkoppla din speldator</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Användarnamn eller ID</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Lösenord eller hemlig token</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Spara inloggningsuppgifter till nästa gång</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Starta och parkoppla</translation>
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
        <translation>Speldator</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Ett fel uppstod – se meddelandet…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Ange både användarnamn och lösenord.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Försöker logga in på Corvantis igen…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API-autentisering (kontrollpanel online)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Parkopplingsuppgifter för Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Autentisering för avstängning</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Inloggningsuppgifter sparade för %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>Parkopplad, men det gick inte att spara %1. Kontrollera inställningarna för lagring av inloggningsuppgifter.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>Tidsgränsen för parkoppling löpte ut medan Corvantis-värden fortfarande startade. Vänta några sekunder och försök igen.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>Speldatorn är online – parkoppling pågår…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>Parkopplad, men inloggningsuppgifterna kunde inte sparas. Försök igen via Hantera inloggningsuppgifter.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Corvantis-inloggningsuppgifter krävs – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Corvantis-inloggningsuppgifter krävs</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis-användarnamn</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis-lösenord</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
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
        <translation>Grundinställningar</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Upplösning och FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>Det här är fasta manuella strömningsvärden. Identifierade förval visar varje bildskärms pixelstorlek; de följer inte fönstret. Använd datorns meny Skärminställning för automatisk matchning på den bildskärm där du startar en ström.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>För höga värden för din dator eller nätverksanslutning kan orsaka fördröjning, hack eller fel. Stöd för avkodaren kontrolleras på den valda bildskärmen när strömningen startar.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Inbyggd: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Inbyggd (utan skärmhack): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Anpassad (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>Videons bithastighet:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Videons bithastighet: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Sänk bithastigheten på långsammare anslutningar. Höj den för bättre bildkvalitet.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>Använd standard (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Visningsläge</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Helskärm ger oftast bäst prestanda, men kantlöst fönster kan fungera bättre med funktioner som macOS Spaces, Alt+Tab, skärmbildsverktyg, överlägg osv.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Kantlöst fönster</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fönster</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Rekommenderas)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Utan V-Sync kan renderingslatensen bli kortare än en bildruta, men synlig tearing kan uppstå</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Bildrutetakt</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Bildrutetakt minskar mikrohack genom att fördröja bildrutor som kommer för tidigt</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Anpassade upplösningar stöds inte officiellt av GeForce Experience, så värdens skärmupplösning ställs inte in. Du måste ställa in den manuellt i spelet.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Upplösningar som inte stöds av klient- eller värddatorn kan orsaka strömningsfel.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Ange en anpassad upplösning:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Ange en anpassad bildfrekvens:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Spela webbspel</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Anslut till speldatorn</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>Tvångsavstäng den här speldatorn (bekräftelse krävs).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Stäng den här aviseringen.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>%1 min %2 s kvar</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>Startar i bakgrunden</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>Förbereder start av %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>Den här datorn har tagits bort. Välj en dator för att starta igen.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 är redo att ansluta. Avsluta ditt spel när du vill.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 är inte längre online. Gå tillbaka till Speldatorer för att kontrollera statusen.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 är online, men versionen av dess strömningsserver stöds inte.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 startar – spela ett webbspel medan du väntar.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>Ange ditt påslagningskonto för att starta %1.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 svarar. Kontrollerar strömningstjänsten…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>Startövervakningen har stoppats. Kontrollera datorns status innan du ansluter.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>Förbereder tvångsavstängning av %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>Strömningstjänsten är inte redo än. Kontrollera datorn och försök igen.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Kameran av.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>Den valda kameran är inte tillgänglig. Välj en kamera i Inställningar.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>Ingen lokal kamera hittades.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Startar kameran…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>Kameran erbjuder inte den valda upplösningen/bildfrekvensen. Välj ett läge som stöds.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>Åtkomst till kameran misslyckades. Kontrollera behörigheterna och om ett annat program använder den.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>Kameran kopplades från eller åtkomsten återkallades.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>Kameran är inte tillgänglig. Aktivera kameragenomkoppling på Linux-värden och anslut igen.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>Den här värden erbjuder inte det valda kameraläget.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 Byter kameratransport…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Kamera PÅ – %1x%2, upp till %3 FPS · %4 – Ctrl+Alt+Shift+B: av</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>Kamerainspelningen eller uppladdningen gör inte längre några framsteg.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>Kamerasessionen kunde inte konfigureras.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Standardkamera</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>Kamerabilden motsvarar inte den valda upplösningen eller det valda formatet.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>Kamerabilden överskrider gränsen för det valda läget.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>Kamerakodningen misslyckades.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Hårdvarukodningen av kameran misslyckades.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Oväntad utdata från kamerakodaren.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>Den komprimerade kameran kunde inte starta.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Kameragenomkoppling (Linux-värd)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Sparad kamera (uppdatera för att visa)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Standardkamera</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Uppdatera kameror</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>Tryck på Ctrl+Alt+Shift+B under en ström för att slå på eller av kameran. Den är avstängd i början av varje session. Kräver Qt 6.4+ Multimedia och en konfigurerad virtuell kamera på Linux-värden. Använder kamerans H.264/H.265-ström om den finns, annars hårdvaru-H.264 och sist JPEG-kompatibilitet. Kamerastatusen visar den valda vägen. Högre lägen kräver motsvarande kamerafunktioner och tillräcklig genomströmning för klient, värd och nätverk.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Kamerans upplösning och bildfrekvens</translation>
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
        <translation>Inte tillgänglig</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>Värden måste stängas av innan den här appen kan startas i bare metal-läge. Vänta 6 minuter efter avstängningen innan du startar bare metal-värden igen.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Återuppta spel</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Avsluta spel</translation>
    </message>
</context>
<context>
    <name>ClassicPcGrid</name>
    <message>
        <source>WEB</source>
        <translation>WEBB</translation>
    </message>
</context>
<context>
    <name>CliHost</name>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Det gick inte att ansluta till %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>Datorn %1 har inte parkopplats. Öppna Corvantis Client och parkoppla innan du hämtar spellistan.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Upprättar anslutning till datorn...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Parkopplar... Ange &apos;%1&apos; på %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Parkopplingen slutfördes</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 är redan parkopplad</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%1, datorn på %2, parkopplades som en egen dator: den är en annan dator än %3, som lämnades oförändrad. Om %3 inte längre finns tar du bort den i Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Upprättar anslutning till datorn...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Avslutar appen...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>Programmet %1 hittades inte</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Upprättar anslutning till datorn...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Läser in applistan...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Vill du verkligen avsluta %1? Osparade framsteg går förlorade.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>Datorn %1 har inte parkopplats. Öppna Corvantis Client och parkoppla innan du strömmar.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Det gick inte att avsluta appen, orsak: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>Identiteten för %1 har ändrats: den visar inte längre certifikatet den parkopplades med. Om den har installerats om, parkoppla den igen med &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; och ange den PIN-koden på värden; annars tar du bort den i Corvantis Client.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 svarar inte på %2: datorn där är %3, en annan dator i din lista. Om %1 inte längre finns tar du bort den i Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 svarar nu under ett id som inte kan namnge det som den här klienten sparar om den, så dess post lämnades oförändrad.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>Datorn på %1 svarar med identiteten för %2, en annan dator i din lista, så den lades inte till och %2 lämnades oförändrad. Varje dator behöver en egen identitet: kontrollera värdprogramvaran på datorn på %1 och parkoppla den sedan igen.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 svarar nu med identiteten för %2, en annan dator i din lista, så båda posterna lämnades oförändrade. Varje dator behöver en egen identitet: kontrollera värdprogramvaran på %1 och parkoppla den sedan igen.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>Datorn på %1 svarar med identiteten för %2 men är en annan dator, så ingenting parkopplades och %2 lämnades oförändrad. Varje dator behöver en egen identitet: kontrollera värdprogramvaran på datorn på %1 och parkoppla den sedan igen.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Parkopplad</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Inte parkopplad</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Namn: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Aktiv adress: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Lokal adress: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Fjärradress: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6-adress: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Manuell adress: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC-adress: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Parkopplingsstatus: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID för spel som körs: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS-port: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>Det gick inte att initiera systemavstängning.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Ogiltigt datorval.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>Den här datorn är för närvarande offline.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>Avstängning av värden stöds inte för den här datorn.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>Det finns ingen nåbar adress för den här datorn.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Värdcertifikat saknas. Parkoppla med den här datorn först och försök sedan igen.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>Avstängning av värden kräver sparade Sunshine-inloggningsuppgifter för den här datorn. Spara dem via Hantera inloggningsuppgifter och försök igen.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>Avstängningen bekräftades inte: %1 svarade inte. Den kan redan vara avstängd eller inte nåbar från det här nätverket.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identiteten har ändrats</translation>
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
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Sparar…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Ange ett heltal från %1 till %2.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Vill du verkligen ta bort &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>Den här datorn finns på %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>Den här datorn är inte längre tillgänglig. Avbryt och välj den igen.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Välj skärminställning för den här klientenheten och den här datorn. Automatisk matchning använder skärmen där du startar strömmen, med 60 Hz / 60 FPS. Den kontrolleras igen före varje ström, aldrig medan du spelar.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>Det här är ett VM-program via proxy. Om du vill matcha dess skärm automatiskt parkopplar du med VM:ens egen värdpost och använder Skärminställning där. Den fysiska speldatorns skärm ändras inte. Ställ in gästskärmen och klientupplösningen manuellt för den här anslutningen.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>Det gick inte att fastställa ett inbyggt pixelläge för den aktuella bildskärmen. Kontrollera skärmanslutningen och försök med Automatisk igen, eller välj Manuell.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>Vid manuell inställning behålls upplösning och FPS från klientinställningarna. Öppna operativsystemets skärminställningar på värden, välj strömningsskärmen (VDD på Windows) och välj samma upplösning. Börja med 60 Hz och 60 FPS. Du kan ändra detta senare i datorns meny Skärminställning.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>Dina manuella strömningsinställningar används.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>Kontrollerar den valda datorn innan %1 × %2 med 60 Hz tillämpas…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>Värden stöder inte skärmens upplösning %1 × %2 med 60 Hz. Välj en upplösning som stöds nedan (närmaste bildförhållande först), eller ställ in båda sidor manuellt i Skärminställningar och Klientinställningar.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>Klient och värd matchade till %1 × %2 med 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>Klientens bildskärm ändrades medan värdbegäran pågick. Värdens läge kan redan ha ändrats. Kontrollera det eller försök med Automatisk igen för bildskärmen som visas ovan.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>Klientens bildskärm har ändrats. Automatisk matchning använder bildskärmen som visas ovan; försök igen för att kontrollera vilka lägen den stöder.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>En parkopplad värdanslutning med verifierat certifikat krävs. Parkoppla med den här datorn innan du använder automatisk matchning.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>Tillämpar och verifierar värdens skärmläge…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>Kontrollerar lägen som stöds på den valda värdskärmen…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>Skärmändringen bekräftades inte. Den kan redan ha tillämpats. Kontrollera värdens skärminställningar innan du försöker igen, eller fortsätt med manuella klientinställningar.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Värden gav ingen verifierad lista över skärmlägen. Uppdatera till en värd med stöd för skärmmatchning, eller ställ in manuellt: välj strömningsskärmen i värdens skärminställningar och ställ sedan in samma upplösning och 60 FPS i Klientinställningar.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Värden gav ingen kompatibel lista över skärmlägen. Uppdatera värden till en version med stöd för skärmmatchning, eller ställ in manuellt: välj strömningsskärmen i värdens skärminställningar och ställ sedan in samma upplösning och 60 FPS i Klientinställningar.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>Skärmsvaret matchade inte den valda värden. Ingen ström startas automatiskt.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>Värden kunde inte matcha den här skärmen. Ställ in manuellt eller försök igen när värden är ledig.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>Automatisk skärmstyrning är inte tillgänglig. Ställ in värdskärmen och klientupplösningen manuellt.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>Värden returnerade ofullständig identitetsinformation för skärmen. Ställ in manuellt.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>Värden bekräftade inte den begärda upplösningen och uppdateringsfrekvensen. Kontrollera dess skärminställningar manuellt.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>Värden returnerade en ogiltig lista över lägen.</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2 med 60 Hz</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>Skärminställning</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>Bildskärm %1: %2 × %3 inbyggda pixlar. Automatisk standard: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>Bildskärm %1: inbyggt pixelläge inte tillgängligt. Ställ in manuellt eller försök igen efter att ha kontrollerat skärmanslutningen.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Kom ihåg för den här skärmen och datorn</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>Värdskärmen kan bli svart en kort stund. Att avbryta nu kan inte ångra en lägesändring som värden redan har godkänt.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Automatisk matchning (rekommenderas)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Manuell inställning</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>Använd vald upplösning som stöds</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Använd manuella inställningar för den här datorn</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Försök med automatisk matchning igen</translation>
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
        <translation>Det går inte att rensa lokalt nedladdningstillstånd; återställ först åtkomsten till målet.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>Det går inte att rensa sparad överföringshistorik.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Gräns för överföringskö</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>Ingen inaktiv historik att rensa. Pågående och köade överföringar behålls.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>Det går inte att spara begäran om att rensa historiken. Återställ klientens lagringsåtkomst innan du rensar.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>%1 inaktiva poster rensades. Pågående och köade överföringar fortsätter; slutförda filer behålls.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>Granskning: %1 nya filer, %2 kopior (behåll båda), %3 hoppas över, %4 ersätts, %5 mappar.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>Värdens identitet eller parkoppling har ändrats. Välj önskad värd igen.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Klienten stängdes. Kvarhållna värdsessioner upphör automatiskt.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Gränsen för överföringskön har nåtts. Rensa slutförda poster innan du lägger till fler.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>Den valda värden är inte tillgänglig eller inte längre parkopplad.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>Den valda värden ändrades medan filåtkomst beviljades. Välj den igen.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Filval</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>Värden är inte tillgänglig eller inte parkopplad.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>Läser godkänd värdmapp…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>Värdens identitet har ändrats; uppdatera innan du laddar ned.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Välj en befintlig lokal målmapp.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 poster. %2 poster som inte stöds har utelämnats.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>En sida med poster visas; använd Nästa för att fortsätta.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>Värdens identitet ändrades under mappvalet.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>Mappen är ofullständig eller överskrider gränserna; välj filer som stöds en och en.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Ogiltigt eller icke-portabelt mappmanifest från värden.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>Det går inte att spara den fullständiga nedladdningsplanen. Återställ lagringen och starta om klienten.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Mappnedladdningar har köats.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>Väntar på att avbryta kvarhållna värddata…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Avbruten lokalt. Obekräftade värdsessioner upphör automatiskt.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>Pausad före uppladdning.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>Försöker avbryta igen…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>Väntar på att återuppta…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>Det går inte att återuppta: värden är inte tillgänglig eller parkopplingen har ändrats.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>Värdens identitet har ändrats; uppdatera värdfilerna.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>Det går inte att försöka igen: värden är inte tillgänglig eller parkopplingen har ändrats. Välj önskad värd igen.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>Källplatsen har uppdaterats. Vid återupptagning verifieras det ursprungliga innehållet.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>Mappåtkomsten har uppdaterats. Vid återupptagning verifieras tidigare påbörjade filer.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>Målåtkomsten har uppdaterats. Vid återupptagning kontrolleras ursprunglig mellanlagring, katalogägarskap och innehåll innan det fortsätter.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>Det går inte att spara överföringens återställningstillstånd. Återställ lokal lagring och behörigheter och starta sedan om klienten.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>Det går inte att skapa katalogen för överföringshistorik.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>Det går inte att låsa överföringshistoriken; en annan klient kanske använder den.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>Det går inte att öppna låset för överföringshistoriken.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>Det går inte att läsa väntande historikrensning.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Ogiltig väntande historikrensning; bevara dess återställningsdata.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Ogiltig identitet för rensad överföring.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>Det går inte att återskapa mappplanen.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Ogiltig sparad mappplan.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Ogiltig identitet för mappplan.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>Det går inte att återställa mappplanen.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>Det går inte att genomföra den återskapade mappplanen.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>Den sparade överföringskön överskrider sin gräns.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>Avbrytningen avbröts. Återuppta försöker avbryta igen, inte ladda upp.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>Det är okänt om den föregående uppladdningen slutfördes. Kontrollera målet innan du försöker igen.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Överföringen har återställts. Återuppta för att kontrollera åtkomst till värd och källa.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>Mappen innehåller filnamn som inte stöds eller är reserverade.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>Mappar som innehåller länkar eller specialfiler stöds inte.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>Mappen överskrider gränsen på 4096 objekt, 32 nivåer eller sökvägslängd.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Gränsen för överföringskön har nåtts.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>Det går inte att spara den fullständiga mappplanen. Inga mappdata skickades.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>Det går inte att slutföra sparandet av mappplanen.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>Den här mappen är för stor för att överföras på en gång: dess %1 objekt tar mer än de %2 MiB som klienten kan registrera för en mapp. Överför dess undermappar en i taget.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>En överföring är för stor för att sparas och återställs inte efter en omstart.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Vissa sparade överföringar kunde inte läsas och visas inte.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Verifierat lokalt slutförande har återställts.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Nedladdningen avbröts.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Lokal mapp skapad.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>Befintlig lokal fil hoppades över.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>Förbereder en oföränderlig nedladdningsögonblicksbild på värden…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>Nedladdad och kontrollsumman verifierad.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>Nedladdningsögonblicksbilden har upphört eller frigjorts. Uppdatera värdfilerna och välj en ny nedladdning.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>Nedladdningsögonblicksbildens identitet har ändrats.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Ogiltigt nedladdningsblock.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>Tar emot verifierad ögonblicksbild…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>Nedladdningen är redan slutförd och verifierad.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Klienten stängdes. Kvarhållna värdsessioner upphör automatiskt.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Laddar upp…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>Laddar upp till en äldre värd; lagringsverifiering är inte tillgänglig.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>Värden sparar och verifierar filen…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>Överföringens tidsgräns löpte ut utan nätverksförlopp.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>Värdcertifikatet har ändrats. Kontrollera värden och parkoppla igen.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>Värdens svar är för stort.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>Pausad. Vid återupptagning kontrolleras den position värden har tagit emot.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Avbruten lokalt; avbrytningen på värden kunde inte verifieras.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Stoppad lokalt; avbrytningen på värden kunde inte verifieras. Kvarhållna data upphör.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>Avbruten. Värden kan redan ha sparat filen; kontrollera innan du försöker igen.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Avbruten.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>Det gick inte att upprätta den fästa värdanslutningen. Kontrollera anslutning och parkoppling.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>Det går inte att spara överföringens återställningstillstånd. Återställ lokal lagring och starta om klienten innan du återupptar.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Avbruten lokalt. Obekräftade värddata upphör.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>Filen överskrider protokollets exakta intervall för byteräknaren.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>Kontrollerar kvarhållen värdöverföring…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>Det går inte att läsa den valda mappen.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>Det går inte att läsa den valda vanliga filen.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>Kontrollerar värdens uppladdningsinställningar…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>Mappuppladdningar kräver en uppdaterad värd.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>Värden stöder inte längre den här överföringssessionen. Kontrollera målet innan du börjar om.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Mapp konfigurerad av värden (äldre värd)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>Förbereder filens kontrollsumma…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>Värden avvisade begäran (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>Uppladdningen misslyckades (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>Värden returnerade inga giltiga uppladdningsinställningar. Kontrollera parkopplingen och uppdatera värden.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>Filöverföring är inaktiverad på värden. Aktivera den i webbgränssnittet och starta om.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>Filen överskrider värdens storleksgräns för uppladdning (%1 MiB).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>Granskning av uppladdning och konflikthantering kräver en uppdaterad värd.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Ogiltig blockstorlek från värden.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>Det gick inte att läsa källfilen.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>Källfilen växte medan uppladdningen förbereddes.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>Källfilen ändrades medan uppladdningen förbereddes. Försök igen när den har sparats.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>Källinnehållet har ändrats. Återställ originalfilen för att återuppta, eller avbryt överföringen och välj den igen.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>Granskning: %1. Väntar på ditt godkännande.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>Det går inte att granska uppladdningen: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>Överföringssessionen har upphört eller värden har startats om. Kontrollera målet innan du försöker igen som en ny uppladdning.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Ogiltigt svar från överföringssessionen. Återuppta för att kontrollera värdens status.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>Värdens mappmetadata matchade inte det valda objektet.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>Värdens överföringsmetadata matchade inte källan. Inga fler data skickades.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>Avbruten; värden tog bort den ofullständiga uppladdningen.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>Befintlig fil hoppades över; inget ersattes.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>Värden returnerade inget sparat filnamn.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>Mappen skapades och registrerades på värden.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Uppladdad och kontrollsumman verifierad. Värdens slutförandekvitto bekräftat.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>Värdöverföringen är %1. Försök igen startar en ny uppladdning.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>Oväntat sessionstillstånd på värden. Återuppta för att kontrollera status.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Ogiltig överföringsposition från värden.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>Värden bekräftade inte hela blocket. Återuppta för att kontrollera status.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Återställ den ursprungliga källfilen innan du återupptar.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>Verifierar den ursprungliga källan före återupptagning…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Stoppad lokalt; avbrytningen på värden bekräftades inte. Dess kvarhållna session upphör.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Överföringen avbröts: %1. Vid återupptagning kontrolleras värdens status först.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>Källan har ändrats eller är inte längre läsbar. Återställ originalfilen innan du återupptar.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>Det går inte att läsa källfilen. Återställ åtkomsten innan du återupptar.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>Värden avvisade uppladdningen.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>Värden bekräftade inte en fullständig uppladdning. Kontrollera målet innan du försöker igen.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>Värdens kontrollsumma matchade inte. Kontrollera mål och källa innan du försöker igen.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Uppladdad och kontrollsumman verifierad.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Uppladdad. En äldre värd verifierar inte lagrat innehåll; uppdatera värden för verifiering.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> Värden kan redan ha sparat filen; kontrollera innan du försöker igen.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>värdens svar var ogiltigt</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>Den här värden erbjuder inte filöverföring. Den behöver Corvantis Host med filöverföring aktiverad i webbgränssnittet.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>värden angav ingen orsak</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Webbspel</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Spela enkla spel här medan datorn startar eller slutför GPU-återställningen.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>Webbspel är inte tillgängliga</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>Letar efter ditt nästa spel</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>Läser in spelbiblioteket…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>WEBBSPEL</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Spela</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>Körs på den här enheten</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>Webbrenderaren stoppades. Öppna spelet igen för att försöka på nytt.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Spela ett spel medan du väntar</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>Det här spelet har en ogiltig eller saknad adress.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Webbmotorn är inte installerad. Välj installationssätt:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Den här versionen av Corvantis Client saknar stöd för spel.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installerar...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Installera via pakethanteraren</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>Installerar... (du kan bli ombedd att ange ett lösenord)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Laddar ned...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Ladda ned körmiljön (automatiskt)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>Laddar ned körmiljön för spel...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>%1 spel tillgängliga</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Stäng spelet</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>Det gick inte att läsa in det här spelet.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>Läser in spelet…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>Det gick inte att läsa in det här spelet</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Tillbaka till spelen</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Mappning av handkontroll</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Inställningar för handkontroll</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Byt plats på knapparna A/B och X/Y</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Ger handkontroller en knapplayout i Nintendo-stil</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Håll handkontroll 1 alltid ansluten</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Håller en handkontroll alltid ansluten till värden, även om inga handkontroller faktiskt är anslutna till den här datorn.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Aktivera bara detta när du strömmar ett spel som inte stöder att handkontroller ansluts efter start.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>Aktivera muskontroll med handkontroller genom att hålla in knappen &apos;Start&apos;</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Hantera inmatning från handkontroll när Corvantis Client är i bakgrunden</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Låter Corvantis Client fånga inmatning från handkontroll även när det inte är fönstret i fokus</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Vidarebefordra joysticks och rattar (förhandsversion)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Standardkraftåterkoppling för joystick/ratt</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Mappa separata skjutreglagepedaler till broms och gas</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>För DirectInput-pedalaxlarna Slider 0/1: mappar Slider 0 till Linux ABS_BRAKE och Slider 1 till Linux ABS_GAS. Aktivera när separata PXN-pedaler visas som skjutreglage. Starta en ny ström efter att ha ändrat inställningen.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>Kräver motsvarande Linux-värd. Gäller nästa ström. Tilldela axlar och knappar i spelet. Hårdvarukompatibiliteten testas fortfarande. Diagnostiken nedan behåller det senaste strömprovet.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Diagnostik för joystick och ratt</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>Exportera enhetsdiagnostik</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Webbspel</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Välj ett snabbt spel – datorn fortsätter starta i bakgrunden.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>GPU-krävande demo</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>Den här WebGL/WebGPU-demon körs på den här datorns GPU. Den kan kräva en kraftfull GPU och kan fungera dåligt – eller inte alls – på din lokala enhet.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>För bästa upplevelse installerar du Corvantis Client på speldatorn, startar webbspelet där och strömmar sedan speldatorn till den här enheten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Fortsätt på den här enheten</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>Tvångsavstänga den här speldatorn?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>Tvångsavstäng datorn</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>Den här posten är inte en direkt bare metal-dator med strömstyrning från leverantören. Inget kommando skickades.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>Den valda datorn har tagits bort eller dess strömstyrningsuppgifter har ändrats. Inget kommando skickades.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>Dator: %1
Adress: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>Tvångsavstängning bryter omedelbart strömmen till hela bare metal-speldatorn, inklusive virtuella maskiner som körs. Osparat arbete går förlorat, och filsystemet eller operativsystemet kan skadas.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>Använd vanlig Stäng av datorn när det går. Tvångsavstängning kan behövas om starten har fastnat innan operativsystemet har lästs in.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>Ange kontrollpanelkontot för den här datorn för att skicka den bekräftade tvångsavstängningen. Det är samma inloggningsuppgifter som används för att starta speldatorn.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>Skickar tvångsavstängning… Väntar på bekräftelse från leverantören.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>Autentiserar och kontrollerar den valda bare metal-datorn…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Användarnamn för kontrollpanelen</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Lösenord för kontrollpanelen</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Tvångsavstäng</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Fortsätt starta</translation>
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
        <translation>Ogiltig dator eller ogiltig säker strömstyrningsadress. Inget kommando skickades.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Tvångsavstängningen avbröts. Inget kommando skickades. Datorn kan fortfarande hålla på att starta.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>Svaret från strömstyrningen var för stort. Kontrollera datorns strömstatus i kontrollpanelen.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>nätverks- eller TLS-fel</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>Tvångsavstängningen bekräftades inte (%1). Datorn kan ändå stängas av. Kontrollera kontrollpanelen innan du försöker igen.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Inloggningen till strömstyrningen misslyckades (%1). Kontrollera inloggningsuppgifterna för kontrollpanelen. Inget kommando skickades.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>Inloggningen till strömstyrningen godtogs inte. Inget kommando skickades.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>Kontot identifierade inte exakt en bare metal-dator som matchar den valda adressen och system-ID:t. Inget kommando skickades. Kontrollera datorns offentliga adress och kontrollpanelkontot.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>Begäran om tvångsavstängning godtogs. Det bekräftar inte att datorn är avstängd. Kontrollera kontrollpanelen innan du startar den igen.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>Leverantören bekräftade inte tvångsavstängningen. Kontrollera datorns strömstatus i kontrollpanelen innan du försöker igen.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>Ingen bekräftelse togs emot. Datorn kan ändå stängas av. Kontrollera kontrollpanelen innan du försöker igen.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>Tidsgränsen för autentisering mot strömstyrningen löpte ut. Inget kommando om tvångsavstängning skickades.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Webbspel</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> är online – klicka på datorn för att ansluta</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Värdinställningar</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Optimera spelinställningar för strömning</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Avsluta appen på värddatorn när strömmen avslutas</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Detta stänger appen eller spelet du strömmar när du avslutar strömmen. Osparade framsteg går förlorade!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>Stäng av datorn</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>Stänga av %1? Alla aktiva strömmar på datorn avslutas.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>Stänga av den här datorn? Alla aktiva strömmar avslutas.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>Skickar avstängningsbegäran till %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>Skickar avstängningsbegäran…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>Stänger av</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Avstängning begärd</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Avstängningskommandot godtogs.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Avstängningen inte bekräftad</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>Avstängningen misslyckades</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Det gick inte att initiera systemavstängning.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>Ingen nyligen aktiv värd finns att stänga av</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>Avstängning av värden stöds inte för den aktiva sessionen</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>Avstängning av värden kräver sparade Sunshine-inloggningsuppgifter för den här datorn. Spara dem i värdinställningarna och försök igen.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Det gick inte att spara Sunshine-inloggningsuppgifterna. Försök igen.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Avstängningskommandot godtogs. Stänger om 3 sekunder...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>Det gick inte att initiera systemavstängning. Kontrollera behörigheterna på värden och försök igen.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Stäng av värden</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>Låt den köra</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Avsluta Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Du är ansluten till %1 (%2). Vill du stänga av värden innan du avslutar Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Du är ansluten till %1. Vill du stänga av värden innan du avslutar Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Du är ansluten till en %1-värd. Vill du stänga av värden innan du avslutar Corvantis?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Vill du stänga av värden innan du avslutar Corvantis?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Ange både användarnamn och lösenord.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Om värden lämnas igång fortsätter sessionstid och debitering tills den stängs av.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>Skickar avstängningsbegäran...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Uppdatera inloggningsuppgifter</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>Sunshine-inloggningsuppgifterna användes för den här avstängningen men kunde inte sparas till nästa gång.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Inmatningsinställningar</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Använd värdens inbyggda urklipp för Ctrl+Alt+Shift+V</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Rekommenderas för skrivbordsprogram. Äldre värdar använder äldre textinmatning. Inaktivera alternativet för att uttryckligen använda äldre textinmatning på en nyare värd.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Inklistring på värden</translation>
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
        <translation>Optimera musen för fjärrskrivbord i stället för spel</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Ger sömlös muskontroll utan att fånga klientens muspekare. Perfekt för fjärrskrivbord men fungerar inte i de flesta spel.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Du kan växla detta under strömning med Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>OBS! På grund av ett fel i GeForce Experience kanske alternativet inte fungerar korrekt om värddatorn har flera bildskärmar.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Fånga systemets kortkommandon</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Fångar systemomfattande kortkommandon som Alt+Tab, som annars hanteras av klientens operativsystem under strömning.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>OBS! Vissa kortkommandon, som Ctrl+Alt+Del i Windows, kan inte fångas upp av något program, inte heller Corvantis Client.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>i helskärm</translation>
    </message>
    <message>
        <source>always</source>
        <translation>alltid</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Använd pekskärmen som virtuell styrplatta</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>När detta är markerat fungerar pekskärmen som en styrplatta. Annars styr pekskärmen muspekaren direkt.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Byt plats på vänster och höger musknapp</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Omvänd rullningsriktning för musen</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fönster</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Gränssnittsinställningar</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Gränssnittstema</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassiskt</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modernt</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Starta om Corvantis Client för att använda det valda temat.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>Klassiskt är det ursprungliga gränssnittet. Modernt använder instrumentpanelen i marinblått och mint. Temaändringar gäller efter omstart.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>Visningsläge för gränssnittet</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximerat</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Visa varningar om anslutningskvalitet</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Erbjud parkoppling med inloggningsuppgifter vid klick på dator</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>När detta är aktiverat öppnar ett klick på en ej parkopplad dator en dialogruta där du väljer PIN-kod eller användarnamn/lösenord.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Visa konfigurationsvarningar</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Integration med Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Uppdaterar din Discord-status med namnet på spelet du strömmar.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Håll skärmen vaken vid strömning</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Förhindrar att skärmsläckaren startar eller att skärmen går i viloläge vid strömning.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Ange lokalt krypteringslösenord</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>Skapa ett lokalt krypteringslösenord för att lagra API-inloggningsuppgifter säkert på den här enheten. Det är inte ditt kontolösenord.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Ange krypteringslösenord</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Bekräfta krypteringslösenord</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Kom ihåg på den här enheten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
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
        <translation>Katalogen finns inte: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>Loggar in och ansluter…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Hantera inloggningsuppgifter – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Hantera inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Inte angivet</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Låst</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>Användarnamn och lösenord krävs.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Värd-ID saknas.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>Krypteringslösenord krävs för att spara inloggningsuppgifter.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>Det gick inte att spara inloggningsuppgifterna.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Sparat</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>Det gick inte att rensa inloggningsuppgifterna.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Rensat</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API-autentisering (kontrollpanel online)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Parkopplingsuppgifter för Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Autentisering för avstängning</translation>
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
        <translation> (saknas)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Mikrofon (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Aktivera mikrofon (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>Gäller alla värdar.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Stoppa mikrofontest</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Testa mikrofon</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>Det gick inte att starta mikrofontestet.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Avancerade mikrofoninställningar</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus har startats.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobus hittades inte. Installera det eller placera det bredvid Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>Datorn startar – %1 min %2 s kvar</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>Förbereder din virtuella maskin</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>Återställer skrivbordets grafik</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>Din virtuella maskin behöver exklusiv åtkomst till grafikkortet. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>Grafikkortet lämnas tillbaka till skrivbordet. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>Datorn startas om — det tar ungefär %1 minuter.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>Förbereder omstart av %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Omstarten godkändes — din app startar automatiskt</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>Förbereder omstart...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>Datorn startar — din app startar automatiskt</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Omstarten är klar — datorn startar nu</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>Byter grafikläge — %1 min %2 s kvar</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>Datorn startar nu. När den är online igen startar din app automatiskt.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>Datorn är avstängd och svalnar. Håll det här fönstret öppet — ditt spel startar automatiskt.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>Avbryta omstarten?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>Datorn är redan avstängd. Om du avbryter nu måste du starta om datorn manuellt. Är du säker?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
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
        <translation>Inga aktiva överföringar</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 väntar</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Väntar på granskning</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 pausade eller med avbrott</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Senaste aktivitet</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Överföringar</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>Visa förlopp  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Visa överföringar  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 misslyckades</translation>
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
        <translation>SKRIVBORD</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>PROGRAM</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Inte tillgänglig</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>Förbered VM</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Återuppta</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Öppna app</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Dold</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Fler åtgärder för %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>KONTROLLERAR</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>KOMPATIBILITET</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>PARKOPPLING KRÄVS</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>Kontrollerar om datorn är tillgänglig</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Offline · Ström- och anslutningsalternativ finns</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>Värdversionen stöds inte av den här klienten</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>Parkoppla datorn för att ansluta</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Parkopplad och tillgänglig · En app körs</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Parkopplad och tillgänglig</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>Kontrollerar status…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Kompatibilitetsproblem</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Parkoppling krävs</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>Online · Parkopplad</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>SENASTE SESSION: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>SENASTE SESSION: Ansluten</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>Ingen strömningssession registrerad på den här enheten</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Fler åtgärder för %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>SENAST ANVÄNDA DATOR</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>DIN SPELDATOR</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Skärminställning</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Datoralternativ</translation>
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
        <translation>Svarar som en annan dator i din lista</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Svarar inte längre med sitt certifikat</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>IDENTITETEN HAR ÄNDRATS</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>DINA DATORER</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Lägg till din speldator</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Logga in på Halvenor eller anslut till din egen värd.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Lägg till speldator</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>Kontrollerar…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>Kontrollera kompatibilitet</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>Öppna dator  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>Parkoppla dator</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>Starta dator</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Datoralternativ</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Skicka fil…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Bläddra bland värdfiler…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Speldatorer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Hjälp och support</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Kundportal</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Webbspel</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Överföringar</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 väntar</translation>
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
        <translation>Inte angivet</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildfrekvens</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bithastighet</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>SPARADE INSTÄLLNINGAR</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Strömningsinställning</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Sparade inställningar för din nästa ström</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Strömningsinställningar</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Justera inställningar  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client testar din nätverksanslutning för att avgöra om nödvändiga portar är blockerade.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Det här kan ta några sekunder…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Nätverkstestet kunde inte utföras eftersom ingen av Corvantis Clients testservrar gick att nå från den här datorn. Kontrollera internetanslutningen eller försök igen senare.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Det här nätverket verkar inte blockera Corvantis Client. Om du fortfarande har problem att ansluta, kontrollera datorns brandväggsinställningar.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Om du försöker strömma via internet installerar du Internet Hosting Tool på speldatorn och kör det medföljande Internet Streaming Tester för att kontrollera speldatorns internetanslutning.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Datorns nuvarande nätverksanslutning verkar blockera Corvantis Client. Strömning via internet kanske inte fungerar när du är ansluten till det här nätverket.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Följande nätverksportar blockerades:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>Värden har inget fäst certifikat. Parkoppla med den innan du stänger av den.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Oväntat svar från Sunshine vid begäran om avstängning.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine går inte att nå; värden antas redan vara offline. Stänger om 3 sekunder...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>Tidsgränsen för avstängningsbegäran löpte ut. Värden kan redan vara offline. Stänger om 3 sekunder...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Autentiseringen mot Sunshine misslyckades. Kontrollera värdens inloggningsuppgifter och behörigheter.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Avstängningskommandot godtogs.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Det gick inte att initiera systemavstängning.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>Värdens identitet har ändrats: den visar inte längre certifikatet den parkopplades med. Parkoppla igen med en PIN-kod eller ta bort den.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>Inget certifikat är fäst för den här värden. Parkoppla med den först.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Parkopplingen avbröts</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Ljudinspelningsenhet saknas. Att installera om GeForce Experience bör lösa felet.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>Värdens svar är större än %1 MiB.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>Värden svarade med en omdirigering (HTTP %1), som inte följs.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>Parkoppla med %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Logga in och anslut</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>Parkoppla med PIN-kod (klassiskt)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>Starta parkoppling med PIN-kod</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>Datorstatus: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>Starta speldator</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>Stäng av datorn</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Visa alla appar</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Skicka fil…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Bläddra bland värdfiler…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Skärminställning…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Testa nätverket</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Byt namn på dator</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Ta bort dator</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Visa detaljer</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Hantera inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Parkoppla med användarnamn/lösenord</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>Tvångsavstäng datorn…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Rensa sparade inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identiteten har ändrats</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>Parkoppla igen med PIN-kod</translation>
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
        <translation>Släpp filer eller mappar här för att ladda upp</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Speldatorer</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>Den valda värden är inte längre tillgänglig.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Versionen av GeForce Experience på %1 stöds inte av den här versionen av Corvantis Client. Du måste uppdatera Corvantis Client för att strömma från %1.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>Kontrollerar värdens status</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>Online och redo att strömma</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>Online, parkoppling krävs</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>Speldator</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Det går inte att ansluta till den angivna datorn.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Den här datorns internetanslutning blockerar Corvantis Client. Strömning via internet kanske inte fungerar när du är ansluten till det här nätverket.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Klicka på knappen Hjälp för möjliga lösningar.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Söker efter kompatibla värdar i ditt lokala nätverk...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>Klicka på symbolen &apos;+&apos; högst upp för att ansluta till din speldator.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Ange %1 på din värddator. Den här dialogrutan stängs när parkopplingen är klar.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Om värddatorn kör Corvantis anger du PIN-koden i Corvantis webbgränssnitt.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Simulerat fel</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>Programmen på %1 kunde inte öppnas. Försök igen; om det fortsätter att misslyckas, starta om Corvantis Client.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>Ingen speldator svarade på %1.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 är inte längre parkopplad med den här datorn. Parkoppla den igen för att öppna dess program.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>Anslutningen till %1 bröts. Kontrollera att den är påslagen och ansluten till nätverket och öppna den sedan igen.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Ansluter till %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Svarar som en annan dator i din lista</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 är adressen till %2, som inte längre visar certifikatet den parkopplades med. Om %2 har installerats om, parkoppla den igen med en PIN-kod via dess kort. Om en annan dator nu har den här adressen, ta bort kortet för %2 och lägg till adressen igen.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Svarar inte längre med sitt certifikat</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>Parkopplingen misslyckades: ogiltigt användarnamn eller lösenord. Kontrollera inloggningsuppgifterna och försök igen.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>Parkopplingen misslyckades (HTTP %1). Försök igen.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience returnerade ett fel: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>Parkopplingen misslyckades. Försök igen när värden är redo.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>Den här Sunshine-värden stöder inte autentisering med användarnamn/lösenord. Aktivera &apos;AuthMethod = SQLITE&apos; i värdens Sunshine-konfiguration eller parkoppla manuellt.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>Parkopplingen misslyckades: värden kunde inte nås. Kontrollera nätverksanslutningen och försök igen.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>Parkopplingen misslyckades: Sunshine startar fortfarande. Vänta några sekunder och försök igen.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (Fel %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PIN-koden från datorn stämde inte. Försök igen.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Du kan inte parkoppla medan en tidigare session fortfarande körs på värddatorn. Avsluta spel som körs eller starta om värddatorn och försök sedan parkoppla igen.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Parkopplingen misslyckades. Försök igen.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Ett annat parkopplingsförsök pågår redan.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Appen som körs har ändrats. Granska applistan innan du försöker igen.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Spelet som körs startades inte av den här datorn. Du måste avsluta spelet manuellt på värddatorn eller använda enheten som startade det.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>Det gick inte att avsluta appen som körs. Försök igen.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>Filväljaren är inte tillgänglig.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>Filväljaren misslyckades: det överordnade fönstret är inte tillgängligt.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>Filväljaren misslyckades: det går inte att lyssna efter portalens svar.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>Filväljaren misslyckades: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>Filväljaren misslyckades: ogiltigt portalsvar.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>Skrivbordets filväljare kunde inte slutföra begäran.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>Skrivbordets filväljare returnerade för många filer.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>Filväljaren misslyckades: ingen fil vald.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>Skrivbordets filväljare returnerade en fil som inte är lokal. Välj en lokal fil eller en monterad mapp.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>Skrivbordets filväljare returnerade en ogiltig lokal sökväg.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Ogiltig portaltoken för släppta filer.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>Det går inte att komma åt släppta filer: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Ogiltig lista över släppta filer.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>Portalen returnerade en filsökväg som inte är lokal.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Vänta tills begäran om tvångsavstängning är klar innan du startar en dator.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>Startar… 5 min 30 s kvar</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>Startar… %1 min %2 s kvar</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Begäran om påslagning godtogs</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Konto för automatisk parkoppling</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>API-användarnamn</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>API-lösenord</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Corvantis-inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis-användarnamn</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis-lösenord</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Försök logga in på Corvantis igen</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>Inloggningsuppgifterna kunde inte sparas. Inloggningen kan fortsätta, men du måste ange dem igen när klienten har startats om.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Fjärrpåslagning (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Aktivera fjärrpåslagning</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Öppna appar automatiskt efter automatisk parkoppling</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>När en sparad speldator startas visas aviseringen Redo att ansluta, så att webbspel inte avbryts.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Logga diagnostik för fjärrpåslagning (maskerad)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>Inställningar per värd (VM-ID, läge, bare metal) konfigureras automatiskt av din tjänst eller avancerade verktyg.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Visa överlägg för daglig användning som standard</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>Visa automatiskt återstående tid i din dagliga Corvantis-kvot varje gång en ström startar.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>Du kan fortfarande växla den när som helst med Ctrl+Alt+Shift+Y.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>Den komprimerade kamerainspelningen stoppades. Nytt försök använder den avkodade inspelningsvägen.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Ogiltig kamerabekräftelse från värden.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>Kamerauppladdningen misslyckades. Kontrollera kamerainställningen och anslutningen på Linux-värden.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>Värdens kamera används av en annan session.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>Värdens kamera är inte tillgänglig. Kontrollera v4l2loopback och behörigheter, och stäng appar som håller kvar det gamla kameraformatet.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>Kapaciteten för kamerauppladdning har överskridits.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>Kamerauppladdningen misslyckades.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>Förberedelsen av hårdvarukamerans bild misslyckades.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>Uppladdningen från hårdvarukameran misslyckades.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Hårdvarukodningen av kameran misslyckades.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Ogiltig utdata från hårdvarukameran.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Ogiltig konfiguration av hårdvarukameran.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Ogiltiga parameteruppsättningar för hårdvarukameran.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>Hårdvarukodaren gav ingen kameraström i Annex-B-format som stöds.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>Hårdvarukamerans utdata överskred sin begränsade kö.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>Urklippsöverföringen slutfördes inte. Inget klistrades in; försök igen när värden är redo.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>Värden avvisade urklippsöverföringen. Inget klistrades in.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>Värdens skrivbordsurklipp är inte tillgängligt. Kontrollera skrivbordssessionen och försök igen.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>Inbyggd åtkomst till urklipp är inte tillgänglig i den här värdsessionen. Äldre textinmatning kan väljas i Inmatningsinställningar.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Urklippsöverföringen avbröts.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>Urklippsöverföring kräver en parkopplad, säker värdanslutning.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>Texten i urklipp är ogiltig eller större än 1 MiB.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>Värdens urklippsbekräftelse var ogiltig. Inget klistrades in.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>Urklippsöverföringen misslyckades. Inget klistrades in.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>Det lokala urklippet innehåller ingen text. Använd Skicka fil för att överföra filer.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>Sparade API-inloggningsuppgifter för Corvantis krävs för att läsa in dagliga kvoter.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>Det gick inte att uppdatera kvoterna: Corvantis-kontot returnerade inget VM-ID.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>Det gick inte att uppdatera kvoterna: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>Urklippsöverföringen kunde inte starta. Inget klistrades in; försök igen.</translation>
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
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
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
        <translation>Avslutar %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>Värdfiler</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Spara i:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Befintlig lokal målmapp</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Välj…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>Välj mål för nedladdning</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Lokala konflikter:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Behåll båda</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Hoppa över befintliga</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Ersätt befintliga</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Endast det nedladdningsområde som värden har konfigurerat visas. Alt+L redigerar det lokala målet; Alt+D laddar ned den valda posten.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>För många misslyckade inloggningsförsök. Vänta 24 timmar innan du försöker igen.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Ogiltiga inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>För många förfrågningar. Försök igen senare.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Tidsgränsen för begäran löpte ut</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Autentiseringen misslyckades</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>Autentiseringen misslyckades (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Fjärrpåslagning</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>Ange ditt konto för att slå på den här speldatorn</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Användarnamn eller ID</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Lösenord eller hemlig token</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Spara inloggningsuppgifter till nästa gång</translation>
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
        <translation>Ange det nya namnet på datorn:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Välj minst en fil.</translation>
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
        <translation>Välj lokala filer eller mappar att ladda upp till %1:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Rensa valda filer</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/sökväg/till/fil (en per rad)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bläddra…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Välj filer att ladda upp</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Mapp…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Välj mapp att ladda upp</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Välj filer eller mappar, eller släpp dem på en parkopplad dator. Mappar behåller sin struktur. Ctrl+Enter laddar upp.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Lägg till den här mappen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Lägg till markerade</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Valt: 1 fil</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Valt: %1 filer</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Programvaruavkodning används eftersom du har tvingat AV1 utan GPU-stöd. Det kan ge dålig strömningsprestanda.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Värdprogramvaran eller GPU:n stöder inte AV1-kodning.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Programvaruavkodning används eftersom du har tvingat HEVC utan GPU-stöd. Det kan ge dålig strömningsprestanda.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Värddatorn stöder inte HEVC-kodning.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Programvaruavkodning används eftersom du har tvingat H.264 utan GPU-stöd. Det kan ge dålig strömningsprestanda.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Värddatorn och klientdatorn stöder inte samma videocodecs. Det kan ge dålig strömningsprestanda.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>Klientens GPU stöder inte H.264-avkodning. Det kan ge dålig strömningsprestanda.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR stöds inte med H.264-codec.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>Datorns GPU stöder inte 10-bitars HEVC- eller AV1-avkodning för HDR-strömning.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Värddatorn stöder inte HDR-strömning.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Programvaruavkodning används eftersom du har tvingat HDR utan GPU-stöd. Det kan ge dålig strömningsprestanda.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>Datorns GPU stöder inte AV1 Main10-avkodning för HDR-strömning.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>Datorns GPU stöder inte HEVC Main10-avkodning för HDR-strömning.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Värddatorn och klientdatorn stöder inte samma HDR-videocodecs.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Värddatorn stöder inte YUV 4:4:4-strömning.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Värddatorn stöder inte YUV 4:4:4-strömning för den valda videocodec.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Programvaruavkodning används eftersom du har tvingat YUV 4:4:4 utan GPU-stöd. Det kan ge dålig strömningsprestanda.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>Datorns GPU stöder inte YUV 4:4:4-avkodning för den valda videocodec.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Den valda surroundinställningen stöds inte av den aktuella ljudenheten.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Det gick inte att öppna ljudenheten. Inget ljud är tillgängligt under den här sessionen.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Versionen av GeForce Experience på %1 stöds inte av den här versionen av Corvantis Client. Du måste uppdatera Corvantis Client för att strömma från %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Det valda musläget för fjärrskrivbord kan orsaka problem i spel.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Att tvinga programvaruavkodning kan ge dålig strömningsprestanda.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>GeForce Experience 3.0 eller senare krävs för 4K-strömning.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>En ansluten handkontroll saknar mappning och kan inte användas. Se hjälpsidan för att lösa detta.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>Värddatorns GPU stöder inte strömning med upplösningar över 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Videoupplösningar över 4K stöds inte av H.264-codec.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Ditt codecval och inställningen för tvingad hårdvaruavkodning är inte kompatibla. Datorns GPU saknar stöd för att avkoda den valda codec.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Tvingad hårdvaruavkodning kan inte uppfyllas eftersom datorns GPU saknar stöd för hårdvaruavkodning.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>Den valda lokala bildskärmen har ändrats eller är inte tillgänglig. Starta igen på den bildskärm du vill använda.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Ingen video togs emot från värden.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Kontrollera brandväggen och portvidarebefordringen för port(ar): %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Nätverksanslutningen fungerar inte tillräckligt bra. Sänk videons bithastighet eller använd en snabbare anslutning.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Något gick fel på värddatorn när strömmen startades.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Se till att inget DRM-skyddat innehåll är öppet på värddatorn. Du kan också försöka starta om värddatorn.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Värddatorn rapporterade ett allvarligt fel i videokodningen.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Försök att inaktivera HDR-läget, ändra strömningsupplösningen eller ändra värddatorns skärmupplösning.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Anslutningen avslutades</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Felkod: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Långsam anslutning till datorn
Sänk bithastigheten</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Dålig anslutning till datorn</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>Den lokala bildskärmen ändrades under starten. Starta strömmen igen på den valda bildskärmen.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>Väntar på att VM:en ska starta klart (försök %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>VM:en körs, men strömningstjänsten (Corvantis Host) i den svarar inte. Öppna VM-konsolen, kontrollera att Corvantis Host är installerat och körs i gästen och försök sedan igen.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Värden returnerade ett fel: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Det gick inte att initiera videoavkodaren. Kontrollera strömningsinställningarna och försök igen.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan misslyckades och ingen kompatibel HDR-renderare finns. Anslut igen med ett videoformat som stöds.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>Avkodarfönstret öppnades på en annan bildskärm. Gör om skärminställningen på den valda bildskärmen.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Handkontrollens musläge är aktivt
Håll in Start för att inaktivera</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>Den valda bildskärmen eller dess inbyggda läge har ändrats. Gör om skärminställningen på den bildskärm du vill använda.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>Den lokala bildskärmen ändrades innan strömningsfönstret öppnades. Starta igen på den valda bildskärmen.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>Den valda bildskärmen ändrades medan strömningsfönstret skapades. Försök igen på den valda bildskärmen.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>Det går inte att öppna helskärm på den valda bildskärmen: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>Fönsterhanteraren placerade strömmen på en annan bildskärm. Försök igen på den valda bildskärmen; under Wayland, använd helskärm eller en regel för fönsterplacering i kompositorn.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Mikrofonen avstängd</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>Förhandlingen om inbyggt urklipp misslyckades. Anslut igen innan du försöker på nytt.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>Texten i urklipp är ogiltig eller större än 1 MiB. Använd Skicka fil för större innehåll.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>Skickar urklipp till värden…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>En urklippsöverföring pågår redan.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Kamera PÅ – Ctrl+Alt+Shift+B: av</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>Värdens urklipp är klart. Automatisk inklistring avbröts efter inmatning eller fokusbyte; använd programmets Klistra in-åtgärd.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>Värdens urklipp är klart.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>Värdens urklipp är klart, men inklistringstangenterna kunde inte skickas. Använd programmets Klistra in-åtgärd.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client kan inte öppna sitt fönster: ingen X11- eller Wayland-session och ingen DRM-skärmenhet hittades. Starta det i en skrivbordssession eller använd någon av kommandoradsåtgärderna som inte behöver ett fönster (se --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Återupptar %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Startar %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Det gick inte att starta %1: fel %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Kontrollera brandväggen och portvidarebefordringen för port(ar): %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Den här datorns internetanslutning blockerar Corvantis Client. Strömning via internet kanske inte fungerar när du är ansluten till det här nätverket.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Tips:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Tryck på %1 för att koppla från sessionen</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>Klientskärmen ändrades under inställningen. Starta strömmen igen för att matcha den nya skärmen.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Starta en ström med vidarebefordran av joystick/ratt aktiverad för att samla in enhetsdiagnostik.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>Mappen Dokument är inte tillgänglig.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Det gick inte att skapa diagnostikrapporten.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Det gick inte att slutföra diagnostikrapporten.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Diagnostik sparad: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Sunshine-inloggningsuppgifter – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Sunshine-inloggningsuppgifter</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Ange inloggningsuppgifterna för Sunshines webbgränssnitt för den här värden</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Spara inloggningsuppgifter till nästa gång</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Spara och försök igen</translation>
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
        <translation>Skärm %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>Filöverföringar</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>I kö</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>Planerar mapp</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Förbereder</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Skickar</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Tar emot</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>Sparar / verifierar</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Avbryter</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Avbruten</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Avbrott – kan återupptas</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Slutförande obekräftat</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Väntar på granskning</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Överhoppad</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>cirka %1 s kvar</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 överföringar väntar. De fortsätter om du stänger panelen.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>%1 överföringar kan återupptas. Läs meddelandet för varje överföring och återställ åtkomst till fil eller mapp vid behov; värdens lagringsgränser gäller.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>Överföringar och resultat sparas mellan omstarter av klienten tills du rensar dem.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Uppladdningskonflikter:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Behåll båda</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Hoppa över befintliga</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Ersätt befintliga</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Bandbredd…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>Godkänn granskade överföringar</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Återuppta alla</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Pausa alla</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Avbryt väntande</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Försök igen med misslyckade</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Rensa slutförda</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Rensa historik…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Mål: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Återuppta</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>Leta upp mål…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>Leta upp källa…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Försök ladda upp igen (kan skapa en till kopia)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Inga överföringar än</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Öppna Filer på en parkopplad dator för att skicka filer eller bläddra bland värdfiler. Din överföringshistorik visas här.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Använd Skicka fil… på en parkopplad dator för att lägga till filer.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>Rensa överföringshistoriken?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Ta bort alla inaktiva poster, inklusive misslyckade, avbrutna och pausade överföringar samt överföringar med avbrott. Borttaget pausat arbete återupptas inte. Pågående och köade överföringar fortsätter och slutförda filer behålls. Återställningsdata som inte kan rensas säkert förblir skyddade; kvarhållna värddata upphör som vanligt.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Bandbredd för överföringar</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>Gräns för nyttolast i KiB/s (0 = obegränsad). Ändringar gäller aktiva överföringar.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Minska under strömning</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Leta upp det ursprungliga målet</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Leta upp den ursprungliga källan</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Välj den ursprungliga målmappen igen om dess portalbehörighet har upphört. Behåll dess dolda återställningsfiler. Vid återupptagning kontrolleras katalogägarskap och sparat innehåll; en annan mapp kan inte ta över en ofullständig nedladdning.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Välj originalfilen igen om dess portalbehörighet har upphört, eller ange dess nya lokala sökväg. Vid återupptagning verifieras innehållet innan det skickas.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Ursprunglig målmapp</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Lokal källsökväg</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bläddra…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>Leta upp nedladdningsmål</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Leta upp källmapp</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Leta upp källfil</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>Uppdatera källroten för hela den här pausade mappen</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Uppdatering tillgänglig för Corvantis Client: version %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Öppna i webbläsaren</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client kunde inte öppna en webbläsare på den här datorn. Öppna själv den här adressen i en webbläsare:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Kopiera adressen</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>LÅGTRAFIK</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>HÖGTRAFIK</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>Användningstimern är inte tillgänglig.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>Användningsplanen är inte tillgänglig. Autentisera via Fjärrpåslagning för att ladda ned dagens schema.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>Användningsmätningen är pausad.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>Sessionen avslutas. Förläng med krediter</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Utanför kvotfönstret (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Nästa: %1 kl. %2 (%3)</translation>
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
        <translation>Återstår: %1 (%2 s)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>Återstående tid inte tillgänglig</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Total gräns: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Total gräns: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>Hämtar data om daglig kvot...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>Försöker hämta kvoten igen om %1 sekunder...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Återstående kredit: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Kreditvarning: mindre än %1 kredit kvar.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Aktuell tid (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>Det gick inte att läsa in timkvoterna. Uppdatera.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Uppdaterar Corvantis-inloggningsuppgifter…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>Corvantis-tjänsten avvisade begäran om daglig kvot igen efter inloggningen.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>Plansvaret saknar JSON-objekt</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>Plansvaret saknar fönsterdefinitioner</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>Planens slutpunkt returnerade inga användbara fönster</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Lågtrafik (standard)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>Högtrafik (standard)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>Standardplan för användning</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>Plansvaret har för många fönster</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>Den virtuella maskinen har stoppats</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>Stänger av den virtuella maskinen</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM redo att ansluta</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>Förbereder den virtuella maskinen</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 har stoppats. Om AMD-GPU:n var genomkopplad återställs den inte för värdappar när VM:en stoppas. Stäng av värden, bekräfta att den är avstängd, vänta sex minuter och starta sedan spel-/bare metal-läget innan du använder GPU-appar på värden.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>Begär omedelbar avstängning av %1 och väntar på bekräftelse.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>Begär en korrekt avstängning av %1 och väntar på att operativsystemet stängs av.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>GPU-genomkoppling är aktiv och tjänsten Corvantis Host i gästen kan nås. Välj Skrivbord eller en app när du vill ansluta.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>Kontrollerar GPU-tilldelningen och väntar på Corvantis Host i VM:en. Värden kan kopplas från en kort stund under GPU-förberedelsen. Det kan ta upp till fyra minuter.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>Att förbereda VM:en startar ingen ström. Du väljer Skrivbord eller en app när den är redo.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Sluta vänta</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>Den valda VM:en bekräftade inte avstängningen inom 240 sekunder. Kontrollera dess status innan du försöker igen.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>VM:en var inte redo inom 240 sekunder. Kontrollera GPU-tilldelningen och tjänsten Corvantis Host i VM:en. VM:en kan fortfarande hålla på att starta.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>Värden visade ett annat certifikat än det parkopplade.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Värdens adress är okänd. Uppdatera värden och försök igen.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>Värden har inget fäst certifikat. Parkoppla med den innan du ändrar dess läge.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>Avstängningen av värden misslyckades: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>Autentiseringen misslyckades. Kontrollera värdens sparade inloggningsuppgifter.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM-identiteten är inte tillgänglig. Uppdatera VM-listan innan du stoppar den.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>Värden har inget fäst certifikat. Parkoppla med den innan du stoppar en VM.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>Verifierar den valda VM:en före avstängning...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>Den valda VM:en har försvunnit, ersatts eller kunde inte verifieras. Ingen ytterligare stoppbegäran skickas. Uppdatera VM-listan.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Uppdatera Corvantis Host för att stödja identitetskontrollerad stopp av VM.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>Väntar på att den valda VM:ens operativsystem stängs av...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>Den valda VM:ens strömstatus kunde inte verifieras. Uppdatera dess status innan du stoppar den.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>Svaret på avstängningen avbröts – kontrollerar den valda VM:en...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>Det gick inte att stoppa VM: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>Oväntat svar från värden när VM:en stoppades</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>Värden bekräftade inte den valda VM:ens identitet. Uppdatera dess status innan du försöker igen.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM:en har stoppats. Om AMD-GPU:n var genomkopplad kräver återgång till GPU-appar på värden avstängning av värden, bekräftad strömavstängning, sex minuters väntan och sedan start i spel-/bare metal-läge.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>Värdens identitet är inte tillgänglig. Uppdatera värden innan du förbereder en VM.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>VM-identitet och GPU-beredskap är inte verifierade. Uppdatera VM-listan; uppdatera Corvantis Host om beredskapsinformationen fortfarande saknas.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>Värden har inget fäst certifikat. Parkoppla med den innan du förbereder en VM.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>Kontrollerar VM:ens GPU-beredskap...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>Värden returnerade ett ogiltigt svar om VM-beredskap.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>Värdens identitet har ändrats eller beredskapsrapportering stöds inte. Uppdatera värden i listan och uppgradera Corvantis Host.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>GPU-beredskapen kan inte verifieras för den här VM:en. Uppdatera VM-listan och kontrollera att Corvantis Host stöder beredskap per VM.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>Väntar på att värden uppdaterar den här VM:ens GPU-beredskap...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>Den valda VM:en har ersatts. Välj den igen i den uppdaterade applistan.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>Ingen fysisk GPU finns på den här värden. Starta spel-/bare metal-läget med de befintliga strömkontrollerna och förbered sedan VM:en igen.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Redo att ansluta – GPU-genomkoppling aktiv</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>GPU:n är inte tilldelad den här VM:en. Kontrollera vilken VM som äger den innan du förbereder den här VM:en.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>VM:en rapporterade ett fel under GPU-förberedelsen.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>Förbereder GPU-genomkoppling...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU tilldelad – väntar på gästens anslutningsproxy...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU tilldelad – väntar på Corvantis Host i VM:en...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>Kontrollerar GPU-ägarskap, ROM, firmware och kompatibilitet för VM-hjälparen...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>Autentiseringen misslyckades under GPU-förkontrollen. Kontrollera värdens sparade inloggningsuppgifter.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>GPU-förkontrollen kunde inte slutföras. Kontrollera anslutningen till värden och installera matchande VM-stödkomponenter för Corvantis Host.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>Värden returnerade ett ogiltigt svar på GPU-förkontrollen.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>GPU-förberedelsen blockerades av värden.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>VM-/värdidentiteten ändrades under GPU-förkontrollen. Uppdatera VM-listan.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>GPU-förkontrollen godkändes. VM:en som körs måste startas om för att ansluta GPU:n.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>Förbereder GPU-genomkoppling och startar VM...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>Värden kopplades från under förberedelsen – väntar på VM-beredskap...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>VM-förberedelse begärd – väntar på GPU-tilldelning och Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>Värdens svar var för stort.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>GPU-förkontrollen kunde inte slutföras: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>KONTROLLERAR WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU INTE TILLGÄNGLIGT</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU INTE KONTROLLERAT</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Gå med i vår community på Discord</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Lägg till speldator</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Kundportal</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Anslutningstest</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>Lägg till dator</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Hjälp, konto och verktyg</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Hjälp och support</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Kundportal</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>Test av internethastighet</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Community på Discord</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Filöverföringar (%1 väntar)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Filöverföringar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client hittade ingen fungerande hårdvaruaccelererad videoavkodare. Strömningsprestandan kan bli kraftigt försämrad med den här konfigurationen.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Klicka på knappen Hjälp för mer information om hur du löser problemet.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Hårdvaruacceleration fungerar inte under XWayland. Att fortsätta under XWayland kan ge dålig strömningsprestanda. Prova att köra med QT_QPA_PLATFORM=wayland eller byt till X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Klicka på knappen Hjälp för mer information.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Den här versionen av Corvantis Client är inte optimerad för din dator. Ladda ned versionen &apos;%1&apos; av Corvantis Client för bästa strömningsprestanda.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client hittade handkontroller utan mappning:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Klicka på knappen Hjälp för information om hur du mappar dina handkontroller.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Filöverföringar: %1 väntar – visa förlopp</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>Filöverföringar väntar på granskning – öppna</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Filöverföringar: %1 pausade eller med avbrott – återuppta</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>Filöverföringar klara – visa resultat</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>Den här datorn är inte längre redo. Kontrollera Speldatorer och försök igen.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Filöverföringar: %1 misslyckades – se varför</translation>
    </message>
</context>
</TS>
