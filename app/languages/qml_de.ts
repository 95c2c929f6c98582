<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Gaming-PC hinzufügen</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Geben Sie diesem PC einen Namen (optional)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>Jeder großartige PC verdient einen Namen. Wie heißt Ihrer? (Ganz optional)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Name des Gaming-PCs (optional)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Geben Sie die IP-Adresse Ihres Host-PCs ein:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>Host-IP-Adresse</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Host-IP hinzufügen</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Melden Sie sich an, um Ihren Gaming-PC zu starten und zu koppeln</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Sofern Sie das Sitzungslimit nicht ändern, fährt Ihr Gaming-PC nach 2 Stunden automatisch herunter. Auf Ihrer Kontoseite können Sie das Limit auf bis zu 12 Stunden erhöhen.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Kontoseite öffnen</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Benutzername oder Kennung</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Passwort oder geheimes Token</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Dieselben Zugangsdaten für Corvantis Host verwenden</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Zugangsdaten für Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Benutzername für Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Passwort für Corvantis Host</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Zugangsdaten auf diesem Gerät speichern</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Starten und koppeln</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>Stattdessen Host-IP verwenden</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Zurück zur automatischen Kopplung</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Videodecoder</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatisch (empfohlen)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Software-Dekodierung erzwingen</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Hardware-Dekodierung erzwingen</translation>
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
        <translation>HDR aktivieren (experimentell)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Der Stream ist HDR-fähig, aber einige Spiele benötigen einen HDR-Monitor am Host-PC, um den HDR-Modus zu aktivieren.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>HDR-Streaming wird auf diesem PC nicht unterstützt.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>YUV 4:4:4 aktivieren (experimentell)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Gut zum Streamen des Desktops und textlastiger Spiele, für schnelle Spiele aber nicht empfohlen.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Bitrate-Grenze aufheben (experimentell)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Schaltet extrem hohe Video-Bitraten für Sunshine-Hosts frei. Nur über eine kabelgebundene Ethernet-LAN-Verbindung verwenden.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>PCs im lokalen Netzwerk automatisch finden (empfohlen)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Blockierte Verbindungen automatisch erkennen (empfohlen)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Leistungsstatistiken beim Streamen anzeigen</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Zeigt beim Streamen Leistungsdaten des Streams in Echtzeit an.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>Sie können sie beim Streamen jederzeit mit Ctrl+Alt+Shift+S oder Select+L1+R1+X ein- und ausblenden.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>Das Leistungs-Overlay wird auf Steam Link und Raspberry Pi nicht unterstützt.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Spiel fortsetzen</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>VM für GPU-Verbindung vorbereiten</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>Mit VM verbinden</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Direktstart</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Diese App sofort starten, wenn der Host ausgewählt wird, ohne das App-Raster anzuzeigen.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Spiel ausblenden</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Dieses Spiel im App-Raster ausblenden. Um ausgeblendete Spiele aufzurufen, klicken Sie mit der rechten Maustaste auf den Host und wählen Sie %1.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Alle Apps anzeigen</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>VM stoppen</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>VM erzwungen stoppen</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>Die ausgewählte VM ist nicht mehr verfügbar oder ihre Identität hat sich geändert. Aktualisieren Sie die VM-Liste und wählen Sie sie erneut aus.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>Es wird bereits ein VM-Vorgang ausgeführt.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Bereit zum Verbinden – GPU-Passthrough aktiv</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>VM-Status nicht verfügbar</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>GPU-Bereitschaft nicht geprüft</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU zugewiesen – warte auf Verbindung des Gastsystems</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>GPU-Vorbereitung erforderlich</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>VM ist nicht verbindungsbereit</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>Nicht verfügbar, solange GPU-Passthrough aktiv ist</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>Online und startbereit</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>VM wird gestartet</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>VM-Fehler</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>GPU-Bereitschaft nicht geprüft – zum Prüfen auswählen</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU zugewiesen – warte auf Corvantis Host und Verbindungsproxy</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM läuft ohne GPU-Passthrough – zum Vorbereiten auswählen</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>VM ist gestoppt; bei Auswahl wird die VM gestartet</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>Nicht verfügbar, solange eine VM die GPU belegt</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>Warte auf den VM-Vorgang</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>App läuft · Bereit zum Fortsetzen</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Startbereit</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Bereit zum Fortsetzen · GPU-Passthrough aktiv</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Bereit zum Verbinden · GPU-Passthrough aktiv</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU zugewiesen · Warte auf Gastsystem</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>VM ist gestoppt</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>Die ausgewählte App ist nicht mehr verfügbar. Bitte wählen Sie sie erneut aus.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Die laufende App hat sich geändert. Prüfen Sie die App-Liste, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>Die ausgewählte App hat sich geändert oder ist nicht mehr startbereit. Bitte wählen Sie sie erneut aus.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Dieser Computer scheint keine Anwendungen zu haben, oder einige Anwendungen sind ausgeblendet</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>ALLE APPS / EINSCHLIESSLICH AUSGEBLENDETER</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>IHRE APPS UND VIRTUELLEN MASCHINEN</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>%1 Einträge angezeigt</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Möchten Sie %1 wirklich beenden? Nicht gespeicherter Fortschritt geht verloren.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>App-Aktion nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>Diese App ist keine VM und kann nicht als VM gestartet werden.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM-Identität nicht verfügbar. Aktualisieren Sie die VM-Liste, bevor Sie sie stoppen.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>Der Neustartdialog kann nicht geöffnet werden. Bitte aktualisieren oder installieren Sie Corvantis Client neu.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Die Host-Adresse ist unbekannt. Aktualisieren Sie den Host und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>VM stoppen</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>VM erzwungen stoppen</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>GPU-Passthrough vorbereiten</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 läuft ohne die Passthrough-GPU. Beim Vorbereiten wird die VM neu gestartet, wodurch der Host-Stream unterbrochen werden kann. Speichern Sie zuerst Ihre Arbeit. Fortfahren?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>%1 erzwungen stoppen? Dadurch wird diese VM sofort ohne ordnungsgemäßes Herunterfahren ausgeschaltet, als würde man den Netzstecker ziehen. Nicht gespeicherte Arbeit geht verloren. Fortfahren?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>%1 stoppen? Nicht gespeicherte Arbeit in dieser VM kann verloren gehen.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>VM-Fehler</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>Keine gespeicherten Zugangsdaten</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>Für diesen Host sind keine Sunshine-Zugangsdaten gespeichert. Speichern Sie Benutzername und Passwort unter „Zugangsdaten verwalten“ in den Einstellungen und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Audioeinstellungen</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Audiokonfiguration</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>5.1-Surround-Sound</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>7.1-Surround-Sound</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Lautsprecher des Host-PCs beim Streamen stummschalten</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Laufende Spiele müssen neu gestartet werden, damit diese Einstellung wirksam wird</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Audiostream stummschalten, wenn Corvantis Client nicht das aktive Fenster ist</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Schaltet den Ton von Corvantis Client stumm, wenn Sie per Alt+Tab den Stream verlassen oder auf ein anderes Fenster klicken.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Automatische Kopplung</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Melden Sie sich an, um Ihren Gaming-PC zu starten und zu koppeln</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Benutzername oder Kennung</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Passwort oder geheimes Token</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Zugangsdaten für das nächste Mal speichern</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Starten und koppeln</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>Gaming-PC</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Fehler aufgetreten – siehe Meldung…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Bitte geben Sie Benutzername und Passwort ein.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Corvantis-Anmeldung wird wiederholt…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API-Authentifizierung (Online-Kontrollpanel)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis-Kopplungsdaten</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Authentifizierung zum Herunterfahren</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Zugangsdaten für %1 gespeichert</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>Gekoppelt, aber %1 konnte nicht gespeichert werden. Prüfen Sie die Einstellungen für die Speicherung der Zugangsdaten.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>Zeitüberschreitung beim Koppeln, während der Corvantis-Host noch startete. Bitte warten Sie einige Sekunden und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>Gaming-PC online – Kopplung läuft…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>Gekoppelt, aber die Zugangsdaten konnten nicht gespeichert werden. Versuchen Sie es über „Zugangsdaten verwalten“ erneut.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Corvantis-Zugangsdaten erforderlich – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Corvantis-Zugangsdaten erforderlich</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis-Benutzername</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis-Passwort</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Auflösung und FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>Dies sind feste manuelle Streaming-Werte. Erkannte Voreinstellungen zeigen die Pixelgröße jedes Monitors; sie folgen nicht dem Fenster. Verwenden Sie das Menü „Anzeigeeinrichtung“ des PCs für die automatische Anpassung auf dem Monitor, auf dem Sie einen Stream starten.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>Zu hohe Werte für Ihren PC oder Ihre Netzwerkverbindung können Verzögerungen, Ruckeln oder Fehler verursachen. Die Decoder-Unterstützung wird beim Streamstart auf dem ausgewählten Monitor geprüft.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Nativ: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Nativ (ohne Notch): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Benutzerdefiniert (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>Video-Bitrate:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Video-Bitrate: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Verringern Sie die Bitrate bei langsameren Verbindungen. Erhöhen Sie sie für eine bessere Bildqualität.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>Standard verwenden (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Der Vollbildmodus bietet in der Regel die beste Leistung, randloses Fenster funktioniert aber eventuell besser mit Funktionen wie macOS Spaces, Alt+Tab, Screenshot-Tools, Overlays usw.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Randloses Fenster</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Empfohlen)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Ohne V-Sync ist eine Render-Latenz unter einem Frame möglich, es kann aber sichtbares Tearing auftreten</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Frame-Pacing</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Frame-Pacing verringert Mikroruckler, indem zu früh eintreffende Frames verzögert werden</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Benutzerdefinierte Auflösungen werden von GeForce Experience nicht offiziell unterstützt, daher wird die Bildschirmauflösung des Hosts nicht eingestellt. Sie müssen sie im Spiel manuell einstellen.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Auflösungen, die Ihr Client- oder Host-PC nicht unterstützt, können Streaming-Fehler verursachen.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Benutzerdefinierte Auflösung eingeben:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Benutzerdefinierte Bildrate eingeben:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Web-Spiele spielen</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Mit Gaming-PC verbinden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>Diesen Gaming-PC hart herunterfahren (Bestätigung erforderlich).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Diese Benachrichtigung schließen.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>Noch %1 min %2 s</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>Startet im Hintergrund</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>Start von %1 wird vorbereitet…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>Dieser PC wurde entfernt. Wählen Sie einen PC, um erneut zu starten.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 ist verbindungsbereit. Beenden Sie Ihr Spiel, wann immer Sie möchten.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 ist nicht mehr online. Kehren Sie zu den Gaming-PCs zurück, um den Status zu prüfen.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 ist online, aber die Version des Streaming-Servers wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 startet – spielen Sie solange ein Web-Spiel.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>Geben Sie Ihr Einschaltkonto ein, um %1 zu starten.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 antwortet. Streaming-Dienst wird geprüft…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>Startüberwachung beendet. Prüfen Sie den PC-Status, bevor Sie sich verbinden.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>Hartes Herunterfahren von %1 wird vorbereitet…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>Der Streaming-Dienst ist noch nicht bereit. Prüfen Sie den PC und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Kamera aus.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>Die ausgewählte Kamera ist nicht verfügbar. Wählen Sie in den Einstellungen eine Kamera.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>Keine lokale Kamera gefunden.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Kamera wird gestartet…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>Diese Kamera bietet die gewählte Auflösung/Bildrate nicht an. Wählen Sie einen unterstützten Modus.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>Kamerazugriff fehlgeschlagen. Prüfen Sie die Berechtigungen und ob eine andere Anwendung die Kamera verwendet.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>Kamera getrennt oder Zugriff entzogen.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>Kamera nicht verfügbar. Aktivieren Sie das Kamera-Passthrough auf dem Linux-Host und verbinden Sie sich erneut.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>Dieser Host bietet den gewählten Kameramodus nicht an.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 Kameraübertragung wird umgeschaltet…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Kamera AN – %1x%2, bis zu %3 FPS · %4 – Ctrl+Alt+Shift+B: aus</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>Kameraaufnahme oder -upload kommt nicht mehr voran.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>Kamerasitzung konnte nicht konfiguriert werden.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Standardkamera</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>Die Kameraaufnahme entspricht nicht der gewählten Auflösung oder dem Format.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>Das Kamerabild überschreitet die Grenze des gewählten Modus.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>Kamerakodierung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Hardware-Kamerakodierung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Unerwartete Ausgabe des Kamera-Encoders.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>Komprimierte Kamera konnte nicht starten.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Kamera-Passthrough (Linux-Host)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Gespeicherte Kamera (zum Anzeigen aktualisieren)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Standardkamera</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Kameras aktualisieren</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>Drücken Sie während eines Streams Ctrl+Alt+Shift+B, um die Kamera ein- oder auszuschalten. Sie ist zu Beginn jeder Sitzung aus. Erfordert Qt 6.4+ Multimedia und eine eingerichtete virtuelle Kamera auf dem Linux-Host. Verwendet den H.264/H.265-Stream der Kamera, falls vorhanden, sonst Hardware-H.264 und zuletzt JPEG-Kompatibilität. Der Kamerastatus zeigt den gewählten Weg. Höhere Modi erfordern passende Kamerafähigkeiten und ausreichend Durchsatz bei Client, Host und Netzwerk.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Kameraauflösung und Bildrate</translation>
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
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>Der Host muss heruntergefahren werden, bevor diese App im Bare-Metal-Modus gestartet werden kann. Warten Sie nach dem Herunterfahren 6 Minuten, bevor Sie den Bare-Metal-Host wieder starten.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Spiel fortsetzen</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Spiel beenden</translation>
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
        <translation>Verbindung zu %1 fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>Computer %1 wurde nicht gekoppelt. Bitte öffnen Sie Corvantis Client und koppeln Sie ihn, bevor Sie die Spieleliste abrufen.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Verbindung zum PC wird hergestellt...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Kopplung... Bitte geben Sie „%1“ auf %2 ein.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Kopplung erfolgreich abgeschlossen</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 ist bereits gekoppelt</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%1, der PC unter %2, wurde als eigener PC gekoppelt: Er ist ein anderer PC als %3, der unverändert gelassen wurde. Falls es %3 nicht mehr gibt, löschen Sie ihn in Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Verbindung zum PC wird hergestellt...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>App wird beendet...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>Anwendung %1 nicht gefunden</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Verbindung zum PC wird hergestellt...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>App-Liste wird geladen...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Möchten Sie %1 wirklich beenden? Nicht gespeicherter Fortschritt geht verloren.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>Computer %1 wurde nicht gekoppelt. Bitte öffnen Sie Corvantis Client und koppeln Sie ihn, bevor Sie streamen.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Beenden der App fehlgeschlagen, Grund: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>Die Identität von %1 hat sich geändert: Er legt nicht mehr das Zertifikat vor, mit dem er gekoppelt wurde. Falls er neu installiert wurde, koppeln Sie ihn erneut mit &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; und geben Sie diese PIN am Host ein; andernfalls löschen Sie ihn in Corvantis Client.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 antwortet nicht unter %2: Der PC dort ist %3, ein anderer PC Ihrer Liste. Falls es %1 nicht mehr gibt, löschen Sie ihn in Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 antwortet jetzt unter einer Kennung, mit der dieser Client die über ihn gespeicherten Daten nicht benennen kann; sein Eintrag wurde daher unverändert gelassen.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>Der PC unter %1 antwortet mit der Identität von %2, einem anderen PC Ihrer Liste; er wurde daher nicht hinzugefügt und %2 wurde unverändert gelassen. Jeder PC braucht eine eigene Identität: Prüfen Sie die Host-Software auf dem PC unter %1 und koppeln Sie ihn dann erneut.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 antwortet jetzt mit der Identität von %2, einem anderen PC Ihrer Liste; beide Einträge wurden daher unverändert gelassen. Jeder PC braucht eine eigene Identität: Prüfen Sie die Host-Software auf %1 und koppeln Sie ihn dann erneut.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>Der PC unter %1 antwortet mit der Identität von %2, ist aber ein anderer PC; daher wurde nichts gekoppelt und %2 wurde unverändert gelassen. Jeder PC braucht eine eigene Identität: Prüfen Sie die Host-Software auf dem PC unter %1 und koppeln Sie ihn dann erneut.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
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
        <translation>Gekoppelt</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Nicht gekoppelt</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Aktive Adresse: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Lokale Adresse: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Entfernte Adresse: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>IPv6-Adresse: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Manuelle Adresse: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>MAC-Adresse: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Kopplungsstatus: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID des laufenden Spiels: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>HTTPS-Port: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>Herunterfahren des Systems konnte nicht eingeleitet werden.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Ungültige PC-Auswahl.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>Dieser PC ist derzeit offline.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>Das Herunterfahren des Hosts wird für diesen PC nicht unterstützt.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>Für diesen PC ist keine erreichbare Adresse verfügbar.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Host-Zertifikat fehlt. Koppeln Sie zuerst diesen PC und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>Zum Herunterfahren des Hosts sind gespeicherte Sunshine-Zugangsdaten für diesen PC erforderlich. Speichern Sie sie über „Zugangsdaten verwalten“ und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>Das Herunterfahren wurde nicht bestätigt: %1 hat nicht geantwortet. Der PC ist möglicherweise bereits aus oder von diesem Netzwerk aus nicht erreichbar.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identität geändert</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Identitätskonflikt</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Geben Sie eine ganze Zahl von %1 bis %2 ein.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Möchten Sie „%1“ wirklich entfernen?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>Dieser PC ist unter %1 erreichbar (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>Dieser PC ist nicht mehr verfügbar. Brechen Sie ab und wählen Sie ihn erneut aus.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Wählen Sie die Anzeigeeinrichtung für dieses Client-Gerät und diesen PC. Die automatische Anpassung verwendet den Bildschirm, auf dem Sie den Stream starten, mit 60 Hz / 60 FPS. Sie wird vor jedem Stream erneut geprüft, nie während Sie spielen.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>Dies ist eine VM-Anwendung über einen Proxy. Um ihre Anzeige automatisch anzupassen, koppeln Sie den eigenen Host-Eintrag der VM und verwenden Sie dort die Anzeigeeinrichtung. Die Anzeige des physischen Gaming-PCs wird nicht geändert. Stellen Sie für diese Verbindung die Gastanzeige und die Client-Auflösung manuell ein.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>Für den aktuellen Monitor konnte kein nativer Pixelmodus ermittelt werden. Prüfen Sie die Bildschirmverbindung und versuchen Sie „Automatisch“ erneut, oder wählen Sie „Manuell“.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>Bei manueller Einrichtung bleiben Auflösung und FPS aus Ihren Client-Einstellungen erhalten. Öffnen Sie auf dem Host die Anzeigeeinstellungen des Betriebssystems, wählen Sie die Streaming-Anzeige (unter Windows das VDD) und stellen Sie dieselbe Auflösung ein. Beginnen Sie mit 60 Hz und 60 FPS. Sie können dies später im Menü „Anzeigeeinrichtung“ des PCs ändern.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>Ihre manuellen Streaming-Einstellungen werden verwendet.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>Ausgewählter PC wird geprüft, bevor %1 × %2 mit 60 Hz angewendet wird…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>Der Host unterstützt die Auflösung %1 × %2 Ihres Bildschirms mit 60 Hz nicht. Wählen Sie unten eine unterstützte Auflösung (nächstes Seitenverhältnis zuerst) oder stellen Sie beide Seiten manuell in den Anzeigeeinstellungen und Client-Einstellungen ein.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>Client und Host auf %1 × %2 mit 60 Hz / 60 FPS abgestimmt.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>Der Client-Monitor hat sich geändert, während die Host-Anfrage lief. Der Host-Modus wurde möglicherweise bereits geändert. Prüfen Sie ihn oder versuchen Sie „Automatisch“ für den oben angezeigten Monitor erneut.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>Der Client-Monitor hat sich geändert. Die automatische Anpassung verwendet den oben angezeigten Monitor; versuchen Sie es erneut, um dessen unterstützte Modi zu prüfen.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>Eine gekoppelte Host-Verbindung mit geprüftem Zertifikat ist erforderlich. Koppeln Sie diesen PC, bevor Sie die automatische Anpassung verwenden.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>Anzeigemodus des Hosts wird angewendet und überprüft…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>Unterstützte Modi der ausgewählten Host-Anzeige werden geprüft…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>Die Anzeigeänderung wurde nicht bestätigt. Sie wurde möglicherweise bereits angewendet. Prüfen Sie die Anzeigeeinstellungen des Hosts, bevor Sie es erneut versuchen, oder fahren Sie mit manuellen Client-Einstellungen fort.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Dieser Host hat keine geprüfte Liste der Anzeigemodi geliefert. Aktualisieren Sie auf einen Host mit Unterstützung für Anzeigeanpassung oder richten Sie manuell ein: Wählen Sie in den Anzeigeeinstellungen des Hosts die Streaming-Anzeige und stellen Sie in den Client-Einstellungen dieselbe Auflösung und 60 FPS ein.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Dieser Host hat keine kompatible Liste der Anzeigemodi geliefert. Aktualisieren Sie den Host auf eine Version mit Unterstützung für Anzeigeanpassung oder richten Sie manuell ein: Wählen Sie in den Anzeigeeinstellungen des Hosts die Streaming-Anzeige und stellen Sie in den Client-Einstellungen dieselbe Auflösung und 60 FPS ein.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>Die Anzeigeantwort passte nicht zum ausgewählten Host. Es wird kein Stream automatisch gestartet.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>Der Host konnte diese Anzeige nicht anpassen. Richten Sie manuell ein oder versuchen Sie es erneut, wenn er nicht beschäftigt ist.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>Die automatische Anzeigesteuerung ist nicht verfügbar. Stellen Sie die Host-Anzeige und die Client-Auflösung manuell ein.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>Der Host hat unvollständige Angaben zur Anzeigeidentität geliefert. Richten Sie manuell ein.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>Der Host hat die angeforderte Auflösung und Bildwiederholrate nicht bestätigt. Prüfen Sie seine Anzeigeeinstellungen manuell.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>Der Host hat eine ungültige Modusliste geliefert.</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2 mit 60 Hz</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>Anzeigeeinrichtung</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>Monitor %1: %2 × %3 native Pixel. Automatischer Standard: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>Monitor %1: nativer Pixelmodus nicht verfügbar. Richten Sie manuell ein oder versuchen Sie es nach Prüfen der Bildschirmverbindung erneut.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Für diesen Bildschirm und PC merken</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>Die Host-Anzeige kann kurz schwarz werden. Ein Abbruch jetzt kann eine bereits vom Host übernommene Modusänderung nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Automatische Anpassung (empfohlen)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Manuelle Einrichtung</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>Gewählte unterstützte Auflösung verwenden</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Manuelle Einstellungen für diesen PC verwenden</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Automatische Anpassung erneut versuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>Lokaler Download-Status kann nicht gelöscht werden; stellen Sie zuerst den Zugriff auf das Ziel wieder her.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>Gespeicherter Übertragungsverlauf kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Grenze der Übertragungswarteschlange</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>Kein inaktiver Verlauf zum Löschen. Laufende und wartende Übertragungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>Löschabsicht für den Verlauf kann nicht gespeichert werden. Stellen Sie vor dem Löschen den Speicherzugriff des Clients wieder her.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>%1 inaktive Einträge gelöscht. Laufende und wartende Übertragungen werden fortgesetzt; abgeschlossene Dateien bleiben erhalten.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>Prüfung: %1 neue Dateien, %2 Kopien (beide behalten), %3 übersprungen, %4 ersetzt, %5 Ordner.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>Host-Identität oder Kopplung hat sich geändert. Wählen Sie den gewünschten Host erneut aus.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Client geschlossen. Beibehaltene Host-Sitzungen laufen automatisch ab.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Grenze der Übertragungswarteschlange erreicht. Löschen Sie abgeschlossene Einträge, bevor Sie weitere hinzufügen.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>Der ausgewählte Host ist nicht verfügbar oder nicht mehr gekoppelt.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>Der ausgewählte Host hat sich während der Freigabe des Dateizugriffs geändert. Wählen Sie ihn erneut aus.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Dateiauswahl</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>Host nicht verfügbar oder nicht gekoppelt.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>Freigegebener Host-Ordner wird gelesen…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>Host-Identität hat sich geändert; vor dem Herunterladen aktualisieren.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Wählen Sie einen vorhandenen lokalen Zielordner.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 Einträge. %2 nicht unterstützte Einträge ausgelassen.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>Eine Seite mit Einträgen wird angezeigt; mit „Weiter“ fortfahren.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>Host-Identität hat sich während der Ordnerauswahl geändert.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>Ordner ist unvollständig oder überschreitet Grenzen; wählen Sie unterstützte Dateien einzeln aus.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Ungültiges oder nicht portables Ordnermanifest des Hosts.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>Vollständiger Download-Plan kann nicht gespeichert werden. Stellen Sie den Speicher wieder her und starten Sie den Client neu.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Ordner-Downloads in Warteschlange.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>Warte auf Abbruch beibehaltener Host-Daten…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Lokal abgebrochen. Unbestätigte Host-Sitzungen laufen automatisch ab.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>Vor dem Upload pausiert.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>Ausstehender Abbruch wird wiederholt…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>Warte auf Fortsetzen…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>Fortsetzen nicht möglich: Host ist nicht verfügbar oder die Kopplung hat sich geändert.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>Host-Identität hat sich geändert; Host-Dateien aktualisieren.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>Wiederholen nicht möglich: Host ist nicht verfügbar oder die Kopplung hat sich geändert. Wählen Sie den gewünschten Host erneut aus.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>Quellort aktualisiert. Beim Fortsetzen wird der ursprüngliche Inhalt überprüft.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>Ordnerzugriff aktualisiert. Beim Fortsetzen werden bereits begonnene Dateien überprüft.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>Zielzugriff aktualisiert. Beim Fortsetzen werden ursprünglicher Zwischenbereich, Verzeichnisbesitz und Inhalt geprüft, bevor es weitergeht.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>Wiederherstellungsstatus der Übertragung kann nicht gespeichert werden. Stellen Sie lokalen Speicher und Berechtigungen wieder her und starten Sie den Client neu.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>Verzeichnis für den Übertragungsverlauf kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>Übertragungsverlauf kann nicht gesperrt werden; möglicherweise verwendet ihn ein anderer Client.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>Sperre des Übertragungsverlaufs kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>Ausstehende Verlaufsbereinigung kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Ungültige ausstehende Verlaufsbereinigung; bewahren Sie ihre Wiederherstellungsdaten auf.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Ungültige Identität der gelöschten Übertragung.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>Ordnerplan kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Ungültiger gespeicherter Ordnerplan.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Ungültige Identität des Ordnerplans.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>Ordnerplan kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>Wiederhergestellter Ordnerplan kann nicht übernommen werden.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>Gespeicherte Übertragungswarteschlange überschreitet ihre Grenze.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>Der Abbruch wurde unterbrochen. Fortsetzen wiederholt den Abbruch, nicht den Upload.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>Ob der vorherige Upload abgeschlossen wurde, ist unbekannt. Prüfen Sie das Ziel, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Übertragung wiederhergestellt. Setzen Sie fort, um Host- und Quellzugriff zu prüfen.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>Ordner enthält nicht unterstützte oder reservierte Dateinamen.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>Ordner mit Verknüpfungen oder Spezialdateien werden nicht unterstützt.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>Ordner überschreitet die Grenze von 4096 Elementen, 32 Ebenen oder der Pfadlänge.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Grenze der Übertragungswarteschlange erreicht.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>Vollständiger Ordnerplan kann nicht gespeichert werden. Es wurden keine Ordnerdaten gesendet.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>Speichern des Ordnerplans kann nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>Dieser Ordner ist zu groß, um ihn auf einmal zu übertragen: Seine %1 Einträge belegen mehr als die %2 MiB, die der Client für einen Ordner festhalten kann. Übertragen Sie seine Unterordner einzeln.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>Eine Übertragung ist zu groß zum Speichern und wird nach einem Neustart nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Einige gespeicherte Übertragungen konnten nicht gelesen werden und werden nicht angezeigt.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Geprüfter lokaler Abschluss wiederhergestellt.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Download abgebrochen.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Lokaler Ordner erstellt.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>Vorhandene lokale Datei übersprungen.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>Unveränderlicher Download-Snapshot auf dem Host wird vorbereitet…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>Heruntergeladen und Prüfsumme verifiziert.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>Download-Snapshot ist abgelaufen oder wurde freigegeben. Aktualisieren Sie die Host-Dateien und wählen Sie einen neuen Download.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>Identität des Download-Snapshots hat sich geändert.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Ungültiger Download-Block.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>Geprüfter Snapshot wird empfangen…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>Download bereits abgeschlossen und verifiziert.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Client geschlossen. Beibehaltene Host-Sitzungen laufen automatisch ab.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Wird hochgeladen…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>Upload auf einen älteren Host; Speicherprüfung nicht verfügbar.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>Host speichert und überprüft die Datei…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>Zeitüberschreitung der Übertragung ohne Netzwerkfortschritt.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>Host-Zertifikat hat sich geändert. Prüfen Sie den Host und koppeln Sie erneut.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>Antwort des Hosts ist zu groß.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>Pausiert. Beim Fortsetzen wird der vom Host empfangene Offset geprüft.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Lokal abgebrochen; der Abbruch auf dem Host konnte nicht überprüft werden.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Lokal gestoppt; der Abbruch auf dem Host konnte nicht überprüft werden. Beibehaltene Daten laufen ab.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>Abgebrochen. Der Host hat diese Datei möglicherweise bereits gespeichert; prüfen Sie dies vor einem erneuten Versuch.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>Die gepinnte Host-Verbindung konnte nicht hergestellt werden. Prüfen Sie Verbindung und Kopplung.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>Wiederherstellungsstatus der Übertragung kann nicht gespeichert werden. Stellen Sie den lokalen Speicher wieder her und starten Sie den Client vor dem Fortsetzen neu.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Lokal abgebrochen. Unbestätigte Host-Daten laufen ab.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>Datei überschreitet den exakten Bytezählerbereich des Protokolls.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>Beibehaltene Host-Übertragung wird geprüft…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>Der ausgewählte Ordner kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>Die ausgewählte reguläre Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>Upload-Einstellungen des Hosts werden geprüft…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>Ordner-Uploads erfordern einen aktualisierten Host.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>Der Host unterstützt diese Übertragungssitzung nicht mehr. Prüfen Sie das Ziel, bevor Sie neu beginnen.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Vom Host festgelegter Ordner (älterer Host)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>Dateiprüfsumme wird vorbereitet…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>Host hat die Anfrage abgelehnt (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>Upload fehlgeschlagen (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>Host hat keine gültigen Upload-Einstellungen geliefert. Prüfen Sie die Kopplung und aktualisieren Sie den Host.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>Dateiübertragung ist auf dem Host deaktiviert. Aktivieren Sie sie in der Web-Oberfläche und starten Sie neu.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>Datei überschreitet die Upload-Größengrenze des Hosts (%1 MiB).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>Upload-Prüfung und Konfliktsteuerung erfordern einen aktualisierten Host.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Ungültige Blockgröße des Hosts.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>Lesen der Quelldatei fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>Die Quelldatei ist während der Upload-Vorbereitung gewachsen.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>Die Quelldatei hat sich während der Upload-Vorbereitung geändert. Speichern Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>Quellinhalt hat sich geändert. Stellen Sie die Originaldatei wieder her, um fortzusetzen, oder brechen Sie diese Übertragung ab und wählen Sie die Datei erneut aus.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>Prüfung: %1. Wartet auf Ihre Freigabe.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>Upload kann nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>Übertragungssitzung abgelaufen oder Host neu gestartet. Prüfen Sie das Ziel, bevor Sie es als neuen Upload erneut versuchen.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Ungültige Antwort der Übertragungssitzung. Setzen Sie fort, um den Host-Status zu prüfen.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>Ordner-Metadaten des Hosts passten nicht zum ausgewählten Element.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>Übertragungs-Metadaten des Hosts passten nicht zur Quelle. Es wurden keine weiteren Daten gesendet.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>Abgebrochen; der Host hat den unvollständigen Upload entfernt.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>Vorhandene Datei übersprungen; nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>Host hat keinen gespeicherten Dateinamen geliefert.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>Ordner auf dem Host erstellt und erfasst.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Hochgeladen und Prüfsumme verifiziert. Abschlussbestätigung des Hosts erhalten.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>Host-Übertragung ist %1. Erneut versuchen startet einen neuen Upload.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>Unerwarteter Sitzungsstatus des Hosts. Setzen Sie fort, um den Status zu prüfen.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Ungültiger Übertragungs-Offset des Hosts.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>Host hat den vollständigen Block nicht bestätigt. Setzen Sie fort, um den Status zu prüfen.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Stellen Sie vor dem Fortsetzen die ursprüngliche Quelldatei wieder her.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>Ursprüngliche Quelle wird vor dem Fortsetzen überprüft…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Lokal gestoppt; der Abbruch auf dem Host wurde nicht bestätigt. Die beibehaltene Sitzung läuft ab.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Übertragung unterbrochen: %1. Beim Fortsetzen wird zuerst der Host-Status geprüft.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>Quelle hat sich geändert oder ist nicht mehr lesbar. Stellen Sie vor dem Fortsetzen die Originaldatei wieder her.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>Quelldatei kann nicht gelesen werden. Stellen Sie vor dem Fortsetzen den Zugriff wieder her.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>Host hat den Upload abgelehnt.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>Host hat keinen vollständigen Upload bestätigt. Prüfen Sie das Ziel, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>Prüfsumme des Hosts stimmt nicht überein. Prüfen Sie Ziel und Quelle, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Hochgeladen und Prüfsumme verifiziert.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Hochgeladen. Ein älterer Host überprüft gespeicherte Inhalte nicht; aktualisieren Sie den Host für die Überprüfung.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> Der Host hat die Datei möglicherweise bereits gespeichert; prüfen Sie dies vor einem erneuten Versuch.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>die Antwort des Hosts war ungültig</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>Dieser Host bietet keine Dateiübertragung an. Dafür braucht er Corvantis Host mit in der Web-Oberfläche aktivierter Dateiübertragung.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>der Host hat keinen Grund angegeben</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Web-Spiele</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Spielen Sie hier einfache Spiele, während Ihr PC startet oder die GPU-Wiederherstellung abschließt.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>Web-Spiele sind nicht verfügbar</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>Ihr nächstes Spiel wird gesucht</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>Spielebibliothek wird geladen…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>WEB-SPIEL</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Spiel spielen</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>Läuft auf diesem Gerät</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>Der Web-Renderer wurde beendet. Öffnen Sie das Spiel erneut, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Spielen Sie ein Spiel, während Sie warten</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>Dieses Spiel hat eine ungültige oder fehlende Adresse.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Web-Engine nicht installiert. Installationsart wählen:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Dieser Build von Corvantis Client enthält keine Spielunterstützung.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Wird installiert...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Über die Paketverwaltung installieren</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>Wird installiert... (eventuell wird ein Passwort abgefragt)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Laufzeit herunterladen (automatisch)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>Laufzeit für die Spielunterstützung wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>%1 Spiel(e) verfügbar</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Spiel schließen</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>Dieses Spiel konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>Spiel wird geladen…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>Dieses Spiel konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Zurück zu den Spielen</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Gamepad-Zuordnung</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Gamepad-Einstellungen</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Gamepad-Tasten A/B und X/Y vertauschen</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Schaltet Gamepads auf eine Tastenbelegung im Nintendo-Stil um</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Gamepad 1 immer als verbunden melden</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Hält ein einzelnes Gamepad immer mit dem Host verbunden, auch wenn an diesem PC tatsächlich kein Gamepad angeschlossen ist.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Aktivieren Sie diese Option nur, wenn Sie ein Spiel streamen, das nach dem Start verbundene Gamepads nicht unterstützt.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>Maussteuerung mit Gamepads durch Halten der &apos;Start&apos;-Taste aktivieren</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Gamepad-Eingaben verarbeiten, wenn Corvantis Client im Hintergrund ist</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Ermöglicht Corvantis Client, Gamepad-Eingaben zu erfassen, auch wenn es nicht das fokussierte Fenster ist</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Joysticks und Lenkräder weiterleiten (Vorschau)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Standard-Force-Feedback für Joystick/Lenkrad</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Getrennte Schieberegler-Pedale auf Bremse und Gas abbilden</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>Für DirectInput-Pedalachsen Slider 0/1: bildet Slider 0 auf Linux ABS_BRAKE und Slider 1 auf Linux ABS_GAS ab. Aktivieren, wenn getrennte PXN-Pedale als Schieberegler erscheinen. Starten Sie nach der Änderung einen neuen Stream.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>Erfordert den passenden Linux-Host. Gilt ab dem nächsten Stream. Belegen Sie Achsen und Tasten im Spiel. Die Hardware-Kompatibilität wird noch getestet. Die Diagnose unten enthält die letzte Stream-Probe.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Joystick- und Lenkraddiagnose</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>Gerätediagnose exportieren</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Web-Spiele</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Wählen Sie ein schnelles Spiel – Ihr PC startet im Hintergrund weiter.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>GPU-intensive Demo</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>Diese WebGL/WebGPU-Demo läuft auf der GPU dieses Computers. Sie erfordert unter Umständen eine High-End-GPU und läuft auf Ihrem lokalen Gerät möglicherweise schlecht – oder gar nicht.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>Für das beste Erlebnis installieren Sie Corvantis Client auf Ihrem Gaming-PC, starten das Web-Spiel dort und streamen den Gaming-PC auf dieses Gerät.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Auf diesem Gerät fortfahren</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>Diesen Gaming-PC hart herunterfahren?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>PC hart herunterfahren</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>Dieser Eintrag ist kein direkter Bare-Metal-PC mit Energiesteuerung durch den Anbieter. Es wurde kein Befehl gesendet.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>Der ausgewählte PC wurde entfernt oder seine Energiesteuerungsdaten haben sich geändert. Es wurde kein Befehl gesendet.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>PC: %1
Adresse: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>Hartes Herunterfahren trennt sofort die Stromversorgung des gesamten Bare-Metal-Gaming-PCs, einschließlich laufender VMs. Nicht gespeicherte Arbeit geht verloren, und Dateisystem oder Betriebssystem können beschädigt werden.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>Verwenden Sie nach Möglichkeit das normale „PC herunterfahren“. Hartes Herunterfahren kann nötig sein, wenn der Start hängt, bevor das Betriebssystem vollständig geladen ist.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>Geben Sie das Kontrollpanel-Konto dieses PCs ein, um das bestätigte harte Herunterfahren zu senden. Es sind dieselben Zugangsdaten wie zum Starten des Gaming-PCs.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>Hartes Herunterfahren wird gesendet… Warte auf die Bestätigung des Anbieters.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>Authentifizierung und Prüfung des ausgewählten Bare-Metal-PCs…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Kontrollpanel-Benutzername</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Kontrollpanel-Passwort</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Hart herunterfahren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Weiter starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>Ungültiger PC oder ungültige sichere Energiesteuerungsadresse. Es wurde kein Befehl gesendet.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Hartes Herunterfahren abgebrochen. Es wurde kein Befehl gesendet. Der PC startet möglicherweise noch.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>Die Antwort der Energiesteuerung war zu groß. Prüfen Sie den Energiestatus des PCs im Kontrollpanel.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>Netzwerk- oder TLS-Fehler</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>Hartes Herunterfahren wurde nicht bestätigt (%1). Der PC fährt möglicherweise trotzdem herunter. Prüfen Sie das Kontrollpanel, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Anmeldung bei der Energiesteuerung fehlgeschlagen (%1). Prüfen Sie Ihre Kontrollpanel-Zugangsdaten. Es wurde kein Befehl gesendet.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>Anmeldung bei der Energiesteuerung wurde nicht akzeptiert. Es wurde kein Befehl gesendet.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>Dieses Konto hat nicht genau einen Bare-Metal-PC mit der ausgewählten Adresse und System-ID ergeben. Es wurde kein Befehl gesendet. Prüfen Sie die öffentliche Adresse des PCs und das Kontrollpanel-Konto.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>Anfrage zum harten Herunterfahren angenommen. Das bestätigt nicht, dass der PC aus ist. Prüfen Sie das Kontrollpanel, bevor Sie ihn wieder starten.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>Der Anbieter hat das harte Herunterfahren nicht bestätigt. Prüfen Sie den Energiestatus des PCs im Kontrollpanel, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>Keine Bestätigung erhalten. Der PC fährt möglicherweise trotzdem herunter. Prüfen Sie das Kontrollpanel, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>Zeitüberschreitung bei der Authentifizierung der Energiesteuerung. Es wurde kein Befehl zum harten Herunterfahren gesendet.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Web-Spiele</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> ist online – klicken Sie auf den PC, um sich zu verbinden</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Host-Einstellungen</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Spieleinstellungen für Streaming optimieren</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>App auf dem Host-PC nach Streamende beenden</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Dadurch wird die gestreamte App bzw. das Spiel geschlossen, wenn Sie den Stream beenden. Nicht gespeicherter Fortschritt geht verloren!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>PC herunterfahren</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>%1 herunterfahren? Dadurch wird jeder aktive Stream auf diesem PC beendet.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>Diesen PC herunterfahren? Dadurch wird jeder aktive Stream beendet.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>Anfrage zum Herunterfahren wird an %1 gesendet…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>Anfrage zum Herunterfahren wird gesendet…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>Wird heruntergefahren</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Herunterfahren angefordert</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Befehl zum Herunterfahren angenommen.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Herunterfahren nicht bestätigt</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>Herunterfahren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Herunterfahren des Systems konnte nicht eingeleitet werden.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>Kein kürzlich aktiver Host zum Herunterfahren verfügbar</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>Herunterfahren des Hosts wird für die aktive Sitzung nicht unterstützt</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>Zum Herunterfahren des Hosts sind gespeicherte Sunshine-Zugangsdaten für diesen PC erforderlich. Speichern Sie sie in den Host-Einstellungen und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Sunshine-Zugangsdaten konnten nicht gespeichert werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Befehl zum Herunterfahren angenommen. Wird in 3 Sekunden geschlossen...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>Herunterfahren des Systems konnte nicht eingeleitet werden. Prüfen Sie die Berechtigungen auf dem Host und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Host herunterfahren</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>Weiterlaufen lassen</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Corvantis beenden</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Sie sind mit %1 (%2) verbunden. Möchten Sie den Host herunterfahren, bevor Sie Corvantis beenden?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Sie sind mit %1 verbunden. Möchten Sie den Host herunterfahren, bevor Sie Corvantis beenden?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Sie sind mit einem %1-Host verbunden. Möchten Sie den Host herunterfahren, bevor Sie Corvantis beenden?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Möchten Sie den Host herunterfahren, bevor Sie Corvantis beenden?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Bitte geben Sie Benutzername und Passwort ein.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Wenn der Host weiterläuft, laufen Sitzungszeit und Abrechnung weiter, bis er heruntergefahren wird.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>Anfrage zum Herunterfahren wird gesendet...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Zugangsdaten aktualisieren</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>Die Sunshine-Zugangsdaten wurden für dieses Herunterfahren verwendet, konnten aber nicht für das nächste Mal gespeichert werden.</translation>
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
        <translation>Eingabeeinstellungen</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Native Host-Zwischenablage für Ctrl+Alt+Shift+V verwenden</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Empfohlen für Desktopanwendungen. Ältere Hosts verwenden die klassische Texteingabe. Deaktivieren Sie diese Option, um auf einem neueren Host ausdrücklich die klassische Texteingabe zu verwenden.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Einfügeaktion auf dem Host</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (Terminals)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Maus für Remote-Desktop statt für Spiele optimieren</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Ermöglicht eine nahtlose Maussteuerung, ohne den Mauszeiger des Clients einzufangen. Ideal für die Remote-Desktop-Nutzung, funktioniert aber in den meisten Spielen nicht.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Sie können dies beim Streamen mit Ctrl+Alt+Shift+M umschalten.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>HINWEIS: Aufgrund eines Fehlers in GeForce Experience funktioniert diese Option möglicherweise nicht richtig, wenn Ihr Host-PC mehrere Monitore hat.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>System-Tastenkürzel erfassen</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Ermöglicht das Erfassen systemweiter Tastenkürzel wie Alt+Tab, die beim Streamen normalerweise vom Betriebssystem des Clients verarbeitet würden.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>HINWEIS: Bestimmte Tastenkürzel wie Ctrl+Alt+Del unter Windows können von keiner Anwendung abgefangen werden, auch nicht von Corvantis Client.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>im Vollbild</translation>
    </message>
    <message>
        <source>always</source>
        <translation>immer</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Touchscreen als virtuelles Trackpad verwenden</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Wenn aktiviert, verhält sich der Touchscreen wie ein Trackpad. Wenn deaktiviert, steuert der Touchscreen den Mauszeiger direkt.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Linke und rechte Maustaste vertauschen</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Scrollrichtung der Maus umkehren</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Oberflächeneinstellungen</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Oberflächendesign</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Starten Sie Corvantis Client neu, um das gewählte Design anzuwenden.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>„Klassisch“ ist die ursprüngliche Oberfläche. „Modern“ verwendet das Dashboard in Marineblau und Mint. Designänderungen werden nach einem Neustart wirksam.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>Anzeigemodus der Oberfläche</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximiert</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Warnungen zur Verbindungsqualität anzeigen</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Kopplung mit Zugangsdaten beim Klick auf einen PC anbieten</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>Wenn aktiviert, öffnet ein Klick auf einen nicht gekoppelten PC einen Dialog zur Wahl zwischen PIN und Benutzername/Passwort.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Konfigurationswarnungen anzeigen</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Discord Rich Presence-Integration</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Zeigt in Ihrem Discord-Status den Namen des gestreamten Spiels an.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Bildschirm beim Streamen aktiv halten</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Verhindert, dass beim Streamen der Bildschirmschoner startet oder der Bildschirm in den Ruhezustand wechselt.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Lokales Verschlüsselungspasswort festlegen</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>Erstellen Sie ein lokales Verschlüsselungspasswort, um API-Zugangsdaten sicher auf diesem Gerät zu speichern. Dies ist nicht Ihr Kontopasswort.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Verschlüsselungspasswort eingeben</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Verschlüsselungspasswort bestätigen</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Auf diesem Gerät merken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>Verzeichnis existiert nicht: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>Anmelden und verbinden…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Zugangsdaten verwalten – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Zugangsdaten verwalten</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>Benutzername und Passwort sind erforderlich.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Host-Kennung fehlt.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>Zum Speichern der Zugangsdaten ist das Verschlüsselungspasswort erforderlich.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>Zugangsdaten konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>Zugangsdaten konnten nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>API-Authentifizierung (Online-Kontrollpanel)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Corvantis-Kopplungsdaten</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Authentifizierung zum Herunterfahren</translation>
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
        <translation> (fehlt)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Mikrofon (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Mikrofon aktivieren (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>Gilt für alle Hosts.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Mikrofontest beenden</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Mikrofon testen</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>Mikrofontest konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Erweiterte Mikrofoneinstellungen</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus gestartet.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobus nicht gefunden. Installieren Sie es oder legen Sie es neben Corvantis Client ab.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>Computer startet – noch %1 min %2 s</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>Virtuelle Maschine vorbereiten</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>Desktop wird wiederhergestellt</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>Ihre virtuelle Maschine braucht exklusiven Zugriff auf die Grafikkarte. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>Die Grafikkarte wird an den Desktop zurückgegeben. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>Der Computer wird neu gestartet — das dauert etwa %1 Minuten.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>Neustart von %1 wird vorbereitet...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Neustart angenommen — Ihre App startet automatisch</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>Neustart wird vorbereitet...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>Computer startet — Ihre App startet automatisch</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Neustart abgeschlossen — Computer startet jetzt</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>Grafikmodus wird gewechselt — noch %1 min %2 s</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>Der Computer startet jetzt. Sobald er wieder online ist, startet Ihre App automatisch.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>Der Computer ist ausgeschaltet und kühlt ab. Bitte lassen Sie dieses Fenster offen — Ihr Spiel startet automatisch.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>Neustart abbrechen?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>Der Computer ist bereits ausgeschaltet. Wenn Sie jetzt abbrechen, müssen Sie den Computer von Hand neu starten. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>Neustart abbrechen</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>Keine aktiven Übertragungen</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 ausstehend</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Wartet auf Prüfung</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 pausiert oder unterbrochen</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Letzte Aktivität</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Übertragungen</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>Fortschritt anzeigen  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Übertragungen anzeigen  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>VIRTUELLE MASCHINE</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>DESKTOP</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>ANWENDUNG</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>VM vorbereiten</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>App öffnen</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Ausgeblendet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Weitere Aktionen für %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>WIRD GEPRÜFT</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>KOMPATIBILITÄT</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>KOPPLUNG ERFORDERLICH</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>Verfügbarkeit dieses PCs wird geprüft</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Offline · Energie- und Verbindungsoptionen verfügbar</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>Die Host-Version wird von diesem Client nicht unterstützt</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>Koppeln Sie diesen PC, um sich zu verbinden</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Gekoppelt und verfügbar · Eine App läuft</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Gekoppelt und verfügbar</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>Status wird geprüft…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Kompatibilitätsproblem</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Kopplung erforderlich</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>Online · Gekoppelt</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>LETZTE SITZUNG: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>LETZTE SITZUNG: Verbunden</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>Keine Streaming-Sitzung auf diesem Gerät aufgezeichnet</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Weitere Aktionen für %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>ZULETZT VERWENDETER PC</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>IHR GAMING-PC</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Anzeigeeinrichtung</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>PC-Optionen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>IDENTITÄTSKONFLIKT</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Antwortet als anderer PC Ihrer Liste</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Antwortet nicht mehr mit seinem Zertifikat</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>IDENTITÄT GEÄNDERT</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>IHRE COMPUTER</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Gaming-PC hinzufügen</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Melden Sie sich bei Halvenor an oder verbinden Sie sich mit Ihrem eigenen Host.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Gaming-PC hinzufügen</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>Kompatibilität prüfen</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>PC öffnen  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>PC koppeln</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>PC starten</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>PC-Optionen</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Datei senden…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Host-Dateien durchsuchen…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Gaming-PCs</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Hilfe und Support</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Kundenportal</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Web-Spiele</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Übertragungen</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 ausstehend</translation>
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
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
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
        <translation>GESPEICHERTE EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Stream-Einrichtung</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Gespeicherte Einstellungen für Ihren nächsten Stream</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Stream-Einstellungen</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Einstellungen anpassen  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client testet Ihre Netzwerkverbindung, um festzustellen, ob benötigte Ports blockiert sind.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Dies kann einige Sekunden dauern…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Der Netzwerktest konnte nicht durchgeführt werden, da keiner der Verbindungstestserver von Corvantis Client von diesem PC aus erreichbar war. Prüfen Sie Ihre Internetverbindung oder versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Dieses Netzwerk scheint Corvantis Client nicht zu blockieren. Wenn Sie weiterhin Verbindungsprobleme haben, prüfen Sie die Firewall-Einstellungen Ihres PCs.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Wenn Sie über das Internet streamen möchten, installieren Sie das Internet Hosting Tool auf Ihrem Gaming-PC und führen Sie den enthaltenen Internet Streaming Tester aus, um die Internetverbindung Ihres Gaming-PCs zu prüfen.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Die aktuelle Netzwerkverbindung Ihres PCs scheint Corvantis Client zu blockieren. Streaming über das Internet funktioniert in diesem Netzwerk möglicherweise nicht.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Folgende Netzwerkports wurden blockiert:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>Der Host hat kein gepinntes Zertifikat. Koppeln Sie ihn, bevor Sie ihn herunterfahren.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Unerwartete Antwort von Sunshine bei der Anfrage zum Herunterfahren.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine ist nicht erreichbar; der Host ist vermutlich bereits offline. Wird in 3 Sekunden geschlossen...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>Zeitüberschreitung bei der Anfrage zum Herunterfahren. Der Host ist möglicherweise bereits offline. Wird in 3 Sekunden geschlossen...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Authentifizierung bei Sunshine fehlgeschlagen. Prüfen Sie die Zugangsdaten und Berechtigungen des Hosts.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Befehl zum Herunterfahren angenommen.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Herunterfahren des Systems konnte nicht eingeleitet werden.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>Die Identität des Hosts hat sich geändert: Er legt nicht mehr das Zertifikat vor, mit dem er gekoppelt wurde. Koppeln Sie ihn erneut mit einer PIN oder löschen Sie ihn.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>Für diesen Host ist kein Zertifikat gepinnt. Koppeln Sie ihn zuerst.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Kopplung abgebrochen</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Audioaufnahmegerät fehlt. Eine Neuinstallation von GeForce Experience sollte diesen Fehler beheben.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>Die Antwort des Hosts ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>Der Host hat mit einer Weiterleitung (HTTP %1) geantwortet, der nicht gefolgt wird.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>Mit %1 koppeln</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Anmelden und verbinden</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>Mit PIN koppeln (klassisch)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>Kopplung mit PIN starten</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>PC-Status: %1</translation>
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
        <translation>Gaming-PC starten</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>PC herunterfahren</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Alle Apps anzeigen</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Datei senden…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Host-Dateien durchsuchen…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Anzeigeeinrichtung…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Netzwerk testen</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>PC umbenennen</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>PC löschen</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Zugangsdaten verwalten</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Mit Benutzername/Passwort koppeln</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>PC hart herunterfahren…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Gespeicherte Zugangsdaten löschen</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identität geändert</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>Erneut mit PIN koppeln</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Identitätskonflikt</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>Dateien oder Ordner zum Hochladen hier ablegen</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>Gaming-PCs</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>Der ausgewählte Host ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Die Version von GeForce Experience auf %1 wird von diesem Build von Corvantis Client nicht unterstützt. Sie müssen Corvantis Client aktualisieren, um von %1 zu streamen.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>Host-Status wird geprüft</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>Online und bereit zum Streamen</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>Online, Kopplung erforderlich</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>Gaming-PC</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Verbindung zum angegebenen PC nicht möglich.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Die Internetverbindung dieses PCs blockiert Corvantis Client. Streaming über das Internet funktioniert in diesem Netzwerk möglicherweise nicht.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Klicken Sie auf die Hilfe-Schaltfläche, um mögliche Lösungen zu sehen.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Kompatible Hosts im lokalen Netzwerk werden gesucht...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>Um sich mit Ihrem Gaming-PC zu verbinden, klicken Sie oben auf das Symbol „+“.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Bitte geben Sie %1 auf Ihrem Host-PC ein. Dieser Dialog schließt sich, sobald die Kopplung abgeschlossen ist.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Wenn auf Ihrem Host-PC Corvantis läuft, geben Sie die PIN in der Corvantis-Web-Oberfläche ein.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Simulierter Fehler</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>Die Anwendungen von %1 konnten nicht geöffnet werden. Versuchen Sie es erneut; falls es weiterhin fehlschlägt, starten Sie Corvantis Client neu.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>Unter %1 hat kein Gaming-PC geantwortet.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 ist nicht mehr mit diesem Computer gekoppelt. Koppeln Sie ihn erneut, um seine Anwendungen zu öffnen.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>Die Verbindung zu %1 wurde unterbrochen. Prüfen Sie, ob er eingeschaltet und mit dem Netzwerk verbunden ist, und öffnen Sie ihn dann erneut.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbindung zu %1 wird hergestellt…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Antwortet als anderer PC Ihrer Liste</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 ist die Adresse von %2, der nicht mehr das Zertifikat vorlegt, mit dem er gekoppelt wurde. Falls %2 neu installiert wurde, koppeln Sie ihn über seine Karte erneut mit einer PIN. Falls jetzt ein anderer PC diese Adresse hat, löschen Sie die Karte von %2 und fügen Sie die Adresse erneut hinzu.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Antwortet nicht mehr mit seinem Zertifikat</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>Kopplung fehlgeschlagen: Ungültiger Benutzername oder ungültiges Passwort. Bitte prüfen Sie Ihre Zugangsdaten und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>Kopplung fehlgeschlagen (HTTP %1). Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience hat einen Fehler gemeldet: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>Kopplung fehlgeschlagen. Bitte versuchen Sie es erneut, sobald der Host bereit ist.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>Dieser Sunshine-Host unterstützt keine Authentifizierung mit Benutzername/Passwort. Bitte aktivieren Sie &apos;AuthMethod = SQLITE&apos; in der Sunshine-Konfiguration des Hosts oder koppeln Sie manuell.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>Kopplung fehlgeschlagen: Host nicht erreichbar. Bitte prüfen Sie die Netzwerkverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>Kopplung fehlgeschlagen: Sunshine startet noch. Bitte warten Sie einige Sekunden und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (Fehler %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>Die PIN vom PC stimmte nicht überein. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Sie können nicht koppeln, solange auf dem Host-PC noch eine vorherige Sitzung läuft. Beenden Sie laufende Spiele oder starten Sie den Host-PC neu und versuchen Sie dann erneut zu koppeln.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Kopplung fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Es läuft bereits ein anderer Kopplungsversuch.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>Die laufende App hat sich geändert. Prüfen Sie die App-Liste, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Das laufende Spiel wurde nicht von diesem PC gestartet. Sie müssen das Spiel manuell auf dem Host-PC beenden oder das Gerät verwenden, das es ursprünglich gestartet hat.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>Die laufende App konnte nicht beendet werden. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>Dateiauswahl ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>Dateiauswahl fehlgeschlagen: Das übergeordnete Fenster ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>Dateiauswahl fehlgeschlagen: Portal-Antwort kann nicht empfangen werden.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>Dateiauswahl fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>Dateiauswahl fehlgeschlagen: ungültige Portal-Antwort.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>Die Dateiauswahl des Desktops konnte die Anfrage nicht abschließen.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>Die Dateiauswahl des Desktops hat zu viele Dateien geliefert.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>Dateiauswahl fehlgeschlagen: keine Datei ausgewählt.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>Die Dateiauswahl des Desktops hat eine nicht lokale Datei geliefert. Wählen Sie eine lokale Datei oder einen eingehängten Ordner.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>Die Dateiauswahl des Desktops hat einen ungültigen lokalen Pfad geliefert.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Ungültiges Portal-Token für abgelegte Dateien.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>Kein Zugriff auf abgelegte Dateien: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Ungültige Liste abgelegter Dateien.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>Das Portal hat einen nicht lokalen Dateipfad geliefert.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Warten Sie, bis die Anfrage zum harten Herunterfahren abgeschlossen ist, bevor Sie einen PC starten.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>Startet… noch 5 min 30 s</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>Startet… noch %1 min %2 s</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Einschaltanfrage angenommen</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Konto für automatische Kopplung</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>API-Benutzername</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>API-Passwort</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Corvantis-Zugangsdaten</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Corvantis-Benutzername</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Corvantis-Passwort</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Corvantis-Anmeldung wiederholen</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>Die Zugangsdaten konnten nicht gespeichert werden. Diese Anmeldung kann fortgesetzt werden, aber nach einem Neustart des Clients müssen Sie sie erneut eingeben.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Ferneinschaltung (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Ferneinschaltung aktivieren</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Apps nach automatischer Kopplung automatisch öffnen</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>Beim Starten eines gespeicherten Gaming-PCs erscheint eine Benachrichtigung „Bereit zum Verbinden“, damit Web-Spiele nicht unterbrochen werden.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Diagnose der Ferneinschaltung protokollieren (geschwärzt)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>Host-spezifische Einstellungen (VM-ID, Modus, Bare Metal) werden automatisch von Ihrem Dienst oder erweiterten Tools konfiguriert.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Tägliche Nutzungsanzeige standardmäßig einblenden</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>Bei jedem Streamstart automatisch die verbleibende Zeit Ihres täglichen Corvantis-Kontingents anzeigen.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>Sie können sie jederzeit mit Ctrl+Alt+Shift+Y ein- und ausblenden.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>Komprimierte Kameraaufnahme beendet. Ein erneuter Versuch verwendet den dekodierten Aufnahmeweg.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Ungültige Kamerabestätigung des Hosts.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>Kamera-Upload fehlgeschlagen. Prüfen Sie die Kameraeinrichtung und Verbindung des Linux-Hosts.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>Die Host-Kamera wird von einer anderen Sitzung verwendet.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>Host-Kamera nicht verfügbar. Prüfen Sie v4l2loopback und die Berechtigungen und schließen Sie jede App, die das alte Kameraformat belegt.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>Kapazität des Kamera-Uploads überschritten.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>Kamera-Upload fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>Vorbereitung des Hardware-Kamerabilds fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>Hardware-Kamera-Upload fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Hardware-Kamerakodierung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Ungültige Ausgabe der Hardware-Kamera.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Ungültige Konfiguration der Hardware-Kamera.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Ungültige Parametersätze der Hardware-Kamera.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>Der Hardware-Encoder lieferte keinen unterstützten Annex-B-Kamerastream.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>Die Ausgabe der Hardware-Kamera hat ihre begrenzte Warteschlange überschritten.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>Zwischenablage-Übertragung nicht abgeschlossen. Es wurde nichts eingefügt; versuchen Sie es erneut, wenn der Host bereit ist.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>Der Host hat diese Zwischenablage-Übertragung abgelehnt. Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>Die Desktop-Zwischenablage des Hosts ist nicht verfügbar. Prüfen Sie die Desktopsitzung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>Nativer Zugriff auf die Zwischenablage ist in dieser Host-Sitzung nicht verfügbar. Die klassische Texteingabe kann in den Eingabeeinstellungen gewählt werden.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Zwischenablage-Übertragung abgebrochen.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>Zwischenablage-Übertragung erfordert eine gekoppelte, sichere Host-Verbindung.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>Text in der Zwischenablage ist ungültig oder größer als 1 MiB.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>Die Zwischenablage-Bestätigung des Hosts war ungültig. Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>Zwischenablage-Übertragung fehlgeschlagen. Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>Die lokale Zwischenablage enthält keinen Text. Verwenden Sie „Datei senden“, um Dateien zu übertragen.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>Zum Laden der täglichen Kontingente sind gespeicherte Corvantis-API-Zugangsdaten erforderlich.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>Kontingente konnten nicht aktualisiert werden: Das Corvantis-Konto hat keine VM-Kennung geliefert.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>Kontingente konnten nicht aktualisiert werden: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>Die Zwischenablage-Übertragung konnte nicht gestartet werden. Es wurde nichts eingefügt; versuchen Sie es erneut.</translation>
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
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>%1 wird beendet...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>Host-Dateien</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Speichern in:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Vorhandener lokaler Zielordner</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>Download-Ziel auswählen</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Lokale Konflikte:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Vorhandene überspringen</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Vorhandene ersetzen</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Nur der vom Host festgelegte Download-Bereich wird angezeigt. Alt+L bearbeitet das lokale Ziel; Alt+D lädt den ausgewählten Eintrag herunter.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>Zu viele fehlgeschlagene Anmeldeversuche. Bitte warten Sie 24 Stunden, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Ungültige Zugangsdaten</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>Anfragelimit erreicht. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Zeitüberschreitung der Anfrage</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Authentifizierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>Authentifizierung fehlgeschlagen (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Ferneinschaltung</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>Geben Sie Ihr Konto ein, um diesen Gaming-PC einzuschalten</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Benutzername oder Kennung</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Passwort oder geheimes Token</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Zugangsdaten für das nächste Mal speichern</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Geben Sie den neuen Namen für diesen PC ein:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Bitte wählen Sie mindestens eine Datei aus.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>Wählen Sie lokale Dateien oder Ordner zum Hochladen auf %1:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Ausgewählte Dateien entfernen</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/pfad/zur/datei (eine pro Zeile)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Dateien zum Hochladen auswählen</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Ordner…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Ordner zum Hochladen auswählen</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Wählen Sie Dateien oder Ordner oder legen Sie sie auf einem gekoppelten PC ab. Ordner behalten ihre Struktur. Ctrl+Enter lädt hoch.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Diesen Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Auswahl hinzufügen</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Ausgewählt: 1 Datei</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Ausgewählt: %1 Dateien</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Software-Dekodierung wird verwendet, da Sie AV1 ohne GPU-Unterstützung erzwungen haben. Dies kann zu schlechter Streaming-Leistung führen.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Ihre Host-Software oder GPU unterstützt keine AV1-Kodierung.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Software-Dekodierung wird verwendet, da Sie HEVC ohne GPU-Unterstützung erzwungen haben. Dies kann zu schlechter Streaming-Leistung führen.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Ihr Host-PC unterstützt keine HEVC-Kodierung.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Software-Dekodierung wird verwendet, da Sie H.264 ohne GPU-Unterstützung erzwungen haben. Dies kann zu schlechter Streaming-Leistung führen.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Ihr Host-PC und Ihr Client-PC unterstützen nicht dieselben Videocodecs. Dies kann zu schlechter Streaming-Leistung führen.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>Ihre Client-GPU unterstützt keine H.264-Dekodierung. Dies kann zu schlechter Streaming-Leistung führen.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>HDR wird mit dem H.264-Codec nicht unterstützt.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>Die GPU dieses PCs unterstützt keine 10-Bit-HEVC- oder AV1-Dekodierung für HDR-Streaming.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Ihr Host-PC unterstützt kein HDR-Streaming.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Software-Dekodierung wird verwendet, da Sie HDR ohne GPU-Unterstützung erzwungen haben. Dies kann zu schlechter Streaming-Leistung führen.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>Die GPU dieses PCs unterstützt keine AV1-Main10-Dekodierung für HDR-Streaming.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>Die GPU dieses PCs unterstützt keine HEVC-Main10-Dekodierung für HDR-Streaming.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Ihr Host-PC und Ihr Client-PC unterstützen nicht dieselben HDR-Videocodecs.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Ihr Host-PC unterstützt kein YUV-4:4:4-Streaming.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Ihr Host-PC unterstützt kein YUV-4:4:4-Streaming für den gewählten Videocodec.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Software-Dekodierung wird verwendet, da Sie YUV 4:4:4 ohne GPU-Unterstützung erzwungen haben. Dies kann zu schlechter Streaming-Leistung führen.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>Die GPU dieses PCs unterstützt keine YUV-4:4:4-Dekodierung für den gewählten Videocodec.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Die gewählte Surround-Einstellung wird vom aktuellen Audiogerät nicht unterstützt.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Audiogerät konnte nicht geöffnet werden. In dieser Sitzung ist kein Ton verfügbar.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Die Version von GeForce Experience auf %1 wird von diesem Build von Corvantis Client nicht unterstützt. Sie müssen Corvantis Client aktualisieren, um von %1 zu streamen.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Der aktivierte Remote-Desktop-Mausmodus kann in Spielen Probleme verursachen.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Die erzwungene Software-Dekodierung kann zu schlechter Streaming-Leistung führen.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>Für 4K-Streaming ist GeForce Experience 3.0 oder höher erforderlich.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>Ein angeschlossenes Gamepad hat keine Zuordnung und kann nicht verwendet werden. Auf der Hilfeseite erfahren Sie, wie Sie das beheben.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>Die GPU Ihres Host-PCs unterstützt kein Streaming mit Auflösungen über 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Videoauflösungen über 4K werden vom H.264-Codec nicht unterstützt.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Ihre Codec-Auswahl und die erzwungene Hardware-Dekodierung sind nicht kompatibel. Die GPU dieses PCs kann den gewählten Codec nicht dekodieren.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Die erzwungene Hardware-Dekodierung ist nicht möglich, da die GPU dieses PCs keine Hardware-Dekodierung unterstützt.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>Der ausgewählte lokale Monitor hat sich geändert oder ist nicht verfügbar. Starten Sie erneut auf dem gewünschten Monitor.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Kein Video vom Host empfangen.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Prüfen Sie Ihre Firewall- und Portweiterleitungsregeln für Port(s): %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Ihre Netzwerkverbindung ist nicht leistungsfähig genug. Verringern Sie die Video-Bitrate oder verwenden Sie eine schnellere Verbindung.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Beim Starten des Streams ist auf Ihrem Host-PC ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Stellen Sie sicher, dass auf Ihrem Host-PC keine DRM-geschützten Inhalte geöffnet sind. Sie können auch versuchen, den Host-PC neu zu starten.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Der Host-PC hat einen schwerwiegenden Fehler bei der Videokodierung gemeldet.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Versuchen Sie, den HDR-Modus zu deaktivieren, die Streaming-Auflösung zu ändern oder die Bildschirmauflösung Ihres Host-PCs zu ändern.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Verbindung beendet</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Fehlercode: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Langsame Verbindung zum PC
Verringern Sie die Bitrate</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Schlechte Verbindung zum PC</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>Der lokale Monitor hat sich beim Start geändert. Starten Sie den Stream erneut auf dem gewünschten Monitor.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>Warte, bis die VM hochgefahren ist (Versuch %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>Die VM läuft, aber der Streaming-Dienst (Corvantis Host) darin antwortet nicht. Öffnen Sie die VM-Konsole, stellen Sie sicher, dass Corvantis Host im Gastsystem installiert ist und läuft, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>Host hat einen Fehler gemeldet: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Videodecoder konnte nicht initialisiert werden. Bitte prüfen Sie Ihre Streaming-Einstellungen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan ist fehlgeschlagen und kein kompatibler HDR-Renderer ist verfügbar. Verbinden Sie sich mit einem unterstützten Videoformat neu.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>Das Decoder-Fenster wurde auf einem anderen Monitor geöffnet. Wiederholen Sie die Anzeigeeinrichtung auf dem gewünschten Monitor.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Gamepad-Mausmodus aktiv
Start lange drücken zum Deaktivieren</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>Der ausgewählte Monitor oder sein nativer Modus hat sich geändert. Wiederholen Sie die Anzeigeeinrichtung auf dem gewünschten Monitor.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>Der lokale Monitor hat sich geändert, bevor sich das Streaming-Fenster öffnete. Starten Sie erneut auf dem gewünschten Monitor.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>Der ausgewählte Monitor hat sich geändert, während das Streaming-Fenster erstellt wurde. Versuchen Sie es auf dem gewünschten Monitor erneut.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>Vollbild auf dem ausgewählten Monitor nicht möglich: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>Der Fenstermanager hat den Stream auf einem anderen Monitor platziert. Versuchen Sie es auf dem gewünschten Monitor erneut; verwenden Sie unter Wayland den Vollbildmodus oder eine Fensterplatzierungsregel des Compositors.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Mikrofon stummgeschaltet</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>Die Aushandlung der nativen Zwischenablage ist fehlgeschlagen. Verbinden Sie sich neu, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>Text in der Zwischenablage ist ungültig oder größer als 1 MiB. Verwenden Sie für größere Inhalte „Datei senden“.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>Zwischenablage wird an den Host gesendet…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>Eine Zwischenablage-Übertragung läuft bereits.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Kamera AN – Ctrl+Alt+Shift+B: aus</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>Die Zwischenablage des Hosts ist bereit. Das automatische Einfügen wurde nach einer Eingabe oder einem Fokuswechsel abgebrochen; verwenden Sie die Einfügen-Aktion der Anwendung.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>Zwischenablage des Hosts bereit.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>Die Zwischenablage des Hosts ist bereit, aber die Einfügetasten konnten nicht gesendet werden. Verwenden Sie die Einfügen-Aktion der Anwendung.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client kann sein Fenster nicht öffnen: Es wurde weder eine X11- oder Wayland-Sitzung noch ein DRM-Anzeigegerät gefunden. Starten Sie es in einer Desktopsitzung oder verwenden Sie eine der Befehlszeilenaktionen, die kein Fenster benötigen (siehe --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>%1 wird fortgesetzt...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>%1 wird gestartet...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Start von %1 fehlgeschlagen: Fehler %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Prüfen Sie Ihre Firewall- und Portweiterleitungsregeln für Port(s): %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Die Internetverbindung dieses PCs blockiert Corvantis Client. Streaming über das Internet funktioniert in diesem Netzwerk möglicherweise nicht.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Tipp:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Drücken Sie %1, um Ihre Sitzung zu trennen</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>Der Client-Bildschirm hat sich während der Einrichtung geändert. Starten Sie den Stream erneut, um ihn an den neuen Bildschirm anzupassen.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Starten Sie einen Stream mit aktivierter Joystick-/Lenkrad-Weiterleitung, um Gerätediagnosen zu sammeln.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>Der Dokumentordner ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Der Diagnosebericht konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Der Diagnosebericht konnte nicht fertiggestellt werden.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Diagnose gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Sunshine-Zugangsdaten – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Sunshine-Zugangsdaten</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Geben Sie die Zugangsdaten der Sunshine-Web-Oberfläche für diesen Host ein</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Zugangsdaten für das nächste Mal speichern</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Speichern und wiederholen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>Anzeige %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>Dateiübertragungen</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In Warteschlange</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>Ordner wird geplant</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Wird vorbereitet</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Wird gesendet</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Wird empfangen</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>Speichern / Prüfen</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Wird abgebrochen</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Unterbrochen – fortsetzbar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Abschluss unbestätigt</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Wartet auf Prüfung</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>noch etwa %1 s</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 Übertragungen ausstehend. Sie laufen weiter, wenn Sie diesen Bereich schließen.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>%1 Übertragungen können fortgesetzt werden. Prüfen Sie die Meldung jeder Übertragung und stellen Sie bei Bedarf den Datei- oder Ordnerzugriff wieder her; es gelten die Aufbewahrungsgrenzen des Hosts.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>Übertragungen und Ergebnisse bleiben über Neustarts des Clients hinweg gespeichert, bis Sie sie löschen.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Upload-Konflikte:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Vorhandene überspringen</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Vorhandene ersetzen</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Bandbreite…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>Geprüfte Übertragungen freigeben</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Alle fortsetzen</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Alle pausieren</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Ausstehende abbrechen</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Fehlgeschlagene wiederholen</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Abgeschlossene entfernen</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Verlauf löschen…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Ziel: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>Ziel suchen…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>Quelle suchen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Upload wiederholen (kann eine weitere Kopie erzeugen)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Noch keine Übertragungen</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Öffnen Sie „Dateien“ auf einem gekoppelten PC, um Dateien zu senden oder Host-Dateien zu durchsuchen. Ihr Übertragungsverlauf erscheint hier.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Verwenden Sie „Datei senden…“ auf einem gekoppelten PC, um Dateien hinzuzufügen.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>Übertragungsverlauf löschen?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Alle inaktiven Einträge entfernen, einschließlich fehlgeschlagener, abgebrochener, pausierter und unterbrochener Übertragungen. Entfernte pausierte Übertragungen werden nicht fortgesetzt. Laufende und wartende Übertragungen laufen weiter, abgeschlossene Dateien bleiben erhalten. Wiederherstellungsdaten, die nicht sicher bereinigt werden können, bleiben geschützt; beibehaltene Host-Daten laufen normal ab.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Übertragungsbandbreite</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>Nutzdatengrenze in KiB/s (0 = unbegrenzt). Änderungen gelten für aktive Übertragungen.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Beim Streamen reduzieren</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Ursprüngliches Ziel suchen</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Ursprüngliche Quelle suchen</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Wählen Sie den ursprünglichen Zielordner erneut, falls seine Portal-Berechtigung abgelaufen ist. Behalten Sie seine versteckten Wiederherstellungsdateien. Beim Fortsetzen werden Verzeichnisbesitz und gespeicherte Inhalte geprüft; ein anderer Ordner kann keinen unvollständigen Download übernehmen.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Wählen Sie die Originaldatei erneut, falls ihre Portal-Berechtigung abgelaufen ist, oder geben Sie ihren neuen lokalen Pfad ein. Beim Fortsetzen wird ihr Inhalt vor dem Senden überprüft.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Ursprünglicher Zielordner</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Lokaler Quellpfad</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>Download-Ziel suchen</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Quellordner suchen</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Quelldatei suchen</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>Quellstamm für diesen gesamten pausierten Ordner aktualisieren</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Update für Corvantis Client verfügbar: Version %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client konnte auf diesem Computer keinen Webbrowser öffnen. Öffnen Sie diese Adresse selbst in einem Browser:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Adresse kopieren</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>NEBENZEIT</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>HAUPTZEIT</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>Nutzungstimer nicht verfügbar.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>Nutzungsplan nicht verfügbar. Authentifizieren Sie sich über die Ferneinschaltung, um den heutigen Zeitplan herunterzuladen.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>Nutzungserfassung pausiert.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>Sitzung endet. Mit Guthaben verlängern</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Außerhalb des Kontingentzeitraums (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Nächste: %1 um %2 (%3)</translation>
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
        <translation>Verbleibend: %1 (%2 s)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>Verbleibende Zeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Gesamtlimit: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Gesamtlimit: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>Tägliche Kontingentdaten werden abgerufen...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>Kontingentabruf wird in %1 Sekunden wiederholt...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Verbleibendes Guthaben: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Guthabenwarnung: Weniger als %1 Guthaben übrig.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Aktuelle Zeit (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>Stundenkontingente konnten nicht geladen werden. Bitte aktualisieren.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Corvantis-Zugangsdaten werden aktualisiert…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>Der Corvantis-Dienst hat die Anfrage zum täglichen Kontingent nach der Anmeldung erneut abgelehnt.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>Plan-Antwort enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>Plan-Antwort enthält keine Zeitfensterdefinitionen</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>Der Plan-Endpunkt hat keine verwendbaren Zeitfenster geliefert</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Nebenzeit (Standard)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>Hauptzeit (Standard)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>Standard-Nutzungsplan</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>Plan-Antwort enthält zu viele Zeitfenster</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>Virtuelle Maschine gestoppt</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>Virtuelle Maschine wird heruntergefahren</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM bereit zum Verbinden</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>Virtuelle Maschine wird vorbereitet</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 wurde gestoppt. Wenn die AMD-GPU durchgereicht wurde, wird sie durch das Stoppen der VM nicht für Host-Apps freigegeben. Fahren Sie den Host herunter, bestätigen Sie das Ausschalten, warten Sie sechs Minuten und starten Sie dann den Gaming-/Bare-Metal-Modus, bevor Sie GPU-Apps auf dem Host verwenden.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>Sofortiges Ausschalten von %1 wird angefordert, warte auf Bestätigung.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>Sauberes Herunterfahren von %1 wird angefordert, warte auf das Ausschalten des Betriebssystems.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>GPU-Passthrough ist aktiv und der Corvantis-Host-Dienst im Gastsystem ist erreichbar. Wählen Sie Desktop oder eine App, wenn Sie sich verbinden möchten.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>GPU-Zuweisung wird geprüft und auf Corvantis Host in der VM gewartet. Der Host kann während der GPU-Vorbereitung kurz getrennt werden. Dies kann bis zu vier Minuten dauern.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>Das Vorbereiten der VM startet keinen Stream. Sie wählen Desktop oder eine App, sobald sie bereit ist.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Warten beenden</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>Die ausgewählte VM hat das Herunterfahren nicht innerhalb von 240 Sekunden bestätigt. Prüfen Sie ihren Status, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>Die VM war nicht innerhalb von 240 Sekunden bereit. Prüfen Sie die GPU-Zuweisung und den Corvantis-Host-Dienst in der VM. Die VM startet möglicherweise noch.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>Der Host hat ein anderes Zertifikat als das gekoppelte vorgelegt.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Die Host-Adresse ist unbekannt. Aktualisieren Sie den Host und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>Der Host hat kein gepinntes Zertifikat. Koppeln Sie ihn, bevor Sie seinen Modus ändern.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>Herunterfahren des Hosts fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>Authentifizierung fehlgeschlagen. Prüfen Sie die gespeicherten Host-Zugangsdaten.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>VM-Identität nicht verfügbar. Aktualisieren Sie die VM-Liste, bevor Sie die VM stoppen.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>Der Host hat kein gepinntes Zertifikat. Koppeln Sie ihn, bevor Sie eine VM stoppen.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>Ausgewählte VM wird vor dem Herunterfahren überprüft...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>Die ausgewählte VM ist verschwunden, wurde ersetzt oder konnte nicht überprüft werden. Es wird keine weitere Stoppanfrage gesendet. Aktualisieren Sie die VM-Liste.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Aktualisieren Sie Corvantis Host, um das identitätsgeprüfte Stoppen von VMs zu unterstützen.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>Warte, bis sich das Betriebssystem der ausgewählten VM ausschaltet...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>Der Energiestatus der ausgewählten VM konnte nicht überprüft werden. Aktualisieren Sie ihren Status, bevor Sie sie stoppen.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>Antwort auf das Herunterfahren wurde unterbrochen – ausgewählte VM wird geprüft...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>VM konnte nicht gestoppt werden: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>Unerwartete Antwort des Hosts beim Stoppen der VM</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>Der Host hat die Identität der ausgewählten VM nicht bestätigt. Aktualisieren Sie ihren Status, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM gestoppt. Wenn die AMD-GPU durchgereicht wurde, erfordert die Rückkehr zu GPU-Apps auf dem Host ein Herunterfahren des Hosts, bestätigtes Ausschalten, sechs Minuten Wartezeit und anschließend den Gaming-/Bare-Metal-Start.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>Die Host-Identität ist nicht verfügbar. Aktualisieren Sie den Host, bevor Sie eine VM vorbereiten.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>VM-Identität und GPU-Bereitschaft sind nicht überprüft. Aktualisieren Sie die VM-Liste; aktualisieren Sie Corvantis Host, falls die Bereitschaftsinformationen weiterhin fehlen.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>Der Host hat kein gepinntes Zertifikat. Koppeln Sie ihn, bevor Sie eine VM vorbereiten.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>GPU-Bereitschaft der VM wird geprüft...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>Der Host hat eine ungültige Antwort zur VM-Bereitschaft geliefert.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>Die Host-Identität hat sich geändert oder die Bereitschaftsmeldung wird nicht unterstützt. Aktualisieren Sie den Host in der Liste und installieren Sie ein Update von Corvantis Host.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>Die GPU-Bereitschaft kann für diese VM nicht überprüft werden. Aktualisieren Sie die VM-Liste und prüfen Sie, ob Corvantis Host die Bereitschaft pro VM unterstützt.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>Warte, bis der Host die GPU-Bereitschaft dieser VM aktualisiert...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>Die ausgewählte VM wurde ersetzt. Wählen Sie sie in der aktualisierten App-Liste erneut aus.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>Auf diesem Host ist keine physische GPU verfügbar. Starten Sie den Gaming-/Bare-Metal-Modus über die vorhandene Energiesteuerung und bereiten Sie die VM dann erneut vor.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Bereit zum Verbinden – GPU-Passthrough aktiv</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>Die GPU ist dieser VM nicht zugewiesen. Prüfen Sie, welche VM sie belegt, bevor Sie diese VM vorbereiten.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>Die VM hat bei der GPU-Vorbereitung einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>GPU-Passthrough wird vorbereitet...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU zugewiesen – warte auf den Verbindungsproxy des Gastsystems...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU zugewiesen – warte auf Corvantis Host in der VM...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>GPU-Besitz, ROM, Firmware und Kompatibilität des VM-Helfers werden geprüft...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>Authentifizierung bei der GPU-Vorprüfung fehlgeschlagen. Prüfen Sie die gespeicherten Host-Zugangsdaten.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>Die GPU-Vorprüfung konnte nicht abgeschlossen werden. Prüfen Sie die Host-Verbindung und installieren Sie passende VM-Unterstützungskomponenten von Corvantis Host.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>Der Host hat eine ungültige Antwort zur GPU-Vorprüfung geliefert.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>Die GPU-Vorbereitung wurde vom Host blockiert.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>VM-/Host-Identität hat sich während der GPU-Vorprüfung geändert. Aktualisieren Sie die VM-Liste.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>GPU-Vorprüfung bestanden. Diese laufende VM muss neu gestartet werden, um die GPU einzubinden.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>GPU-Passthrough wird vorbereitet und VM gestartet...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>Host während der Vorbereitung getrennt – warte auf VM-Bereitschaft...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>VM-Vorbereitung angefordert – warte auf GPU-Zuweisung und Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>Die Antwort des Hosts war zu groß.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>Die GPU-Startvorprüfung konnte nicht abgeschlossen werden: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>WEBGPU WIRD GEPRÜFT</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU NICHT VERFÜGBAR</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU NICHT GEPRÜFT</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Treten Sie unserer Community auf Discord bei</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Gaming-PC hinzufügen</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Kundenportal</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Verbindungstest</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>PC hinzufügen</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Hilfe, Konto und Werkzeuge</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Hilfe und Support</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Kundenportal</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>Internet-Geschwindigkeitstest</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Community auf Discord</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Dateiübertragungen (%1 ausstehend)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Dateiübertragungen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client hat keinen funktionierenden hardwarebeschleunigten Videodecoder gefunden. Ihre Streaming-Leistung kann in dieser Konfiguration stark beeinträchtigt sein.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Klicken Sie auf die Hilfe-Schaltfläche, um mehr über die Lösung dieses Problems zu erfahren.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>Hardwarebeschleunigung funktioniert unter XWayland nicht. Wenn Sie unter XWayland fortfahren, kann die Streaming-Leistung schlecht sein. Starten Sie mit QT_QPA_PLATFORM=wayland oder wechseln Sie zu X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Klicken Sie auf die Hilfe-Schaltfläche, um weitere Informationen zu erhalten.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Diese Version von Corvantis Client ist nicht für Ihren PC optimiert. Bitte laden Sie die Version „%1“ von Corvantis Client herunter, um die beste Streaming-Leistung zu erhalten.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client hat Gamepads ohne Zuordnung erkannt:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Klicken Sie auf die Hilfe-Schaltfläche, um zu erfahren, wie Sie Ihre Gamepads zuordnen.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Dateiübertragungen: %1 ausstehend – Fortschritt anzeigen</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>Dateiübertragungen warten auf Prüfung – öffnen</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Dateiübertragungen: %1 pausiert oder unterbrochen – fortsetzen</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>Dateiübertragungen abgeschlossen – Ergebnisse anzeigen</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>Dieser PC ist nicht mehr bereit. Prüfen Sie „Gaming-PCs“ und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Dateiübertragungen: %1 fehlgeschlagen – Grund ansehen</translation>
    </message>
</context>
</TS>
