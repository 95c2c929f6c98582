<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Aggiungi PC da gioco</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Dai un nome a questo PC (facoltativo)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>Ogni grande PC merita un nome. Qual è il tuo? (Del tutto facoltativo)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Nome del PC da gioco (facoltativo)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Inserisci l’indirizzo IP del PC host:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>Indirizzo IP dell’host</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Aggiungi IP dell’host</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Accedi per avviare e associare il tuo PC da gioco</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Se non modifichi il limite di sessione, il PC da gioco si spegne automaticamente dopo 2 ore. Puoi estendere il limite fino a 12 ore sul sito del tuo account.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Apri il sito dell’account</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Nome utente o identificativo</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Password o token segreto</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Usa le stesse credenziali per Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Credenziali di Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Nome utente di Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Password di Corvantis Host</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Salva le credenziali su questo dispositivo</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Avvia e associa</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>Usa invece l’IP dell’host</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Torna all’associazione automatica</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Decodificatore video</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatico (consigliato)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Forza decodifica software</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Forza decodifica hardware</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec video</translation>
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
        <translation>AV1 (sperimentale)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>Attiva HDR (sperimentale)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Lo streaming supporterà l’HDR, ma alcuni giochi potrebbero richiedere un monitor HDR sul PC host per attivare la modalità HDR.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Lo streaming HDR non è supportato su questo PC.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>Attiva YUV 4:4:4 (sperimentale)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Ottimo per lo streaming del desktop e di giochi ricchi di testo, ma sconsigliato per i giochi frenetici.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Sblocca il limite di bitrate (sperimentale)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Sblocca bitrate video molto elevati per gli host Sunshine. Da usare solo per lo streaming su una connessione LAN Ethernet.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Trova automaticamente i PC sulla rete locale (consigliato)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Rileva automaticamente le connessioni bloccate (consigliato)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Mostra statistiche sulle prestazioni durante lo streaming</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Mostra in tempo reale le informazioni sulle prestazioni dello streaming.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>Puoi mostrarle o nasconderle in qualsiasi momento durante lo streaming con Ctrl+Alt+Shift+S o Select+L1+R1+X.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>L’overlay delle prestazioni non è supportato su Steam Link o Raspberry Pi.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Riprendi gioco</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Esci dal gioco</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>Prepara la VM per la connessione GPU</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>Connetti alla VM</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Avvia gioco</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Avvio diretto</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Avvia questa app appena viene selezionato l’host, saltando la griglia delle app.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Nascondi gioco</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Nasconde questo gioco dalla griglia delle app. Per accedere ai giochi nascosti, fai clic destro sull’host e scegli %1.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Mostra tutte le app</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Arresta VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Forza arresto VM</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>La VM selezionata non è più disponibile o la sua identità è cambiata. Aggiorna l’elenco delle VM e selezionala di nuovo.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>È già in corso un’operazione sulla VM.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Pronto per la connessione — passthrough GPU attivo</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>Stato della VM non disponibile</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>Disponibilità della GPU non verificata</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU assegnata — in attesa della connessione del guest</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>Preparazione della GPU necessaria</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>La VM non è pronta per la connessione</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>Non disponibile mentre il passthrough GPU è attivo</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>Online e pronto all’avvio</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>Avvio della VM in corso</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>Errore della VM</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>Disponibilità della GPU non verificata — seleziona per controllare</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU assegnata — in attesa di Corvantis Host e del proxy di connessione</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM in esecuzione senza passthrough GPU — seleziona per preparare</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>La VM è arrestata; selezionandola verrà avviata</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>Non disponibile mentre una VM detiene la GPU</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>In attesa dell’operazione sulla VM</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>App in esecuzione · Pronta per riprendere</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Pronto all’avvio</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Pronto per riprendere · Passthrough GPU attivo</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Pronto per la connessione · Passthrough GPU attivo</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU assegnata · In attesa del guest</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>La VM è arrestata</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>L’app selezionata non è più disponibile. Selezionala di nuovo.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>L’app in esecuzione è cambiata. Controlla l’elenco delle app prima di riprovare.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>L’app selezionata è cambiata o non è più pronta all’avvio. Selezionala di nuovo.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Sembra che questo computer non abbia applicazioni o che alcune siano nascoste</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>TUTTE LE APP / INCLUSE QUELLE NASCOSTE</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>LE TUE APP E MACCHINE VIRTUALI</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>%1 voci visualizzate</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Vuoi davvero uscire da %1? I progressi non salvati andranno persi.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>Azione sull’app non disponibile</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>Questa app non è una VM e non può essere avviata come tale.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>L’identità della VM non è disponibile. Aggiorna l’elenco delle VM prima di arrestarla.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>Impossibile aprire la finestra di riavvio. Aggiorna o reinstalla Corvantis Client.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>L’indirizzo dell’host è sconosciuto. Aggiorna l’host e riprova.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Arresta VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Forza arresto VM</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>Prepara passthrough GPU</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 è in esecuzione senza la GPU in passthrough. La preparazione riavvierà la VM e potrebbe interrompere lo streaming dell’host. Salva prima il tuo lavoro. Continuare?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>Forzare l’arresto di %1? La VM verrà spenta immediatamente senza un arresto regolare, come staccando la spina. Il lavoro non salvato andrà perso. Continuare?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>Arrestare %1? Il lavoro non salvato in questa VM potrebbe andare perso.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>Errore VM</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>Nessuna credenziale salvata</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>Non ci sono credenziali Sunshine salvate per questo host. Usa Gestisci credenziali nelle Impostazioni per salvare nome utente e password, quindi riprova.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Impostazioni audio</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Configurazione audio</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Audio surround 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Audio surround 7.1</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Disattiva gli altoparlanti del PC host durante lo streaming</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Devi riavviare qualsiasi gioco in corso perché questa impostazione abbia effetto</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Disattiva l’audio dello streaming quando Corvantis Client non è la finestra attiva</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Disattiva l’audio di Corvantis Client quando esci dallo streaming con Alt+Tab o fai clic su un’altra finestra.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Associazione automatica</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Accedi per avviare e associare il tuo PC da gioco</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Nome utente o identificativo</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Password o token segreto</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Salva le credenziali per la prossima volta</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Avvia e associa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>PC da gioco</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Si è verificato un errore – vedi il messaggio…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Inserisci sia il nome utente sia la password.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Nuovo tentativo di accesso a Corvantis…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Autenticazione API (pannello di controllo online)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Credenziali di associazione Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Autenticazione per lo spegnimento</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Credenziali salvate per %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>Associato, ma il salvataggio di %1 non è riuscito. Controlla le impostazioni di archiviazione delle credenziali.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>L’associazione è scaduta mentre l’host Corvantis era ancora in avvio. Attendi qualche secondo e riprova.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>PC da gioco online – Associazione in corso…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>Associato, ma non è stato possibile salvare le credenziali. Usa Gestisci credenziali per riprovare.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Credenziali Corvantis necessarie – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Credenziali Corvantis necessarie</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Nome utente Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Password Corvantis</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>Impostazioni di base</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Risoluzione e FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>Questi sono valori di streaming manuali fissi. I preset rilevati mostrano la dimensione in pixel di ogni monitor; non seguono la finestra. Usa il menu Configurazione schermo del PC per la corrispondenza automatica sul monitor da cui avvii lo streaming.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>Valori troppo alti per il PC o la connessione di rete possono causare ritardi, scatti o errori. Il supporto del decodificatore viene verificato sul monitor selezionato all’avvio dello streaming.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Nativa: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Nativa (escluso notch): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Personalizzato (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>Bitrate video:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Bitrate video: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Riduci il bitrate sulle connessioni lente. Aumentalo per migliorare la qualità dell’immagine.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>Usa predefinito (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Modalità di visualizzazione</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Lo schermo intero offre in genere le prestazioni migliori, ma la finestra senza bordi può funzionare meglio con funzioni come Spaces di macOS, Alt+Tab, strumenti di cattura dello schermo, overlay a schermo, ecc.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Finestra senza bordi</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Consigliato)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Disattivare il V-Sync consente una latenza di rendering inferiore a un fotogramma, ma può causare tearing visibile</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Frame pacing</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>Il frame pacing riduce i micro-scatti ritardando i fotogrammi che arrivano troppo presto</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Le risoluzioni personalizzate non sono ufficialmente supportate da GeForce Experience, che quindi non imposterà la risoluzione dello schermo dell’host. Dovrai impostarla manualmente in gioco.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Le risoluzioni non supportate dal client o dal PC host possono causare errori di streaming.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Inserisci una risoluzione personalizzata:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Inserisci una frequenza fotogrammi personalizzata:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Gioca ai giochi web</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Connetti al PC da gioco</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>Spegnimento forzato di questo PC da gioco (richiede conferma).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Ignora questa notifica.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>%1 min %2 s rimanenti</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>Avvio in background</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>Preparazione dell’avvio di %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>Questo PC è stato rimosso. Scegli un PC per ricominciare.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 è pronto per la connessione. Finisci la partita quando vuoi.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 non è più online. Torna a PC da gioco per controllarne lo stato.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 è online, ma la versione del suo server di streaming non è supportata.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 è in avvio — gioca a un gioco web nell’attesa.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>Inserisci il tuo account di accensione per avviare %1.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 risponde. Verifica del servizio di streaming…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>Monitoraggio dell’avvio interrotto. Controlla lo stato del PC prima di connetterti.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>Preparazione dello spegnimento forzato di %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>Il servizio di streaming non è ancora pronto. Controlla il PC e riprova.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Fotocamera spenta.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>La fotocamera selezionata non è disponibile. Scegli una fotocamera nelle Impostazioni.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>Nessuna fotocamera locale trovata.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Avvio della fotocamera…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>Questa fotocamera non offre la risoluzione o la frequenza fotogrammi selezionata. Scegli una modalità supportata.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>Accesso alla fotocamera non riuscito. Controlla i permessi e se un’altra applicazione la sta usando.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>Fotocamera scollegata o accesso revocato.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>Fotocamera non disponibile. Attiva il passthrough della fotocamera sul Linux Host e riconnettiti.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>Questo host non offre la modalità fotocamera selezionata.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 Cambio del trasporto della fotocamera…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Fotocamera ACCESA - %1x%2, fino a %3 FPS · %4 - Ctrl+Alt+Shift+B: spegni</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>L’acquisizione o il caricamento della fotocamera non avanza più.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>Impossibile configurare la sessione della fotocamera.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Fotocamera predefinita</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>L’acquisizione della fotocamera non rispetta la risoluzione o il formato selezionati.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>Il fotogramma della fotocamera supera il limite della modalità selezionata.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>Codifica della fotocamera non riuscita.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Codifica hardware della fotocamera non riuscita.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Output imprevisto dal codificatore della fotocamera.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>Impossibile avviare la fotocamera compressa.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Passthrough della fotocamera (Linux Host)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Fotocamera salvata (aggiorna per visualizzarla)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Fotocamera predefinita</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Aggiorna fotocamere</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>Durante lo streaming, premi Ctrl+Alt+Shift+B per accendere o spegnere la fotocamera. All’inizio di ogni sessione è spenta. Richiede Qt 6.4+ Multimedia e una fotocamera virtuale configurata sul Linux Host. Usa lo stream H.264/H.265 della fotocamera se disponibile, altrimenti H.264 hardware e infine la compatibilità JPEG. Lo stato della fotocamera mostra il percorso scelto. Le modalità superiori richiedono capacità adeguate della fotocamera e una velocità sufficiente di client, host e rete.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Risoluzione e frequenza fotogrammi della fotocamera</translation>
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
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>L’host deve essere spento prima di avviare questa app in modalità bare metal. Dopo lo spegnimento, attendi 6 minuti prima di riavviare l’host Bare Metal.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Riprendi gioco</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Esci dal gioco</translation>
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
        <translation>Impossibile connettersi a %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>Il computer %1 non è associato. Apri Corvantis Client per associarlo prima di recuperare l’elenco dei giochi.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Connessione al PC in corso...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Associazione... Inserisci «%1» su %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Associazione completata</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 è già associato</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%1, il PC all’indirizzo %2, è stato associato come PC a sé stante: è un PC diverso da %3, che è stato lasciato invariato. Se %3 non esiste più, eliminalo in Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Connessione al PC in corso...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Chiusura dell’app...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>Applicazione %1 non trovata</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Connessione al PC in corso...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Caricamento dell’elenco delle app...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Vuoi davvero uscire da %1? I progressi non salvati andranno persi.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>Il computer %1 non è associato. Apri Corvantis Client per associarlo prima dello streaming.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Chiusura dell’app non riuscita, motivo: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>L’identità di %1 è cambiata: non presenta più il certificato con cui era stato associato. Se è stato reinstallato, associalo di nuovo con &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; e inserisci quel PIN sull’host; altrimenti eliminalo in Corvantis Client.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 non risponde all’indirizzo %2: il PC a quell’indirizzo è %3, un altro PC del tuo elenco. Se %1 non esiste più, eliminalo in Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 ora risponde con un identificativo che non può dare un nome a ciò che questo client conserva su di esso, quindi la sua voce è stata lasciata invariata.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>Il PC all’indirizzo %1 risponde con l’identità di %2, un altro PC del tuo elenco, quindi non è stato aggiunto e %2 è stato lasciato invariato. Ogni PC deve avere un’identità propria: controlla il software dell’host sul PC all’indirizzo %1, poi associalo di nuovo.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 ora risponde con l’identità di %2, un altro PC del tuo elenco, quindi entrambe le voci sono state lasciate invariate. Ogni PC deve avere un’identità propria: controlla il software dell’host su %1, poi associalo di nuovo.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>Il PC all’indirizzo %1 risponde con l’identità di %2 ma è un altro PC, quindi non è stato associato nulla e %2 è stato lasciato invariato. Ogni PC deve avere un’identità propria: controlla il software dell’host sul PC all’indirizzo %1, poi associalo di nuovo.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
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
        <translation>Associato</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Non associato</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Stato: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Indirizzo attivo: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Indirizzo locale: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Indirizzo remoto: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Indirizzo IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Indirizzo manuale: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>Indirizzo MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Stato associazione: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID del gioco in esecuzione: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>Porta HTTPS: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>Impossibile avviare lo spegnimento del sistema.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Selezione del PC non valida.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>Questo PC è attualmente offline.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>Lo spegnimento dell’host non è supportato per questo PC.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>Nessun indirizzo raggiungibile disponibile per questo PC.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Certificato dell’host mancante. Associa prima questo PC, poi riprova.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>Lo spegnimento dell’host richiede credenziali Sunshine salvate per questo PC. Usa Gestisci credenziali per salvarle e riprova.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>Lo spegnimento non è stato confermato: %1 non ha risposto. Potrebbe essere già spento o non raggiungibile da questa rete.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identità cambiata</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Conflitto di identità</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvataggio…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Inserisci un numero intero da %1 a %2.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Vuoi davvero rimuovere «%1»?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>Questo PC si trova all’indirizzo %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>Questo PC non è più disponibile. Annulla e selezionalo di nuovo.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Scegli la configurazione dello schermo per questo dispositivo client e questo PC. La corrispondenza automatica usa lo schermo da cui avvii lo streaming, a 60 Hz / 60 FPS. Viene ricontrollata prima di ogni streaming, mai mentre giochi.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>Questa è un’applicazione VM tramite proxy. Per adattarne lo schermo automaticamente, associa la voce host della VM e usa lì Configurazione schermo. Lo schermo del PC da gioco fisico non verrà modificato. Per questa connessione, imposta manualmente lo schermo del guest e la risoluzione del client.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>Impossibile identificare il monitor attuale con una modalità pixel nativa. Controlla il collegamento dello schermo e riprova la modalità automatica, oppure scegli quella manuale.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>La configurazione manuale mantiene risoluzione e FPS delle impostazioni del client. Sull’host, apri le impostazioni dello schermo del sistema operativo, seleziona lo schermo di streaming (il VDD su Windows) e scegli la stessa risoluzione. Inizia con 60 Hz e 60 FPS. Puoi cambiare questa scelta in seguito dal menu Configurazione schermo del PC.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>Uso delle impostazioni di streaming manuali.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>Verifica del PC selezionato prima di applicare %1 × %2 a 60 Hz…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>L’host non supporta la risoluzione %1 × %2 del tuo schermo a 60 Hz. Scegli qui sotto una risoluzione supportata (prima le proporzioni più vicine) o imposta manualmente entrambi i lati nelle impostazioni dello schermo e del client.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>Client e host allineati a %1 × %2 a 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>Il monitor del client è cambiato mentre la richiesta all’host era in sospeso. La modalità dell’host potrebbe essere già cambiata. Verificala o riprova la modalità automatica per il monitor mostrato sopra.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>Il monitor del client è cambiato. La corrispondenza automatica userà il monitor mostrato sopra; riprova per verificarne le modalità supportate.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>È necessaria una connessione a un host associato con certificato verificato. Associa questo PC prima di usare la corrispondenza automatica.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>Applicazione e verifica della modalità schermo dell’host…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>Verifica delle modalità supportate sullo schermo dell’host selezionato…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>Il cambio di schermo non è stato confermato. Potrebbe essere già stato applicato. Controlla le impostazioni dello schermo dell’host prima di riprovare, o continua con le impostazioni manuali del client.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Questo host non ha fornito un elenco verificato di modalità schermo. Passa a un host con supporto per la corrispondenza dello schermo o usa la configurazione manuale: scegli lo schermo di streaming nelle impostazioni dello schermo dell’host, poi imposta la stessa risoluzione e 60 FPS nelle impostazioni del client.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Questo host non ha fornito un elenco compatibile di modalità schermo. Aggiorna l’host a una versione con supporto per la corrispondenza dello schermo o usa la configurazione manuale: scegli lo schermo di streaming nelle impostazioni dello schermo dell’host, poi imposta la stessa risoluzione e 60 FPS nelle impostazioni del client.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>La risposta dello schermo non corrisponde all’host selezionato. Nessuno streaming verrà avviato automaticamente.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>L’host non è riuscito ad adattarsi a questo schermo. Usa la configurazione manuale o riprova quando è inattivo.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>Il controllo automatico dello schermo non è disponibile. Configura manualmente lo schermo dell’host e la risoluzione del client.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>L’host ha restituito informazioni di identità dello schermo incomplete. Usa la configurazione manuale.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>L’host non ha confermato la risoluzione e la frequenza di aggiornamento richieste. Controlla manualmente le sue impostazioni dello schermo.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>L’host ha restituito un elenco di modalità non valido.</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2 a 60 Hz</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>Configurazione schermo</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>Monitor %1: %2 × %3 pixel nativi. Predefinito automatico: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>Monitor %1: modalità pixel nativa non disponibile. Usa la configurazione manuale o riprova dopo aver controllato il collegamento dello schermo.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Ricorda per questo schermo e questo PC</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>Lo schermo dell’host potrebbe diventare nero per un attimo. Annullare ora non annulla un cambio di modalità già accettato dall’host.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Corrispondenza automatica (consigliata)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Configurazione manuale</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>Usa la risoluzione supportata selezionata</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Usa impostazioni manuali per questo PC</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Riprova la corrispondenza automatica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>Impossibile cancellare lo stato del download locale; ripristina prima l’accesso alla sua destinazione.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>Impossibile cancellare la cronologia dei trasferimenti salvata.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Limite della coda di trasferimento</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>Nessuna cronologia inattiva da cancellare. I trasferimenti in corso e in coda vengono mantenuti.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>Impossibile salvare la richiesta di cancellazione della cronologia. Ripristina l’accesso all’archiviazione del client prima di cancellare.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>%1 voci inattive cancellate. I trasferimenti in corso e in coda continuano; i file completati vengono mantenuti.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>Riepilogo: %1 nuovi file, %2 copie mantenendo entrambi, %3 saltati, %4 sostituzioni, %5 cartelle.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>L’identità o l’associazione dell’host è cambiata. Seleziona di nuovo l’host desiderato.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Client chiuso. Le sessioni conservate sull’host scadono automaticamente.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Limite della coda di trasferimento raggiunto. Cancella le voci completate prima di aggiungerne altre.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>L’host selezionato non è disponibile o non è più associato.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>L’host selezionato è cambiato durante la concessione dell’accesso ai file. Selezionalo di nuovo.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Selezione file</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>Host non disponibile o non associato.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>Lettura della cartella autorizzata dell’host…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>L’identità dell’host è cambiata; aggiorna prima di scaricare.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Scegli una cartella di destinazione locale esistente.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 voci. %2 voci non supportate omesse.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>Viene mostrata una pagina di voci; usa Avanti per continuare.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>L’identità dell’host è cambiata durante la selezione della cartella.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>La cartella è incompleta o supera i limiti; seleziona i file supportati singolarmente.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Manifesto della cartella dell’host non valido o non portabile.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>Impossibile salvare il piano di download completo. Ripristina l’archiviazione e riavvia il client.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Download delle cartelle in coda.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>In attesa di annullare i dati conservati sull’host…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Annullato localmente. Le sessioni sull’host non confermate scadono automaticamente.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>In pausa prima del caricamento.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>Nuovo tentativo dell’annullamento in sospeso…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>In attesa di riprendere…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>Impossibile riprendere: l’host non è disponibile o l’associazione è cambiata.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>L’identità dell’host è cambiata; aggiorna i file dell’host.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>Impossibile riprovare: l’host non è disponibile o l’associazione è cambiata. Seleziona di nuovo l’host desiderato.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>Posizione di origine aggiornata. La ripresa verificherà il contenuto originale.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>Accesso alla cartella aggiornato. La ripresa verifica i file già avviati.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>Accesso alla destinazione aggiornato. La ripresa convalida l’area temporanea originale, la proprietà della directory e il contenuto prima di continuare.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>Impossibile salvare lo stato di ripristino dei trasferimenti. Ripristina l’archiviazione locale e i permessi, poi riavvia il client.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>Impossibile creare la directory della cronologia dei trasferimenti.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>Impossibile bloccare la cronologia dei trasferimenti; potrebbe essere in uso da un altro client.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>Impossibile aprire il blocco della cronologia dei trasferimenti.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>Impossibile leggere la pulizia della cronologia in sospeso.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Pulizia della cronologia in sospeso non valida; conserva i suoi dati di ripristino.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Identità del trasferimento cancellato non valida.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>Impossibile recuperare il piano della cartella.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Piano della cartella salvato non valido.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Identità del piano della cartella non valida.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>Impossibile ripristinare il piano della cartella.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>Impossibile confermare il piano della cartella recuperato.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>La coda di trasferimento salvata supera il suo limite.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>L’annullamento è stato interrotto. La ripresa ritenta l’annullamento, non il caricamento.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>Non è noto se il caricamento precedente sia stato completato. Controlla la destinazione prima di riprovare.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Trasferimento ripristinato. Riprendi per verificare l’accesso all’host e all’origine.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>La cartella contiene nomi di file non supportati o riservati.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>Le cartelle che contengono collegamenti o file speciali non sono supportate.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>La cartella supera il limite di 4096 elementi, 32 livelli o lunghezza del percorso.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Limite della coda di trasferimento raggiunto.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>Impossibile salvare il piano completo della cartella. Nessun dato della cartella è stato inviato.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>Impossibile completare il salvataggio del piano della cartella.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>Questa cartella è troppo grande per trasferirla in una volta: i suoi %1 elementi occupano più dei %2 MiB che il client può registrare per una cartella. Trasferisci le sue sottocartelle una alla volta.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>Un trasferimento è troppo grande per essere salvato e non verrà ripristinato dopo un riavvio.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Impossibile leggere alcuni trasferimenti salvati; non vengono mostrati.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Completamento locale verificato recuperato.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Download annullato.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Cartella locale creata.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>File locale esistente saltato.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>Preparazione di uno snapshot di download immutabile sull’host…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>Scaricato e checksum verificato.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>Lo snapshot di download è scaduto o è stato rilasciato. Aggiorna i file dell’host e seleziona un nuovo download.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>L’identità dello snapshot di download è cambiata.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Blocco di download non valido.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>Ricezione dello snapshot verificato…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>Download già completato e verificato.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Client chiuso. Le sessioni conservate sull’host scadono automaticamente.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>Caricamento su un host meno recente; verifica dell’archiviazione non disponibile.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>L’host sta salvando e verificando il file…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>Trasferimento scaduto senza progressi di rete.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>Il certificato dell’host è cambiato. Controlla l’host e associalo di nuovo.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>La risposta dell’host è troppo grande.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>In pausa. La ripresa verifica la posizione ricevuta dall’host.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Annullato localmente; impossibile verificare l’annullamento sull’host.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Interrotto localmente; impossibile verificare l’annullamento sull’host. I dati conservati scadranno.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>Annullato. L’host potrebbe aver già salvato questo file; controlla prima di riprovare.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>Impossibile stabilire la connessione vincolata all’host. Controlla la connettività e l’associazione.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>Impossibile salvare lo stato di ripristino del trasferimento. Ripristina l’archiviazione locale e riavvia il client prima di riprendere.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Annullato localmente. I dati non confermati sull’host scadranno.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>Il file supera l’intervallo esatto del contatore di byte del protocollo.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>Verifica del trasferimento conservato sull’host…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>Impossibile leggere la cartella selezionata.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>Impossibile leggere il file normale selezionato.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>Verifica delle impostazioni di caricamento dell’host…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>Il caricamento di cartelle richiede un host aggiornato.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>L’host non supporta più questa sessione di trasferimento. Controlla la destinazione prima di ricominciare.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Cartella configurata dall’host (host meno recente)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>Preparazione del checksum del file…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>L’host ha rifiutato la richiesta (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>Caricamento non riuscito (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>L’host non ha restituito impostazioni di caricamento valide. Controlla l’associazione e aggiorna l’host.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>Il trasferimento file è disattivato sull’host. Attivalo nell’interfaccia web e riavvia.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>Il file supera il limite di dimensione di caricamento dell’host (%1 MiB).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>La revisione dei caricamenti e la gestione dei conflitti richiedono un host aggiornato.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Dimensione del blocco dell’host non valida.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>Lettura del file di origine non riuscita.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>Il file di origine è cresciuto durante la preparazione del caricamento.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>Il file di origine è cambiato durante la preparazione del caricamento. Riprova dopo averlo salvato.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>Il contenuto di origine è cambiato. Ripristina il file originale per riprendere, oppure annulla questo trasferimento e selezionalo di nuovo.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>Riepilogo: %1. In attesa della tua approvazione.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>Impossibile rivedere il caricamento: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>La sessione di trasferimento è scaduta o l’host si è riavviato. Controlla la destinazione prima di riprovare come nuovo caricamento.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Risposta della sessione di trasferimento non valida. Riprendi per verificare lo stato dell’host.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>I metadati della cartella dell’host non corrispondono all’elemento selezionato.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>I metadati di trasferimento dell’host non corrispondono all’origine. Non sono stati inviati altri dati.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>Annullato; l’host ha rimosso il caricamento incompleto.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>File esistente saltato; nessuna sostituzione effettuata.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>L’host non ha restituito un nome file salvato.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>Cartella creata e registrata sull’host.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Caricato e checksum verificato. Conferma di completamento dell’host ricevuta.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>Il trasferimento sull’host è %1. Riprova avvia un nuovo caricamento.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>Stato della sessione dell’host imprevisto. Riprendi per verificare lo stato.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Posizione di trasferimento dell’host non valida.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>L’host non ha confermato il blocco completo. Riprendi per verificare lo stato.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Ripristina il file di origine originale prima di riprendere.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>Verifica dell’origine originale prima della ripresa…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Interrotto localmente; l’annullamento sull’host non è stato confermato. La sessione conservata scadrà.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Trasferimento interrotto: %1. La ripresa verificherà prima lo stato dell’host.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>L’origine è cambiata o non è più leggibile. Ripristina il file originale prima di riprendere.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>Impossibile leggere il file di origine. Ripristina l’accesso prima di riprendere.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>L’host ha rifiutato il caricamento.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>L’host non ha confermato un caricamento completo. Controlla la destinazione prima di riprovare.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>Il checksum dell’host non corrisponde. Controlla destinazione e origine prima di riprovare.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Caricato e checksum verificato.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Caricato. L’host meno recente non verifica il contenuto archiviato; aggiorna l’host per la verifica.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> L’host potrebbe aver già salvato il file; controlla prima di riprovare.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>la risposta dell’host non era valida</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>Questo host non offre il trasferimento file. Serve Corvantis Host con il trasferimento file attivato nella sua interfaccia web.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>l’host non ha indicato alcun motivo</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Giochi web</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Gioca a giochi semplici qui mentre il PC si avvia o completa il ripristino della GPU.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>I giochi web non sono disponibili</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>Ricerca del tuo prossimo gioco</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>Caricamento della libreria di giochi…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>GIOCO WEB</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>Eseguito su questo dispositivo</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>Il renderer web si è arrestato. Riapri il gioco per riprovare.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Gioca a un gioco mentre aspetti</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>Questo gioco ha un indirizzo non valido o mancante.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Motore web non installato. Scegli il metodo di installazione:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Questa build di Corvantis Client non include il supporto per i giochi.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installazione...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Installa tramite il gestore dei pacchetti</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>Installazione... (potrebbe essere richiesta una password)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Download...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Scarica il runtime (automatico)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>Download del runtime per i giochi...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>%1 giochi disponibili</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Chiudi gioco</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>Impossibile caricare questo gioco.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>Caricamento del gioco…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>Impossibile caricare questo gioco</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Torna ai giochi</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Mappatura del gamepad</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Impostazioni gamepad</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Inverti i pulsanti A/B e X/Y del gamepad</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Imposta i gamepad su una disposizione dei pulsanti in stile Nintendo</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Forza il gamepad n. 1 sempre connesso</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Forza un gamepad a restare sempre connesso all’host, anche se a questo PC non è collegato alcun gamepad.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Attiva questa opzione solo per lo streaming di un gioco che non supporta gamepad collegati dopo l’avvio.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>Controlla il mouse con il gamepad tenendo premuto il pulsante «Start»</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Elabora l’input del gamepad quando Corvantis Client è in background</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Consente a Corvantis Client di catturare l’input del gamepad anche quando la sua finestra non è in primo piano</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Inoltra joystick e volanti (anteprima)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Force feedback standard di joystick/volante</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Mappa i pedali separati (slider) su freno e acceleratore</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>Per gli assi dei pedali DirectInput Slider 0/1: mappa Slider 0 su ABS_BRAKE e Slider 1 su ABS_GAS di Linux. Attivalo quando i pedali PXN separati appaiono come slider. Avvia un nuovo streaming dopo aver modificato questa impostazione.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>Richiede il Linux Host corrispondente. Si applica al prossimo streaming. Assegna assi e pulsanti nel gioco. La compatibilità hardware è ancora in fase di test. La diagnostica qui sotto conserva l’ultimo campione di streaming.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Diagnostica di joystick e volanti</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>Esporta diagnostica dispositivi</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Giochi web</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Scegli un gioco veloce — il PC continua ad avviarsi in background.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>Demo impegnativa per la GPU</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>Questa demo WebGL/WebGPU viene eseguita sulla GPU di questo computer. Potrebbe richiedere una GPU di fascia alta e funzionare male, o non funzionare affatto, sul tuo dispositivo locale.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>Per un’esperienza migliore, installa Corvantis Client sul PC da gioco, avvia lì il gioco web e poi trasmetti il PC da gioco su questo dispositivo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Continua su questo dispositivo</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>Forzare lo spegnimento di questo PC da gioco?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>Spegnimento forzato del PC</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>Questa voce non è un PC Bare Metal diretto con controllo dell’alimentazione del provider. Nessun comando inviato.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>Il PC selezionato è stato rimosso o i suoi dati di controllo dell’alimentazione sono cambiati. Nessun comando inviato.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>PC: %1
Indirizzo: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>Lo spegnimento forzato toglie subito l’alimentazione all’intero PC da gioco Bare Metal, incluse le VM in esecuzione. Il lavoro non salvato andrà perso e il file system o il sistema operativo potrebbero danneggiarsi.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>Quando possibile, usa il normale Spegni PC. Lo spegnimento forzato può essere necessario se l’avvio si blocca prima che il sistema operativo abbia finito di caricarsi.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>Inserisci l’account del pannello di controllo di questo PC per inviare lo spegnimento forzato confermato. Sono le stesse credenziali usate per avviare il PC da gioco.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>Invio dello spegnimento forzato… In attesa della conferma del provider.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>Autenticazione e verifica del PC Bare Metal selezionato…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Nome utente del pannello di controllo</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Password del pannello di controllo</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Spegnimento forzato</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Continua l’avvio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>PC o indirizzo sicuro di controllo dell’alimentazione non valido. Nessun comando inviato.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Spegnimento forzato annullato. Nessun comando inviato. Il PC potrebbe essere ancora in avvio.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>La risposta del controllo dell’alimentazione è troppo grande. Controlla lo stato di alimentazione del PC nel pannello di controllo.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>errore di rete o TLS</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>Lo spegnimento forzato non è stato confermato (%1). Il PC potrebbe comunque spegnersi. Controlla il pannello di controllo prima di riprovare.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Accesso al controllo dell’alimentazione non riuscito (%1). Controlla le credenziali del pannello di controllo. Nessun comando inviato.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>L’accesso al controllo dell’alimentazione non è stato accettato. Nessun comando inviato.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>Questo account non ha identificato esattamente un PC Bare Metal corrispondente all’indirizzo e all’ID di sistema selezionati. Nessun comando inviato. Controlla l’indirizzo pubblico del PC e l’account del pannello di controllo.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>Richiesta di spegnimento forzato accettata. Ciò non conferma che il PC sia spento. Controlla il pannello di controllo prima di riavviarlo.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>Il provider non ha confermato lo spegnimento forzato. Controlla lo stato di alimentazione del PC nel pannello di controllo prima di riprovare.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>Nessuna conferma ricevuta. Il PC potrebbe comunque spegnersi. Controlla il pannello di controllo prima di riprovare.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>Autenticazione del controllo dell’alimentazione scaduta. Nessun comando di spegnimento forzato inviato.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Giochi web</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> è online — fai clic sul PC per connetterti</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Impostazioni host</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Ottimizza le impostazioni dei giochi per lo streaming</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Chiudi l’app sul PC host al termine dello streaming</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>L’app o il gioco in streaming verrà chiuso al termine dello streaming. Perderai i progressi non salvati!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>Spegni PC</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>Spegnere %1? Qualsiasi streaming attivo su quel PC verrà terminato.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>Spegnere questo PC? Qualsiasi streaming attivo verrà terminato.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>Invio della richiesta di spegnimento a %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>Invio della richiesta di spegnimento…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>Spegnimento in corso</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Spegnimento richiesto</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Comando di spegnimento accettato.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Spegnimento non confermato</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>Spegnimento non riuscito</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Impossibile avviare lo spegnimento del sistema.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>Nessun host attivo di recente da spegnere</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>Lo spegnimento dell’host non è supportato per la sessione attiva</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>Lo spegnimento dell’host richiede credenziali Sunshine salvate per questo PC. Aggiorna le impostazioni dell’host per salvarle e riprova.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Impossibile salvare le credenziali Sunshine. Riprova.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Comando di spegnimento accettato. Chiusura tra 3 secondi...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>Impossibile avviare lo spegnimento del sistema. Controlla i permessi dell’host e riprova.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Spegni host</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>Lascia acceso</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Esci da Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Sei connesso a %1 (%2). Vuoi spegnere l’host prima di uscire da Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Sei connesso a %1. Vuoi spegnere l’host prima di uscire da Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Sei connesso a un host %1. Vuoi spegnere l’host prima di uscire da Corvantis?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Vuoi spegnere l’host prima di uscire da Corvantis?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Inserisci sia il nome utente sia la password.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Se lasci l’host acceso, il tempo di sessione e la fatturazione restano attivi finché non viene spento.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>Invio della richiesta di spegnimento...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Aggiorna credenziali</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>Le credenziali Sunshine sono state usate per questo spegnimento, ma non è stato possibile salvarle per la prossima volta.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Impostazioni di input</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Usa gli appunti nativi dell’host per Ctrl+Alt+Shift+V</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Consigliato per le applicazioni desktop. Gli host meno recenti usano l’inserimento di testo legacy. Disattiva questa opzione per usare esplicitamente l’inserimento legacy su un host recente.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Azione di incolla sull’host</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (terminali)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Ottimizza il mouse per il desktop remoto anziché per i giochi</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Consente un controllo fluido del mouse senza catturare il cursore del client. Ideale per il desktop remoto, ma non funziona nella maggior parte dei giochi.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Puoi attivarlo o disattivarlo durante lo streaming con Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>NOTA: a causa di un bug di GeForce Experience, questa opzione potrebbe non funzionare correttamente se il PC host ha più monitor.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Cattura le scorciatoie da tastiera di sistema</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Consente di catturare durante lo streaming scorciatoie di sistema come Alt+Tab, normalmente gestite dal sistema operativo del client.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>NOTA: alcune scorciatoie come Ctrl+Alt+Del su Windows non possono essere intercettate da nessuna applicazione, incluso Corvantis Client.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>a schermo intero</translation>
    </message>
    <message>
        <source>always</source>
        <translation>sempre</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Usa il touchscreen come trackpad virtuale</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Se selezionato, il touchscreen funziona come un trackpad. Altrimenti controlla direttamente il puntatore del mouse.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Inverti i pulsanti sinistro e destro del mouse</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Inverti la direzione di scorrimento del mouse</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Impostazioni interfaccia</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Tema dell’interfaccia</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderno</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Riavvia Corvantis Client per applicare il tema selezionato.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>Classico è l’interfaccia originale. Moderno usa la dashboard blu navy e menta. Le modifiche al tema si applicano dopo il riavvio.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>Modalità di visualizzazione dell’interfaccia</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Massimizzata</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Mostra avvisi sulla qualità della connessione</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Mostra l’opzione di associazione con credenziali al clic sul PC</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>Se attivo, facendo clic su un PC non associato si apre una finestra per scegliere PIN o nome utente/password.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Mostra avvisi di configurazione</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Integrazione Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Aggiorna il tuo stato Discord mostrando il nome del gioco in streaming.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Mantieni lo schermo attivo durante lo streaming</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Impedisce l’avvio del salvaschermo o la sospensione dello schermo durante lo streaming.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Imposta password di crittografia locale</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>Crea una password di crittografia locale per archiviare in modo sicuro le credenziali API su questo dispositivo. Non è la password del tuo account.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Inserisci la password di crittografia</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Conferma la password di crittografia</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Ricorda su questo dispositivo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>La directory non esiste: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>Accesso e connessione in corso…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Gestisci credenziali – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Gestisci credenziali</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Non impostato</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>Nome utente e password sono obbligatori.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Identificativo dell’host mancante.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>Per salvare le credenziali è necessaria la password di crittografia.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>Salvataggio delle credenziali non riuscito.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>Impossibile cancellare le credenziali.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Cancellato</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Autenticazione API (pannello di controllo online)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Credenziali di associazione Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Autenticazione per lo spegnimento</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>Predefinito di sistema</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (mancante)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Microfono (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Attiva microfono (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>Si applica a tutti gli host.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Interrompi test microfono</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Test microfono</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>Impossibile avviare il test del microfono.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Impostazioni avanzate microfono</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus avviato.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobus non trovato. Installalo o mettilo accanto a Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>Avvio del computer — %1 min %2 s rimanenti</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>Preparazione della VM</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>Ripristino del desktop</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>La macchina virtuale ha bisogno dell&apos;accesso esclusivo alla scheda grafica. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>La scheda grafica viene restituita al desktop. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>Il computer verrà riavviato — ci vorranno circa %1 minuti.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>Preparazione del riavvio di %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Riavvio accettato — l&apos;app si avvierà automaticamente</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>Preparazione del riavvio...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>Il computer si sta avviando — l&apos;app si avvierà automaticamente</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Riavvio completato — il computer si sta avviando</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>Cambio della modalità grafica — mancano %1 min %2 s</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>Il computer si sta avviando. Appena tornerà online, l&apos;app si avvierà automaticamente.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>Il computer è spento e si sta raffreddando. Tieni aperta questa finestra — il gioco si avvierà automaticamente.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>Annullare il riavvio?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>Il computer è già spento. Se annulli ora, dovrai riavviarlo manualmente. Sei sicuro?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>Annulla riavvio</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>Nessun trasferimento attivo</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 in sospeso</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>In attesa di revisione</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 in pausa o interrotti</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Attività recente</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Trasferimenti</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>Mostra avanzamento  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Mostra trasferimenti  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 non riusciti</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>MACCHINA VIRTUALE</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>DESKTOP</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>APPLICAZIONE</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>Prepara VM</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Apri app</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Nascosta</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Altre azioni per %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>VERIFICA</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>COMPATIBILITÀ</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>ASSOCIAZIONE RICHIESTA</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>Verifica della disponibilità di questo PC</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Offline · Opzioni di alimentazione e connessione disponibili</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>La versione dell’host non è supportata da questo client</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>Associa questo PC per connetterti</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Associato e disponibile · Un’app è in esecuzione</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Associato e disponibile</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>Verifica dello stato…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Problema di compatibilità</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Associazione richiesta</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>Online · Associato</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>ULTIMA SESSIONE: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>ULTIMA SESSIONE: connesso</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>Nessuna sessione di streaming registrata su questo dispositivo</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Altre azioni per %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>ULTIMO PC USATO</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>IL TUO PC DA GIOCO</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Configurazione schermo</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Opzioni PC</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>CONFLITTO DI IDENTITÀ</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Risponde come un altro PC del tuo elenco</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Non risponde più con il suo certificato</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>IDENTITÀ CAMBIATA</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>I TUOI COMPUTER</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Aggiungi il tuo PC da gioco</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Accedi a Halvenor o connettiti al tuo host.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Aggiungi PC da gioco</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>Verifica…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>Verifica compatibilità</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>Apri PC  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>Associa PC</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>Avvia PC</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Opzioni PC</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Invia file…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Sfoglia i file dell’host…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>PC da gioco</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Guida e assistenza</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Portale clienti</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Giochi web</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Trasferimenti</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 in sospeso</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non impostato</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frequenza fotogrammi</translation>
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
        <translation>PREFERENZE SALVATE</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Configurazione streaming</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Impostazioni salvate per il prossimo streaming</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Preferenze di streaming</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Modifica preferenze  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client sta verificando la connessione di rete per capire se alcune porte necessarie sono bloccate.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Potrebbe richiedere alcuni secondi…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Impossibile eseguire il test di rete perché nessuno dei server di test di Corvantis Client era raggiungibile da questo PC. Controlla la connessione Internet o riprova più tardi.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Questa rete non sembra bloccare Corvantis Client. Se hai ancora problemi di connessione, controlla le impostazioni del firewall del PC.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Se stai provando lo streaming via Internet, installa Internet Hosting Tool sul PC da gioco ed esegui l’Internet Streaming Tester incluso per verificarne la connessione Internet.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La connessione di rete attuale del PC sembra bloccare Corvantis Client. Lo streaming via Internet potrebbe non funzionare su questa rete.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Le seguenti porte di rete sono bloccate:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>L’host non ha un certificato vincolato. Associalo prima di spegnerlo.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Risposta imprevista da Sunshine durante la richiesta di spegnimento.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine non è raggiungibile; si presume che l’host sia già offline. Chiusura tra 3 secondi...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>Richiesta di spegnimento scaduta. L’host potrebbe essere già offline. Chiusura tra 3 secondi...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Autenticazione con Sunshine non riuscita. Verifica le credenziali e i permessi dell’host.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Comando di spegnimento accettato.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Impossibile avviare lo spegnimento del sistema.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>L’identità dell’host è cambiata: non presenta più il certificato con cui era stato associato. Associalo di nuovo con un PIN o eliminalo.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>Nessun certificato vincolato per questo host. Associalo prima.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Associazione annullata</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Dispositivo di acquisizione audio mancante. Reinstallare GeForce Experience dovrebbe risolvere l’errore.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>La risposta dell’host supera %1 MiB.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>L’host ha risposto con un reindirizzamento (HTTP %1), che non viene seguito.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>Associa con %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Accedi e connetti</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>Associa con PIN (classico)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>Avvia associazione con PIN</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>Stato del PC: %1</translation>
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
        <translation>Avvia PC da gioco</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>Spegni PC</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Mostra tutte le app</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Invia file…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Sfoglia i file dell’host…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Configurazione schermo…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Verifica rete</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Rinomina PC</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Elimina PC</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Mostra dettagli</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Gestisci credenziali</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Associa con nome utente/password</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>Spegnimento forzato del PC…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Cancella credenziali salvate</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identità cambiata</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>Associa di nuovo con PIN</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Conflitto di identità</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>Trascina qui file o cartelle da caricare</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>PC da gioco</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>L’host selezionato non è più disponibile.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>La versione di GeForce Experience su %1 non è supportata da questa build di Corvantis Client. Devi aggiornare Corvantis Client per lo streaming da %1.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>Verifica dello stato dell’host</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>Online e pronto per lo streaming</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>Online, associazione richiesta</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>PC da gioco</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Impossibile connettersi al PC specificato.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La connessione Internet di questo PC blocca Corvantis Client. Lo streaming via Internet potrebbe non funzionare su questa rete.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Fai clic sul pulsante Guida per le possibili soluzioni.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Ricerca di host compatibili sulla rete locale...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>Per connetterti al tuo PC da gioco, fai clic sul simbolo «+» in alto.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Inserisci %1 sul PC host. Questa finestra si chiuderà al termine dell’associazione.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Se sul PC host è in esecuzione Corvantis, apri l’interfaccia web di Corvantis per inserire il PIN.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Errore simulato</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>Impossibile aprire le applicazioni di %1. Riprova; se il problema persiste, riavvia Corvantis Client.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>Nessun PC da gioco ha risposto all’indirizzo %1.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 non è più associato a questo computer. Associalo di nuovo per aprire le sue applicazioni.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>La connessione a %1 si è interrotta. Verifica che sia acceso e connesso alla rete, poi aprilo di nuovo.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connessione a %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Risponde come un altro PC del tuo elenco</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 è l’indirizzo di %2, che non presenta più il certificato con cui era stato associato. Se %2 è stato reinstallato, associalo di nuovo con un PIN dalla sua scheda. Se ora un altro PC ha questo indirizzo, elimina la scheda di %2 e aggiungi di nuovo l’indirizzo.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Non risponde più con il suo certificato</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>Associazione non riuscita: nome utente o password non validi. Controlla le credenziali e riprova.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>Associazione non riuscita (HTTP %1). Riprova.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience ha restituito un errore: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>Associazione non riuscita. Riprova quando l’host sarà pronto.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>Questo host Sunshine non supporta l’autenticazione con nome utente e password. Attiva «AuthMethod = SQLITE» nella configurazione Sunshine dell’host o usa l’associazione manuale.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>Associazione non riuscita: impossibile raggiungere l’host. Controlla la connessione di rete e riprova.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>Associazione non riuscita: Sunshine è ancora in avvio. Attendi qualche secondo e riprova.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (Errore %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>Il PIN del PC non corrisponde. Riprova.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Non puoi eseguire l’associazione mentre una sessione precedente è ancora attiva sul PC host. Chiudi i giochi in esecuzione o riavvia il PC host, poi riprova.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Associazione non riuscita. Riprova.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Un altro tentativo di associazione è già in corso.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>L’app in esecuzione è cambiata. Controlla l’elenco delle app prima di riprovare.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Il gioco in esecuzione non è stato avviato da questo PC. Devi chiuderlo manualmente sul PC host o usare il dispositivo che lo ha avviato.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>Impossibile chiudere l’app in esecuzione. Riprova.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>Il selettore di file non è disponibile.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>Selettore di file non riuscito: la finestra principale non è disponibile.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>Selettore di file non riuscito: impossibile attendere la risposta del portale.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>Selettore di file non riuscito: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>Selettore di file non riuscito: risposta del portale non valida.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>Il selettore di file del desktop non ha potuto completare la richiesta.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>Il selettore di file del desktop ha restituito troppi file.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>Selettore di file non riuscito: nessun file selezionato.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>Il selettore di file del desktop ha restituito un file non locale. Scegli un file locale o una cartella montata.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>Il selettore di file del desktop ha restituito un percorso locale non valido.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Token del portale per i file trascinati non valido.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>Impossibile accedere ai file trascinati: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Elenco dei file trascinati non valido.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>Il portale ha restituito un percorso di file non locale.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Attendi il termine della richiesta di spegnimento forzato prima di avviare un PC.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>Avvio… 5 min 30 s rimanenti</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>Avvio… %1 min %2 s rimanenti</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Richiesta di accensione accettata</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Account di associazione automatica</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>Nome utente API</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>Password API</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Credenziali Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Nome utente Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Password Corvantis</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Riprova accesso a Corvantis</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>Impossibile salvare le credenziali. Questo accesso può continuare, ma dovrai reinserirle dopo il riavvio del client.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Accensione remota (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Attiva accensione remota</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Apri le app dopo l’associazione automatica</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>L’avvio di un PC da gioco salvato mostra una notifica «Pronto per la connessione», così i giochi web non vengono interrotti.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Registra la diagnostica dell’accensione remota (oscurata)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>Le impostazioni per host (ID VM, modalità, bare metal) sono configurate automaticamente dal tuo servizio o da strumenti avanzati.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Mostra per impostazione predefinita l’overlay di utilizzo giornaliero</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>Mostra automaticamente il tempo rimanente della quota giornaliera Corvantis all’avvio di ogni streaming.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>Puoi comunque mostrarlo o nasconderlo in qualsiasi momento con Ctrl+Alt+Shift+Y.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>Acquisizione compressa della fotocamera interrotta. Riprova usa l’acquisizione decodificata.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Conferma della fotocamera dell’host non valida.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>Caricamento della fotocamera non riuscito. Controlla la configurazione della fotocamera del Linux Host e la connessione.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>La fotocamera dell’host è in uso da un’altra sessione.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>Fotocamera dell’host non disponibile. Controlla v4l2loopback e i permessi, e chiudi qualsiasi app che usa il vecchio formato della fotocamera.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>Capacità di caricamento della fotocamera superata.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>Caricamento della fotocamera non riuscito.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>Preparazione dei fotogrammi della fotocamera hardware non riuscita.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>Caricamento della fotocamera hardware non riuscito.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Codifica hardware della fotocamera non riuscita.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Output della fotocamera hardware non valido.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Configurazione della fotocamera hardware non valida.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Set di parametri della fotocamera hardware non validi.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>Il codificatore hardware non ha fornito uno stream della fotocamera Annex-B supportato.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>L’output della fotocamera hardware ha superato la sua coda limitata.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>Il trasferimento degli appunti non è stato completato. Nessun incolla inviato; riprova quando l’host è pronto.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>L’host ha rifiutato questo trasferimento degli appunti. Nessun incolla inviato.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>Gli appunti del desktop dell’host non sono disponibili. Controlla la sessione desktop e riprova.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>L’accesso nativo agli appunti non è disponibile in questa sessione dell’host. L’inserimento di testo legacy può essere selezionato nelle impostazioni di input.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Trasferimento degli appunti annullato.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>Il trasferimento degli appunti richiede una connessione sicura a un host associato.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>Il testo degli appunti non è valido o supera 1 MiB.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>La conferma degli appunti dell’host non è valida. Nessun incolla inviato.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>Trasferimento degli appunti non riuscito. Nessun incolla inviato.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>Gli appunti locali non contengono testo. Usa Invia file per trasferire file.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>Per caricare le quote giornaliere servono credenziali API Corvantis salvate.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>Aggiornamento delle quote non riuscito: l’account Corvantis non ha restituito un identificativo VM.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>Aggiornamento delle quote non riuscito: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>Impossibile avviare il trasferimento degli appunti. Nessun incolla inviato; riprova.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>Chiusura di %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>File dell’host</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Cartella di destinazione locale esistente</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>Scegli la destinazione del download</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Conflitti locali:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Mantieni entrambi</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Salta esistenti</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Sostituisci esistenti</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Viene mostrata solo l’area di download configurata dall’host. Alt+L modifica la destinazione locale; Alt+D scarica la voce selezionata.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>Troppi tentativi di accesso non riusciti. Attendi 24 ore prima di riprovare.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Credenziali non valide</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>Troppe richieste. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Richiesta scaduta</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Autenticazione non riuscita</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>Autenticazione non riuscita (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Accensione remota</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>Inserisci il tuo account per accendere questo PC da gioco</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Nome utente o identificativo</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Password o token segreto</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Salva le credenziali per la prossima volta</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Accendi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Inserisci il nuovo nome per questo PC:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Scegli almeno un file.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>Scegli file o cartelle locali da caricare su %1:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Cancella file selezionati</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/percorso/del/file (uno per riga)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Seleziona file da caricare</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Cartella…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Seleziona cartella da caricare</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Scegli file o cartelle, oppure trascinali su un PC associato. Le cartelle mantengono la loro struttura. Ctrl+Enter avvia il caricamento.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Aggiungi questa cartella</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Aggiungi selezionati</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Selezionato: 1 file</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Selezionati: %1 file</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Viene usata la decodifica software perché hai forzato AV1 senza supporto della GPU. Le prestazioni dello streaming potrebbero essere scarse.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Il software o la GPU dell’host non supporta la codifica AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Viene usata la decodifica software perché hai forzato HEVC senza supporto della GPU. Le prestazioni dello streaming potrebbero essere scarse.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Il PC host non supporta la codifica HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Viene usata la decodifica software perché hai forzato H.264 senza supporto della GPU. Le prestazioni dello streaming potrebbero essere scarse.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Il PC host e il PC client non supportano gli stessi codec video. Le prestazioni dello streaming potrebbero essere scarse.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>La GPU del client non supporta la decodifica H.264. Le prestazioni dello streaming potrebbero essere scarse.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>L’HDR non è supportato con il codec H.264.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>La GPU di questo PC non supporta la decodifica HEVC o AV1 a 10 bit per lo streaming HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Il PC host non supporta lo streaming HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Viene usata la decodifica software perché hai forzato l’HDR senza supporto della GPU. Le prestazioni dello streaming potrebbero essere scarse.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>La GPU di questo PC non supporta la decodifica AV1 Main10 per lo streaming HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>La GPU di questo PC non supporta la decodifica HEVC Main10 per lo streaming HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Il PC host e il PC client non supportano gli stessi codec video HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Il PC host non supporta lo streaming YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Il PC host non supporta lo streaming YUV 4:4:4 per il codec video selezionato.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Viene usata la decodifica software perché hai forzato YUV 4:4:4 senza supporto della GPU. Le prestazioni dello streaming potrebbero essere scarse.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>La GPU di questo PC non supporta la decodifica YUV 4:4:4 per il codec video selezionato.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>L’impostazione audio surround selezionata non è supportata dal dispositivo audio attuale.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Impossibile aprire il dispositivo audio. L’audio non sarà disponibile in questa sessione.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>La versione di GeForce Experience su %1 non è supportata da questa build di Corvantis Client. Devi aggiornare Corvantis Client per lo streaming da %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>La modalità mouse per desktop remoto che hai attivato potrebbe causare problemi nei giochi.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>La decodifica software forzata nelle impostazioni potrebbe peggiorare le prestazioni dello streaming.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>Per lo streaming in 4K è richiesto GeForce Experience 3.0 o successivo.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>Un gamepad collegato non ha una mappatura e non sarà utilizzabile. Visita la pagina della Guida per risolvere.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>La GPU del PC host non supporta lo streaming video a risoluzioni superiori al 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Le risoluzioni video superiori al 4K non sono supportate dal codec H.264.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Il codec scelto e la decodifica hardware forzata non sono compatibili. La GPU di questo PC non supporta la decodifica del codec scelto.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Impossibile forzare la decodifica hardware perché la GPU di questo PC non la supporta.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>Il monitor locale selezionato è cambiato o non è disponibile. Ricomincia sul monitor che vuoi usare.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Nessun video ricevuto dall’host.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Controlla le regole del firewall e del port forwarding per le porte: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>La connessione di rete non funziona bene. Riduci il bitrate video o usa una connessione più veloce.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Si è verificato un problema sul PC host durante l’avvio dello streaming.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Assicurati che sul PC host non sia aperto alcun contenuto protetto da DRM. Puoi anche provare a riavviare il PC host.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Il PC host ha segnalato un errore fatale di codifica video.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Prova a disattivare la modalità HDR, a cambiare la risoluzione dello streaming o la risoluzione dello schermo del PC host.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Connessione terminata</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Codice di errore: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Connessione al PC lenta
Riduci il bitrate</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Connessione al PC scarsa</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>Il monitor locale è cambiato durante l’avvio. Riavvia lo streaming sul monitor scelto.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>In attesa del termine dell’avvio della VM (tentativo %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>La VM è in esecuzione, ma il servizio di streaming (Corvantis Host) al suo interno non risponde. Apri la console della VM, verifica che Corvantis Host sia installato e in esecuzione nel guest, poi riprova.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>L’host ha restituito un errore: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Impossibile inizializzare il decodificatore video. Controlla le impostazioni di streaming e riprova.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan non è riuscito e non è disponibile alcun renderer HDR compatibile. Riconnettiti con un formato video supportato.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>La finestra del decodificatore si è aperta su un altro monitor. Riprova la configurazione dello schermo sul monitor scelto.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Modalità mouse del gamepad attiva
Tieni premuto Start per disattivarla</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>Il monitor selezionato o la sua modalità nativa è cambiata. Riprova la configurazione dello schermo sul monitor che vuoi usare.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>Il monitor locale è cambiato prima dell’apertura della finestra di streaming. Ricomincia sul monitor scelto.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>Il monitor selezionato è cambiato durante la creazione della finestra di streaming. Riprova sul monitor scelto.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>Impossibile aprire a schermo intero sul monitor selezionato: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>Il window manager ha posizionato lo streaming su un altro monitor. Riprova sul monitor scelto; su Wayland usa lo schermo intero o una regola di posizionamento finestre del compositor.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Microfono disattivato</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>La negoziazione degli appunti nativi non è riuscita. Riconnettiti prima di riprovare.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>Il testo degli appunti non è valido o supera 1 MiB. Usa Invia file per contenuti più grandi.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>Invio degli appunti all’host…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>Un trasferimento degli appunti è già in corso.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Fotocamera ACCESA - Ctrl+Alt+Shift+B: spegni</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>Gli appunti dell’host sono pronti. L’incolla automatico è stato annullato dopo un input o un cambio di focus; usa l’azione Incolla dell’applicazione.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>Appunti dell’host pronti.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>Gli appunti dell’host sono pronti, ma non è stato possibile inviare i tasti di incolla. Usa l’azione Incolla dell’applicazione.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client non riesce ad aprire la finestra: non è stata trovata alcuna sessione X11 o Wayland né alcun dispositivo di visualizzazione DRM. Avvialo in una sessione desktop o usa una delle azioni da riga di comando che non richiedono una finestra (vedi --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Ripresa di %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Avvio di %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Avvio di %1 non riuscito: errore %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Controlla le regole del firewall e del port forwarding per le porte: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La connessione Internet di questo PC blocca Corvantis Client. Lo streaming via Internet potrebbe non funzionare su questa rete.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Suggerimento:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Premi %1 per disconnettere la sessione</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>Lo schermo del client è cambiato durante la configurazione. Riavvia lo streaming per adattarlo al nuovo schermo.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Avvia uno streaming con l’inoltro di joystick/volante attivo per raccogliere la diagnostica dei dispositivi.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>La cartella Documenti non è disponibile.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Impossibile creare il report di diagnostica.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Impossibile completare il report di diagnostica.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Diagnostica salvata: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Credenziali Sunshine – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Credenziali Sunshine</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Inserisci le credenziali dell’interfaccia web di Sunshine per questo host</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Salva le credenziali per la prossima volta</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Salva e riprova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>Schermo %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>Trasferimenti di file</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>Pianificazione cartella</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Ricezione</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>Salvataggio / verifica</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Annullamento</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Interrotto — riprendibile</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Completamento non confermato</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>In attesa di revisione</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>circa %1 s rimanenti</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 trasferimenti in sospeso. Chiudendo questo pannello continuano.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>%1 trasferimenti possono essere ripresi. Controlla il messaggio di ciascuno e, se necessario, ripristina l’accesso al file o alla cartella; si applicano i limiti di conservazione dell’host.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>Trasferimenti e risultati vengono conservati tra i riavvii del client finché non li cancelli.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Conflitti di caricamento:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Mantieni entrambi</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Salta esistenti</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Sostituisci esistenti</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Larghezza di banda…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>Approva trasferimenti rivisti</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Riprendi tutto</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Metti tutto in pausa</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Annulla in sospeso</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Riprova non riusciti</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Cancella completati</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Cancella cronologia…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Destinazione: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>Individua destinazione…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>Individua origine…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Riprova caricamento (può creare un’altra copia)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Ancora nessun trasferimento</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Apri File su un PC associato per inviare file o sfogliare quelli dell’host. La cronologia dei trasferimenti apparirà qui.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Usa Invia file… su un PC associato per aggiungere file.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>Cancellare la cronologia dei trasferimenti?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Rimuove tutte le voci inattive, inclusi i trasferimenti non riusciti, annullati, in pausa e interrotti. Il lavoro in pausa rimosso non verrà ripreso. I trasferimenti in corso e in coda continuano e i file completati vengono mantenuti. I dati di ripristino che non possono essere puliti in sicurezza restano protetti; i dati conservati sull’host scadono normalmente.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Larghezza di banda dei trasferimenti</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>Limite del payload in KiB/s (0 = illimitato). Le modifiche si applicano ai trasferimenti attivi.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Riduci durante lo streaming</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Individua la destinazione originale</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Individua l’origine originale</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Scegli di nuovo la cartella di destinazione originale se il permesso del portale è scaduto. Conserva i suoi file di ripristino nascosti. La ripresa verifica la proprietà della directory e il contenuto salvato; una cartella diversa non può rilevare un download incompleto.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Scegli di nuovo il file originale se il permesso del portale è scaduto, o inserisci il nuovo percorso locale. La ripresa ne verifica il contenuto prima dell’invio.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Cartella di destinazione originale</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Percorso di origine locale</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>Individua la destinazione del download</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Individua la cartella di origine</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Individua il file di origine</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>Aggiorna la radice di origine per l’intera cartella in pausa</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Aggiornamento disponibile per Corvantis Client: versione %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Apri nel browser</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client non è riuscito ad aprire un browser web su questo computer. Apri tu stesso questo indirizzo in un browser:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Copia indirizzo</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>FUORI PUNTA</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>ORE DI PUNTA</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>Timer di utilizzo non disponibile.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>Piano di utilizzo non disponibile. Autenticati tramite l’accensione remota per scaricare la programmazione di oggi.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>Monitoraggio dell’utilizzo in pausa.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>Sessione in chiusura. Usa i crediti per estenderla</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Fuori dalla fascia assegnata (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Prossimo: %1 alle %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>Rimanente: %1 (%2 s)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>Tempo rimanente non disponibile</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Limite totale: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Limite totale: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>Recupero dei dati della quota giornaliera...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>Nuovo tentativo di recupero della quota tra %1 secondi...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Credito rimanente: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Avviso credito: rimane meno di %1 di credito.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Ora attuale (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>Impossibile caricare le quote orarie. Aggiorna.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Aggiornamento delle credenziali Corvantis…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>Il servizio Corvantis ha di nuovo rifiutato la richiesta della quota giornaliera dopo l’accesso.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>Oggetto JSON mancante nella risposta del piano</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>Definizioni delle fasce mancanti nella risposta del piano</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>Nessuna fascia utilizzabile restituita dall’endpoint del piano</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Fuori punta (predefinito)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>Ore di punta (predefinito)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>Piano di utilizzo predefinito</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>La risposta del piano contiene troppe fasce</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>Macchina virtuale arrestata</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>Arresto della macchina virtuale</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM pronta per la connessione</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>Preparazione della macchina virtuale</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 si è arrestata. Se la GPU AMD è stata assegnata alla VM, arrestarla non la restituisce alle app dell’host. Spegni l’host, conferma lo spegnimento, attendi sei minuti, poi avvia la modalità Gaming/Bare Metal prima di usare app GPU sull’host.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>Richiesta di spegnimento immediato di %1 e attesa della conferma.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>Richiesta di arresto pulito di %1 e attesa dello spegnimento del suo sistema operativo.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>Il passthrough GPU è attivo e il servizio Corvantis Host del guest è raggiungibile. Scegli Desktop o un’app quando vuoi connetterti.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>Verifica dell’assegnazione della GPU e attesa di Corvantis Host nella VM. L’host potrebbe disconnettersi brevemente durante la preparazione della GPU. Può richiedere fino a quattro minuti.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>La preparazione della VM non avvia uno streaming. Sceglierai Desktop o un’app quando sarà pronta.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Smetti di attendere</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>La VM selezionata non ha confermato l’arresto entro 240 secondi. Controllane lo stato prima di riprovare.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>La VM non era pronta entro 240 secondi. Controlla l’assegnazione della GPU e il servizio Corvantis Host nella VM. La VM potrebbe essere ancora in avvio.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>L’host ha presentato un certificato diverso da quello associato.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>L’indirizzo dell’host è sconosciuto. Aggiorna l’host e riprova.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>L’host non ha un certificato vincolato. Associalo prima di cambiarne la modalità.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>Spegnimento dell’host non riuscito: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>Autenticazione non riuscita. Controlla le credenziali salvate dell’host.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>L’identità della VM non è disponibile. Aggiorna l’elenco delle VM prima di arrestarla.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>L’host non ha un certificato vincolato. Associalo prima di arrestare una VM.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>Verifica della VM selezionata prima dell’arresto...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>La VM selezionata è scomparsa, è stata sostituita o non è stato possibile verificarla. Non verranno inviate altre richieste di arresto. Aggiorna l’elenco delle VM.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Aggiorna Corvantis Host per supportare l’arresto delle VM con verifica dell’identità.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>In attesa dello spegnimento del sistema operativo della VM selezionata...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>Impossibile verificare lo stato di alimentazione della VM selezionata. Aggiornane lo stato prima di arrestarla.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>Risposta di arresto interrotta — verifica della VM selezionata...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>Impossibile arrestare la VM: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>Risposta imprevista dall’host durante l’arresto della VM</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>L’host non ha confermato l’identità della VM selezionata. Aggiornane lo stato prima di riprovare.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM arrestata. Se la GPU AMD è stata assegnata alla VM, per tornare alle app GPU dell’host servono lo spegnimento dell’host, la conferma dello spegnimento, un’attesa di sei minuti e poi l’avvio in modalità Gaming/Bare Metal.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>L’identità dell’host non è disponibile. Aggiorna l’host prima di preparare una VM.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>L’identità della VM e la disponibilità della GPU non sono verificate. Aggiorna l’elenco delle VM; aggiorna Corvantis Host se le informazioni restano non disponibili.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>L’host non ha un certificato vincolato. Associalo prima di preparare una VM.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>Verifica della disponibilità della GPU della VM...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>L’host ha restituito una risposta di disponibilità della VM non valida.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>L’identità dell’host è cambiata o la segnalazione della disponibilità non è supportata. Aggiorna l’host e Corvantis Host.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>Impossibile verificare la disponibilità della GPU per questa VM. Aggiorna l’elenco delle VM e verifica che Corvantis Host supporti la disponibilità per VM.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>In attesa che l’host aggiorni la disponibilità della GPU di questa VM...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>La VM selezionata è stata sostituita. Selezionala di nuovo dall’elenco delle app aggiornato.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>Nessuna GPU fisica disponibile su questo host. Avvia la modalità Gaming/Bare Metal con i controlli di alimentazione esistenti, poi prepara di nuovo la VM.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Pronto per la connessione — passthrough GPU attivo</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>La GPU non è assegnata a questa VM. Verifica quale VM la detiene prima di preparare questa.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>La VM ha segnalato un errore durante la preparazione della GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>Preparazione del passthrough GPU...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU assegnata — in attesa del proxy di connessione del guest...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU assegnata — in attesa di Corvantis Host nella VM...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>Verifica di proprietà della GPU, ROM, firmware e compatibilità dell’helper VM...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>Autenticazione non riuscita durante il controllo preliminare della GPU. Controlla le credenziali salvate dell’host.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>Impossibile completare il controllo preliminare all’avvio della GPU. Controlla la connettività dell’host e installa i componenti di supporto VM corrispondenti di Corvantis Host.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>L’host ha restituito una risposta non valida al controllo preliminare della GPU.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>La preparazione della GPU è stata bloccata dall’host.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>L’identità della VM o dell’host è cambiata durante il controllo preliminare della GPU. Aggiorna l’elenco delle VM.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>Controllo preliminare della GPU superato. Questa VM in esecuzione deve essere riavviata per collegare la GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>Preparazione del passthrough GPU e avvio della VM...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>Host disconnesso durante la preparazione — in attesa che la VM sia pronta...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>Preparazione della VM richiesta — in attesa dell’assegnazione della GPU e di Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>La risposta dell’host era troppo grande.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>Impossibile completare il controllo preliminare dell’avvio della GPU: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>VERIFICA WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU NON DISPONIBILE</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU NON VERIFICATO</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Unisciti alla nostra community su Discord</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Aggiungi PC da gioco</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Portale clienti</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Test di connessione</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>Aggiungi PC</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Guida, account e strumenti</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Guida e assistenza</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Portale clienti</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>Test di velocità Internet</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Community su Discord</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Trasferimenti di file (%1 in sospeso)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Trasferimenti di file</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client non ha rilevato alcun decodificatore video con accelerazione hardware funzionante. Con questa configurazione le prestazioni dello streaming potrebbero essere molto ridotte.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Fai clic sul pulsante Guida per maggiori informazioni su come risolvere il problema.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>L’accelerazione hardware non funziona su XWayland. Continuare su XWayland può peggiorare le prestazioni dello streaming. Prova ad avviare con QT_QPA_PLATFORM=wayland o passa a X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Fai clic sul pulsante Guida per maggiori informazioni.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Questa versione di Corvantis Client non è ottimizzata per il tuo PC. Scarica la versione «%1» di Corvantis Client per prestazioni di streaming ottimali.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client ha rilevato gamepad senza mappatura:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Fai clic sul pulsante Guida per sapere come mappare i gamepad.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Trasferimenti di file: %1 in sospeso — mostra avanzamento</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>Trasferimenti di file in attesa di revisione — apri</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Trasferimenti di file: %1 in pausa o interrotti — riprendi</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>Trasferimenti di file completati — mostra risultati</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>Questo PC non è più pronto. Controlla PC da gioco e riprova.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Trasferimenti di file: %1 non riusciti — vedi perché</translation>
    </message>
</context>
</TS>
