<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Lisa mänguarvuti</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Andke sellele arvutile nimi (valikuline)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>Iga suurepärane arvuti väärib nime. Mis on teie oma nimi? (Täiesti valikuline)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Mänguarvuti nimi (valikuline)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Sisestage hostarvuti IP-aadress:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>Hosti IP-aadress</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Lisa hosti IP</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Logige sisse, et mänguarvuti käivitada ja siduda</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Kui te seansi piirangut ei muuda, lülitub mänguarvuti 2 tunni pärast automaatselt välja. Kontolehel saate piirangut pikendada kuni 12 tunnini.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Ava kontoleht</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Kasutajanimi või identifikaator</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Parool või salajane tõend</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Kasuta samu mandaate Corvantis Hosti jaoks</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Corvantis Hosti mandaadid</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Corvantis Hosti kasutajanimi</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Corvantis Hosti parool</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Salvesta mandaadid selles seadmes</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Käivita ja seo</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>Kasuta hoopis hosti IP-d</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Tagasi automaatse sidumise juurde</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Täpsemad sätted</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Videodekooder</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automaatne (soovitatav)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Sunni tarkvaraline dekodeerimine</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Sunni riistvaraline dekodeerimine</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Videokoodek</translation>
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
        <translation>AV1 (katseline)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>Luba HDR (katseline)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Voogesitus toetab HDR-i, kuid mõned mängud vajavad HDR-režiimi lubamiseks hostarvutis HDR-monitori.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Selles arvutis HDR-voogesitust ei toetata.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>Luba YUV 4:4:4 (katseline)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Sobib töölaua ja tekstirohkete mängude voogesituseks, kuid pole soovitatav kiirete mängude jaoks.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Eemalda bitikiiruse piirang (katseline)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Avab Sunshine’i hostide jaoks väga suured video bitikiirused. Kasutage ainult juhtmega Etherneti LAN-ühenduse kaudu voogesitamisel.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Leia kohaliku võrgu arvutid automaatselt (soovitatav)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Tuvasta blokeeritud ühendused automaatselt (soovitatav)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Kuva voogesituse ajal jõudlusstatistikat</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Kuvab voogesituse ajal reaalajas voogesituse jõudluse teavet.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>Saate seda voogesituse ajal igal ajal lülitada kombinatsiooniga Ctrl+Alt+Shift+S või Select+L1+R1+X.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Jõudluse ülekatet ei toetata Steam Linkis ega Raspberry Pis.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>Pole saadaval</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Jätka mängu</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Lõpeta mäng</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>Valmista VM GPU-ühenduseks ette</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>Ühenda VM-iga</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Käivita mäng</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Otsekäivitus</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Käivita see rakendus kohe hosti valimisel, rakenduste ruudustikku näitamata.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Peida mäng</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Peida see mäng rakenduste ruudustikus. Peidetud mängude nägemiseks paremklõpsake hostil ja valige %1.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Kuva kõik rakendused</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Peata VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Peata VM jõuga</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>Valitud VM pole enam saadaval või on selle identiteet muutunud. Värskendage VM-ide loendit ja valige see uuesti.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>Üks VM-i toiming on juba pooleli.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Valmis ühendamiseks – GPU läbisuunamine aktiivne</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>VM-i olek pole saadaval</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>GPU valmidus kontrollimata</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU määratud – ootab külalise ühendust</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>GPU tuleb ette valmistada</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>VM pole ühendamiseks valmis</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>Pole saadaval, kui GPU läbisuunamine on aktiivne</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>Võrgus ja käivitamiseks valmis</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>VM käivitub</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>VM-i tõrge</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>GPU valmidus kontrollimata – valige kontrollimiseks</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU määratud – ootab Corvantis Hosti ja ühenduse puhverserverit</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM töötab ilma GPU läbisuunamiseta – valige ettevalmistamiseks</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>VM on peatatud; valimisel VM käivitatakse</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>Pole saadaval, kui GPU on VM-i kasutuses</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>Ootab VM-i toimingut</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>Rakendus töötab · Valmis jätkamiseks</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Käivitamiseks valmis</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Valmis jätkamiseks · GPU läbisuunamine aktiivne</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Valmis ühendamiseks · GPU läbisuunamine aktiivne</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU määratud · Ootab külalist</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>VM on peatatud</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>Valitud rakendus pole enam saadaval. Valige see uuesti.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Töötav rakendus on muutunud. Vaadake enne uuesti proovimist rakenduste loend üle.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>Valitud rakendus on muutunud või pole enam käivitamiseks valmis. Valige see uuesti.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Sellel arvutil ei paista olevat ühtegi rakendust või on mõned rakendused peidetud</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>KÕIK RAKENDUSED / KA PEIDETUD</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>TEIE RAKENDUSED JA VIRTUAALMASINAD</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>Kuvatud kirjeid: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Kas soovite kindlasti rakenduse %1 sulgeda? Salvestamata edenemine läheb kaotsi.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>Rakenduse toiming pole saadaval</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>See rakendus pole VM ja seda ei saa VM-ina käivitada.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Arvuti</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM-i identiteet pole saadaval. Värskendage enne peatamist VM-ide loendit.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>Taaskäivitusdialoogi ei saa avada. Uuendage Corvantis Clienti või installige see uuesti.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Hosti aadress on tundmatu. Värskendage hosti ja proovige uuesti.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Peata VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Peata VM jõuga</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>Valmista GPU läbisuunamine ette</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 töötab ilma läbisuunatud GPU-ta. Ettevalmistamine taaskäivitab VM-i ja võib hosti voogesituse katkestada. Salvestage esmalt oma töö. Kas jätkata?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>Kas peatada %1 jõuga? See lülitab VM-i kohe välja ilma korraliku sulgemiseta, nagu toitejuhtme väljatõmbamine. Salvestamata töö läheb kaotsi. Kas jätkata?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>Kas peatada %1? Selle VM-i salvestamata töö võib kaotsi minna.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>VM-i tõrge</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>Salvestatud mandaate pole</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>Selle hosti jaoks pole Sunshine’i mandaate salvestatud. Salvestage kasutajanimi ja parool jaotises Sätted valikuga Halda mandaate ning proovige uuesti.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Helisätted</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Helikonfiguratsioon</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1 ruumiline heli</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1 ruumiline heli</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Vaigista voogesituse ajal hostarvuti kõlarid</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Sätte jõustumiseks peate käimasoleva mängu taaskäivitama</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Vaigista helivoog, kui Corvantis Client pole aktiivne aken</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Vaigistab Corvantis Clienti heli, kui lahkute voogesitusest klahvidega Alt+Tab või klõpsate teisel aknal.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Automaatne sidumine</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Logige sisse, et mänguarvuti käivitada ja siduda</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Kasutajanimi või identifikaator</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Parool või salajane tõend</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Salvesta mandaadid järgmiseks korraks</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Käivita ja seo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>Mänguarvuti</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Ilmnes tõrge – vt teadet…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Sisestage nii kasutajanimi kui ka parool.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Corvantisse sisselogimise uus katse…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API autentimine (veebipõhine juhtpaneel)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantise sidumismandaadid</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Väljalülitamise autentimine</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Mandaadid salvestatud: %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>Seotud, kuid %1 salvestamine nurjus. Kontrollige mandaatide salvestamise sätteid.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>Sidumise ajalõpp, kuna Corvantise host alles käivitus. Oodake mõni sekund ja proovige uuesti.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>Mänguarvuti on võrgus – sidumine käib…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>Seotud, kuid mandaate ei saanud salvestada. Proovige uuesti menüüst Halda mandaate.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Vaja on Corvantise mandaate – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Vaja on Corvantise mandaate</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantise kasutajanimi</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantise parool</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Proovi uuesti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>Põhisätted</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Eraldusvõime ja FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>Need on fikseeritud käsitsi voogesitusväärtused. Tuvastatud eelseaded näitavad iga monitori pikslisuurust; need ei järgi akent. Kasutage arvuti menüüd Ekraani häälestus, et automaatselt sobitada monitor, millel voogesituse käivitate.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>Teie arvuti või võrguühenduse jaoks liiga suured väärtused võivad põhjustada viivitusi, hakkimist või tõrkeid. Dekoodri tuge kontrollitakse voogesituse alguses valitud monitoril.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Loomulik: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Loomulik (ilma sälguta): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Kohandatud</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Kohandatud (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>Video bitikiirus:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Video bitikiirus: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Aeglasema ühenduse korral vähendage bitikiirust. Parema pildikvaliteedi saamiseks suurendage seda.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>Kasuta vaikeväärtust (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Kuvarežiim</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Täisekraan annab tavaliselt parima jõudluse, kuid ääristeta aken võib paremini töötada selliste funktsioonidega nagu macOS Spaces, Alt+Tab, kuvatõmmise tööriistad, ülekatted jne.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Täisekraan</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Ääristeta aken</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Aknas</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Soovitatav)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>V-Synci keelamine võimaldab alla kaadri renderdusviivitust, kuid võib tekitada nähtavat pildi rebenemist</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Kaadrite ajastus</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Kaadrite ajastus vähendab mikrohakkimist, viivitades liiga vara saabuvaid kaadreid</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience ei toeta ametlikult kohandatud eraldusvõimeid, mistõttu see ei määra hosti ekraani eraldusvõimet. Peate selle mängus käsitsi määrama.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Eraldusvõimed, mida klient- või hostarvuti ei toeta, võivad põhjustada voogesituse tõrkeid.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Sisestage kohandatud eraldusvõime:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Sisestage kohandatud kaadrisagedus:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Mängi veebimänge</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Ühenda mänguarvutiga</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Peata</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>Lülita see mänguarvuti jõuga välja (vajab kinnitust).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Sulge see teavitus.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>Jäänud %1 min %2 s</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>Käivitub taustal</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>Hosti %1 käivitamise ettevalmistamine…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>See arvuti eemaldati. Uuesti käivitamiseks valige arvuti.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 on ühendamiseks valmis. Lõpetage oma mäng, millal soovite.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 pole enam võrgus. Oleku kontrollimiseks naaske vaatesse Mänguarvutid.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 on võrgus, kuid selle voogesitusserveri versiooni ei toetata.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 käivitub – mängige ootamise ajal veebimängu.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>Hosti %1 käivitamiseks sisestage sisselülitamise konto.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 vastab. Voogesitusteenuse kontrollimine…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>Käivitamise jälgimine peatati. Kontrollige enne ühendamist arvuti olekut.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>Hosti %1 jõuga väljalülitamise ettevalmistamine…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>Voogesitusteenus pole veel valmis. Kontrollige arvutit ja proovige uuesti.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Kaamera väljas.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>Valitud kaamera pole saadaval. Valige kaamera sätetes.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>Kohalikku kaamerat ei leitud.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Kaamera käivitamine…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>See kaamera ei paku valitud eraldusvõimet/kaadrisagedust. Valige toetatud režiim.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>Juurdepääs kaamerale nurjus. Kontrollige õigusi ja seda, kas mõni muu rakendus kasutab kaamerat.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>Kaamera ühendus katkes või juurdepääs tühistati.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>Kaamera pole saadaval. Lubage Linuxi hostis kaamera läbisuunamine ja looge uuesti ühendus.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>See host ei paku valitud kaamerarežiimi.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 Kaamera edastusviisi vahetamine…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Kaamera SEES – %1x%2, kuni %3 FPS · %4 – Ctrl+Alt+Shift+B: välja</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>Kaamera salvestamine või üleslaadimine ei edene enam.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>Kaameraseanssi ei saanud konfigureerida.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Vaikekaamera</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>Kaamerapilt ei vasta valitud eraldusvõimele või vormingule.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>Kaamerakaader ületab valitud režiimi piirangu.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>Kaamera kodeerimine nurjus.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Kaamera riistvaraline kodeerimine nurjus.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Kaamera kodeerija ootamatu väljund.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>Tihendatud kaamerat ei saanud käivitada.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Kaamera läbisuunamine (Linuxi host)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Salvestatud kaamera (vaatamiseks värskendage)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Vaikekaamera</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Värskenda kaameraid</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>Vajutage voogesituse ajal Ctrl+Alt+Shift+B, et kaamera sisse või välja lülitada. Iga seansi alguses on kaamera väljas. Vajab Qt 6.4+ Multimedia’t ja Linuxi hostis seadistatud virtuaalkaamerat. Kasutab kaamera H.264/H.265-voogu, kui see on saadaval, muidu riistvaralist H.264-t ja viimasena JPEG-ühilduvust. Kaamera olek näitab valitud teed. Kõrgemad režiimid vajavad sobivaid kaameravõimalusi ning piisavat kliendi, hosti ja võrgu läbilaskevõimet.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Kaamera eraldusvõime ja kaadrisagedus</translation>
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
        <translation>Pole saadaval</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>Host tuleb enne selle rakenduse käivitamist bare-metal-režiimis välja lülitada. Oodake pärast väljalülitamist 6 minutit, enne kui bare-metal-hosti uuesti käivitate.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Jätka mängu</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Lõpeta mäng</translation>
    </message>
</context>
<context>
    <name>ClassicPcGrid</name>
    <message>
        <source>WEB</source>
        <translation>VEEB</translation>
    </message>
</context>
<context>
    <name>CliHost</name>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Ühendus hostiga %1 nurjus</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>Arvuti %1 pole seotud. Avage enne mängude loendi toomist Corvantis Client ja siduge arvuti.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Arvutiga ühenduse loomine...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Sidumine... Sisestage &apos;%1&apos; hostis %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Sidumine õnnestus</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 on juba seotud</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%1, aadressil %2 olev arvuti, seoti eraldi arvutina: see on teine arvuti kui %3, mis jäeti muutmata. Kui %3 pole enam olemas, kustutage see rakenduses Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Arvutiga ühenduse loomine...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Rakenduse sulgemine...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>Rakendust %1 ei leitud</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Arvutiga ühenduse loomine...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Rakenduste loendi laadimine...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Kas soovite kindlasti rakenduse %1 sulgeda? Salvestamata edenemine läheb kaotsi.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>Arvuti %1 pole seotud. Avage enne voogesitust Corvantis Client ja siduge arvuti.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Rakenduse sulgemine nurjus, põhjus: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>%1 identiteet on muutunud: see ei esita enam sertifikaati, millega see seoti. Kui see on uuesti installitud, siduge see uuesti käsuga &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; ja sisestage see PIN-kood hostis; muul juhul kustutage see rakenduses Corvantis Client.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 ei vasta aadressil %2: seal olev arvuti on %3, teie loendi teine arvuti. Kui %1 pole enam olemas, kustutage see rakenduses Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 vastab nüüd ID-ga, millega see klient ei saa nimetada selle kohta hoitavaid andmeid, seega jäeti selle kirje muutmata.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>Aadressil %1 olev arvuti vastab teie loendi teise arvuti %2 identiteediga, seega seda ei lisatud ja %2 jäeti muutmata. Igal arvutil peab olema oma identiteet: kontrollige aadressil %1 oleva arvuti hosti tarkvara ja siduge see seejärel uuesti.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 vastab nüüd teie loendi teise arvuti %2 identiteediga, seega jäeti mõlemad kirjed muutmata. Igal arvutil peab olema oma identiteet: kontrollige %1 hosti tarkvara ja siduge see seejärel uuesti.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>Aadressil %1 olev arvuti vastab arvuti %2 identiteediga, kuid on teine arvuti, seega ei seotud sellest midagi ja %2 jäeti muutmata. Igal arvutil peab olema oma identiteet: kontrollige aadressil %1 oleva arvuti hosti tarkvara ja siduge see seejärel uuesti.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Tundmatu</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Võrgus</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Võrguühenduseta</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Seotud</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Sidumata</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nimi: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Olek: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Aktiivne aadress: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Kohalik aadress: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Kaugaadress: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6-aadress: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Käsitsi aadress: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC-aadress: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Sidumise olek: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>Töötava mängu ID: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS-port: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>Süsteemi väljalülitamist ei saa algatada.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Vigane arvuti valik.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>See arvuti on praegu võrguühenduseta.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>Selle arvuti puhul ei toetata hosti väljalülitamist.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>Selle arvuti jaoks pole ühtegi kättesaadavat aadressi.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Hosti sertifikaat puudub. Siduge esmalt see arvuti ja proovige siis uuesti.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>Hosti väljalülitamiseks on vaja selle arvuti salvestatud Sunshine’i mandaate. Salvestage need menüüs Halda mandaate ja proovige uuesti.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>Väljalülitamist ei kinnitatud: %1 ei vastanud. See võib olla juba välja lülitatud või pole sellest võrgust kättesaadav.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identiteet muutus</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Identiteedikonflikt</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>Kasutajanimi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvestamine…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tühjenda</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Sisestage täisarv vahemikus %1 kuni %2.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Kas soovite kindlasti eemaldada &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>See arvuti asub aadressil %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>See arvuti pole enam saadaval. Loobuge ja valige see uuesti.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Valige selle kliendiseadme ja selle arvuti ekraani häälestus. Automaatne sobitamine kasutab ekraani, millel voogesituse käivitate, sagedusega 60 Hz / 60 FPS. Seda kontrollitakse enne iga voogesitust uuesti, mitte kunagi mängimise ajal.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>See on puhverserveri kaudu töötav VM-i rakendus. Selle ekraani automaatseks sobitamiseks siduge VM-i enda hostikirje ja kasutage seal ekraani häälestust. Füüsilise mänguarvuti ekraani ei muudeta. Selle ühenduse jaoks määrake külalise ekraan ja kliendi eraldusvõime käsitsi.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>Praeguse monitori loomulikku pikslirežiimi ei õnnestunud tuvastada. Kontrollige ekraaniühendust ja proovige uuesti valikut Automaatne või valige Käsitsi.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>Käsitsi häälestuse korral jäävad kliendi sätete eraldusvõime ja FPS samaks. Avage hostis operatsioonisüsteemi ekraanisätted, valige voogesituse ekraan (Windowsis VDD) ja valige sama eraldusvõime. Alustage 60 Hz ja 60 FPS-iga. Saate seda hiljem muuta arvuti menüüs Ekraani häälestus.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>Kasutatakse teie käsitsi määratud voogesitussätteid.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>Valitud arvuti kontrollimine enne %1 × %2 rakendamist sagedusel 60 Hz…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>Host ei toeta teie ekraani eraldusvõimet %1 × %2 sagedusel 60 Hz. Valige allpool toetatud eraldusvõime (lähim kuvasuhe esimesena) või määrake mõlemad pooled käsitsi ekraanisätetes ja kliendi sätetes.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>Klient ja host on sobitatud: %1 × %2, 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>Kliendi monitor muutus hosti päringu ajal. Hosti režiim võib olla juba muutunud. Kontrollige seda või proovige ülal näidatud monitori jaoks uuesti valikut Automaatne.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>Kliendi monitor muutus. Automaatne sobitamine kasutab ülal näidatud monitori; proovige uuesti, et kontrollida selle toetatud režiime.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>Vaja on seotud ja sertifikaadiga kinnitatud hostiühendust. Siduge see arvuti enne automaatse sobitamise kasutamist.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>Hosti ekraanirežiimi rakendamine ja kontrollimine…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>Valitud hosti ekraani toetatud režiimide kontrollimine…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>Ekraanimuudatust ei kinnitatud. See võib olla juba rakendatud. Kontrollige enne uuesti proovimist hosti ekraanisätteid või jätkake kliendi käsitsi sätetega.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>See host ei andnud kinnitatud ekraanirežiimide loendit. Minge üle ekraani sobitamist toetavale hostile või häälestage käsitsi: valige hosti ekraanisätetes voogesituse ekraan ja määrake siis kliendi sätetes sama eraldusvõime ja 60 FPS.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>See host ei andnud ühilduvat ekraanirežiimide loendit. Uuendage host ekraani sobitamist toetavale versioonile või häälestage käsitsi: valige hosti ekraanisätetes voogesituse ekraan ja määrake siis kliendi sätetes sama eraldusvõime ja 60 FPS.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>Ekraani vastus ei vastanud valitud hostile. Voogesitust automaatselt ei käivitata.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>Host ei suutnud seda ekraani sobitada. Häälestage käsitsi või proovige uuesti, kui host on jõude.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>Automaatne ekraani juhtimine pole saadaval. Seadistage hosti ekraan ja kliendi eraldusvõime käsitsi.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>Host tagastas ekraani kohta puudulikud identiteediandmed. Häälestage käsitsi.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>Host ei kinnitanud soovitud eraldusvõimet ja värskendussagedust. Kontrollige selle ekraanisätteid käsitsi.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>Host tagastas vigase režiimide loendi.</translation>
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
        <translation>Ekraani häälestus</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>Monitor %1: %2 × %3 loomulikku pikslit. Automaatne vaikeväärtus: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>Monitor %1: loomulik pikslirežiim pole saadaval. Häälestage käsitsi või proovige uuesti pärast ekraaniühenduse kontrollimist.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Jäta selle ekraani ja arvuti jaoks meelde</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>Hosti ekraan võib hetkeks mustaks minna. Praegu loobumine ei tühista režiimimuudatust, mille host on juba vastu võtnud.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Automaatne sobitamine (soovitatav)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Käsitsi häälestus</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>Kasuta valitud toetatud eraldusvõimet</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Kasuta selle arvuti jaoks käsitsi sätteid</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Proovi automaatset sobitamist uuesti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>Kohalikku allalaadimise olekut ei saa tühjendada; taastage esmalt juurdepääs sihtkohale.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>Salvestatud edastuste ajalugu ei saa tühjendada.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Edastusjärjekorra piirang</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>Tühjendamiseks pole passiivset ajalugu. Käimasolevad ja järjekorras edastused jäetakse alles.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>Ajaloo tühjendamise kavatsust ei saa salvestada. Taastage enne tühjendamist kliendi salvestusruumi juurdepääs.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>Tühjendati passiivseid kirjeid: %1. Käimasolevad ja järjekorras edastused jätkuvad; lõpetatud failid jäetakse alles.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>Ülevaatus: uusi faile %1, koopiaid (mõlemad alles) %2, vahele jäetud %3, asendatud %4, kaustu %5.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>Hosti identiteet või sidumine on muutunud. Valige soovitud host uuesti.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Klient suleti. Säilitatud hostiseansid aeguvad automaatselt.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Edastusjärjekorra piirang on täis. Eemaldage lõpetatud kirjed, enne kui lisate uusi.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>Valitud host pole saadaval või pole enam seotud.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>Valitud host muutus failidele juurdepääsu andmise ajal. Valige see uuesti.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Failivalik</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>Host pole saadaval või on sidumata.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>Lubatud hostikausta lugemine…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>Hosti identiteet muutus; värskendage enne allalaadimist.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Valige olemasolev kohalik sihtkaust.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>Kirjeid: %1. Toetamata kirjeid jäeti välja: %2.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>Kuvatakse üks lehekülg kirjeid; jätkamiseks kasutage nuppu Järgmine.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>Hosti identiteet muutus kausta valimise ajal.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>Kaust on puudulik või ületab piiranguid; valige toetatud failid ükshaaval.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Vigane või mitteülekantav hosti kaustamanifest.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>Täielikku allalaadimisplaani ei saa salvestada. Taastage salvestusruum ja taaskäivitage klient.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Kaustade allalaadimised lisati järjekorda.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>Säilitatud hostiandmete tühistamise ootamine…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Kohapeal tühistatud. Kinnitamata hostiseansid aeguvad automaatselt.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>Peatatud enne üleslaadimist.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>Ootel tühistamise uus katse…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>Jätkamise ootamine…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>Ei saa jätkata: host pole saadaval või sidumine on muutunud.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>Hosti identiteet muutus; värskendage hosti faile.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>Ei saa uuesti proovida: host pole saadaval või sidumine on muutunud. Valige soovitud host uuesti.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>Lähteasukoht on värskendatud. Jätkamisel kontrollitakse algset sisu.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>Kaustale juurdepääs on värskendatud. Jätkamisel kontrollitakse varem alustatud faile.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>Sihtkoha juurdepääs on värskendatud. Enne jätkamist kontrollitakse algset vahealat, kataloogi omandit ja sisu.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>Edastuse taastamise olekut ei saa salvestada. Taastage kohalik salvestusruum ja õigused ning taaskäivitage klient.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>Edastuste ajaloo kataloogi ei saa luua.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>Edastuste ajalugu ei saa lukustada; võib-olla kasutab seda mõni teine klient.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>Edastuste ajaloo lukku ei saa avada.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>Ootel ajaloo puhastust ei saa lugeda.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Vigane ootel ajaloo puhastus; säilitage selle taasteandmed.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Tühjendatud edastuse vigane identiteet.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>Kaustaplaani ei saa taastada.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Vigane salvestatud kaustaplaan.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Kaustaplaani vigane identiteet.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>Kaustaplaani ei saa taastada.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>Taastatud kaustaplaani ei saa kinnitada.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>Salvestatud edastusjärjekord ületab piirangu.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>Tühistamine katkes. Jätkamine proovib uuesti tühistada, mitte üles laadida.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>Pole teada, kas eelmine üleslaadimine lõpetati. Kontrollige enne uuesti proovimist sihtkohta.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Edastus taastati. Jätkake, et kontrollida juurdepääsu hostile ja allikale.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>Kaust sisaldab toetamata või reserveeritud failinimesid.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>Linke või erifaile sisaldavaid kaustu ei toetata.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>Kaust ületab 4096 üksuse, 32 taseme või tee pikkuse piirangu.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Edastusjärjekorra piirang on täis.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>Täielikku kaustaplaani ei saa salvestada. Kausta andmeid ei saadetud.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>Kaustaplaani salvestamist ei saa lõpetada.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>See kaust on liiga suur, et seda korraga edastada: selle %1 üksust võtavad rohkem kui %2 MiB, mida klient saab ühe kausta kohta salvestada. Edastage selle alamkaustad ükshaaval.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>Edastus on salvestamiseks liiga suur ja seda ei taastata pärast taaskäivitust.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Mõnda salvestatud edastust ei saanud lugeda ja neid ei kuvata.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Kinnitatud kohalik lõpetamine taastati.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Allalaadimine tühistati.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Kohalik kaust loodi.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>Olemasolev kohalik fail jäeti vahele.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>Hostis muutumatu allalaadimistõmmise ettevalmistamine…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>Alla laaditud ja kontrollsumma kinnitatud.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>Allalaadimistõmmis on aegunud või vabastatud. Värskendage hosti faile ja valige uus allalaadimine.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>Allalaadimistõmmise identiteet muutus.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Vigane allalaadimisplokk.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>Kinnitatud tõmmise vastuvõtmine…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>Allalaadimine on juba lõpetatud ja kinnitatud.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Klient suleti. Säilitatud hostiseansid aeguvad automaatselt.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Üleslaadimine…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>Üleslaadimine vanemasse hosti; salvestuse kontrollimine pole saadaval.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>Host salvestab ja kontrollib faili…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>Edastuse ajalõpp, võrgus edenemist ei toimunud.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>Hosti sertifikaat muutus. Kontrollige hosti ja siduge uuesti.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>Hosti vastus on liiga suur.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>Peatatud. Jätkamisel kontrollitakse hosti vastuvõetud nihet.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Kohapeal tühistatud; hosti tühistamist ei saanud kontrollida.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Kohapeal peatatud; hosti tühistamist ei saanud kontrollida. Säilitatud andmed aeguvad.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>Tühistatud. Host võib olla selle faili juba salvestanud; kontrollige enne uuesti proovimist.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Tühistatud.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>Kinnitatud sertifikaadiga hostiühendust ei õnnestunud luua. Kontrollige ühenduvust ja sidumist.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>Edastuse taastamise olekut ei saa salvestada. Taastage kohalik salvestusruum ja taaskäivitage klient enne jätkamist.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Kohapeal tühistatud. Kinnitamata hostiandmed aeguvad.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>Fail ületab protokolli baidiloenduri täpse vahemiku.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>Säilitatud hostiedastuse kontrollimine…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>Valitud kausta ei saa lugeda.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>Valitud tavafaili ei saa lugeda.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>Hosti üleslaadimissätete kontrollimine…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>Kaustade üleslaadimiseks on vaja uuendatud hosti.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>Host ei toeta enam seda edastusseanssi. Kontrollige enne uuesti alustamist sihtkohta.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Hosti määratud kaust (vanem host)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>Faili kontrollsumma ettevalmistamine…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>Host lükkas päringu tagasi (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>Üleslaadimine nurjus (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>Host ei tagastanud kehtivaid üleslaadimissätteid. Kontrollige sidumist ja uuendage hosti.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>Failiedastus on hostis keelatud. Lubage see veebiliideses ja taaskäivitage.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>Fail ületab hosti üleslaadimise suuruspiirangu (%1 MiB).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>Üleslaadimise ülevaatus ja konfliktide haldus vajavad uuendatud hosti.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Hosti vigane ploki suurus.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>Lähtefaili lugemine nurjus.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>Lähtefail kasvas üleslaadimise ettevalmistamise ajal.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>Lähtefail muutus üleslaadimise ettevalmistamise ajal. Salvestage see ja proovige uuesti.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>Lähtesisu muutus. Jätkamiseks taastage algne fail või tühistage see edastus ja valige fail uuesti.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>Ülevaatus: %1. Ootab teie kinnitust.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>Üleslaadimist ei saa üle vaadata: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>Edastusseanss aegus või host taaskäivitati. Kontrollige enne uue üleslaadimisena proovimist sihtkohta.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Vigane edastusseansi vastus. Jätkake, et kontrollida hosti olekut.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>Hosti kausta metaandmed ei vastanud valitud üksusele.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>Hosti edastuse metaandmed ei vastanud allikale. Rohkem andmeid ei saadetud.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>Tühistatud; host eemaldas lõpetamata üleslaadimise.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>Olemasolev fail jäeti vahele; midagi ei asendatud.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>Host ei tagastanud salvestatud failinime.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>Kaust loodi ja registreeriti hostis.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Üles laaditud ja kontrollsumma kinnitatud. Hosti lõpetamiskviitung on kinnitatud.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>Hosti edastuse olek: %1. Uus katse alustab uut üleslaadimist.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>Hosti ootamatu seansi olek. Jätkake oleku kontrollimiseks.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Hosti vigane edastusnihe.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>Host ei kinnitanud kogu plokki. Jätkake oleku kontrollimiseks.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Taastage enne jätkamist algne lähtefail.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>Algse allika kontrollimine enne jätkamist…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Kohapeal peatatud; hosti tühistamist ei kinnitatud. Selle säilitatud seanss aegub.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Edastus katkes: %1. Jätkamisel kontrollitakse esmalt hosti olekut.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>Allikas muutus või pole enam loetav. Taastage enne jätkamist algne fail.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>Lähtefaili ei saa lugeda. Taastage enne jätkamist juurdepääs.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>Host lükkas üleslaadimise tagasi.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>Host ei kinnitanud täielikku üleslaadimist. Kontrollige enne uuesti proovimist sihtkohta.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>Hosti kontrollsumma ei klappinud. Kontrollige enne uuesti proovimist sihtkohta ja allikat.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Üles laaditud ja kontrollsumma kinnitatud.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Üles laaditud. Vanem host ei kontrolli salvestatud sisu; kontrollimiseks uuendage hosti.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> Host võib olla faili juba salvestanud; kontrollige enne uuesti proovimist.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>hosti vastus ei olnud kehtiv</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>See host ei paku failiedastust. Selleks on vaja Corvantis Hosti, mille veebiliideses on failiedastus lubatud.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>host ei esitanud põhjust</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Veebimängud</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Mängige siin lihtsaid mänge, kuni arvuti käivitub või GPU taastamise lõpetab.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>Veebimängud pole saadaval</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>Teie järgmise mängu otsimine</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>Mängukogu laadimine…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Proovi uuesti</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>VEEBIMÄNG</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Mängi</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>Töötab selles seadmes</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>Veebirenderdaja peatus. Uuesti proovimiseks avage mäng uuesti.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Mängi ootamise ajal mängu</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>Selle mängu aadress on vigane või puudub.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Veebimootor pole paigaldatud. Vali paigaldusviis:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>See Corvantis Clienti järk ei sisalda mängude tuge.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Paigaldamine...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Paigalda paketihalduri kaudu</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>Paigaldamine... (võidakse küsida parooli)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Allalaadimine...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Laadi käituskeskkond alla (automaatselt)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>Mängude käituskeskkonna allalaadimine...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Proovi uuesti</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>Saadaval mänge: %1</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Sulge mäng</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>Seda mängu ei õnnestunud laadida.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>Mängu laadimine…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>Seda mängu ei õnnestunud laadida</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Tagasi mängude juurde</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Mängupuldi vastendus</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Mängupuldi sätted</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Vaheta mängupuldi nupud A/B ja X/Y</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Lülitab mängupuldid Nintendo-stiilis nupupaigutusele</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Hoia mängupult nr 1 alati ühendatuna</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Hoiab ühe mängupuldi alati hostiga ühendatuna, isegi kui sellesse arvutisse pole tegelikult ühtegi mängupulti ühendatud.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Lubage see valik ainult siis, kui voogesitate mängu, mis ei toeta pärast käivitamist ühendatud mängupulte.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>Luba mängupultidega hiirejuhtimine nuppu &apos;Start&apos; all hoides</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Töötle mängupuldi sisendit, kui Corvantis Client on taustal</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Lubab Corvantis Clientil mängupuldi sisendit vastu võtta ka siis, kui see pole fookuses olev aken</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Suuna juhtkangid ja roolid edasi (eelvaade)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Juhtkangi/rooli standardne jõutagasiside</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Vastenda eraldi liugurpedaalid piduriks ja gaasiks</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>DirectInputi pedaalitelgede Slider 0/1 jaoks: vastendab Slider 0 Linuxi ABS_BRAKE-ile ja Slider 1 Linuxi ABS_GAS-ile. Lubage, kui eraldi PXN-pedaalid kuvatakse liuguritena. Pärast sätte muutmist alustage uut voogesitust.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>Vajab sobivat Linuxi hosti. Rakendub järgmisele voogesitusele. Määrake teljed ja nupud mängus. Riistvara ühilduvust alles testitakse. Allolev diagnostika säilitab viimase voogesituse näidise.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Juhtkangi ja rooli diagnostika</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>Ekspordi seadme diagnostika</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Veebimängud</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Valige kiire mäng – arvuti jätkab taustal käivitumist.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>GPU-mahukas demo</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>See WebGL/WebGPU demo töötab selle arvuti GPU-l. See võib vajada võimsat GPU-d ja võib teie kohalikus seadmes töötada halvasti – või üldse mitte.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>Parima kogemuse saamiseks installige Corvantis Client mänguarvutisse, käivitage veebimäng seal ja voogesitage mänguarvuti sellesse seadmesse.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Jätka selles seadmes</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>Kas lülitada see mänguarvuti jõuga välja?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>Lülita arvuti jõuga välja</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>See kirje pole teenusepakkuja toitehaldusega otsene bare-metal-arvuti. Käsku ei saadetud.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>Valitud arvuti eemaldati või selle toitehalduse andmed muutusid. Käsku ei saadetud.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>Arvuti: %1
Aadress: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>Jõuga väljalülitamine katkestab kohe kogu bare-metal-mänguarvuti toite, sealhulgas töötavad VM-id. Salvestamata töö läheb kaotsi ning failisüsteem või operatsioonisüsteem võib kahjustuda.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>Kasutage võimaluse korral tavalist väljalülitamist. Jõuga väljalülitamine võib olla vajalik, kui käivitus jääb enne operatsioonisüsteemi laadimise lõppu kinni.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>Kinnitatud jõuga väljalülitamise saatmiseks sisestage selle arvuti juhtpaneeli konto. Need on samad mandaadid, millega mänguarvuti käivitatakse.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>Jõuga väljalülitamise saatmine… Ootab teenusepakkuja kinnitust.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>Autentimine ja valitud bare-metal-arvuti kontrollimine…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Juhtpaneeli kasutajanimi</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Juhtpaneeli parool</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Lülita jõuga välja</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Jätka käivitamist</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>Vigane arvuti või turvaline toitehalduse aadress. Käsku ei saadetud.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Jõuga väljalülitamine tühistati. Käsku ei saadetud. Arvuti võib veel käivituda.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>Toitehalduse vastus oli liiga suur. Kontrollige arvuti toiteolekut juhtpaneelil.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>võrgu- või TLS-tõrge</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>Jõuga väljalülitamist ei kinnitatud (%1). Arvuti võib siiski välja lülituda. Kontrollige enne uuesti proovimist juhtpaneeli.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Toitehaldusesse sisselogimine nurjus (%1). Kontrollige juhtpaneeli mandaate. Käsku ei saadetud.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>Toitehaldusesse sisselogimist ei aktsepteeritud. Käsku ei saadetud.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>See konto ei tuvastanud täpselt üht bare-metal-arvutit, mis vastaks valitud aadressile ja süsteemi ID-le. Käsku ei saadetud. Kontrollige arvuti avalikku aadressi ja juhtpaneeli kontot.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>Jõuga väljalülitamise päring võeti vastu. See ei kinnita, et arvuti on välja lülitatud. Kontrollige enne uuesti käivitamist juhtpaneeli.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>Teenusepakkuja ei kinnitanud jõuga väljalülitamist. Kontrollige enne uuesti proovimist arvuti toiteolekut juhtpaneelil.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>Kinnitust ei saadud. Arvuti võib siiski välja lülituda. Kontrollige enne uuesti proovimist juhtpaneeli.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>Toitehalduse autentimise ajalõpp. Jõuga väljalülitamise käsku ei saadetud.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Veebimängud</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> on võrgus – ühendamiseks klõpsake arvutil</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Hosti sätted</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Optimeeri mängu sätted voogesituseks</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Sulge rakendus hostarvutis pärast voogesituse lõppu</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>See sulgeb voogesitatava rakenduse või mängu, kui voogesituse lõpetate. Salvestamata edenemine läheb kaotsi!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>Lülita arvuti välja</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>Kas lülitada %1 välja? See lõpetab kõik selle arvuti aktiivsed voogesitused.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>Kas lülitada see arvuti välja? See lõpetab kõik aktiivsed voogesitused.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>Väljalülitamise päringu saatmine hostile %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>Väljalülitamise päringu saatmine…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>Väljalülitamine</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Väljalülitamist taotleti</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Väljalülitamise käsk võeti vastu.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Väljalülitamist ei kinnitatud</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>Väljalülitamine nurjus</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Süsteemi väljalülitamise algatamine nurjus.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>Väljalülitamiseks pole hiljuti aktiivset hosti</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>Aktiivse seansi puhul ei toetata hosti väljalülitamist</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>Hosti väljalülitamiseks on vaja selle arvuti salvestatud Sunshine’i mandaate. Salvestage need hosti sätetes ja proovige uuesti.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Sunshine’i mandaate ei saa salvestada. Proovige uuesti.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Väljalülitamise käsk võeti vastu. Sulgub 3 sekundi pärast...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>Süsteemi väljalülitamise algatamine nurjus. Kontrollige hosti õigusi ja proovige uuesti.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Lülita host välja</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>Jäta tööle</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Välju Corvantisest</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Olete ühendatud hostiga %1 (%2). Kas soovite hosti enne Corvantisest väljumist välja lülitada?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Olete ühendatud hostiga %1. Kas soovite hosti enne Corvantisest väljumist välja lülitada?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Olete ühendatud %1-hostiga. Kas soovite hosti enne Corvantisest väljumist välja lülitada?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Kas soovite hosti enne Corvantisest väljumist välja lülitada?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Sisestage nii kasutajanimi kui ka parool.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Kui jätate hosti tööle, jätkuvad seansiaja arvestus ja arveldus, kuni host välja lülitatakse.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>Väljalülitamise päringu saatmine...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Uuenda mandaate</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>Sunshine’i mandaate kasutati selleks väljalülitamiseks, kuid neid ei saanud järgmiseks korraks salvestada.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>Automaatne</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Sisestussätted</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Kasuta kombinatsiooni Ctrl+Alt+Shift+V jaoks hosti enda lõikepuhvrit</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Soovitatav töölauarakenduste jaoks. Vanemad hostid kasutavad pärandtekstisisestust. Keelake see valik, et kasutada uuemas hostis sihilikult pärandtekstisisestust.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Hosti kleepimistoiming</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (terminalid)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Optimeeri hiir mängude asemel kaugtöölaua jaoks</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Võimaldab sujuvat hiirejuhtimist ilma kliendi hiirekursorit haaramata. Sobib ideaalselt kaugtöölauaks, kuid ei tööta enamikus mängudes.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Saate seda voogesituse ajal lülitada kombinatsiooniga Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>MÄRKUS. GeForce Experience’i vea tõttu ei pruugi see valik korralikult töötada, kui hostarvutil on mitu monitori.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Püüa kinni süsteemi kiirklahvid</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Võimaldab kinni püüda süsteemiüleseid kiirklahve, nagu Alt+Tab, mida voogesituse ajal tavaliselt käsitleb kliendi operatsioonisüsteem.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>MÄRKUS. Teatud kiirklahve, nagu Ctrl+Alt+Del Windowsis, ei saa ükski rakendus kinni püüda, ka mitte Corvantis Client.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>täisekraanil</translation>
    </message>
    <message>
        <source>always</source>
        <translation>alati</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Kasuta puuteekraani virtuaalse puuteplaadina</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Kui see on märgitud, toimib puuteekraan puuteplaadina. Kui märkimata, juhib puuteekraan hiirekursorit otse.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Vaheta hiire vasak ja parem nupp</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Pööra hiire kerimissuund ümber</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Täisekraan</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Aknas</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Kasutajaliidese sätted</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Liidese teema</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassikaline</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moodne</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Valitud teema rakendamiseks taaskäivitage Corvantis Client.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>Klassikaline on algne liides. Moodne kasutab mereväesinist ja mündirohelist armatuurlauda. Teema muudatused rakenduvad pärast taaskäivitamist.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaatne</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>Liidese kuvarežiim</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maksimeeritud</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Kuva ühenduse kvaliteedi hoiatusi</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Paku arvutil klõpsamisel mandaatidega sidumist</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>Kui see on lubatud, avab sidumata arvutil klõpsamine dialoogi, kus saate valida PIN-koodi või kasutajanime/parooli.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Kuva konfiguratsioonihoiatusi</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence’i integratsioon</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Kuvab teie Discordi olekus voogesitatava mängu nime.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Hoia ekraan voogesituse ajal ärkvel</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Takistab voogesituse ajal ekraanisäästja käivitumist ja ekraani unerežiimi minekut.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Määra kohalik krüptimisparool</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>Looge kohalik krüptimisparool, et API mandaate selles seadmes turvaliselt salvestada. See pole teie konto parool.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Sisestage krüptimisparool</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Kinnitage krüptimisparool</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Jäta selles seadmes meelde</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>Kataloogi pole olemas: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>Sisselogimine ja ühendamine…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Halda mandaate – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Halda mandaate</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Määramata</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Lukus</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>Kasutajanimi ja parool on nõutavad.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Hosti identifikaator puudub.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>Mandaatide salvestamiseks on vaja krüptimisparooli.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>Mandaatide salvestamine nurjus.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvestatud</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>Mandaate ei saa kustutada.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Kustutatud</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API autentimine (veebipõhine juhtpaneel)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantise sidumismandaadid</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Väljalülitamise autentimine</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>Süsteemi vaikeväärtus</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (puudub)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Mikrofon (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Luba mikrofon (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Värskenda</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>Kehtib kõigile hostidele.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Peata mikrofoni test</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Testi mikrofoni</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>Mikrofoni testi ei saa käivitada.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Mikrofoni täpsemad sätted</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus käivitati.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobusi ei leitud. Installige see või paigutage see Corvantis Clienti kõrvale.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>Arvuti käivitub – jäänud %1 min %2 s</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>Virtuaalmasina ettevalmistamine</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>Töölaua graafika taastamine</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>Virtuaalmasin vajab graafikakaardile ainuõigusega ligipääsu. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>Graafikakaart antakse töölauale tagasi. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>Arvuti taaskäivitub — see võtab umbes %1 minutit.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>%1 taaskäivituse ettevalmistamine...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Taaskäivitus on vastu võetud — rakendus käivitub automaatselt</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>Taaskäivituse ettevalmistamine...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>Arvuti käivitub — rakendus käivitub automaatselt</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Taaskäivitus on lõpetatud — arvuti käivitub nüüd</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>Graafikarežiimi vahetamine — jäänud %1 min %2 s</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>Arvuti käivitub nüüd. Kui see on taas võrgus, käivitub rakendus automaatselt.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>Arvuti on välja lülitatud ja jahtub. Hoia see aken avatuna — mäng käivitub automaatselt.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>Kas katkestada taaskäivitus?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>Arvuti on juba välja lülitatud. Kui katkestad nüüd, pead arvuti käsitsi taaskäivitama. Kas oled kindel?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>Katkesta taaskäivitus</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>Aktiivseid edastusi pole</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>Ootel: %1</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Ootab ülevaatust</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>Peatatud või katkenud: %1</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Hiljutine tegevus</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Edastused</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>Vaata edenemist  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Vaata edastusi  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>Nurjunud: %1</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>VIRTUAALMASIN</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>TÖÖLAUD</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>RAKENDUS</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Pole saadaval</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>Valmista VM ette</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ühenda</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Ava rakendus</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Peidetud</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Lõpeta</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Veel toiminguid: %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>KONTROLLIMINE</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>VÕRGUÜHENDUSETA</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>ÜHILDUVUS</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>VAJA SIDUDA</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>VÕRGUS</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>Selle arvuti saadavuse kontrollimine</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Võrguühenduseta · Toite- ja ühendusvalikud on saadaval</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>See klient ei toeta hosti versiooni</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>Ühendamiseks siduge see arvuti</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Seotud ja saadaval · Rakendus töötab</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Seotud ja saadaval</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>Oleku kontrollimine…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Võrguühenduseta</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Ühilduvusprobleem</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Vaja siduda</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>Võrgus · Seotud</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>VIIMANE SEANSS: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>VIIMANE SEANSS: Ühendatud</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>Selles seadmes pole voogesitusseanssi salvestatud</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Veel toiminguid: %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>VIIMATI KASUTATUD ARVUTI</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>TEIE MÄNGUARVUTI</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Ekraani häälestus</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Arvuti valikud</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Failid</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>IDENTITEEDI KONFLIKT</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Vastab teie loendi teise arvutina</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Ei vasta enam oma sertifikaadiga</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>IDENTITEET MUUTUS</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>TEIE ARVUTID</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaatne</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Lisage oma mänguarvuti</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Logige sisse Halvenori või ühendage oma hostiga.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Lisa mänguarvuti</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>Kontrollimine…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>Kontrolli ühilduvust</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>Ava arvuti  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>Seo arvuti</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>Käivita arvuti</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Arvuti valikud</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Saada fail…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Sirvi hosti faile…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Mänguarvutid</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Sätted</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Abi ja tugi</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Klienditeenindusportaal</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versioon %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Veebimängud</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Edastused</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>Ootel: %1</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>Automaatne</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Määramata</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Eraldusvõime</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Kaadrisagedus</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Koodek</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitikiirus</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>SALVESTATUD EELISTUSED</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Voogesituse häälestus</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Salvestatud sätted järgmiseks voogesituseks</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Voogesituse eelistused</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Kohanda eelistusi  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client testib teie võrguühendust, et teha kindlaks, kas vajalikud pordid on blokeeritud.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>See võib võtta mõne sekundi…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Võrgutesti ei saanud teha, sest ükski Corvantis Clienti ühendustestimise server polnud sellest arvutist kättesaadav. Kontrollige internetiühendust või proovige hiljem uuesti.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>See võrk ei paista Corvantis Clienti blokeerivat. Kui ühendamisega on endiselt probleeme, kontrollige arvuti tulemüüri sätteid.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Kui proovite voogesitada üle interneti, installige mänguarvutisse Internet Hosting Tool ja käivitage kaasasolev Internet Streaming Tester, et kontrollida mänguarvuti internetiühendust.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Teie arvuti praegune võrguühendus paistab Corvantis Clienti blokeerivat. Selle võrguga ühenduses olles ei pruugi voogesitus üle interneti töötada.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Blokeeriti järgmised võrgupordid:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>Hostil pole kinnitatud sertifikaati. Siduge host enne selle väljalülitamist.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Sunshine’ilt saadi väljalülitamise päringule ootamatu vastus.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine pole kättesaadav; eeldatakse, et host on juba võrguühenduseta. Sulgub 3 sekundi pärast...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>Väljalülitamise päringu ajalõpp. Host võib olla juba võrguühenduseta. Sulgub 3 sekundi pärast...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Sunshine’iga autentimine nurjus. Kontrollige hosti mandaate ja õigusi.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Väljalülitamise käsk võeti vastu.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Süsteemi väljalülitamise algatamine nurjus.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>Hosti identiteet on muutunud: see ei esita enam sertifikaati, millega see seoti. Siduge see uuesti PIN-koodiga või kustutage.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>Selle hosti jaoks pole sertifikaati kinnitatud. Siduge host esmalt.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Sidumine tühistati</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Helisalvestusseade puudub. GeForce Experience’i uuesti installimine peaks selle vea lahendama.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>Hosti vastus on suurem kui %1 MiB.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>Host vastas ümbersuunamisega (HTTP %1), mida ei järgita.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>Seo hostiga %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Logi sisse ja ühenda</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kasutajanimi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>Seo PIN-koodiga (klassikaline)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>Alusta sidumist PIN-koodiga</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>Arvuti olek: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Võrgus</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Võrguühenduseta</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>Käivita mänguarvuti</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>Lülita arvuti välja</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Kuva kõik rakendused</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Saada fail…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Sirvi hosti faile…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Ekraani häälestus…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Testi võrku</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Nimeta arvuti ümber</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Kustuta arvuti</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Kuva üksikasjad</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Halda mandaate</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Seo kasutajanime/parooliga</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>Lülita arvuti jõuga välja…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Kustuta salvestatud mandaadid</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identiteet muutus</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>Seo uuesti PIN-koodiga</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Identiteedikonflikt</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>Üleslaadimiseks lohistage failid või kaustad siia</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Mänguarvutid</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>Valitud host pole enam saadaval.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Hostis %1 olevat GeForce Experience’i versiooni see Corvantis Clienti järk ei toeta. Hostist %1 voogesitamiseks peate Corvantis Clienti uuendama.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>Hosti oleku kontrollimine</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Võrguühenduseta</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>Võrgus ja voogesituseks valmis</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>Võrgus, vaja siduda</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>Mänguarvuti</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Määratud arvutiga ei saa ühendust.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Selle arvuti internetiühendus blokeerib Corvantis Clienti. Selle võrguga ühenduses olles ei pruugi voogesitus üle interneti töötada.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Võimalike lahenduste nägemiseks klõpsake nuppu Abi.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Kohalikust võrgust ühilduvate hostide otsimine...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>Mänguarvutiga ühendamiseks klõpsake üleval sümbolit &apos;+&apos;.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Sisestage hostarvutis %1. See dialoog sulgub, kui sidumine on lõpetatud.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Kui teie hostarvutis töötab Corvantis, sisestage PIN-kood Corvantise veebiliideses.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Simuleeritud viga</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>Hosti %1 rakendusi ei saanud avada. Proovige uuesti; kui viga kordub, taaskäivitage Corvantis Client.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>Aadressil %1 ei vastanud ükski mänguarvuti.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 pole enam selle arvutiga seotud. Siduge see uuesti, et selle rakendusi avada.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>Ühendus arvutiga %1 katkes. Kontrollige, et see oleks sisse lülitatud ja võrku ühendatud, ning avage see siis uuesti.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Ühendamine arvutiga %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Vastab teie loendi teise arvutina</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 on %2 aadress, kuid see arvuti ei esita enam sertifikaati, millega see seoti. Kui %2 on uuesti installitud, siduge see uuesti PIN-koodiga selle kaardilt. Kui sellel aadressil on nüüd teine arvuti, kustutage %2 kaart ja lisage aadress uuesti.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Ei vasta enam oma sertifikaadiga</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>Sidumine nurjus: vale kasutajanimi või parool. Kontrollige mandaate ja proovige uuesti.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>Sidumine nurjus (HTTP %1). Proovige uuesti.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience tagastas vea: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>Sidumine nurjus. Proovige uuesti, kui host on valmis.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>See Sunshine’i host ei toeta kasutajanime/parooliga autentimist. Lubage hosti Sunshine’i konfiguratsioonis &apos;AuthMethod = SQLITE&apos; või kasutage käsitsi sidumist.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>Sidumine nurjus: host pole kättesaadav. Kontrollige võrguühendust ja proovige uuesti.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>Sidumine nurjus: Sunshine alles käivitub. Oodake mõni sekund ja proovige uuesti.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (Viga %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>Arvuti PIN-kood ei klappinud. Proovige uuesti.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Sidumine pole võimalik, kui hostarvutis töötab veel eelmine seanss. Sulgege töötavad mängud või taaskäivitage hostarvuti ja proovige siis uuesti siduda.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Sidumine nurjus. Proovige uuesti.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Teine sidumiskatse on juba pooleli.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Töötav rakendus on muutunud. Vaadake enne uuesti proovimist rakenduste loend üle.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Töötavat mängu ei käivitanud see arvuti. Peate mängu hostarvutis käsitsi sulgema või kasutama seadet, mis mängu algselt käivitas.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>Töötava rakenduse sulgemine nurjus. Proovige uuesti.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>Failivalija pole saadaval.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>Failivalija nurjus: ülemaken pole saadaval.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>Failivalija nurjus: portaali vastust ei saa kuulata.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>Failivalija nurjus: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>Failivalija nurjus: vigane portaali vastus.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>Töölaua failivalija ei suutnud päringut lõpule viia.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>Töölaua failivalija tagastas liiga palju faile.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>Failivalija nurjus: faili pole valitud.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>Töölaua failivalija tagastas mittekohaliku faili. Valige kohalik fail või ühendatud kaust.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>Töölaua failivalija tagastas vigase kohaliku tee.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Lohistatud failide vigane portaalitõend.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>Lohistatud failidele ei pääse juurde: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Lohistatud failide vigane loend.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>Portaal tagastas mittekohaliku failitee.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Enne arvuti käivitamist oodake, kuni jõuga väljalülitamise päring lõpeb.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>Käivitub… jäänud 5 min 30 s</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>Käivitub… jäänud %1 min %2 s</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Sisselülitamise päring võeti vastu</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Automaatse sidumise konto</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>API kasutajanimi</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>API parool</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Corvantise mandaadid</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantise kasutajanimi</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantise parool</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Proovi Corvantisse uuesti sisse logida</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>Mandaate ei saanud salvestada. Sisselogimine võib jätkuda, kuid pärast kliendi taaskäivitamist peate need uuesti sisestama.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Kaugsisselülitus (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Luba kaugsisselülitus</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Ava rakendused pärast automaatset sidumist automaatselt</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>Salvestatud mänguarvuti käivitamisel kuvatakse teavitus „Valmis ühendamiseks“, nii et veebimänge ei katkestata.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Logi kaugsisselülituse diagnostikat (tundlikud andmed peidetud)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>Hostipõhised sätted (VM-i ID, režiim, bare metal) seadistab automaatselt teie teenus või täpsemad tööriistad.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Kuva päevase kasutuse ülekate vaikimisi</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>Kuva iga voogesituse alguses automaatselt teie päevasest Corvantise limiidist järelejäänud aeg.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>Saate seda igal ajal sisse või välja lülitada kombinatsiooniga Ctrl+Alt+Shift+Y.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>Tihendatud kaamerasalvestus peatus. Uus katse kasutab dekodeeritud salvestusteed.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Hosti vigane kaamerakinnitus.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>Kaamera üleslaadimine nurjus. Kontrollige Linuxi hosti kaamerahäälestust ja ühendust.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>Hosti kaamera on teise seansi kasutuses.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>Hosti kaamera pole saadaval. Kontrollige v4l2loopbacki ja õigusi ning sulgege rakendused, mis hoiavad vana kaameravormingut.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>Kaamera üleslaadimise maht on ületatud.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>Kaamera üleslaadimine nurjus.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>Riistvarakaamera kaadri ettevalmistamine nurjus.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>Riistvarakaamera üleslaadimine nurjus.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Kaamera riistvaraline kodeerimine nurjus.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Riistvarakaamera vigane väljund.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Riistvarakaamera vigane konfiguratsioon.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Riistvarakaamera vigased parameetrikomplektid.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>Riistvarakodeerija ei andnud toetatud Annex-B kaameravoogu.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>Riistvarakaamera väljund ületas piiratud järjekorra.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>Lõikepuhvri edastus jäi lõpetamata. Midagi ei kleebitud; proovige uuesti, kui host on valmis.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>Host lükkas selle lõikepuhvri edastuse tagasi. Midagi ei kleebitud.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>Hosti töölaua lõikepuhver pole saadaval. Kontrollige töölauaseanssi ja proovige uuesti.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>Selles hostiseansis pole lõikepuhvrile otsene juurdepääs saadaval. Pärandtekstisisestuse saab valida sisestussätetes.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Lõikepuhvri edastus tühistati.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>Lõikepuhvri edastuseks on vaja seotud ja turvalist hostiühendust.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>Lõikepuhvri tekst on vigane või suurem kui 1 MiB.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>Hosti lõikepuhvri kinnitus oli vigane. Midagi ei kleebitud.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>Lõikepuhvri edastus nurjus. Midagi ei kleebitud.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>Kohalikus lõikepuhvris pole teksti. Failide edastamiseks kasutage valikut Saada fail.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>Päevaste limiitide laadimiseks on vaja salvestatud Corvantise API mandaate.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>Limiitide värskendamine nurjus: Corvantise konto ei tagastanud VM-i identifikaatorit.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>Limiitide värskendamine nurjus: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>Lõikepuhvri edastust ei saanud alustada. Midagi ei kleebitud; proovige uuesti.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jah</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Abi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>Rakenduse %1 sulgemine...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>Hosti failid</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Üles</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Värskenda</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Järgmine</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Salvesta asukohta:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Olemasolev kohalik sihtkaust</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Vali…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>Valige allalaadimise sihtkoht</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Kohalikud konfliktid:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Jäta mõlemad</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Jäta olemasolevad vahele</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Asenda olemasolevad</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Kuvatakse ainult hosti määratud allalaadimisala. Alt+L muudab kohalikku sihtkohta; Alt+D laadib valitud kirje alla.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ava</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Laadi alla</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>Liiga palju nurjunud sisselogimiskatseid. Oodake enne uuesti proovimist 24 tundi.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Vigased mandaadid</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>Päringute piirang on täis. Proovige hiljem uuesti.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Päringu ajalõpp</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Autentimine nurjus</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>Autentimine nurjus (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Kaugsisselülitus</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>Sisestage oma konto, et see mänguarvuti sisse lülitada</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Kasutajanimi või identifikaator</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Parool või salajane tõend</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Salvesta mandaadid järgmiseks korraks</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Lülita sisse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Sisestage selle arvuti uus nimi:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Valige vähemalt üks fail.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>Valige kohalikud failid või kaustad, mis laaditakse üles hosti %1:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Tühjenda valitud failid</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/tee/failini (üks rea kohta)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sirvi…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Valige üleslaaditavad failid</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Kaust…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Valige üleslaaditav kaust</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Valige failid või kaustad või lohistage need seotud arvutile. Kaustade struktuur säilib. Ctrl+Enter laadib üles.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Vali failid</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Üles</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Lisa see kaust</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tühjenda</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Lisa valitud</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Valitud: 1 fail</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Valitud faile: %1</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Kasutatakse tarkvaralist dekodeerimist, sest valisite AV1 sundkasutuse ilma GPU toeta. See võib halvendada voogesituse jõudlust.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Hosti tarkvara või GPU ei toeta AV1 kodeerimist.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Kasutatakse tarkvaralist dekodeerimist, sest valisite HEVC sundkasutuse ilma GPU toeta. See võib halvendada voogesituse jõudlust.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Teie hostarvuti ei toeta HEVC kodeerimist.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Kasutatakse tarkvaralist dekodeerimist, sest valisite H.264 sundkasutuse ilma GPU toeta. See võib halvendada voogesituse jõudlust.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Teie hostarvuti ja klientarvuti ei toeta samu videokoodekeid. See võib halvendada voogesituse jõudlust.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>Kliendi GPU ei toeta H.264 dekodeerimist. See võib halvendada voogesituse jõudlust.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>H.264 koodekiga HDR-i ei toetata.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>Selle arvuti GPU ei toeta HDR-voogesituseks 10-bitist HEVC ega AV1 dekodeerimist.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Teie hostarvuti ei toeta HDR-voogesitust.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Kasutatakse tarkvaralist dekodeerimist, sest valisite HDR-i sundkasutuse ilma GPU toeta. See võib halvendada voogesituse jõudlust.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>Selle arvuti GPU ei toeta HDR-voogesituseks AV1 Main10 dekodeerimist.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>Selle arvuti GPU ei toeta HDR-voogesituseks HEVC Main10 dekodeerimist.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Teie hostarvuti ja klientarvuti ei toeta samu HDR-videokoodekeid.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Teie hostarvuti ei toeta YUV 4:4:4 voogesitust.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Teie hostarvuti ei toeta valitud videokoodekiga YUV 4:4:4 voogesitust.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Kasutatakse tarkvaralist dekodeerimist, sest valisite YUV 4:4:4 sundkasutuse ilma GPU toeta. See võib halvendada voogesituse jõudlust.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>Selle arvuti GPU ei toeta valitud videokoodekiga YUV 4:4:4 dekodeerimist.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Praegune heliseade ei toeta valitud ruumilise heli sätet.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Heliseadet ei saanud avada. Selle seansi ajal heli pole.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Hostis %1 olevat GeForce Experience’i versiooni see Corvantis Clienti järk ei toeta. Hostist %1 voogesitamiseks peate Corvantis Clienti uuendama.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Kaugtöölaua hiirerežiimi lubamine võib mängudes probleeme tekitada.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Tarkvaralise dekodeerimise sundkasutus võib halvendada voogesituse jõudlust.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>4K voogesituseks on vaja GeForce Experience 3.0 või uuemat.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>Ühendatud mängupuldil pole vastendust ja seda ei saa kasutada. Lahenduse leiate abilehelt.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>Teie hostarvuti GPU ei toeta üle 4K eraldusvõimega voogesitust.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>H.264 koodek ei toeta üle 4K videoeraldusvõimet.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Teie koodekivalik ja riistvaralise dekodeerimise sundkasutus ei ühildu. Selle arvuti GPU ei toeta valitud koodeki dekodeerimist.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Riistvaralise dekodeerimise sundkasutust ei saa rakendada, sest selle arvuti GPU ei toeta riistvaralist dekodeerimist.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>Valitud kohalik monitor muutus või pole saadaval. Alustage uuesti monitoril, mida soovite kasutada.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Hostilt ei saadud videot.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Kontrollige tulemüüri ja pordisuunamise reegleid portide jaoks: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Teie võrguühendus ei tööta hästi. Vähendage video bitikiirust või kasutage kiiremat ühendust.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Voogesituse käivitamisel läks hostarvutis midagi valesti.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Veenduge, et hostarvutis poleks avatud DRM-kaitsega sisu. Võite proovida ka hostarvuti taaskäivitada.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Hostarvuti teatas video kodeerimise kriitilisest veast.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Proovige keelata HDR-režiim, muuta voogesituse eraldusvõimet või muuta hostarvuti ekraani eraldusvõimet.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Ühendus katkestati</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Veakood: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Aeglane ühendus arvutiga
Vähendage bitikiirust</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Halb ühendus arvutiga</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>Kohalik monitor muutus käivitamise ajal. Alustage voogesitust uuesti valitud monitoril.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>VM-i käivitumise lõpu ootamine (katse %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>VM töötab, kuid selles olev voogesitusteenus (Corvantis Host) ei vasta. Avage VM-i konsool, veenduge, et Corvantis Host on külalissüsteemi installitud ja töötab, ning proovige uuesti.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Host tagastas vea: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Videodekoodrit ei saa lähtestada. Kontrollige voogesituse sätteid ja proovige uuesti.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan nurjus ja ühilduvat HDR-renderdajat pole saadaval. Looge ühendus toetatud videovorminguga uuesti.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>Dekoodri aken avanes teisel monitoril. Korrake ekraani häälestust valitud monitoril.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Mängupuldi hiirerežiim on aktiivne
Väljalülitamiseks hoidke nuppu Start all</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>Valitud monitor või selle loomulik režiim muutus. Korrake ekraani häälestust monitoril, mida soovite kasutada.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>Kohalik monitor muutus enne voogesitusakna avanemist. Alustage uuesti valitud monitoril.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>Valitud monitor muutus voogesitusakna loomise ajal. Proovige valitud monitoril uuesti.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>Valitud monitoril ei saa täisekraani avada: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>Aknahaldur paigutas voogesituse teisele monitorile. Proovige valitud monitoril uuesti; Waylandis kasutage täisekraani või komposiitori akende paigutamise reeglit.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Mikrofon on vaigistatud</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>Otsese lõikepuhvri läbirääkimine nurjus. Enne uut katset looge ühendus uuesti.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>Lõikepuhvri tekst on vigane või suurem kui 1 MiB. Suurema sisu jaoks kasutage valikut Saada fail.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>Lõikepuhvri saatmine hostile…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>Lõikepuhvri edastus on juba käimas.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Kaamera SEES – Ctrl+Alt+Shift+B: välja</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>Hosti lõikepuhver on valmis. Automaatne kleepimine tühistati pärast sisestust või fookuse muutust; kasutage rakenduse toimingut Kleebi.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>Hosti lõikepuhver on valmis.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>Hosti lõikepuhver on valmis, kuid kleepimisklahve ei saanud saata. Kasutage rakenduse toimingut Kleebi.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Sätted</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client ei saa oma akent avada: ei leitud X11- ega Waylandi seanssi ega DRM-kuvaseadet. Käivitage see töölauaseansis või kasutage mõnda käsureatoimingut, mis akent ei vaja (vt --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Rakenduse %1 jätkamine...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Rakenduse %1 käivitamine...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Rakenduse %1 käivitamine nurjus: viga %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Kontrollige tulemüüri ja pordisuunamise reegleid portide jaoks: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Selle arvuti internetiühendus blokeerib Corvantis Clienti. Selle võrguga ühenduses olles ei pruugi voogesitus üle interneti töötada.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Vihje:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Seansi katkestamiseks vajutage %1</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>Kliendi ekraan muutus häälestuse ajal. Uue ekraaniga sobitamiseks alustage voogesitust uuesti.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Seadme diagnostika kogumiseks alustage voogesitust, kus juhtkangi/rooli edasisuunamine on lubatud.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>Kaust Dokumendid pole saadaval.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Diagnostikaaruannet ei saa luua.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Diagnostikaaruannet ei saa lõpetada.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Diagnostika salvestati: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Sunshine’i mandaadid – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Sunshine’i mandaadid</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Sisestage selle hosti Sunshine’i veebiliidese mandaadid</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kasutajanimi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Salvesta mandaadid järgmiseks korraks</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Salvesta ja proovi uuesti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>Ekraan %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>Failiedastused</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Järjekorras</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>Kausta planeerimine</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Ettevalmistamine</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Saatmine</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Vastuvõtmine</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>Salvestamine / kontrollimine</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Tühistamine</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Tühistatud</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Peatatud</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Katkenud – jätkatav</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nurjus</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Lõpetamine kinnitamata</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Lõpetatud</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Ootab ülevaatust</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Vahele jäetud</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>jäänud umbes %1 s</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>Ootel edastusi: %1. Selle paneeli sulgemisel jätkuvad need.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>Jätkata saab edastusi: %1. Vaadake iga edastuse teade üle ja vajadusel taastage juurdepääs failile või kaustale; kehtivad hosti säilituspiirangud.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>Edastused ja tulemused säilivad kliendi taaskäivitamisel, kuni need tühjendate.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Üleslaadimise konfliktid:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Jäta mõlemad</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Jäta olemasolevad vahele</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Asenda olemasolevad</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Ribalaius…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>Kinnita ülevaadatud edastused</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Jätka kõiki</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Peata kõik</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Tühista ootel</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Proovi nurjunuid uuesti</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Eemalda lõpetatud</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Tühjenda ajalugu…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Sihtkoht: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Peata</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>Leia sihtkoht…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>Leia allikas…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Proovi üleslaadimist uuesti (võib luua veel ühe koopia)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Proovi uuesti</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Edastusi veel pole</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Failide saatmiseks või hosti failide sirvimiseks avage seotud arvutis Failid. Teie edastuste ajalugu kuvatakse siin.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Failide lisamiseks kasutage seotud arvutis käsku Saada fail…</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>Kas tühjendada edastuste ajalugu?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Eemaldatakse kõik passiivsed kirjed, sealhulgas nurjunud, tühistatud, peatatud ja katkenud edastused. Eemaldatud peatatud tööd ei jätkata. Käimasolevad ja järjekorras edastused jätkuvad ning lõpetatud failid jäetakse alles. Taasteandmed, mida ei saa ohutult puhastada, jäävad kaitstuks; säilitatud hostiandmed aeguvad tavapäraselt.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Edastuse ribalaius</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>Kasuliku koormuse piirang KiB/s (0 = piiramatu). Muudatused kehtivad aktiivsetele edastustele.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Vähenda voogesituse ajal</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Leia algne sihtkoht</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Leia algne allikas</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Kui portaali luba on aegunud, valige algne sihtkaust uuesti. Säilitage selle peidetud taastefailid. Jätkamisel kontrollitakse kataloogi omandit ja salvestatud sisu; teine kaust ei saa lõpetamata allalaadimist üle võtta.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Kui portaali luba on aegunud, valige algne fail uuesti või sisestage selle uus kohalik tee. Jätkamisel kontrollitakse enne saatmist selle sisu.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Algne sihtkaust</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Kohalik lähtetee</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sirvi…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>Leia allalaadimise sihtkoht</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Leia lähtekaust</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Leia lähtefail</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>Värskenda kogu selle peatatud kausta lähtejuurt</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Corvantis Clienti värskendus on saadaval: versioon %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Ava brauseris</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client ei saanud selles arvutis veebibrauserit avada. Avage see aadress ise brauseris:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Kopeeri aadress</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>VÄLJASPOOL TIPPAEGA</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>TIPPAEG</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>Kasutusaja taimer pole saadaval.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>Kasutusplaan pole saadaval. Tänase ajakava allalaadimiseks autentige end kaugsisselülituse kaudu.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>Kasutuse jälgimine on peatatud.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>Seanss lõpeb. Pikendage krediidiga</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Väljaspool limiidiakent (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Järgmine: %1 kell %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiivne</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>Jäänud: %1 (%2 s)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>Järelejäänud aeg pole saadaval</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Kogupiirang: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Kogupiirang: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>Päevase limiidi andmete toomine...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>Limiidi toomise uus katse %1 sekundi pärast...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Järelejäänud krediit: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Krediidihoiatus: krediiti on jäänud alla %1.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Praegune aeg (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>Tunnilimiitide laadimine nurjus. Värskendage.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Corvantise mandaatide värskendamine…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>Corvantise teenus lükkas päevase limiidi päringu pärast sisselogimist uuesti tagasi.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>Plaani vastuses puudub JSON-objekt</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>Plaani vastuses puuduvad ajaakende määratlused</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>Plaani lõpp-punkt ei tagastanud kasutatavaid ajaaknaid</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Väljaspool tippaega (vaikimisi)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>Tippaeg (vaikimisi)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>Vaikimisi kasutusplaan</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>Plaani vastuses on liiga palju ajaaknaid</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>Virtuaalmasin peatati</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>Virtuaalmasina väljalülitamine</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM on ühendamiseks valmis</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>Virtuaalmasina ettevalmistamine</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 on peatatud. Kui AMD GPU oli läbi suunatud, ei taasta VM-i peatamine seda hosti rakenduste jaoks. Lülitage host välja, kinnitage väljalülitus, oodake kuus minutit ja käivitage siis mängu-/bare-metal-režiim, enne kui kasutate hosti GPU-rakendusi.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>Hosti %1 kohese väljalülitamise taotlemine ja kinnituse ootamine.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>Hosti %1 korrektse väljalülitamise taotlemine ja operatsioonisüsteemi väljalülitumise ootamine.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>GPU läbisuunamine on aktiivne ja külalise Corvantis Hosti teenus on kättesaadav. Kui soovite ühendada, valige Töölaud või rakendus.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>GPU määramise kontrollimine ja VM-is Corvantis Hosti ootamine. Host võib GPU ettevalmistamise ajal korraks ühenduse kaotada. See võib võtta kuni neli minutit.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>VM-i ettevalmistamine ei käivita voogesitust. Kui VM on valmis, valite Töölaua või rakenduse.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Lõpeta ootamine</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>Valitud VM ei kinnitanud väljalülitamist 240 sekundi jooksul. Kontrollige enne uuesti proovimist selle olekut.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>VM ei olnud 240 sekundi jooksul valmis. Kontrollige GPU määramist ja VM-is olevat Corvantis Hosti teenust. VM võib veel käivituda.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>Host esitas seotud sertifikaadist erineva sertifikaadi.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Hosti aadress on tundmatu. Värskendage hosti ja proovige uuesti.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>Hostil pole kinnitatud sertifikaati. Siduge host enne selle režiimi muutmist.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>Hosti väljalülitamine nurjus: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>Autentimine nurjus. Kontrollige hosti salvestatud mandaate.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM-i identiteet pole saadaval. Värskendage enne peatamist VM-ide loendit.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>Hostil pole kinnitatud sertifikaati. Siduge host enne VM-i peatamist.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>Valitud VM-i kontrollimine enne väljalülitamist...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>Valitud VM kadus, asendati või seda ei saanud kontrollida. Rohkem peatamispäringuid ei saadeta. Värskendage VM-ide loendit.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Uuendage Corvantis Hosti, et toetada VM-ide identiteedikontrolliga peatamist.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>Valitud VM-i operatsioonisüsteemi väljalülitumise ootamine...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>Valitud VM-i toiteolekut ei saanud kontrollida. Värskendage enne peatamist selle olekut.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>Väljalülitamise vastus katkes – valitud VM-i kontrollimine...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>VM-i peatamine nurjus: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>Hostilt saadi VM-i peatamisel ootamatu vastus</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>Host ei kinnitanud valitud VM-i identiteeti. Värskendage enne uuesti proovimist selle olekut.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM peatati. Kui AMD GPU oli läbi suunatud, on hosti GPU-rakenduste juurde naasmiseks vaja hosti väljalülitamist, kinnitatud toite väljalülitust, kuueminutilist ooteaega ja seejärel mängu-/bare-metal-käivitust.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>Hosti identiteet pole saadaval. Värskendage hosti enne VM-i ettevalmistamist.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>VM-i identiteet ja GPU valmidus on kontrollimata. Värskendage VM-ide loendit; kui valmiduse teave endiselt puudub, uuendage Corvantis Hosti.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>Hostil pole kinnitatud sertifikaati. Siduge host enne VM-i ettevalmistamist.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>VM-i GPU valmiduse kontrollimine...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>Host tagastas vigase VM-i valmiduse vastuse.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>Hosti identiteet muutus või valmiduse teavitamist ei toetata. Värskendage hosti ja uuendage Corvantis Hosti.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>Selle VM-i GPU valmidust ei saa kontrollida. Värskendage VM-ide loendit ja kontrollige, kas Corvantis Host toetab VM-ipõhist valmidust.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>Ootamine, kuni host värskendab selle VM-i GPU valmidust...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>Valitud VM asendati. Valige see värskendatud rakenduste loendist uuesti.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>Selles hostis pole füüsilist GPU-d saadaval. Käivitage olemasolevate toitejuhikutega mängu-/bare-metal-režiim ja valmistage siis VM uuesti ette.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Valmis ühendamiseks – GPU läbisuunamine aktiivne</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>GPU pole sellele VM-ile määratud. Enne selle VM-i ettevalmistamist kontrollige, milline VM GPU-d kasutab.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>VM teatas GPU ettevalmistamise ajal veast.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>GPU läbisuunamise ettevalmistamine...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU määratud – külalise ühenduse puhverserveri ootamine...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU määratud – VM-is Corvantis Hosti ootamine...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>GPU omandi, ROM-i, püsivara ja VM-i abiprogrammi ühilduvuse kontrollimine...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>GPU eelkontrolli ajal nurjus autentimine. Kontrollige hosti salvestatud mandaate.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>GPU käivituse eelkontrolli ei saanud lõpetada. Kontrollige ühendust hostiga ja installige sobivad Corvantis Hosti VM-i toe komponendid.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>Host tagastas vigase GPU eelkontrolli vastuse.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>Host blokeeris GPU ettevalmistamise.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>VM-i/hosti identiteet muutus GPU eelkontrolli ajal. Värskendage VM-ide loendit.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>GPU eelkontroll õnnestus. GPU ühendamiseks tuleb see töötav VM taaskäivitada.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>GPU läbisuunamise ettevalmistamine ja VM-i käivitamine...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>Hosti ühendus katkes ettevalmistamise ajal – VM-i valmiduse ootamine...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>VM-i ettevalmistamist taotleti – GPU määramise ja Corvantis Hosti ootamine...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>Hosti vastus oli liiga suur.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>GPU käivitamise eelkontrolli ei saanud lõpule viia: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>WEBGPU KONTROLLIMINE</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU POLE SAADAVAL</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU KONTROLLIMATA</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versioon %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Liituge meie kogukonnaga Discordis</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Lisa mänguarvuti</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Klienditeenindusportaal</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Ühenduse test</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Abi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Sätted</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>Lisa arvuti</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Abi, konto ja tööriistad</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Abi ja tugi</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Klienditeenindusportaal</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>Internetikiiruse test</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Kogukond Discordis</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Failiedastused (ootel: %1)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Failiedastused</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Kas soovite kindlasti väljuda?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client ei tuvastanud ühtegi töötavat riistvarakiirendusega videodekoodrit. Selle konfiguratsiooniga võib voogesituse jõudlus olla tugevalt halvenenud.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Probleemi lahendamise kohta lisateabe saamiseks klõpsake nuppu Abi.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Riistvaraline kiirendus ei tööta XWaylandis. XWaylandis jätkamine võib halvendada voogesituse jõudlust. Proovige käivitada muutujaga QT_QPA_PLATFORM=wayland või lülituge X11-le.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Lisateabe saamiseks klõpsake nuppu Abi.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>See Corvantis Clienti versioon pole teie arvuti jaoks optimeeritud. Parima voogesituse jõudluse saamiseks laadige alla Corvantis Clienti versioon &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client tuvastas vastenduseta mängupuldid:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Mängupultide vastendamise kohta teabe saamiseks klõpsake nuppu Abi.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Failiedastused: ootel %1 – vaata edenemist</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>Failiedastused ootavad ülevaatust – ava</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Failiedastused: peatatud või katkenud %1 – jätka</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>Failiedastused lõpetatud – vaata tulemusi</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>See arvuti pole enam valmis. Kontrollige jaotist Mänguarvutid ja proovige uuesti.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Failiedastused: nurjunud %1 – vaata põhjust</translation>
    </message>
</context>
</TS>
