<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Dodaj komputer do gier</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Nadaj nazwę temu komputerowi (opcjonalnie)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>Każdy świetny komputer zasługuje na nazwę. Jak nazwiesz swój? (Całkowicie opcjonalne)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Nazwa komputera do gier (opcjonalnie)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Wprowadź adres IP komputera-hosta:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>Adres IP hosta</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Dodaj IP hosta</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Zaloguj się, aby uruchomić i sparować komputer do gier</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Jeśli nie zmienisz limitu sesji, komputer do gier wyłączy się automatycznie po 2 godzinach. Limit możesz wydłużyć do 12 godzin na stronie swojego konta.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Otwórz stronę konta</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Nazwa użytkownika lub identyfikator</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Hasło lub tajny token</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Użyj tych samych danych dla Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Dane logowania Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Nazwa użytkownika Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Hasło Corvantis Host</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Zapisz dane logowania na tym urządzeniu</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Uruchom i sparuj</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>Użyj adresu IP hosta</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Wróć do automatycznego parowania</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Dekoder wideo</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatycznie (zalecane)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Wymuś dekodowanie programowe</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Wymuś dekodowanie sprzętowe</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Kodek wideo</translation>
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
        <translation>AV1 (eksperymentalne)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>Włącz HDR (eksperymentalne)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Strumień będzie obsługiwał HDR, ale niektóre gry mogą wymagać monitora HDR na komputerze-hoście, aby włączyć tryb HDR.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Strumieniowanie HDR nie jest obsługiwane na tym komputerze.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>Włącz YUV 4:4:4 (eksperymentalne)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Dobre do strumieniowania pulpitu i gier z dużą ilością tekstu, ale niezalecane do dynamicznych gier.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Odblokuj limit szybkości transmisji (eksperymentalne)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Odblokowuje bardzo wysokie szybkości transmisji wideo dla hostów Sunshine. Używaj tylko podczas strumieniowania przez przewodową sieć LAN Ethernet.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Automatycznie wyszukuj komputery w sieci lokalnej (zalecane)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Automatycznie wykrywaj zablokowane połączenia (zalecane)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Pokazuj statystyki wydajności podczas strumieniowania</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Wyświetla informacje o wydajności strumienia w czasie rzeczywistym.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>Podczas strumieniowania możesz je w każdej chwili przełączyć skrótem Ctrl+Alt+Shift+S lub Select+L1+R1+X.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Nakładka wydajności nie jest obsługiwana na Steam Link ani Raspberry Pi.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Wznów grę</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Zakończ grę</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>Przygotuj VM do połączenia z GPU</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>Połącz z VM</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Uruchom grę</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Bezpośrednie uruchamianie</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Uruchamiaj tę aplikację od razu po wybraniu hosta, z pominięciem siatki aplikacji.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Ukryj grę</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Ukryj tę grę w siatce aplikacji. Aby uzyskać dostęp do ukrytych gier, kliknij hosta prawym przyciskiem myszy i wybierz „%1”.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Pokaż wszystkie aplikacje</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Zatrzymaj VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Wymuś zatrzymanie VM</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>Wybrana VM nie jest już dostępna lub zmieniła się jej tożsamość. Odśwież listę VM i wybierz ją ponownie.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>Operacja na VM jest już w toku.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Gotowy do połączenia — przekazywanie GPU aktywne</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>Stan VM niedostępny</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>Gotowość GPU niezweryfikowana</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU przypisany — oczekiwanie na połączenie gościa</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>Wymagane przygotowanie GPU</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>VM nie jest gotowa do połączenia</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>Niedostępne, gdy przekazywanie GPU jest aktywne</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>Online i gotowe do uruchomienia</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>VM się uruchamia</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>Błąd VM</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>Gotowość GPU niezweryfikowana — wybierz, aby sprawdzić</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU przypisany — oczekiwanie na Corvantis Host i proxy połączenia</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM działa bez przekazywania GPU — wybierz, aby przygotować</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>VM jest zatrzymana; wybranie jej spowoduje uruchomienie</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>Niedostępne, gdy GPU jest używany przez VM</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>Oczekiwanie na operację VM</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>Aplikacja działa · Gotowa do wznowienia</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Gotowe do uruchomienia</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Gotowe do wznowienia · Przekazywanie GPU aktywne</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Gotowe do połączenia · Przekazywanie GPU aktywne</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU przypisany · Oczekiwanie na gościa</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>VM jest zatrzymana</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>Wybrana aplikacja nie jest już dostępna. Wybierz ją ponownie.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Uruchomiona aplikacja się zmieniła. Przejrzyj listę aplikacji przed ponowną próbą.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>Wybrana aplikacja się zmieniła lub nie jest już gotowa do uruchomienia. Wybierz ją ponownie.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Wygląda na to, że ten komputer nie ma żadnych aplikacji lub niektóre aplikacje są ukryte</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>WSZYSTKIE APLIKACJE / W TYM UKRYTE</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>TWOJE APLIKACJE I MASZYNY WIRTUALNE</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>Wyświetlane pozycje: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Czy na pewno chcesz zakończyć %1? Niezapisany postęp zostanie utracony.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>Akcja aplikacji niedostępna</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>Ta aplikacja nie jest VM i nie można jej uruchomić jako VM.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>Tożsamość VM jest niedostępna. Odśwież listę VM przed jej zatrzymaniem.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>Nie można otworzyć okna ponownego uruchamiania. Zaktualizuj lub zainstaluj ponownie Corvantis Client.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Adres hosta jest nieznany. Odśwież hosta i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Zatrzymaj VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Wymuś zatrzymanie VM</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>Przygotuj przekazywanie GPU</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 działa bez przekazywanego GPU. Przygotowanie uruchomi VM ponownie i może przerwać strumień z hosta. Najpierw zapisz swoją pracę. Kontynuować?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>Wymusić zatrzymanie %1? Ta VM zostanie natychmiast wyłączona bez prawidłowego zamknięcia, jak po wyciągnięciu wtyczki. Niezapisana praca zostanie utracona. Kontynuować?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>Zatrzymać %1? Niezapisana praca w tej VM może zostać utracona.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>Błąd VM</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>Brak zapisanych danych logowania</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>Dla tego hosta nie zapisano danych logowania Sunshine. Zapisz nazwę użytkownika i hasło za pomocą opcji Zarządzaj danymi logowania w Ustawieniach, a następnie spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Ustawienia dźwięku</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Konfiguracja dźwięku</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Dźwięk przestrzenny 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Dźwięk przestrzenny 7.1</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Wyciszaj głośniki komputera-hosta podczas strumieniowania</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Aby to ustawienie zadziałało, uruchom ponownie trwającą grę</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Wyciszaj dźwięk strumienia, gdy Corvantis Client nie jest aktywnym oknem</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Wycisza dźwięk Corvantis Client, gdy przełączysz się ze strumienia przez Alt+Tab lub klikniesz inne okno.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Automatyczne parowanie</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Zaloguj się, aby uruchomić i sparować komputer do gier</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Nazwa użytkownika lub identyfikator</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Hasło lub tajny token</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Zapamiętaj dane logowania</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Uruchom i sparuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>Komputer do gier</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Wystąpił błąd – zobacz komunikat…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Wprowadź nazwę użytkownika i hasło.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Ponowne logowanie do Corvantis…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Uwierzytelnianie API (panel online)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Dane parowania Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Uwierzytelnianie wyłączania</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Zapisano dane logowania dla %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>Sparowano, ale nie udało się zapisać %1. Sprawdź ustawienia przechowywania danych logowania.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>Limit czasu parowania upłynął, gdy host Corvantis jeszcze się uruchamiał. Poczekaj kilka sekund i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>Komputer do gier online – trwa parowanie…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>Sparowano, ale nie udało się zapisać danych logowania. Spróbuj ponownie w „Zarządzaj danymi logowania”.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Wymagane dane logowania Corvantis – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Wymagane dane logowania Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Nazwa użytkownika Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Hasło Corvantis</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>Ustawienia podstawowe</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Rozdzielczość i FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>To stałe, ręczne wartości strumieniowania. Wykryte ustawienia wstępne pokazują rozmiar każdego monitora w pikselach; nie podążają za oknem. Do automatycznego dopasowania na monitorze, na którym rozpoczynasz strumieniowanie, użyj menu Konfiguracja ekranu komputera.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>Zbyt wysokie wartości dla Twojego komputera lub sieci mogą powodować opóźnienia, zacinanie lub błędy. Obsługa dekodera jest sprawdzana na wybranym monitorze przy rozpoczęciu strumieniowania.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Natywna: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Natywna (bez wycięcia): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowa</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Niestandardowa (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>Szybkość transmisji wideo:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Szybkość transmisji wideo: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Zmniejsz szybkość transmisji przy wolniejszych połączeniach. Zwiększ ją, aby poprawić jakość obrazu.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>Użyj domyślnej (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Tryb wyświetlania</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Tryb pełnoekranowy zwykle zapewnia najlepszą wydajność, ale okno bez ramki może lepiej współpracować z funkcjami takimi jak Spaces w macOS, Alt+Tab, narzędzia do zrzutów ekranu, nakładki ekranowe itp.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Okno bez ramki</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>W oknie</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(zalecane)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Wyłączenie V-Sync pozwala na opóźnienie renderowania poniżej klatki, ale może powodować widoczne rozrywanie obrazu</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Równomierność klatek</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Wyrównywanie klatek ogranicza mikrozacięcia, opóźniając klatki, które docierają zbyt wcześnie</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Niestandardowe rozdzielczości nie są oficjalnie obsługiwane przez GeForce Experience, więc rozdzielczość ekranu hosta nie zostanie ustawiona. Musisz ustawić ją ręcznie w grze.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Rozdzielczości nieobsługiwane przez klienta lub komputer-hosta mogą powodować błędy strumieniowania.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Wprowadź niestandardową rozdzielczość:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Wprowadź niestandardową liczbę klatek:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Graj w gry przeglądarkowe</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Połącz z komputerem do gier</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>Wymuś wyłączenie tego komputera do gier (wymaga potwierdzenia).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Odrzuć to powiadomienie.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>Pozostało %1 min %2 s</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>Uruchamianie w tle</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>Przygotowywanie do uruchomienia %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>Ten komputer został usunięty. Wybierz komputer, aby uruchomić ponownie.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 jest gotowy do połączenia. Dokończ grę, kiedy zechcesz.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 nie jest już online. Wróć do listy komputerów do gier, aby sprawdzić jego stan.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 jest online, ale wersja jego serwera strumieniowania nie jest obsługiwana.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 się uruchamia — zagraj w grę przeglądarkową w oczekiwaniu.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>Wprowadź konto do włączania, aby uruchomić %1.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 odpowiada. Sprawdzanie usługi strumieniowania…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>Monitorowanie uruchamiania zatrzymane. Sprawdź stan komputera przed połączeniem.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>Przygotowywanie wymuszonego wyłączenia %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>Usługa strumieniowania nie jest jeszcze gotowa. Sprawdź komputer i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Kamera wyłączona.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>Wybrana kamera jest niedostępna. Wybierz kamerę w Ustawieniach.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>Nie znaleziono lokalnej kamery.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Uruchamianie kamery…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>Ta kamera nie udostępnia wybranej rozdzielczości/liczby klatek. Wybierz obsługiwany tryb.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>Dostęp do kamery nie powiódł się. Sprawdź uprawnienia i czy inna aplikacja jej nie używa.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>Kamera została odłączona lub dostęp do niej cofnięto.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>Kamera niedostępna. Włącz przekazywanie kamery na Linux Host i połącz się ponownie.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>Ten host nie oferuje wybranego trybu kamery.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 Przełączanie transportu kamery…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Kamera WŁ. – %1x%2, do %3 FPS · %4 – Ctrl+Alt+Shift+B: wył.</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>Przechwytywanie lub wysyłanie obrazu z kamery przestało postępować.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>Nie udało się skonfigurować sesji kamery.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Kamera domyślna</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>Przechwytywanie z kamery nie odpowiada wybranej rozdzielczości lub formatowi.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>Klatka z kamery przekracza limit wybranego trybu.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>Kodowanie obrazu z kamery nie powiodło się.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Sprzętowe kodowanie obrazu z kamery nie powiodło się.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Nieoczekiwane dane wyjściowe kodera kamery.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>Nie udało się uruchomić skompresowanej kamery.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Przekazywanie kamery (Linux Host)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Zapisana kamera (odśwież, aby wyświetlić)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Kamera domyślna</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Odśwież kamery</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>Podczas strumieniowania naciśnij Ctrl+Alt+Shift+B, aby włączyć lub wyłączyć kamerę. Na początku każdej sesji jest wyłączona. Wymaga Qt 6.4+ Multimedia i skonfigurowanej wirtualnej kamery na Linux Host. Używa strumienia H.264/H.265 kamery, jeśli jest dostępny, w przeciwnym razie sprzętowego H.264, a następnie trybu zgodności JPEG. Stan kamery pokazuje wybraną ścieżkę. Wyższe tryby wymagają odpowiednich możliwości kamery i wystarczającej przepustowości klienta, hosta i sieci.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Rozdzielczość i liczba klatek kamery</translation>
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
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>Przed uruchomieniem tej aplikacji w trybie bare metal host musi zostać wyłączony. Po wyłączeniu odczekaj 6 minut przed ponownym uruchomieniem hosta Bare Metal.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Wznów grę</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Zakończ grę</translation>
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
        <translation>Nie udało się połączyć z %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>Komputer %1 nie został sparowany. Otwórz Corvantis Client i sparuj go przed pobraniem listy gier.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Nawiązywanie połączenia z komputerem...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Parowanie... Wprowadź „%1” na %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Parowanie zakończone pomyślnie</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 jest już sparowany</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>Sparowano %1, komputer pod adresem %2, jako osobny komputer: jest to inny komputer niż %3, który pozostawiono bez zmian. Jeśli %3 już nie istnieje, usuń go w Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Nawiązywanie połączenia z komputerem...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Zamykanie aplikacji...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>Nie znaleziono aplikacji %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Nawiązywanie połączenia z komputerem...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Wczytywanie listy aplikacji...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Czy na pewno chcesz zakończyć %1? Niezapisany postęp zostanie utracony.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>Komputer %1 nie został sparowany. Otwórz Corvantis Client i sparuj go przed rozpoczęciem strumieniowania.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Nie udało się zamknąć aplikacji, powód: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>Tożsamość %1 się zmieniła: nie przedstawia już certyfikatu, z którym został sparowany. Jeśli został przeinstalowany, sparuj go ponownie poleceniem &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; i wprowadź ten kod PIN na hoście; w przeciwnym razie usuń go w Corvantis Client.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 nie odpowiada pod adresem %2: komputer pod tym adresem to %3, inny komputer z Twojej listy. Jeśli %1 już nie istnieje, usuń go w Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 odpowiada teraz pod identyfikatorem, którym ten klient nie może nazwać przechowywanych o nim danych, więc jego wpis pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>Komputer pod adresem %1 odpowiada z tożsamością %2, innego komputera z Twojej listy, więc nie został dodany, a %2 pozostawiono bez zmian. Każdy komputer potrzebuje własnej tożsamości: sprawdź oprogramowanie hosta na komputerze pod adresem %1, a następnie sparuj go ponownie.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 odpowiada teraz z tożsamością %2, innego komputera z Twojej listy, więc oba wpisy pozostawiono bez zmian. Każdy komputer potrzebuje własnej tożsamości: sprawdź oprogramowanie hosta na komputerze %1, a następnie sparuj go ponownie.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>Komputer pod adresem %1 odpowiada z tożsamością %2, ale jest innym komputerem, więc nic z niego nie zostało sparowane, a %2 pozostawiono bez zmian. Każdy komputer potrzebuje własnej tożsamości: sprawdź oprogramowanie hosta na komputerze pod adresem %1, a następnie sparuj go ponownie.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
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
        <translation>Sparowany</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Niesparowany</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nazwa: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stan: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Aktywny adres: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Adres lokalny: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Adres zdalny: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Adres IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Adres ręczny: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>Adres MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Stan parowania: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID uruchomionej gry: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>Port HTTPS: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>Nie można zainicjować wyłączenia systemu.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Nieprawidłowy wybór komputera.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>Ten komputer jest obecnie offline.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>Wyłączanie hosta nie jest obsługiwane dla tego komputera.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>Brak osiągalnego adresu dla tego komputera.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Brak certyfikatu hosta. Najpierw sparuj się z tym komputerem, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>Wyłączenie hosta wymaga zapisanych danych logowania Sunshine dla tego komputera. Zapisz je w „Zarządzaj danymi logowania” i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>Wyłączenie nie zostało potwierdzone: %1 nie odpowiedział. Może być już wyłączony lub nieosiągalny z tej sieci.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Tożsamość się zmieniła</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Konflikt tożsamości</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Zapisywanie…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Wpisz liczbę całkowitą od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Czy na pewno chcesz usunąć „%1”?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>Ten komputer jest pod adresem %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>Ten komputer nie jest już dostępny. Anuluj i wybierz go ponownie.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Wybierz konfigurację ekranu dla tego urządzenia klienckiego i tego komputera. Automatyczne dopasowanie używa ekranu, na którym rozpoczynasz strumieniowanie, przy 60 Hz / 60 FPS. Jest ponownie sprawdzane przed każdym strumieniowaniem, nigdy w trakcie gry.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>To aplikacja VM działająca przez proxy. Aby automatycznie dopasować jej ekran, sparuj się z własnym wpisem hosta VM i użyj tam opcji Konfiguracja ekranu. Ekran fizycznego komputera do gier nie zostanie zmieniony. Dla tego połączenia ustaw ręcznie ekran gościa i rozdzielczość klienta.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>Nie udało się zidentyfikować bieżącego monitora z natywnym trybem pikseli. Sprawdź połączenie ekranu i ponów tryb automatyczny lub wybierz ręczny.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>Konfiguracja ręczna zachowuje rozdzielczość i FPS z ustawień klienta. Na hoście otwórz ustawienia ekranu systemu operacyjnego, wybierz ekran strumieniowania (VDD w Windows) i ustaw tę samą rozdzielczość. Zacznij od 60 Hz i 60 FPS. Możesz później zmienić ten wybór w menu Konfiguracja ekranu komputera.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>Używane są Twoje ręczne ustawienia strumieniowania.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>Sprawdzanie wybranego komputera przed zastosowaniem %1 × %2 przy 60 Hz…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>Host nie obsługuje rozdzielczości Twojego ekranu %1 × %2 przy 60 Hz. Wybierz poniżej obsługiwaną rozdzielczość (najpierw najbliższe proporcje) lub ustaw obie strony ręcznie w ustawieniach ekranu i ustawieniach klienta.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>Klient i host dopasowane do %1 × %2 przy 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>Monitor klienta zmienił się w trakcie oczekiwania na odpowiedź hosta. Tryb hosta mógł już zostać zmieniony. Sprawdź go lub ponów dopasowanie automatyczne dla monitora pokazanego powyżej.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>Monitor klienta się zmienił. Automatyczne dopasowanie użyje monitora pokazanego powyżej; ponów, aby sprawdzić jego obsługiwane tryby.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>Wymagane jest sparowane połączenie z hostem ze zweryfikowanym certyfikatem. Sparuj się z tym komputerem przed użyciem automatycznego dopasowania.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>Stosowanie i weryfikowanie trybu ekranu hosta…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>Sprawdzanie obsługiwanych trybów wybranego ekranu hosta…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>Zmiana ekranu nie została potwierdzona. Mogła już zostać zastosowana. Sprawdź ustawienia ekranu hosta przed ponowną próbą lub kontynuuj z ręcznymi ustawieniami klienta.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Ten host nie dostarczył zweryfikowanej listy trybów ekranu. Zaktualizuj hosta do wersji z obsługą dopasowania ekranu lub użyj konfiguracji ręcznej: wybierz ekran strumieniowania w ustawieniach ekranu hosta, a następnie ustaw tę samą rozdzielczość i 60 FPS w ustawieniach klienta.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Ten host nie dostarczył zgodnej listy trybów ekranu. Zaktualizuj hosta do wydania z obsługą dopasowania ekranu lub użyj konfiguracji ręcznej: wybierz ekran strumieniowania w ustawieniach ekranu hosta, a następnie ustaw tę samą rozdzielczość i 60 FPS w ustawieniach klienta.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>Odpowiedź ekranu nie pasuje do wybranego hosta. Strumieniowanie nie rozpocznie się automatycznie.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>Host nie mógł dopasować tego ekranu. Użyj konfiguracji ręcznej lub spróbuj ponownie, gdy będzie bezczynny.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>Automatyczne sterowanie ekranem jest niedostępne. Skonfiguruj ręcznie ekran hosta i rozdzielczość klienta.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>Host zwrócił niepełne dane identyfikacyjne ekranu. Użyj konfiguracji ręcznej.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>Host nie potwierdził żądanej rozdzielczości i częstotliwości odświeżania. Sprawdź ręcznie jego ustawienia ekranu.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>Host zwrócił nieprawidłową listę trybów.</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2 przy 60 Hz</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>Konfiguracja ekranu</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>Monitor %1: %2 × %3 natywnych pikseli. Domyślnie automatycznie: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>Monitor %1: natywny tryb pikseli niedostępny. Użyj konfiguracji ręcznej lub ponów po sprawdzeniu połączenia ekranu.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Zapamiętaj dla tego ekranu i komputera</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>Ekran hosta może na chwilę zgasnąć. Anulowanie teraz nie cofnie zmiany trybu już zaakceptowanej przez hosta.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Automatyczne dopasowanie (zalecane)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Konfiguracja ręczna</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>Użyj wybranej obsługiwanej rozdzielczości</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Użyj ustawień ręcznych dla tego komputera</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Ponów automatyczne dopasowanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>Nie można wyczyścić lokalnego stanu pobierania; najpierw przywróć dostęp do folderu docelowego.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>Nie można wyczyścić zapisanej historii transferów.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Limit kolejki transferów</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>Brak nieaktywnej historii do wyczyszczenia. Trwające i oczekujące transfery są zachowywane.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>Nie można zapisać żądania wyczyszczenia historii. Przywróć dostęp do magazynu klienta przed czyszczeniem.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>Wyczyszczono nieaktywne wpisy: %1. Trwające i oczekujące transfery są kontynuowane; ukończone pliki są zachowane.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>Podsumowanie: nowe pliki %1, zachowanie obu kopii %2, pominięcia %3, zastąpienia %4, foldery %5.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>Tożsamość hosta lub parowanie się zmieniły. Wybierz ponownie właściwego hosta.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Klient zamknięty. Zachowane sesje hosta wygasną automatycznie.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Osiągnięto limit kolejki transferów. Wyczyść ukończone wpisy przed dodaniem kolejnych.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>Wybrany host jest niedostępny lub nie jest już sparowany.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>Wybrany host zmienił się podczas udzielania dostępu do plików. Wybierz go ponownie.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Wybór plików</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>Host niedostępny lub niesparowany.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>Odczytywanie autoryzowanego folderu hosta…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>Tożsamość hosta się zmieniła; odśwież przed pobraniem.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Wybierz istniejący lokalny folder docelowy.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>Wpisy: %1. Pominięto nieobsługiwane wpisy: %2.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>Wyświetlana jest strona wpisów; kliknij Dalej, aby kontynuować.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>Tożsamość hosta zmieniła się podczas wybierania folderu.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>Folder jest niekompletny lub przekracza limity; wybierz obsługiwane pliki pojedynczo.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Nieprawidłowy lub nieprzenośny manifest folderu hosta.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>Nie można zapisać pełnego planu pobierania. Przywróć magazyn i uruchom ponownie klienta.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Pobieranie folderów dodane do kolejki.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>Oczekiwanie na anulowanie zachowanych danych hosta…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Anulowano lokalnie. Niepotwierdzona sesja hosta wygaśnie automatycznie.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>Wstrzymano przed wysłaniem.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>Ponawianie oczekującego anulowania…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>Oczekiwanie na wznowienie…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>Nie można wznowić: host jest niedostępny lub parowanie się zmieniło.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>Tożsamość hosta się zmieniła; odśwież pliki hosta.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>Nie można ponowić: host jest niedostępny lub parowanie się zmieniło. Wybierz ponownie właściwego hosta.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>Zaktualizowano lokalizację źródła. Wznowienie zweryfikuje oryginalną zawartość.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>Zaktualizowano dostęp do folderu. Wznowienie zweryfikuje wcześniej rozpoczęte pliki.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>Zaktualizowano dostęp do folderu docelowego. Przed kontynuacją wznowienie sprawdzi oryginalny obszar tymczasowy, własność katalogu i zawartość.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>Nie można zapisać stanu odzyskiwania transferu. Przywróć lokalny magazyn i uprawnienia, a następnie uruchom ponownie klienta.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>Nie można utworzyć katalogu historii transferów.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>Nie można zablokować historii transferów; może jej używać inny klient.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>Nie można otworzyć blokady historii transferów.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>Nie można odczytać oczekującego czyszczenia historii.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Nieprawidłowe oczekujące czyszczenie historii; zachowaj jego dane odzyskiwania.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Nieprawidłowa tożsamość wyczyszczonego transferu.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>Nie można odzyskać planu folderu.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Nieprawidłowy zapisany plan folderu.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Nieprawidłowa tożsamość planu folderu.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>Nie można przywrócić planu folderu.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>Nie można zatwierdzić odzyskanego planu folderu.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>Zapisana kolejka transferów przekracza swój limit.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>Anulowanie zostało przerwane. Wznowienie ponowi anulowanie, a nie wysyłanie.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>Nie wiadomo, czy poprzednie wysyłanie się zakończyło. Sprawdź miejsce docelowe przed ponowną próbą.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Przywrócono transfer. Wznów, aby sprawdzić dostęp do hosta i źródła.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>Folder zawiera nieobsługiwane lub zarezerwowane nazwy plików.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>Foldery zawierające dowiązania lub pliki specjalne nie są obsługiwane.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>Folder przekracza limit 4096 elementów, 32 poziomów lub długości ścieżki.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Osiągnięto limit kolejki transferów.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>Nie można zapisać pełnego planu folderu. Nie wysłano żadnych danych folderu.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>Nie można dokończyć zapisywania planu folderu.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>Ten folder jest za duży, aby przesłać go naraz: jego %1 elementów zajmuje więcej niż %2 MiB, które klient może zapisać dla jednego folderu. Przesyłaj jego podfoldery po jednym.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>Transfer jest zbyt duży, aby go zapisać, i nie zostanie przywrócony po ponownym uruchomieniu.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Nie udało się odczytać niektórych zapisanych transferów, więc nie są wyświetlane.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Odzyskano zweryfikowane lokalne ukończenie.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Pobieranie anulowane.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Utworzono folder lokalny.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>Pominięto istniejący plik lokalny.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>Przygotowywanie niezmiennej migawki hosta do pobrania…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>Pobrano, suma kontrolna zweryfikowana.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>Migawka do pobrania wygasła lub została zwolniona. Odśwież pliki hosta i wybierz nowe pobieranie.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>Tożsamość migawki do pobrania się zmieniła.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Nieprawidłowy fragment pobierania.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>Odbieranie zweryfikowanej migawki…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>Pobieranie już ukończone i zweryfikowane.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Klient zamknięty. Zachowane sesje hosta wygasną automatycznie.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>Wysyłanie do starszego hosta; weryfikacja zapisu niedostępna.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>Host zapisuje i weryfikuje plik…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>Limit czasu transferu upłynął bez postępu w sieci.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>Certyfikat hosta się zmienił. Sprawdź hosta i sparuj ponownie.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>Odpowiedź hosta jest za duża.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>Wstrzymano. Wznowienie sprawdzi przesunięcie odebrane przez hosta.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Anulowano lokalnie; nie udało się zweryfikować anulowania na hoście.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Zatrzymano lokalnie; nie udało się zweryfikować anulowania na hoście. Zachowane dane wygasną.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>Anulowano. Host mógł już zapisać ten plik; sprawdź przed ponowną próbą.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>Nie udało się nawiązać przypiętego połączenia z hostem. Sprawdź łączność i parowanie.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>Nie można zapisać stanu odzyskiwania transferu. Przed wznowieniem przywróć lokalny magazyn i uruchom ponownie klienta.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Anulowano lokalnie. Niepotwierdzone dane hosta wygasną.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>Plik przekracza dokładny zakres licznika bajtów protokołu.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>Sprawdzanie zachowanego transferu na hoście…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>Nie można odczytać wybranego folderu.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>Nie można odczytać wybranego zwykłego pliku.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>Sprawdzanie ustawień wysyłania na hoście…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>Wysyłanie folderów wymaga zaktualizowanego hosta.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>Host nie obsługuje już tej sesji transferu. Sprawdź miejsce docelowe przed ponownym rozpoczęciem.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Folder skonfigurowany przez hosta (starszy host)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>Przygotowywanie sumy kontrolnej pliku…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>Host odrzucił żądanie (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>Wysyłanie nie powiodło się (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>Host nie zwrócił prawidłowych ustawień wysyłania. Sprawdź parowanie i zaktualizuj hosta.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>Transfer plików jest wyłączony na hoście. Włącz go w interfejsie WWW i uruchom ponownie.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>Plik przekracza limit rozmiaru wysyłania hosta (%1 MiB).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>Przegląd wysyłania i obsługa konfliktów wymagają zaktualizowanego hosta.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Nieprawidłowy rozmiar fragmentu hosta.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>Nie udało się odczytać pliku źródłowego.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>Plik źródłowy powiększył się podczas przygotowywania wysyłania.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>Plik źródłowy zmienił się podczas przygotowywania wysyłania. Spróbuj ponownie po jego zapisaniu.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>Zawartość źródła się zmieniła. Przywróć oryginalny plik, aby wznowić, lub anuluj ten transfer i wybierz plik ponownie.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>Przegląd: %1. Oczekiwanie na Twoją zgodę.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>Nie można przejrzeć wysyłania: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>Sesja transferu wygasła lub host został uruchomiony ponownie. Sprawdź miejsce docelowe przed ponowieniem jako nowe wysyłanie.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Nieprawidłowa odpowiedź sesji transferu. Wznów, aby sprawdzić stan hosta.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>Metadane folderu hosta nie pasują do wybranego elementu.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>Metadane transferu na hoście nie pasują do źródła. Nie wysłano więcej danych.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>Anulowano; host usunął niedokończone wysyłanie.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>Pominięto istniejący plik; nic nie zastąpiono.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>Host nie zwrócił nazwy zapisanego pliku.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>Folder utworzony i zarejestrowany na hoście.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Wysłano, suma kontrolna zweryfikowana. Host potwierdził ukończenie.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>Transfer na hoście: %1. Ponowienie rozpocznie nowe wysyłanie.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>Nieoczekiwany stan sesji hosta. Wznów, aby sprawdzić stan.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Nieprawidłowe przesunięcie transferu na hoście.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>Host nie potwierdził całego fragmentu. Wznów, aby sprawdzić stan.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Przed wznowieniem przywróć oryginalny plik źródłowy.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>Weryfikowanie oryginalnego źródła przed wznowieniem…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Zatrzymano lokalnie; anulowanie na hoście nie zostało potwierdzone. Jego zachowana sesja wygaśnie.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Transfer przerwany: %1. Wznowienie najpierw sprawdzi stan hosta.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>Źródło się zmieniło lub nie można go już odczytać. Przed wznowieniem przywróć oryginalny plik.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>Nie można odczytać pliku źródłowego. Przed wznowieniem przywróć dostęp.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>Host odrzucił wysyłanie.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>Host nie potwierdził pełnego wysłania. Sprawdź miejsce docelowe przed ponowną próbą.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>Suma kontrolna hosta się nie zgadza. Sprawdź miejsce docelowe i źródło przed ponowną próbą.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Wysłano, suma kontrolna zweryfikowana.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Wysłano. Starszy host nie weryfikuje zapisanej zawartości; zaktualizuj hosta, aby włączyć weryfikację.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> Host mógł już zapisać plik; sprawdź przed ponowną próbą.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>odpowiedź hosta była nieprawidłowa</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>Ten host nie oferuje transferu plików. Potrzebny jest Corvantis Host z transferem plików włączonym w jego interfejsie WWW.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>host nie podał przyczyny</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Gry przeglądarkowe</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Zagraj tu w proste gry, gdy Twój komputer się uruchamia lub kończy odzyskiwanie GPU.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>Gry przeglądarkowe są niedostępne</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>Szukamy Twojej następnej gry</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>Wczytywanie biblioteki gier…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>GRA PRZEGLĄDARKOWA</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Graj</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>Działa na tym urządzeniu</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>Silnik renderowania WWW się zatrzymał. Otwórz grę ponownie, aby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Zagraj w grę, czekając</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>Ta gra ma nieprawidłowy lub brakujący adres.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Silnik WWW nie jest zainstalowany. Wybierz sposób instalacji:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Ta wersja Corvantis Client nie obsługuje gier.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Instalowanie...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Zainstaluj przez menedżer pakietów</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>Instalowanie... (może pojawić się prośba o hasło)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Pobieranie...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Pobierz środowisko uruchomieniowe (automatycznie)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>Pobieranie środowiska uruchomieniowego gier...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>Dostępne gry: %1</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Zamknij grę</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>Nie udało się wczytać tej gry.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>Wczytywanie gry…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>Nie udało się wczytać tej gry</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Wróć do gier</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Mapowanie gamepada</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Ustawienia gamepada</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Zamień przyciski A/B i X/Y gamepada</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Przełącza gamepady na układ przycisków w stylu Nintendo</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Gamepad nr 1 zawsze podłączony</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Wymusza, aby jeden gamepad był zawsze podłączony do hosta, nawet jeśli do tego komputera nie podłączono żadnego gamepada.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Włączaj tę opcję tylko podczas strumieniowania gry, która nie obsługuje podłączania gamepadów po uruchomieniu.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>Sterowanie myszą za pomocą gamepada po przytrzymaniu przycisku „Start”</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Obsługuj gamepad, gdy Corvantis Client działa w tle</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Pozwala Corvantis Client przechwytywać sygnały z gamepada, nawet gdy jego okno nie jest aktywne</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Przekazuj joysticki i kierownice (wersja zapoznawcza)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Standardowe force feedback joysticka/kierownicy</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Mapuj oddzielne pedały-suwaki na hamulec i gaz</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>Dla osi pedałów DirectInput Slider 0/1: mapuje Slider 0 na Linux ABS_BRAKE, a Slider 1 na Linux ABS_GAS. Włącz, gdy oddzielne pedały PXN są widoczne jako suwaki. Po zmianie tego ustawienia rozpocznij nowe strumieniowanie.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>Wymaga odpowiedniego Linux Host. Dotyczy następnego strumieniowania. Przypisz osie i przyciski w grze. Zgodność sprzętowa jest nadal testowana. Diagnostyka poniżej przechowuje ostatnią próbkę strumienia.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Diagnostyka joysticków i kierownic</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>Eksportuj diagnostykę urządzeń</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Gry przeglądarkowe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Wybierz szybką grę — Twój komputer nadal uruchamia się w tle.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>Pokaz mocno obciążający GPU</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>Ten pokaz WebGL/WebGPU działa na GPU tego komputera. Może wymagać wydajnego GPU i działać słabo — lub wcale — na Twoim urządzeniu lokalnym.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>Aby uzyskać najlepsze wrażenia, zainstaluj Corvantis Client na komputerze do gier, uruchom tam grę przeglądarkową, a następnie strumieniuj obraz komputera do gier na to urządzenie.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Kontynuuj na tym urządzeniu</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>Wymusić wyłączenie tego komputera do gier?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>Wymuszone wyłączenie komputera</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>Ten wpis nie jest bezpośrednim komputerem Bare Metal ze sterowaniem zasilaniem przez dostawcę. Nie wysłano polecenia.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>Wybrany komputer został usunięty lub zmieniły się jego dane sterowania zasilaniem. Nie wysłano polecenia.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>Komputer: %1
Adres: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>Wymuszone wyłączenie natychmiast odcina zasilanie całego komputera do gier Bare Metal, w tym uruchomionych VM. Niezapisana praca zostanie utracona, a system plików lub system operacyjny może ulec uszkodzeniu.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>Jeśli to możliwe, użyj zwykłego polecenia Wyłącz komputer. Wymuszone wyłączenie może być konieczne, jeśli uruchamianie zawiesiło się przed zakończeniem ładowania systemu operacyjnego.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>Wprowadź konto panelu sterowania tego komputera, aby wysłać potwierdzone wymuszone wyłączenie. To te same dane, których używasz do uruchamiania komputera do gier.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>Wysyłanie wymuszonego wyłączenia… Oczekiwanie na potwierdzenie dostawcy.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>Uwierzytelnianie i sprawdzanie wybranego komputera Bare Metal…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Nazwa użytkownika panelu sterowania</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Hasło panelu sterowania</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Wymuś wyłączenie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Kontynuuj uruchamianie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>Nieprawidłowy komputer lub bezpieczny adres sterowania zasilaniem. Nie wysłano polecenia.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Wymuszone wyłączenie anulowane. Nie wysłano polecenia. Komputer może nadal się uruchamiać.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>Odpowiedź sterowania zasilaniem była za duża. Sprawdź stan zasilania komputera w panelu sterowania.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>błąd sieci lub TLS</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>Wymuszone wyłączenie nie zostało potwierdzone (%1). Komputer może się jednak wyłączyć. Sprawdź panel sterowania przed ponowną próbą.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Logowanie do sterowania zasilaniem nie powiodło się (%1). Sprawdź dane logowania do panelu sterowania. Nie wysłano polecenia.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>Logowanie do sterowania zasilaniem nie zostało zaakceptowane. Nie wysłano polecenia.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>To konto nie wskazało dokładnie jednego komputera Bare Metal pasującego do wybranego adresu i ID systemu. Nie wysłano polecenia. Sprawdź publiczny adres komputera i konto panelu sterowania.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>Żądanie wymuszonego wyłączenia zaakceptowane. Nie potwierdza to, że komputer jest wyłączony. Sprawdź panel sterowania przed ponownym uruchomieniem.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>Dostawca nie potwierdził wymuszonego wyłączenia. Sprawdź stan zasilania komputera w panelu sterowania przed ponowną próbą.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>Nie otrzymano potwierdzenia. Komputer może się jednak wyłączyć. Sprawdź panel sterowania przed ponowną próbą.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>Limit czasu uwierzytelniania sterowania zasilaniem upłynął. Nie wysłano polecenia wymuszonego wyłączenia.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Gry przeglądarkowe</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> jest online — kliknij komputer, aby się połączyć</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Ustawienia hosta</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Optymalizuj ustawienia gier do strumieniowania</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Zamykaj aplikację na komputerze-hoście po zakończeniu strumieniowania</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Po zakończeniu strumieniowania strumieniowana aplikacja lub gra zostanie zamknięta. Niezapisany postęp zostanie utracony!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>Wyłącz komputer</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>Wyłączyć %1? Spowoduje to zakończenie każdego aktywnego strumieniowania na tym komputerze.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>Wyłączyć ten komputer? Spowoduje to zakończenie każdego aktywnego strumieniowania.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>Wysyłanie żądania wyłączenia do %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>Wysyłanie żądania wyłączenia…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>Wyłączanie</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Zażądano wyłączenia</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Polecenie wyłączenia zaakceptowane.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Wyłączenie niepotwierdzone</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>Wyłączenie nie powiodło się</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Nie udało się zainicjować wyłączenia systemu.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>Brak ostatnio aktywnego hosta do wyłączenia</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>Wyłączanie hosta nie jest obsługiwane dla aktywnej sesji</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>Wyłączenie hosta wymaga zapisanych danych logowania Sunshine dla tego komputera. Zapisz je w ustawieniach hosta i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Nie można zapisać danych logowania Sunshine. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Polecenie wyłączenia zaakceptowane. Zamykanie za 3 sekundy...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>Nie udało się zainicjować wyłączenia systemu. Sprawdź uprawnienia hosta i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Wyłącz hosta</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>Pozostaw włączony</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Zakończ Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Połączono z %1 (%2). Czy wyłączyć hosta przed zakończeniem Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Połączono z %1. Czy wyłączyć hosta przed zakończeniem Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Połączono z hostem %1. Czy wyłączyć hosta przed zakończeniem Corvantis?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Czy wyłączyć hosta przed zakończeniem Corvantis?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Wprowadź nazwę użytkownika i hasło.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Dopóki host działa, czas sesji jest liczony, a opłaty naliczane aż do jego wyłączenia.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>Wysyłanie żądania wyłączenia...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Zaktualizuj dane logowania</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>Dane logowania Sunshine zostały użyte do tego wyłączenia, ale nie udało się ich zapisać na następny raz.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Ustawienia wprowadzania</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Używaj natywnego schowka hosta dla Ctrl+Alt+Shift+V</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Zalecane dla aplikacji biurowych. Starsze hosty używają starszego wprowadzania tekstu. Wyłącz tę opcję, aby jawnie używać starszego wprowadzania tekstu na nowszym hoście.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Akcja wklejania na hoście</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (terminale)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Optymalizuj mysz pod pulpit zdalny zamiast gier</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Umożliwia płynne sterowanie myszą bez przechwytywania kursora klienta. Idealne do pulpitu zdalnego, ale nie działa w większości gier.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Podczas strumieniowania możesz to przełączyć skrótem Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>UWAGA: z powodu błędu w GeForce Experience ta opcja może nie działać poprawnie, jeśli komputer-host ma kilka monitorów.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Przechwytuj systemowe skróty klawiaturowe</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Umożliwia przechwytywanie systemowych skrótów klawiaturowych, takich jak Alt+Tab, które podczas strumieniowania normalnie obsługuje system klienta.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>UWAGA: niektórych skrótów, np. Ctrl+Alt+Del w Windows, nie może przechwycić żadna aplikacja, w tym Corvantis Client.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>w trybie pełnoekranowym</translation>
    </message>
    <message>
        <source>always</source>
        <translation>zawsze</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Używaj ekranu dotykowego jako wirtualnego touchpada</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Gdy zaznaczone, ekran dotykowy działa jak touchpad. Gdy odznaczone, ekran dotykowy bezpośrednio steruje wskaźnikiem myszy.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Zamień lewy i prawy przycisk myszy</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Odwróć kierunek przewijania myszą</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>W oknie</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Ustawienia interfejsu</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Motyw interfejsu</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasyczny</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Nowoczesny</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Uruchom ponownie Corvantis Client, aby zastosować wybrany motyw.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>Klasyczny to oryginalny interfejs. Nowoczesny używa panelu w kolorach granatu i mięty. Zmiana motywu zostanie zastosowana po ponownym uruchomieniu.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>Tryb wyświetlania interfejsu</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Zmaksymalizowany</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Pokazuj ostrzeżenia o jakości połączenia</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Pokazuj opcję parowania danymi logowania po kliknięciu komputera</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>Gdy włączone, kliknięcie niesparowanego komputera otwiera okno wyboru: kod PIN lub nazwa użytkownika/hasło.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Pokazuj ostrzeżenia o konfiguracji</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Integracja z Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Aktualizuje Twój status na Discordzie, pokazując nazwę strumieniowanej gry.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Nie wygaszaj ekranu podczas strumieniowania</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Zapobiega uruchomieniu wygaszacza ekranu lub uśpieniu ekranu podczas strumieniowania.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Ustaw hasło szyfrowania lokalnego</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>Utwórz hasło szyfrowania lokalnego, aby bezpiecznie przechowywać dane logowania API na tym urządzeniu. Nie jest to hasło do Twojego konta.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Wprowadź hasło szyfrowania</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Potwierdź hasło szyfrowania</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Zapamiętaj na tym urządzeniu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>Katalog nie istnieje: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>Logowanie i łączenie…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Zarządzaj danymi logowania – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Zarządzaj danymi logowania</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Nie ustawiono</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zablokowane</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>Wymagane są nazwa użytkownika i hasło.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Brak identyfikatora hosta.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>Do zapisania danych logowania wymagane jest hasło szyfrowania.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>Nie udało się zapisać danych logowania.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>Nie można wyczyścić danych logowania.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Wyczyszczono</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Uwierzytelnianie API (panel online)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Dane parowania Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Uwierzytelnianie wyłączania</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>Domyślne systemowe</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (brak)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Mikrofon (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Włącz mikrofon (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>Dotyczy wszystkich hostów.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Zatrzymaj test mikrofonu</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Testuj mikrofon</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>Nie można uruchomić testu mikrofonu.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Zaawansowane ustawienia mikrofonu</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Uruchomiono Sonobus.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Nie znaleziono Sonobus. Zainstaluj go lub umieść obok Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>Komputer się uruchamia — pozostało %1 min %2 s</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>Przygotowanie VM</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>Przywracanie grafiki pulpitu</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>Maszyna wirtualna potrzebuje wyłącznego dostępu do karty graficznej. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>Karta graficzna wraca do pulpitu. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>Komputer zostanie uruchomiony ponownie — potrwa to około %1 min.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>Przygotowywanie ponownego uruchomienia %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Ponowne uruchomienie przyjęte — aplikacja uruchomi się automatycznie</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>Przygotowywanie ponownego uruchomienia...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>Komputer się uruchamia — aplikacja uruchomi się automatycznie</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Ponowne uruchomienie zakończone — komputer się uruchamia</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>Przełączanie trybu grafiki — pozostało %1 min %2 s</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>Komputer się uruchamia. Gdy znów będzie online, aplikacja uruchomi się automatycznie.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>Komputer jest wyłączony i się chłodzi. Nie zamykaj tego okna — gra uruchomi się automatycznie.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>Anulować ponowne uruchomienie?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>Komputer jest już wyłączony. Jeśli anulujesz teraz, trzeba będzie uruchomić go ponownie ręcznie. Na pewno?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>Anuluj ponowne uruchomienie</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>Brak aktywnych transferów</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>Oczekujące: %1</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Oczekuje na przegląd</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>Wstrzymane lub przerwane: %1</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Ostatnia aktywność</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transfery</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>Pokaż postęp  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Pokaż transfery  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>Nieudane: %1</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>MASZYNA WIRTUALNA</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>PULPIT</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>APLIKACJA</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>Przygotuj VM</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Ukryte</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Więcej akcji dla %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>SPRAWDZANIE</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>ZGODNOŚĆ</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>WYMAGANE PAROWANIE</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>Sprawdzanie dostępności tego komputera</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Offline · Dostępne opcje zasilania i połączenia</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>Wersja hosta nie jest obsługiwana przez tego klienta</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>Sparuj ten komputer, aby się połączyć</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Sparowany i dostępny · Działa aplikacja</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Sparowany i dostępny</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>Sprawdzanie stanu…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Problem ze zgodnością</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Wymagane parowanie</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>Online · Sparowany</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>OSTATNIA SESJA: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>OSTATNIA SESJA: Połączono</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>Na tym urządzeniu nie zarejestrowano sesji strumieniowania</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Więcej akcji dla %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>OSTATNIO UŻYWANY KOMPUTER</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>TWÓJ KOMPUTER DO GIER</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Konfiguracja ekranu</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Opcje komputera</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>KONFLIKT TOŻSAMOŚCI</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Odpowiada jako inny komputer z Twojej listy</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Nie odpowiada już z własnym certyfikatem</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>TOŻSAMOŚĆ SIĘ ZMIENIŁA</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>TWOJE KOMPUTERY</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Dodaj swój komputer do gier</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Zaloguj się do Halvenor lub połącz się z własnym hostem.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Dodaj komputer do gier</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>Sprawdź zgodność</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>Otwórz komputer  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>Sparuj komputer</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>Uruchom komputer</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Opcje komputera</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Wyślij plik…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Przeglądaj pliki hosta…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Komputery do gier</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Pomoc i wsparcie</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Portal klienta</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Gry przeglądarkowe</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transfery</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>Oczekujące: %1</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nie ustawiono</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Liczba klatek</translation>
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
        <translation>Szybkość transmisji</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>ZAPISANE PREFERENCJE</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Konfiguracja strumienia</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Zapisane ustawienia dla następnego strumieniowania</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Preferencje strumieniowania</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Dostosuj preferencje  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client testuje Twoje połączenie sieciowe, aby sprawdzić, czy wymagane porty nie są zablokowane.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Może to potrwać kilka sekund…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Nie można przeprowadzić testu sieci, ponieważ żaden z serwerów testowych Corvantis Client nie jest osiągalny z tego komputera. Sprawdź połączenie internetowe lub spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Ta sieć nie wydaje się blokować Corvantis Client. Jeśli nadal masz problemy z połączeniem, sprawdź ustawienia zapory sieciowej komputera.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Jeśli próbujesz strumieniować przez Internet, zainstaluj Internet Hosting Tool na komputerze do gier i uruchom dołączony Internet Streaming Tester, aby sprawdzić jego połączenie internetowe.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Wygląda na to, że bieżące połączenie sieciowe Twojego komputera blokuje Corvantis Client. Strumieniowanie przez Internet może nie działać w tej sieci.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Zablokowane zostały następujące porty sieciowe:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>Host nie ma przypiętego certyfikatu. Sparuj się z nim przed wyłączeniem.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Nieoczekiwana odpowiedź Sunshine na żądanie wyłączenia.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine jest nieosiągalny; zakłada się, że host jest już offline. Zamykanie za 3 sekundy...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>Limit czasu żądania wyłączenia upłynął. Host może być już offline. Zamykanie za 3 sekundy...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Uwierzytelnianie w Sunshine nie powiodło się. Sprawdź dane logowania i uprawnienia hosta.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Polecenie wyłączenia zaakceptowane.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Nie udało się zainicjować wyłączenia systemu.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>Tożsamość hosta się zmieniła: nie przedstawia już certyfikatu, z którym został sparowany. Sparuj go ponownie za pomocą kodu PIN lub usuń.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>Dla tego hosta nie przypięto certyfikatu. Najpierw się z nim sparuj.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Parowanie anulowane</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Brak urządzenia do przechwytywania dźwięku. Ponowna instalacja GeForce Experience powinna rozwiązać ten błąd.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>Odpowiedź hosta jest większa niż %1 MiB.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>Host odpowiedział przekierowaniem (HTTP %1), które nie jest obsługiwane.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>Parowanie z %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Zaloguj i połącz</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>Paruj za pomocą kodu PIN (klasycznie)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>Rozpocznij parowanie kodem PIN</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>Stan komputera: %1</translation>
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
        <translation>Uruchom komputer do gier</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>Wyłącz komputer</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Pokaż wszystkie aplikacje</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Wyślij plik…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Przeglądaj pliki hosta…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Konfiguracja ekranu…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Testuj sieć</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Zmień nazwę komputera</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Usuń komputer</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Pokaż szczegóły</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Zarządzaj danymi logowania</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Sparuj za pomocą nazwy użytkownika/hasła</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>Wymuszone wyłączenie komputera…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Wyczyść zapisane dane logowania</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Tożsamość się zmieniła</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>Sparuj ponownie za pomocą kodu PIN</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Konflikt tożsamości</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>Upuść pliki lub foldery, aby je wysłać</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Komputery do gier</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>Wybrany host nie jest już dostępny.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Wersja GeForce Experience na %1 nie jest obsługiwana przez tę kompilację Corvantis Client. Aby strumieniować z %1, musisz zaktualizować Corvantis Client.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>Sprawdzanie stanu hosta</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>Online i gotowy do strumieniowania</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>Online, wymagane parowanie</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>Komputer do gier</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Nie można połączyć się z podanym komputerem.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Połączenie internetowe tego komputera blokuje Corvantis Client. Strumieniowanie przez Internet może nie działać w tej sieci.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Kliknij przycisk Pomoc, aby zobaczyć możliwe rozwiązania.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Wyszukiwanie zgodnych hostów w sieci lokalnej...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>Aby połączyć się z komputerem do gier, kliknij symbol „+” u góry.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Wprowadź %1 na komputerze-hoście. To okno zamknie się po zakończeniu parowania.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Jeśli na komputerze-hoście działa Corvantis, wprowadź kod PIN w interfejsie WWW Corvantis.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Symulowany błąd</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>Nie udało się otworzyć aplikacji na %1. Spróbuj ponownie; jeśli problem się powtarza, uruchom ponownie Corvantis Client.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>Pod adresem %1 nie odpowiedział żaden komputer do gier.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 nie jest już sparowany z tym komputerem. Sparuj go ponownie, aby otworzyć jego aplikacje.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>Utracono połączenie z %1. Sprawdź, czy jest włączony i podłączony do sieci, a następnie otwórz go ponownie.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Łączenie z %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Odpowiada jako inny komputer z Twojej listy</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 to adres %2, który nie przedstawia już certyfikatu, z którym został sparowany. Jeśli %2 został przeinstalowany, sparuj go ponownie kodem PIN na jego karcie. Jeśli ten adres ma teraz inny komputer, usuń kartę %2 i dodaj adres ponownie.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Nie odpowiada już z własnym certyfikatem</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>Parowanie nie powiodło się: nieprawidłowa nazwa użytkownika lub hasło. Sprawdź dane logowania i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>Parowanie nie powiodło się (HTTP %1). Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience zwrócił błąd: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>Parowanie nie powiodło się. Spróbuj ponownie, gdy host będzie gotowy.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>Ten host Sunshine nie obsługuje uwierzytelniania nazwą użytkownika i hasłem. Włącz &apos;AuthMethod = SQLITE&apos; w konfiguracji Sunshine na hoście lub użyj parowania ręcznego.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>Parowanie nie powiodło się: nie można połączyć się z hostem. Sprawdź połączenie sieciowe i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>Parowanie nie powiodło się: Sunshine nadal się uruchamia. Poczekaj kilka sekund i spróbuj ponownie.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (błąd %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>Kod PIN z komputera się nie zgadza. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Nie można parować, gdy na komputerze-hoście nadal trwa poprzednia sesja. Zamknij uruchomione gry lub uruchom ponownie komputer-hosta, a następnie spróbuj sparować ponownie.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Parowanie nie powiodło się. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Trwa już inna próba parowania.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Uruchomiona aplikacja się zmieniła. Przejrzyj listę aplikacji przed ponowną próbą.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Uruchomiona gra nie została uruchomiona z tego komputera. Zamknij grę ręcznie na komputerze-hoście lub użyj urządzenia, z którego ją uruchomiono.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>Nie udało się zamknąć uruchomionej aplikacji. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>Okno wyboru plików jest niedostępne.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>Wybór plików nie powiódł się: okno nadrzędne jest niedostępne.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>Wybór plików nie powiódł się: nie można nasłuchiwać odpowiedzi portalu.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>Wybór plików nie powiódł się: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>Wybór plików nie powiódł się: nieprawidłowa odpowiedź portalu.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>Systemowe okno wyboru plików nie mogło zrealizować żądania.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>Systemowe okno wyboru plików zwróciło zbyt wiele plików.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>Wybór plików nie powiódł się: nie wybrano pliku.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>Systemowe okno wyboru plików zwróciło plik nielokalny. Wybierz plik lokalny lub zamontowany folder.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>Systemowe okno wyboru plików zwróciło nieprawidłową ścieżkę lokalną.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Nieprawidłowy token portalu dla upuszczonych plików.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>Brak dostępu do upuszczonych plików: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Nieprawidłowa lista upuszczonych plików.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>Portal zwrócił nielokalną ścieżkę pliku.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Przed uruchomieniem komputera poczekaj na zakończenie żądania wymuszonego wyłączenia.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>Uruchamianie… pozostało 5 min 30 s</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>Uruchamianie… pozostało %1 min %2 s</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Żądanie włączenia zaakceptowane</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Konto automatycznego parowania</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>Nazwa użytkownika API</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>Hasło API</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Dane logowania Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Nazwa użytkownika Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Hasło Corvantis</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Ponów logowanie do Corvantis</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>Nie udało się zapisać danych logowania. Logowanie może być kontynuowane, ale po ponownym uruchomieniu klienta trzeba będzie je wprowadzić ponownie.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Zdalne włączanie (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Włącz zdalne włączanie</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Otwieraj aplikacje po automatycznym parowaniu</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>Uruchomienie zapisanego komputera do gier wyświetla powiadomienie Gotowy do połączenia, dzięki czemu gry przeglądarkowe nie są przerywane.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Zapisuj diagnostykę zdalnego włączania (z ukryciem danych)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>Ustawienia poszczególnych hostów (ID VM, tryb, bare metal) są konfigurowane automatycznie przez usługę lub narzędzia zaawansowane.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Domyślnie pokazuj nakładkę dziennego użycia</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>Automatycznie wyświetlaj pozostały czas dziennego przydziału Corvantis przy każdym rozpoczęciu strumieniowania.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>Nadal możesz ją w każdej chwili przełączyć skrótem Ctrl+Alt+Shift+Y.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>Skompresowane przechwytywanie z kamery zatrzymane. Ponowienie użyje ścieżki z dekodowaniem.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Nieprawidłowe potwierdzenie kamery od hosta.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>Wysyłanie obrazu z kamery nie powiodło się. Sprawdź konfigurację kamery na Linux Host i połączenie.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>Kamera hosta jest używana przez inną sesję.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>Kamera hosta niedostępna. Sprawdź v4l2loopback i uprawnienia oraz zamknij aplikacje używające kamery w starym formacie.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>Przekroczono przepustowość wysyłania obrazu z kamery.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>Wysyłanie obrazu z kamery nie powiodło się.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>Sprzętowe przygotowanie klatki z kamery nie powiodło się.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>Sprzętowe wysyłanie obrazu z kamery nie powiodło się.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Sprzętowe kodowanie obrazu z kamery nie powiodło się.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Nieprawidłowe dane wyjściowe kamery sprzętowej.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Nieprawidłowa konfiguracja kamery sprzętowej.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Nieprawidłowe zestawy parametrów kamery sprzętowej.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>Koder sprzętowy nie dostarczył obsługiwanego strumienia kamery Annex-B.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>Dane wyjściowe kamery sprzętowej przekroczyły ograniczoną kolejkę.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>Transfer schowka nie został ukończony. Nie wysłano wklejenia; spróbuj ponownie, gdy host będzie gotowy.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>Host odrzucił ten transfer schowka. Nie wysłano wklejenia.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>Schowek pulpitu hosta jest niedostępny. Sprawdź sesję pulpitu i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>Natywny dostęp do schowka jest niedostępny w tej sesji hosta. Starsze wprowadzanie tekstu można wybrać w ustawieniach wprowadzania.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Transfer schowka anulowany.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>Transfer schowka wymaga sparowanego, bezpiecznego połączenia z hostem.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>Tekst w schowku jest nieprawidłowy lub przekracza 1 MiB.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>Potwierdzenie schowka od hosta było nieprawidłowe. Nie wysłano wklejenia.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>Transfer schowka nie powiódł się. Nie wysłano wklejenia.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>Lokalny schowek nie zawiera tekstu. Aby przesłać pliki, użyj opcji Wyślij plik.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>Do wczytania dziennych limitów wymagane są zapisane dane logowania API Corvantis.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>Nie udało się odświeżyć limitów: konto Corvantis nie zwróciło identyfikatora VM.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>Nie udało się odświeżyć limitów: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>Nie udało się rozpocząć transferu schowka. Nie wysłano wklejenia; spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>Zamykanie %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>Pliki hosta</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Zapisz w:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Istniejący lokalny folder docelowy</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>Wybierz miejsce pobierania</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Konflikty lokalne:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Zachowaj oba</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Pomiń istniejące</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Zastąp istniejące</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Wyświetlany jest tylko obszar pobierania skonfigurowany przez hosta. Alt+L edytuje lokalne miejsce docelowe; Alt+D pobiera wybrany element.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>Zbyt wiele nieudanych prób logowania. Odczekaj 24 godziny przed ponowną próbą.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Nieprawidłowe dane logowania</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>Przekroczono limit żądań. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Limit czasu żądania upłynął</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Uwierzytelnianie nie powiodło się</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>Uwierzytelnianie nie powiodło się (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Zdalne włączanie</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>Wprowadź swoje konto, aby włączyć ten komputer do gier</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Nazwa użytkownika lub identyfikator</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Hasło lub tajny token</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Zapamiętaj dane logowania</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Wprowadź nową nazwę tego komputera:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Wybierz co najmniej jeden plik.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>Wybierz lokalne pliki lub foldery do wysłania na %1:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Wyczyść wybrane pliki</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/ścieżka/do/pliku (jedna na wiersz)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Wybierz pliki do wysłania</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Folder…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Wybierz folder do wysłania</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Wybierz pliki lub foldery albo upuść je na sparowany komputer. Foldery zachowują strukturę. Ctrl+Enter wysyła.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Dodaj ten folder</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Dodaj wybrane</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Wybrano: 1 plik</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Wybrane pliki: %1</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Używane jest dekodowanie programowe, ponieważ wymuszono AV1 bez obsługi GPU. Może to pogorszyć wydajność strumieniowania.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Oprogramowanie hosta lub GPU nie obsługuje kodowania AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Używane jest dekodowanie programowe, ponieważ wymuszono HEVC bez obsługi GPU. Może to pogorszyć wydajność strumieniowania.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Komputer-host nie obsługuje kodowania HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Używane jest dekodowanie programowe, ponieważ wymuszono H.264 bez obsługi GPU. Może to pogorszyć wydajność strumieniowania.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Komputer-host i komputer kliencki nie obsługują tych samych kodeków wideo. Może to pogorszyć wydajność strumieniowania.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>GPU klienta nie obsługuje dekodowania H.264. Może to pogorszyć wydajność strumieniowania.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR nie jest obsługiwany z kodekiem H.264.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>GPU tego komputera nie obsługuje 10-bitowego dekodowania HEVC ani AV1 do strumieniowania HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Komputer-host nie obsługuje strumieniowania HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Używane jest dekodowanie programowe, ponieważ wymuszono HDR bez obsługi GPU. Może to pogorszyć wydajność strumieniowania.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>GPU tego komputera nie obsługuje dekodowania AV1 Main10 do strumieniowania HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>GPU tego komputera nie obsługuje dekodowania HEVC Main10 do strumieniowania HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Komputer-host i komputer kliencki nie obsługują tych samych kodeków wideo HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Komputer-host nie obsługuje strumieniowania YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Komputer-host nie obsługuje strumieniowania YUV 4:4:4 dla wybranego kodeka wideo.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Używane jest dekodowanie programowe, ponieważ wymuszono YUV 4:4:4 bez obsługi GPU. Może to pogorszyć wydajność strumieniowania.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>GPU tego komputera nie obsługuje dekodowania YUV 4:4:4 dla wybranego kodeka wideo.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Wybrane ustawienie dźwięku przestrzennego nie jest obsługiwane przez bieżące urządzenie audio.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Nie udało się otworzyć urządzenia audio. Dźwięk będzie niedostępny w tej sesji.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Wersja GeForce Experience na %1 nie jest obsługiwana przez tę kompilację Corvantis Client. Aby strumieniować z %1, musisz zaktualizować Corvantis Client.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Włączony tryb myszy pulpitu zdalnego może powodować problemy w grach.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Wymuszone dekodowanie programowe może pogorszyć wydajność strumieniowania.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>Strumieniowanie w 4K wymaga GeForce Experience 3.0 lub nowszego.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>Podłączony gamepad nie ma mapowania i nie będzie działać. Odwiedź stronę pomocy, aby rozwiązać ten problem.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>GPU komputera-hosta nie obsługuje strumieniowania wideo w rozdzielczościach powyżej 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Rozdzielczości powyżej 4K nie są obsługiwane przez kodek H.264.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Wybrany kodek i wymuszone dekodowanie sprzętowe są niezgodne. GPU tego komputera nie obsługuje dekodowania wybranego kodeka.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Nie można wymusić dekodowania sprzętowego, ponieważ GPU tego komputera go nie obsługuje.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>Wybrany monitor lokalny się zmienił lub jest niedostępny. Rozpocznij ponownie na monitorze, którego chcesz użyć.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Nie odebrano obrazu od hosta.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Sprawdź zaporę sieciową i reguły przekierowania dla portów: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Twoje połączenie sieciowe działa słabo. Zmniejsz szybkość transmisji wideo lub użyj szybszego połączenia.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Podczas uruchamiania strumieniowania na komputerze-hoście wystąpił problem.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Upewnij się, że na komputerze-hoście nie jest otwarta treść chroniona DRM. Możesz też spróbować uruchomić ponownie komputer-hosta.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Komputer-host zgłosił krytyczny błąd kodowania wideo.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Spróbuj wyłączyć tryb HDR, zmienić rozdzielczość strumieniowania lub rozdzielczość ekranu komputera-hosta.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Połączenie zakończone</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Kod błędu: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Wolne połączenie z komputerem
Zmniejsz szybkość transmisji</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Słabe połączenie z komputerem</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>Monitor lokalny zmienił się podczas uruchamiania. Rozpocznij strumieniowanie ponownie na wybranym monitorze.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>Oczekiwanie na zakończenie uruchamiania VM (próba %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>VM działa, ale usługa strumieniowania (Corvantis Host) w niej nie odpowiada. Otwórz konsolę VM, upewnij się, że Corvantis Host jest zainstalowany i uruchomiony w systemie gościa, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Host zwrócił błąd: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Nie można zainicjować dekodera wideo. Sprawdź ustawienia strumieniowania i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan zawiódł i nie jest dostępny żaden zgodny renderer HDR. Połącz się ponownie z obsługiwanym formatem wideo.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>Okno dekodera otworzyło się na innym monitorze. Ponów konfigurację ekranu na wybranym monitorze.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Tryb myszy gamepada aktywny
Przytrzymaj Start, aby wyłączyć</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>Wybrany monitor lub jego tryb natywny się zmienił. Ponów konfigurację ekranu na monitorze, którego chcesz użyć.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>Monitor lokalny zmienił się przed otwarciem okna strumieniowania. Rozpocznij ponownie na wybranym monitorze.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>Wybrany monitor zmienił się podczas tworzenia okna strumieniowania. Ponów na wybranym monitorze.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>Nie można otworzyć trybu pełnoekranowego na wybranym monitorze: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>Menedżer okien umieścił strumień na innym monitorze. Ponów na wybranym monitorze; w Wayland użyj trybu pełnoekranowego lub reguły rozmieszczania okien kompozytora.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Mikrofon wyciszony</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>Negocjacja natywnego schowka nie powiodła się. Połącz się ponownie, zanim spróbujesz jeszcze raz.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>Tekst w schowku jest nieprawidłowy lub przekracza 1 MiB. W przypadku większej zawartości użyj opcji Wyślij plik.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>Wysyłanie schowka do hosta…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>Transfer schowka jest już w toku.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Kamera WŁ. – Ctrl+Alt+Shift+B: wył.</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>Schowek hosta jest gotowy. Automatyczne wklejanie anulowano po wprowadzeniu danych lub zmianie fokusu; użyj akcji Wklej w aplikacji.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>Schowek hosta gotowy.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>Schowek hosta jest gotowy, ale nie udało się wysłać klawiszy wklejania. Użyj akcji Wklej w aplikacji.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client nie może otworzyć okna: nie znaleziono sesji X11 ani Wayland ani urządzenia wyświetlania DRM. Uruchom go w sesji pulpitu lub użyj jednej z akcji wiersza poleceń, które nie wymagają okna (zobacz --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Wznawianie %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Uruchamianie %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Nie udało się uruchomić %1: błąd %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Sprawdź zaporę sieciową i reguły przekierowania dla portów: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Połączenie internetowe tego komputera blokuje Corvantis Client. Strumieniowanie przez Internet może nie działać w tej sieci.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Wskazówka:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Naciśnij %1, aby rozłączyć sesję</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>Ekran klienta zmienił się podczas konfiguracji. Rozpocznij strumieniowanie ponownie, aby dopasować je do nowego ekranu.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Aby zebrać diagnostykę urządzeń, rozpocznij strumieniowanie z włączonym przekazywaniem joysticków/kierownic.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>Folder Dokumenty jest niedostępny.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Nie można utworzyć raportu diagnostycznego.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Nie można dokończyć raportu diagnostycznego.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Zapisano diagnostykę: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Dane logowania Sunshine – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Dane logowania Sunshine</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Wprowadź dane logowania interfejsu WWW Sunshine dla tego hosta</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Zapamiętaj dane logowania</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Zapisz i ponów</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>Ekran %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>Transfery plików</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>Planowanie folderu</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Przygotowywanie</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Odbieranie</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>Zapisywanie / weryfikacja</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Anulowanie</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Przerwano — można wznowić</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Ukończenie niepotwierdzone</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Oczekuje na przegląd</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięto</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>pozostało około %1 s</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>Oczekujące transfery: %1. Zamknięcie tego panelu ich nie przerwie.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>Transfery, które można wznowić: %1. Sprawdź komunikat każdego transferu i w razie potrzeby przywróć dostęp do pliku lub folderu; obowiązują limity przechowywania na hoście.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>Transfery i wyniki są zachowywane po ponownym uruchomieniu klienta, dopóki ich nie wyczyścisz.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Konflikty wysyłania:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Zachowaj oba</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Pomiń istniejące</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Zastąp istniejące</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Przepustowość…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>Zatwierdź przejrzane transfery</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Wznów wszystkie</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Wstrzymaj wszystkie</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Anuluj oczekujące</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Ponów nieudane</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Wyczyść ukończone</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Wyczyść historię…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Miejsce docelowe: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>Wskaż miejsce docelowe…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>Wskaż źródło…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Ponów wysyłanie (może utworzyć kolejną kopię)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Brak transferów</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Otwórz Pliki na sparowanym komputerze, aby wysłać pliki lub przeglądać pliki hosta. Tutaj pojawi się historia transferów.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Aby dodać pliki, użyj opcji Wyślij plik… na sparowanym komputerze.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>Wyczyścić historię transferów?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Usuwa wszystkie nieaktywne wpisy, w tym nieudane, anulowane, wstrzymane i przerwane transfery. Usunięte wstrzymane transfery nie zostaną wznowione. Trwające i oczekujące transfery są kontynuowane, a ukończone pliki zostają zachowane. Dane odzyskiwania, których nie można bezpiecznie usunąć, pozostają chronione; zachowane dane hosta wygasają normalnie.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Przepustowość transferu</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>Limit danych w KiB/s (0 = bez limitu). Zmiany dotyczą aktywnych transferów.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Ograniczaj podczas strumieniowania</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Wskaż oryginalne miejsce docelowe</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Wskaż oryginalne źródło</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Wybierz ponownie oryginalny folder docelowy, jeśli uprawnienie portalu wygasło. Zachowaj jego ukryte pliki odzyskiwania. Wznowienie sprawdzi własność katalogu i zapisaną zawartość; inny folder nie może przejąć niedokończonego pobierania.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Wybierz ponownie oryginalny plik, jeśli uprawnienie portalu wygasło, lub wprowadź jego nową ścieżkę lokalną. Wznowienie przed wysłaniem zweryfikuje jego zawartość.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Oryginalny folder docelowy</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Lokalna ścieżka źródła</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>Wskaż miejsce pobierania</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Wskaż folder źródłowy</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Wskaż plik źródłowy</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>Zaktualizuj katalog główny źródła dla całego wstrzymanego folderu</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Dostępna aktualizacja Corvantis Client: wersja %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Otwórz w przeglądarce</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client nie mógł otworzyć przeglądarki internetowej na tym komputerze. Otwórz ten adres w przeglądarce samodzielnie:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Kopiuj adres</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>POZA SZCZYTEM</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>W SZCZYCIE</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>Licznik użycia niedostępny.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>Plan użycia niedostępny. Uwierzytelnij się przez zdalne włączanie, aby pobrać dzisiejszy harmonogram.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>Śledzenie użycia wstrzymane.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>Sesja się kończy. Przedłuż za kredyty</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Poza oknem przydziału (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Następne: %1 o %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>Pozostało: %1 (%2 s)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>Pozostały czas niedostępny</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Łączny limit: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Łączny limit: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>Pobieranie danych dziennego przydziału...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>Ponowne pobieranie przydziału za %1 s...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Pozostały kredyt: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Ostrzeżenie: pozostało mniej niż %1 kredytu.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Bieżący czas (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>Nie udało się wczytać przydziałów godzinowych. Odśwież.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Odświeżanie danych logowania Corvantis…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>Usługa Corvantis ponownie odrzuciła żądanie dziennego przydziału po zalogowaniu.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>W odpowiedzi planu brakuje obiektu JSON</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>W odpowiedzi planu brakuje definicji okien</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>Punkt końcowy planu nie zwrócił żadnych użytecznych okien</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Poza szczytem (domyślnie)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>W szczycie (domyślnie)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>Domyślny plan użycia</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>Odpowiedź planu zawiera zbyt wiele okien</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>Maszyna wirtualna zatrzymana</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>Wyłączanie maszyny wirtualnej</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM gotowa do połączenia</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>Przygotowywanie maszyny wirtualnej</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 została zatrzymana. Jeśli GPU AMD był przekazany, zatrzymanie VM nie przywraca go aplikacjom hosta. Wyłącz hosta, potwierdź odcięcie zasilania, odczekaj sześć minut, a następnie uruchom tryb Gaming/Bare Metal przed użyciem aplikacji GPU hosta.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>Żądanie natychmiastowego odcięcia zasilania %1 i oczekiwanie na potwierdzenie.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>Żądanie prawidłowego zamknięcia %1 i oczekiwanie na wyłączenie jej systemu.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>Przekazywanie GPU jest aktywne, a usługa Corvantis Host w systemie gościa jest osiągalna. Gdy zechcesz się połączyć, wybierz Pulpit lub aplikację.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>Sprawdzanie przypisania GPU i oczekiwanie na Corvantis Host w VM. Host może na chwilę się rozłączyć podczas przygotowywania GPU. Może to potrwać do czterech minut.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>Przygotowanie VM nie rozpoczyna strumieniowania. Gdy będzie gotowa, wybierz Pulpit lub aplikację.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Przestań czekać</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>Wybrana VM nie potwierdziła wyłączenia w ciągu 240 sekund. Sprawdź jej stan przed ponowną próbą.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>VM nie była gotowa w ciągu 240 sekund. Sprawdź przypisanie GPU i usługę Corvantis Host w VM. VM może nadal się uruchamiać.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>Host przedstawił inny certyfikat niż sparowany.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Adres hosta jest nieznany. Odśwież hosta i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>Host nie ma przypiętego certyfikatu. Sparuj się z nim przed zmianą jego trybu.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>Wyłączenie hosta nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>Uwierzytelnianie nie powiodło się. Sprawdź zapisane dane logowania hosta.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>Tożsamość VM jest niedostępna. Odśwież listę VM przed jej zatrzymaniem.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>Host nie ma przypiętego certyfikatu. Sparuj się z nim przed zatrzymaniem VM.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>Weryfikowanie wybranej VM przed wyłączeniem...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>Wybrana VM zniknęła, została zastąpiona lub nie można jej zweryfikować. Kolejne żądania zatrzymania nie zostaną wysłane. Odśwież listę VM.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Zaktualizuj Corvantis Host, aby obsługiwać zatrzymywanie VM z weryfikacją tożsamości.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>Oczekiwanie na wyłączenie systemu wybranej VM...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>Nie udało się zweryfikować stanu zasilania wybranej VM. Odśwież jej stan przed zatrzymaniem.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>Odpowiedź na wyłączenie została przerwana — sprawdzanie wybranej VM...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>Nie udało się zatrzymać VM: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>Nieoczekiwana odpowiedź hosta podczas zatrzymywania VM</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>Host nie potwierdził tożsamości wybranej VM. Odśwież jej stan przed ponowną próbą.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM zatrzymana. Jeśli GPU AMD był przekazany, powrót do aplikacji GPU hosta wymaga wyłączenia hosta, potwierdzenia odcięcia zasilania, sześciominutowej przerwy, a następnie uruchomienia Gaming/Bare Metal.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>Tożsamość hosta jest niedostępna. Odśwież hosta przed przygotowaniem VM.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>Tożsamość VM i gotowość GPU są niezweryfikowane. Odśwież listę VM; jeśli informacje o gotowości nadal są niedostępne, zaktualizuj Corvantis Host.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>Host nie ma przypiętego certyfikatu. Sparuj się z nim przed przygotowaniem VM.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>Sprawdzanie gotowości GPU dla VM...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>Host zwrócił nieprawidłową odpowiedź o gotowości VM.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>Tożsamość hosta się zmieniła lub raportowanie gotowości nie jest obsługiwane. Odśwież hosta i zaktualizuj Corvantis Host.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>Nie można zweryfikować gotowości GPU dla tej VM. Odśwież listę VM i sprawdź, czy Corvantis Host obsługuje gotowość dla poszczególnych VM.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>Oczekiwanie, aż host odświeży gotowość GPU tej VM...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>Wybrana VM została zastąpiona. Wybierz ją ponownie z odświeżonej listy aplikacji.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>Na tym hoście nie ma dostępnego fizycznego GPU. Uruchom tryb Gaming/Bare Metal za pomocą istniejących elementów sterowania zasilaniem, a następnie ponownie przygotuj VM.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Gotowy do połączenia — przekazywanie GPU aktywne</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>GPU nie jest przypisany do tej VM. Sprawdź, która VM go używa, przed przygotowaniem tej.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>VM zgłosiła błąd podczas przygotowywania GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>Przygotowywanie przekazywania GPU...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU przypisany — oczekiwanie na proxy połączenia gościa...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU przypisany — oczekiwanie na Corvantis Host w VM...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>Sprawdzanie własności GPU, ROM, oprogramowania układowego i zgodności komponentów pomocniczych VM...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>Uwierzytelnianie podczas wstępnej kontroli GPU nie powiodło się. Sprawdź zapisane dane logowania hosta.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>Nie udało się ukończyć wstępnej kontroli uruchomienia GPU. Sprawdź łączność z hostem i zainstaluj odpowiednie komponenty obsługi VM Corvantis Host.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>Host zwrócił nieprawidłową odpowiedź wstępnej kontroli GPU.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>Przygotowanie GPU zostało zablokowane przez hosta.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>Tożsamość VM/hosta zmieniła się podczas wstępnej kontroli GPU. Odśwież listę VM.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>Wstępna kontrola GPU zakończona pomyślnie. Ta działająca VM wymaga ponownego uruchomienia, aby podłączyć GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>Przygotowywanie przekazywania GPU i uruchamianie VM...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>Host rozłączył się podczas przygotowywania — oczekiwanie na gotowość VM...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>Zażądano przygotowania VM — oczekiwanie na przypisanie GPU i Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>Odpowiedź hosta była za duża.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>Nie udało się ukończyć wstępnej kontroli uruchomienia GPU: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>SPRAWDZANIE WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU NIEDOSTĘPNE</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU NIESPRAWDZONE</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Dołącz do naszej społeczności na Discordzie</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Dodaj komputer do gier</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Portal klienta</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Test połączenia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>Dodaj komputer</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Pomoc, konto i narzędzia</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Pomoc i wsparcie</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Portal klienta</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>Test szybkości Internetu</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Społeczność na Discordzie</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Transfery plików (oczekujące: %1)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Transfery plików</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Czy na pewno chcesz zakończyć?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client nie wykrył działającego sprzętowo akcelerowanego dekodera wideo. W tej konfiguracji wydajność strumieniowania może być znacznie obniżona.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Kliknij przycisk Pomoc, aby uzyskać więcej informacji o rozwiązaniu tego problemu.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Akceleracja sprzętowa nie działa w XWayland. Dalsza praca w XWayland może skutkować słabą wydajnością strumieniowania. Spróbuj uruchomić z QT_QPA_PLATFORM=wayland lub przełącz się na X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Kliknij przycisk Pomoc, aby uzyskać więcej informacji.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Ta wersja Corvantis Client nie jest zoptymalizowana dla Twojego komputera. Pobierz wersję „%1” Corvantis Client, aby uzyskać najlepszą wydajność strumieniowania.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client wykrył gamepady bez mapowania:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Kliknij przycisk Pomoc, aby dowiedzieć się, jak zmapować gamepady.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Transfery plików: oczekujące %1 — pokaż postęp</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>Transfery plików oczekują na przegląd — otwórz</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Transfery plików: wstrzymane lub przerwane %1 — wznów</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>Transfery plików ukończone — pokaż wyniki</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>Ten komputer nie jest już gotowy. Sprawdź Komputery do gier i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Transfery plików: nieudane %1 — zobacz dlaczego</translation>
    </message>
</context>
</TS>
