<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Přidat herní PC</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Pojmenujte tento počítač (volitelné)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>Každý skvělý počítač si zaslouží jméno. Jak se jmenuje ten váš? (Zcela volitelné)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Název herního PC (volitelné)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Zadejte IP adresu hostitelského počítače:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>IP adresa hostitele</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Přidat IP hostitele</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Přihlaste se, abyste mohli spustit a spárovat herní PC</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Pokud limit relace nezměníte, herní PC se po 2 hodinách automaticky vypne. Limit můžete prodloužit až na 12 hodin na webu svého účtu.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Otevřít web účtu</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Uživatelské jméno nebo identifikátor</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Heslo nebo tajný token</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Použít stejné údaje pro Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Přihlašovací údaje Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Uživatelské jméno Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Heslo Corvantis Host</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Uložit přihlašovací údaje v tomto zařízení</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Spustit a spárovat</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>Místo toho použít IP hostitele</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Zpět na automatické párování</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Pokročilá nastavení</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Video dekodér</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automaticky (doporučeno)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Vynutit softwarové dekódování</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Vynutit hardwarové dekódování</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Video kodek</translation>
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
        <translation>AV1 (experimentální)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>Povolit HDR (experimentální)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Stream bude podporovat HDR, ale některé hry mohou k zapnutí režimu HDR vyžadovat monitor HDR na hostitelském počítači.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Streamování HDR není na tomto počítači podporováno.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>Povolit YUV 4:4:4 (experimentální)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Vhodné pro streamování plochy a her s množstvím textu, ale nedoporučuje se pro rychlé hry.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Odemknout limit datového toku (experimentální)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Odemkne extrémně vysoké datové toky pro hostitele Sunshine. Používejte pouze při streamování přes kabelovou síť LAN Ethernet.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Automaticky vyhledávat počítače v místní síti (doporučeno)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Automaticky zjišťovat blokovaná připojení (doporučeno)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Při streamování zobrazovat statistiky výkonu</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Během streamování zobrazuje informace o výkonu streamu v reálném čase.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>Během streamování je můžete kdykoli přepnout pomocí Ctrl+Alt+Shift+S nebo Select+L1+R1+X.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Překryv výkonu není na Steam Link ani Raspberry Pi podporován.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>Nedostupné</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Pokračovat ve hře</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Ukončit hru</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>Připravit VM pro připojení GPU</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>Připojit k VM</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Spustit hru</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Přímé spuštění</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Spustit tuto aplikaci ihned po výběru hostitele, bez mřížky aplikací.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Skrýt hru</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Skrýt tuto hru z mřížky aplikací. Ke skrytým hrám se dostanete kliknutím pravým tlačítkem na hostitele a volbou „%1“.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Zobrazit všechny aplikace</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Zastavit VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Vynutit zastavení VM</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>Vybraný VM již není k dispozici nebo se změnila jeho identita. Obnovte seznam VM a vyberte jej znovu.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>Operace s VM již probíhá.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Připraveno k připojení — předávání GPU je aktivní</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>Stav VM není k dispozici</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>Připravenost GPU neověřena</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU přiřazeno — čeká se na připojení hosta</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>Je nutná příprava GPU</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>VM není připravený k připojení</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>Nedostupné, dokud je aktivní předávání GPU</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>Online a připraveno ke spuštění</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>VM se spouští</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>Chyba VM</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>Připravenost GPU neověřena — vyberte pro kontrolu</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU přiřazeno — čeká se na Corvantis Host a proxy připojení</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM běží bez předávání GPU — vyberte pro přípravu</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>VM je zastavený; jeho výběrem se spustí</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>Nedostupné, dokud GPU používá VM</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>Čeká se na operaci VM</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>Aplikace běží · Lze pokračovat</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Připraveno ke spuštění</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Lze pokračovat · Předávání GPU aktivní</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Připraveno k připojení · Předávání GPU aktivní</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU přiřazeno · Čeká se na hosta</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>VM je zastavený</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>Vybraná aplikace již není k dispozici. Vyberte ji prosím znovu.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Spuštěná aplikace se změnila. Před dalším pokusem zkontrolujte seznam aplikací.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>Vybraná aplikace se změnila nebo již není připravena ke spuštění. Vyberte ji prosím znovu.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Zdá se, že tento počítač nemá žádné aplikace, nebo jsou některé aplikace skryté</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>VŠECHNY APLIKACE / VČETNĚ SKRYTÝCH</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>VAŠE APLIKACE A VIRTUÁLNÍ POČÍTAČE</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>Zobrazeno položek: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Opravdu chcete ukončit %1? Veškerý neuložený postup bude ztracen.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>Akce aplikace není k dispozici</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>Tato aplikace není VM a nelze ji spustit jako VM.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>Identita VM není k dispozici. Před zastavením obnovte seznam VM.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>Dialog restartu nelze otevřít. Aktualizujte nebo přeinstalujte Corvantis Client.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Adresa hostitele je neznámá. Obnovte hostitele a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Zastavit VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Vynutit zastavení VM</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>Připravit předávání GPU</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 běží bez předávaného GPU. Příprava restartuje VM a může přerušit stream z hostitele. Nejprve uložte svou práci. Pokračovat?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>Vynutit zastavení %1? Tento VM se okamžitě vypne bez řádného ukončení, jako při vytažení napájecího kabelu. Neuložená práce bude ztracena. Pokračovat?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>Zastavit %1? Neuložená práce v tomto VM může být ztracena.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>Chyba VM</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>Žádné uložené přihlašovací údaje</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>Pro tohoto hostitele nejsou uloženy žádné přihlašovací údaje Sunshine. Uložte uživatelské jméno a heslo pomocí volby Spravovat přihlašovací údaje v Nastavení a zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Nastavení zvuku</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Konfigurace zvuku</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Prostorový zvuk 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Prostorový zvuk 7.1</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Při streamování ztlumit reproduktory hostitelského počítače</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Aby se nastavení projevilo, musíte restartovat právě spuštěnou hru</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Ztlumit zvuk streamu, když Corvantis Client není aktivním oknem</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Ztlumí zvuk Corvantis Client, když ze streamu přepnete pomocí Alt+Tab nebo kliknete do jiného okna.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Automatické párování</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Přihlaste se, abyste mohli spustit a spárovat herní PC</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Uživatelské jméno nebo identifikátor</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Heslo nebo tajný token</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Zapamatovat přihlašovací údaje</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Spustit a spárovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>Herní PC</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Došlo k chybě – viz zprávu…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Zadejte uživatelské jméno i heslo.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Opakované přihlášení k Corvantis…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Ověření API (online ovládací panel)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Párovací údaje Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Ověření pro vypnutí</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Přihlašovací údaje uloženy pro %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>Spárováno, ale uložení %1 se nezdařilo. Zkontrolujte nastavení úložiště přihlašovacích údajů.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>Párování vypršelo, protože se hostitel Corvantis ještě spouštěl. Počkejte několik sekund a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>Herní PC je online – probíhá párování…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>Spárováno, ale přihlašovací údaje se nepodařilo uložit. Zkuste to znovu přes Spravovat přihlašovací údaje.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Vyžadovány přihlašovací údaje Corvantis – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Vyžadovány přihlašovací údaje Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Uživatelské jméno Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Heslo Corvantis</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>Základní nastavení</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Rozlišení a FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>Toto jsou pevné ruční hodnoty streamování. Zjištěné předvolby ukazují velikost každého monitoru v pixelech; neřídí se oknem. Pro automatické přizpůsobení na monitoru, kde spouštíte stream, použijte nabídku Nastavení displeje počítače.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>Příliš vysoké hodnoty pro váš počítač nebo síťové připojení mohou způsobit zpoždění, trhání nebo chyby. Podpora dekodéru se kontroluje na vybraném monitoru při spuštění streamu.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Nativní: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Nativní (bez výřezu): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Vlastní (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>Datový tok videa:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Datový tok videa: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Na pomalejších připojeních datový tok snižte. Zvýšením datového toku zlepšíte kvalitu obrazu.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>Použít výchozí (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Režim zobrazení</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Celá obrazovka obvykle poskytuje nejlepší výkon, ale okno bez okrajů může lépe fungovat s funkcemi jako macOS Spaces, Alt+Tab, nástroje pro snímky obrazovky, překryvy na obrazovce atd.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Okno bez okrajů</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>V okně</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(doporučeno)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Vypnutí V-Sync umožňuje latenci vykreslování pod jeden snímek, ale může způsobit viditelné trhání obrazu</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Časování snímků</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Časování snímků omezuje mikrotrhání zpožděním snímků, které dorazí příliš brzy</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Vlastní rozlišení nejsou v GeForce Experience oficiálně podporována, takže rozlišení displeje hostitele nebude nastaveno. Budete jej muset nastavit ručně ve hře.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Rozlišení, která klient nebo hostitelský počítač nepodporuje, mohou způsobit chyby streamování.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Zadejte vlastní rozlišení:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Zadejte vlastní snímkovou frekvenci:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Webové hry</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Připojit k hernímu PC</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>Tvrdě vypnout toto herní PC (vyžaduje potvrzení).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Zavřít toto oznámení.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>Zbývá %1 min %2 s</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>Spouštění na pozadí</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>Příprava na spuštění %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>Tento počítač byl odebrán. Vyberte počítač, který chcete znovu spustit.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 je připraven k připojení. Dohrajte, kdy se vám to hodí.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 již není online. Vraťte se na Herní PC a zkontrolujte jeho stav.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 je online, ale verze jeho streamovacího serveru není podporována.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 se spouští — mezitím si zahrajte webovou hru.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>Zadejte účet pro zapnutí, abyste mohli spustit %1.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 odpovídá. Kontrola streamovací služby…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>Sledování spouštění zastaveno. Před připojením zkontrolujte stav počítače.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>Příprava tvrdého vypnutí %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>Streamovací služba ještě není připravena. Zkontrolujte počítač a zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Kamera vypnuta.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>Vybraná kamera není k dispozici. Vyberte kameru v Nastavení.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>Nebyla nalezena žádná místní kamera.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Spouštění kamery…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>Tato kamera nenabízí vybrané rozlišení/snímkovou frekvenci. Vyberte podporovaný režim.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>Přístup ke kameře se nezdařil. Zkontrolujte oprávnění a zda ji nepoužívá jiná aplikace.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>Kamera byla odpojena nebo byl odebrán přístup.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>Kamera není k dispozici. Povolte předávání kamery na Linux Host a připojte se znovu.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>Tento hostitel nenabízí vybraný režim kamery.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 Přepínání přenosu kamery…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Kamera ZAP – %1x%2, až %3 FPS · %4 – Ctrl+Alt+Shift+B: vyp.</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>Snímání nebo nahrávání kamery přestalo postupovat.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>Relaci kamery nelze nakonfigurovat.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Výchozí kamera</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>Snímání kamery neodpovídá vybranému rozlišení nebo formátu.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>Snímek kamery překračuje limit vybraného režimu.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>Kódování kamery se nezdařilo.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Hardwarové kódování kamery se nezdařilo.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Neočekávaný výstup kodéru kamery.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>Komprimovanou kameru nelze spustit.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Předávání kamery (Linux Host)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Uložená kamera (obnovte pro zobrazení)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Výchozí kamera</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Obnovit kamery</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>Během streamu stiskněte Ctrl+Alt+Shift+B pro zapnutí nebo vypnutí kamery. Na začátku každé relace je vypnutá. Vyžaduje Qt 6.4+ Multimedia a nakonfigurovanou virtuální kameru na Linux Host. Používá stream H.264/H.265 kamery, pokud je k dispozici, jinak hardwarové H.264 a poté kompatibilní JPEG. Stav kamery ukazuje zvolenou cestu. Vyšší režimy vyžadují odpovídající schopnosti kamery a dostatečnou propustnost klienta, hostitele a sítě.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Rozlišení a snímková frekvence kamery</translation>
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
        <translation>Nedostupné</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>Před spuštěním této aplikace v režimu bare metal je nutné hostitele vypnout. Po vypnutí počkejte 6 minut, než hostitele Bare Metal znovu spustíte.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Pokračovat ve hře</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Ukončit hru</translation>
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
        <translation>Nelze se připojit k %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>Počítač %1 není spárovaný. Před načtením seznamu her otevřete Corvantis Client a spárujte jej.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Navazování spojení s počítačem...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Párování... Zadejte „%1“ na %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Párování bylo úspěšně dokončeno</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 je již spárován</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%1, PC na adrese %2, bylo spárováno jako samostatné PC: je to jiné PC než %3, který byl ponechán beze změny. Pokud %3 již neexistuje, odstraňte jej v Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Navazování spojení s počítačem...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Ukončování aplikace...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>Aplikaci %1 se nepodařilo najít</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Navazování spojení s počítačem...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Načítání seznamu aplikací...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Opravdu chcete ukončit %1? Veškerý neuložený postup bude ztracen.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>Počítač %1 není spárovaný. Před streamováním otevřete Corvantis Client a spárujte jej.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Ukončení aplikace se nezdařilo, důvod: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>Identita %1 se změnila: již nepředkládá certifikát, se kterým byl spárován. Pokud byl přeinstalován, spárujte jej znovu pomocí &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; a zadejte tento PIN na hostiteli; jinak jej odstraňte v Corvantis Client.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 na adrese %2 neodpovídá: PC na této adrese je %3, jiné PC ve vašem seznamu. Pokud %1 již neexistuje, odstraňte jej v Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 nyní odpovídá pod ID, kterým tento klient nemůže pojmenovat to, co o něm uchovává, proto byl jeho záznam ponechán beze změny.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>PC na adrese %1 odpovídá s identitou %2, jiného PC ve vašem seznamu, proto nebylo přidáno a %2 byl ponechán beze změny. Každé PC potřebuje vlastní identitu: zkontrolujte software hostitele na PC na adrese %1 a poté jej znovu spárujte.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 nyní odpovídá s identitou %2, jiného PC ve vašem seznamu, proto byly oba záznamy ponechány beze změny. Každé PC potřebuje vlastní identitu: zkontrolujte software hostitele na %1 a poté jej znovu spárujte.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>PC na adrese %1 odpovídá s identitou %2, ale je to jiné PC, proto z něj nebylo nic spárováno a %2 byl ponechán beze změny. Každé PC potřebuje vlastní identitu: zkontrolujte software hostitele na PC na adrese %1 a poté jej znovu spárujte.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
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
        <translation>Spárováno</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Nespárováno</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Název: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stav: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Aktivní adresa: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Místní adresa: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Vzdálená adresa: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Adresa IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Ruční adresa: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>Adresa MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Stav párování: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID spuštěné hry: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>Port HTTPS: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>Nelze zahájit vypnutí systému.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Neplatný výběr počítače.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>Tento počítač je momentálně offline.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>Vypnutí hostitele není pro tento počítač podporováno.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>Pro tento počítač není k dispozici žádná dosažitelná adresa.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Chybí certifikát hostitele. Nejprve se s tímto počítačem spárujte a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>Vypnutí hostitele vyžaduje uložené přihlašovací údaje Sunshine pro tento počítač. Uložte je přes Spravovat přihlašovací údaje a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>Vypnutí nebylo potvrzeno: %1 neodpověděl. Možná je již vypnutý nebo není z této sítě dosažitelný.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identita se změnila</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Konflikt identity</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Ukládání…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Zadejte celé číslo od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Opravdu chcete odebrat „%1“?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>Tento počítač je na adrese %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>Tento počítač již není k dispozici. Zrušte akci a vyberte jej znovu.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Zvolte nastavení displeje pro toto klientské zařízení a tento počítač. Automatické přizpůsobení používá obrazovku, na které spouštíte stream, při 60 Hz / 60 FPS. Kontroluje se znovu před každým streamem, nikdy během hraní.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>Toto je aplikace VM přes proxy. Chcete-li její displej přizpůsobit automaticky, spárujte se s vlastní položkou hostitele VM a použijte tam Nastavení displeje. Displej fyzického herního PC se nezmění. Pro toto připojení nastavte displej hosta a rozlišení klienta ručně.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>Aktuální monitor nelze identifikovat s nativním režimem pixelů. Zkontrolujte připojení displeje a zkuste znovu Automaticky, nebo zvolte Ručně.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>Ruční nastavení zachová rozlišení a FPS z nastavení klienta. Na hostiteli otevřete nastavení displeje operačního systému, vyberte streamovací displej (ve Windows VDD) a zvolte stejné rozlišení. Začněte s 60 Hz a 60 FPS. Tuto volbu můžete později změnit v nabídce Nastavení displeje počítače.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>Používají se vaše ruční nastavení streamování.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>Kontrola vybraného počítače před použitím %1 × %2 při 60 Hz…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>Hostitel nepodporuje rozlišení vaší obrazovky %1 × %2 při 60 Hz. Níže vyberte podporované rozlišení (nejprve nejbližší poměr stran), nebo nastavte obě strany ručně v nastavení displeje a nastavení klienta.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>Klient a hostitel sladěni na %1 × %2 při 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>Monitor klienta se změnil během čekání na požadavek hostitele. Režim hostitele se již mohl změnit. Zkontrolujte jej nebo zkuste znovu Automaticky pro monitor uvedený výše.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>Monitor klienta se změnil. Automatické přizpůsobení použije monitor uvedený výše; zkuste to znovu, aby se zkontrolovaly jeho podporované režimy.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>Je vyžadováno spárované připojení k hostiteli s ověřeným certifikátem. Před použitím automatického přizpůsobení se s tímto počítačem spárujte.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>Použití a ověření režimu displeje hostitele…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>Kontrola podporovaných režimů na vybraném displeji hostitele…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>Změna displeje nebyla potvrzena. Možná již byla použita. Před opakováním zkontrolujte nastavení displeje hostitele, nebo pokračujte s ručním nastavením klienta.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Tento hostitel neposkytl ověřený seznam režimů displeje. Aktualizujte na hostitele s podporou přizpůsobení displeje, nebo použijte ruční nastavení: vyberte streamovací displej v nastavení displeje hostitele a poté nastavte stejné rozlišení a 60 FPS v nastavení klienta.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Tento hostitel neposkytl kompatibilní seznam režimů displeje. Aktualizujte hostitele na verzi s podporou přizpůsobení displeje, nebo použijte ruční nastavení: vyberte streamovací displej v nastavení displeje hostitele a poté nastavte stejné rozlišení a 60 FPS v nastavení klienta.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>Odpověď displeje neodpovídá vybranému hostiteli. Žádný stream se automaticky nespustí.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>Hostitel nemohl tento displej přizpůsobit. Použijte ruční nastavení nebo to zkuste znovu, až bude nečinný.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>Automatické ovládání displeje není k dispozici. Nastavte displej hostitele a rozlišení klienta ručně.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>Hostitel vrátil neúplné identifikační údaje displeje. Použijte ruční nastavení.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>Hostitel nepotvrdil požadované rozlišení a obnovovací frekvenci. Zkontrolujte jeho nastavení displeje ručně.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>Hostitel vrátil neplatný seznam režimů.</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2 při 60 Hz</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>Nastavení displeje</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>Monitor %1: %2 × %3 nativních pixelů. Automatické výchozí: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>Monitor %1: nativní režim pixelů není k dispozici. Použijte ruční nastavení nebo to zkuste znovu po kontrole připojení displeje.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Zapamatovat pro tuto obrazovku a počítač</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>Displej hostitele může krátce zčernat. Zrušení nyní nemůže vrátit změnu režimu, kterou hostitel již přijal.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Automatické přizpůsobení (doporučeno)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Ruční nastavení</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>Použít vybrané podporované rozlišení</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Použít ruční nastavení pro tento počítač</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Zkusit automatické přizpůsobení znovu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>Místní stav stahování nelze vymazat; nejprve obnovte přístup k cílové složce.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>Uloženou historii přenosů nelze vymazat.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Limit fronty přenosů</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>Žádná neaktivní historie k vymazání. Probíhající a čekající přenosy zůstávají.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>Požadavek na vymazání historie nelze uložit. Před vymazáním obnovte přístup k úložišti klienta.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>Vymazáno neaktivních položek: %1. Probíhající a čekající přenosy pokračují; dokončené soubory zůstávají.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>Přehled: nové soubory %1, ponechat obě kopie %2, přeskočení %3, nahrazení %4, složky %5.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>Identita hostitele nebo párování se změnily. Vyberte znovu požadovaného hostitele.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Klient ukončen. Zachované relace hostitele automaticky vyprší.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Byl dosažen limit fronty přenosů. Před přidáním dalších vymažte dokončené položky.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>Vybraný hostitel není dostupný nebo již není spárovaný.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>Vybraný hostitel se změnil během udělování přístupu k souborům. Vyberte jej znovu.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Výběr souborů</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>Hostitel není dostupný nebo není spárovaný.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>Čtení povolené složky hostitele…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>Identita hostitele se změnila; před stažením obnovte.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Vyberte existující místní cílovou složku.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>Položky: %1. Vynecháno nepodporovaných položek: %2.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>Zobrazuje se stránka položek; pokračujte tlačítkem Další.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>Identita hostitele se změnila během výběru složky.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>Složka je neúplná nebo překračuje limity; vyberte podporované soubory jednotlivě.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Neplatný nebo nepřenositelný manifest složky hostitele.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>Úplný plán stahování nelze uložit. Obnovte úložiště a restartujte klienta.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Stahování složek zařazeno do fronty.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>Čekání na zrušení zachovaných dat hostitele…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Zrušeno místně. Nepotvrzená relace hostitele automaticky vyprší.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>Pozastaveno před nahráním.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>Opakování čekajícího zrušení…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>Čekání na obnovení…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>Nelze obnovit: hostitel není dostupný nebo se změnilo párování.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>Identita hostitele se změnila; obnovte soubory hostitele.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>Nelze opakovat: hostitel není dostupný nebo se změnilo párování. Vyberte znovu požadovaného hostitele.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>Umístění zdroje aktualizováno. Obnovení ověří původní obsah.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>Přístup ke složce aktualizován. Obnovení ověří dříve zahájené soubory.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>Přístup k cílové složce aktualizován. Před pokračováním obnovení ověří původní dočasnou složku, vlastnictví adresáře a obsah.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>Stav obnovy přenosu nelze uložit. Obnovte místní úložiště a oprávnění a poté restartujte klienta.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>Adresář historie přenosů nelze vytvořit.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>Historii přenosů nelze uzamknout; možná ji používá jiný klient.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>Zámek historie přenosů nelze otevřít.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>Čekající vyčištění historie nelze přečíst.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Neplatné čekající vyčištění historie; zachovejte jeho data pro obnovu.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Neplatná identita vymazaného přenosu.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>Plán složky nelze obnovit.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Neplatný uložený plán složky.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Neplatná identita plánu složky.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>Plán složky nelze obnovit.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>Obnovený plán složky nelze potvrdit.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>Uložená fronta přenosů překračuje svůj limit.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>Zrušení bylo přerušeno. Obnovení zopakuje zrušení, ne nahrávání.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>Není známo, zda bylo předchozí nahrávání dokončeno. Před opakováním zkontrolujte cíl.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Přenos obnoven. Pokračujte pro kontrolu přístupu k hostiteli a zdroji.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>Složka obsahuje nepodporované nebo rezervované názvy souborů.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>Složky obsahující odkazy nebo speciální soubory nejsou podporovány.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>Složka překračuje limit 4096 položek, 32 úrovní nebo délky cesty.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Byl dosažen limit fronty přenosů.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>Úplný plán složky nelze uložit. Žádná data složky nebyla odeslána.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>Ukládání plánu složky nelze dokončit.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>Tato složka je příliš velká na přenos najednou: jejích %1 položek zabere víc než %2 MiB, které klient dokáže zaznamenat pro jednu složku. Přeneste její podsložky jednu po druhé.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>Přenos je příliš velký na uložení a po restartu nebude obnoven.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Některé uložené přenosy nelze přečíst, a proto nejsou zobrazeny.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Obnoveno ověřené místní dokončení.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Stahování zrušeno.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Místní složka vytvořena.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>Existující místní soubor přeskočen.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>Příprava neměnného snímku hostitele ke stažení…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>Staženo, kontrolní součet ověřen.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>Snímek ke stažení vypršel nebo byl uvolněn. Obnovte soubory hostitele a vyberte nové stahování.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>Identita snímku ke stažení se změnila.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Neplatný blok stahování.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>Přijímání ověřeného snímku…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>Stahování již bylo dokončeno a ověřeno.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Klient ukončen. Zachované relace hostitele automaticky vyprší.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Nahrávání…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>Nahrávání na starší hostitel; ověření úložiště není k dispozici.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>Hostitel ukládá a ověřuje soubor…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>Přenos vypršel bez síťového postupu.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>Certifikát hostitele se změnil. Zkontrolujte hostitele a znovu jej spárujte.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>Odpověď hostitele je příliš velká.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>Pozastaveno. Obnovení zkontroluje offset přijatý hostitelem.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Zrušeno místně; zrušení na hostiteli nelze ověřit.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Zastaveno místně; zrušení na hostiteli nelze ověřit. Zachovaná data vyprší.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>Zrušeno. Hostitel již možná tento soubor uložil; před opakováním to zkontrolujte.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Zrušeno.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>Nelze navázat připnuté připojení k hostiteli. Zkontrolujte konektivitu a párování.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>Stav obnovy přenosu nelze uložit. Před obnovením obnovte místní úložiště a restartujte klienta.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Zrušeno místně. Nepotvrzená data hostitele vyprší.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>Soubor překračuje přesný rozsah čítače bajtů protokolu.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>Kontrola zachovaného přenosu na hostiteli…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>Vybranou složku nelze přečíst.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>Vybraný běžný soubor nelze přečíst.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>Kontrola nastavení nahrávání na hostiteli…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>Nahrávání složek vyžaduje aktualizovaného hostitele.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>Hostitel již tuto relaci přenosu nepodporuje. Před novým zahájením zkontrolujte cíl.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Složka nastavená hostitelem (starší hostitel)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>Příprava kontrolního součtu souboru…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>Hostitel požadavek odmítl (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>Nahrávání se nezdařilo (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>Hostitel nevrátil platné nastavení nahrávání. Zkontrolujte párování a aktualizujte hostitele.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>Přenos souborů je na hostiteli zakázán. Povolte jej ve webovém rozhraní a restartujte.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>Soubor překračuje limit velikosti nahrávání hostitele (%1 MiB).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>Kontrola nahrávání a řešení konfliktů vyžadují aktualizovaného hostitele.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Neplatná velikost bloku hostitele.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>Čtení zdrojového souboru se nezdařilo.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>Zdrojový soubor se během přípravy nahrávání zvětšil.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>Zdrojový soubor se během přípravy nahrávání změnil. Po jeho uložení to zkuste znovu.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>Obsah zdroje se změnil. Pro pokračování obnovte původní soubor, nebo tento přenos zrušte a vyberte jej znovu.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>Kontrola: %1. Čeká se na vaše schválení.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>Nahrávání nelze zkontrolovat: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>Relace přenosu vypršela nebo byl hostitel restartován. Před opakováním jako nové nahrávání zkontrolujte cíl.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Neplatná odpověď relace přenosu. Pokračujte pro kontrolu stavu hostitele.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>Metadata složky hostitele neodpovídají vybrané položce.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>Metadata přenosu na hostiteli neodpovídají zdroji. Další data nebyla odeslána.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>Zrušeno; hostitel odstranil nedokončené nahrávání.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>Existující soubor přeskočen; nic nebylo nahrazeno.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>Hostitel nevrátil název uloženého souboru.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>Složka vytvořena a zaznamenána na hostiteli.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Nahráno, kontrolní součet ověřen. Hostitel potvrdil dokončení.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>Přenos na hostiteli: %1. Opakování zahájí nové nahrávání.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>Neočekávaný stav relace hostitele. Pokračujte pro kontrolu stavu.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Neplatný offset přenosu na hostiteli.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>Hostitel nepotvrdil celý blok. Pokračujte pro kontrolu stavu.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Před obnovením obnovte původní zdrojový soubor.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>Ověřování původního zdroje před obnovením…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Zastaveno místně; zrušení na hostiteli nebylo potvrzeno. Jeho zachovaná relace vyprší.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Přenos přerušen: %1. Obnovení nejprve zkontroluje stav hostitele.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>Zdroj se změnil nebo již není čitelný. Před obnovením obnovte původní soubor.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>Zdrojový soubor nelze přečíst. Před obnovením obnovte přístup.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>Hostitel nahrávání odmítl.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>Hostitel nepotvrdil úplné nahrání. Před opakováním zkontrolujte cíl.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>Kontrolní součet hostitele nesouhlasí. Před opakováním zkontrolujte cíl a zdroj.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Nahráno, kontrolní součet ověřen.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Nahráno. Starší hostitel neověřuje uložený obsah; pro ověření aktualizujte hostitele.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> Hostitel již možná soubor uložil; před opakováním to zkontrolujte.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>odpověď hostitele nebyla platná</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>Tento hostitel nenabízí přenos souborů. Potřebuje Corvantis Host s přenosem souborů povoleným ve webovém rozhraní.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>hostitel neuvedl důvod</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Webové hry</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Zahrajte si jednoduché hry, zatímco se váš počítač spouští nebo dokončuje obnovu GPU.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>Webové hry nejsou k dispozici</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>Hledáme vaši další hru</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>Načítání knihovny her…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>WEBOVÁ HRA</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Hrát</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>Běží na tomto zařízení</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>Webový renderer se zastavil. Otevřete hru znovu a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Zahrajte si hru, zatímco čekáte</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>Tato hra má neplatnou nebo chybějící adresu.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Webový engine není nainstalován. Vyberte způsob instalace:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Tato verze Corvantis Client neobsahuje podporu her.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Instalace...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Nainstalovat správcem balíčků</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>Instalace... (může být požadováno heslo)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Stahování...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Stáhnout běhové prostředí (automaticky)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>Stahování běhového prostředí pro hry...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>Dostupné hry: %1</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Zavřít hru</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>Tuto hru se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>Načítání hry…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>Tuto hru se nepodařilo načíst</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Zpět na hry</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Mapování gamepadu</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Nastavení gamepadu</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Prohodit tlačítka A/B a X/Y gamepadu</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Přepne gamepady na rozložení tlačítek ve stylu Nintendo</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Gamepad č. 1 vždy připojen</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Vynutí, aby jeden gamepad zůstal vždy připojen k hostiteli, i když k tomuto počítači žádný gamepad připojen není.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Tuto volbu zapněte jen při streamování hry, která nepodporuje připojení gamepadů po spuštění.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>Ovládání myši gamepadem podržením tlačítka „Start“</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Zpracovávat vstup gamepadu, když je Corvantis Client na pozadí</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Umožňuje Corvantis Client zachytávat vstup gamepadu, i když jeho okno není aktivní</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Předávat joysticky a volanty (náhled)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Standardní silová zpětná vazba joysticku/volantu</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Mapovat samostatné posuvné pedály na brzdu a plyn</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>Pro osy pedálů DirectInput Slider 0/1: mapuje Slider 0 na Linux ABS_BRAKE a Slider 1 na Linux ABS_GAS. Zapněte, pokud se samostatné pedály PXN zobrazují jako posuvníky. Po změně tohoto nastavení spusťte nový stream.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>Vyžaduje odpovídající Linux Host. Platí pro příští stream. Osy a tlačítka přiřaďte ve hře. Kompatibilita hardwaru se stále testuje. Diagnostika níže uchovává poslední vzorek streamu.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Diagnostika joysticků a volantů</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>Exportovat diagnostiku zařízení</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Webové hry</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Vyberte rychlou hru — váš počítač se dál spouští na pozadí.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>Ukázka náročná na GPU</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>Tato ukázka WebGL/WebGPU běží na GPU tohoto počítače. Může vyžadovat výkonné GPU a na vašem místním zařízení může běžet špatně — nebo vůbec.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>Pro nejlepší zážitek nainstalujte Corvantis Client na herní PC, spusťte webovou hru tam a streamujte herní PC do tohoto zařízení.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Pokračovat na tomto zařízení</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>Tvrdě vypnout toto herní PC?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>Tvrdé vypnutí PC</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>Tato položka není přímé PC Bare Metal s ovládáním napájení od poskytovatele. Nebyl odeslán žádný příkaz.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>Vybraný počítač byl odebrán nebo se změnily jeho údaje pro ovládání napájení. Nebyl odeslán žádný příkaz.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>PC: %1
Adresa: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>Tvrdé vypnutí okamžitě odpojí napájení celého herního PC Bare Metal včetně běžících VM. Neuložená práce bude ztracena a může dojít k poškození souborového nebo operačního systému.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>Pokud je to možné, použijte běžné Vypnout PC. Tvrdé vypnutí může být nutné, pokud se spouštění zaseklo před dokončením načítání operačního systému.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>Zadejte účet ovládacího panelu tohoto počítače pro odeslání potvrzeného tvrdého vypnutí. Jsou to stejné údaje, jaké se používají ke spuštění herního PC.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>Odesílání tvrdého vypnutí… Čeká se na potvrzení poskytovatele.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>Ověřování a kontrola vybraného PC Bare Metal…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Uživatelské jméno ovládacího panelu</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Heslo ovládacího panelu</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Tvrdé vypnutí</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Pokračovat ve spouštění</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>Neplatný počítač nebo zabezpečená adresa ovládání napájení. Nebyl odeslán žádný příkaz.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Tvrdé vypnutí zrušeno. Nebyl odeslán žádný příkaz. Počítač se možná stále spouští.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>Odpověď ovládání napájení byla příliš velká. Zkontrolujte stav napájení počítače v ovládacím panelu.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>chyba sítě nebo TLS</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>Tvrdé vypnutí nebylo potvrzeno (%1). Počítač se přesto může vypnout. Před opakováním zkontrolujte ovládací panel.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Přihlášení k ovládání napájení se nezdařilo (%1). Zkontrolujte přihlašovací údaje ovládacího panelu. Nebyl odeslán žádný příkaz.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>Přihlášení k ovládání napájení nebylo přijato. Nebyl odeslán žádný příkaz.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>Tento účet neidentifikoval právě jedno PC Bare Metal odpovídající vybrané adrese a ID systému. Nebyl odeslán žádný příkaz. Zkontrolujte veřejnou adresu počítače a účet ovládacího panelu.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>Požadavek na tvrdé vypnutí přijat. To nepotvrzuje, že je počítač vypnutý. Před dalším spuštěním zkontrolujte ovládací panel.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>Poskytovatel tvrdé vypnutí nepotvrdil. Před opakováním zkontrolujte stav napájení počítače v ovládacím panelu.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>Nebylo přijato žádné potvrzení. Počítač se přesto může vypnout. Před dalším pokusem zkontrolujte ovládací panel.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>Ověření ovládání napájení vypršelo. Příkaz k tvrdému vypnutí nebyl odeslán.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Webové hry</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> je online — kliknutím na PC se připojíte</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Nastavení hostitele</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Optimalizovat nastavení her pro streamování</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Po ukončení streamu ukončit aplikaci na hostitelském počítači</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Po ukončení streamu se zavře streamovaná aplikace nebo hra. Přijdete o veškerý neuložený postup!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>Vypnout PC</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>Vypnout %1? Ukončí se tím všechny aktivní streamy na tomto počítači.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>Vypnout tento počítač? Ukončí se tím všechny aktivní streamy.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>Odesílání požadavku na vypnutí do %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>Odesílání požadavku na vypnutí…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>Vypínání</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Vypnutí vyžádáno</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Příkaz k vypnutí přijat.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Vypnutí nepotvrzeno</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>Vypnutí se nezdařilo</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Zahájení vypnutí systému se nezdařilo.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>Není k dispozici žádný nedávno aktivní hostitel k vypnutí</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>Vypnutí hostitele není pro aktivní relaci podporováno</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>Vypnutí hostitele vyžaduje uložené přihlašovací údaje Sunshine pro tento počítač. Uložte je v nastavení hostitele a zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Přihlašovací údaje Sunshine nelze uložit. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Příkaz k vypnutí přijat. Zavření za 3 sekundy...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>Zahájení vypnutí systému se nezdařilo. Zkontrolujte oprávnění hostitele a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Vypnout hostitele</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>Nechat běžet</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Ukončit Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Jste připojeni k %1 (%2). Chcete před ukončením Corvantis vypnout hostitele?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Jste připojeni k %1. Chcete před ukončením Corvantis vypnout hostitele?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Jste připojeni k hostiteli %1. Chcete před ukončením Corvantis vypnout hostitele?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Chcete před ukončením Corvantis vypnout hostitele?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Zadejte uživatelské jméno i heslo.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Dokud hostitele nevypnete, čas relace běží a účtování zůstává aktivní.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>Odesílání požadavku na vypnutí...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Aktualizovat přihlašovací údaje</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>Přihlašovací údaje Sunshine byly pro toto vypnutí použity, ale nepodařilo se je uložit pro příště.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Nastavení vstupu</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Pro Ctrl+Alt+Shift+V použít nativní schránku hostitele</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Doporučeno pro desktopové aplikace. Starší hostitelé používají starší textový vstup. Vypnutím této volby vynutíte starší textový vstup i na novějším hostiteli.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Akce vložení na hostiteli</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (terminály)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Optimalizovat myš pro vzdálenou plochu místo her</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Umožňuje plynulé ovládání myši bez zachytávání kurzoru klienta. Ideální pro vzdálenou plochu, ale ve většině her nebude fungovat.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Během streamování to můžete přepnout pomocí Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>POZNÁMKA: Kvůli chybě v GeForce Experience nemusí tato volba fungovat správně, pokud má hostitelský počítač více monitorů.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Zachytávat systémové klávesové zkratky</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Umožňuje zachytávat systémové klávesové zkratky jako Alt+Tab, které by během streamování normálně zpracoval operační systém klienta.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>POZNÁMKA: Některé klávesové zkratky, například Ctrl+Alt+Del ve Windows, nemůže zachytit žádná aplikace, ani Corvantis Client.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>na celé obrazovce</translation>
    </message>
    <message>
        <source>always</source>
        <translation>vždy</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Použít dotykovou obrazovku jako virtuální touchpad</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Je-li zaškrtnuto, dotyková obrazovka funguje jako touchpad. Není-li, dotyková obrazovka přímo ovládá ukazatel myši.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Prohodit levé a pravé tlačítko myši</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Obrátit směr posouvání myší</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>V okně</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Nastavení rozhraní</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Motiv rozhraní</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasický</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderní</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Pro použití vybraného motivu restartujte Corvantis Client.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>Klasický je původní rozhraní. Moderní používá přehled v barvách námořnické modři a máty. Změna motivu se projeví po restartu.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>Režim zobrazení rozhraní</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximalizováno</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Zobrazovat upozornění na kvalitu připojení</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Po kliknutí na PC nabídnout párování pomocí údajů</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>Je-li zapnuto, kliknutí na nespárovaný počítač otevře dialog s volbou PIN nebo uživatelské jméno/heslo.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Zobrazovat upozornění na konfiguraci</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Integrace Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Aktualizuje váš stav na Discordu o název streamované hry.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Při streamování nenechat displej usnout</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Brání spuštění spořiče obrazovky nebo uspání displeje během streamování.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Nastavit heslo místního šifrování</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>Vytvořte heslo místního šifrování pro bezpečné uložení přihlašovacích údajů API v tomto zařízení. Nejde o heslo k vašemu účtu.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Zadejte heslo šifrování</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Potvrďte heslo šifrování</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Zapamatovat v tomto zařízení</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>Adresář neexistuje: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>Přihlašování a připojování…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Spravovat přihlašovací údaje – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Spravovat přihlašovací údaje</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Nenastaveno</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Uzamčeno</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>Uživatelské jméno a heslo jsou povinné.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Chybí identifikátor hostitele.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>K uložení přihlašovacích údajů je nutné heslo šifrování.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>Uložení přihlašovacích údajů se nezdařilo.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>Přihlašovací údaje nelze vymazat.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Vymazáno</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Ověření API (online ovládací panel)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Párovací údaje Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Ověření pro vypnutí</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>Výchozí systémové</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (chybí)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Mikrofon (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Povolit mikrofon (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>Platí pro všechny hostitele.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Zastavit test mikrofonu</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Test mikrofonu</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>Test mikrofonu nelze spustit.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Pokročilá nastavení mikrofonu</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus spuštěn.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobus nenalezen. Nainstalujte jej nebo jej umístěte vedle Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>Počítač se spouští — zbývá %1 min %2 s</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>Příprava virtuálního počítače</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>Obnovení grafiky plochy</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>Virtuální počítač potřebuje výhradní přístup ke grafické kartě. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>Grafická karta se vrací ploše. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>Počítač se restartuje — potrvá to asi %1 minut.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>Příprava restartu %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Restart přijat — aplikace se spustí automaticky</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>Příprava restartu...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>Počítač se spouští — aplikace se spustí automaticky</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Restart dokončen — počítač se spouští</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>Přepínání grafického režimu — zbývá %1 min %2 s</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>Počítač se nyní spouští. Jakmile bude znovu online, aplikace se spustí automaticky.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>Počítač je vypnutý a chladne. Nechte toto okno otevřené — hra se spustí automaticky.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>Zrušit restart?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>Počítač je už vypnutý. Pokud teď zrušíte, budete ho muset restartovat ručně. Opravdu?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>Zrušit restart</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>Žádné aktivní přenosy</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>Čekající: %1</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Čeká na kontrolu</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>Pozastaveno nebo přerušeno: %1</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Nedávná aktivita</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Přenosy</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>Zobrazit průběh  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Zobrazit přenosy  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>Selhalo: %1</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>VIRTUÁLNÍ POČÍTAČ</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>PLOCHA</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>APLIKACE</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nedostupné</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>Připravit VM</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Skryto</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Další akce pro %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>KONTROLA</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>KOMPATIBILITA</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>NUTNÉ SPÁROVÁNÍ</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>Kontrola dostupnosti tohoto počítače</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Offline · K dispozici jsou možnosti napájení a připojení</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>Verze hostitele není tímto klientem podporována</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>Pro připojení tento počítač spárujte</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Spárováno a dostupné · Běží aplikace</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Spárováno a dostupné</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>Kontrola stavu…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Problém s kompatibilitou</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Nutné spárování</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>Online · Spárováno</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>POSLEDNÍ RELACE: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>POSLEDNÍ RELACE: Připojeno</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>V tomto zařízení není zaznamenána žádná relace streamování</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Další akce pro %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>NAPOSLEDY POUŽITÉ PC</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>VAŠE HERNÍ PC</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Nastavení displeje</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Možnosti PC</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>KONFLIKT IDENTITY</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Odpovídá jako jiné PC ve vašem seznamu</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Již neodpovídá se svým certifikátem</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>IDENTITA SE ZMĚNILA</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>VAŠE POČÍTAČE</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Přidejte své herní PC</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Přihlaste se k Halvenor nebo se připojte k vlastnímu hostiteli.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Přidat herní PC</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>Kontrola…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>Zkontrolovat kompatibilitu</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>Otevřít PC  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>Spárovat PC</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>Spustit PC</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Možnosti PC</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Odeslat soubor…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Procházet soubory hostitele…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Herní PC</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Nápověda a podpora</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Zákaznický portál</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Webové hry</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Přenosy</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>Čekající: %1</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nenastaveno</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Snímková frekvence</translation>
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
        <translation>Datový tok</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>ULOŽENÉ PŘEDVOLBY</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Nastavení streamu</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Uložená nastavení pro příští stream</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Předvolby streamu</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Upravit předvolby  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client testuje vaše síťové připojení, aby zjistil, zda nejsou blokovány potřebné porty.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Může to trvat několik sekund…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Test sítě nebylo možné provést, protože z tohoto počítače není dosažitelný žádný ze serverů pro testování připojení Corvantis Client. Zkontrolujte připojení k internetu nebo to zkuste později.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Zdá se, že tato síť Corvantis Client neblokuje. Pokud máte stále potíže s připojením, zkontrolujte nastavení brány firewall na počítači.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Pokud se pokoušíte streamovat přes internet, nainstalujte na herní PC Internet Hosting Tool a spusťte přiložený Internet Streaming Tester, který zkontroluje internetové připojení herního PC.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Zdá se, že aktuální síťové připojení vašeho počítače blokuje Corvantis Client. Streamování přes internet nemusí v této síti fungovat.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Byly blokovány tyto síťové porty:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>Hostitel nemá připnutý certifikát. Před vypnutím se s ním spárujte.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Neočekávaná odpověď Sunshine při požadavku na vypnutí.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine je nedostupný; předpokládá se, že hostitel je již offline. Zavření za 3 sekundy...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>Požadavek na vypnutí vypršel. Hostitel je možná již offline. Zavření za 3 sekundy...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Ověření u Sunshine se nezdařilo. Zkontrolujte přihlašovací údaje a oprávnění hostitele.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Příkaz k vypnutí přijat.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Zahájení vypnutí systému se nezdařilo.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>Identita hostitele se změnila: již nepředkládá certifikát, se kterým byl spárován. Spárujte jej znovu pomocí PIN, nebo jej odstraňte.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>Pro tohoto hostitele není připnut žádný certifikát. Nejprve se s ním spárujte.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Párování zrušeno</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Chybí zařízení pro záznam zvuku. Tuto chybu by měla vyřešit přeinstalace GeForce Experience.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>Odpověď hostitele je větší než %1 MiB.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>Hostitel odpověděl přesměrováním (HTTP %1), které se nesleduje.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>Spárovat s %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Přihlásit a připojit</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>Spárovat pomocí PIN (klasicky)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>Zahájit párování pomocí PIN</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>Stav PC: %1</translation>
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
        <translation>Spustit herní PC</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>Vypnout PC</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Zobrazit všechny aplikace</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Odeslat soubor…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Procházet soubory hostitele…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Nastavení displeje…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Test sítě</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Přejmenovat PC</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Smazat PC</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Zobrazit podrobnosti</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Spravovat přihlašovací údaje</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Spárovat pomocí jména a hesla</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>Tvrdé vypnutí PC…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Vymazat uložené přihlašovací údaje</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identita se změnila</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>Znovu spárovat pomocí PIN</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Konflikt identity</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>Přetáhněte soubory nebo složky k nahrání</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Herní PC</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>Vybraný hostitel již není k dispozici.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Verze GeForce Experience na %1 není tímto sestavením Corvantis Client podporována. Pro streamování z %1 musíte Corvantis Client aktualizovat.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>Kontrola stavu hostitele</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>Online a připraveno ke streamování</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>Online, nutné spárování</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>Herní PC</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>K zadanému počítači se nelze připojit.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Internetové připojení tohoto počítače blokuje Corvantis Client. Streamování přes internet nemusí v této síti fungovat.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Možná řešení najdete po kliknutí na tlačítko Nápověda.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Hledání kompatibilních hostitelů v místní síti...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>Chcete-li se připojit k hernímu PC, klikněte na symbol „+“ nahoře.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Zadejte %1 na hostitelském počítači. Toto okno se po dokončení párování zavře.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Pokud na hostitelském počítači běží Corvantis, zadejte PIN ve webovém rozhraní Corvantis.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Simulovaná chyba</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>Aplikace na %1 se nepodařilo otevřít. Zkuste to znovu; pokud potíže přetrvají, restartujte Corvantis Client.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>Na adrese %1 neodpověděl žádný herní počítač.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 již není spárován s tímto počítačem. Spárujte jej znovu, abyste mohli otevřít jeho aplikace.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>Spojení s %1 bylo ztraceno. Zkontrolujte, zda je zapnutý a připojený k síti, a pak jej otevřete znovu.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Připojování k %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Odpovídá jako jiné PC ve vašem seznamu</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 je adresa %2, který již nepředkládá certifikát, se kterým byl spárován. Pokud byl %2 přeinstalován, spárujte jej znovu pomocí PIN na jeho kartě. Pokud nyní tuto adresu má jiné PC, smažte kartu %2 a přidejte adresu znovu.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Již neodpovídá se svým certifikátem</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>Párování se nezdařilo: neplatné uživatelské jméno nebo heslo. Zkontrolujte přihlašovací údaje a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>Párování se nezdařilo (HTTP %1). Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience vrátil chybu: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>Párování se nezdařilo. Zkuste to znovu, až bude hostitel připraven.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>Tento hostitel Sunshine nepodporuje ověření uživatelským jménem a heslem. Povolte &apos;AuthMethod = SQLITE&apos; v konfiguraci Sunshine na hostiteli, nebo použijte ruční párování.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>Párování se nezdařilo: hostitel není dosažitelný. Zkontrolujte síťové připojení a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>Párování se nezdařilo: Sunshine se stále spouští. Počkejte několik sekund a zkuste to znovu.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (chyba %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>PIN z počítače nesouhlasí. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Nelze párovat, dokud na hostitelském počítači běží předchozí relace. Ukončete spuštěné hry nebo hostitelský počítač restartujte a poté zkuste párování znovu.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Párování se nezdařilo. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Již probíhá jiný pokus o párování.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Spuštěná aplikace se změnila. Před dalším pokusem zkontrolujte seznam aplikací.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Spuštěnou hru nespustil tento počítač. Hru musíte ukončit ručně na hostitelském počítači nebo použít zařízení, které ji původně spustilo.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>Ukončení spuštěné aplikace se nezdařilo. Zkuste to prosím znovu.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>Výběr souborů není k dispozici.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>Výběr souborů selhal: nadřazené okno není k dispozici.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>Výběr souborů selhal: nelze čekat na odpověď portálu.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>Výběr souborů selhal: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>Výběr souborů selhal: neplatná odpověď portálu.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>Systémový výběr souborů nemohl požadavek dokončit.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>Systémový výběr souborů vrátil příliš mnoho souborů.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>Výběr souborů selhal: nebyl vybrán žádný soubor.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>Systémový výběr souborů vrátil nemístní soubor. Vyberte místní soubor nebo připojenou složku.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>Systémový výběr souborů vrátil neplatnou místní cestu.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Neplatný token portálu pro přetažené soubory.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>K přetaženým souborům nelze přistupovat: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Neplatný seznam přetažených souborů.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>Portál vrátil nemístní cestu k souboru.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Před spuštěním počítače počkejte na dokončení požadavku na tvrdé vypnutí.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>Spouštění… zbývá 5 min 30 s</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>Spouštění… zbývá %1 min %2 s</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Požadavek na zapnutí přijat</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Účet pro automatické párování</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>Uživatelské jméno API</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>Heslo API</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Přihlašovací údaje Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Uživatelské jméno Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Heslo Corvantis</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Znovu se přihlásit k Corvantis</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>Přihlašovací údaje nelze uložit. Přihlášení může pokračovat, ale po restartu klienta je budete muset zadat znovu.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Vzdálené zapnutí (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Povolit vzdálené zapnutí</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Po automatickém párování otevřít aplikace</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>Spuštění uloženého herního PC zobrazí oznámení Připraveno k připojení, takže webové hry nejsou přerušeny.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Zaznamenávat diagnostiku vzdáleného zapnutí (anonymizovaně)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>Nastavení jednotlivých hostitelů (ID VM, režim, bare metal) konfiguruje automaticky vaše služba nebo pokročilé nástroje.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Ve výchozím stavu zobrazovat překryv denního využití</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>Při každém spuštění streamu automaticky zobrazit zbývající čas denního přídělu Corvantis.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>Kdykoli jej můžete přepnout pomocí Ctrl+Alt+Shift+Y.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>Komprimované snímání kamery zastaveno. Opakování použije dekódovanou cestu snímání.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Neplatné potvrzení kamery od hostitele.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>Nahrávání kamery se nezdařilo. Zkontrolujte nastavení kamery na Linux Host a připojení.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>Kameru hostitele používá jiná relace.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>Kamera hostitele není k dispozici. Zkontrolujte v4l2loopback a oprávnění a zavřete aplikace, které drží starý formát kamery.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>Překročena kapacita nahrávání kamery.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>Nahrávání kamery se nezdařilo.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>Hardwarová příprava snímku kamery se nezdařila.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>Hardwarové nahrávání kamery se nezdařilo.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Hardwarové kódování kamery se nezdařilo.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Neplatný výstup hardwarové kamery.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Neplatná konfigurace hardwarové kamery.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Neplatné sady parametrů hardwarové kamery.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>Hardwarový kodér neposkytl podporovaný stream kamery Annex-B.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>Výstup hardwarové kamery překročil svou omezenou frontu.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>Přenos schránky nebyl dokončen. Vložení nebylo odesláno; zkuste to znovu, až bude hostitel připraven.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>Hostitel tento přenos schránky odmítl. Vložení nebylo odesláno.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>Schránka plochy hostitele není k dispozici. Zkontrolujte relaci plochy a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>Nativní přístup ke schránce není v této relaci hostitele k dispozici. Starší textový vstup lze vybrat v nastavení vstupu.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Přenos schránky zrušen.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>Přenos schránky vyžaduje spárované zabezpečené připojení k hostiteli.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>Text ve schránce je neplatný nebo překračuje 1 MiB.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>Potvrzení schránky od hostitele bylo neplatné. Vložení nebylo odesláno.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>Přenos schránky se nezdařil. Vložení nebylo odesláno.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>Místní schránka neobsahuje text. K přenosu souborů použijte Odeslat soubor.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>K načtení denních limitů jsou nutné uložené přihlašovací údaje API Corvantis.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>Obnovení limitů se nezdařilo: účet Corvantis nevrátil identifikátor VM.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>Obnovení limitů se nezdařilo: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>Přenos schránky se nepodařilo zahájit. Vložení nebylo odesláno; zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>Ukončování %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>Soubory hostitele</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Uložit do:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Existující místní cílová složka</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Vybrat…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>Vyberte cíl stahování</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Místní konflikty:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Ponechat obojí</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Přeskočit existující</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Nahradit existující</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Zobrazuje se pouze oblast stahování nastavená hostitelem. Alt+L upraví místní cíl; Alt+D stáhne vybranou položku.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>Příliš mnoho neúspěšných pokusů o přihlášení. Před dalším pokusem počkejte 24 hodin.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Neplatné přihlašovací údaje</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>Příliš mnoho požadavků. Zkuste to prosím později.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Požadavek vypršel</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Ověření se nezdařilo</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>Ověření se nezdařilo (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Vzdálené zapnutí</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>Zadejte svůj účet pro zapnutí tohoto herního PC</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Uživatelské jméno nebo identifikátor</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Heslo nebo tajný token</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Zapamatovat přihlašovací údaje</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Zapnout</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Zadejte nový název tohoto počítače:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Vyberte prosím alespoň jeden soubor.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>Vyberte místní soubory nebo složky k nahrání do %1:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Vymazat vybrané soubory</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/cesta/k/souboru (jeden na řádek)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procházet…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Vyberte soubory k nahrání</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Složka…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Vyberte složku k nahrání</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Vyberte soubory nebo složky, nebo je přetáhněte na spárovaný počítač. Složky si zachovají strukturu. Ctrl+Enter nahraje.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Vybrat soubory</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Přidat tuto složku</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Přidat vybrané</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Vybráno: 1 soubor</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Vybráno souborů: %1</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Používá se softwarové dekódování, protože jste vynutili AV1 bez podpory GPU. Může to zhoršit výkon streamování.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Software hostitele nebo GPU nepodporuje kódování AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Používá se softwarové dekódování, protože jste vynutili HEVC bez podpory GPU. Může to zhoršit výkon streamování.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Hostitelský počítač nepodporuje kódování HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Používá se softwarové dekódování, protože jste vynutili H.264 bez podpory GPU. Může to zhoršit výkon streamování.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Hostitelský a klientský počítač nepodporují stejné video kodeky. Může to zhoršit výkon streamování.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>GPU klienta nepodporuje dekódování H.264. Může to zhoršit výkon streamování.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR není s kodekem H.264 podporováno.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>GPU tohoto počítače nepodporuje 10bitové dekódování HEVC ani AV1 pro streamování HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Hostitelský počítač nepodporuje streamování HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Používá se softwarové dekódování, protože jste vynutili HDR bez podpory GPU. Může to zhoršit výkon streamování.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>GPU tohoto počítače nepodporuje dekódování AV1 Main10 pro streamování HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>GPU tohoto počítače nepodporuje dekódování HEVC Main10 pro streamování HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Hostitelský a klientský počítač nepodporují stejné video kodeky HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Hostitelský počítač nepodporuje streamování YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Hostitelský počítač nepodporuje streamování YUV 4:4:4 pro vybraný video kodek.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Používá se softwarové dekódování, protože jste vynutili YUV 4:4:4 bez podpory GPU. Může to zhoršit výkon streamování.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>GPU tohoto počítače nepodporuje dekódování YUV 4:4:4 pro vybraný video kodek.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Vybrané nastavení prostorového zvuku není aktuálním zvukovým zařízením podporováno.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Zvukové zařízení nelze otevřít. Zvuk nebude během této relace k dispozici.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Verze GeForce Experience na %1 není tímto sestavením Corvantis Client podporována. Pro streamování z %1 musíte Corvantis Client aktualizovat.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Zapnutý režim myši pro vzdálenou plochu může ve hrách způsobovat problémy.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Vynucené softwarové dekódování může zhoršit výkon streamování.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>Pro streamování ve 4K je vyžadován GeForce Experience 3.0 nebo novější.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>Připojený gamepad nemá mapování a nebude použitelný. Řešení najdete na stránce nápovědy.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>GPU hostitelského počítače nepodporuje streamování videa v rozlišení nad 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Rozlišení nad 4K nejsou kodekem H.264 podporována.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Vybraný kodek a vynucené hardwarové dekódování nejsou kompatibilní. GPU tohoto počítače nepodporuje dekódování zvoleného kodeku.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Vynucené hardwarové dekódování nelze splnit, protože GPU tohoto počítače nepodporuje hardwarové dekódování.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>Vybraný místní monitor se změnil nebo není k dispozici. Začněte znovu na monitoru, který chcete použít.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Od hostitele nebylo přijato žádné video.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Zkontrolujte bránu firewall a pravidla přesměrování pro porty: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Vaše síťové připojení nefunguje dobře. Snižte datový tok videa nebo zkuste rychlejší připojení.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Při spouštění streamu došlo na hostitelském počítači k chybě.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Ujistěte se, že na hostitelském počítači nemáte otevřený obsah chráněný DRM. Můžete také zkusit hostitelský počítač restartovat.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Hostitelský počítač nahlásil závažnou chybu kódování videa.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Zkuste vypnout režim HDR, změnit rozlišení streamu nebo rozlišení displeje hostitelského počítače.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Připojení ukončeno</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Kód chyby: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Pomalé připojení k PC
Snižte datový tok</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Špatné připojení k PC</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>Místní monitor se během spouštění změnil. Spusťte stream znovu na zvoleném monitoru.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>Čeká se na dokončení spouštění VM (pokus %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>VM běží, ale streamovací služba (Corvantis Host) v něm neodpovídá. Otevřete konzoli VM, ověřte, že je Corvantis Host v hostovaném systému nainstalován a spuštěn, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Hostitel vrátil chybu: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Video dekodér nelze inicializovat. Zkontrolujte nastavení streamování a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan selhal a není k dispozici žádný kompatibilní renderer HDR. Připojte se znovu s podporovaným formátem videa.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>Okno dekodéru se otevřelo na jiném monitoru. Zopakujte nastavení displeje na zvoleném monitoru.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Režim myši gamepadu aktivní
Dlouhým stiskem Start jej vypnete</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>Vybraný monitor nebo jeho nativní režim se změnil. Zopakujte nastavení displeje na monitoru, který chcete použít.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>Místní monitor se změnil před otevřením okna streamu. Začněte znovu na zvoleném monitoru.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>Vybraný monitor se změnil během vytváření okna streamu. Zkuste to znovu na zvoleném monitoru.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>Na vybraném monitoru nelze otevřít režim celé obrazovky: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>Správce oken umístil stream na jiný monitor. Zkuste to znovu na zvoleném monitoru; ve Waylandu použijte celou obrazovku nebo pravidlo kompozitoru pro umístění oken.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Mikrofon ztlumen</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>Vyjednání nativní schránky selhalo. Před dalším pokusem se znovu připojte.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>Text ve schránce je neplatný nebo překračuje 1 MiB. Pro větší obsah použijte Odeslat soubor.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>Odesílání schránky do hostitele…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>Přenos schránky již probíhá.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Kamera ZAP – Ctrl+Alt+Shift+B: vyp.</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>Schránka hostitele je připravena. Automatické vložení bylo zrušeno po vstupu nebo změně fokusu; použijte akci Vložit v aplikaci.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>Schránka hostitele je připravena.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>Schránka hostitele je připravena, ale klávesy pro vložení nebylo možné odeslat. Použijte akci Vložit v aplikaci.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client nemůže otevřít okno: nebyla nalezena relace X11 ani Wayland ani zobrazovací zařízení DRM. Spusťte jej v relaci plochy, nebo použijte některou z akcí příkazového řádku, které okno nepotřebují (viz --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Obnovování %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Spouštění %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Spuštění %1 se nezdařilo: chyba %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Zkontrolujte bránu firewall a pravidla přesměrování pro porty: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Internetové připojení tohoto počítače blokuje Corvantis Client. Streamování přes internet nemusí v této síti fungovat.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Stisknutím %1 relaci odpojíte</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>Obrazovka klienta se během nastavení změnila. Spusťte stream znovu, aby odpovídal nové obrazovce.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Pro shromáždění diagnostiky zařízení spusťte stream se zapnutým předáváním joysticků/volantů.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>Složka Dokumenty není k dispozici.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Diagnostickou zprávu nelze vytvořit.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Diagnostickou zprávu nelze dokončit.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Diagnostika uložena: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Přihlašovací údaje Sunshine – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Přihlašovací údaje Sunshine</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Zadejte přihlašovací údaje webového rozhraní Sunshine pro tohoto hostitele</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Zapamatovat přihlašovací údaje</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Uložit a opakovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>Displej %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>Přenosy souborů</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Ve frontě</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>Plánování složky</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Příprava</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Odesílání</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Přijímání</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>Ukládání / ověřování</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Rušení</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Zrušeno</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Přerušeno — lze obnovit</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Dokončení nepotvrzeno</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Čeká na kontrolu</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Přeskočeno</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>zbývá asi %1 s</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>Čekající přenosy: %1. Zavřením tohoto panelu běží dál.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>Přenosy, které lze obnovit: %1. Zkontrolujte zprávu u každého přenosu a v případě potřeby obnovte přístup k souboru nebo složce; platí limity uchování na hostiteli.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>Přenosy a výsledky se uchovávají i po restartu klienta, dokud je nevymažete.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Konflikty nahrávání:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Ponechat obojí</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Přeskočit existující</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Nahradit existující</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Šířka pásma…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>Schválit zkontrolované přenosy</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Obnovit vše</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Pozastavit vše</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Zrušit čekající</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Opakovat neúspěšné</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Vymazat dokončené</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Vymazat historii…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Cíl: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>Najít cíl…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>Najít zdroj…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Opakovat nahrání (může vytvořit další kopii)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Zatím žádné přenosy</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Otevřete Soubory na spárovaném počítači a odešlete soubory nebo procházejte soubory hostitele. Zde se zobrazí historie přenosů.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Soubory přidáte pomocí Odeslat soubor… na spárovaném počítači.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>Vymazat historii přenosů?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Odstraní všechny neaktivní položky včetně neúspěšných, zrušených, pozastavených a přerušených přenosů. Odstraněné pozastavené přenosy se neobnoví. Probíhající a čekající přenosy pokračují a dokončené soubory zůstanou. Data obnovy, která nelze bezpečně vyčistit, zůstanou chráněna; zachovaná data hostitele vyprší běžným způsobem.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Šířka pásma přenosu</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>Limit užitečných dat v KiB/s (0 = bez omezení). Změny platí pro aktivní přenosy.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Omezit během streamování</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Najít původní cíl</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Najít původní zdroj</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Pokud oprávnění portálu vypršelo, vyberte znovu původní cílovou složku. Ponechte v ní skryté soubory obnovy. Obnovení ověří vlastnictví adresáře a uložený obsah; jiná složka nemůže převzít nedokončené stahování.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Pokud oprávnění portálu vypršelo, vyberte znovu původní soubor nebo zadejte jeho novou místní cestu. Obnovení před odesláním ověří jeho obsah.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Původní cílová složka</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Místní cesta ke zdroji</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procházet…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>Najít cíl stahování</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Najít zdrojovou složku</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Najít zdrojový soubor</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>Aktualizovat kořen zdroje pro celou tuto pozastavenou složku</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>K dispozici je aktualizace Corvantis Client: verze %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Otevřít v prohlížeči</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client nemohl v tomto počítači otevřít webový prohlížeč. Otevřete tuto adresu v prohlížeči sami:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Kopírovat adresu</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>MIMO ŠPIČKU</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>ŠPIČKA</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>Časovač využití není k dispozici.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>Plán využití není k dispozici. Pro stažení dnešního rozvrhu se ověřte přes vzdálené zapnutí.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>Sledování využití pozastaveno.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>Relace končí. Prodlužte ji kredity</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Mimo okno přídělu (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Další: %1 v %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>Zbývá: %1 (%2 s)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>Zbývající čas není k dispozici</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Celkový limit: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Celkový limit: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>Načítání údajů o denním přídělu...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>Nové načtení přídělu za %1 s...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Zbývající kredit: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Upozornění: zbývá méně než %1 kreditu.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Aktuální čas (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>Hodinové příděly nelze načíst. Obnovte prosím.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Obnovování přihlašovacích údajů Corvantis…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>Služba Corvantis po přihlášení znovu odmítla požadavek na denní příděl.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>V odpovědi plánu chybí objekt JSON</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>V odpovědi plánu chybí definice oken</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>Koncový bod plánu nevrátil žádná použitelná okna</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Mimo špičku (výchozí)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>Špička (výchozí)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>Výchozí plán využití</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>Odpověď plánu obsahuje příliš mnoho oken</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>Virtuální počítač zastaven</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>Vypínání virtuálního počítače</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM připraven k připojení</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>Příprava virtuálního počítače</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 se zastavil. Pokud bylo předáno GPU AMD, zastavení VM jej aplikacím hostitele nevrátí. Vypněte hostitele, potvrďte vypnutí napájení, počkejte šest minut a poté spusťte režim Gaming/Bare Metal, než začnete používat GPU aplikace hostitele.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>Požadavek na okamžité vypnutí napájení %1 a čekání na potvrzení.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>Požadavek na řádné vypnutí %1 a čekání na vypnutí jeho OS.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>Předávání GPU je aktivní a služba Corvantis Host v hostovaném systému je dostupná. Až se budete chtít připojit, zvolte Plochu nebo aplikaci.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>Kontrola přiřazení GPU a čekání na Corvantis Host uvnitř VM. Hostitel se může během přípravy GPU krátce odpojit. Může to trvat až čtyři minuty.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>Příprava VM nespouští stream. Až bude připraven, zvolíte Plochu nebo aplikaci.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Přestat čekat</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>Vybraný VM nepotvrdil vypnutí do 240 sekund. Před dalším pokusem zkontrolujte jeho stav.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>VM nebyl připraven do 240 sekund. Zkontrolujte přiřazení GPU a službu Corvantis Host uvnitř VM. VM se možná stále spouští.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>Hostitel předložil jiný certifikát než spárovaný.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Adresa hostitele je neznámá. Obnovte hostitele a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>Hostitel nemá připnutý certifikát. Před změnou jeho režimu se s ním spárujte.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>Vypnutí hostitele se nezdařilo: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>Ověření se nezdařilo. Zkontrolujte uložené přihlašovací údaje hostitele.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>Identita VM není k dispozici. Před zastavením obnovte seznam VM.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>Hostitel nemá připnutý certifikát. Před zastavením VM se s ním spárujte.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>Ověřování vybraného VM před vypnutím...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>Vybraný VM zmizel, byl nahrazen nebo jej nelze ověřit. Žádný další požadavek na zastavení nebude odeslán. Obnovte seznam VM.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Aktualizujte Corvantis Host pro podporu zastavování VM s ověřením identity.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>Čekání na vypnutí OS vybraného VM...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>Stav napájení vybraného VM nelze ověřit. Před zastavením obnovte jeho stav.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>Odpověď na vypnutí byla přerušena — kontrola vybraného VM...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>Zastavení VM se nezdařilo: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>Neočekávaná odpověď hostitele při zastavování VM</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>Hostitel nepotvrdil identitu vybraného VM. Před dalším pokusem obnovte jeho stav.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM zastaven. Pokud bylo předáno GPU AMD, návrat k GPU aplikacím hostitele vyžaduje vypnutí hostitele, potvrzené vypnutí napájení, šestiminutovou prodlevu a poté spuštění Gaming/Bare Metal.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>Identita hostitele není k dispozici. Před přípravou VM obnovte hostitele.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>Identita VM a připravenost GPU nejsou ověřeny. Obnovte seznam VM; pokud informace o připravenosti stále chybí, aktualizujte Corvantis Host.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>Hostitel nemá připnutý certifikát. Před přípravou VM se s ním spárujte.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>Kontrola připravenosti GPU pro VM...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>Hostitel vrátil neplatnou odpověď o připravenosti VM.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>Identita hostitele se změnila nebo hlášení připravenosti není podporováno. Obnovte hostitele a aktualizujte Corvantis Host.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>Připravenost GPU pro tento VM nelze ověřit. Obnovte seznam VM a ověřte, že Corvantis Host podporuje připravenost pro jednotlivé VM.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>Čekání, až hostitel obnoví připravenost GPU tohoto VM...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>Vybraný VM byl nahrazen. Vyberte jej znovu z obnoveného seznamu aplikací.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>Na tomto hostiteli není k dispozici žádné fyzické GPU. Spusťte režim Gaming/Bare Metal pomocí stávajících ovládacích prvků napájení a poté VM připravte znovu.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Připraveno k připojení — předávání GPU je aktivní</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>GPU není přiřazeno tomuto VM. Před přípravou tohoto VM zkontrolujte, který VM jej vlastní.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>VM nahlásil chybu během přípravy GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>Příprava předávání GPU...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU přiřazeno — čeká se na proxy připojení hosta...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU přiřazeno — čeká se na Corvantis Host uvnitř VM...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>Kontrola vlastnictví GPU, ROM, firmwaru a kompatibility pomocných součástí VM...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>Ověření během předběžné kontroly GPU se nezdařilo. Zkontrolujte uložené přihlašovací údaje hostitele.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>Předběžnou kontrolu spuštění GPU nelze dokončit. Zkontrolujte připojení k hostiteli a nainstalujte odpovídající součásti podpory VM pro Corvantis Host.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>Hostitel vrátil neplatnou odpověď předběžné kontroly GPU.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>Příprava GPU byla hostitelem zablokována.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>Identita VM/hostitele se během předběžné kontroly GPU změnila. Obnovte seznam VM.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>Předběžná kontrola GPU proběhla úspěšně. Tento běžící VM je nutné restartovat, aby se GPU připojilo.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>Příprava předávání GPU a spouštění VM...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>Hostitel se během přípravy odpojil — čeká se na připravenost VM...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>Příprava VM vyžádána — čeká se na přiřazení GPU a Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>Odpověď hostitele byla příliš velká.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>Předběžnou kontrolu spuštění GPU se nepodařilo dokončit: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>KONTROLA WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU NENÍ K DISPOZICI</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU NEZKONTROLOVÁNO</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Připojte se k naší komunitě na Discordu</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Přidat herní PC</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Zákaznický portál</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Test připojení</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>Přidat PC</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Nápověda, účet a nástroje</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Nápověda a podpora</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Zákaznický portál</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>Test rychlosti internetu</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Komunita na Discordu</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Přenosy souborů (čekající: %1)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Přenosy souborů</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Opravdu chcete aplikaci ukončit?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client nenalezl žádný funkční hardwarově akcelerovaný video dekodér. Výkon streamování může být v této konfiguraci výrazně snížen.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Další informace o řešení tohoto problému najdete po kliknutí na tlačítko Nápověda.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Hardwarová akcelerace nefunguje v XWayland. Pokračování v XWayland může vést ke špatnému výkonu streamování. Zkuste spuštění s QT_QPA_PLATFORM=wayland nebo přejděte na X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Další informace najdete po kliknutí na tlačítko Nápověda.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Tato verze Corvantis Client není optimalizována pro váš počítač. Pro nejlepší výkon streamování si stáhněte verzi „%1“ Corvantis Client.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client zjistil gamepady bez mapování:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Informace o mapování gamepadů najdete po kliknutí na tlačítko Nápověda.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Přenosy souborů: čekající %1 — zobrazit průběh</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>Přenosy souborů čekají na kontrolu — otevřít</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Přenosy souborů: pozastaveno nebo přerušeno %1 — obnovit</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>Přenosy souborů dokončeny — zobrazit výsledky</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>Tento PC již není připraven. Zkontrolujte Herní PC a zkuste to znovu.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Přenosy souborů: selhalo %1 — zobrazit proč</translation>
    </message>
</context>
</TS>
