<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Gaming PC hozzáadása</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Adjon nevet ennek a gépnek (nem kötelező)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>Minden nagyszerű gép megérdemel egy nevet. Mi legyen az öné? (Teljesen opcionális)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Gaming PC neve (nem kötelező)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Adja meg a gazdagép IP-címét:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>Gazdagép IP-címe</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Gazdagép IP hozzáadása</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Jelentkezzen be a Gaming PC indításához és párosításához</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Ha nem módosítja a munkamenet-korlátot, a Gaming PC 2 óra után automatikusan leáll. A korlátot a fiókoldalán legfeljebb 12 órára növelheti.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Fiókoldal megnyitása</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Felhasználónév vagy azonosító</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Jelszó vagy titkos token</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Ugyanezen hitelesítő adatok használata a Corvantis Hosthoz</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Corvantis Host hitelesítő adatai</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Corvantis Host felhasználónév</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Corvantis Host jelszó</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Hitelesítő adatok mentése ezen az eszközön</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Indítás és párosítás</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>Inkább gazdagép IP-cím használata</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Vissza az automatikus párosításhoz</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Speciális beállítások</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Videodekóder</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatikus (ajánlott)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Szoftveres dekódolás kényszerítése</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Hardveres dekódolás kényszerítése</translation>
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
        <translation>AV1 (kísérleti)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>HDR engedélyezése (kísérleti)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>A stream HDR-képes lesz, de egyes játékok HDR-mód bekapcsolásához HDR-monitort igényelhetnek a gazdagépen.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Ezen a gépen a HDR-streamelés nem támogatott.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>YUV 4:4:4 engedélyezése (kísérleti)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Asztal és szövegközpontú játékok streameléséhez jó, gyors tempójú játékokhoz nem ajánlott.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Bitrátakorlát feloldása (kísérleti)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Rendkívül magas videobitrátát tesz lehetővé Sunshine gazdagépekkel. Csak vezetékes Ethernet LAN-kapcsolaton keresztüli streameléshez használja.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Gépek automatikus keresése a helyi hálózaton (ajánlott)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Blokkolt kapcsolatok automatikus észlelése (ajánlott)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Teljesítménystatisztika megjelenítése streamelés közben</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Valós idejű streamteljesítmény-adatok megjelenítése streamelés közben.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>Streamelés közben bármikor kapcsolhatja a Ctrl+Alt+Shift+S vagy a Select+L1+R1+X kombinációval.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>A teljesítmény-átfedés nem támogatott Steam Linken és Raspberry Pin.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Játék folytatása</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Kilépés a játékból</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>VM előkészítése GPU-kapcsolathoz</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>Csatlakozás a VM-hez</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Játék indítása</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Közvetlen indítás</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Az alkalmazás azonnal elindul a gazdagép kiválasztásakor, az alkalmazásrács kihagyásával.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Játék elrejtése</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>A játék elrejtése az alkalmazásrácsból. A rejtett játékok eléréséhez kattintson jobb gombbal a gazdagépre, és válassza ezt: %1.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Összes alkalmazás</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>VM leállítása</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>VM kényszerített leállítása</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>A kiválasztott VM már nem érhető el, vagy megváltozott az azonosítója. Frissítse a VM-listát, és válassza ki újra.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>Egy VM-művelet már folyamatban van.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Csatlakozásra kész — GPU passthrough aktív</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>A VM állapota nem érhető el</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>A GPU készenléte nincs ellenőrizve</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU hozzárendelve — várakozás a vendég csatlakozására</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>A GPU előkészítése szükséges</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>A VM nem áll készen a csatlakozásra</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>Nem érhető el, amíg a GPU passthrough aktív</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>Online és indításra kész</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>A VM indul</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>VM-hiba</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>A GPU készenléte nincs ellenőrizve — válassza ki az ellenőrzéshez</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU hozzárendelve — várakozás a Corvantis Hostra és a kapcsolati proxyra</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>A VM GPU passthrough nélkül fut — válassza ki az előkészítéshez</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>A VM le van állítva; kiválasztásakor elindul</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>Nem érhető el, amíg egy VM birtokolja a GPU-t</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>Várakozás a VM-műveletre</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>Az alkalmazás fut · Folytatható</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Indításra kész</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Folytatható · GPU passthrough aktív</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Csatlakozásra kész · GPU passthrough aktív</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU hozzárendelve · Várakozás a vendégre</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>A VM le van állítva</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>A kiválasztott alkalmazás már nem érhető el. Válassza ki újra.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>A futó alkalmazás megváltozott. Újrapróbálás előtt nézze át az alkalmazáslistát.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>A kiválasztott alkalmazás megváltozott, vagy már nem indítható. Válassza ki újra.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Úgy tűnik, ezen a számítógépen nincsenek alkalmazások, vagy néhány alkalmazás rejtett</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>ÖSSZES ALKALMAZÁS / A REJTETTEKKEL EGYÜTT</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>ALKALMAZÁSAI ÉS VIRTUÁLIS GÉPEI</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>%1 elem látható</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Biztosan kilép ebből: %1? A nem mentett előrehaladás elvész.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>Az alkalmazásművelet nem érhető el</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>Ez az alkalmazás nem VM, ezért nem indítható VM-ként.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Számítógép</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>A VM azonosítója nem érhető el. Leállítás előtt frissítse a VM-listát.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>Az újraindítási párbeszédablak nem nyitható meg. Frissítse vagy telepítse újra a Corvantis Clientet.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>A gazdagép címe ismeretlen. Frissítse a gazdagépet, és próbálja újra.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>VM leállítása</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>VM kényszerített leállítása</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>GPU passthrough előkészítése</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>A(z) %1 a passthrough GPU nélkül fut. Az előkészítés újraindítja a VM-et, és megszakíthatja a gazdagép streamjét. Előbb mentse a munkáját. Folytatja?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>Kényszerítve leállítja ezt: %1? Ez szabályos leállítás nélkül azonnal kikapcsolja a VM-et, mintha kihúzná a tápkábelt. A nem mentett munka elvész. Folytatja?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>Leállítja ezt: %1? A VM-ben lévő nem mentett munka elveszhet.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>VM-hiba</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>Nincsenek tárolt hitelesítő adatok</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>Ehhez a gazdagéphez nincsenek tárolt Sunshine hitelesítő adatok. Mentse a felhasználónevét és jelszavát a Beállítások Hitelesítő adatok kezelése pontjában, majd próbálja újra.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Hangbeállítások</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Hangkonfiguráció</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Sztereó</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 térhatású hang</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 térhatású hang</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>A gazdagép hangszóróinak némítása streamelés közben</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>A beállítás érvénybe lépéséhez újra kell indítania a folyamatban lévő játékokat</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Streamhang némítása, ha nem a Corvantis Client az aktív ablak</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Elnémítja a Corvantis Client hangját, amikor Alt+Tabbal kilép a streamből, vagy másik ablakra kattint.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Automatikus párosítás</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Jelentkezzen be a Gaming PC indításához és párosításához</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Felhasználónév vagy azonosító</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Jelszó vagy titkos token</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Hitelesítő adatok megjegyzése</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Indítás és párosítás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>Gaming PC</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Hiba történt – lásd az üzenetet…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Adjon meg felhasználónevet és jelszót is.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Corvantis-bejelentkezés újrapróbálása…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API-hitelesítés (online vezérlőpult)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis párosítási adatok</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Leállítási hitelesítés</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Hitelesítő adatok mentve: %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>A párosítás sikerült, de a(z) %1 mentése nem. Ellenőrizze a hitelesítőadat-tárolás beállításait.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>A párosítás időtúllépés miatt megszakadt, mert a Corvantis gazdagép még indult. Várjon néhány másodpercet, és próbálja újra.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>Gaming PC online – Párosítás folyamatban…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>A párosítás sikerült, de a hitelesítő adatokat nem sikerült menteni. Próbálja újra a Hitelesítő adatok kezelése menüben.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Corvantis hitelesítő adatok szükségesek – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Corvantis hitelesítő adatok szükségesek</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis felhasználónév</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis jelszó</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>Alapbeállítások</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Felbontás és FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>Ezek rögzített, kézi streamértékek. Az észlelt előbeállítások az egyes monitorok pixelméretét mutatják; nem követik az ablakot. Az automatikus illesztéshez azon a monitoron, ahol a streamet indítja, használja a gép Kijelzőbeállítás menüjét.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>A géphez vagy a hálózati kapcsolathoz túl magas értékek késleltetést, akadozást vagy hibákat okozhatnak. A dekódertámogatás a stream indításakor a kiválasztott monitoron ellenőrződik.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Natív: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Natív (notch nélkül): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Egyéni (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>Videó bitrátája:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Videó bitrátája: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Lassabb kapcsolaton csökkentse a bitrátát. A jobb képminőséghez növelje.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>Alapértelmezés (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Megjelenítési mód</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>A teljes képernyő általában a legjobb teljesítményt nyújtja, de a keret nélküli ablak jobban működhet olyan funkciókkal, mint a macOS Spaces, az Alt+Tab, a képernyőképkészítők, a képernyő-átfedések stb.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Keret nélküli ablak</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Ablakos</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Ajánlott)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>A V-Sync kikapcsolása egy képkockánál kisebb megjelenítési késleltetést tesz lehetővé, de látható képszakadást okozhat</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Képkocka-ütemezés</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>A képkocka-ütemezés a túl korán érkező képkockák késleltetésével csökkenti a mikroakadozást</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Az egyéni felbontásokat a GeForce Experience hivatalosan nem támogatja, így nem állítja be a gazdagép kijelzőfelbontását. Játék közben kézzel kell beállítania.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>A kliens vagy a gazdagép által nem támogatott felbontások streamelési hibákat okozhatnak.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Adjon meg egyéni felbontást:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Adjon meg egyéni képkockasebességet:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Webes játékok</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Csatlakozás a Gaming PC-hez</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Elvetés</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>A Gaming PC kényszerített leállítása (megerősítés szükséges).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Értesítés elvetése.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>Hátralévő idő: %1 p %2 mp</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>Indítás a háttérben</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>Indítás előkészítése: %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>Ezt a gépet eltávolították. Válasszon gépet az újraindításhoz.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 csatlakozásra kész. Fejezze be a játékot, amikor szeretné.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 már nem online. Az állapota a Gaming PC-k között ellenőrizhető.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 online, de a streamkiszolgáló verziója nem támogatott.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 indul — játsszon egy webes játékot, amíg vár.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>Adja meg a bekapcsolási fiókját a(z) %1 indításához.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 válaszol. A streamszolgáltatás ellenőrzése…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>Az indítás figyelése leállt. Csatlakozás előtt ellenőrizze a gép állapotát.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>Kényszerített leállítás előkészítése: %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>A streamszolgáltatás még nem áll készen. Ellenőrizze a gépet, és próbálja újra.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Kamera kikapcsolva.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>A kiválasztott kamera nem érhető el. Válasszon kamerát a Beállításokban.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>Nem található helyi kamera.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Kamera indítása…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>Ez a kamera nem kínálja a kiválasztott felbontást/képkockasebességet. Válasszon támogatott módot.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>A kamera elérése sikertelen. Ellenőrizze az engedélyeket, és hogy nem használja-e más alkalmazás.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>A kamera leválasztva, vagy a hozzáférést visszavonták.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>A kamera nem érhető el. Engedélyezze a kamera-továbbítást a Linux Hoston, majd csatlakozzon újra.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>Ez a Host nem kínálja a kiválasztott kameramódot.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 Kameraátvitel váltása…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Kamera BE - %1x%2, legfeljebb %3 FPS · %4 - Ctrl+Alt+Shift+B: ki</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>A kamera rögzítése vagy feltöltése elakadt.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>A kamera-munkamenetet nem sikerült beállítani.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Alapértelmezett kamera</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>A kamera képe nem felel meg a kiválasztott felbontásnak vagy formátumnak.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>A kamera képkockája meghaladja a kiválasztott mód korlátját.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>A kamera kódolása sikertelen.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>A kamera hardveres kódolása sikertelen.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Váratlan kamerakódoló-kimenet.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>A tömörített kamerát nem sikerült elindítani.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Kamera-továbbítás (Linux Host)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Mentett kamera (frissítsen a megtekintéshez)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Alapértelmezett kamera</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Kamerák frissítése</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>Stream közben a Ctrl+Alt+Shift+B lenyomásával kapcsolhatja be vagy ki a kamerát. Minden munkamenet kikapcsolt kamerával indul. Qt 6.4+ Multimedia és beállított Linux Host virtuális kamera szükséges. Ha elérhető, a kamera H.264/H.265 streamjét használja, különben hardveres H.264-et, végül kompatibilitási JPEG-et. A kamera állapota mutatja a választott útvonalat. A magasabb módokhoz megfelelő kameraképességek és elegendő kliens-, Host- és hálózati átviteli kapacitás kell.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Kamera felbontása és képkockasebessége</translation>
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
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>Az alkalmazás bare-metal módban történő indítása előtt le kell állítani a gazdagépet. Leállítás után várjon 6 percet, mielőtt újra elindítja a Bare Metal gazdagépet.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Játék folytatása</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Kilépés a játékból</translation>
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
        <translation>Nem sikerült csatlakozni: %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>A(z) %1 számítógép nincs párosítva. A játéklista lekérése előtt nyissa meg a Corvantis Clientet a párosításhoz.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Kapcsolódás a számítógéphez...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Párosítás... Írja be a(z) „%1” kódot itt: %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>A párosítás sikeresen befejeződött</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 már párosítva van</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%1, a(z) %2 címen lévő gép, külön gépként lett párosítva: ez nem ugyanaz a gép, mint %3, amely változatlan maradt. Ha %3 már nem létezik, törölje a Corvantis Clientben.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Kapcsolódás a számítógéphez...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Kilépés az alkalmazásból...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>Az alkalmazás nem található: %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Kapcsolódás a számítógéphez...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Alkalmazáslista betöltése...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Biztosan kilép ebből: %1? A nem mentett előrehaladás elvész.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>A(z) %1 számítógép nincs párosítva. Streamelés előtt nyissa meg a Corvantis Clientet a párosításhoz.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Az alkalmazásból való kilépés sikertelen, ok: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>%1 azonosítója megváltozott: már nem azt a tanúsítványt mutatja, amellyel párosítva lett. Ha újratelepítették, párosítsa újra a(z) &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; paranccsal, és adja meg ezt a PIN-kódot a gazdagépen; ellenkező esetben törölje a Corvantis Clientben.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 nem válaszol a(z) %2 címen: az ott lévő gép %3, a lista egy másik gépe. Ha %1 már nem létezik, törölje a Corvantis Clientben.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 most olyan azonosítóval válaszol, amellyel ez a kliens nem tudja megnevezni a róla tárolt adatokat, ezért a bejegyzése változatlan maradt.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>A(z) %1 címen lévő gép %2, a lista egy másik gépének azonosítójával válaszol, ezért nem lett hozzáadva, és %2 változatlan maradt. Minden gépnek saját azonosítóra van szüksége: ellenőrizze a gazdagép szoftverét a(z) %1 címen lévő gépen, majd párosítsa újra.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 most %2, a lista egy másik gépének azonosítójával válaszol, ezért mindkét bejegyzés változatlan maradt. Minden gépnek saját azonosítóra van szüksége: ellenőrizze a gazdagép szoftverét a(z) %1 gépen, majd párosítsa újra.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>A(z) %1 címen lévő gép a(z) %2 azonosítójával válaszol, de egy másik gép, ezért semmi sem lett párosítva, és %2 változatlan maradt. Minden gépnek saját azonosítóra van szüksége: ellenőrizze a gazdagép szoftverét a(z) %1 címen lévő gépen, majd párosítsa újra.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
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
        <translation>Párosítva</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Nincs párosítva</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Név: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Állapot: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Aktív cím: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Helyi cím: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Távoli cím: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6-cím: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Kézi cím: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC-cím: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Párosítás állapota: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>Futó játék azonosítója: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS-port: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>Nem sikerült elindítani a rendszer leállítását.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Érvénytelen gépválasztás.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>Ez a gép jelenleg offline.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>Ennél a gépnél a gazdagép leállítása nem támogatott.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>Ennek a gépnek nincs elérhető címe.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Hiányzik a gazdagép tanúsítványa. Előbb párosítsa ezt a gépet, majd próbálja újra.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>A gazdagép leállításához mentett Sunshine hitelesítő adatok kellenek ehhez a géphez. Mentse el őket a Hitelesítő adatok kezelése menüben, és próbálja újra.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>A leállítás nincs megerősítve: %1 nem válaszolt. Lehet, hogy már ki van kapcsolva, vagy ebből a hálózatból nem érhető el.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Az azonosító megváltozott</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Azonosító-ütközés</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Mentés…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Adjon meg egy egész számot %1 és %2 között.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Biztosan eltávolítja: &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>Ez a számítógép a(z) %1 címen érhető el (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>Ez a gép már nem érhető el. Kattintson a Mégse gombra, és válassza ki újra.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Válassza ki a kijelzőbeállítást ehhez a klienseszközhöz és géphez. Az automatikus illesztés azt a képernyőt használja, ahol a streamet indítja, 60 Hz / 60 FPS értékkel. Minden stream előtt újraellenőrzi, játék közben soha.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>Ez egy proxyn keresztül elért VM-alkalmazás. A kijelző automatikus illesztéséhez párosítsa a VM saját Host-bejegyzését, és ott használja a Kijelzőbeállítást. A fizikai Gaming PC kijelzője nem változik. Ehhez a kapcsolathoz állítsa be kézzel a vendég kijelzőjét és a kliens felbontását.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>Az aktuális monitort nem sikerült natív pixelmóddal azonosítani. Ellenőrizze a kijelző csatlakozását, és próbálja újra az Automatikust, vagy válassza a Kézit.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>A kézi beállítás megtartja a Kliensbeállítások felbontását és FPS-értékét. A Hoston nyissa meg az operációs rendszer Kijelzőbeállításait, válassza ki a streamkijelzőt (Windowson a VDD-t), és állítsa be ugyanazt a felbontást. Kezdje 60 Hz-cel és 60 FPS-sel. Ezt később a gép Kijelzőbeállítás menüjében módosíthatja.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>A kézi streambeállítások vannak használatban.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>A kiválasztott gép ellenőrzése a(z) %1 × %2, 60 Hz alkalmazása előtt…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>A Host nem támogatja a képernyő %1 × %2 felbontását 60 Hz-en. Válasszon lent egy támogatott felbontást (a legközelebbi képarány elöl), vagy állítsa be kézzel mindkét oldalt a Kijelzőbeállításokban és a Kliensbeállításokban.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>Kliens és Host illesztve: %1 × %2, 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>A kliens monitora megváltozott, miközben a Host-kérés függőben volt. Lehet, hogy a Host módja már megváltozott. Ellenőrizze, vagy próbálja újra az Automatikust a fent látható monitorhoz.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>A kliens monitora megváltozott. Az automatikus illesztés a fent látható monitort használja; próbálja újra a támogatott módjai ellenőrzéséhez.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>Párosított, tanúsítvánnyal ellenőrzött Host-kapcsolat szükséges. Az automatikus illesztés előtt párosítsa ezt a gépet.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>A Host kijelzőmódjának alkalmazása és ellenőrzése…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>Támogatott módok ellenőrzése a kiválasztott Host-kijelzőn…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>A kijelzőváltás nincs megerősítve. Lehet, hogy már érvénybe lépett. Újrapróbálás előtt ellenőrizze a Host kijelzőbeállításait, vagy folytassa kézi kliensbeállításokkal.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Ez a Host nem adott ellenőrzött kijelzőmód-listát. Frissítsen kijelzőillesztést támogató Hostra, vagy használjon kézi beállítást: válassza ki a streamkijelzőt a Host Kijelzőbeállításaiban, majd állítsa be ugyanazt a felbontást és 60 FPS-t a Kliensbeállításokban.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Ez a Host nem adott kompatibilis kijelzőmód-listát. Frissítse a Hostot kijelzőillesztést támogató kiadásra, vagy használjon kézi beállítást: válassza ki a streamkijelzőt a Host Kijelzőbeállításaiban, majd állítsa be ugyanazt a felbontást és 60 FPS-t a Kliensbeállításokban.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>A kijelzőválasz nem a kiválasztott Hosttól érkezett. Nem indul automatikusan stream.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>A Host nem tudta illeszteni ezt a kijelzőt. Használjon kézi beállítást, vagy próbálja újra, amikor tétlen.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>Az automatikus kijelzővezérlés nem érhető el. Állítsa be kézzel a Host kijelzőjét és a kliens felbontását.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>A Host hiányos kijelzőazonosítási adatokat küldött. Használjon kézi beállítást.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>A Host nem erősítette meg a kért felbontást és frissítési gyakoriságot. Ellenőrizze kézzel a Kijelzőbeállításait.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>A Host érvénytelen módlistát küldött.</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2, 60 Hz</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>Kijelzőbeállítás</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>%1. monitor: %2 × %3 natív pixel. Automatikus alapérték: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>%1. monitor: natív pixelmód nem érhető el. Használjon kézi beállítást, vagy próbálja újra a kijelző csatlakozásának ellenőrzése után.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Megjegyzés ehhez a képernyőhöz és géphez</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>A Host kijelzője rövid időre elsötétülhet. A mostani megszakítás nem vonja vissza a Host által már elfogadott módváltást.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Automatikus illesztés (ajánlott)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Kézi beállítás</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>A kiválasztott támogatott felbontás használata</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Kézi beállítások használata ehhez a géphez</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Automatikus illesztés újrapróbálása</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>A helyi letöltési állapot nem törölhető; előbb állítsa helyre a célhely elérését.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>A mentett átviteli előzmények nem törölhetők.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Átviteli sor korlátja</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>Nincs törölhető inaktív előzmény. A futó és sorban álló átvitelek megmaradnak.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>Az előzménytörlési szándék nem menthető. Törlés előtt állítsa helyre a kliens tárhelyének elérését.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>%1 inaktív bejegyzés törölve. A futó és sorban álló átvitelek folytatódnak; a kész fájlok megmaradnak.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>Áttekintés: %1 új fájl, %2 „mindkettő megtartása” másolat, %3 kihagyás, %4 csere, %5 mappa.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>A Host azonosítója vagy párosítása megváltozott. Válassza ki újra a kívánt Hostot.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>A kliens bezárult. A megőrzött Host-munkamenetek automatikusan lejárnak.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Az átviteli sor megtelt. Újak hozzáadása előtt törölje a befejezett bejegyzéseket.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>A kiválasztott Host nem érhető el, vagy már nincs párosítva.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>A kiválasztott Host megváltozott a fájlhozzáférés megadása közben. Válassza ki újra.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Fájlkiválasztás</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>A Host nem érhető el, vagy nincs párosítva.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>Az engedélyezett Host-mappa olvasása…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>A Host azonosítója megváltozott; letöltés előtt frissítsen.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Válasszon egy meglévő helyi célmappát.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 bejegyzés. %2 nem támogatott bejegyzés kihagyva.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>Egy oldalnyi bejegyzés látható; a folytatáshoz kattintson a Tovább gombra.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>A Host azonosítója megváltozott a mappaválasztás közben.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>A mappa hiányos vagy túllépi a korlátokat; a támogatott fájlokat egyenként válassza ki.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Érvénytelen vagy nem hordozható Host-mappajegyzék.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>A teljes letöltési terv nem menthető. Állítsa helyre a tárhelyet, és indítsa újra a klienst.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Mappaletöltések sorba állítva.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>Várakozás a megőrzött Host-adatok megszakítására…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Helyileg megszakítva. A nem nyugtázott Host-munkamenetek automatikusan lejárnak.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>Szüneteltetve feltöltés előtt.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>A függő megszakítás újrapróbálása…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>Várakozás a folytatásra…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>Nem folytatható: a Host nem érhető el, vagy a párosítás megváltozott.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>A Host azonosítója megváltozott; frissítse a Host fájljait.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>Nem próbálható újra: a Host nem érhető el, vagy a párosítás megváltozott. Válassza ki újra a kívánt Hostot.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>A forráshely frissítve. A folytatás ellenőrzi az eredeti tartalmat.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>A mappahozzáférés frissítve. A folytatás ellenőrzi a korábban megkezdett fájlokat.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>A célhely-hozzáférés frissítve. Folytatás előtt ellenőrzésre kerül az eredeti átmeneti tárolás, a könyvtár tulajdonjoga és a tartalom.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>Az átviteli helyreállítási állapot nem menthető. Állítsa helyre a helyi tárhelyet és az engedélyeket, majd indítsa újra a klienst.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>Az átviteli előzmények könyvtára nem hozható létre.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>Az átviteli előzmények nem zárolhatók; lehet, hogy egy másik kliens használja.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>Az átviteli előzmények zárolófájlja nem nyitható meg.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>A függő előzménytörlés nem olvasható.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Érvénytelen függő előzménytörlés; őrizze meg a helyreállítási adatait.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Érvénytelen törölt átviteli azonosító.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>A mappaterv nem állítható helyre.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Érvénytelen mentett mappaterv.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Érvénytelen mappaterv-azonosító.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>A mappaterv nem állítható vissza.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>A helyreállított mappaterv nem véglegesíthető.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>A mentett átviteli sor túllépi a korlátját.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>A megszakítás félbemaradt. A folytatás a megszakítást próbálja újra, nem a feltöltést.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>Az előző feltöltés befejezése ismeretlen. Újrapróbálás előtt ellenőrizze a célhelyet.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Átvitel visszaállítva. Folytassa a Host és a forrás elérésének ellenőrzéséhez.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>A mappa nem támogatott vagy foglalt fájlneveket tartalmaz.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>A hivatkozásokat vagy speciális fájlokat tartalmazó mappák nem támogatottak.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>A mappa túllépi a 4096 elemes, 32 szintes vagy az útvonalhossz-korlátot.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Az átviteli sor megtelt.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>A teljes mappaterv nem menthető. Mappaadat nem lett elküldve.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>A mappaterv mentése nem fejezhető be.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>Ez a mappa túl nagy ahhoz, hogy egyszerre átvigye: %1 eleme több helyet foglal, mint az a %2 MiB, amelyet a kliens egy mappához rögzíteni tud. Vigye át az almappáit egyenként.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>Egy átvitel túl nagy a mentéshez, és újraindítás után nem áll helyre.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Néhány mentett átvitel nem olvasható, ezért nem jelenik meg.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Ellenőrzött helyi befejezés helyreállítva.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Letöltés megszakítva.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Helyi mappa létrehozva.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>Meglévő helyi fájl kihagyva.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>Változatlan Host-letöltési pillanatkép előkészítése…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>Letöltve, ellenőrzőösszeg rendben.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>A letöltési pillanatkép lejárt vagy fel lett szabadítva. Frissítse a Host fájljait, és válasszon új letöltést.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>A letöltési pillanatkép azonosítója megváltozott.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Érvénytelen letöltési blokk.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>Ellenőrzött pillanatkép fogadása…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>A letöltés már befejeződött és ellenőrizve van.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>A kliens bezárult. A megőrzött Host-munkamenetek automatikusan lejárnak.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Feltöltés…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>Feltöltés régebbi Hostra; a tárolás ellenőrzése nem érhető el.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>A Host menti és ellenőrzi a fájlt…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>Az átvitel időtúllépés miatt leállt, nem volt hálózati előrehaladás.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>A Host tanúsítványa megváltozott. Ellenőrizze a Hostot, és párosítsa újra.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>A Host válasza túl nagy.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>Szüneteltetve. A folytatás ellenőrzi a Host által fogadott pozíciót.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Helyileg megszakítva; a Host oldali megszakítás nem ellenőrizhető.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Helyileg leállítva; a Host oldali megszakítás nem ellenőrizhető. A megőrzött adatok lejárnak.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>Megszakítva. Lehet, hogy a Host már mentette a fájlt; újrapróbálás előtt ellenőrizze.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Megszakítva.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>Nem sikerült létrehozni a rögzített Host-kapcsolatot. Ellenőrizze a hálózati kapcsolatot és a párosítást.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>Az átviteli helyreállítási állapot nem menthető. Folytatás előtt állítsa helyre a helyi tárhelyet, és indítsa újra a klienst.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Helyileg megszakítva. A meg nem erősített Host-adatok lejárnak.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>A fájl túllépi a protokoll bájtszámlálójának tartományát.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>Megőrzött Host-átvitel ellenőrzése…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>A kiválasztott mappa nem olvasható.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>A kiválasztott normál fájl nem olvasható.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>A Host feltöltési beállításainak ellenőrzése…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>A mappafeltöltéshez frissített Host szükséges.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>A Host már nem támogatja ezt az átviteli munkamenetet. Újrakezdés előtt ellenőrizze a célhelyet.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Host által beállított mappa (régebbi Host)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>Fájl-ellenőrzőösszeg előkészítése…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>A Host elutasította a kérést (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>A feltöltés sikertelen (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>A Host nem adott vissza érvényes feltöltési beállításokat. Ellenőrizze a párosítást, és frissítse a Hostot.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>A fájlátvitel le van tiltva a Hoston. Engedélyezze a webes felületen, és indítsa újra.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>A fájl túllépi a Host feltöltési méretkorlátját (%1 MiB).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>A feltöltés-áttekintéshez és az ütközéskezeléshez frissített Host szükséges.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Érvénytelen Host-blokkméret.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>A forrásfájl olvasása sikertelen.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>A forrásfájl mérete nőtt a feltöltés előkészítése közben.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>A forrásfájl megváltozott a feltöltés előkészítése közben. Mentése után próbálja újra.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>A forrás tartalma megváltozott. A folytatáshoz állítsa vissza az eredeti fájlt, vagy szakítsa meg az átvitelt, és válassza ki újra.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>Áttekintés: %1. Jóváhagyására vár.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>A feltöltés nem tekinthető át: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>Az átviteli munkamenet lejárt, vagy a Host újraindult. Új feltöltésként való újrapróbálás előtt ellenőrizze a célhelyet.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Érvénytelen átviteli munkamenet-válasz. Folytassa a Host állapotának ellenőrzéséhez.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>A Host mappa-metaadatai nem egyeztek a kiválasztott elemmel.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>A Host átviteli metaadatai nem egyeztek a forrással. Több adat nem lett elküldve.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>Megszakítva; a Host eltávolította a befejezetlen feltöltést.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>Meglévő fájl kihagyva; nem történt csere.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>A Host nem adta vissza a mentett fájl nevét.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>A mappa létrehozva és rögzítve a Hoston.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Feltöltve, ellenőrzőösszeg rendben. A Host befejezési nyugtája megerősítve.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>A Host-átvitel állapota: %1. Az újrapróbálás új feltöltést indít.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>Váratlan Host-munkamenetállapot. Folytassa az állapot ellenőrzéséhez.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Érvénytelen Host-átviteli pozíció.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>A Host nem nyugtázta a teljes blokkot. Folytassa az állapot ellenőrzéséhez.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Folytatás előtt állítsa vissza az eredeti forrásfájlt.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>Az eredeti forrás ellenőrzése folytatás előtt…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Helyileg leállítva; a Host oldali megszakítás nincs megerősítve. A megőrzött munkamenete lejár.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Az átvitel megszakadt: %1. A folytatás először a Host állapotát ellenőrzi.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>A forrás megváltozott, vagy már nem olvasható. Folytatás előtt állítsa vissza az eredeti fájlt.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>A forrásfájl nem olvasható. Folytatás előtt állítsa helyre a hozzáférést.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>A Host elutasította a feltöltést.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>A Host nem erősítette meg a teljes feltöltést. Újrapróbálás előtt ellenőrizze a célhelyet.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>A Host ellenőrzőösszege nem egyezett. Újrapróbálás előtt ellenőrizze a célhelyet és a forrást.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Feltöltve, ellenőrzőösszeg rendben.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Feltöltve. A régebbi Host nem ellenőrzi a tárolt tartalmat; az ellenőrzéshez frissítse a Hostot.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> Lehet, hogy a Host már mentette a fájlt; újrapróbálás előtt ellenőrizze.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>a Host válasza érvénytelen volt</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>Ez a Host nem kínál fájlátvitelt. Ehhez Corvantis Host kell, amelynek webes felületén a fájlátvitel engedélyezve van.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>a Host nem adott meg okot</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Webes játékok</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Játsszon egyszerű játékokat itt, amíg a gép elindul vagy befejezi a GPU helyreállítását.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>A webes játékok nem érhetők el</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>Következő játékának keresése</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>Játékkönyvtár betöltése…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Újrapróbálás</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>WEBES JÁTÉK</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Játék</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>Ezen az eszközön fut</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>A webes megjelenítő leállt. Nyissa meg újra a játékot.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Játsszon egy játékot, amíg vár</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>A játék címe érvénytelen vagy hiányzik.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>A webmotor nincs telepítve. Válasszon telepítési módot:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>A Corvantis Client e változata nem tartalmaz játéktámogatást.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Telepítés...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Telepítés a csomagkezelővel</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>Telepítés... (jelszót kérhet a rendszer)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Letöltés...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Futtatókörnyezet letöltése (automatikus)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>A játékok futtatókörnyezetének letöltése...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>Elérhető játékok: %1</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Játék bezárása</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>A játékot nem sikerült betölteni.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>Játék betöltése…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>A játékot nem sikerült betölteni</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Vissza a játékokhoz</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Játékvezérlő-kiosztás</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Játékvezérlő-beállítások</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Az A/B és X/Y gombok felcserélése</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Nintendo-stílusú gombkiosztásra váltja a játékvezérlőket</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Az 1. játékvezérlő mindig csatlakoztatva</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Egy játékvezérlőt mindig csatlakoztatva tart a gazdagépen, akkor is, ha valójában egy sincs csatlakoztatva ehhez a géphez.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Csak akkor engedélyezze, ha olyan játékot streamel, amely nem támogatja az indítás után csatlakoztatott játékvezérlőket.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>Egérvezérlés játékvezérlővel a &apos;Start&apos; gomb nyomva tartásával</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Játékvezérlő-bevitel feldolgozása, ha a Corvantis Client a háttérben van</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Lehetővé teszi, hogy a Corvantis Client akkor is fogadja a játékvezérlő bemeneteit, ha nem az aktív ablak</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Botkormányok és kormányok továbbítása (előzetes)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Szabványos erő-visszacsatolás botkormányhoz/kormányhoz</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Különálló csúszkapedálok hozzárendelése fékhez és gázhoz</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>DirectInput Slider 0/1 pedáltengelyekhez: a Slider 0-t a Linux ABS_BRAKE, a Slider 1-et a Linux ABS_GAS tengelyhez rendeli. Engedélyezze, ha a különálló PXN pedálok csúszkaként jelennek meg. A beállítás módosítása után indítson új streamet.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>A megfelelő Linux Host szükséges. A következő streamtől érvényes. A tengelyeket és gombokat a játékban rendelje hozzá. A hardverkompatibilitás tesztelése még folyik. Az alábbi diagnosztika a legutóbbi streammintát őrzi meg.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Botkormány- és kormánydiagnosztika</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>Eszközdiagnosztika exportálása</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Webes játékok</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Válasszon egy gyors játékot — a gép a háttérben tovább indul.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>GPU-igényes bemutató</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>Ez a WebGL/WebGPU bemutató a számítógép saját GPU-ján fut. Csúcskategóriás GPU-t igényelhet, és a helyi eszközön gyengén — vagy egyáltalán nem — futhat.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>A legjobb élményért telepítse a Corvantis Clientet a Gaming PC-re, ott indítsa el a webes játékot, majd streamelje a Gaming PC-t erre az eszközre.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Folytatás ezen az eszközön</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>Kényszerített leállítás erre a Gaming PC-re?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>PC kényszerített leállítása</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>Ez a bejegyzés nem szolgáltatói áramellátás-vezérléssel rendelkező közvetlen Bare Metal gép. Nem lett parancs elküldve.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>A kiválasztott gépet eltávolították, vagy megváltoztak az áramellátás-vezérlési adatai. Nem lett parancs elküldve.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>Gép: %1
Cím: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>A kényszerített leállítás azonnal megszakítja a teljes Bare Metal Gaming PC áramellátását, a futó VM-ekkel együtt. A nem mentett munka elvész, és ez a fájlrendszer vagy az operációs rendszer sérülését okozhatja.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>Amikor lehet, a normál PC leállítása funkciót használja. Kényszerített leállításra akkor lehet szükség, ha az indítás elakad az operációs rendszer betöltődése előtt.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>A megerősített kényszerített leállítás elküldéséhez adja meg a gép vezérlőpult-fiókját. Ezek ugyanazok a hitelesítő adatok, amelyekkel a Gaming PC-t indítja.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>Kényszerített leállítás küldése… Várakozás a szolgáltató visszaigazolására.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>Hitelesítés és a kiválasztott Bare Metal gép ellenőrzése…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Vezérlőpult-felhasználónév</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Vezérlőpult-jelszó</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Kényszerített leállítás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Indítás folytatása</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>Érvénytelen gép vagy biztonságos áramellátás-vezérlési cím. Nem lett parancs elküldve.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Kényszerített leállítás megszakítva. Nem lett parancs elküldve. A gép még indulhat.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>Az áramellátás-vezérlési válasz túl nagy volt. Ellenőrizze a gép energiaállapotát a vezérlőpulton.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>hálózati vagy TLS-hiba</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>A kényszerített leállítást nem igazolták vissza (%1). A gép ettől még leállhat. Újrapróbálás előtt ellenőrizze a vezérlőpultot.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Az áramellátás-vezérlési bejelentkezés sikertelen (%1). Ellenőrizze a vezérlőpult hitelesítő adatait. Nem lett parancs elküldve.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>Az áramellátás-vezérlési bejelentkezést nem fogadták el. Nem lett parancs elküldve.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>Ez a fiók nem pontosan egy olyan Bare Metal gépet azonosított, amely megfelel a kiválasztott címnek és rendszerazonosítónak. Nem lett parancs elküldve. Ellenőrizze a gép nyilvános címét és a vezérlőpult-fiókot.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>A kényszerített leállítási kérés elfogadva. Ez nem igazolja, hogy a gép ki van kapcsolva. Újraindítás előtt ellenőrizze a vezérlőpultot.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>A szolgáltató nem erősítette meg a kényszerített leállítást. Újrapróbálás előtt ellenőrizze a gép energiaállapotát a vezérlőpulton.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>Nem érkezett visszaigazolás. A gép ettől még leállhat. Újrapróbálás előtt ellenőrizze a vezérlőpultot.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>Az áramellátás-vezérlési hitelesítés időtúllépés miatt megszakadt. Nem lett kényszerített leállítási parancs elküldve.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Webes játékok</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> online — kattintson a gépre a csatlakozáshoz</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Gazdagép-beállítások</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Játékbeállítások optimalizálása streameléshez</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Kilépés az alkalmazásból a gazdagépen a stream befejezésekor</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>A stream befejezésekor bezárja a streamelt alkalmazást vagy játékot. Minden nem mentett előrehaladás elvész!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>PC leállítása</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>Leállítja ezt: %1? Ez befejezi az adott gépen futó aktív streamet.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>Leállítja ezt a gépet? Ez befejezi az aktív streamet.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>Leállítási kérés küldése: %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>Leállítási kérés küldése…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Leállítás kérve</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Leállítási parancs elfogadva.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Leállítás nincs megerősítve</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>A leállítás sikertelen</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Nem sikerült elindítani a rendszer leállítását.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>Nincs leállítható, nemrég aktív gazdagép</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>Az aktív munkamenetnél a gazdagép leállítása nem támogatott</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>A gazdagép leállításához mentett Sunshine hitelesítő adatok kellenek ehhez a géphez. Mentse el őket a gazdagép beállításaiban, és próbálja újra.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Nem sikerült menteni a Sunshine hitelesítő adatokat. Próbálja újra.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Leállítási parancs elfogadva. Bezárás 3 másodperc múlva...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>Nem sikerült elindítani a rendszer leállítását. Ellenőrizze a gazdagép engedélyeit, és próbálja újra.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Gazdagép leállítása</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>Fusson tovább</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Kilépés a Corvantisból</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Ehhez csatlakozik: %1 (%2). Leállítja a gazdagépet, mielőtt kilép a Corvantisból?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Ehhez csatlakozik: %1. Leállítja a gazdagépet, mielőtt kilép a Corvantisból?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Egy %1 gazdagéphez csatlakozik. Leállítja a gazdagépet, mielőtt kilép a Corvantisból?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Leállítja a gazdagépet, mielőtt kilép a Corvantisból?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Adjon meg felhasználónevet és jelszót is.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Ha a gazdagép tovább fut, a munkamenet ideje és a számlázás a leállításig folytatódik.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>Leállítási kérés küldése...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Hitelesítő adatok frissítése</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>A leállításhoz a Sunshine hitelesítő adatai lettek felhasználva, de ezeket nem sikerült menteni a következő alkalomra.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Beviteli beállítások</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Natív Host-vágólap használata a Ctrl+Alt+Shift+V-hez</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Asztali alkalmazásokhoz ajánlott. A régebbi Hostok a régi szövegbevitelt használják. Kapcsolja ki, ha újabb Hoston is kifejezetten a régi szövegbevitelt szeretné.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Beillesztési művelet a Hoston</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (terminálok)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Egér optimalizálása távoli asztalhoz játékok helyett</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Zökkenőmentes egérvezérlést tesz lehetővé a kliens egérmutatójának elfogása nélkül. Távoli asztalhoz ideális, de a legtöbb játékban nem működik.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Streamelés közben a Ctrl+Alt+Shift+M billentyűkombinációval kapcsolhatja.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>MEGJEGYZÉS: A GeForce Experience egyik hibája miatt ez a beállítás nem feltétlenül működik megfelelően, ha a gazdagépnek több monitora van.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Rendszerszintű billentyűparancsok elfogása</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Lehetővé teszi a rendszerszintű billentyűparancsok (pl. Alt+Tab) elfogását, amelyeket streamelés közben egyébként a kliens operációs rendszere kezelne.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>MEGJEGYZÉS: Bizonyos billentyűparancsokat, például a Ctrl+Alt+Del-t Windowson, egyetlen alkalmazás sem tudja elfogni, a Corvantis Client sem.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>teljes képernyőn</translation>
    </message>
    <message>
        <source>always</source>
        <translation>mindig</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Érintőképernyő használata virtuális érintőpadként</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Bejelölve az érintőképernyő érintőpadként működik. Bejelöletlenül az érintőképernyő közvetlenül vezérli az egérmutatót.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Bal és jobb egérgomb felcserélése</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Egér görgetési irányának megfordítása</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Ablakos</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Felületbeállítások</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Felület témája</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasszikus</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>A kiválasztott téma alkalmazásához indítsa újra a Corvantis Clientet.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>A Klasszikus az eredeti felület. A Modern a sötétkék-menta irányítópultot használja. A témaváltás újraindítás után lép érvénybe.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>Felület megjelenítési módja</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Teljes méret</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Kapcsolatminőségi figyelmeztetések megjelenítése</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Hitelesítő adatos párosítás felajánlása gépre kattintáskor</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>Ha engedélyezve van, egy nem párosított gépre kattintva megnyílik egy párbeszédablak, ahol PIN vagy felhasználónév/jelszó között választhat.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Konfigurációs figyelmeztetések megjelenítése</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence integráció</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>A Discord-állapotában megjeleníti a streamelt játék nevét.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Kijelző ébren tartása streamelés közben</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Streamelés közben megakadályozza a képernyővédő indulását és a kijelző alvó állapotba lépését.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Helyi titkosítási jelszó beállítása</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>Hozzon létre helyi titkosítási jelszót az API-hitelesítő adatok biztonságos tárolásához ezen az eszközön. Ez nem a fiókja jelszava.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Titkosítási jelszó megadása</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Titkosítási jelszó megerősítése</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Megjegyzés ezen az eszközön</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>A könyvtár nem létezik: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>Bejelentkezés és csatlakozás…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Hitelesítő adatok kezelése – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Hitelesítő adatok kezelése</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Nincs beállítva</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zárolva</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>Felhasználónév és jelszó szükséges.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Hiányzik a gazdagép azonosítója.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>A hitelesítő adatok mentéséhez titkosítási jelszó szükséges.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>Nem sikerült menteni a hitelesítő adatokat.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Mentve</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>Nem sikerült törölni a hitelesítő adatokat.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Törölve</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API-hitelesítés (online vezérlőpult)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis párosítási adatok</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Leállítási hitelesítés</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>Rendszer alapértelmezése</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (hiányzik)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Mikrofon (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Mikrofon engedélyezése (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>Minden gazdagépre érvényes.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Mikrofonteszt leállítása</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Mikrofonteszt</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>Nem sikerült elindítani a mikrofontesztet.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Speciális mikrofonbeállítások</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>A Sonobus elindult.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>A Sonobus nem található. Telepítse, vagy helyezze a Corvantis Client mellé.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>A számítógép indul — még %1 p %2 mp</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>A virtuális gép előkészítése</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>Az asztali grafika visszaállítása</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>A virtuális gépnek kizárólagos hozzáférés kell a videokártyához. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>A videokártya visszakerül az asztalhoz. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>A számítógép újraindul — ez körülbelül %1 percig tart.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>%1 újraindításának előkészítése...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Az újraindítás elfogadva — az alkalmazás automatikusan elindul</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>Újraindítás előkészítése...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>A számítógép indul — az alkalmazás automatikusan elindul</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Az újraindítás kész — a számítógép most indul</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>Grafikus mód váltása — még %1 perc %2 mp</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>A számítógép most indul. Amint újra elérhető, az alkalmazás automatikusan elindul.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>A számítógép ki van kapcsolva és hűl. Hagyja nyitva ezt az ablakot — a játék automatikusan elindul.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>Megszakítja az újraindítást?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>A számítógép már ki van kapcsolva. Ha most megszakítja, kézzel kell újraindítania. Biztos benne?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>Újraindítás megszakítása</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>Nincs aktív átvitel</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 függőben</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Áttekintésre vár</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 szüneteltetve vagy megszakadt</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Legutóbbi tevékenység</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Átvitelek</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>Folyamat megtekintése  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Átvitelek megtekintése  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 sikertelen</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>VIRTUÁLIS GÉP</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>ASZTAL</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>ALKALMAZÁS</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nem érhető el</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>VM előkészítése</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Alkalmazás megnyitása</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Rejtett</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>További műveletek: %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>ELLENŐRZÉS</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>KOMPATIBILITÁS</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>PÁROSÍTÁS SZÜKSÉGES</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>A gép elérhetőségének ellenőrzése</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Offline · Bekapcsolási és kapcsolódási lehetőségek elérhetők</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>Ez a kliens nem támogatja a Host verzióját</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>A csatlakozáshoz párosítsa ezt a gépet</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Párosítva és elérhető · Egy alkalmazás fut</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Párosítva és elérhető</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>Állapot ellenőrzése…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Kompatibilitási probléma</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Párosítás szükséges</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>Online · Párosítva</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>UTOLSÓ MUNKAMENET: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>UTOLSÓ MUNKAMENET: Csatlakozva</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>Ezen az eszközön nincs rögzített streammunkamenet</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>További műveletek: %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>LEGUTÓBB HASZNÁLT GÉP</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>AZ ÖN GAMING PC-JE</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Kijelzőbeállítás</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Gép beállításai</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fájlok</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>AZONOSÍTÓÜTKÖZÉS</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>A lista egy másik gépeként válaszol</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Már nem a saját tanúsítványával válaszol</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>AZ AZONOSÍTÓ MEGVÁLTOZOTT</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>SZÁMÍTÓGÉPEI</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Gaming PC hozzáadása</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Jelentkezzen be a Halvenorba, vagy csatlakozzon saját Hostjához.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Gaming PC hozzáadása</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>Ellenőrzés…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>Kompatibilitás ellenőrzése</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>Gép megnyitása  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>Párosítás</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>Gép indítása</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Gép beállításai</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Fájl küldése…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Host fájljainak tallózása…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Gaming PC-k</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Súgó és támogatás</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Ügyfélportál</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verzió: %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Webes játékok</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Átvitelek</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 függőben</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nincs beállítva</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Képkockasebesség</translation>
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
        <translation>Bitráta</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>MENTETT BEÁLLÍTÁSOK</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Stream beállítása</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Mentett beállítások a következő streamhez</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Stream-beállítások</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Beállítások módosítása  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>A Corvantis Client teszteli a hálózati kapcsolatot, hogy kiderüljön, blokkolva van-e valamelyik szükséges port.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Ez néhány másodpercig tarthat…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>A hálózati teszt nem végezhető el, mert a Corvantis Client egyik kapcsolattesztelő szervere sem érhető el erről a gépről. Ellenőrizze az internetkapcsolatot, vagy próbálja újra később.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Úgy tűnik, ez a hálózat nem blokkolja a Corvantis Clientet. Ha továbbra is csatlakozási problémái vannak, ellenőrizze a gép tűzfalbeállításait.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Ha az interneten keresztül próbál streamelni, telepítse az Internet Hosting Toolt a játékgépre, és futtassa a mellékelt Internet Streaming Testert a játékgép internetkapcsolatának ellenőrzéséhez.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Úgy tűnik, a gép jelenlegi hálózati kapcsolata blokkolja a Corvantis Clientet. Amíg ehhez a hálózathoz csatlakozik, az interneten keresztüli streamelés nem biztos, hogy működik.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>A következő hálózati portok blokkolva voltak:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>A gazdagépnek nincs rögzített tanúsítványa. Leállítás előtt párosítsa.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Váratlan válasz a Sunshine-tól a leállítási kérésre.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>A Sunshine nem érhető el; a gazdagép valószínűleg már offline. Bezárás 3 másodperc múlva...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>A leállítási kérés időtúllépés miatt megszakadt. Lehet, hogy a gazdagép már offline. Bezárás 3 másodperc múlva...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>A Sunshine-hitelesítés sikertelen. Ellenőrizze a gazdagép hitelesítő adatait és engedélyeit.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Leállítási parancs elfogadva.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Nem sikerült elindítani a rendszer leállítását.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>A gazdagép azonosítója megváltozott: már nem azt a tanúsítványt mutatja, amellyel párosítva lett. Párosítsa újra PIN-kóddal, vagy törölje.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>Ehhez a gazdagéphez nincs rögzített tanúsítvány. Előbb párosítsa.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Párosítás megszakítva</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Hiányzik a hangrögzítő eszköz. A GeForce Experience újratelepítése megoldhatja a hibát.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>A gazdagép válasza nagyobb, mint %1 MiB.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>A gazdagép átirányítással válaszolt (HTTP %1), amelyet a kliens nem követ.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>Párosítás: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Bejelentkezés és csatlakozás</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>Párosítás PIN-kóddal (klasszikus)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>PIN-es párosítás indítása</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>Gép állapota: %1</translation>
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
        <translation>Gaming PC indítása</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>PC leállítása</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Összes alkalmazás</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Fájl küldése…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Host fájljainak tallózása…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Kijelzőbeállítás…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Hálózat tesztelése</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Gép átnevezése</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Gép törlése</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Részletek</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Hitelesítő adatok kezelése</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Párosítás felhasználónévvel/jelszóval</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>PC kényszerített leállítása…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Mentett hitelesítő adatok törlése</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Az azonosító megváltozott</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>Újrapárosítás PIN-kóddal</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Azonosító-ütközés</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>Húzzon ide fájlokat vagy mappákat a feltöltéshez</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Gaming PC-k</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>A kiválasztott Host már nem érhető el.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>A(z) %1 gépen lévő GeForce Experience verzióját a Corvantis Client ezen kiadása nem támogatja. A(z) %1 streameléséhez frissítse a Corvantis Clientet.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>Gazdagép állapotának ellenőrzése</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>Online és streamelésre kész</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>Online, párosítás szükséges</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>Gaming PC</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Nem sikerült csatlakozni a megadott géphez.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Ennek a gépnek az internetkapcsolata blokkolja a Corvantis Clientet. Amíg ehhez a hálózathoz csatlakozik, az interneten keresztüli streamelés nem biztos, hogy működik.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>A lehetséges megoldásokért kattintson a Súgó gombra.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Kompatibilis gazdagépek keresése a helyi hálózaton...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>A Gaming PC-hez való csatlakozáshoz kattintson a fenti &apos;+&apos; jelre.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Írja be a(z) %1 kódot a gazdagépen. Ez az ablak a párosítás befejeztével bezárul.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Ha a gazdagépen Corvantis fut, a PIN megadásához nyissa meg a Corvantis webes felületét.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Szimulált hiba</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>A(z) %1 alkalmazásait nem sikerült megnyitni. Próbálja újra; ha továbbra sem sikerül, indítsa újra a Corvantis Clientet.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>A(z) %1 címen egyetlen játékgép sem válaszolt.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>A(z) %1 már nincs párosítva ezzel a számítógéppel. Párosítsa újra az alkalmazásai megnyitásához.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>Megszakadt a kapcsolat a következővel: %1. Ellenőrizze, hogy be van-e kapcsolva és csatlakozik-e a hálózathoz, majd nyissa meg újra.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Kapcsolódás: %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>A lista egy másik gépeként válaszol</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 a(z) %2 gép címe, de a gép már nem azt a tanúsítványt mutatja, amellyel párosítva lett. Ha %2 újra lett telepítve, párosítsa újra PIN-kóddal a kártyáján. Ha most egy másik gépé ez a cím, törölje %2 kártyáját, és adja hozzá újra a címet.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Már nem a saját tanúsítványával válaszol</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>A párosítás sikertelen: érvénytelen felhasználónév vagy jelszó. Ellenőrizze az adatokat, és próbálja újra.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>A párosítás sikertelen (HTTP %1). Próbálja újra.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>A GeForce Experience hibát jelzett: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>A párosítás sikertelen. Próbálja újra, amikor a gazdagép készen áll.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>Ez a Sunshine gazdagép nem támogatja a felhasználónév/jelszó alapú hitelesítést. Engedélyezze az &apos;AuthMethod = SQLITE&apos; beállítást a gazdagép Sunshine-konfigurációjában, vagy használjon kézi párosítást.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>A párosítás sikertelen: a gazdagép nem érhető el. Ellenőrizze a hálózati kapcsolatot, és próbálja újra.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>A párosítás sikertelen: a Sunshine még indul. Várjon néhány másodpercet, és próbálja újra.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (%1. hiba)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>A gépről kapott PIN nem egyezett. Próbálja újra.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Nem párosíthat, amíg egy korábbi munkamenet még fut a gazdagépen. Lépjen ki a futó játékokból, vagy indítsa újra a gazdagépet, majd próbálja újra a párosítást.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>A párosítás sikertelen. Próbálja újra.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Már folyamatban van egy másik párosítási kísérlet.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>A futó alkalmazás megváltozott. Újrapróbálás előtt nézze át az alkalmazáslistát.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>A futó játékot nem ez a gép indította. Lépjen ki a játékból kézzel a gazdagépen, vagy használja azt az eszközt, amely eredetileg elindította.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>Nem sikerült kilépni a futó alkalmazásból. Próbálja újra.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>A fájlválasztó nem érhető el.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>A fájlválasztó hibája: a szülőablak nem érhető el.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>A fájlválasztó hibája: nem lehet figyelni a portál válaszára.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>A fájlválasztó hibája: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>A fájlválasztó hibája: érvénytelen portálválasz.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>Az asztali fájlválasztó nem tudta teljesíteni a kérést.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>Az asztali fájlválasztó túl sok fájlt adott vissza.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>A fájlválasztó hibája: nincs kiválasztott fájl.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>Az asztali fájlválasztó nem helyi fájlt adott vissza. Válasszon helyi fájlt vagy csatolt mappát.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>Az asztali fájlválasztó érvénytelen helyi útvonalat adott vissza.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Érvénytelen portáltoken a behúzott fájlokhoz.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>A behúzott fájlok nem érhetők el: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Érvénytelen behúzott fájllista.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>A portál nem helyi fájlútvonalat adott vissza.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Gép indítása előtt várja meg, amíg a kényszerített leállítási kérés befejeződik.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>Indítás… még 5 p 30 mp</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>Indítás… még %1 p %2 mp</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Bekapcsolási kérés elfogadva</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Automatikus párosítási fiók</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>API-felhasználónév</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>API-jelszó</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Corvantis hitelesítő adatok</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis felhasználónév</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis jelszó</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Corvantis-bejelentkezés újra</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>A hitelesítő adatokat nem sikerült menteni. Ez a bejelentkezés folytatódhat, de a kliens újraindítása után újra meg kell adnia őket.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Távoli bekapcsolás (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Távoli bekapcsolás engedélyezése</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Alkalmazások automatikus megnyitása automatikus párosítás után</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>Mentett Gaming PC indításakor „Csatlakozásra kész” értesítés jelenik meg, így a webes játékok nem szakadnak meg.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Távoli bekapcsolási diagnosztika naplózása (kitakarva)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>A gazdagépenkénti beállításokat (VM-azonosító, mód, baremetal) a szolgáltatás vagy speciális eszközök automatikusan konfigurálják.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Napi használati átfedés megjelenítése alapértelmezetten</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>A Corvantis napi keretéből hátralévő idő automatikus megjelenítése minden stream indításakor.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>Bármikor ki-be kapcsolhatja a Ctrl+Alt+Shift+Y billentyűkombinációval.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>A tömörített kamerarögzítés leállt. Az újrapróbálás a dekódolt rögzítési útvonalat használja.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Érvénytelen Host-kameranyugta.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>A kamerafeltöltés sikertelen. Ellenőrizze a Linux Host kamerabeállítását és a kapcsolatot.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>A Host kameráját egy másik munkamenet használja.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>A Host kamerája nem érhető el. Ellenőrizze a v4l2loopbacket és az engedélyeket, és zárja be a régi kameraformátumot használó alkalmazásokat.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>A kamerafeltöltés kapacitása túllépve.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>A kamerafeltöltés sikertelen.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>A hardveres kamera képkockájának előkészítése sikertelen.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>A hardveres kamerafeltöltés sikertelen.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>A kamera hardveres kódolása sikertelen.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Érvénytelen hardveres kamerakimenet.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Érvénytelen hardveres kamerakonfiguráció.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Érvénytelen hardveres kamera-paraméterkészletek.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>A hardveres kódoló nem adott támogatott Annex-B kamerastreamet.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>A hardveres kamera kimenete túllépte a korlátos sort.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>A vágólap-átvitel nem fejeződött be. Nem történt beillesztés; próbálja újra, amikor a Host készen áll.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>A Host elutasította a vágólap-átvitelt. Nem történt beillesztés.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>A Host asztali vágólapja nem érhető el. Ellenőrizze az asztali munkamenetet, és próbálja újra.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>Ebben a Host-munkamenetben nem érhető el a natív vágólap. A Beviteli beállításokban választható a régi szövegbevitel.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Vágólap-átvitel megszakítva.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>A vágólap-átvitelhez párosított, biztonságos Host-kapcsolat kell.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>A vágólap szövege érvénytelen, vagy meghaladja az 1 MiB-ot.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>A Host vágólapnyugtája érvénytelen volt. Nem történt beillesztés.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>A vágólap-átvitel sikertelen. Nem történt beillesztés.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>A helyi vágólapon nincs szöveg. Fájlok átviteléhez használja a Fájl küldése funkciót.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>A napi keretek betöltéséhez mentett Corvantis API-hitelesítő adatok szükségesek.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>A keretek frissítése sikertelen: a Corvantis-fiók nem adott vissza VM-azonosítót.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>A keretek frissítése sikertelen: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>A vágólap-átvitelt nem sikerült elindítani. Nem történt beillesztés; próbálja újra.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>Kilépés: %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>Host fájljai</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Mentés helye:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Meglévő helyi célmappa</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiválasztás…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>Letöltési célhely kiválasztása</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Helyi ütközések:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Mindkettő megtartása</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Meglévők kihagyása</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Meglévők cseréje</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Csak a Host által beállított letöltési terület látható. Alt+L: helyi célhely szerkesztése; Alt+D: a kijelölt elem letöltése.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>Túl sok sikertelen bejelentkezési kísérlet. Újrapróbálás előtt várjon 24 órát.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Érvénytelen hitelesítő adatok</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>Túl sok kérés. Próbálja újra később.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>A kérés időtúllépés miatt megszakadt</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>A hitelesítés sikertelen</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>A hitelesítés sikertelen (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Távoli bekapcsolás</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>A Gaming PC bekapcsolásához adja meg fiókját</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Felhasználónév vagy azonosító</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Jelszó vagy titkos token</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Hitelesítő adatok megjegyzése</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Bekapcsolás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Adja meg a gép új nevét:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Válasszon legalább egy fájlt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>Válassza ki a feltöltendő helyi fájlokat vagy mappákat (cél: %1):</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Kijelölt fájlok törlése a listából</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/útvonal/a/fájlhoz (soronként egy)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Tallózás…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Feltöltendő fájlok kiválasztása</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Mappa…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Feltöltendő mappa kiválasztása</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Válasszon fájlokat vagy mappákat, vagy húzza őket egy párosított gépre. A mappák szerkezete megmarad. Ctrl+Enter: feltöltés.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Fájlok kiválasztása</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Mappa hozzáadása</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Kijelöltek hozzáadása</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Kijelölve: 1 fájl</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Kijelölve: %1 fájl</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Szoftveres dekódolás van használatban, mert GPU-támogatás nélkül kényszerítette az AV1-et. Ez ronthatja a streamelés teljesítményét.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>A gazdagép szoftvere vagy GPU-ja nem támogatja az AV1-kódolást.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Szoftveres dekódolás van használatban, mert GPU-támogatás nélkül kényszerítette a HEVC-t. Ez ronthatja a streamelés teljesítményét.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>A gazdagép nem támogatja a HEVC-kódolást.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Szoftveres dekódolás van használatban, mert GPU-támogatás nélkül kényszerítette a H.264-et. Ez ronthatja a streamelés teljesítményét.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>A gazdagép és a kliensgép nem támogatja ugyanazokat a videokodekeket. Ez ronthatja a streamelés teljesítményét.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>A kliens GPU-ja nem támogatja a H.264-dekódolást. Ez ronthatja a streamelés teljesítményét.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>A H.264 kodekkel a HDR nem támogatott.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>A gép GPU-ja nem támogatja a 10 bites HEVC- vagy AV1-dekódolást HDR-streameléshez.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>A gazdagép nem támogatja a HDR-streamelést.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Szoftveres dekódolás van használatban, mert GPU-támogatás nélkül kényszerítette a HDR-t. Ez ronthatja a streamelés teljesítményét.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>A gép GPU-ja nem támogatja az AV1 Main10-dekódolást HDR-streameléshez.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>A gép GPU-ja nem támogatja a HEVC Main10-dekódolást HDR-streameléshez.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>A gazdagép és a kliensgép nem támogatja ugyanazokat a HDR-videokodekeket.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>A gazdagép nem támogatja a YUV 4:4:4 streamelést.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>A gazdagép nem támogatja a YUV 4:4:4 streamelést a kiválasztott videokodekkel.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Szoftveres dekódolás van használatban, mert GPU-támogatás nélkül kényszerítette a YUV 4:4:4-et. Ez ronthatja a streamelés teljesítményét.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>A gép GPU-ja nem támogatja a YUV 4:4:4 dekódolást a kiválasztott videokodekkel.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>A kiválasztott térhatású hangbeállítást az aktuális hangeszköz nem támogatja.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Nem sikerült megnyitni a hangeszközt. Ebben a munkamenetben nem lesz hang.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>A(z) %1 gépen lévő GeForce Experience verzióját a Corvantis Client ezen kiadása nem támogatja. A(z) %1 streameléséhez frissítse a Corvantis Clientet.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>A távoli asztali egérmód engedélyezése problémákat okozhat a játékokban.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>A szoftveres dekódolás kényszerítése ronthatja a streamelés teljesítményét.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>A 4K-streameléshez GeForce Experience 3.0 vagy újabb szükséges.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>Egy csatlakoztatott játékvezérlőnek nincs kiosztása, ezért nem használható. A megoldásért látogasson el a Súgó oldalra.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>A gazdagép GPU-ja nem támogatja a 4K feletti videofelbontású streamelést.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>A H.264 kodek nem támogatja a 4K feletti videofelbontást.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>A kodekválasztás és a hardveres dekódolás kényszerítése nem kompatibilis. A gép GPU-ja nem támogatja a választott kodek dekódolását.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>A hardveres dekódolás kényszerítése nem teljesíthető, mert a gép GPU-ja nem támogatja a hardveres dekódolást.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>A kiválasztott helyi monitor megváltozott vagy nem érhető el. Indítsa újra a használni kívánt monitoron.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Nem érkezett videó a gazdagéptől.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Ellenőrizze a tűzfalat és a porttovábbítási szabályokat a következő port(ok)hoz: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>A hálózati kapcsolat gyengén teljesít. Csökkentse a videó bitrátáját, vagy próbáljon gyorsabb kapcsolatot.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Hiba történt a gazdagépen a stream indításakor.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Győződjön meg róla, hogy nincs megnyitva DRM-védett tartalom a gazdagépen. Megpróbálhatja a gazdagép újraindítását is.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>A gazdagép végzetes videokódolási hibát jelzett.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Próbálja kikapcsolni a HDR-módot, módosítani a stream felbontását vagy a gazdagép kijelzőfelbontását.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>A kapcsolat megszakadt</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Hibakód: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Lassú kapcsolat a géppel
Csökkentse a bitrátát</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Gyenge kapcsolat a géppel</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>A helyi monitor megváltozott az indítás során. Indítsa újra a streamet a választott monitoron.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>Várakozás a VM rendszerindításának befejezésére (%1. kísérlet)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>A VM fut, de a benne lévő streamszolgáltatás (Corvantis Host) nem válaszol. Nyissa meg a VM konzolját, ellenőrizze, hogy a Corvantis Host telepítve van és fut a vendégen, majd próbálja újra.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>A gazdagép hibát jelzett: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Nem sikerült inicializálni a videodekódert. Ellenőrizze a streambeállításokat, és próbálja újra.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>A Vulkan hibát jelzett, és nincs kompatibilis HDR-megjelenítő. Csatlakozzon újra támogatott videoformátummal.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>A dekóder ablaka másik monitoron nyílt meg. Ismételje meg a kijelzőbeállítást a választott monitoron.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Játékvezérlős egérmód aktív
A kikapcsoláshoz tartsa lenyomva a Start gombot</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>A kiválasztott monitor vagy natív módja megváltozott. Ismételje meg a kijelzőbeállítást a használni kívánt monitoron.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>A helyi monitor megváltozott, mielőtt a streamablak megnyílt. Indítsa újra a választott monitoron.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>A kiválasztott monitor megváltozott a streamablak létrehozása közben. Próbálja újra a választott monitoron.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>Nem nyitható meg teljes képernyőn a kiválasztott monitoron: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>Az ablakkezelő másik monitorra helyezte a streamet. Próbálja újra a választott monitoron; Waylanden használjon teljes képernyőt vagy a kompozitor ablakelhelyezési szabályát.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Mikrofon némítva</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>A natív vágólap egyeztetése sikertelen. Újrapróbálkozás előtt csatlakozzon újra.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>A vágólap szövege érvénytelen, vagy meghaladja az 1 MiB-ot. Nagyobb tartalomhoz használja a Fájl küldése funkciót.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>Vágólap küldése a Hostra…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>Egy vágólap-átvitel már folyamatban van.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Kamera BE - Ctrl+Alt+Shift+B: ki</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>A Host vágólapja készen áll. Az automatikus beillesztés bevitel vagy fókuszváltás miatt megszakadt; használja az alkalmazás Beillesztés műveletét.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>A Host vágólapja készen áll.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>A Host vágólapja készen áll, de a beillesztő billentyűket nem sikerült elküldeni. Használja az alkalmazás Beillesztés műveletét.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>A Corvantis Client nem tudja megnyitni az ablakát: nem található X11- vagy Wayland-munkamenet, sem DRM-kijelzőeszköz. Indítsa asztali munkamenetben, vagy használja valamelyik ablakot nem igénylő parancssori műveletet (lásd: --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Folytatás: %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Indítás: %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>%1 indítása sikertelen: %2. hiba</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Ellenőrizze a tűzfalat és a porttovábbítási szabályokat a következő port(ok)hoz: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Ennek a gépnek az internetkapcsolata blokkolja a Corvantis Clientet. Amíg ehhez a hálózathoz csatlakozik, az interneten keresztüli streamelés nem biztos, hogy működik.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Tipp:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>A munkamenet bontásához nyomja meg: %1</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>A kliens képernyője megváltozott a beállítás során. Az új képernyőhöz való illesztéshez indítsa újra a streamet.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Az eszközdiagnosztika gyűjtéséhez indítson streamet engedélyezett botkormány-/kormánytovábbítással.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>A Dokumentumok mappa nem érhető el.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Nem sikerült létrehozni a diagnosztikai jelentést.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Nem sikerült befejezni a diagnosztikai jelentést.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Diagnosztika mentve: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Sunshine hitelesítő adatok – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Sunshine hitelesítő adatok</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Adja meg a gazdagép Sunshine webes felületének hitelesítő adatait</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Hitelesítő adatok megjegyzése</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Mentés és újrapróbálás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>%1. kijelző</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>Fájlátvitelek</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Sorban áll</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>Mappa tervezése</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Előkészítés</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Fogadás</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>Mentés / ellenőrzés</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Megszakítás…</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Megszakítva</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Szüneteltetve</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Megszakadt — folytatható</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Sikertelen</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Befejezés nincs megerősítve</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Áttekintésre vár</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Kihagyva</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>kb. %1 mp van hátra</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 átvitel függőben. A panel bezárása után is tovább futnak.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>%1 átvitel folytatható. Nézze meg az egyes átvitelek üzenetét, és szükség esetén állítsa helyre a fájl- vagy mappahozzáférést; a Host megőrzési korlátai érvényesek.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>Az átvitelek és eredményeik a kliens újraindítása után is megmaradnak, amíg nem törli őket.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Feltöltési ütközések:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Mindkettő megtartása</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Meglévők kihagyása</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Meglévők cseréje</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Sávszélesség…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>Áttekintett átvitelek jóváhagyása</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Összes folytatása</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Összes szüneteltetése</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Függők megszakítása</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Sikertelenek újrapróbálása</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Befejezettek törlése</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Előzmények törlése…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Célhely: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>Célhely megkeresése…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>Forrás megkeresése…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Feltöltés újra (újabb másolat jöhet létre)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Még nincsenek átvitelek</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Fájlok küldéséhez vagy a Host fájljainak tallózásához nyissa meg a Fájlokat egy párosított gépen. Az átviteli előzmények itt jelennek meg.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Fájlok hozzáadásához használja a Fájl küldése… funkciót egy párosított gépen.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>Törli az átviteli előzményeket?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Az összes inaktív bejegyzés eltávolítása, beleértve a sikertelen, megszakított, szüneteltetett és megszakadt átviteleket. Az eltávolított szüneteltetett munka nem folytatódik. A futó és sorban álló átvitelek folytatódnak, a kész fájlok megmaradnak. A biztonságosan nem törölhető helyreállítási adatok védve maradnak; a megőrzött Host-adatok a szokásos módon járnak le.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Átviteli sávszélesség</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>Adatkorlát KiB/s-ban (0 = korlátlan). A módosítások az aktív átvitelekre is érvényesek.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Csökkentés streamelés közben</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Az eredeti célhely megkeresése</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Az eredeti forrás megkeresése</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Ha lejárt a portálengedélye, válassza ki újra az eredeti célmappát. Tartsa meg a rejtett helyreállítási fájljait. A folytatás ellenőrzi a könyvtár tulajdonjogát és a mentett tartalmat; egy másik mappa nem veheti át a befejezetlen letöltést.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Ha lejárt a portálengedélye, válassza ki újra az eredeti fájlt, vagy adja meg az új helyi útvonalát. A folytatás küldés előtt ellenőrzi a tartalmát.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Eredeti célmappa</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Helyi forrásútvonal</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Tallózás…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>Letöltési célhely megkeresése</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Forrásmappa megkeresése</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Forrásfájl megkeresése</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>A forrásgyökér frissítése a teljes szüneteltetett mappához</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Frissítés érhető el a Corvantis Clienthez: %1 verzió</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Megnyitás böngészőben</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>A Corvantis Client nem tudott webböngészőt megnyitni ezen a számítógépen. Nyissa meg ezt a címet saját maga egy böngészőben:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Cím másolása</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>CSÚCSIDŐN KÍVÜL</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>CSÚCSIDŐ</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>A használati időzítő nem érhető el.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>A használati terv nem érhető el. A mai ütemezés letöltéséhez hitelesítsen a távoli bekapcsoláson keresztül.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>A használatkövetés szünetel.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>A munkamenet véget ér. Hosszabbítson kreditekkel</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Kiosztási időablakon kívül (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Következő: %1, %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>Hátralévő: %1 (%2 mp)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>A hátralévő idő nem érhető el</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Teljes keret: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Teljes keret: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>Napi keretadatok lekérése...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>A keret lekérésének újrapróbálása %1 másodperc múlva...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Fennmaradó kredit: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Kreditfigyelmeztetés: kevesebb mint %1 kredit maradt.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Aktuális idő (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>Nem sikerült betölteni az órakereteket. Frissítsen.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Corvantis hitelesítő adatok frissítése…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>A Corvantis szolgáltatás bejelentkezés után ismét elutasította a napi keretre vonatkozó kérést.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>A tervválaszból hiányzik a JSON-objektum</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>A tervválaszból hiányoznak az időablak-definíciók</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>A tervvégpont nem adott vissza használható időablakot</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Csúcsidőn kívül (alapértelmezett)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>Csúcsidő (alapértelmezett)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>Alapértelmezett használati terv</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>A tervválaszban túl sok időablak van</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>A virtuális gép leállt</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>Virtuális gép leállítása</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>A VM csatlakozásra kész</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>Virtuális gép előkészítése</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 leállt. Ha az AMD GPU továbbítva volt, a VM leállítása nem adja vissza a gazdagép alkalmazásainak. Állítsa le a gazdagépet, győződjön meg a kikapcsolásról, várjon hat percet, majd indítsa el a Gaming/Bare Metal módot, mielőtt a gazdagép GPU-s alkalmazásait használná.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>%1 azonnali kikapcsolásának kérése, várakozás a megerősítésre.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>%1 szabályos leállításának kérése, várakozás az operációs rendszer kikapcsolására.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>A GPU passthrough aktív, és a vendég Corvantis Host szolgáltatása elérhető. Csatlakozáshoz válassza az Asztalt vagy egy alkalmazást.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>A GPU-hozzárendelés ellenőrzése és várakozás a VM-ben futó Corvantis Hostra. A GPU előkészítése közben a gazdagép kapcsolata rövid időre megszakadhat. Ez akár négy percig is tarthat.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>A VM előkészítése nem indít streamet. Ha készen áll, válassza az Asztalt vagy egy alkalmazást.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Várakozás leállítása</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>A kiválasztott VM 240 másodpercen belül nem erősítette meg a leállítást. Újrapróbálás előtt ellenőrizze az állapotát.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>A VM 240 másodpercen belül nem állt készen. Ellenőrizze a GPU-hozzárendelést és a VM-ben futó Corvantis Host szolgáltatást. Lehet, hogy a VM még indul.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>A gazdagép a párosítottól eltérő tanúsítványt mutatott.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>A gazdagép címe ismeretlen. Frissítse a gazdagépet, és próbálja újra.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>A gazdagépnek nincs rögzített tanúsítványa. Módváltás előtt párosítsa.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>A gazdagép leállítása sikertelen: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>A hitelesítés sikertelen. Ellenőrizze a gazdagéphez mentett hitelesítő adatokat.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>A VM azonosítója nem érhető el. Leállítás előtt frissítse a VM-listát.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>A gazdagépnek nincs rögzített tanúsítványa. VM leállítása előtt párosítsa.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>A kiválasztott VM ellenőrzése leállítás előtt...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>A kiválasztott VM eltűnt, lecserélték, vagy nem ellenőrizhető. Több leállítási kérés nem lesz elküldve. Frissítse a VM-listát.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Az azonosító-ellenőrzött VM-leállításhoz frissítse a Corvantis Hostot.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>Várakozás a kiválasztott VM operációs rendszerének kikapcsolására...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>A kiválasztott VM energiaállapota nem ellenőrizhető. Leállítás előtt frissítse az állapotát.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>A leállítási válasz megszakadt — a kiválasztott VM ellenőrzése...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>Nem sikerült leállítani a VM-et: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>Váratlan válasz a gazdagéptől a VM leállításakor</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>A gazdagép nem erősítette meg a kiválasztott VM azonosítóját. Újrapróbálás előtt frissítse az állapotát.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>A VM leállt. Ha az AMD GPU továbbítva volt, a gazdagép GPU-s alkalmazásaihoz való visszatéréshez gazdagép-leállítás, megerősített kikapcsolás, hatperces várakozás, majd Gaming/Bare Metal indítás szükséges.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>A gazdagép azonosítója nem érhető el. VM előkészítése előtt frissítse a gazdagépet.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>A VM azonosítója és a GPU készenléte nincs ellenőrizve. Frissítse a VM-listát; ha a készenléti adatok továbbra sem érhetők el, frissítse a Corvantis Hostot.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>A gazdagépnek nincs rögzített tanúsítványa. VM előkészítése előtt párosítsa.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>A VM GPU-készenlétének ellenőrzése...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>A gazdagép érvénytelen VM-készenléti választ küldött.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>A gazdagép azonosítója megváltozott, vagy a készenléti jelentés nem támogatott. Frissítse a gazdagépet, és frissítse a Corvantis Hostot.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>Ennél a VM-nél a GPU készenléte nem ellenőrizhető. Frissítse a VM-listát, és ellenőrizze, hogy a Corvantis Host támogatja-e a VM-enkénti készenlétet.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>Várakozás, hogy a gazdagép frissítse a VM GPU-készenlétét...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>A kiválasztott VM-et lecserélték. Válassza ki újra a frissített alkalmazáslistából.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>Ezen a gazdagépen nincs elérhető fizikai GPU. Indítsa el a Gaming/Bare Metal módot a meglévő energiavezérlőkkel, majd készítse elő újra a VM-et.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Csatlakozásra kész — GPU passthrough aktív</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>A GPU nincs ehhez a VM-hez rendelve. Előkészítés előtt ellenőrizze, melyik VM birtokolja.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>A VM hibát jelzett a GPU előkészítése közben.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>GPU passthrough előkészítése...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU hozzárendelve — várakozás a vendég kapcsolati proxyjára...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU hozzárendelve — várakozás a VM-ben futó Corvantis Hostra...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>A GPU tulajdonjogának, a ROM-nak, a firmware-nek és a VM-segédprogram kompatibilitásának ellenőrzése...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>A hitelesítés sikertelen a GPU előzetes ellenőrzése során. Ellenőrizze a gazdagéphez mentett hitelesítő adatokat.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>A GPU-indítás előzetes ellenőrzése nem fejeződött be. Ellenőrizze a gazdagép elérhetőségét, és telepítse a megfelelő Corvantis Host VM-támogatási összetevőket.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>A gazdagép érvénytelen GPU-előellenőrzési választ küldött.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>A gazdagép blokkolta a GPU előkészítését.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>A VM/gazdagép azonosítója megváltozott a GPU előzetes ellenőrzése során. Frissítse a VM-listát.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>A GPU előzetes ellenőrzése sikeres. A futó VM-et újra kell indítani a GPU csatolásához.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>GPU passthrough előkészítése és a VM indítása...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>A gazdagép kapcsolata megszakadt az előkészítés közben — várakozás a VM készenlétére...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>VM-előkészítés kérve — várakozás a GPU-hozzárendelésre és a Corvantis Hostra...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>A Host válasza túl nagy volt.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>A GPU-indítás előzetes ellenőrzését nem sikerült befejezni: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>WEBGPU ELLENŐRZÉSE</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>A WEBGPU NEM ÉRHETŐ EL</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU NINCS ELLENŐRIZVE</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verzió: %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Csatlakozzon közösségünkhöz a Discordon</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Gaming PC hozzáadása</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Ügyfélportál</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Kapcsolatteszt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>Gép hozzáadása</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Súgó, fiók és eszközök</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Súgó és támogatás</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Ügyfélportál</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>Internetsebesség-teszt</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Közösség a Discordon</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Fájlátvitelek (%1 függőben)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Fájlátvitelek</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Biztosan kilép?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>A Corvantis Client nem talált működő, hardveresen gyorsított videodekódert. Ebben a konfigurációban a streamelés teljesítménye jelentősen romolhat.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>A probléma megoldásával kapcsolatos további információkért kattintson a Súgó gombra.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>A hardveres gyorsítás nem működik XWaylanden. Az XWaylanden való folytatás gyenge streamteljesítményt eredményezhet. Próbálja QT_QPA_PLATFORM=wayland beállítással futtatni, vagy váltson X11-re.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>További információkért kattintson a Súgó gombra.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>A Corvantis Client ezen verziója nincs optimalizálva a gépéhez. A legjobb streamteljesítményért töltse le a Corvantis Client &apos;%1&apos; verzióját.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>A Corvantis Client kiosztás nélküli játékvezérlőket észlelt:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>A játékvezérlők kiosztásával kapcsolatos információkért kattintson a Súgó gombra.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Fájlátvitelek: %1 függőben — folyamat megtekintése</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>Áttekintésre váró fájlátvitelek — megnyitás</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Fájlátvitelek: %1 szüneteltetve vagy megszakadt — folytatás</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>A fájlátvitelek befejeződtek — eredmények megtekintése</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>Ez a PC már nem áll készen. Ellenőrizze a Gaming PC-k nézetet, és próbálja újra.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Fájlátvitelek: %1 sikertelen — ok megtekintése</translation>
    </message>
</context>
</TS>
