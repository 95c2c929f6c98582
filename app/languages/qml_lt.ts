<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Pridėti žaidimų kompiuterį</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Suteikite šiam kompiuteriui pavadinimą (neprivaloma)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>Kiekvienas puikus kompiuteris nusipelno vardo. Koks jūsiškio? (Visiškai neprivaloma)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Žaidimų kompiuterio pavadinimas (neprivaloma)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Įveskite pagrindinio kompiuterio IP adresą:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>Pagrindinio kompiuterio IP adresas</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Pridėti pagal IP</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Prisijunkite, kad paleistumėte ir susietumėte žaidimų kompiuterį</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Jei nepakeisite seanso ribos, žaidimų kompiuteris automatiškai išsijungs po 2 valandų. Paskyros svetainėje ribą galite pratęsti iki 12 valandų.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Atverti paskyros svetainę</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Naudotojo vardas arba identifikatorius</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Slaptažodis arba slaptasis raktas</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Naudoti tuos pačius prisijungimo duomenis Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Corvantis Host prisijungimo duomenys</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Corvantis Host naudotojo vardas</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Corvantis Host slaptažodis</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Įrašyti prisijungimo duomenis šiame įrenginyje</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Paleisti ir susieti</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>Naudoti IP adresą</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Grįžti į automatinį susiejimą</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Išplėstiniai nustatymai</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Vaizdo dekoderis</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatinis (rekomenduojama)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Priverstinis programinis dekodavimas</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Priverstinis aparatinis dekodavimas</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Vaizdo kodekas</translation>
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
        <translation>AV1 (eksperimentinis)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>Įjungti HDR (eksperimentinis)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Transliacija palaikys HDR, tačiau kai kuriems žaidimams HDR režimui įjungti gali reikėti HDR monitoriaus pagrindiniame kompiuteryje.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Šiame kompiuteryje HDR transliacija nepalaikoma.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>Įjungti YUV 4:4:4 (eksperimentinis)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Tinka darbalaukio ir daug teksto turinčių žaidimų transliacijai, bet nerekomenduojama dinamiškiems žaidimams.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Atrakinti bitų spartos ribą (eksperimentinis)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Atrakina itin dideles vaizdo bitų spartas, skirtas Sunshine pagrindiniams kompiuteriams. Naudokite tik transliuodami per laidinį Ethernet LAN ryšį.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Automatiškai ieškoti kompiuterių vietiniame tinkle (rekomenduojama)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Automatiškai aptikti užblokuotus ryšius (rekomenduojama)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Transliuojant rodyti našumo statistiką</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Transliuojant rodyti transliacijos našumo informaciją realiuoju laiku.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>Transliuodami ją bet kada galite perjungti naudodami Ctrl+Alt+Shift+S arba Select+L1+R1+X.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Našumo perdanga nepalaikoma Steam Link ir Raspberry Pi.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>Nepasiekiama</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Tęsti žaidimą</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Išeiti iš žaidimo</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>Paruošti VM GPU ryšiui</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>Prisijungti prie VM</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Paleisti žaidimą</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Tiesioginis paleidimas</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Paleisti šią programą iškart pasirinkus pagrindinį kompiuterį, praleidžiant programų pasirinkimo tinklelį.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Slėpti žaidimą</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Paslėpti šį žaidimą programų tinklelyje. Norėdami pasiekti paslėptus žaidimus, dešiniuoju pelės mygtuku spustelėkite pagrindinį kompiuterį ir pasirinkite %1.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Rodyti visas programas</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Stabdyti VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Priverstinai stabdyti VM</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>Pasirinkta VM nebepasiekiama arba pasikeitė jos tapatybė. Atnaujinkite VM sąrašą ir pasirinkite ją iš naujo.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>VM operacija jau vykdoma.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Paruošta prisijungti — GPU passthrough aktyvus</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>VM būsena nepasiekiama</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>GPU parengtis nepatikrinta</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU priskirtas — laukiama svečio ryšio</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>Reikia paruošti GPU</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>VM neparuošta prisijungti</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>Nepasiekiama, kol aktyvus GPU passthrough</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>Prisijungęs ir paruoštas paleisti</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>VM paleidžiama</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>VM klaida</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>GPU parengtis nepatikrinta — pasirinkite, kad patikrintumėte</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU priskirtas — laukiama Corvantis Host ir ryšio tarpinio serverio</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM veikia be GPU passthrough — pasirinkite, kad paruoštumėte</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>VM sustabdyta; ją pasirinkus, VM bus paleista</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>Nepasiekiama, kol GPU naudoja VM</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>Laukiama VM operacijos</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>Programa veikia · Galima tęsti</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Paruošta paleisti</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Galima tęsti · GPU passthrough aktyvus</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Paruošta prisijungti · GPU passthrough aktyvus</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU priskirtas · Laukiama svečio</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>VM sustabdyta</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>Pasirinkta programa nebepasiekiama. Pasirinkite ją iš naujo.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Veikianti programa pasikeitė. Prieš bandydami dar kartą, peržiūrėkite programų sąrašą.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>Pasirinkta programa pasikeitė arba nebėra paruošta paleisti. Pasirinkite ją iš naujo.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Atrodo, šiame kompiuteryje nėra programų arba kai kurios programos paslėptos</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>VISOS PROGRAMOS / ĮSKAITANT PASLĖPTAS</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>JŪSŲ PROGRAMOS IR VIRTUALIOSIOS MAŠINOS</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>Rodoma įrašų: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Ar tikrai norite išeiti iš %1? Neįrašyta pažanga bus prarasta.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>Programos veiksmas nepasiekiamas</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>Ši programa nėra VM, todėl jos negalima paleisti kaip VM.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kompiuteris</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM tapatybė nepasiekiama. Prieš ją stabdydami, atnaujinkite VM sąrašą.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>Nepavyko atverti paleidimo iš naujo dialogo. Atnaujinkite arba iš naujo įdiekite Corvantis Client.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Pagrindinio kompiuterio adresas nežinomas. Atnaujinkite pagrindinį kompiuterį ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Stabdyti VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Priverstinai stabdyti VM</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>Paruošti GPU passthrough</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 veikia be perduodamos GPU. Ruošiant VM bus paleista iš naujo, o transliacija iš pagrindinio kompiuterio gali nutrūkti. Pirmiausia įrašykite savo darbą. Tęsti?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>Priverstinai stabdyti %1? Ši VM bus iškart išjungta be tvarkingo išjungimo, tarsi ištraukus maitinimo laidą. Neįrašytas darbas bus prarastas. Tęsti?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>Stabdyti %1? Neįrašytas darbas šioje VM gali būti prarastas.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>VM klaida</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>Nėra įrašytų prisijungimo duomenų</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>Šiam pagrindiniam kompiuteriui neįrašyta Sunshine prisijungimo duomenų. Nustatymuose pasirinkite „Tvarkyti prisijungimo duomenis“, įrašykite naudotojo vardą ir slaptažodį, tada bandykite dar kartą.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Garso nustatymai</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Garso konfigūracija</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 erdvinis garsas</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 erdvinis garsas</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Transliuojant nutildyti pagrindinio kompiuterio garsiakalbius</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Kad šis nustatymas įsigaliotų, turite iš naujo paleisti vykstantį žaidimą</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Nutildyti transliacijos garsą, kai Corvantis Client nėra aktyvus langas</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Nutildo Corvantis Client garsą, kai su Alt+Tab išeinate iš transliacijos arba spustelėjate kitą langą.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Automatinis susiejimas</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Prisijunkite, kad paleistumėte ir susietumėte žaidimų kompiuterį</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Naudotojo vardas arba identifikatorius</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Slaptažodis arba slaptasis raktas</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Įsiminti prisijungimo duomenis</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Paleisti ir susieti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>Žaidimų kompiuteris</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Įvyko klaida – žr. pranešimą…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Įveskite ir naudotojo vardą, ir slaptažodį.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Bandoma vėl prisijungti prie Corvantis…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API autentifikavimas (internetinis valdymo skydelis)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis susiejimo duomenys</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Išjungimo autentifikavimas</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Prisijungimo duomenys įrašyti: %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>Susieta, bet nepavyko įrašyti %1. Patikrinkite prisijungimo duomenų saugyklos nustatymus.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>Susiejimui baigėsi laikas, nes Corvantis pagrindinis kompiuteris dar buvo paleidžiamas. Palaukite kelias sekundes ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>Žaidimų kompiuteris prisijungęs – vyksta susiejimas…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>Susieta, bet prisijungimo duomenų įrašyti nepavyko. Bandykite dar kartą per „Tvarkyti prisijungimo duomenis“.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Reikia Corvantis prisijungimo duomenų – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Reikia Corvantis prisijungimo duomenų</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis naudotojo vardas</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis slaptažodis</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Bandyti dar kartą</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>Pagrindiniai nustatymai</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Raiška ir FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>Tai fiksuotos rankinės transliacijos reikšmės. Aptikti šablonai rodo kiekvieno monitoriaus pikselių dydį; jie neseka lango. Automatiniam suderinimui monitoriuje, kuriame pradedate transliaciją, naudokite kompiuterio meniu „Ekrano sąranka“.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>Jūsų kompiuteriui ar tinklo ryšiui per didelės reikšmės gali sukelti delsą, trūkčiojimą ar klaidas. Dekoderio palaikymas tikrinamas pasirinktame monitoriuje pradedant transliaciją.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Savoji: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Savoji (be įpjovos): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pasirinktinė</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Pasirinktinis (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>Vaizdo bitų sparta:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Vaizdo bitų sparta: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Lėtesniam ryšiui sumažinkite bitų spartą. Geresnei vaizdo kokybei ją padidinkite.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>Numatytoji (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Rodymo režimas</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Viso ekrano režimas paprastai užtikrina geriausią našumą, tačiau langas be rėmelio gali geriau veikti su tokiomis funkcijomis kaip macOS Spaces, Alt+Tab, ekrano kopijų įrankiai, ekrano perdangos ir pan.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Visas ekranas</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Langas be rėmelio</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Lange</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Rekomenduojama)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Išjungus V-Sync, atvaizdavimo delsa gali būti mažesnė nei kadras, tačiau gali matytis vaizdo trūkiai</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Kadrų ritmo valdymas</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Kadrų ritmo valdymas sumažina mikrotrūkčiojimą, atidėdamas per anksti atėjusius kadrus</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience oficialiai nepalaiko pasirinktinių raiškų, todėl pagrindinio kompiuterio ekrano raiška nebus nustatyta. Ją turėsite nustatyti rankiniu būdu žaidime.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Kliento ar pagrindinio kompiuterio nepalaikomos raiškos gali sukelti transliacijos klaidų.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Įveskite pasirinktinę raišką:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Įveskite pasirinktinį kadrų dažnį:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Žaisti žiniatinklio žaidimus</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Prisijungti prie žaidimų kompiuterio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stabdyti</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Atmesti</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>Priverstinai išjungti šį žaidimų kompiuterį (reikia patvirtinimo).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Atmesti šį pranešimą.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>Liko %1 min. %2 s</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>Paleidžiama fone</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>Ruošiamasi paleisti %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>Šis kompiuteris pašalintas. Pasirinkite kompiuterį, kad paleistumėte iš naujo.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 paruoštas prisijungti. Baikite žaidimą, kai norėsite.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 nebeprisijungęs. Grįžkite į žaidimų kompiuterius ir patikrinkite jo būseną.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 prisijungęs, bet jo transliacijos serverio versija nepalaikoma.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 paleidžiamas — kol laukiate, pažaiskite žiniatinklio žaidimą.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>Įveskite įjungimo paskyrą, kad paleistumėte %1.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 atsako. Tikrinama transliacijos paslauga…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>Paleidimo stebėjimas sustabdytas. Prieš jungdamiesi patikrinkite kompiuterio būseną.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>Ruošiamas priverstinis %1 išjungimas…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>Transliacijos paslauga dar neparuošta. Patikrinkite kompiuterį ir bandykite dar kartą.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Kamera išjungta.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>Pasirinkta kamera nepasiekiama. Pasirinkite kamerą nustatymuose.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>Vietinė kamera nerasta.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Paleidžiama kamera…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>Ši kamera nesiūlo pasirinktos raiškos ir kadrų dažnio. Pasirinkite palaikomą režimą.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>Nepavyko pasiekti kameros. Patikrinkite leidimus ir ar jos nenaudoja kita programa.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>Kamera atjungta arba prieiga atšaukta.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>Kamera nepasiekiama. Įjunkite kameros perdavimą Linux Host ir prisijunkite iš naujo.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>Šis pagrindinis kompiuteris nesiūlo pasirinkto kameros režimo.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 Perjungiamas kameros perdavimo būdas…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Kamera ĮJUNGTA - %1x%2, iki %3 FPS · %4 - Ctrl+Alt+Shift+B: išjungti</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>Kameros vaizdo gavimas arba siuntimas nustojo progresuoti.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>Nepavyko sukonfigūruoti kameros seanso.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Numatytoji kamera</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>Kameros vaizdas neatitinka pasirinktos raiškos ar formato.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>Kameros kadras viršija pasirinkto režimo ribą.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>Kameros kodavimas nepavyko.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Aparatinis kameros kodavimas nepavyko.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Netikėta kameros kodavimo išvestis.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>Nepavyko paleisti suglaudintos kameros.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Kameros perdavimas (Linux Host)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Įrašyta kamera (atnaujinkite, kad pamatytumėte)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Numatytoji kamera</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Atnaujinti kamerų sąrašą</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>Transliacijos metu paspauskite Ctrl+Alt+Shift+B, kad įjungtumėte ar išjungtumėte kamerą. Kiekvienas seansas prasideda su išjungta kamera. Reikia Qt 6.4+ Multimedia ir sukonfigūruotos Linux Host virtualiosios kameros. Jei įmanoma, naudojamas kameros H.264/H.265 srautas, kitaip aparatinis H.264, o paskiausiai suderinamumo JPEG. Kameros būsena rodo pasirinktą kelią. Aukštesniems režimams reikia atitinkamų kameros galimybių ir pakankamo kliento, pagrindinio kompiuterio bei tinklo pralaidumo.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Kameros raiška ir kadrų dažnis</translation>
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
        <translation>Nepasiekiama</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>Prieš paleidžiant šią programą bare-metal režimu, pagrindinį kompiuterį reikia išjungti. Išjungę palaukite 6 minutes, prieš vėl paleisdami Bare Metal pagrindinį kompiuterį.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Tęsti žaidimą</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Išeiti iš žaidimo</translation>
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
        <translation>Nepavyko prisijungti prie %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>Kompiuteris %1 nesusietas. Prieš gaudami žaidimų sąrašą, atverkite Corvantis Client ir susiekite.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Jungiamasi prie kompiuterio...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Susiejama... Įveskite „%1“ kompiuteryje %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Susiejimas sėkmingai baigtas</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 jau susietas</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%1, kompiuteris adresu %2, susietas kaip atskiras kompiuteris: tai kitas kompiuteris nei %3, kuris paliktas nepakeistas. Jei %3 nebėra, pašalinkite jį programoje Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Jungiamasi prie kompiuterio...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Išeinama iš programos...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>Nepavyko rasti programos %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Jungiamasi prie kompiuterio...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Įkeliamas programų sąrašas...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Ar tikrai norite išeiti iš %1? Neįrašyta pažanga bus prarasta.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>Kompiuteris %1 nesusietas. Prieš transliuodami, atverkite Corvantis Client ir susiekite.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Nepavyko išeiti iš programos, priežastis: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>%1 tapatybė pasikeitė: jis nebepateikia sertifikato, su kuriuo buvo susietas. Jei jis buvo įdiegtas iš naujo, susiekite jį iš naujo komanda &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; ir įveskite tą PIN pagrindiniame kompiuteryje; kitu atveju pašalinkite jį programoje Corvantis Client.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 neatsako adresu %2: ten esantis kompiuteris yra %3, kitas jūsų sąrašo kompiuteris. Jei %1 nebėra, pašalinkite jį programoje Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 dabar atsako su ID, kuriuo šis klientas negali pavadinti apie jį saugomų duomenų, todėl jo įrašas paliktas nepakeistas.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>Kompiuteris adresu %1 atsako su %2, kito jūsų sąrašo kompiuterio, tapatybe, todėl jis nebuvo pridėtas, o %2 paliktas nepakeistas. Kiekvienas kompiuteris turi turėti savo tapatybę: patikrinkite pagrindinio kompiuterio programinę įrangą kompiuteryje adresu %1, tada susiekite jį iš naujo.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 dabar atsako su %2, kito jūsų sąrašo kompiuterio, tapatybe, todėl abu įrašai palikti nepakeisti. Kiekvienas kompiuteris turi turėti savo tapatybę: patikrinkite pagrindinio kompiuterio programinę įrangą kompiuteryje %1, tada susiekite jį iš naujo.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>Kompiuteris adresu %1 atsako su %2 tapatybe, bet yra kitas kompiuteris, todėl su juo nieko nebuvo susieta, o %2 paliktas nepakeistas. Kiekvienas kompiuteris turi turėti savo tapatybę: patikrinkite pagrindinio kompiuterio programinę įrangą kompiuteryje adresu %1, tada susiekite jį iš naujo.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Nežinoma</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Prisijungęs</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Neprisijungęs</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Susietas</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Nesusietas</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Pavadinimas: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Būsena: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Aktyvus adresas: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Vietinis adresas: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Nuotolinis adresas: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6 adresas: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Rankinis adresas: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC adresas: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Susiejimo būsena: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>Veikiančio žaidimo ID: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS prievadas: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>Nepavyko pradėti sistemos išjungimo.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Netinkamas kompiuterio pasirinkimas.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>Šis kompiuteris šiuo metu neprisijungęs.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>Šiam kompiuteriui pagrindinio kompiuterio išjungimas nepalaikomas.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>Šiam kompiuteriui nėra pasiekiamo adreso.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Trūksta pagrindinio kompiuterio sertifikato. Pirmiausia susiekite šį kompiuterį ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>Norint išjungti pagrindinį kompiuterį, reikia įrašytų šio kompiuterio Sunshine prisijungimo duomenų. Įrašykite juos per „Tvarkyti prisijungimo duomenis“ ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>Išjungimas nepatvirtintas: %1 neatsakė. Jis gali būti jau išjungtas arba nepasiekiamas iš šio tinklo.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Tapatybė pasikeitė</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Tapatybės konfliktas</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>Naudotojo vardas</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Slaptažodis</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Įrašoma…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Išvalyti</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Įveskite sveikąjį skaičių nuo %1 iki %2.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Ar tikrai norite pašalinti &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>Šis kompiuteris yra adresu %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>Šis kompiuteris nebepasiekiamas. Atšaukite ir pasirinkite jį iš naujo.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Pasirinkite ekrano sąranką šiam kliento įrenginiui ir šiam kompiuteriui. Automatinis suderinimas naudoja ekraną, kuriame pradedate transliaciją, 60 Hz / 60 FPS. Tai tikrinama prieš kiekvieną transliaciją, bet niekada žaidžiant.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>Tai per tarpinį serverį pasiekiama VM programa. Norėdami automatiškai suderinti jos ekraną, susiekite su pačios VM pagrindinio kompiuterio įrašu ir naudokite ten „Ekrano sąranką“. Fizinio žaidimų kompiuterio ekranas nebus pakeistas. Šiam ryšiui svečio ekraną ir kliento raišką nustatykite rankiniu būdu.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>Nepavyko atpažinti dabartinio monitoriaus su savuoju pikselių režimu. Patikrinkite ekrano jungtį ir bandykite „Automatinis“ dar kartą arba pasirinkite „Rankinis“.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>Rankinė sąranka išlaiko kliento nustatymų raišką ir FPS. Pagrindiniame kompiuteryje atverkite operacinės sistemos ekrano nustatymus, pasirinkite transliacijos ekraną („Windows“ sistemoje – VDD) ir nustatykite tą pačią raišką. Pradėkite nuo 60 Hz ir 60 FPS. Šį pasirinkimą vėliau galite pakeisti kompiuterio meniu „Ekrano sąranka“.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>Naudojami jūsų rankiniai transliacijos nustatymai.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>Prieš taikant %1 × %2 60 Hz, tikrinamas pasirinktas kompiuteris…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>Pagrindinis kompiuteris nepalaiko jūsų ekrano raiškos %1 × %2 60 Hz dažniu. Pasirinkite palaikomą raišką toliau (artimiausias kraštinių santykis pirmas) arba nustatykite abi puses rankiniu būdu ekrano ir kliento nustatymuose.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>Klientas ir pagrindinis kompiuteris suderinti: %1 × %2, 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>Kliento monitorius pasikeitė, kol buvo laukiama pagrindinio kompiuterio atsakymo. Pagrindinio kompiuterio režimas galėjo jau pasikeisti. Patikrinkite jį arba bandykite „Automatinis“ dar kartą aukščiau rodomam monitoriui.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>Kliento monitorius pasikeitė. Automatinis suderinimas naudos aukščiau rodomą monitorių; bandykite dar kartą, kad patikrintumėte jo palaikomus režimus.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>Reikia susieto, sertifikatu patvirtinto ryšio su pagrindiniu kompiuteriu. Prieš naudodami automatinį suderinimą, susiekite šį kompiuterį.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>Taikomas ir tikrinamas pagrindinio kompiuterio ekrano režimas…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>Tikrinami palaikomi pasirinkto pagrindinio kompiuterio ekrano režimai…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>Ekrano pakeitimas nepatvirtintas. Jis galėjo būti jau pritaikytas. Prieš bandydami dar kartą, patikrinkite pagrindinio kompiuterio ekrano nustatymus arba tęskite su rankiniais kliento nustatymais.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Šis pagrindinis kompiuteris nepateikė patvirtinto ekrano režimų sąrašo. Atnaujinkite į pagrindinio kompiuterio versiją su ekrano suderinimo palaikymu arba naudokite rankinę sąranką: pagrindinio kompiuterio ekrano nustatymuose pasirinkite transliacijos ekraną, tada kliento nustatymuose nustatykite tą pačią raišką ir 60 FPS.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Šis pagrindinis kompiuteris nepateikė suderinamo ekrano režimų sąrašo. Atnaujinkite pagrindinį kompiuterį į leidimą su ekrano suderinimo palaikymu arba naudokite rankinę sąranką: pagrindinio kompiuterio ekrano nustatymuose pasirinkite transliacijos ekraną, tada kliento nustatymuose nustatykite tą pačią raišką ir 60 FPS.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>Ekrano atsakymas neatitiko pasirinkto pagrindinio kompiuterio. Transliacija automatiškai nebus pradėta.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>Pagrindinis kompiuteris negalėjo suderinti šio ekrano. Naudokite rankinę sąranką arba bandykite dar kartą, kai jis bus laisvas.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>Automatinis ekrano valdymas nepasiekiamas. Pagrindinio kompiuterio ekraną ir kliento raišką nustatykite rankiniu būdu.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>Pagrindinis kompiuteris grąžino neišsamią ekrano tapatybės informaciją. Naudokite rankinę sąranką.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>Pagrindinis kompiuteris nepatvirtino prašytos raiškos ir atnaujinimo dažnio. Patikrinkite jo ekrano nustatymus rankiniu būdu.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>Pagrindinis kompiuteris grąžino netinkamą režimų sąrašą.</translation>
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
        <translation>Ekrano sąranka</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>Monitorius %1: %2 × %3 savųjų pikselių. Automatinė numatytoji reikšmė: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>Monitorius %1: savasis pikselių režimas nepasiekiamas. Naudokite rankinę sąranką arba bandykite dar kartą patikrinę ekrano jungtį.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Įsiminti šiam ekranui ir kompiuteriui</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>Pagrindinio kompiuterio ekranas gali trumpam užtemti. Atšaukus dabar, nebus atšauktas režimo pakeitimas, kurį pagrindinis kompiuteris jau priėmė.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Automatinis suderinimas (rekomenduojama)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Rankinė sąranka</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>Naudoti pasirinktą palaikomą raišką</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Naudoti rankinius nustatymus šiam kompiuteriui</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Bandyti automatinį suderinimą dar kartą</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>Nepavyko išvalyti vietinės atsisiuntimo būsenos; pirmiausia atkurkite prieigą prie jos paskirties vietos.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>Nepavyko išvalyti įrašytos perdavimų istorijos.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Perdavimų eilės riba</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>Nėra neaktyvios istorijos, kurią būtų galima išvalyti. Vykdomi ir laukiantys perdavimai paliekami.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>Nepavyko įrašyti istorijos valymo ketinimo. Prieš valydami, atkurkite prieigą prie kliento saugyklos.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>Išvalyta neaktyvių įrašų: %1. Vykdomi ir laukiantys perdavimai tęsiami; baigti failai paliekami.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>Peržiūra: naujų failų – %1, „palikti abu“ kopijų – %2, praleidimų – %3, pakeitimų – %4, aplankų – %5.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>Pasikeitė pagrindinio kompiuterio tapatybė arba susiejimas. Iš naujo pasirinkite norimą pagrindinį kompiuterį.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Klientas uždarytas. Išlaikyti pagrindinio kompiuterio seansai baigsis automatiškai.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Pasiekta perdavimų eilės riba. Prieš pridėdami daugiau, išvalykite baigtus įrašus.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>Pasirinktas pagrindinis kompiuteris nepasiekiamas arba nebesusietas.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>Suteikiant prieigą prie failų, pasirinktas pagrindinis kompiuteris pasikeitė. Pasirinkite jį iš naujo.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Failų pasirinkimas</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>Pagrindinis kompiuteris nepasiekiamas arba nesusietas.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>Skaitomas leidžiamas pagrindinio kompiuterio aplankas…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>Pagrindinio kompiuterio tapatybė pasikeitė; prieš atsisiųsdami atnaujinkite.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Pasirinkite esamą vietinį paskirties aplanką.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>Įrašų: %1. Praleista nepalaikomų įrašų: %2.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>Rodomas vienas įrašų puslapis; norėdami tęsti, spustelėkite „Kitas“.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>Renkantis aplanką, pagrindinio kompiuterio tapatybė pasikeitė.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>Aplankas neišsamus arba viršija ribas; palaikomus failus pasirinkite po vieną.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Netinkamas arba neperkeliamas pagrindinio kompiuterio aplanko aprašas.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>Nepavyko įrašyti viso atsisiuntimo plano. Atkurkite saugyklą ir paleiskite klientą iš naujo.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Aplankų atsisiuntimai įtraukti į eilę.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>Laukiama, kol bus atšaukti išlaikyti pagrindinio kompiuterio duomenys…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Atšaukta vietoje. Bet koks nepatvirtintas pagrindinio kompiuterio seansas baigsis automatiškai.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>Pristabdyta prieš išsiunčiant.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>Kartojamas laukiantis atšaukimas…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>Laukiama tęsimo…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>Negalima tęsti: pagrindinis kompiuteris nepasiekiamas arba pasikeitė susiejimas.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>Pagrindinio kompiuterio tapatybė pasikeitė; atnaujinkite jo failus.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>Negalima kartoti: pagrindinis kompiuteris nepasiekiamas arba pasikeitė susiejimas. Iš naujo pasirinkite norimą pagrindinį kompiuterį.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>Šaltinio vieta atnaujinta. Tęsiant bus patikrintas pradinis turinys.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>Prieiga prie aplanko atnaujinta. Tęsiant tikrinami anksčiau pradėti failai.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>Prieiga prie paskirties vietos atnaujinta. Prieš tęsiant tikrinama pradinė laikinoji vieta, katalogo nuosavybė ir turinys.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>Nepavyko įrašyti perdavimų atkūrimo būsenos. Atkurkite vietinę saugyklą ir leidimus, tada paleiskite klientą iš naujo.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>Nepavyko sukurti perdavimų istorijos katalogo.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>Nepavyko užrakinti perdavimų istorijos; ją gali naudoti kitas klientas.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>Nepavyko atverti perdavimų istorijos užrakto.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>Nepavyko nuskaityti laukiančio istorijos valymo.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Netinkamas laukiantis istorijos valymas; išsaugokite jo atkūrimo duomenis.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Netinkama išvalyto perdavimo tapatybė.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>Nepavyko atkurti aplanko plano.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Netinkamas įrašytas aplanko planas.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Netinkama aplanko plano tapatybė.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>Nepavyko atkurti aplanko plano.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>Nepavyko užbaigti atkurto aplanko plano.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>Įrašyta perdavimų eilė viršija savo ribą.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>Atšaukimas nutrūko. Tęsiant kartojamas atšaukimas, o ne išsiuntimas.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>Nežinoma, ar ankstesnis išsiuntimas baigtas. Prieš kartodami patikrinkite paskirties vietą.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Perdavimas atkurtas. Tęskite, kad būtų patikrinta prieiga prie pagrindinio kompiuterio ir šaltinio.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>Aplanke yra nepalaikomų arba rezervuotų failų pavadinimų.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>Aplankai su nuorodomis ar specialiaisiais failais nepalaikomi.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>Aplankas viršija 4096 elementų, 32 lygių arba kelio ilgio ribą.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Pasiekta perdavimų eilės riba.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>Nepavyko įrašyti viso aplanko plano. Aplanko duomenys nesiųsti.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>Nepavyko baigti įrašyti aplanko plano.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>Šis aplankas per didelis, kad būtų perduotas iš karto: jo %1 elementai užima daugiau nei %2 MiB, kuriuos klientas gali įrašyti vienam aplankui. Perduokite jo poaplankius po vieną.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>Perdavimas per didelis, kad būtų įrašytas, ir nebus atkurtas po paleidimo iš naujo.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Kai kurių įrašytų perdavimų nepavyko nuskaityti, todėl jie nerodomi.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Atkurtas patikrintas vietinis užbaigimas.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Atsisiuntimas atšauktas.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Vietinis aplankas sukurtas.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>Esamas vietinis failas praleistas.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>Ruošiama nekintama pagrindinio kompiuterio atsisiuntimo momentinė kopija…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>Atsisiųsta, kontrolinė suma patikrinta.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>Atsisiuntimo momentinė kopija nebegalioja arba atlaisvinta. Atnaujinkite pagrindinio kompiuterio failus ir pasirinkite naują atsisiuntimą.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>Atsisiuntimo momentinės kopijos tapatybė pasikeitė.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Netinkama atsisiuntimo dalis.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>Gaunama patikrinta momentinė kopija…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>Atsisiuntimas jau baigtas ir patikrintas.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Klientas uždarytas. Išlaikyti pagrindinio kompiuterio seansai baigsis automatiškai.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Išsiunčiama…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>Išsiunčiama į senesnį pagrindinį kompiuterį; saugojimo patikra nepasiekiama.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>Pagrindinis kompiuteris įrašo ir tikrina failą…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>Perdavimui baigėsi laikas – tinkle nebuvo jokios pažangos.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>Pagrindinio kompiuterio sertifikatas pasikeitė. Patikrinkite pagrindinį kompiuterį ir susiekite iš naujo.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>Pagrindinio kompiuterio atsakymas per didelis.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>Pristabdyta. Tęsiant tikrinama, kiek duomenų pagrindinis kompiuteris gavo.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Atšaukta vietoje; atšaukimo pagrindiniame kompiuteryje patikrinti nepavyko.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Sustabdyta vietoje; atšaukimo pagrindiniame kompiuteryje patikrinti nepavyko. Išlaikyti duomenys nustos galioti.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>Atšaukta. Pagrindinis kompiuteris galėjo jau įrašyti šį failą; patikrinkite prieš kartodami.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Atšaukta.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>Nepavyko užmegzti prisegto ryšio su pagrindiniu kompiuteriu. Patikrinkite ryšį ir susiejimą.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>Nepavyko įrašyti perdavimų atkūrimo būsenos. Prieš tęsdami atkurkite vietinę saugyklą ir paleiskite klientą iš naujo.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Atšaukta vietoje. Nepatvirtinti pagrindinio kompiuterio duomenys nustos galioti.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>Failas viršija protokolo baitų skaitiklio diapazoną.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>Tikrinamas išlaikytas perdavimas pagrindiniame kompiuteryje…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>Nepavyko nuskaityti pasirinkto aplanko.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>Nepavyko nuskaityti pasirinkto įprasto failo.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>Tikrinami pagrindinio kompiuterio išsiuntimo nustatymai…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>Aplankams išsiųsti reikia atnaujinto pagrindinio kompiuterio.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>Pagrindinis kompiuteris nebepalaiko šio perdavimo seanso. Prieš pradėdami iš naujo, patikrinkite paskirties vietą.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Pagrindinio kompiuterio nustatytas aplankas (senesnė versija)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>Ruošiama failo kontrolinė suma…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>Pagrindinis kompiuteris atmetė užklausą (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>Išsiųsti nepavyko (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>Pagrindinis kompiuteris negrąžino tinkamų išsiuntimo nustatymų. Patikrinkite susiejimą ir atnaujinkite pagrindinį kompiuterį.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>Failų perdavimas pagrindiniame kompiuteryje išjungtas. Įjunkite jį žiniatinklio sąsajoje ir paleiskite iš naujo.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>Failas viršija pagrindinio kompiuterio išsiuntimo dydžio ribą (%1 MiB).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>Išsiuntimų peržiūrai ir konfliktų valdymui reikia atnaujinto pagrindinio kompiuterio.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Netinkamas pagrindinio kompiuterio dalies dydis.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>Nepavyko nuskaityti šaltinio failo.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>Ruošiant išsiuntimą, šaltinio failas padidėjo.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>Ruošiant išsiuntimą, šaltinio failas pasikeitė. Įrašę jį bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>Šaltinio turinys pasikeitė. Norėdami tęsti, atkurkite pradinį failą arba atšaukite šį perdavimą ir pasirinkite jį iš naujo.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>Peržiūra: %1. Laukiama jūsų patvirtinimo.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>Nepavyko peržiūrėti išsiuntimo: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>Perdavimo seansas baigėsi arba pagrindinis kompiuteris paleistas iš naujo. Prieš kartodami kaip naują išsiuntimą, patikrinkite paskirties vietą.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Netinkamas perdavimo seanso atsakymas. Tęskite, kad būtų patikrinta pagrindinio kompiuterio būsena.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>Pagrindinio kompiuterio aplanko metaduomenys neatitiko pasirinkto elemento.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>Pagrindinio kompiuterio perdavimo metaduomenys neatitiko šaltinio. Daugiau duomenų nesiųsta.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>Atšaukta; pagrindinis kompiuteris pašalino nebaigtą išsiuntimą.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>Esamas failas praleistas; niekas nepakeista.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>Pagrindinis kompiuteris negrąžino įrašyto failo pavadinimo.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>Aplankas sukurtas ir užregistruotas pagrindiniame kompiuteryje.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Išsiųsta, kontrolinė suma patikrinta. Pagrindinio kompiuterio užbaigimo kvitas patvirtintas.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>Perdavimo pagrindiniame kompiuteryje būsena: %1. Kartojant pradedamas naujas išsiuntimas.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>Netikėta pagrindinio kompiuterio seanso būsena. Tęskite, kad būtų patikrinta būsena.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Netinkama pagrindinio kompiuterio perdavimo pozicija.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>Pagrindinis kompiuteris nepatvirtino visos dalies. Tęskite, kad būtų patikrinta būsena.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Prieš tęsdami atkurkite pradinį šaltinio failą.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>Prieš tęsiant tikrinamas pradinis šaltinis…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Sustabdyta vietoje; atšaukimas pagrindiniame kompiuteryje nepatvirtintas. Jo išlaikytas seansas baigsis.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Perdavimas nutrūko: %1. Tęsiant pirmiausia bus patikrinta pagrindinio kompiuterio būsena.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>Šaltinis pasikeitė arba nebėra nuskaitomas. Prieš tęsdami atkurkite pradinį failą.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>Nepavyko nuskaityti šaltinio failo. Prieš tęsdami atkurkite prieigą.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>Pagrindinis kompiuteris atmetė išsiuntimą.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>Pagrindinis kompiuteris nepatvirtino viso išsiuntimo. Prieš kartodami patikrinkite jo paskirties vietą.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>Pagrindinio kompiuterio kontrolinė suma nesutapo. Prieš kartodami patikrinkite paskirties vietą ir šaltinį.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Išsiųsta, kontrolinė suma patikrinta.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Išsiųsta. Senesnis pagrindinis kompiuteris netikrina įrašyto turinio; patikrai atnaujinkite pagrindinį kompiuterį.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> Pagrindinis kompiuteris galėjo jau įrašyti failą; patikrinkite prieš kartodami.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>pagrindinio kompiuterio atsakymas buvo netinkamas</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>Šis pagrindinis kompiuteris nesiūlo failų perdavimo. Reikia Corvantis Host, kurio žiniatinklio sąsajoje įjungtas failų perdavimas.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>pagrindinis kompiuteris nenurodė priežasties</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Žiniatinklio žaidimai</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Žaiskite paprastus žaidimus čia, kol kompiuteris paleidžiamas arba baigia GPU atkūrimą.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>Žiniatinklio žaidimai nepasiekiami</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>Ieškome kito jūsų žaidimo</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>Įkeliama žaidimų biblioteka…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Bandyti dar kartą</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>ŽINIATINKLIO ŽAIDIMAS</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Žaisti</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>Veikia šiame įrenginyje</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>Žiniatinklio atvaizdavimo modulis sustojo. Atverkite žaidimą iš naujo ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Palaukite žaisdami žaidimą</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>Šio žaidimo adresas netinkamas arba jo nėra.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Žiniatinklio variklis neįdiegtas. Pasirinkite diegimo būdą:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Šioje Corvantis Client versijoje nėra žaidimų palaikymo.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Diegiama...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Įdiegti per paketų tvarkytuvę</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>Diegiama... (gali būti paprašyta slaptažodžio)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Atsisiunčiama...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Atsisiųsti vykdymo aplinką (automatiškai)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>Atsisiunčiama žaidimų vykdymo aplinka...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Bandyti dar kartą</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>Galimi žaidimai: %1</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Uždaryti žaidimą</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>Nepavyko įkelti šio žaidimo.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>Įkeliamas žaidimas…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>Nepavyko įkelti šio žaidimo</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Grįžti į žaidimus</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Pulto susiejimas</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Žaidimų pulto nustatymai</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Sukeisti pulto mygtukus A/B ir X/Y</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Perjungia žaidimų pultus į Nintendo stiliaus mygtukų išdėstymą</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Pultas Nr. 1 visada prijungtas</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Vienas žaidimų pultas visada lieka prijungtas prie pagrindinio kompiuterio, net jei prie šio kompiuterio iš tikrųjų neprijungtas nė vienas pultas.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Įjunkite šią parinktį tik transliuodami žaidimą, kuris nepalaiko po paleidimo prijungtų pultų.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>Įgalinti pelės valdymą pultu laikant nuspaustą mygtuką &apos;Start&apos;</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Apdoroti pulto įvestį, kai Corvantis Client veikia fone</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Leidžia Corvantis Client gauti pulto įvestį net tada, kai jis nėra aktyvus langas</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Persiųsti vairalazdes ir vairus (bandomoji)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Standartinis vairalazdės / vairo jėgos grįžtamasis ryšys</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Atskirus slankiklio pedalus priskirti stabdžiui ir akceleratoriui</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>DirectInput Slider 0/1 pedalų ašims: Slider 0 priskiriamas Linux ABS_BRAKE, o Slider 1 – Linux ABS_GAS. Įjunkite, kai atskiri PXN pedalai rodomi kaip slankikliai. Pakeitę šį nustatymą, pradėkite naują transliaciją.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>Reikia atitinkamo Linux Host. Taikoma nuo kitos transliacijos. Ašis ir mygtukus priskirkite žaidime. Aparatinės įrangos suderinamumas dar tikrinamas. Toliau pateikta diagnostika išlaiko paskutinės transliacijos pavyzdį.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Vairalazdžių ir vairų diagnostika</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>Eksportuoti įrenginių diagnostiką</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Žiniatinklio žaidimai</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Išsirinkite greitą žaidimą — kompiuteris toliau paleidžiamas fone.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>Daug GPU reikalaujanti demonstracija</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>Ši WebGL/WebGPU demonstracija veikia šio kompiuterio GPU. Jai gali prireikti galingo GPU, o jūsų vietiniame įrenginyje ji gali veikti prastai arba visai neveikti.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>Geriausiai patirčiai įdiekite Corvantis Client žaidimų kompiuteryje, paleiskite žiniatinklio žaidimą ten ir transliuokite žaidimų kompiuterį į šį įrenginį.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Tęsti šiame įrenginyje</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>Priverstinai išjungti šį žaidimų kompiuterį?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>Priverstinai išjungti</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>Šis įrašas nėra tiesioginis Bare Metal kompiuteris su tiekėjo maitinimo valdymu. Komanda nesiųsta.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>Pasirinktas kompiuteris pašalintas arba pasikeitė jo maitinimo valdymo duomenys. Komanda nesiųsta.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>Kompiuteris: %1
Adresas: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>Priverstinis išjungimas iškart nutraukia viso Bare Metal žaidimų kompiuterio maitinimą, įskaitant veikiančias VM. Neįrašytas darbas bus prarastas, gali būti sugadinta failų sistema arba operacinė sistema.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>Kai įmanoma, naudokite įprastą kompiuterio išjungimą. Priverstinis išjungimas gali būti reikalingas, jei paleidimas užstrigo dar neįsikrovus operacinei sistemai.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>Įveskite šio kompiuterio valdymo skydelio paskyrą, kad būtų išsiųstas patvirtintas priverstinis išjungimas. Tai tie patys prisijungimo duomenys, kuriais paleidžiamas žaidimų kompiuteris.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>Siunčiamas priverstinis išjungimas… Laukiama tiekėjo patvirtinimo.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>Autentifikuojama ir tikrinamas pasirinktas Bare Metal kompiuteris…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Valdymo skydelio naudotojo vardas</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Valdymo skydelio slaptažodis</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Priverstinis išjungimas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Tęsti paleidimą</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>Netinkamas kompiuteris arba saugus maitinimo valdymo adresas. Komanda nesiųsta.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Priverstinis išjungimas atšauktas. Komanda nesiųsta. Kompiuteris gali būti vis dar paleidžiamas.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>Maitinimo valdymo atsakymas per didelis. Kompiuterio maitinimo būseną patikrinkite valdymo skydelyje.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>tinklo arba TLS klaida</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>Priverstinis išjungimas nepatvirtintas (%1). Kompiuteris vis tiek gali išsijungti. Prieš kartodami patikrinkite valdymo skydelį.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Maitinimo valdymo prisijungimas nepavyko (%1). Patikrinkite valdymo skydelio prisijungimo duomenis. Komanda nesiųsta.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>Maitinimo valdymo prisijungimas nepriimtas. Komanda nesiųsta.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>Ši paskyra nenurodė lygiai vieno Bare Metal kompiuterio, atitinkančio pasirinktą adresą ir sistemos ID. Komanda nesiųsta. Patikrinkite kompiuterio viešąjį adresą ir valdymo skydelio paskyrą.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>Priverstinio išjungimo užklausa priimta. Tai nepatvirtina, kad kompiuteris išjungtas. Prieš paleisdami jį vėl, patikrinkite valdymo skydelį.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>Tiekėjas nepatvirtino priverstinio išjungimo. Prieš kartodami patikrinkite kompiuterio maitinimo būseną valdymo skydelyje.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>Patvirtinimas negautas. Kompiuteris vis tiek gali išsijungti. Prieš bandydami dar kartą, patikrinkite valdymo skydelį.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>Maitinimo valdymo autentifikavimui baigėsi laikas. Priverstinio išjungimo komanda nesiųsta.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Žiniatinklio žaidimai</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> prisijungęs — spustelėkite kompiuterį, kad prisijungtumėte</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Pagrindinio kompiuterio nustatymai</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Optimizuoti žaidimo nustatymus transliacijai</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Baigus transliaciją, išeiti iš programos pagrindiniame kompiuteryje</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Baigus transliaciją, bus uždaryta transliuojama programa ar žaidimas. Prarasite visą neįrašytą pažangą!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>Išjungti kompiuterį</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>Išjungti %1? Bus nutraukta visa aktyvi transliacija tame kompiuteryje.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>Išjungti šį kompiuterį? Bus nutraukta visa aktyvi transliacija.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>Siunčiama išjungimo užklausa į %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>Siunčiama išjungimo užklausa…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>Išjungiama</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Paprašyta išjungti</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Išjungimo komanda priimta.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Išjungimas nepatvirtintas</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>Išjungti nepavyko</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Nepavyko pradėti sistemos išjungimo.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>Nėra neseniai aktyvaus pagrindinio kompiuterio, kurį būtų galima išjungti</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>Aktyviam seansui pagrindinio kompiuterio išjungimas nepalaikomas</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>Norint išjungti pagrindinį kompiuterį, reikia įrašytų šio kompiuterio Sunshine prisijungimo duomenų. Įrašykite juos pagrindinio kompiuterio nustatymuose ir bandykite dar kartą.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Nepavyko įrašyti Sunshine prisijungimo duomenų. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Išjungimo komanda priimta. Uždaroma po 3 sekundžių...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>Nepavyko pradėti sistemos išjungimo. Patikrinkite pagrindinio kompiuterio leidimus ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Išjungti pagrindinį kompiuterį</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>Palikti veikti</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Išeiti iš Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Esate prisijungę prie %1 (%2). Ar norite išjungti pagrindinį kompiuterį prieš išeidami iš Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Esate prisijungę prie %1. Ar norite išjungti pagrindinį kompiuterį prieš išeidami iš Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Esate prisijungę prie %1 pagrindinio kompiuterio. Ar norite jį išjungti prieš išeidami iš Corvantis?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Ar norite išjungti pagrindinį kompiuterį prieš išeidami iš Corvantis?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Įveskite ir naudotojo vardą, ir slaptažodį.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Jei pagrindinis kompiuteris paliekamas veikti, seanso laikas ir apmokestinimas tęsiasi, kol jis bus išjungtas.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>Siunčiama išjungimo užklausa...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Atnaujinti prisijungimo duomenis</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>Sunshine prisijungimo duomenys panaudoti šiam išjungimui, bet jų nepavyko įrašyti kitam kartui.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatinė</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Įvesties nustatymai</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Naudoti pagrindinio kompiuterio savąją iškarpinę su Ctrl+Alt+Shift+V</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Rekomenduojama darbalaukio programoms. Senesni pagrindiniai kompiuteriai naudoja senąjį teksto įvedimą. Išjunkite šią parinktį, jei ir naujesniame pagrindiniame kompiuteryje norite naudoti senąjį teksto įvedimą.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Įklijavimo veiksmas pagrindiniame kompiuteryje</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (terminalai)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Optimizuoti pelę nuotoliniam darbalaukiui, o ne žaidimams</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Tai leidžia sklandžiai valdyti pelę neužfiksuojant kliento pelės žymeklio. Idealu nuotoliniam darbalaukiui, bet daugumoje žaidimų neveiks.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Transliuodami tai galite perjungti naudodami Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>PASTABA: dėl GeForce Experience klaidos ši parinktis gali veikti netinkamai, jei pagrindinis kompiuteris turi kelis monitorius.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Perimti sistemos sparčiuosius klavišus</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Tai leidžia perimti visos sistemos sparčiuosius klavišus, pvz., Alt+Tab, kuriuos transliuojant paprastai apdorotų kliento operacinė sistema.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>PASTABA: kai kurių sparčiųjų klavišų, pvz., Ctrl+Alt+Del sistemoje Windows, negali perimti jokia programa, įskaitant Corvantis Client.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>viso ekrano režimu</translation>
    </message>
    <message>
        <source>always</source>
        <translation>visada</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Naudoti jutiklinį ekraną kaip virtualų jutiklinį kilimėlį</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Pažymėjus jutiklinis ekranas veikia kaip jutiklinis kilimėlis. Nepažymėjus jutiklinis ekranas tiesiogiai valdo pelės žymeklį.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Sukeisti kairįjį ir dešinįjį pelės mygtukus</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Apversti pelės slinkimo kryptį</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Visas ekranas</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Lange</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Sąsajos nustatymai</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Sąsajos tema</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasikinė</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderni</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Paleiskite Corvantis Client iš naujo, kad būtų pritaikyta pasirinkta tema.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>Klasikinė – tai pradinė sąsaja. Moderni naudoja tamsiai mėlyną ir mėtinę valdymo skydelio temą. Temos pakeitimai įsigalioja paleidus iš naujo.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatinė</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>Sąsajos rodymo režimas</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Išdidintas</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Rodyti ryšio kokybės įspėjimus</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Spustelėjus kompiuterį siūlyti susiejimą prisijungimo duomenimis</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>Įjungus, spustelėjus nesusietą kompiuterį atveriamas parinkčių langas, kuriame galima pasirinkti PIN arba naudotojo vardą ir slaptažodį.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Rodyti konfigūracijos įspėjimus</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence integracija</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Jūsų Discord būsenoje rodo transliuojamo žaidimo pavadinimą.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Transliuojant neleisti ekranui užmigti</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Transliuojant neleidžia įsijungti ekrano užsklandai ar ekranui užmigti.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Nustatyti vietinį šifravimo slaptažodį</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>Sukurkite vietinį šifravimo slaptažodį, kad API prisijungimo duomenys šiame įrenginyje būtų saugomi saugiai. Tai ne jūsų paskyros slaptažodis.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Įveskite šifravimo slaptažodį</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Patvirtinkite šifravimo slaptažodį</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Įsiminti šiame įrenginyje</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>Katalogas neegzistuoja: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>Prisijungiama…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Tvarkyti prisijungimo duomenis – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Tvarkyti prisijungimo duomenis</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Nenustatyta</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Užrakinta</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>Reikia naudotojo vardo ir slaptažodžio.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Trūksta pagrindinio kompiuterio identifikatoriaus.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>Prisijungimo duomenims įrašyti reikia šifravimo slaptažodžio.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>Nepavyko įrašyti prisijungimo duomenų.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Įrašyta</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>Nepavyko išvalyti prisijungimo duomenų.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Išvalyta</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API autentifikavimas (internetinis valdymo skydelis)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis susiejimo duomenys</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Išjungimo autentifikavimas</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>Sistemos numatytasis</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (trūksta)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Mikrofonas (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Įjungti mikrofoną (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atnaujinti</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>Taikoma visiems pagrindiniams kompiuteriams.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Stabdyti mikrofono testą</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Tikrinti mikrofoną</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>Nepavyko pradėti mikrofono testo.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Išplėstiniai mikrofono nustatymai</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus paleista.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobus nerasta. Įdiekite ją arba padėkite šalia Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>Kompiuteris paleidžiamas — liko %1 min. %2 s</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>Ruošiama virtualioji mašina</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>Atkuriama darbalaukio grafika</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>Virtualiajai mašinai reikia išskirtinės prieigos prie vaizdo plokštės. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>Vaizdo plokštė grąžinama darbalaukiui. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>Kompiuteris bus paleistas iš naujo — tai užtruks apie %1 min.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>Ruošiamasi iš naujo paleisti %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Paleidimas iš naujo priimtas — programa pasileis automatiškai</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>Ruošiamasi paleisti iš naujo...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>Kompiuteris paleidžiamas — programa pasileis automatiškai</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Paleidimas iš naujo baigtas — kompiuteris paleidžiamas</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>Keičiamas grafikos režimas — liko %1 min. %2 s</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>Kompiuteris dabar paleidžiamas. Kai jis vėl bus prisijungęs, programa pasileis automatiškai.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>Kompiuteris išjungtas ir vėsta. Neuždarykite šio lango — žaidimas pasileis automatiškai.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>Atšaukti paleidimą iš naujo?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>Kompiuteris jau išjungtas. Jei atšauksite dabar, kompiuterį teks paleisti iš naujo rankiniu būdu. Ar tikrai?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Taip</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>Atšaukti paleidimą iš naujo</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>Nėra aktyvių perdavimų</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>Laukia: %1</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Laukia peržiūros</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>Pristabdyta arba nutraukta: %1</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Naujausia veikla</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Perdavimai</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>Rodyti eigą  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Rodyti perdavimus  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>Nepavyko: %1</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>VIRTUALIOJI MAŠINA</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>DARBALAUKIS</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>PROGRAMA</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nepasiekiama</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>Paruošti VM</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Atverti programą</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Paslėpta</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Daugiau veiksmų: %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>TIKRINAMA</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>NEPRISIJUNGĘS</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>SUDERINAMUMAS</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>REIKIA SUSIETI</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>PRISIJUNGĘS</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>Tikrinamas šio kompiuterio pasiekiamumas</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Neprisijungęs · Galimos maitinimo ir ryšio parinktys</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>Šis klientas nepalaiko pagrindinio kompiuterio versijos</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>Susiekite šį kompiuterį, kad prisijungtumėte</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Susietas ir pasiekiamas · Veikia programa</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Susietas ir pasiekiamas</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>Tikrinama būsena…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Neprisijungęs</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Suderinamumo problema</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Reikia susieti</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>Prisijungęs · Susietas</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>PASKUTINIS SEANSAS: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>PASKUTINIS SEANSAS: prisijungta</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>Šiame įrenginyje neužregistruota jokių transliacijos seansų</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Daugiau veiksmų: %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>PASKUTINIS NAUDOTAS KOMPIUTERIS</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>JŪSŲ ŽAIDIMŲ KOMPIUTERIS</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Ekrano sąranka</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Kompiuterio parinktys</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Failai</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>TAPATYBĖS KONFLIKTAS</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Atsako kaip kitas jūsų sąrašo kompiuteris</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Nebeatsako su savo sertifikatu</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>TAPATYBĖ PASIKEITĖ</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>JŪSŲ KOMPIUTERIAI</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatinis</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Pridėkite savo žaidimų kompiuterį</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Prisijunkite prie Halvenor arba prie savo pagrindinio kompiuterio.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Pridėti žaidimų kompiuterį</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>Tikrinama…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>Tikrinti suderinamumą</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>Atverti  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>Susieti</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>Paleisti</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Kompiuterio parinktys</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Siųsti failą…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Naršyti pagrindinio kompiuterio failus…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Žaidimų kompiuteriai</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Žinynas ir pagalba</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Klientų portalas</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versija %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Žiniatinklio žaidimai</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Perdavimai</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>Laukia: %1</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatinis</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nenustatyta</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Raiška</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Kadrų dažnis</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodekas</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitų sparta</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>ĮRAŠYTOS NUOSTATOS</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Transliacijos sąranka</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Įrašyti nustatymai kitai transliacijai</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Transliacijos nuostatos</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Keisti nuostatas  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client tikrina jūsų tinklo ryšį, kad nustatytų, ar neužblokuoti reikalingi prievadai.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Tai gali užtrukti kelias sekundes…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Tinklo testo atlikti nepavyko, nes iš šio kompiuterio nepasiekiamas nė vienas Corvantis Client ryšio testavimo serveris. Patikrinkite interneto ryšį arba bandykite vėliau.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Atrodo, šis tinklas neblokuoja Corvantis Client. Jei vis dar kyla ryšio problemų, patikrinkite kompiuterio užkardos nustatymus.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Jei bandote transliuoti per internetą, žaidimų kompiuteryje įdiekite Internet Hosting Tool ir paleiskite pridėtą Internet Streaming Tester, kad patikrintumėte žaidimų kompiuterio interneto ryšį.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Atrodo, dabartinis kompiuterio tinklo ryšys blokuoja Corvantis Client. Kol esate prisijungę prie šio tinklo, transliacija per internetą gali neveikti.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Buvo užblokuoti šie tinklo prievadai:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>Pagrindinis kompiuteris neturi prisegto sertifikato. Prieš jį išjungdami, susiekite.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Netikėtas Sunshine atsakymas į išjungimo užklausą.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine nepasiekiama; laikoma, kad pagrindinis kompiuteris jau išjungtas. Uždaroma po 3 sekundžių...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>Išjungimo užklausai baigėsi laikas. Pagrindinis kompiuteris gali būti jau išjungtas. Uždaroma po 3 sekundžių...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Autentifikavimas Sunshine nepavyko. Patikrinkite pagrindinio kompiuterio prisijungimo duomenis ir leidimus.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Išjungimo komanda priimta.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Nepavyko pradėti sistemos išjungimo.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>Pagrindinio kompiuterio tapatybė pasikeitė: jis nebepateikia sertifikato, su kuriuo buvo susietas. Susiekite jį iš naujo su PIN arba pašalinkite.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>Šiam pagrindiniam kompiuteriui nėra prisegto sertifikato. Pirmiausia susiekite.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Susiejimas atšauktas</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Trūksta garso įrašymo įrenginio. Ši klaida turėtų išnykti iš naujo įdiegus GeForce Experience.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>Pagrindinio kompiuterio atsakymas didesnis nei %1 MiB.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>Pagrindinis kompiuteris atsakė peradresavimu (HTTP %1), kuriuo nesekama.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>Susieti su %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Naudotojo vardas</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Slaptažodis</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>Susieti naudojant PIN (klasikinis)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>Pradėti susiejimą su PIN</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>Kompiuterio būsena: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Prisijungęs</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Neprisijungęs</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>Paleisti žaidimų kompiuterį</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>Išjungti kompiuterį</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Rodyti visas programas</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Siųsti failą…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Naršyti pagrindinio kompiuterio failus…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Ekrano sąranka…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Tikrinti tinklą</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Pervardyti kompiuterį</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Šalinti kompiuterį</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Rodyti išsamią informaciją</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Tvarkyti prisijungimo duomenis</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Susieti naudotojo vardu ir slaptažodžiu</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>Priverstinai išjungti kompiuterį…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Išvalyti įrašytus prisijungimo duomenis</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Tapatybė pasikeitė</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>Susieti iš naujo su PIN</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Tapatybės konfliktas</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>Numeskite failus ar aplankus, kad išsiųstumėte</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Žaidimų kompiuteriai</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>Pasirinktas pagrindinis kompiuteris nebepasiekiamas.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Kompiuteryje %1 esanti GeForce Experience versija nepalaikoma šioje Corvantis Client versijoje. Norėdami transliuoti iš %1, atnaujinkite Corvantis Client.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>Tikrinama pagrindinio kompiuterio būsena</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Neprisijungęs</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>Prisijungęs ir paruoštas transliuoti</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>Prisijungęs, reikia susieti</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>Žaidimų kompiuteris</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Nepavyko prisijungti prie nurodyto kompiuterio.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Šio kompiuterio interneto ryšys blokuoja Corvantis Client. Kol esate prisijungę prie šio tinklo, transliacija per internetą gali neveikti.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Galimų sprendimų ieškokite spustelėję mygtuką „Žinynas“.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Vietiniame tinkle ieškoma suderinamų pagrindinių kompiuterių...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>Norėdami prisijungti prie žaidimų kompiuterio, viršuje spustelėkite simbolį &apos;+&apos;.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Pagrindiniame kompiuteryje įveskite %1. Šis langas užsidarys, kai susiejimas bus baigtas.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Jei pagrindiniame kompiuteryje veikia Corvantis, PIN įveskite Corvantis žiniatinklio sąsajoje.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Imituota klaida</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>Nepavyko atverti %1 programų. Bandykite dar kartą; jei nepavyks ir vėl, paleiskite Corvantis Client iš naujo.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>Adresu %1 neatsakė joks žaidimų kompiuteris.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 nebėra susietas su šiuo kompiuteriu. Susiekite jį iš naujo, kad atvertumėte jo programas.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>Ryšys su %1 nutrūko. Patikrinkite, ar jis įjungtas ir prijungtas prie tinklo, tada atverkite jį iš naujo.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Jungiamasi prie %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Atsako kaip kitas jūsų sąrašo kompiuteris</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 yra %2 adresas, tačiau šis kompiuteris nebepateikia sertifikato, su kuriuo buvo susietas. Jei %2 buvo įdiegtas iš naujo, susiekite jį iš naujo su PIN jo kortelėje. Jei šį adresą dabar turi kitas kompiuteris, pašalinkite %2 kortelę ir vėl pridėkite adresą.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Nebeatsako su savo sertifikatu</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>Susieti nepavyko: neteisingas naudotojo vardas arba slaptažodis. Patikrinkite prisijungimo duomenis ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>Susieti nepavyko (HTTP %1). Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience grąžino klaidą: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>Susieti nepavyko. Bandykite dar kartą, kai pagrindinis kompiuteris bus paruoštas.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>Šis Sunshine pagrindinis kompiuteris nepalaiko autentifikavimo naudotojo vardu ir slaptažodžiu. Pagrindinio kompiuterio Sunshine konfigūracijoje įjunkite &apos;AuthMethod = SQLITE&apos; arba naudokite rankinį susiejimą.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>Susieti nepavyko: pagrindinis kompiuteris nepasiekiamas. Patikrinkite tinklo ryšį ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>Susieti nepavyko: Sunshine dar paleidžiama. Palaukite kelias sekundes ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (klaida %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>Kompiuterio PIN nesutapo. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Negalite susieti, kol pagrindiniame kompiuteryje dar veikia ankstesnis seansas. Išeikite iš veikiančių žaidimų arba paleiskite pagrindinį kompiuterį iš naujo, tada bandykite susieti dar kartą.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Susieti nepavyko. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Jau vyksta kitas susiejimo bandymas.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Veikianti programa pasikeitė. Prieš bandydami dar kartą, peržiūrėkite programų sąrašą.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Veikiantis žaidimas paleistas ne iš šio kompiuterio. Išeikite iš žaidimo pagrindiniame kompiuteryje rankiniu būdu arba naudokite įrenginį, iš kurio žaidimas buvo paleistas.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>Nepavyko išeiti iš veikiančios programos. Bandykite dar kartą.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>Failų parinkiklis nepasiekiamas.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>Failų parinkiklio klaida: pirminis langas nepasiekiamas.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>Failų parinkiklio klaida: nepavyksta laukti portalo atsakymo.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>Failų parinkiklio klaida: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>Failų parinkiklio klaida: netinkamas portalo atsakymas.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>Darbalaukio failų parinkiklis negalėjo įvykdyti užklausos.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>Darbalaukio failų parinkiklis grąžino per daug failų.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>Failų parinkiklio klaida: nepasirinktas joks failas.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>Darbalaukio failų parinkiklis grąžino nevietinį failą. Pasirinkite vietinį failą arba prijungtą aplanką.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>Darbalaukio failų parinkiklis grąžino netinkamą vietinį kelią.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Netinkamas numestų failų portalo prieigos raktas.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>Nepavyko pasiekti numestų failų: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Netinkamas numestų failų sąrašas.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>Portalas grąžino nevietinį failo kelią.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Prieš paleisdami kompiuterį, palaukite, kol bus baigta priverstinio išjungimo užklausa.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>Paleidžiama… liko 5 min. 30 s</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>Paleidžiama… liko %1 min. %2 s</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Įjungimo užklausa priimta</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Automatinio susiejimo paskyra</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>API naudotojo vardas</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>API slaptažodis</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Corvantis prisijungimo duomenys</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis naudotojo vardas</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis slaptažodis</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Vėl prisijungti prie Corvantis</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>Nepavyko įrašyti prisijungimo duomenų. Šis prisijungimas gali tęstis, bet paleidus klientą iš naujo juos reikės įvesti dar kartą.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Nuotolinis įjungimas (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Įgalinti nuotolinį įjungimą</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Po automatinio susiejimo automatiškai atverti programas</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>Paleidus įrašytą žaidimų kompiuterį rodomas pranešimas „Paruošta prisijungti“, todėl žiniatinklio žaidimai nepertraukiami.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Registruoti nuotolinio įjungimo diagnostiką (be jautrių duomenų)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>Kiekvieno pagrindinio kompiuterio nustatymus (VM ID, režimas, baremetal) automatiškai sukonfigūruoja jūsų paslauga arba išplėstiniai įrankiai.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Pagal numatytuosius rodyti dienos naudojimo perdangą</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>Kiekvieną kartą pradėjus transliaciją, automatiškai rodyti likusį Corvantis dienos limito laiką.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>Bet kada galite ją perjungti naudodami Ctrl+Alt+Shift+Y.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>Suglaudintas kameros vaizdo gavimas sustojo. Kartojant naudojamas dekoduoto vaizdo kelias.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Netinkamas pagrindinio kompiuterio kameros patvirtinimas.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>Kameros siuntimas nepavyko. Patikrinkite Linux Host kameros sąranką ir ryšį.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>Pagrindinio kompiuterio kamerą naudoja kitas seansas.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>Pagrindinio kompiuterio kamera nepasiekiama. Patikrinkite v4l2loopback ir leidimus bei uždarykite programas, laikančias seną kameros formatą.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>Viršyta kameros siuntimo talpa.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>Kameros siuntimas nepavyko.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>Aparatinės kameros kadro paruošimas nepavyko.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>Aparatinės kameros siuntimas nepavyko.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Aparatinis kameros kodavimas nepavyko.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Netinkama aparatinės kameros išvestis.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Netinkama aparatinės kameros konfigūracija.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Netinkami aparatinės kameros parametrų rinkiniai.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>Aparatinis koduotuvas nepateikė palaikomo Annex-B kameros srauto.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>Aparatinės kameros išvestis viršijo ribotą eilę.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>Iškarpinės perdavimas nebaigtas. Įklijavimas nesiųstas; bandykite dar kartą, kai pagrindinis kompiuteris bus paruoštas.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>Pagrindinis kompiuteris atmetė šį iškarpinės perdavimą. Įklijavimas nesiųstas.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>Pagrindinio kompiuterio darbalaukio iškarpinė nepasiekiama. Patikrinkite darbalaukio seansą ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>Šiame pagrindinio kompiuterio seanse savoji iškarpinė nepasiekiama. Įvesties nustatymuose galima pasirinkti senąjį teksto įvedimą.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Iškarpinės perdavimas atšauktas.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>Iškarpinės perdavimui reikia susieto, saugaus ryšio su pagrindiniu kompiuteriu.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>Iškarpinės tekstas netinkamas arba viršija 1 MiB.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>Pagrindinio kompiuterio iškarpinės patvirtinimas netinkamas. Įklijavimas nesiųstas.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>Iškarpinės perdavimas nepavyko. Įklijavimas nesiųstas.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>Vietinėje iškarpinėje nėra teksto. Failams perduoti naudokite „Siųsti failą“.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>Dienos limitams įkelti reikia įrašytų Corvantis API prisijungimo duomenų.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>Nepavyko atnaujinti limitų: Corvantis paskyra negrąžino VM identifikatoriaus.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>Nepavyko atnaujinti limitų: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>Nepavyko pradėti iškarpinės perdavimo. Įklijavimas nesiųstas; bandykite dar kartą.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Taip</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>Išeinama iš %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>Pagrindinio kompiuterio failai</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Aukštyn</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atnaujinti</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Kitas</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Įrašyti į:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Esamas vietinis paskirties aplankas</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Pasirinkti…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>Pasirinkite atsisiuntimo vietą</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Vietiniai konfliktai:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Palikti abu</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Praleisti esamus</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Pakeisti esamus</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Rodoma tik pagrindinio kompiuterio nustatyta atsisiuntimo sritis. Alt+L keičia vietinę paskirties vietą; Alt+D atsisiunčia pasirinktą įrašą.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atverti</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Atsisiųsti</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>Per daug nesėkmingų prisijungimo bandymų. Prieš bandydami dar kartą, palaukite 24 valandas.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Neteisingi prisijungimo duomenys</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>Per daug užklausų. Bandykite vėliau.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Užklausai baigėsi laikas</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Autentifikuoti nepavyko</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>Autentifikuoti nepavyko (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Nuotolinis įjungimas</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>Įveskite savo paskyrą, kad įjungtumėte šį žaidimų kompiuterį</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Naudotojo vardas arba identifikatorius</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Slaptažodis arba slaptasis raktas</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Įsiminti prisijungimo duomenis</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Įjungti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Įveskite naują šio kompiuterio pavadinimą:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Pasirinkite bent vieną failą.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>Pasirinkite vietinius failus ar aplankus, kuriuos išsiųsti į %1:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Išvalyti pasirinktus failus</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/kelias/iki/failo (po vieną eilutėje)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Naršyti…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Pasirinkite failus išsiuntimui</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Aplankas…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Pasirinkite aplanką išsiuntimui</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Pasirinkite failus ar aplankus arba numeskite juos ant susieto kompiuterio. Aplankų struktūra išlaikoma. Ctrl+Enter išsiunčia.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Pasirinkti failus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Aukštyn</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Pridėti šį aplanką</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Išvalyti</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Pridėti pasirinktus</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Pasirinkta: 1 failas</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Pasirinkta failų: %1</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Naudojamas programinis dekodavimas, nes pasirinkote priverstinį AV1 be GPU palaikymo. Dėl to transliacija gali veikti prastai.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Pagrindinio kompiuterio programinė įranga arba GPU nepalaiko AV1 kodavimo.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Naudojamas programinis dekodavimas, nes pasirinkote priverstinį HEVC be GPU palaikymo. Dėl to transliacija gali veikti prastai.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Pagrindinis kompiuteris nepalaiko HEVC kodavimo.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Naudojamas programinis dekodavimas, nes pasirinkote priverstinį H.264 be GPU palaikymo. Dėl to transliacija gali veikti prastai.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Pagrindinis ir kliento kompiuteriai nepalaiko tų pačių vaizdo kodekų. Dėl to transliacija gali veikti prastai.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>Kliento GPU nepalaiko H.264 dekodavimo. Dėl to transliacija gali veikti prastai.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>Su H.264 kodeku HDR nepalaikomas.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>Šio kompiuterio GPU nepalaiko 10 bitų HEVC ar AV1 dekodavimo HDR transliacijai.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Pagrindinis kompiuteris nepalaiko HDR transliacijos.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Naudojamas programinis dekodavimas, nes pasirinkote priverstinį HDR be GPU palaikymo. Dėl to transliacija gali veikti prastai.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>Šio kompiuterio GPU nepalaiko AV1 Main10 dekodavimo HDR transliacijai.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>Šio kompiuterio GPU nepalaiko HEVC Main10 dekodavimo HDR transliacijai.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Pagrindinis ir kliento kompiuteriai nepalaiko tų pačių HDR vaizdo kodekų.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Pagrindinis kompiuteris nepalaiko YUV 4:4:4 transliacijos.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Pagrindinis kompiuteris nepalaiko YUV 4:4:4 transliacijos su pasirinktu vaizdo kodeku.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Naudojamas programinis dekodavimas, nes pasirinkote priverstinį YUV 4:4:4 be GPU palaikymo. Dėl to transliacija gali veikti prastai.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>Šio kompiuterio GPU nepalaiko YUV 4:4:4 dekodavimo su pasirinktu vaizdo kodeku.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Pasirinkto erdvinio garso nustatymo dabartinis garso įrenginys nepalaiko.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Nepavyko atverti garso įrenginio. Šio seanso metu garso nebus.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Kompiuteryje %1 esanti GeForce Experience versija nepalaikoma šioje Corvantis Client versijoje. Norėdami transliuoti iš %1, atnaujinkite Corvantis Client.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Įjungtas nuotolinio darbalaukio pelės režimas gali sukelti problemų žaidimuose.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Priverstinio programinio dekodavimo nustatymas gali pabloginti transliacijos našumą.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>4K transliacijai reikia GeForce Experience 3.0 ar naujesnės versijos.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>Prijungtas žaidimų pultas neturi susiejimo ir nebus naudojamas. Kaip tai išspręsti, žr. žinyno puslapyje.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>Pagrindinio kompiuterio GPU nepalaiko didesnės nei 4K vaizdo raiškos transliacijos.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>H.264 kodekas nepalaiko didesnės nei 4K vaizdo raiškos.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Jūsų kodeko pasirinkimas ir priverstinio aparatinio dekodavimo nustatymas nesuderinami. Šio kompiuterio GPU nepalaiko pasirinkto kodeko dekodavimo.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Priverstinio aparatinio dekodavimo negalima įvykdyti, nes šio kompiuterio GPU nepalaiko aparatinio dekodavimo.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>Pasirinktas vietinis monitorius pasikeitė arba nepasiekiamas. Pradėkite iš naujo norimame monitoriuje.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Iš pagrindinio kompiuterio negauta vaizdo.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Patikrinkite užkardos ir prievadų peradresavimo taisykles prievadui (-ams): %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Tinklo ryšys veikia prastai. Sumažinkite vaizdo bitų spartą arba naudokite greitesnį ryšį.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Pradedant transliaciją, pagrindiniame kompiuteryje kažkas nutiko.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Įsitikinkite, kad pagrindiniame kompiuteryje neatvertas DRM apsaugotas turinys. Taip pat galite pabandyti paleisti pagrindinį kompiuterį iš naujo.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Pagrindinis kompiuteris pranešė apie kritinę vaizdo kodavimo klaidą.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Pabandykite išjungti HDR režimą, pakeisti transliacijos raišką arba pagrindinio kompiuterio ekrano raišką.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Ryšys nutrauktas</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Klaidos kodas: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Lėtas ryšys su kompiuteriu
Sumažinkite bitų spartą</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Prastas ryšys su kompiuteriu</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>Paleidžiant pasikeitė vietinis monitorius. Pradėkite transliaciją iš naujo pasirinktame monitoriuje.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>Laukiama, kol VM baigs įsikrauti (bandymas %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>VM veikia, bet joje esanti transliacijos paslauga (Corvantis Host) neatsako. Atverkite VM konsolę, įsitikinkite, kad Corvantis Host įdiegta ir veikia svečio sistemoje, tada bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Pagrindinis kompiuteris grąžino klaidą: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Nepavyko inicijuoti vaizdo dekoderio. Patikrinkite transliacijos nustatymus ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan nepavyko, o suderinamo HDR atvaizdavimo modulio nėra. Prisijunkite iš naujo su palaikomu vaizdo formatu.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>Dekoderio langas atsidarė kitame monitoriuje. Pakartokite ekrano sąranką pasirinktame monitoriuje.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Pulto pelės režimas aktyvus
Norėdami išjungti, ilgai spauskite Start</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>Pasirinktas monitorius arba jo savasis režimas pasikeitė. Pakartokite ekrano sąranką norimame monitoriuje.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>Vietinis monitorius pasikeitė prieš atsidarant transliacijos langui. Pradėkite iš naujo pasirinktame monitoriuje.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>Kuriant transliacijos langą, pasirinktas monitorius pasikeitė. Bandykite dar kartą pasirinktame monitoriuje.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>Nepavyko atverti viso ekrano režimu pasirinktame monitoriuje: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>Langų tvarkytuvė perkėlė transliaciją į kitą monitorių. Bandykite dar kartą pasirinktame monitoriuje; Wayland aplinkoje naudokite visą ekraną arba kompozitoriaus langų išdėstymo taisyklę.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Mikrofonas nutildytas</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>Nepavyko suderinti savosios iškarpinės. Prieš bandydami dar kartą prisijunkite iš naujo.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>Iškarpinės tekstas netinkamas arba viršija 1 MiB. Didesniam turiniui naudokite „Siųsti failą“.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>Iškarpinė siunčiama į pagrindinį kompiuterį…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>Iškarpinės perdavimas jau vyksta.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Kamera ĮJUNGTA - Ctrl+Alt+Shift+B: išjungti</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>Pagrindinio kompiuterio iškarpinė paruošta. Automatinis įklijavimas atšauktas po įvesties arba fokuso pasikeitimo; naudokite programos veiksmą „Įklijuoti“.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>Pagrindinio kompiuterio iškarpinė paruošta.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>Pagrindinio kompiuterio iškarpinė paruošta, bet nepavyko išsiųsti įklijavimo klavišų. Naudokite programos veiksmą „Įklijuoti“.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client negali atverti savo lango: nerastas nei X11, nei Wayland seansas, nei DRM ekrano įrenginys. Paleiskite programą darbalaukio seanse arba naudokite vieną iš komandinės eilutės veiksmų, kuriems langas nereikalingas (žr. --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Tęsiamas %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Paleidžiamas %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Nepavyko paleisti %1: klaida %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Patikrinkite užkardos ir prievadų peradresavimo taisykles prievadui (-ams): %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Šio kompiuterio interneto ryšys blokuoja Corvantis Client. Kol esate prisijungę prie šio tinklo, transliacija per internetą gali neveikti.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Patarimas:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Paspauskite %1, kad atsijungtumėte nuo seanso</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>Sąrankos metu pasikeitė kliento ekranas. Pradėkite transliaciją iš naujo, kad ji atitiktų naująjį ekraną.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Norėdami surinkti įrenginių diagnostiką, pradėkite transliaciją su įjungtu vairalazdžių / vairų persiuntimu.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>Aplankas „Dokumentai“ nepasiekiamas.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Nepavyko sukurti diagnostikos ataskaitos.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Nepavyko užbaigti diagnostikos ataskaitos.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Diagnostika įrašyta: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Sunshine prisijungimo duomenys – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Sunshine prisijungimo duomenys</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Įveskite šio pagrindinio kompiuterio Sunshine žiniatinklio sąsajos prisijungimo duomenis</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Naudotojo vardas</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Slaptažodis</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Įsiminti prisijungimo duomenis</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Įrašyti ir kartoti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>Ekranas %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>Failų perdavimai</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Eilėje</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>Planuojamas aplankas</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Ruošiama</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Siunčiama</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Gaunama</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>Įrašoma / tikrinama</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Atšaukiama</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Atšaukta</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pristabdyta</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Nutraukta — galima tęsti</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nepavyko</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Užbaigimas nepatvirtintas</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Baigta</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Laukia peržiūros</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Praleista</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>liko apie %1 s</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>Laukiančių perdavimų: %1. Uždarius šį skydelį, jie tęsiami.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>Galima tęsti perdavimų: %1. Peržiūrėkite kiekvieno perdavimo pranešimą ir, jei reikia, atkurkite prieigą prie failo ar aplanko; taikomos pagrindinio kompiuterio saugojimo ribos.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>Perdavimai ir rezultatai išsaugomi paleidus klientą iš naujo, kol jų neišvalysite.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Išsiuntimo konfliktai:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Palikti abu</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Praleisti esamus</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Pakeisti esamus</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Pralaidumas…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>Patvirtinti peržiūrėtus perdavimus</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Tęsti visus</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Pristabdyti visus</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Atšaukti laukiančius</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Kartoti nepavykusius</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Išvalyti baigtus</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Išvalyti istoriją…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Paskirties vieta: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pristabdyti</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>Rasti paskirties vietą…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>Rasti šaltinį…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Kartoti išsiuntimą (gali būti sukurta dar viena kopija)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Kartoti</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Perdavimų dar nėra</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Norėdami siųsti failus ar naršyti pagrindinio kompiuterio failus, susietame kompiuteryje atverkite „Failai“. Čia bus rodoma jūsų perdavimų istorija.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Norėdami pridėti failų, susietame kompiuteryje naudokite „Siųsti failą…“.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>Išvalyti perdavimų istoriją?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Pašalinti visus neaktyvius įrašus, įskaitant nepavykusius, atšauktus, pristabdytus ir nutrauktus perdavimus. Pašalinti pristabdyti darbai nebus tęsiami. Vykdomi ir laukiantys perdavimai tęsiami, o baigti failai paliekami. Atkūrimo duomenys, kurių negalima saugiai išvalyti, lieka apsaugoti; išlaikyti pagrindinio kompiuterio duomenys nustoja galioti įprastai.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Perdavimų pralaidumas</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>Naudingųjų duomenų riba KiB/s (0 = neribota). Pakeitimai taikomi aktyviems perdavimams.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Mažinti transliuojant</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Rasti pradinę paskirties vietą</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Rasti pradinį šaltinį</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Jei portalo leidimas nebegalioja, dar kartą pasirinkite pradinį paskirties aplanką. Palikite jo paslėptus atkūrimo failus. Tęsiant tikrinama katalogo nuosavybė ir įrašytas turinys; kitas aplankas negali perimti nebaigto atsisiuntimo.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Jei portalo leidimas nebegalioja, dar kartą pasirinkite pradinį failą arba įveskite naują jo vietinį kelią. Prieš siunčiant tęsimas patikrina jo turinį.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Pradinis paskirties aplankas</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Vietinis šaltinio kelias</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Naršyti…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>Rasti atsisiuntimo paskirties vietą</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Rasti šaltinio aplanką</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Rasti šaltinio failą</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>Atnaujinti viso šio pristabdyto aplanko šaltinio šaknį</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Yra Corvantis Client naujinys: versija %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Atverti naršyklėje</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client nepavyko atverti žiniatinklio naršyklės šiame kompiuteryje. Atverkite šį adresą naršyklėje patys:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Kopijuoti adresą</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>NE PIKO METU</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>PIKO METU</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>Naudojimo laikmatis nepasiekiamas.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>Naudojimo planas nepasiekiamas. Norėdami atsisiųsti šiandienos tvarkaraštį, autentifikuokitės per nuotolinį įjungimą.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>Naudojimo sekimas pristabdytas.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>Seansas baigiasi. Pratęskite kreditais</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Už paskirstymo lango ribų (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Kitas: %1, %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktyvus</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>Liko: %1 (%2 s)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>Likęs laikas nepasiekiamas</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Bendras limitas: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Bendras limitas: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>Gaunami dienos limito duomenys...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>Limito gavimas bus kartojamas po %1 s...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Likę kreditai: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Kreditų įspėjimas: liko mažiau nei %1 kreditų.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Dabartinis laikas (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>Nepavyko įkelti valandų limitų. Atnaujinkite.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Atnaujinami Corvantis prisijungimo duomenys…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>Prisijungus Corvantis paslauga vėl atmetė dienos limito užklausą.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>Plano atsakyme trūksta JSON objekto</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>Plano atsakyme trūksta langų apibrėžčių</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>Plano galinis taškas negrąžino tinkamų langų</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Ne piko metu (numatytasis)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>Piko metu (numatytasis)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>Numatytasis naudojimo planas</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>Plano atsakyme per daug langų</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>Virtualioji mašina sustabdyta</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>Išjungiama virtualioji mašina</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM paruošta prisijungti</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>Ruošiama virtualioji mašina</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 sustabdyta. Jei AMD GPU buvo perduotas, VM sustabdymas negrąžina jo pagrindinio kompiuterio programoms. Išjunkite pagrindinį kompiuterį, patvirtinkite išjungimą, palaukite šešias minutes ir paleiskite Gaming/Bare Metal režimą, prieš naudodami pagrindinio kompiuterio GPU programas.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>Prašoma nedelsiant išjungti %1 ir laukiama patvirtinimo.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>Prašoma tvarkingai išjungti %1 ir laukiama, kol jo OS išsijungs.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>GPU passthrough aktyvus, o svečio Corvantis Host paslauga pasiekiama. Kai norėsite prisijungti, pasirinkite darbalaukį arba programą.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>Tikrinamas GPU priskyrimas ir laukiama Corvantis Host VM viduje. Ruošiant GPU, pagrindinis kompiuteris gali trumpam atsijungti. Tai gali užtrukti iki keturių minučių.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>VM paruošimas nepradeda transliacijos. Kai ji bus paruošta, pasirinksite darbalaukį arba programą.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Atlikta</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Nebelaukti</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>Pasirinkta VM per 240 sekundžių nepatvirtino išjungimo. Prieš bandydami dar kartą, patikrinkite jos būseną.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>VM per 240 sekundžių nebuvo paruošta. Patikrinkite GPU priskyrimą ir Corvantis Host paslaugą VM viduje. VM gali būti vis dar paleidžiama.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>Pagrindinis kompiuteris pateikė kitokį sertifikatą nei susietasis.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Pagrindinio kompiuterio adresas nežinomas. Atnaujinkite pagrindinį kompiuterį ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>Pagrindinis kompiuteris neturi prisegto sertifikato. Prieš keisdami jo režimą, susiekite.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>Nepavyko išjungti pagrindinio kompiuterio: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>Autentifikuoti nepavyko. Patikrinkite įrašytus pagrindinio kompiuterio prisijungimo duomenis.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM tapatybė nepasiekiama. Prieš ją stabdydami, atnaujinkite VM sąrašą.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>Pagrindinis kompiuteris neturi prisegto sertifikato. Prieš stabdydami VM, susiekite.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>Prieš išjungiant tikrinama pasirinkta VM...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>Pasirinkta VM dingo, buvo pakeista arba jos nepavyko patikrinti. Daugiau stabdymo užklausų nebus siunčiama. Atnaujinkite VM sąrašą.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Atnaujinkite Corvantis Host, kad būtų palaikomas VM stabdymas su tapatybės patikra.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>Laukiama, kol pasirinktos VM OS išsijungs...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>Nepavyko patikrinti pasirinktos VM maitinimo būsenos. Prieš ją stabdydami, atnaujinkite jos būseną.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>Išjungimo atsakymas nutrūko — tikrinama pasirinkta VM...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>Nepavyko sustabdyti VM: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>Stabdant VM, gautas netikėtas pagrindinio kompiuterio atsakymas</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>Pagrindinis kompiuteris nepatvirtino pasirinktos VM tapatybės. Prieš bandydami dar kartą, atnaujinkite jos būseną.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM sustabdyta. Jei AMD GPU buvo perduotas, norint grįžti prie pagrindinio kompiuterio GPU programų, reikia išjungti pagrindinį kompiuterį, patvirtinti išjungimą, palaukti šešias minutes ir tada paleisti Gaming/Bare Metal.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>Pagrindinio kompiuterio tapatybė nepasiekiama. Prieš ruošdami VM, atnaujinkite pagrindinį kompiuterį.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>VM tapatybė ir GPU parengtis nepatikrintos. Atnaujinkite VM sąrašą; jei parengties informacija vis tiek nepasiekiama, atnaujinkite Corvantis Host.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>Pagrindinis kompiuteris neturi prisegto sertifikato. Prieš ruošdami VM, susiekite.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>Tikrinama VM GPU parengtis...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>Pagrindinis kompiuteris grąžino netinkamą VM parengties atsakymą.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>Pagrindinio kompiuterio tapatybė pasikeitė arba parengties ataskaitos nepalaikomos. Atnaujinkite pagrindinį kompiuterį ir Corvantis Host.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>Šios VM GPU parengties patikrinti negalima. Atnaujinkite VM sąrašą ir patikrinkite, ar Corvantis Host palaiko parengtį kiekvienai VM.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>Laukiama, kol pagrindinis kompiuteris atnaujins šios VM GPU parengtį...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>Pasirinkta VM buvo pakeista. Pasirinkite ją iš naujo atnaujintame programų sąraše.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>Šiame pagrindiniame kompiuteryje nėra fizinio GPU. Esamais maitinimo valdikliais paleiskite Gaming/Bare Metal režimą, tada vėl paruoškite VM.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Paruošta prisijungti — GPU passthrough aktyvus</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>GPU nepriskirtas šiai VM. Prieš ruošdami šią VM, patikrinkite, kuri VM jį naudoja.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>Ruošiant GPU, VM pranešė apie klaidą.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>Ruošiamas GPU passthrough...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU priskirtas — laukiama svečio ryšio tarpinio serverio...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU priskirtas — laukiama Corvantis Host VM viduje...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>Tikrinama GPU nuosavybė, ROM, programinė aparatinė įranga ir VM pagalbinės programos suderinamumas...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>Atliekant GPU išankstinę patikrą, autentifikuoti nepavyko. Patikrinkite įrašytus pagrindinio kompiuterio prisijungimo duomenis.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>GPU paleidimo išankstinės patikros atlikti nepavyko. Patikrinkite ryšį su pagrindiniu kompiuteriu ir įdiekite atitinkamus Corvantis Host VM palaikymo komponentus.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>Pagrindinis kompiuteris grąžino netinkamą GPU išankstinės patikros atsakymą.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>Pagrindinis kompiuteris užblokavo GPU paruošimą.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>Atliekant GPU išankstinę patikrą, pasikeitė VM / pagrindinio kompiuterio tapatybė. Atnaujinkite VM sąrašą.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>GPU išankstinė patikra sėkminga. Šią veikiančią VM reikia paleisti iš naujo, kad būtų prijungtas GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>Ruošiamas GPU passthrough ir paleidžiama VM...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>Ruošiant pagrindinis kompiuteris atsijungė — laukiama VM parengties...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>Paprašyta paruošti VM — laukiama GPU priskyrimo ir Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>Pagrindinio kompiuterio atsakymas buvo per didelis.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>GPU paleidimo išankstinės patikros atlikti nepavyko: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>TIKRINAMAS WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU NEPASIEKIAMAS</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU NEPATIKRINTAS</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versija %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Prisijunkite prie mūsų bendruomenės Discord</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Pridėti žaidimų kompiuterį</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Klientų portalas</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Ryšio testas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>Pridėti kompiuterį</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Žinynas, paskyra ir įrankiai</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Žinynas ir pagalba</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Klientų portalas</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>Interneto greičio testas</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Bendruomenė Discord</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Failų perdavimai (laukia: %1)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Failų perdavimai</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Ar tikrai norite išeiti?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client neaptiko veikiančio aparatiniu būdu spartinamo vaizdo dekoderio. Esant tokiai konfigūracijai, transliacijos našumas gali būti labai prastas.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Daugiau informacijos, kaip išspręsti šią problemą, rasite spustelėję mygtuką „Žinynas“.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Aparatinis spartinimas neveikia XWayland aplinkoje. Tęsiant XWayland, transliacija gali veikti prastai. Pabandykite paleisti su QT_QPA_PLATFORM=wayland arba pereikite prie X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Daugiau informacijos rasite spustelėję mygtuką „Žinynas“.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Ši Corvantis Client versija nėra optimizuota jūsų kompiuteriui. Geriausiam transliacijos našumui atsisiųskite Corvantis Client versiją &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client aptiko žaidimų pultų be susiejimo:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Informacijos, kaip susieti žaidimų pultus, rasite spustelėję mygtuką „Žinynas“.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Failų perdavimai: laukia %1 — rodyti eigą</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>Failų perdavimai laukia peržiūros — atverti</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Failų perdavimai: pristabdyta ar nutraukta %1 — tęsti</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>Failų perdavimai baigti — rodyti rezultatus</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>Šis kompiuteris nebeparengtas. Patikrinkite skiltį „Žaidimų kompiuteriai“ ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Failų perdavimai: nepavyko %1 — žiūrėti kodėl</translation>
    </message>
</context>
</TS>
