<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Gaming-pc toevoegen</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Geef deze pc een naam (optioneel)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>Elke geweldige pc verdient een naam. Hoe heet die van u? (Helemaal optioneel)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Naam van gaming-pc (optioneel)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Voer het IP-adres van uw host-pc in:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>IP-adres van host</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Host-IP toevoegen</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Meld u aan om uw gaming-pc te starten en te koppelen</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Tenzij u de sessielimiet wijzigt, wordt uw gaming-pc na 2 uur automatisch uitgeschakeld. Op uw accountsite kunt u de limiet verhogen tot maximaal 12 uur.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Accountsite openen</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Gebruikersnaam of ID</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Wachtwoord of geheim token</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Dezelfde inloggegevens gebruiken voor Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Inloggegevens voor Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Gebruikersnaam voor Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Wachtwoord voor Corvantis Host</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Inloggegevens op dit apparaat opslaan</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Starten en koppelen</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>In plaats daarvan host-IP gebruiken</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Terug naar automatisch koppelen</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Videodecoder</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatisch (aanbevolen)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Softwaredecodering afdwingen</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Hardwaredecodering afdwingen</translation>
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
        <translation>AV1 (experimenteel)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>HDR inschakelen (experimenteel)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>De stream is geschikt voor HDR, maar sommige games vereisen een HDR-monitor op uw host-pc om de HDR-modus in te schakelen.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>HDR-streaming wordt op deze pc niet ondersteund.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>YUV 4:4:4 inschakelen (experimenteel)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Goed voor het streamen van het bureaublad en tekstrijke games, maar niet aanbevolen voor snelle games.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Bitratelimiet opheffen (experimenteel)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Ontgrendelt extreem hoge videobitrates voor Sunshine-hosts. Gebruik dit alleen bij streamen via een bekabelde ethernet-LAN-verbinding.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Pc&apos;s op het lokale netwerk automatisch vinden (aanbevolen)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Geblokkeerde verbindingen automatisch detecteren (aanbevolen)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Prestatiestatistieken tonen tijdens streamen</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Toont tijdens het streamen realtime prestatiegegevens van de stream.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>U kunt dit tijdens het streamen altijd aan- of uitzetten met Ctrl+Alt+Shift+S of Select+L1+R1+X.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>De prestatie-overlay wordt niet ondersteund op Steam Link of Raspberry Pi.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Spel hervatten</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Spel afsluiten</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>VM voorbereiden op GPU-verbinding</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>Verbinden met VM</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Spel starten</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Direct starten</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Deze app direct starten wanneer de host wordt geselecteerd, zonder het app-raster.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Spel verbergen</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Dit spel verbergen in het app-raster. Klik met de rechtermuisknop op de host en kies %1 om verborgen spellen te bekijken.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Alle apps weergeven</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>VM stoppen</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>VM geforceerd stoppen</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>De geselecteerde VM is niet meer beschikbaar of de identiteit ervan is gewijzigd. Vernieuw de VM-lijst en selecteer de VM opnieuw.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>Er wordt al een VM-bewerking uitgevoerd.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Klaar om te verbinden – GPU-passthrough actief</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>VM-status niet beschikbaar</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>GPU-gereedheid niet gecontroleerd</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU toegewezen – wachten op verbinding van gast</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>GPU-voorbereiding nodig</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>VM is niet klaar om te verbinden</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>Niet beschikbaar zolang GPU-passthrough actief is</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>Online en klaar om te starten</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>VM wordt gestart</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>VM-fout</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>GPU-gereedheid niet gecontroleerd – selecteer om te controleren</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU toegewezen – wachten op Corvantis Host en verbindingsproxy</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM draait zonder GPU-passthrough – selecteer om voor te bereiden</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>VM is gestopt; selecteren start de VM</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>Niet beschikbaar zolang een VM de GPU bezet</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>Wachten op de VM-bewerking</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>App actief · Klaar om te hervatten</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Klaar om te starten</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Klaar om te hervatten · GPU-passthrough actief</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Klaar om te verbinden · GPU-passthrough actief</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU toegewezen · Wachten op gast</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>VM is gestopt</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>De geselecteerde app is niet meer beschikbaar. Selecteer deze opnieuw.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>De actieve app is gewijzigd. Bekijk de app-lijst voordat u het opnieuw probeert.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>De geselecteerde app is gewijzigd of niet meer klaar om te starten. Selecteer deze opnieuw.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Deze computer lijkt geen toepassingen te hebben, of sommige toepassingen zijn verborgen</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>ALLE APPS / INCLUSIEF VERBORGEN</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>UW APPS EN VIRTUELE MACHINES</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>%1 items weergegeven</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Weet u zeker dat u %1 wilt afsluiten? Niet-opgeslagen voortgang gaat verloren.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>App-actie niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>Deze app is geen VM en kan niet als VM worden gestart.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM-identiteit niet beschikbaar. Vernieuw de VM-lijst voordat u de VM stopt.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>Kan het herstartvenster niet openen. Werk Corvantis Client bij of installeer het opnieuw.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Het hostadres is onbekend. Vernieuw de host en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>VM stoppen</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>VM geforceerd stoppen</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>GPU-passthrough voorbereiden</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 draait zonder de passthrough-GPU. Bij het voorbereiden wordt de VM herstart en kan de hoststream worden onderbroken. Sla eerst uw werk op. Doorgaan?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>%1 geforceerd stoppen? Hiermee wordt deze VM direct uitgeschakeld zonder correct af te sluiten, alsof u de stekker eruit trekt. Niet-opgeslagen werk gaat verloren. Doorgaan?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>%1 stoppen? Niet-opgeslagen werk in deze VM kan verloren gaan.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>VM-fout</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>Geen opgeslagen inloggegevens</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>Er zijn geen Sunshine-inloggegevens opgeslagen voor deze host. Sla uw gebruikersnaam en wachtwoord op via Inloggegevens beheren in Instellingen en probeer het daarna opnieuw.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Audio-instellingen</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Audioconfiguratie</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1-surroundgeluid</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1-surroundgeluid</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Luidsprekers van host-pc dempen tijdens streamen</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>U moet een lopende game opnieuw starten voordat deze instelling van kracht wordt</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Audiostream dempen wanneer Corvantis Client niet het actieve venster is</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Dempt het geluid van Corvantis Client wanneer u met Alt+Tab de stream verlaat of op een ander venster klikt.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Automatisch koppelen</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Meld u aan om uw gaming-pc te starten en te koppelen</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Gebruikersnaam of ID</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Wachtwoord of geheim token</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Inloggegevens onthouden voor de volgende keer</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Starten en koppelen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>Gaming-pc</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Er is een fout opgetreden – zie melding…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Voer zowel een gebruikersnaam als een wachtwoord in.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Opnieuw aanmelden bij Corvantis…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API-authenticatie (online configuratiescherm)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis-koppelgegevens</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Authenticatie voor uitschakelen</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Inloggegevens opgeslagen voor %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>Gekoppeld, maar opslaan van %1 is mislukt. Controleer de instellingen voor het opslaan van inloggegevens.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>Time-out bij koppelen terwijl de Corvantis-host nog aan het opstarten was. Wacht een paar seconden en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>Gaming-pc online – bezig met koppelen…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>Gekoppeld, maar de inloggegevens konden niet worden opgeslagen. Probeer het opnieuw via Inloggegevens beheren.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Corvantis-inloggegevens vereist – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Corvantis-inloggegevens vereist</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis-gebruikersnaam</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis-wachtwoord</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>Basisinstellingen</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Resolutie en FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>Dit zijn vaste handmatige streamingwaarden. Gedetecteerde voorinstellingen tonen de pixelgrootte van elke monitor; ze volgen het venster niet. Gebruik het menu Beeldscherminstelling van de pc voor automatisch afstemmen op de monitor waarop u een stream start.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>Te hoge waarden voor uw pc of netwerkverbinding kunnen vertraging, haperingen of fouten veroorzaken. Decoderondersteuning wordt bij het starten van de stream op de geselecteerde monitor gecontroleerd.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Eigen: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Eigen (zonder notch): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Aangepast (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>Videobitrate:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Videobitrate: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Verlaag de bitrate bij tragere verbindingen. Verhoog de bitrate voor betere beeldkwaliteit.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>Standaard gebruiken (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Weergavemodus</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Volledig scherm geeft meestal de beste prestaties, maar randloos venster werkt mogelijk beter met functies als macOS Spaces, Alt+Tab, schermafbeeldingstools, overlays enz.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Randloos venster</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Aanbevolen)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Zonder V-Sync is een renderlatentie onder één frame mogelijk, maar kan zichtbare tearing optreden</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Frame pacing</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Frame pacing vermindert microhaperingen door frames die te vroeg binnenkomen te vertragen</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Aangepaste resoluties worden niet officieel ondersteund door GeForce Experience, dus de beeldschermresolutie van de host wordt niet ingesteld. U moet deze in de game handmatig instellen.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Resoluties die niet door uw client- of host-pc worden ondersteund, kunnen streamingfouten veroorzaken.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Voer een aangepaste resolutie in:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Voer een aangepaste framerate in:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Webgames spelen</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Verbinden met gaming-pc</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>Deze gaming-pc geforceerd uitschakelen (bevestiging vereist).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Deze melding sluiten.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>Nog %1 min %2 s</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>Start op de achtergrond</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>Starten van %1 voorbereiden…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>Deze pc is verwijderd. Kies een pc om opnieuw te starten.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 is klaar om te verbinden. Rond uw spel af wanneer u wilt.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 is niet meer online. Ga terug naar Gaming-pc&apos;s om de status te controleren.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 is online, maar de versie van de streamingserver wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 wordt gestart – speel een webgame terwijl u wacht.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>Voer uw inschakelaccount in om %1 te starten.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 reageert. Streamingdienst wordt gecontroleerd…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>Bewaking van het opstarten gestopt. Controleer de pc-status voordat u verbinding maakt.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>Geforceerd uitschakelen van %1 voorbereiden…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>De streamingdienst is nog niet klaar. Controleer de pc en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Camera uit.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>De geselecteerde camera is niet beschikbaar. Kies een camera in Instellingen.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>Geen lokale camera gevonden.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Camera wordt gestart…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>Deze camera biedt de geselecteerde resolutie/framerate niet aan. Kies een ondersteunde modus.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>Toegang tot camera mislukt. Controleer de rechten en of een andere toepassing de camera gebruikt.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>Camera losgekoppeld of toegang ingetrokken.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>Camera niet beschikbaar. Schakel camera-passthrough in op de Linux-host en maak opnieuw verbinding.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>Deze host biedt de geselecteerde cameramodus niet aan.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 Cameratransport wordt gewisseld…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Camera AAN - %1x%2, tot %3 FPS · %4 - Ctrl+Alt+Shift+B: uit</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>Camera-opname of -upload maakt geen voortgang meer.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>Camerasessie kon niet worden geconfigureerd.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Standaardcamera</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>De camera-opname voldoet niet aan de geselecteerde resolutie of het formaat.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>Cameraframe overschrijdt de limiet van de geselecteerde modus.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>Camera-encodering mislukt.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Hardwarematige camera-encodering mislukt.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Onverwachte uitvoer van camera-encoder.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>Gecomprimeerde camera kon niet starten.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Camera-passthrough (Linux-host)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Opgeslagen camera (vernieuw om te bekijken)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Standaardcamera</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Camera&apos;s vernieuwen</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>Druk tijdens een stream op Ctrl+Alt+Shift+B om de camera aan of uit te zetten. Staat bij elke sessie eerst uit. Vereist Qt 6.4+ Multimedia en een geconfigureerde virtuele camera op de Linux-host. Gebruikt de H.264/H.265-stream van de camera als die beschikbaar is, anders hardwarematige H.264 en daarna JPEG-compatibiliteit. De camerastatus toont het gekozen pad. Hogere modi vereisen passende cameramogelijkheden en voldoende doorvoer van client, host en netwerk.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Cameraresolutie en framerate</translation>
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
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>De host moet worden uitgeschakeld voordat deze app in bare-metalmodus kan starten. Wacht na het uitschakelen 6 minuten voordat u de bare-metalhost weer start.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Spel hervatten</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Spel afsluiten</translation>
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
        <translation>Kan geen verbinding maken met %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>Computer %1 is niet gekoppeld. Open Corvantis Client om te koppelen voordat u de lijst met spellen ophaalt.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Verbinding met pc maken...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Koppelen... Voer &apos;%1&apos; in op %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Koppelen is voltooid</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 is al gekoppeld</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%1, de pc op %2, is als afzonderlijke pc gekoppeld: het is een andere pc dan %3, die ongewijzigd is gelaten. Als %3 niet meer bestaat, verwijder hem dan in Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Verbinding met pc maken...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>App wordt afgesloten...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>Toepassing %1 niet gevonden</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Verbinding met pc maken...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>App-lijst laden...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Weet u zeker dat u %1 wilt afsluiten? Niet-opgeslagen voortgang gaat verloren.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>Computer %1 is niet gekoppeld. Open Corvantis Client om te koppelen voordat u gaat streamen.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Afsluiten van app mislukt, reden: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>De identiteit van %1 is gewijzigd: hij toont niet meer het certificaat waarmee hij is gekoppeld. Als hij opnieuw is geïnstalleerd, koppel hem dan opnieuw met &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; en voer die pincode in op de host; verwijder hem anders in Corvantis Client.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 antwoordt niet op %2: de pc daar is %3, een andere pc in uw lijst. Als %1 niet meer bestaat, verwijder hem dan in Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 antwoordt nu onder een id waarmee deze client de gegevens die hij erover bewaart niet kan benoemen; het item is daarom ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>De pc op %1 antwoordt met de identiteit van %2, een andere pc in uw lijst; hij is daarom niet toegevoegd en %2 is ongewijzigd gelaten. Elke pc heeft een eigen identiteit nodig: controleer de hostsoftware op de pc op %1 en koppel hem daarna opnieuw.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 antwoordt nu met de identiteit van %2, een andere pc in uw lijst; beide items zijn daarom ongewijzigd gelaten. Elke pc heeft een eigen identiteit nodig: controleer de hostsoftware op %1 en koppel hem daarna opnieuw.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>De pc op %1 antwoordt met de identiteit van %2 maar is een andere pc; er is daarom niets van gekoppeld en %2 is ongewijzigd gelaten. Elke pc heeft een eigen identiteit nodig: controleer de hostsoftware op de pc op %1 en koppel hem daarna opnieuw.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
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
        <translation>Gekoppeld</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Niet gekoppeld</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Naam: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Actief adres: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Lokaal adres: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Extern adres: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6-adres: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Handmatig adres: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC-adres: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Koppelstatus: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID van actief spel: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS-poort: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>Kan het uitschakelen van het systeem niet starten.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Ongeldige pc-selectie.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>Deze pc is momenteel offline.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>Uitschakelen van de host wordt voor deze pc niet ondersteund.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>Er is geen bereikbaar adres beschikbaar voor deze pc.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Hostcertificaat ontbreekt. Koppel eerst met deze pc en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>Voor het uitschakelen van de host zijn opgeslagen Sunshine-inloggegevens voor deze pc vereist. Sla ze op via Inloggegevens beheren en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>Het uitschakelen is niet bevestigd: %1 reageerde niet. De pc staat mogelijk al uit of is niet bereikbaar vanaf dit netwerk.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identiteit gewijzigd</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Identiteitsconflict</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Opslaan…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Voer een geheel getal van %1 tot %2 in.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Weet u zeker dat u &apos;%1&apos; wilt verwijderen?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>Deze pc staat op %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>Deze pc is niet meer beschikbaar. Annuleer en selecteer hem opnieuw.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Kies de beeldscherminstelling voor dit clientapparaat en deze pc. Automatisch afstemmen gebruikt het scherm waarop u de stream start, op 60 Hz / 60 FPS. Dit wordt vóór elke stream opnieuw gecontroleerd, nooit tijdens het spelen.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>Dit is een VM-toepassing via een proxy. Om het beeldscherm automatisch af te stemmen, koppelt u met de eigen hostvermelding van de VM en gebruikt u daar Beeldscherminstelling. Het beeldscherm van de fysieke gaming-pc wordt niet gewijzigd. Stel voor deze verbinding het gastbeeldscherm en de clientresolutie handmatig in.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>Voor de huidige monitor kon geen eigen pixelmodus worden vastgesteld. Controleer de beeldschermaansluiting en probeer Automatisch opnieuw, of kies Handmatig.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>Bij handmatige instelling blijven de resolutie en FPS uit uw clientinstellingen behouden. Open op de host de beeldscherminstellingen van het besturingssysteem, selecteer het streamingbeeldscherm (de VDD op Windows) en kies dezelfde resolutie. Begin met 60 Hz en 60 FPS. U kunt dit later wijzigen via het menu Beeldscherminstelling van de pc.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>Uw handmatige streaminginstellingen worden gebruikt.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>Geselecteerde pc wordt gecontroleerd voordat %1 × %2 op 60 Hz wordt toegepast…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>De host ondersteunt de resolutie %1 × %2 van uw scherm op 60 Hz niet. Kies hieronder een ondersteunde resolutie (dichtstbijzijnde beeldverhouding eerst), of stel beide kanten handmatig in via Beeldscherminstellingen en Clientinstellingen.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>Client en host afgestemd op %1 × %2 op 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>De clientmonitor is gewijzigd terwijl het hostverzoek liep. De hostmodus is mogelijk al gewijzigd. Controleer dit of probeer Automatisch opnieuw voor de monitor hierboven.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>De clientmonitor is gewijzigd. Automatisch afstemmen gebruikt de monitor hierboven; probeer opnieuw om de ondersteunde modi te controleren.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>Een gekoppelde hostverbinding met geverifieerd certificaat is vereist. Koppel met deze pc voordat u Automatisch afstemmen gebruikt.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>Beeldschermmodus van host toepassen en verifiëren…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>Ondersteunde modi van het geselecteerde hostbeeldscherm controleren…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>De beeldschermwijziging is niet bevestigd. Mogelijk is deze al toegepast. Controleer de beeldscherminstellingen van de host voordat u het opnieuw probeert, of ga verder met handmatige clientinstellingen.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Deze host heeft geen geverifieerde lijst met beeldschermmodi geleverd. Werk bij naar een host met ondersteuning voor beeldschermafstemming, of stel handmatig in: kies het streamingbeeldscherm in de beeldscherminstellingen van de host en stel dan dezelfde resolutie en 60 FPS in bij Clientinstellingen.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Deze host heeft geen compatibele lijst met beeldschermmodi geleverd. Werk de host bij naar een versie met ondersteuning voor beeldschermafstemming, of stel handmatig in: kies het streamingbeeldscherm in de beeldscherminstellingen van de host en stel dan dezelfde resolutie en 60 FPS in bij Clientinstellingen.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>Het beeldschermantwoord kwam niet overeen met de geselecteerde host. Er wordt niet automatisch een stream gestart.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>De host kon dit beeldscherm niet afstemmen. Stel handmatig in of probeer het opnieuw wanneer de host niet bezig is.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>Automatische beeldschermbesturing is niet beschikbaar. Stel het hostbeeldscherm en de clientresolutie handmatig in.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>De host gaf onvolledige identiteitsgegevens van het beeldscherm terug. Stel handmatig in.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>De host heeft de gevraagde resolutie en verversingsfrequentie niet bevestigd. Controleer de beeldscherminstellingen handmatig.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>De host gaf een ongeldige lijst met modi terug.</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2 op 60 Hz</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>Beeldscherminstelling</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>Monitor %1: %2 × %3 eigen pixels. Automatische standaard: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>Monitor %1: eigen pixelmodus niet beschikbaar. Stel handmatig in of probeer opnieuw na het controleren van de beeldschermaansluiting.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Onthouden voor dit scherm en deze pc</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>Het hostbeeldscherm kan kort zwart worden. Nu annuleren kan een modus die de host al heeft geaccepteerd niet ongedaan maken.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Automatisch afstemmen (aanbevolen)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Handmatige instelling</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>Geselecteerde ondersteunde resolutie gebruiken</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Handmatige instellingen gebruiken voor deze pc</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Automatisch afstemmen opnieuw proberen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>Kan de lokale downloadstatus niet wissen; herstel eerst de toegang tot de bestemming.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>Kan de opgeslagen overdrachtsgeschiedenis niet wissen.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Limiet van overdrachtswachtrij</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>Geen inactieve geschiedenis om te wissen. Lopende en wachtende overdrachten blijven behouden.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>Kan het wissen van de geschiedenis niet vastleggen. Herstel de opslagtoegang van de client voordat u wist.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>%1 inactieve items gewist. Lopende en wachtende overdrachten gaan door; voltooide bestanden blijven behouden.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>Controle: %1 nieuwe bestanden, %2 kopieën (beide behouden), %3 overgeslagen, %4 vervangen, %5 mappen.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>Hostidentiteit of koppeling is gewijzigd. Selecteer de gewenste host opnieuw.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Client gesloten. Bewaarde hostsessies verlopen automatisch.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Limiet van overdrachtswachtrij bereikt. Wis voltooide items voordat u er meer toevoegt.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>De geselecteerde host is niet beschikbaar of niet meer gekoppeld.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>De geselecteerde host is gewijzigd terwijl bestandstoegang werd verleend. Selecteer hem opnieuw.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Bestandsselectie</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>Host niet beschikbaar of niet gekoppeld.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>Toegestane hostmap wordt gelezen…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>Hostidentiteit is gewijzigd; vernieuw voordat u downloadt.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Kies een bestaande lokale doelmap.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 items. %2 niet-ondersteunde items weggelaten.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>Een pagina met items wordt weergegeven; gebruik Volgende om verder te gaan.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>Hostidentiteit is gewijzigd tijdens het selecteren van de map.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>Map is onvolledig of overschrijdt limieten; selecteer ondersteunde bestanden afzonderlijk.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Ongeldig of niet-overdraagbaar mapmanifest van host.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>Kan het volledige downloadplan niet opslaan. Herstel de opslag en start de client opnieuw.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Mapdownloads in de wachtrij geplaatst.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>Wachten op annuleren van bewaarde hostgegevens…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Lokaal geannuleerd. Niet-bevestigde hostsessies verlopen automatisch.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>Gepauzeerd vóór upload.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>Openstaande annulering opnieuw proberen…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>Wachten op hervatten…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>Kan niet hervatten: host is niet beschikbaar of koppeling is gewijzigd.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>Hostidentiteit is gewijzigd; vernieuw de hostbestanden.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>Kan niet opnieuw proberen: host is niet beschikbaar of koppeling is gewijzigd. Selecteer de gewenste host opnieuw.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>Bronlocatie bijgewerkt. Bij hervatten wordt de oorspronkelijke inhoud geverifieerd.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>Maptoegang bijgewerkt. Bij hervatten worden eerder gestarte bestanden geverifieerd.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>Doeltoegang bijgewerkt. Bij hervatten worden de oorspronkelijke tussenopslag, het mapeigendom en de inhoud gecontroleerd voordat het verdergaat.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>Kan de herstelstatus van de overdracht niet opslaan. Herstel lokale opslag en rechten en start de client opnieuw.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>Kan de map voor overdrachtsgeschiedenis niet maken.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>Kan de overdrachtsgeschiedenis niet vergrendelen; mogelijk gebruikt een andere client deze.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>Kan de vergrendeling van de overdrachtsgeschiedenis niet openen.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>Kan openstaande opschoning van de geschiedenis niet lezen.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Ongeldige openstaande opschoning van de geschiedenis; bewaar de herstelgegevens.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Ongeldige identiteit van gewiste overdracht.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>Kan het mapplan niet herstellen.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Ongeldig opgeslagen mapplan.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Ongeldige identiteit van mapplan.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>Kan het mapplan niet terugzetten.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>Kan het herstelde mapplan niet vastleggen.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>Opgeslagen overdrachtswachtrij overschrijdt de limiet.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>Annulering is onderbroken. Hervatten probeert de annulering opnieuw, niet de upload.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>Onbekend of de vorige upload is voltooid. Controleer de bestemming voordat u het opnieuw probeert.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Overdracht hersteld. Hervat om host- en brontoegang te controleren.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>Map bevat niet-ondersteunde of gereserveerde bestandsnamen.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>Mappen met koppelingen of speciale bestanden worden niet ondersteund.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>Map overschrijdt de limiet van 4096 items, 32 niveaus of de padlengte.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Limiet van overdrachtswachtrij bereikt.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>Kan het volledige mapplan niet opslaan. Er zijn geen mapgegevens verzonden.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>Kan het opslaan van het mapplan niet voltooien.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>Deze map is te groot om in één keer over te dragen: de %1 items nemen meer in dan de %2 MiB die de client voor één map kan vastleggen. Draag de submappen één voor één over.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>Een overdracht is te groot om op te slaan en wordt na een herstart niet hersteld.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Sommige opgeslagen overdrachten konden niet worden gelezen en worden niet getoond.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Geverifieerde lokale voltooiing hersteld.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Download geannuleerd.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Lokale map gemaakt.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>Bestaand lokaal bestand overgeslagen.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>Onveranderlijke downloadsnapshot op host voorbereiden…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>Gedownload en controlesom geverifieerd.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>Downloadsnapshot is verlopen of vrijgegeven. Vernieuw de hostbestanden en selecteer een nieuwe download.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>Identiteit van downloadsnapshot is gewijzigd.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Ongeldig downloadblok.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>Geverifieerde snapshot ontvangen…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>Download is al voltooid en geverifieerd.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Client gesloten. Bewaarde hostsessies verlopen automatisch.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Uploaden…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>Uploaden naar een oudere host; opslagverificatie is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>Host slaat het bestand op en verifieert het…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>Time-out van overdracht zonder netwerkvoortgang.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>Hostcertificaat is gewijzigd. Controleer de host en koppel opnieuw.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>Antwoord van host is te groot.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>Gepauzeerd. Bij hervatten wordt de door de host ontvangen offset gecontroleerd.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Lokaal geannuleerd; annulering op de host kon niet worden geverifieerd.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Lokaal gestopt; annulering op de host kon niet worden geverifieerd. Bewaarde gegevens verlopen.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>Geannuleerd. De host heeft dit bestand mogelijk al opgeslagen; controleer dit voordat u het opnieuw probeert.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>Kon de vastgepinde hostverbinding niet tot stand brengen. Controleer de verbinding en koppeling.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>Kan de herstelstatus van de overdracht niet opslaan. Herstel lokale opslag en start de client opnieuw voordat u hervat.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Lokaal geannuleerd. Niet-bevestigde hostgegevens verlopen.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>Bestand overschrijdt het exacte bereik van de byteteller van het protocol.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>Bewaarde hostoverdracht controleren…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>Kan de geselecteerde map niet lezen.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>Kan het geselecteerde gewone bestand niet lezen.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>Uploadinstellingen van host controleren…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>Mapuploads vereisen een bijgewerkte host.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>De host ondersteunt deze overdrachtssessie niet meer. Controleer de bestemming voordat u opnieuw begint.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Door host ingestelde map (oudere host)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>Controlesom van bestand voorbereiden…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>Host heeft het verzoek geweigerd (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>Upload mislukt (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>Host gaf geen geldige uploadinstellingen terug. Controleer de koppeling en werk de host bij.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>Bestandsoverdracht is uitgeschakeld op de host. Schakel deze in via de webinterface en start opnieuw.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>Bestand overschrijdt de uploadlimiet van de host (%1 MiB).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>Uploadcontrole en conflictbeheer vereisen een bijgewerkte host.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Ongeldige blokgrootte van host.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>Lezen van het bronbestand mislukt.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>Het bronbestand is gegroeid tijdens het voorbereiden van de upload.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>Het bronbestand is gewijzigd tijdens het voorbereiden van de upload. Sla het op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>Broninhoud is gewijzigd. Zet het oorspronkelijke bestand terug om te hervatten, of annuleer deze overdracht en selecteer het opnieuw.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>Controle: %1. Wacht op uw goedkeuring.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>Kan upload niet controleren: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>Overdrachtssessie verlopen of host opnieuw gestart. Controleer de bestemming voordat u het als nieuwe upload opnieuw probeert.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Ongeldig antwoord van overdrachtssessie. Hervat om de hoststatus te controleren.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>Mapmetadata van host kwamen niet overeen met het geselecteerde item.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>Overdrachtsmetadata van host kwamen niet overeen met de bron. Er zijn geen gegevens meer verzonden.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>Geannuleerd; host heeft de onvoltooide upload verwijderd.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>Bestaand bestand overgeslagen; er is niets vervangen.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>Host gaf geen opgeslagen bestandsnaam terug.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>Map gemaakt en vastgelegd op de host.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Geüpload en controlesom geverifieerd. Voltooiingsbevestiging van host ontvangen.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>Hostoverdracht is %1. Opnieuw proberen start een nieuwe upload.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>Onverwachte sessiestatus van host. Hervat om de status te controleren.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Ongeldige overdrachtsoffset van host.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>Host heeft het volledige blok niet bevestigd. Hervat om de status te controleren.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Zet het oorspronkelijke bronbestand terug voordat u hervat.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>Oorspronkelijke bron verifiëren vóór hervatten…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Lokaal gestopt; annulering op de host is niet bevestigd. De bewaarde sessie verloopt.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Overdracht onderbroken: %1. Bij hervatten wordt eerst de hoststatus gecontroleerd.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>Bron is gewijzigd of niet meer leesbaar. Zet het oorspronkelijke bestand terug voordat u hervat.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>Kan het bronbestand niet lezen. Herstel de toegang voordat u hervat.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>Host heeft de upload geweigerd.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>Host heeft geen volledige upload bevestigd. Controleer de bestemming voordat u het opnieuw probeert.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>Controlesom van host komt niet overeen. Controleer bestemming en bron voordat u het opnieuw probeert.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Geüpload en controlesom geverifieerd.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Geüpload. Een oudere host verifieert opgeslagen inhoud niet; werk de host bij voor verificatie.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> De host heeft het bestand mogelijk al opgeslagen; controleer dit voordat u het opnieuw probeert.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>het antwoord van de host was ongeldig</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>Deze host biedt geen bestandsoverdracht. Daarvoor is Corvantis Host nodig met bestandsoverdracht ingeschakeld in de webinterface.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>de host gaf geen reden</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Webgames</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Speel hier eenvoudige games terwijl uw pc opstart of het GPU-herstel voltooit.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>Webgames zijn niet beschikbaar</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>Uw volgende game zoeken</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>Gamebibliotheek laden…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>WEBGAME</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Game spelen</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>Draait op dit apparaat</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>De webrenderer is gestopt. Open de game opnieuw om het nog eens te proberen.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Speel een spel terwijl u wacht</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>Dit spel heeft een ongeldig of ontbrekend adres.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Webengine niet geïnstalleerd. Kies een installatiemethode:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Deze build van Corvantis Client bevat geen ondersteuning voor spellen.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Bezig met installeren...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Installeren via pakketbeheer</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>Bezig met installeren... (mogelijk wordt om een wachtwoord gevraagd)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Bezig met downloaden...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Runtime downloaden (automatisch)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>Runtime voor spellen wordt gedownload...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>%1 spel(len) beschikbaar</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Spel sluiten</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>Dit spel kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>Spel wordt geladen…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>Dit spel kon niet worden geladen</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Terug naar spellen</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Gamepadtoewijzing</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Gamepadinstellingen</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Gamepadknoppen A/B en X/Y omwisselen</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Zet gamepads op een knopindeling in Nintendo-stijl</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Gamepad 1 altijd als verbonden melden</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Houdt één gamepad altijd verbonden met de host, ook als er geen gamepad op deze pc is aangesloten.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Schakel deze optie alleen in bij het streamen van een game die geen gamepads ondersteunt die na het starten worden aangesloten.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>Muisbesturing met gamepads inschakelen door de knop &apos;Start&apos; ingedrukt te houden</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Gamepadinvoer verwerken wanneer Corvantis Client op de achtergrond staat</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Hiermee kan Corvantis Client gamepadinvoer vastleggen, ook als het niet het venster met focus is</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Joysticks en stuurwielen doorsturen (preview)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Standaard force feedback voor joystick/stuurwiel</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Afzonderlijke schuifpedalen toewijzen aan rem en gas</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>Voor DirectInput-pedaalassen Slider 0/1: wijst Slider 0 toe aan Linux ABS_BRAKE en Slider 1 aan Linux ABS_GAS. Inschakelen wanneer afzonderlijke PXN-pedalen als schuifregelaars verschijnen. Start een nieuwe stream na het wijzigen.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>Vereist de bijbehorende Linux-host. Geldt voor de volgende stream. Wijs assen en knoppen toe in de game. Hardwarecompatibiliteit wordt nog getest. De diagnose hieronder bewaart de laatste streammeting.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Diagnose van joystick en stuurwiel</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>Apparaatdiagnose exporteren</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Webgames</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Kies een snelle game – uw pc blijft op de achtergrond opstarten.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>GPU-intensieve demo</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>Deze WebGL/WebGPU-demo draait op de GPU van deze computer. Mogelijk is een high-end GPU nodig en draait de demo slecht – of helemaal niet – op uw lokale apparaat.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>Voor de beste ervaring installeert u Corvantis Client op uw gaming-pc, start u de webgame daar en streamt u de gaming-pc naar dit apparaat.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Doorgaan op dit apparaat</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>Deze gaming-pc geforceerd uitschakelen?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>Pc geforceerd uitschakelen</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>Dit item is geen directe bare-metal-pc met stroombeheer door de provider. Er is geen opdracht verzonden.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>De geselecteerde pc is verwijderd of de stroombeheergegevens zijn gewijzigd. Er is geen opdracht verzonden.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>Pc: %1
Adres: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>Geforceerd uitschakelen onderbreekt direct de stroom naar de hele bare-metal gaming-pc, inclusief actieve VM&apos;s. Niet-opgeslagen werk gaat verloren en het bestandssysteem of besturingssysteem kan beschadigd raken.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>Gebruik indien mogelijk het normale Pc uitschakelen. Geforceerd uitschakelen kan nodig zijn als het opstarten vastloopt voordat het besturingssysteem volledig is geladen.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>Voer het configuratieschermaccount van deze pc in om het bevestigde geforceerd uitschakelen te verzenden. Dit zijn dezelfde inloggegevens als voor het starten van de gaming-pc.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>Geforceerd uitschakelen wordt verzonden… Wachten op bevestiging van de provider.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>Authenticeren en de geselecteerde bare-metal-pc controleren…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Gebruikersnaam configuratiescherm</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Wachtwoord configuratiescherm</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Geforceerd uitschakelen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Doorgaan met starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>Ongeldige pc of ongeldig beveiligd stroombeheeradres. Er is geen opdracht verzonden.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Geforceerd uitschakelen geannuleerd. Er is geen opdracht verzonden. De pc is mogelijk nog aan het opstarten.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>Antwoord van stroombeheer was te groot. Controleer de stroomstatus van de pc in het configuratiescherm.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>netwerk- of TLS-fout</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>Geforceerd uitschakelen is niet bevestigd (%1). De pc wordt mogelijk toch uitgeschakeld. Controleer het configuratiescherm voordat u het opnieuw probeert.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Aanmelden bij stroombeheer mislukt (%1). Controleer uw inloggegevens voor het configuratiescherm. Er is geen opdracht verzonden.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>Aanmelding bij stroombeheer is niet geaccepteerd. Er is geen opdracht verzonden.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>Dit account leverde niet precies één bare-metal-pc op die overeenkomt met het geselecteerde adres en systeem-ID. Er is geen opdracht verzonden. Controleer het openbare adres van de pc en het configuratieschermaccount.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>Verzoek tot geforceerd uitschakelen geaccepteerd. Dit bevestigt niet dat de pc uit staat. Controleer het configuratiescherm voordat u hem weer start.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>De provider heeft het geforceerd uitschakelen niet bevestigd. Controleer de stroomstatus van de pc in het configuratiescherm voordat u het opnieuw probeert.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>Geen bevestiging ontvangen. De pc wordt mogelijk toch uitgeschakeld. Controleer het configuratiescherm voordat u het opnieuw probeert.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>Time-out bij authenticatie voor stroombeheer. Er is geen opdracht voor geforceerd uitschakelen verzonden.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Webgames</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> is online – klik op de pc om te verbinden</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Hostinstellingen</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Game-instellingen optimaliseren voor streamen</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>App op host-pc afsluiten na beëindigen stream</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Hiermee wordt de gestreamde app of game gesloten wanneer u de stream beëindigt. Niet-opgeslagen voortgang gaat verloren!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>Pc uitschakelen</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>%1 uitschakelen? Hiermee wordt elke actieve stream op die pc beëindigd.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>Deze pc uitschakelen? Hiermee wordt elke actieve stream beëindigd.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>Uitschakelverzoek naar %1 verzenden…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>Uitschakelverzoek verzenden…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>Wordt uitgeschakeld</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Uitschakelen aangevraagd</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Uitschakelopdracht geaccepteerd.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Uitschakelen niet bevestigd</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>Uitschakelen mislukt</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Kan het uitschakelen van het systeem niet starten.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>Geen recent actieve host beschikbaar om uit te schakelen</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>Uitschakelen van de host wordt niet ondersteund voor de actieve sessie</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>Voor het uitschakelen van de host zijn opgeslagen Sunshine-inloggegevens voor deze pc vereist. Sla ze op in de hostinstellingen en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Kan Sunshine-inloggegevens niet opslaan. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Uitschakelopdracht geaccepteerd. Sluit over 3 seconden...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>Kan het uitschakelen van het systeem niet starten. Controleer de rechten op de host en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Host uitschakelen</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>Laten draaien</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Corvantis afsluiten</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>U bent verbonden met %1 (%2). Wilt u de host uitschakelen voordat u Corvantis afsluit?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>U bent verbonden met %1. Wilt u de host uitschakelen voordat u Corvantis afsluit?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>U bent verbonden met een %1-host. Wilt u de host uitschakelen voordat u Corvantis afsluit?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Wilt u de host uitschakelen voordat u Corvantis afsluit?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Voer zowel een gebruikersnaam als een wachtwoord in.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Als u de host laat draaien, lopen sessietijd en facturering door totdat de host wordt uitgeschakeld.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>Uitschakelverzoek verzenden...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Inloggegevens bijwerken</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>De Sunshine-inloggegevens zijn voor deze uitschakeling gebruikt, maar konden niet worden opgeslagen voor de volgende keer.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Invoerinstellingen</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Native hostklembord gebruiken voor Ctrl+Alt+Shift+V</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Aanbevolen voor bureaubladtoepassingen. Oudere hosts gebruiken klassieke tekstinvoer. Schakel deze optie uit om op een nieuwere host bewust klassieke tekstinvoer te gebruiken.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Plakactie op host</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (terminals)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Muis optimaliseren voor extern bureaublad in plaats van games</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Hiermee bestuurt u de muis naadloos zonder dat de muisaanwijzer van de client wordt vastgehouden. Ideaal voor extern bureaublad, maar werkt in de meeste games niet.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>U kunt dit tijdens het streamen omschakelen met Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>LET OP: door een fout in GeForce Experience werkt deze optie mogelijk niet goed als uw host-pc meerdere monitoren heeft.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Systeemsneltoetsen vastleggen</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Hiermee worden systeembrede sneltoetsen zoals Alt+Tab vastgelegd die tijdens het streamen normaal door het besturingssysteem van de client worden afgehandeld.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>LET OP: bepaalde sneltoetsen zoals Ctrl+Alt+Del op Windows kunnen door geen enkele toepassing worden onderschept, ook niet door Corvantis Client.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>in volledig scherm</translation>
    </message>
    <message>
        <source>always</source>
        <translation>altijd</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Touchscreen gebruiken als virtueel trackpad</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Indien aangevinkt werkt het touchscreen als een trackpad. Indien niet aangevinkt bestuurt het touchscreen de muisaanwijzer rechtstreeks.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Linker- en rechtermuisknop omwisselen</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Scrollrichting van muis omkeren</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Interface-instellingen</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Interfacethema</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Start Corvantis Client opnieuw om het gekozen thema toe te passen.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>Klassiek is de oorspronkelijke interface. Modern gebruikt het dashboard in marineblauw en mint. Themawijzigingen worden na herstarten toegepast.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>Weergavemodus van interface</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Gemaximaliseerd</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Waarschuwingen over verbindingskwaliteit tonen</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Koppelen met inloggegevens aanbieden bij klikken op pc</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>Indien ingeschakeld opent klikken op een niet-gekoppelde pc een venster om te kiezen tussen pincode of gebruikersnaam/wachtwoord.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Configuratiewaarschuwingen tonen</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Integratie met Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Toont in uw Discord-status de naam van de game die u streamt.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Beeldscherm actief houden tijdens streamen</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Voorkomt dat de schermbeveiliging start of het beeldscherm in slaapstand gaat tijdens het streamen.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Lokaal versleutelingswachtwoord instellen</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>Maak een lokaal versleutelingswachtwoord om API-inloggegevens veilig op dit apparaat op te slaan. Dit is niet uw accountwachtwoord.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Versleutelingswachtwoord invoeren</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Versleutelingswachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Onthouden op dit apparaat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>Map bestaat niet: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>Aanmelden en verbinden…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Inloggegevens beheren – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Inloggegevens beheren</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Vergrendeld</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>Gebruikersnaam en wachtwoord zijn vereist.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Host-ID ontbreekt.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>Versleutelingswachtwoord vereist om inloggegevens op te slaan.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>Opslaan van inloggegevens mislukt.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Opgeslagen</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>Kan inloggegevens niet wissen.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Gewist</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API-authenticatie (online configuratiescherm)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis-koppelgegevens</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Authenticatie voor uitschakelen</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (ontbreekt)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Microfoon (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Microfoon inschakelen (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>Geldt voor alle hosts.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Microfoontest stoppen</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Microfoon testen</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>Kan microfoontest niet starten.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Geavanceerde microfooninstellingen</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus gestart.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobus niet gevonden. Installeer het of plaats het naast Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>Computer wordt gestart – nog %1 min %2 s</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>Uw VM voorbereiden</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>Bureaublad herstellen</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>Uw virtuele machine heeft exclusieve toegang tot de grafische kaart nodig. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>De grafische kaart wordt teruggegeven aan het bureaublad. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>De computer wordt opnieuw opgestart — dit duurt ongeveer %1 minuten.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>Herstart van %1 wordt voorbereid...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Herstart geaccepteerd — uw app start automatisch</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>Herstart wordt voorbereid...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>Computer start op — uw app start automatisch</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Herstart voltooid — computer start nu op</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>Grafische modus wordt gewisseld — nog %1 min %2 s</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>De computer start nu op. Zodra hij weer online is, start uw app automatisch.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>De computer is uitgeschakeld en koelt af. Houd dit venster open — uw spel start automatisch.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>Herstart annuleren?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>De computer is al uitgeschakeld. Als u nu annuleert, moet u de computer zelf opnieuw opstarten. Weet u het zeker?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>Herstart annuleren</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>Geen actieve overdrachten</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 in behandeling</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Wacht op controle</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 gepauzeerd of onderbroken</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Recente activiteit</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Overdrachten</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>Voortgang bekijken  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Overdrachten bekijken  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 mislukt</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>VIRTUELE MACHINE</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>BUREAUBLAD</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>TOEPASSING</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>VM voorbereiden</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>App openen</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Verborgen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Meer acties voor %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>CONTROLEREN</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>COMPATIBILITEIT</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>KOPPELEN VEREIST</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>Beschikbaarheid van deze pc controleren</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Offline · Stroom- en verbindingsopties beschikbaar</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>De hostversie wordt niet ondersteund door deze client</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>Koppel deze pc om te verbinden</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Gekoppeld en beschikbaar · Er draait een app</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Gekoppeld en beschikbaar</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>Status controleren…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Compatibiliteitsprobleem</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Koppelen vereist</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>Online · Gekoppeld</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>LAATSTE SESSIE: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>LAATSTE SESSIE: Verbonden</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>Geen streamingsessie vastgelegd op dit apparaat</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Meer acties voor %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>LAATST GEBRUIKTE PC</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>UW GAMING-PC</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Beeldscherminstelling</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Pc-opties</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>IDENTITEITSCONFLICT</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Antwoordt als een andere pc in uw lijst</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Antwoordt niet meer met zijn eigen certificaat</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>IDENTITEIT GEWIJZIGD</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>UW COMPUTERS</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Uw gaming-pc toevoegen</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Meld u aan bij Halvenor of maak verbinding met uw eigen host.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Gaming-pc toevoegen</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>Compatibiliteit controleren</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>Pc openen  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>Pc koppelen</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>Pc starten</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Pc-opties</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Bestand verzenden…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Hostbestanden bladeren…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Gaming-pc&apos;s</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Help en ondersteuning</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Klantenportaal</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Webgames</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Overdrachten</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 in behandeling</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Framerate</translation>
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
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>OPGESLAGEN VOORKEUREN</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Streaminstelling</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Opgeslagen instellingen voor uw volgende stream</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Streamvoorkeuren</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Voorkeuren aanpassen  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client test uw netwerkverbinding om te bepalen of vereiste poorten geblokkeerd zijn.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Dit kan enkele seconden duren…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>De netwerktest kon niet worden uitgevoerd, omdat geen van de testservers van Corvantis Client bereikbaar was vanaf deze pc. Controleer uw internetverbinding of probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Dit netwerk lijkt Corvantis Client niet te blokkeren. Hebt u nog steeds problemen met verbinden, controleer dan de firewall-instellingen van uw pc.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Als u via internet wilt streamen, installeer dan de Internet Hosting Tool op uw gaming-pc en voer de meegeleverde Internet Streaming Tester uit om de internetverbinding van uw gaming-pc te controleren.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>De huidige netwerkverbinding van uw pc lijkt Corvantis Client te blokkeren. Streamen via internet werkt mogelijk niet zolang u met dit netwerk verbonden bent.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>De volgende netwerkpoorten zijn geblokkeerd:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>De host heeft geen vastgepind certificaat. Koppel ermee voordat u hem uitschakelt.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Onverwacht antwoord van Sunshine bij het uitschakelverzoek.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine is niet bereikbaar; de host is vermoedelijk al offline. Sluit over 3 seconden...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>Time-out bij uitschakelverzoek. De host is mogelijk al offline. Sluit over 3 seconden...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Authenticatie bij Sunshine mislukt. Controleer de inloggegevens en rechten van de host.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Uitschakelopdracht geaccepteerd.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Kan het uitschakelen van het systeem niet starten.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>De identiteit van de host is gewijzigd: hij toont niet meer het certificaat waarmee hij is gekoppeld. Koppel opnieuw met een pincode of verwijder hem.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>Voor deze host is geen certificaat vastgepind. Koppel er eerst mee.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Koppelen geannuleerd</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Audio-opnameapparaat ontbreekt. Herinstalleren van GeForce Experience zou deze fout moeten verhelpen.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>Het antwoord van de host is groter dan %1 MiB.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>De host antwoordde met een omleiding (HTTP %1), die niet wordt gevolgd.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>Koppelen met %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Aanmelden en verbinden</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>Koppelen met pincode (klassiek)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>Koppelen met pincode starten</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>Pc-status: %1</translation>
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
        <translation>Gaming-pc starten</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>Pc uitschakelen</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Alle apps weergeven</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Bestand verzenden…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Hostbestanden bladeren…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Beeldscherminstelling…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Netwerk testen</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Pc hernoemen</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Pc verwijderen</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Details bekijken</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Inloggegevens beheren</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Koppelen met gebruikersnaam/wachtwoord</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>Pc geforceerd uitschakelen…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Opgeslagen inloggegevens wissen</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identiteit gewijzigd</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>Opnieuw koppelen met pincode</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Identiteitsconflict</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>Sleep bestanden of mappen hierheen om te uploaden</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Gaming-pc&apos;s</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>De geselecteerde host is niet meer beschikbaar.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>De versie van GeForce Experience op %1 wordt niet ondersteund door deze build van Corvantis Client. U moet Corvantis Client bijwerken om vanaf %1 te streamen.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>Hoststatus controleren</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>Online en klaar om te streamen</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>Online, koppelen vereist</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>Gaming-pc</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Kan geen verbinding maken met de opgegeven pc.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>De internetverbinding van deze pc blokkeert Corvantis Client. Streamen via internet werkt mogelijk niet zolang u met dit netwerk verbonden bent.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Klik op de knop Help voor mogelijke oplossingen.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Zoeken naar compatibele hosts op uw lokale netwerk...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>Klik bovenaan op het symbool &apos;+&apos; om verbinding te maken met uw gaming-pc.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Voer %1 in op uw host-pc. Dit venster sluit zodra het koppelen is voltooid.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Als uw host-pc Corvantis draait, ga dan naar de Corvantis-webinterface om de pincode in te voeren.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Gesimuleerde fout</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>De toepassingen van %1 konden niet worden geopend. Probeer het opnieuw; als het blijft mislukken, start Corvantis Client dan opnieuw.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>Op %1 antwoordde geen gaming-pc.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 is niet meer gekoppeld aan deze computer. Koppel hem opnieuw om zijn toepassingen te openen.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>De verbinding met %1 is verbroken. Controleer of hij aanstaat en met het netwerk is verbonden en open hem dan opnieuw.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinden met %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Antwoordt als een andere pc in uw lijst</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 is het adres van %2, die niet meer het certificaat toont waarmee hij is gekoppeld. Als %2 opnieuw is geïnstalleerd, koppel hem dan opnieuw met een pincode via zijn kaart. Als een andere pc nu dit adres heeft, verwijder dan de kaart van %2 en voeg het adres opnieuw toe.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Antwoordt niet meer met zijn eigen certificaat</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>Koppelen mislukt: ongeldige gebruikersnaam of ongeldig wachtwoord. Controleer uw inloggegevens en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>Koppelen mislukt (HTTP %1). Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience gaf een fout: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>Koppelen mislukt. Probeer het opnieuw zodra de host klaar is.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>Deze Sunshine-host ondersteunt geen authenticatie met gebruikersnaam/wachtwoord. Schakel &apos;AuthMethod = SQLITE&apos; in de Sunshine-configuratie van de host in, of koppel handmatig.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>Koppelen mislukt: host niet bereikbaar. Controleer de netwerkverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>Koppelen mislukt: Sunshine is nog aan het opstarten. Wacht een paar seconden en probeer het opnieuw.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (Fout %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>De pincode van de pc kwam niet overeen. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>U kunt niet koppelen terwijl er nog een eerdere sessie op de host-pc draait. Sluit actieve games af of start de host-pc opnieuw op en probeer dan opnieuw te koppelen.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Koppelen mislukt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Er loopt al een andere koppelpoging.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>De actieve app is gewijzigd. Bekijk de app-lijst voordat u het opnieuw probeert.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>De actieve game is niet door deze pc gestart. U moet de game handmatig afsluiten op de host-pc of het apparaat gebruiken waarmee de game is gestart.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>Afsluiten van de actieve app mislukt. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>Bestandskiezer is niet beschikbaar.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>Bestandskiezer mislukt: het bovenliggende venster is niet beschikbaar.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>Bestandskiezer mislukt: kan niet luisteren naar portaalantwoord.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>Bestandskiezer mislukt: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>Bestandskiezer mislukt: ongeldig portaalantwoord.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>De bestandskiezer van het bureaublad kon het verzoek niet voltooien.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>De bestandskiezer van het bureaublad gaf te veel bestanden terug.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>Bestandskiezer mislukt: geen bestand geselecteerd.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>De bestandskiezer van het bureaublad gaf een niet-lokaal bestand terug. Kies een lokaal bestand of een gekoppelde map.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>De bestandskiezer van het bureaublad gaf een ongeldig lokaal pad terug.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Ongeldig portaaltoken voor neergezette bestanden.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>Geen toegang tot neergezette bestanden: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Ongeldige lijst met neergezette bestanden.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>Portaal gaf een niet-lokaal bestandspad terug.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Wacht tot het verzoek tot geforceerd uitschakelen is afgerond voordat u een pc start.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>Starten… nog 5 min 30 s</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>Starten… nog %1 min %2 s</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Inschakelverzoek geaccepteerd</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Account voor automatisch koppelen</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>API-gebruikersnaam</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>API-wachtwoord</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Corvantis-inloggegevens</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis-gebruikersnaam</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis-wachtwoord</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Opnieuw aanmelden bij Corvantis</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>De inloggegevens konden niet worden opgeslagen. Deze aanmelding kan doorgaan, maar na het herstarten van de client moet u ze opnieuw invoeren.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Op afstand inschakelen (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Op afstand inschakelen aanzetten</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Apps automatisch openen na automatisch koppelen</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>Bij het starten van een opgeslagen gaming-pc verschijnt een melding Klaar om te verbinden, zodat webgames niet worden onderbroken.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Diagnose van op afstand inschakelen loggen (geanonimiseerd)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>Instellingen per host (VM-ID, modus, bare metal) worden automatisch geconfigureerd door uw dienst of geavanceerde hulpmiddelen.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Overlay met dagelijks gebruik standaard tonen</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>Toon automatisch de resterende tijd van uw dagelijkse Corvantis-tegoed wanneer een stream start.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>U kunt dit altijd aan- of uitzetten met Ctrl+Alt+Shift+Y.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>Gecomprimeerde camera-opname gestopt. Opnieuw proberen gebruikt het gedecodeerde opnamepad.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Ongeldige camerabevestiging van host.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>Camera-upload mislukt. Controleer de camera-instelling en verbinding van de Linux-host.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>De hostcamera wordt gebruikt door een andere sessie.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>Hostcamera niet beschikbaar. Controleer v4l2loopback en de rechten en sluit apps die het oude cameraformaat vasthouden.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>Capaciteit van camera-upload overschreden.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>Camera-upload mislukt.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>Voorbereiden van hardwarecameraframe mislukt.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>Upload van hardwarecamera mislukt.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Hardwarematige camera-encodering mislukt.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Ongeldige uitvoer van hardwarecamera.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Ongeldige configuratie van hardwarecamera.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Ongeldige parametersets van hardwarecamera.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>Hardware-encoder leverde geen ondersteunde Annex-B-camerastream.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>Uitvoer van hardwarecamera overschreed de begrensde wachtrij.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>Klembordoverdracht niet voltooid. Er is niets geplakt; probeer opnieuw wanneer de host klaar is.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>De host heeft deze klembordoverdracht geweigerd. Er is niets geplakt.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>Het bureaubladklembord van de host is niet beschikbaar. Controleer de bureaubladsessie en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>Native klembordtoegang is niet beschikbaar in deze hostsessie. Klassieke tekstinvoer kan worden gekozen in Invoerinstellingen.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Klembordoverdracht geannuleerd.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>Klembordoverdracht vereist een gekoppelde, beveiligde hostverbinding.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>Klembordtekst is ongeldig of groter dan 1 MiB.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>De klembordbevestiging van de host was ongeldig. Er is niets geplakt.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>Klembordoverdracht mislukt. Er is niets geplakt.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>Het lokale klembord bevat geen tekst. Gebruik Bestand verzenden om bestanden over te dragen.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>Opgeslagen Corvantis-API-inloggegevens zijn vereist om dagtegoeden te laden.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>Vernieuwen van tegoeden mislukt: het Corvantis-account gaf geen VM-ID terug.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>Vernieuwen van tegoeden mislukt: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>Klembordoverdracht kon niet starten. Er is niets geplakt; probeer het opnieuw.</translation>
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
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>%1 wordt afgesloten...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>Hostbestanden</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Opslaan in:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Bestaande lokale doelmap</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>Downloadbestemming kiezen</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Lokale conflicten:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Beide behouden</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Bestaande overslaan</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Bestaande vervangen</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Alleen het door de host ingestelde downloadgebied wordt getoond. Alt+L bewerkt de lokale bestemming; Alt+D downloadt het geselecteerde item.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>Te veel mislukte aanmeldpogingen. Wacht 24 uur voordat u het opnieuw probeert.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Ongeldige inloggegevens</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>Te veel verzoeken. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Time-out van verzoek</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Authenticatie mislukt</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>Authenticatie mislukt (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Op afstand inschakelen</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>Voer uw account in om deze gaming-pc in te schakelen</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Gebruikersnaam of ID</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Wachtwoord of geheim token</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Inloggegevens onthouden voor de volgende keer</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Voer de nieuwe naam voor deze pc in:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Kies ten minste één bestand.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>Kies lokale bestanden of mappen om naar %1 te uploaden:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Geselecteerde bestanden wissen</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/pad/naar/bestand (één per regel)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bladeren…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Bestanden selecteren om te uploaden</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Map…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Map selecteren om te uploaden</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Kies bestanden of mappen, of sleep ze naar een gekoppelde pc. Mappen behouden hun structuur. Ctrl+Enter uploadt.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Bestanden selecteren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Deze map toevoegen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Selectie toevoegen</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Geselecteerd: 1 bestand</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Geselecteerd: %1 bestanden</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Softwaredecodering wordt gebruikt omdat u AV1 hebt afgedwongen zonder GPU-ondersteuning. Dit kan slechte streamingprestaties veroorzaken.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Uw hostsoftware of GPU ondersteunt geen AV1-encodering.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Softwaredecodering wordt gebruikt omdat u HEVC hebt afgedwongen zonder GPU-ondersteuning. Dit kan slechte streamingprestaties veroorzaken.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Uw host-pc ondersteunt geen HEVC-encodering.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Softwaredecodering wordt gebruikt omdat u H.264 hebt afgedwongen zonder GPU-ondersteuning. Dit kan slechte streamingprestaties veroorzaken.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Uw host-pc en client-pc ondersteunen niet dezelfde videocodecs. Dit kan slechte streamingprestaties veroorzaken.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>Uw client-GPU ondersteunt geen H.264-decodering. Dit kan slechte streamingprestaties veroorzaken.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR wordt niet ondersteund met de H.264-codec.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>De GPU van deze pc ondersteunt geen 10-bits HEVC- of AV1-decodering voor HDR-streaming.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Uw host-pc ondersteunt geen HDR-streaming.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Softwaredecodering wordt gebruikt omdat u HDR hebt afgedwongen zonder GPU-ondersteuning. Dit kan slechte streamingprestaties veroorzaken.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>De GPU van deze pc ondersteunt geen AV1 Main10-decodering voor HDR-streaming.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>De GPU van deze pc ondersteunt geen HEVC Main10-decodering voor HDR-streaming.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Uw host-pc en client-pc ondersteunen niet dezelfde HDR-videocodecs.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Uw host-pc ondersteunt geen YUV 4:4:4-streaming.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Uw host-pc ondersteunt geen YUV 4:4:4-streaming voor de geselecteerde videocodec.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Softwaredecodering wordt gebruikt omdat u YUV 4:4:4 hebt afgedwongen zonder GPU-ondersteuning. Dit kan slechte streamingprestaties veroorzaken.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>De GPU van deze pc ondersteunt geen YUV 4:4:4-decodering voor de geselecteerde videocodec.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>De geselecteerde surround-instelling wordt niet ondersteund door het huidige audioapparaat.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Kan audioapparaat niet openen. Tijdens deze sessie is er geen geluid.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>De versie van GeForce Experience op %1 wordt niet ondersteund door deze build van Corvantis Client. U moet Corvantis Client bijwerken om vanaf %1 te streamen.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>De ingeschakelde muismodus voor extern bureaublad kan problemen geven in games.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Het afdwingen van softwaredecodering kan slechte streamingprestaties veroorzaken.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>Voor 4K-streaming is GeForce Experience 3.0 of hoger vereist.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>Een aangesloten gamepad heeft geen toewijzing en is niet bruikbaar. Ga naar de Help-pagina om dit op te lossen.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>De GPU van uw host-pc ondersteunt geen streaming met resoluties boven 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Videoresoluties boven 4K worden niet ondersteund door de H.264-codec.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Uw codeckeuze en het afdwingen van hardwaredecodering zijn niet compatibel. De GPU van deze pc kan de gekozen codec niet decoderen.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Hardwaredecodering afdwingen is niet mogelijk, omdat de GPU van deze pc geen hardwaredecodering ondersteunt.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>De geselecteerde lokale monitor is gewijzigd of niet beschikbaar. Start opnieuw op de monitor die u wilt gebruiken.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Geen video ontvangen van host.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Controleer uw firewall- en port-forwardingregels voor poort(en): %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Uw netwerkverbinding presteert niet goed. Verlaag de videobitrate of gebruik een snellere verbinding.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Er ging iets mis op uw host-pc bij het starten van de stream.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Zorg dat er geen DRM-beveiligde inhoud geopend is op uw host-pc. U kunt ook proberen de host-pc opnieuw op te starten.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>De host-pc meldde een fatale fout bij de video-encodering.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Probeer de HDR-modus uit te schakelen, de streamingresolutie te wijzigen of de beeldschermresolutie van uw host-pc te wijzigen.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Foutcode: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Trage verbinding met pc
Verlaag uw bitrate</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Slechte verbinding met pc</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>De lokale monitor is tijdens het opstarten gewijzigd. Start de stream opnieuw op de gekozen monitor.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>Wachten tot de VM is opgestart (poging %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>De VM draait, maar de streamingdienst (Corvantis Host) erin reageert niet. Open de VM-console, controleer of Corvantis Host in de gast is geïnstalleerd en draait, en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Host gaf een fout: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Kan videodecoder niet initialiseren. Controleer uw streaminginstellingen en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan is mislukt en er is geen compatibele HDR-renderer beschikbaar. Maak opnieuw verbinding met een ondersteund videoformaat.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>Het decodervenster is op een andere monitor geopend. Probeer de beeldscherminstelling opnieuw op de gekozen monitor.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Gamepad-muismodus actief
Houd Start lang ingedrukt om uit te schakelen</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>De geselecteerde monitor of de eigen modus ervan is gewijzigd. Probeer de beeldscherminstelling opnieuw op de monitor die u wilt gebruiken.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>De lokale monitor is gewijzigd voordat het streamingvenster openging. Start opnieuw op de gekozen monitor.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>De geselecteerde monitor is gewijzigd terwijl het streamingvenster werd gemaakt. Probeer het opnieuw op de gekozen monitor.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>Kan volledig scherm niet openen op de geselecteerde monitor: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>De vensterbeheerder heeft de stream op een andere monitor geplaatst. Probeer het opnieuw op de gekozen monitor; gebruik onder Wayland volledig scherm of een vensterplaatsingsregel van de compositor.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Microfoon gedempt</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>Onderhandeling over het native klembord is mislukt. Maak opnieuw verbinding voordat je het nogmaals probeert.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>Klembordtekst is ongeldig of groter dan 1 MiB. Gebruik Bestand verzenden voor grotere inhoud.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>Klembord wordt naar de host verzonden…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>Er loopt al een klembordoverdracht.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Camera AAN - Ctrl+Alt+Shift+B: uit</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>Het klembord van de host is gereed. Automatisch plakken is geannuleerd na invoer of een focuswijziging; gebruik de plakactie van de toepassing.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>Klembord van de host gereed.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>Het klembord van de host is gereed, maar de plaktoetsen konden niet worden verzonden. Gebruik de plakactie van de toepassing.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client kan zijn venster niet openen: er is geen X11- of Wayland-sessie en geen DRM-beeldschermapparaat gevonden. Start het in een bureaubladsessie, of gebruik een van de opdrachtregelacties die geen venster nodig hebben (zie --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>%1 hervatten...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>%1 starten...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Starten van %1 mislukt: fout %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Controleer uw firewall- en port-forwardingregels voor poort(en): %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>De internetverbinding van deze pc blokkeert Corvantis Client. Streamen via internet werkt mogelijk niet zolang u met dit netwerk verbonden bent.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Druk op %1 om de verbinding met uw sessie te verbreken</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>Het clientscherm is tijdens het instellen gewijzigd. Start de stream opnieuw om af te stemmen op het nieuwe scherm.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Start een stream met doorsturen van joystick/stuurwiel ingeschakeld om apparaatdiagnose te verzamelen.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>Map Documenten is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Kan diagnoserapport niet maken.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Kan diagnoserapport niet voltooien.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Diagnose opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Sunshine-inloggegevens – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Sunshine-inloggegevens</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Voer de inloggegevens van de Sunshine-webinterface voor deze host in</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Inloggegevens onthouden voor de volgende keer</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Opslaan en opnieuw proberen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>Beeldscherm %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>Bestandsoverdrachten</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In wachtrij</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>Map plannen</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Voorbereiden</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Ontvangen</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>Opslaan / verifiëren</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Bezig met annuleren</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Onderbroken – hervatbaar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Voltooiing onbevestigd</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Wacht op controle</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Overgeslagen</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>nog ongeveer %1 s</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 overdrachten in behandeling. Ze gaan door als u dit paneel sluit.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>%1 overdrachten kunnen worden hervat. Bekijk de melding van elke overdracht en herstel zo nodig de toegang tot bestand of map; de bewaarlimieten van de host gelden.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>Overdrachten en resultaten blijven bewaard na herstarten van de client, totdat u ze wist.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Uploadconflicten:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Beide behouden</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Bestaande overslaan</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Bestaande vervangen</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Bandbreedte…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>Gecontroleerde overdrachten goedkeuren</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Alles hervatten</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Alles pauzeren</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Wachtende annuleren</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Mislukte opnieuw proberen</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Voltooide wissen</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Geschiedenis wissen…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Bestemming: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>Bestemming zoeken…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>Bron zoeken…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Upload opnieuw proberen (kan extra kopie maken)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Nog geen overdrachten</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Open Bestanden op een gekoppelde pc om bestanden te verzenden of hostbestanden te bekijken. Uw overdrachtsgeschiedenis verschijnt hier.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Gebruik Bestand verzenden… op een gekoppelde pc om bestanden toe te voegen.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>Overdrachtsgeschiedenis wissen?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Alle inactieve items verwijderen, inclusief mislukte, geannuleerde, gepauzeerde en onderbroken overdrachten. Verwijderd gepauzeerd werk wordt niet hervat. Lopende en wachtende overdrachten gaan door en voltooide bestanden blijven behouden. Herstelgegevens die niet veilig kunnen worden opgeschoond, blijven beschermd; bewaarde hostgegevens verlopen normaal.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Bandbreedte voor overdrachten</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>Limiet voor nuttige data in KiB/s (0 = onbeperkt). Wijzigingen gelden voor actieve overdrachten.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Verminderen tijdens streamen</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Oorspronkelijke bestemming zoeken</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Oorspronkelijke bron zoeken</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Kies de oorspronkelijke doelmap opnieuw als de portaalrechten zijn verlopen. Bewaar de verborgen herstelbestanden. Bij hervatten worden mapeigendom en opgeslagen inhoud gecontroleerd; een andere map kan een onvoltooide download niet overnemen.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Kies het oorspronkelijke bestand opnieuw als de portaalrechten zijn verlopen, of voer het nieuwe lokale pad in. Bij hervatten wordt de inhoud vóór verzenden geverifieerd.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Oorspronkelijke doelmap</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Lokaal bronpad</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Bladeren…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>Downloadbestemming zoeken</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Bronmap zoeken</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Bronbestand zoeken</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>Bronhoofdmap bijwerken voor deze hele gepauzeerde map</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Update beschikbaar voor Corvantis Client: versie %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Openen in je browser</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client kon op deze computer geen webbrowser openen. Open dit adres zelf in een browser:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Adres kopiëren</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>DALUREN</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>PIEKUREN</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>Gebruikstimer niet beschikbaar.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>Gebruiksplan niet beschikbaar. Authenticeer via Op afstand inschakelen om het schema van vandaag te downloaden.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>Gebruiksregistratie gepauzeerd.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>Sessie eindigt. Gebruik tegoed om te verlengen</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Buiten tegoedperiode (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Volgende: %1 om %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>Resterend: %1 (%2 s)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>Resterende tijd niet beschikbaar</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Totale limiet: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Totale limiet: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>Gegevens over dagtegoed ophalen...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>Tegoed opnieuw ophalen over %1 seconden...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Resterend tegoed: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Tegoedwaarschuwing: minder dan %1 tegoed over.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Huidige tijd (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>Laden van uurtegoeden mislukt. Vernieuw.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Corvantis-inloggegevens vernieuwen…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>De Corvantis-dienst weigerde het verzoek om dagtegoed opnieuw na het aanmelden.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>Planantwoord mist JSON-object</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>Planantwoord mist tijdvakdefinities</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>Geen bruikbare tijdvakken teruggegeven door plan-endpoint</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Daluren (standaard)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>Piekuren (standaard)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>Standaard gebruiksplan</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>Planantwoord bevat te veel tijdvakken</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>Virtuele machine gestopt</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>Virtuele machine wordt afgesloten</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM klaar om te verbinden</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>Virtuele machine voorbereiden</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 is gestopt. Als de AMD-GPU is doorgegeven, maakt stoppen van de VM deze niet weer vrij voor host-apps. Schakel de host uit, bevestig dat hij uit staat, wacht zes minuten en start dan de gaming-/bare-metalmodus voordat u GPU-apps op de host gebruikt.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>Direct uitschakelen van %1 aanvragen en wachten op bevestiging.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>Net afsluiten van %1 aanvragen en wachten tot het besturingssysteem uitschakelt.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>GPU-passthrough is actief en de Corvantis Host-dienst in de gast is bereikbaar. Kies Bureaublad of een app wanneer u verbinding wilt maken.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>GPU-toewijzing controleren en wachten op Corvantis Host in de VM. De host kan tijdens de GPU-voorbereiding kort de verbinding verliezen. Dit kan tot vier minuten duren.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>Het voorbereiden van de VM start geen stream. U kiest Bureaublad of een app zodra de VM klaar is.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Stoppen met wachten</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>De geselecteerde VM heeft het afsluiten niet binnen 240 seconden bevestigd. Controleer de status voordat u het opnieuw probeert.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>VM was niet binnen 240 seconden klaar. Controleer de GPU-toewijzing en de Corvantis Host-dienst in de VM. De VM is mogelijk nog aan het opstarten.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>De host toonde een ander certificaat dan het gekoppelde.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Het hostadres is onbekend. Vernieuw de host en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>De host heeft geen vastgepind certificaat. Koppel ermee voordat u de modus wijzigt.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>Uitschakelen van host mislukt: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>Authenticatie mislukt. Controleer de opgeslagen inloggegevens van de host.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM-identiteit niet beschikbaar. Vernieuw de VM-lijst voordat u de VM stopt.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>De host heeft geen vastgepind certificaat. Koppel ermee voordat u een VM stopt.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>Geselecteerde VM verifiëren vóór afsluiten...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>De geselecteerde VM is verdwenen, vervangen of kon niet worden geverifieerd. Er wordt geen stopverzoek meer verzonden. Vernieuw de VM-lijst.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Werk Corvantis Host bij voor het stoppen van VM&apos;s met identiteitscontrole.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>Wachten tot het besturingssysteem van de geselecteerde VM uitschakelt...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>De stroomstatus van de geselecteerde VM kon niet worden geverifieerd. Vernieuw de status voordat u de VM stopt.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>Antwoord op afsluiten onderbroken – geselecteerde VM controleren...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>Stoppen van VM mislukt: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>Onverwacht antwoord van host bij stoppen van VM</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>De host heeft de identiteit van de geselecteerde VM niet bevestigd. Vernieuw de status voordat u het opnieuw probeert.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM gestopt. Als de AMD-GPU is doorgegeven, vereist terugkeren naar GPU-apps op de host: host uitschakelen, bevestigd uit, zes minuten afkoelen en daarna gaming-/bare-metal opstarten.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>De hostidentiteit is niet beschikbaar. Vernieuw de host voordat u een VM voorbereidt.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>VM-identiteit en GPU-gereedheid zijn niet geverifieerd. Vernieuw de VM-lijst; werk Corvantis Host bij als gereedheidsinformatie nog steeds ontbreekt.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>De host heeft geen vastgepind certificaat. Koppel ermee voordat u een VM voorbereidt.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>GPU-gereedheid van VM controleren...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>De host gaf een ongeldig antwoord over VM-gereedheid.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>Hostidentiteit is gewijzigd of gereedheidsrapportage wordt niet ondersteund. Vernieuw de host en werk Corvantis Host bij.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>GPU-gereedheid kan voor deze VM niet worden geverifieerd. Vernieuw de VM-lijst en controleer of Corvantis Host gereedheid per VM ondersteunt.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>Wachten tot de host de GPU-gereedheid van deze VM vernieuwt...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>De geselecteerde VM is vervangen. Selecteer hem opnieuw in de vernieuwde app-lijst.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>Er is geen fysieke GPU beschikbaar op deze host. Start de gaming-/bare-metalmodus met het bestaande stroombeheer en bereid de VM daarna opnieuw voor.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Klaar om te verbinden – GPU-passthrough actief</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>De GPU is niet aan deze VM toegewezen. Controleer welke VM hem bezet voordat u deze VM voorbereidt.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>VM meldde een fout tijdens de GPU-voorbereiding.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>GPU-passthrough voorbereiden...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU toegewezen – wachten op de verbindingsproxy van de gast...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU toegewezen – wachten op Corvantis Host in de VM...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>GPU-eigendom, ROM, firmware en compatibiliteit van de VM-helper controleren...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>Authenticatie mislukt tijdens GPU-voorcontrole. Controleer de opgeslagen inloggegevens van de host.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>GPU-voorcontrole kon niet worden voltooid. Controleer de verbinding met de host en installeer passende VM-ondersteuningscomponenten van Corvantis Host.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>De host gaf een ongeldig antwoord op de GPU-voorcontrole.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>GPU-voorbereiding is geblokkeerd door de host.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>VM-/hostidentiteit gewijzigd tijdens GPU-voorcontrole. Vernieuw de VM-lijst.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>GPU-voorcontrole geslaagd. Deze actieve VM moet opnieuw worden gestart om de GPU te koppelen.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>GPU-passthrough voorbereiden en VM starten...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>Host verbroken tijdens voorbereiding – wachten op VM-gereedheid...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>VM-voorbereiding aangevraagd – wachten op GPU-toewijzing en Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>Het antwoord van de host was te groot.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>GPU-voorcontrole kon niet worden voltooid: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>WEBGPU CONTROLEREN</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU NIET BESCHIKBAAR</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU NIET GECONTROLEERD</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Word lid van onze community op Discord</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Gaming-pc toevoegen</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Klantenportaal</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Verbindingstest</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>Pc toevoegen</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Help, account en hulpmiddelen</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Help en ondersteuning</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Klantenportaal</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>Internetsnelheidstest</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Community op Discord</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Bestandsoverdrachten (%1 in behandeling)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Bestandsoverdrachten</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client heeft geen werkende hardwareversnelde videodecoder gevonden. Uw streamingprestaties kunnen in deze configuratie ernstig verminderd zijn.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Klik op de knop Help voor meer informatie over het oplossen van dit probleem.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Hardwareversnelling werkt niet onder XWayland. Doorgaan onder XWayland kan slechte streamingprestaties geven. Start met QT_QPA_PLATFORM=wayland of schakel over naar X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Klik op de knop Help voor meer informatie.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Deze versie van Corvantis Client is niet geoptimaliseerd voor uw pc. Download de versie &apos;%1&apos; van Corvantis Client voor de beste streamingprestaties.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client heeft gamepads zonder toewijzing gedetecteerd:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Klik op de knop Help voor informatie over het toewijzen van uw gamepads.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Bestandsoverdrachten: %1 in behandeling – voortgang bekijken</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>Bestandsoverdrachten wachten op controle – openen</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Bestandsoverdrachten: %1 gepauzeerd of onderbroken – hervatten</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>Bestandsoverdrachten voltooid – resultaten bekijken</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>Deze pc is niet meer gereed. Controleer Gaming-pc&apos;s en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Bestandsoverdrachten: %1 mislukt – bekijk waarom</translation>
    </message>
</context>
</TS>
