<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Ajouter un PC de jeu</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Donnez un nom à ce PC (facultatif)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>Tout bon PC mérite un nom. Quel est le vôtre ? (Entièrement facultatif)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Nom du PC de jeu (facultatif)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Saisissez l’adresse IP de votre PC hôte :</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>Adresse IP de l’hôte</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Ajouter l’IP de l’hôte</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Connectez-vous pour démarrer et associer votre PC de jeu</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Sauf si vous modifiez la limite de session, votre PC de jeu s’éteint automatiquement après 2 heures. Vous pouvez porter la limite jusqu’à 12 heures sur le site de votre compte.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Ouvrir le site du compte</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Nom d’utilisateur ou identifiant</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Mot de passe ou jeton secret</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Utiliser les mêmes identifiants pour Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Identifiants Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Nom d’utilisateur Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Mot de passe Corvantis Host</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Enregistrer les identifiants sur cet appareil</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Démarrer et associer</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>Utiliser plutôt l’IP de l’hôte</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Revenir à l’association automatique</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Décodeur vidéo</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automatique (recommandé)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Forcer le décodage logiciel</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Forcer le décodage matériel</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec vidéo</translation>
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
        <translation>AV1 (expérimental)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>Activer le HDR (expérimental)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>Le streaming prendra en charge le HDR, mais certains jeux peuvent exiger un moniteur HDR sur votre PC hôte pour activer le mode HDR.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Le streaming HDR n’est pas pris en charge sur ce PC.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>Activer YUV 4:4:4 (expérimental)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Idéal pour diffuser le bureau et les jeux riches en texte, mais déconseillé pour les jeux rapides.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Déverrouiller la limite de débit (expérimental)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Permet des débits vidéo extrêmement élevés avec les hôtes Sunshine. À n’utiliser que pour un streaming via une connexion LAN Ethernet.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Rechercher automatiquement les PC sur le réseau local (recommandé)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Détecter automatiquement les connexions bloquées (recommandé)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Afficher les statistiques de performances pendant le streaming</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Affiche en temps réel les informations de performances du streaming.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>Vous pouvez l’afficher ou la masquer à tout moment pendant le streaming avec Ctrl+Alt+Shift+S ou Select+L1+R1+X.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>L’incrustation des performances n’est pas prise en charge sur Steam Link ni sur Raspberry Pi.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Reprendre le jeu</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Quitter le jeu</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>Préparer la VM pour la connexion GPU</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>Se connecter à la VM</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Lancer le jeu</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Lancement direct</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Lancer cette application dès que l’hôte est sélectionné, sans passer par la grille des applications.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Masquer le jeu</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Masquer ce jeu de la grille des applications. Pour accéder aux jeux masqués, faites un clic droit sur l’hôte et choisissez %1.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Afficher toutes les applications</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Arrêter la VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Forcer l’arrêt de la VM</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>La VM sélectionnée n’est plus disponible ou son identité a changé. Actualisez la liste des VM et sélectionnez-la à nouveau.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>Une opération sur une VM est déjà en cours.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Prêt à se connecter — passthrough GPU actif</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>État de la VM indisponible</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>Disponibilité du GPU non vérifiée</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU attribué — en attente de connexion de l’invité</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>Préparation du GPU nécessaire</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>La VM n’est pas prête à se connecter</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>Indisponible tant que le passthrough GPU est actif</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>En ligne et prêt à lancer</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>La VM démarre</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>Erreur de la VM</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>Disponibilité du GPU non vérifiée — sélectionnez pour vérifier</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU attribué — en attente de Corvantis Host et du proxy de connexion</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM en cours d’exécution sans passthrough GPU — sélectionnez pour préparer</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>La VM est arrêtée ; la sélectionner la démarrera</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>Indisponible tant qu’une VM détient le GPU</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>En attente de l’opération sur la VM</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>Application en cours · Prête à reprendre</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Prêt à lancer</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Prêt à reprendre · Passthrough GPU actif</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Prêt à se connecter · Passthrough GPU actif</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU attribué · En attente de l’invité</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>La VM est arrêtée</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>L’application sélectionnée n’est plus disponible. Veuillez la sélectionner à nouveau.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>L’application en cours a changé. Vérifiez la liste des applications avant de réessayer.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>L’application sélectionnée a changé ou n’est plus prête à être lancée. Veuillez la sélectionner à nouveau.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Cet ordinateur ne semble avoir aucune application, ou certaines applications sont masquées</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>TOUTES LES APPLICATIONS / Y COMPRIS MASQUÉES</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>VOS APPLICATIONS ET MACHINES VIRTUELLES</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>%1 entrées affichées</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Voulez-vous vraiment quitter %1 ? Toute progression non enregistrée sera perdue.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>Action indisponible pour l’application</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>Cette application n’est pas une VM et ne peut pas être démarrée comme telle.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>L’identité de la VM est indisponible. Actualisez la liste des VM avant de l’arrêter.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>Impossible d’ouvrir la boîte de dialogue de redémarrage. Mettez à jour ou réinstallez Corvantis Client.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>L’adresse de l’hôte est inconnue. Actualisez l’hôte et réessayez.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Arrêter la VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Forcer l’arrêt de la VM</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>Préparer le passthrough GPU</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 s’exécute sans le GPU en passthrough. La préparation redémarrera la VM et peut interrompre le streaming de l’hôte. Enregistrez d’abord votre travail. Continuer ?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>Forcer l’arrêt de %1 ? Cette VM sera mise hors tension immédiatement, sans arrêt propre, comme si vous débranchiez la prise. Le travail non enregistré sera perdu. Continuer ?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>Arrêter %1 ? Tout travail non enregistré dans cette VM risque d’être perdu.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>Erreur de VM</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>Aucun identifiant enregistré</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>Aucun identifiant Sunshine n’est enregistré pour cet hôte. Utilisez « Gérer les identifiants » dans les Paramètres pour enregistrer votre nom d’utilisateur et votre mot de passe, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Paramètres audio</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Configuration audio</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Son surround 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Son surround 7.1</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Couper les haut-parleurs du PC hôte pendant le streaming</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Vous devez redémarrer tout jeu en cours pour que ce paramètre prenne effet</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Couper le son du streaming quand Corvantis Client n’est pas la fenêtre active</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Coupe le son de Corvantis Client lorsque vous quittez le streaming avec Alt+Tab ou cliquez sur une autre fenêtre.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Association automatique</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Connectez-vous pour démarrer et associer votre PC de jeu</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Nom d’utilisateur ou identifiant</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Mot de passe ou jeton secret</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Enregistrer les identifiants pour la prochaine fois</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Démarrer et associer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>PC de jeu</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Une erreur s’est produite – voir le message…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Veuillez saisir un nom d’utilisateur et un mot de passe.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Nouvelle tentative de connexion à Corvantis…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Authentification API (panneau de contrôle en ligne)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Identifiants d’association Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Authentification pour l’arrêt</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Identifiants enregistrés pour %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>Associé, mais l’enregistrement de %1 a échoué. Vérifiez les paramètres de stockage des identifiants.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>L’association a expiré alors que l’hôte Corvantis démarrait encore. Patientez quelques secondes et réessayez.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>PC de jeu en ligne – Association en cours…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>Associé, mais les identifiants n’ont pas pu être enregistrés. Utilisez Gérer les identifiants pour réessayer.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Identifiants Corvantis requis – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Identifiants Corvantis requis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Nom d’utilisateur Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Mot de passe Corvantis</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>Paramètres de base</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Résolution et FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>Ce sont des valeurs de streaming manuelles fixes. Les préréglages détectés indiquent la taille en pixels de chaque moniteur ; ils ne suivent pas la fenêtre. Utilisez le menu Configuration de l’affichage du PC pour la correspondance automatique sur le moniteur où vous lancez un streaming.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>Des valeurs trop élevées pour votre PC ou votre connexion réseau peuvent provoquer de la latence, des saccades ou des erreurs. La prise en charge du décodeur est vérifiée sur le moniteur sélectionné au début du streaming.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Native : %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Native (hors encoche) : %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Personnalisé (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>Débit vidéo :</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Débit vidéo : %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Réduisez le débit sur les connexions lentes. Augmentez-le pour améliorer la qualité d’image.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>Par défaut (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Mode d’affichage</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>Le plein écran offre généralement les meilleures performances, mais le mode fenêtré sans bordure peut mieux fonctionner avec des fonctions comme les Spaces de macOS, Alt+Tab, les outils de capture d’écran, les incrustations à l’écran, etc.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Fenêtré sans bordure</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fenêtré</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Recommandé)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Désactiver la V-Sync permet une latence de rendu inférieure à une image, mais peut provoquer un déchirement visible</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Régulation des images</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>La régulation des images réduit les micro-saccades en retardant les images qui arrivent trop tôt</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>Les résolutions personnalisées ne sont pas officiellement prises en charge par GeForce Experience, qui ne réglera donc pas la résolution d’affichage de votre hôte. Vous devrez la régler manuellement en jeu.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Les résolutions non prises en charge par votre client ou votre PC hôte peuvent provoquer des erreurs de streaming.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Saisissez une résolution personnalisée :</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Saisissez une fréquence d’images personnalisée :</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Jouer à des jeux web</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Se connecter au PC de jeu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>Forcer l’arrêt de ce PC de jeu (confirmation requise).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Ignorer cette notification.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>%1 min %2 s restantes</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>Démarrage en arrière-plan</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>Préparation du démarrage de %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>Ce PC a été supprimé. Choisissez un PC pour recommencer.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 est prêt à se connecter. Terminez votre partie quand vous le souhaitez.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 n’est plus en ligne. Revenez aux PC de jeu pour vérifier son état.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 est en ligne, mais la version de son serveur de streaming n’est pas prise en charge.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 démarre — jouez à un jeu web en attendant.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>Saisissez votre compte de mise sous tension pour démarrer %1.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 répond. Vérification du service de streaming…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>Surveillance du démarrage arrêtée. Vérifiez l’état du PC avant de vous connecter.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>Préparation de l’arrêt forcé de %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>Le service de streaming n’est pas encore prêt. Vérifiez le PC et réessayez.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Caméra désactivée.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>La caméra sélectionnée est indisponible. Choisissez une caméra dans les paramètres.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>Aucune caméra locale trouvée.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Démarrage de la caméra…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>Cette caméra ne propose pas la résolution ou la fréquence d’images sélectionnée. Choisissez un mode pris en charge.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>L’accès à la caméra a échoué. Vérifiez les autorisations et si une autre application l’utilise.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>Caméra déconnectée ou accès révoqué.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>Caméra indisponible. Activez le passthrough de caméra sur le Linux Host et reconnectez-vous.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>Cet hôte ne propose pas le mode de caméra sélectionné.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 Changement du transport de la caméra…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Caméra ACTIVÉE - %1x%2, jusqu’à %3 FPS · %4 - Ctrl+Alt+Shift+B : désactiver</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>La capture ou l’envoi de la caméra ne progresse plus.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>La session de caméra n’a pas pu être configurée.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Caméra par défaut</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>La capture de la caméra ne respecte pas la résolution ou le format sélectionné.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>L’image de la caméra dépasse la limite du mode sélectionné.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>L’encodage de la caméra a échoué.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>L’encodage matériel de la caméra a échoué.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Sortie inattendue de l’encodeur de la caméra.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>La caméra compressée n’a pas pu démarrer.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Passthrough de caméra (Linux Host)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Caméra enregistrée (actualiser pour afficher)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Caméra par défaut</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Actualiser les caméras</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>Pendant un streaming, appuyez sur Ctrl+Alt+Shift+B pour activer ou désactiver la caméra. Elle est désactivée au début de chaque session. Nécessite Qt 6.4+ Multimedia et une caméra virtuelle configurée sur le Linux Host. Utilise le flux H.264/H.265 de la caméra s’il est disponible, sinon l’encodage matériel H.264, puis la compatibilité JPEG. L’état de la caméra indique le chemin choisi. Les modes supérieurs exigent des capacités de caméra adaptées et un débit suffisant du client, de l’hôte et du réseau.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Résolution et fréquence d’images de la caméra</translation>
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
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>L’hôte doit être éteint avant de lancer cette application en mode bare-metal. Après l’arrêt, attendez 6 minutes avant de redémarrer l’hôte Bare Metal.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Reprendre le jeu</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Quitter le jeu</translation>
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
        <translation>Impossible de se connecter à %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>L’ordinateur %1 n’est pas associé. Ouvrez Corvantis Client pour l’associer avant de récupérer la liste des jeux.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Connexion au PC en cours...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Association... Saisissez « %1 » sur %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Association réussie</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 est déjà associé</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%1, le PC à l’adresse %2, a été associé en tant que PC distinct : c’est un autre PC que %3, qui a été laissé tel quel. Si %3 n’existe plus, supprimez-le dans Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Connexion au PC en cours...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Fermeture de l’application...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>Application %1 introuvable</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Connexion au PC en cours...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Chargement de la liste des applications...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Voulez-vous vraiment quitter %1 ? Toute progression non enregistrée sera perdue.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>L’ordinateur %1 n’est pas associé. Ouvrez Corvantis Client pour l’associer avant de lancer un streaming.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Échec de la fermeture de l’application, raison : %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>L’identité de %1 a changé : il ne présente plus le certificat avec lequel il a été associé. S’il a été réinstallé, associez-le à nouveau avec &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; et saisissez ce PIN sur l’hôte ; sinon, supprimez-le dans Corvantis Client.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 ne répond pas à l’adresse %2 : le PC qui s’y trouve est %3, un autre PC de votre liste. Si %1 n’existe plus, supprimez-le dans Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 répond désormais sous un identifiant qui ne permet pas de nommer ce que ce client conserve à son sujet ; son entrée a donc été laissée telle quelle.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>Le PC à l’adresse %1 répond avec l’identité de %2, un autre PC de votre liste ; il n’a donc pas été ajouté et %2 a été laissé tel quel. Chaque PC a besoin de sa propre identité : vérifiez le logiciel de l’hôte sur le PC à l’adresse %1, puis associez-le à nouveau.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 répond désormais avec l’identité de %2, un autre PC de votre liste ; les deux entrées ont donc été laissées telles quelles. Chaque PC a besoin de sa propre identité : vérifiez le logiciel de l’hôte sur %1, puis associez-le à nouveau.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>Le PC à l’adresse %1 répond avec l’identité de %2, mais il s’agit d’un autre PC ; rien n’a donc été associé et %2 a été laissé tel quel. Chaque PC a besoin de sa propre identité : vérifiez le logiciel de l’hôte sur le PC à l’adresse %1, puis associez-le à nouveau.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Associé</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Non associé</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nom : %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>État : %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Adresse active : %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID : %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Adresse locale : %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Adresse distante : %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Adresse IPv6 : %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Adresse manuelle : %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>Adresse MAC : %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>État d’association : %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID du jeu en cours : %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>Port HTTPS : %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>Impossible de lancer l’arrêt du système.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Sélection de PC non valide.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>Ce PC est actuellement hors ligne.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>L’arrêt de l’hôte n’est pas pris en charge pour ce PC.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>Aucune adresse joignable n’est disponible pour ce PC.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Certificat de l’hôte manquant. Associez d’abord ce PC, puis réessayez.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>L’arrêt de l’hôte nécessite des identifiants Sunshine enregistrés pour ce PC. Utilisez Gérer les identifiants pour les enregistrer, puis réessayez.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>L’arrêt n’a pas été confirmé : %1 n’a pas répondu. Il est peut-être déjà éteint ou injoignable depuis ce réseau.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identité modifiée</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Conflit d’identité</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Saisissez un nombre entier de %1 à %2.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Voulez-vous vraiment supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>Ce PC se trouve à l’adresse %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>Ce PC n’est plus disponible. Annulez et sélectionnez-le à nouveau.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Choisissez la configuration d’affichage pour cet appareil client et ce PC. La correspondance automatique utilise l’écran sur lequel vous lancez le streaming, à 60 Hz / 60 FPS. Elle est revérifiée avant chaque streaming, jamais pendant que vous jouez.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>Il s’agit d’une application de VM via proxy. Pour faire correspondre son affichage automatiquement, associez l’entrée d’hôte propre à la VM et utilisez-y la configuration de l’affichage. L’affichage du PC de jeu physique ne sera pas modifié. Pour cette connexion, réglez manuellement l’affichage de l’invité et la résolution du client.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>Le moniteur actuel n’a pas pu être identifié avec un mode de pixels natif. Vérifiez la connexion de l’écran et relancez le mode automatique, ou choisissez le mode manuel.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>La configuration manuelle conserve la résolution et les FPS des paramètres du client. Sur l’hôte, ouvrez les paramètres d’affichage du système d’exploitation, sélectionnez l’écran de streaming (le VDD sous Windows) et choisissez la même résolution. Commencez par 60 Hz et 60 FPS. Vous pourrez modifier ce choix plus tard via le menu Configuration de l’affichage du PC.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>Utilisation de vos paramètres de streaming manuels.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>Vérification du PC sélectionné avant d’appliquer %1 × %2 à 60 Hz…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>L’hôte ne prend pas en charge la résolution %1 × %2 de votre écran à 60 Hz. Choisissez ci-dessous une résolution prise en charge (format le plus proche en premier), ou réglez les deux côtés manuellement dans les paramètres d’affichage et les paramètres du client.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>Client et hôte accordés sur %1 × %2 à 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>Le moniteur du client a changé pendant la requête à l’hôte. Le mode de l’hôte a peut-être déjà changé. Vérifiez-le ou relancez le mode automatique pour le moniteur affiché ci-dessus.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>Le moniteur du client a changé. La correspondance automatique utilisera le moniteur affiché ci-dessus ; réessayez pour vérifier ses modes pris en charge.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>Une connexion à l’hôte associée et au certificat vérifié est requise. Associez ce PC avant d’utiliser la correspondance automatique.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>Application et vérification du mode d’affichage de l’hôte…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>Vérification des modes pris en charge sur l’écran de l’hôte sélectionné…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>Le changement d’affichage n’a pas été confirmé. Il a peut-être déjà été appliqué. Vérifiez les paramètres d’affichage de l’hôte avant de réessayer, ou continuez avec les paramètres manuels du client.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Cet hôte n’a pas fourni de liste vérifiée de modes d’affichage. Passez à un hôte prenant en charge la correspondance d’affichage, ou utilisez la configuration manuelle : choisissez l’écran de streaming dans les paramètres d’affichage de l’hôte, puis réglez la même résolution et 60 FPS dans les paramètres du client.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Cet hôte n’a pas fourni de liste compatible de modes d’affichage. Mettez à jour l’hôte vers une version prenant en charge la correspondance d’affichage, ou utilisez la configuration manuelle : choisissez l’écran de streaming dans les paramètres d’affichage de l’hôte, puis réglez la même résolution et 60 FPS dans les paramètres du client.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>La réponse d’affichage ne correspond pas à l’hôte sélectionné. Aucun streaming ne démarrera automatiquement.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>L’hôte n’a pas pu s’accorder à cet écran. Utilisez la configuration manuelle ou réessayez quand il est inactif.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>Le contrôle automatique de l’affichage est indisponible. Configurez manuellement l’affichage de l’hôte et la résolution du client.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>L’hôte a renvoyé des informations d’identité d’affichage incomplètes. Utilisez la configuration manuelle.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>L’hôte n’a pas confirmé la résolution et la fréquence de rafraîchissement demandées. Vérifiez manuellement ses paramètres d’affichage.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>L’hôte a renvoyé une liste de modes non valide.</translation>
    </message>
    <message>
        <source>%1 × %2 at 60 Hz</source>
        <translation>%1 × %2 à 60 Hz</translation>
    </message>
</context>
<context>
    <name>DisplayMatchDialog</name>
    <message>
        <source>Display Setup</source>
        <translation>Configuration de l’affichage</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>Moniteur %1 : %2 × %3 pixels natifs. Par défaut en automatique : 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>Moniteur %1 : mode de pixels natif indisponible. Utilisez la configuration manuelle ou réessayez après avoir vérifié la connexion de l’écran.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Mémoriser pour cet écran et ce PC</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>L’écran de l’hôte peut devenir noir un instant. Annuler maintenant ne peut pas défaire un changement de mode déjà accepté par l’hôte.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Correspondance automatique (recommandé)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Configuration manuelle</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>Utiliser la résolution prise en charge sélectionnée</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Utiliser des paramètres manuels pour ce PC</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Réessayer la correspondance automatique</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>Impossible d’effacer l’état de téléchargement local ; rétablissez d’abord l’accès à sa destination.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>Impossible d’effacer l’historique des transferts enregistré.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Limite de la file de transferts</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>Aucun historique inactif à effacer. Les transferts en cours et en attente sont conservés.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>Impossible d’enregistrer la demande d’effacement de l’historique. Rétablissez l’accès au stockage du client avant d’effacer.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>%1 entrées inactives effacées. Les transferts en cours et en attente continuent ; les fichiers terminés sont conservés.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>Récapitulatif : %1 nouveaux fichiers, %2 copies conservées en double, %3 ignorés, %4 remplacements, %5 dossiers.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>L’identité ou l’association de l’hôte a changé. Sélectionnez à nouveau l’hôte voulu.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Client fermé. Les sessions conservées sur l’hôte expirent automatiquement.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Limite de la file de transferts atteinte. Effacez les entrées terminées avant d’en ajouter d’autres.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>L’hôte sélectionné est indisponible ou n’est plus associé.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>L’hôte sélectionné a changé pendant l’octroi de l’accès aux fichiers. Sélectionnez-le à nouveau.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Sélection de fichiers</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>Hôte indisponible ou non associé.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>Lecture du dossier autorisé de l’hôte…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>L’identité de l’hôte a changé ; actualisez avant de télécharger.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Choisissez un dossier de destination local existant.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 entrées. %2 entrées non prises en charge omises.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>Une page d’entrées est affichée ; utilisez Suivant pour continuer.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>L’identité de l’hôte a changé pendant la sélection du dossier.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>Le dossier est incomplet ou dépasse les limites ; sélectionnez les fichiers pris en charge un par un.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Manifeste de dossier de l’hôte non valide ou non portable.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>Impossible d’enregistrer le plan de téléchargement complet. Rétablissez le stockage et redémarrez le client.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Téléchargements de dossiers mis en file d’attente.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>En attente d’annulation des données conservées sur l’hôte…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Annulé localement. Toute session non confirmée sur l’hôte expire automatiquement.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>En pause avant l’envoi.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>Nouvelle tentative de l’annulation en attente…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>En attente de reprise…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>Reprise impossible : l’hôte est indisponible ou l’association a changé.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>L’identité de l’hôte a changé ; actualisez les fichiers de l’hôte.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>Nouvelle tentative impossible : l’hôte est indisponible ou l’association a changé. Sélectionnez à nouveau l’hôte voulu.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>Emplacement source mis à jour. La reprise vérifiera le contenu d’origine.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>Accès au dossier mis à jour. La reprise vérifie les fichiers déjà commencés.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>Accès à la destination mis à jour. La reprise valide la zone de préparation d’origine, la propriété des répertoires et le contenu avant de continuer.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>Impossible d’enregistrer l’état de récupération des transferts. Rétablissez le stockage local et les autorisations, puis redémarrez le client.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>Impossible de créer le répertoire de l’historique des transferts.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>Impossible de verrouiller l’historique des transferts ; un autre client l’utilise peut-être.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>Impossible d’ouvrir le verrou de l’historique des transferts.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>Impossible de lire le nettoyage d’historique en attente.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Nettoyage d’historique en attente non valide ; conservez ses données de récupération.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Identité de transfert effacé non valide.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>Impossible de récupérer le plan du dossier.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Plan de dossier enregistré non valide.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Identité du plan de dossier non valide.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>Impossible de restaurer le plan du dossier.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>Impossible de valider le plan de dossier récupéré.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>La file de transferts enregistrée dépasse sa limite.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>L’annulation a été interrompue. La reprise relance l’annulation, pas l’envoi.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>L’achèvement de l’envoi précédent est inconnu. Vérifiez la destination avant de réessayer.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Transfert restauré. Reprenez pour vérifier l’accès à l’hôte et à la source.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>Le dossier contient des noms de fichiers non pris en charge ou réservés.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>Les dossiers contenant des liens ou des fichiers spéciaux ne sont pas pris en charge.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>Le dossier dépasse la limite de 4096 éléments, 32 niveaux ou de longueur de chemin.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Limite de la file de transferts atteinte.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>Impossible d’enregistrer le plan complet du dossier. Aucune donnée de dossier n’a été envoyée.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>Impossible de terminer l’enregistrement du plan du dossier.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>Ce dossier est trop volumineux pour être transféré d’un coup : ses %1 éléments occupent plus que les %2 MiB que le client peut enregistrer pour un dossier. Transférez ses sous-dossiers un par un.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>Un transfert est trop volumineux pour être enregistré et ne sera pas restauré après un redémarrage.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Certains transferts enregistrés n’ont pas pu être lus et ne sont pas affichés.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Achèvement local vérifié récupéré.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Téléchargement annulé.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Dossier local créé.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>Fichier local existant ignoré.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>Préparation d’un instantané de téléchargement immuable sur l’hôte…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>Téléchargé, somme de contrôle vérifiée.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>L’instantané de téléchargement a expiré ou a été libéré. Actualisez les fichiers de l’hôte et sélectionnez un nouveau téléchargement.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>L’identité de l’instantané de téléchargement a changé.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Bloc de téléchargement non valide.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>Réception de l’instantané vérifié…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>Téléchargement déjà terminé et vérifié.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Client fermé. Les sessions conservées sur l’hôte expirent automatiquement.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>Envoi vers un hôte plus ancien ; la vérification du stockage est indisponible.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>L’hôte enregistre et vérifie le fichier…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>Le transfert a expiré sans progression réseau.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>Le certificat de l’hôte a changé. Vérifiez l’hôte et associez-le à nouveau.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>La réponse de l’hôte est trop volumineuse.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>En pause. La reprise vérifie la position reçue par l’hôte.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Annulé localement ; l’annulation sur l’hôte n’a pas pu être vérifiée.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Arrêté localement ; l’annulation sur l’hôte n’a pas pu être vérifiée. Les données conservées expireront.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>Annulé. L’hôte a peut-être déjà enregistré ce fichier ; vérifiez avant de réessayer.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>Impossible d’établir la connexion épinglée à l’hôte. Vérifiez la connectivité et l’association.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>Impossible d’enregistrer l’état de récupération du transfert. Rétablissez le stockage local et redémarrez le client avant de reprendre.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Annulé localement. Les données non confirmées sur l’hôte expireront.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>Le fichier dépasse la plage exacte du compteur d’octets du protocole.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>Vérification du transfert conservé sur l’hôte…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>Impossible de lire le dossier sélectionné.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>Impossible de lire le fichier ordinaire sélectionné.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>Vérification des paramètres d’envoi de l’hôte…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>L’envoi de dossiers nécessite un hôte à jour.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>L’hôte ne prend plus en charge cette session de transfert. Vérifiez la destination avant de recommencer.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Dossier configuré par l’hôte (hôte plus ancien)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>Préparation de la somme de contrôle du fichier…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>L’hôte a refusé la requête (%1) : %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>Échec de l’envoi (HTTP %1) : %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>L’hôte n’a pas renvoyé de paramètres d’envoi valides. Vérifiez l’association et mettez à jour l’hôte.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>Le transfert de fichiers est désactivé sur l’hôte. Activez-le dans l’interface web et redémarrez.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>Le fichier dépasse la taille d’envoi maximale de l’hôte (%1 Mio).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>La vérification des envois et la gestion des conflits nécessitent un hôte à jour.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Taille de bloc de l’hôte non valide.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>Échec de la lecture du fichier source.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>Le fichier source a grossi pendant la préparation de l’envoi.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>Le fichier source a changé pendant la préparation de l’envoi. Réessayez après l’avoir enregistré.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>Le contenu source a changé. Restaurez le fichier d’origine pour reprendre, ou annulez ce transfert et sélectionnez-le à nouveau.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>Récapitulatif : %1. En attente de votre approbation.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>Impossible de vérifier l’envoi : %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>La session de transfert a expiré ou l’hôte a redémarré. Vérifiez la destination avant de réessayer en tant que nouvel envoi.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Réponse de session de transfert non valide. Reprenez pour vérifier l’état de l’hôte.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>Les métadonnées du dossier de l’hôte ne correspondent pas à l’élément sélectionné.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>Les métadonnées de transfert de l’hôte ne correspondent pas à la source. Aucune autre donnée n’a été envoyée.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>Annulé ; l’hôte a supprimé l’envoi inachevé.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>Fichier existant ignoré ; aucun remplacement effectué.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>L’hôte n’a pas renvoyé de nom de fichier enregistré.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>Dossier créé et enregistré sur l’hôte.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Envoyé, somme de contrôle vérifiée. Accusé de fin de l’hôte confirmé.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>Le transfert sur l’hôte est %1. Réessayer lance un nouvel envoi.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>État de session inattendu sur l’hôte. Reprenez pour vérifier l’état.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Position de transfert de l’hôte non valide.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>L’hôte n’a pas accusé réception du bloc complet. Reprenez pour vérifier l’état.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Restaurez le fichier source d’origine avant de reprendre.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>Vérification de la source d’origine avant la reprise…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Arrêté localement ; l’annulation sur l’hôte n’a pas été confirmée. Sa session conservée expirera.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Transfert interrompu : %1. La reprise vérifiera d’abord l’état de l’hôte.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>La source a changé ou n’est plus lisible. Restaurez le fichier d’origine avant de reprendre.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>Impossible de lire le fichier source. Rétablissez l’accès avant de reprendre.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>L’hôte a refusé l’envoi.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>L’hôte n’a pas confirmé un envoi complet. Vérifiez sa destination avant de réessayer.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>La somme de contrôle de l’hôte ne correspond pas. Vérifiez la destination et la source avant de réessayer.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Envoyé, somme de contrôle vérifiée.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Envoyé. L’hôte plus ancien ne vérifie pas le contenu stocké ; mettez l’hôte à jour pour la vérification.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> L’hôte a peut-être déjà enregistré le fichier ; vérifiez avant de réessayer.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>la réponse de l’hôte n’était pas valide</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>Cet hôte ne propose pas le transfert de fichiers. Il lui faut Corvantis Host avec le transfert de fichiers activé dans son interface web.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>l’hôte n’a donné aucune raison</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Jeux web</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Jouez à des jeux simples ici pendant que votre PC démarre ou termine la récupération du GPU.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>Les jeux web sont indisponibles</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>Recherche de votre prochain jeu</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>Chargement de la bibliothèque de jeux…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>JEU WEB</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>S’exécute sur cet appareil</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>Le moteur de rendu web s’est arrêté. Rouvrez le jeu pour réessayer.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Jouez à un jeu en attendant</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>Ce jeu a une adresse non valide ou manquante.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Moteur web non installé. Choisissez la méthode d&apos;installation :</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Cette version de Corvantis Client n&apos;inclut pas la prise en charge des jeux.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installation...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Installer via le gestionnaire de paquets</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>Installation... (un mot de passe peut vous être demandé)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Télécharger l&apos;environnement d&apos;exécution (auto)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>Téléchargement de l&apos;environnement d&apos;exécution des jeux...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>%1 jeu(x) disponible(s)</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Fermer le jeu</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>Impossible de charger ce jeu.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>Chargement du jeu…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>Impossible de charger ce jeu</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Retour aux jeux</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Mappage de la manette</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Paramètres de la manette</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Inverser les boutons A/B et X/Y de la manette</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Passe les manettes à une disposition des boutons de style Nintendo</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Forcer la manette n° 1 toujours connectée</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Force une manette à rester connectée à l’hôte en permanence, même si aucune manette n’est réellement connectée à ce PC.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>N’activez cette option que si vous diffusez un jeu qui ne gère pas les manettes connectées après son lancement.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>Contrôler la souris avec la manette en maintenant le bouton « Start »</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Traiter les entrées de la manette quand Corvantis Client est en arrière-plan</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Permet à Corvantis Client de capturer les entrées de la manette même si sa fenêtre n’a pas le focus</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Transférer les joysticks et volants (aperçu)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Retour de force standard des joysticks/volants</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Associer les pédales séparées (sliders) au frein et à l’accélérateur</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>Pour les axes de pédales DirectInput Slider 0/1 : associe Slider 0 à ABS_BRAKE et Slider 1 à ABS_GAS sous Linux. Activez-le lorsque des pédales PXN séparées apparaissent comme sliders. Lancez un nouveau streaming après avoir modifié ce paramètre.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>Nécessite le Linux Host correspondant. S’applique au prochain streaming. Assignez les axes et boutons dans le jeu. La compatibilité matérielle est encore en cours de test. Les diagnostics ci-dessous conservent le dernier échantillon de streaming.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Diagnostics des joysticks et volants</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>Exporter les diagnostics des périphériques</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Jeux web</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Choisissez un jeu rapide — votre PC continue de démarrer en arrière-plan.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>Démo exigeante pour le GPU</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>Cette démo WebGL/WebGPU s’exécute sur le GPU de cet ordinateur. Elle peut nécessiter un GPU haut de gamme et mal fonctionner — voire pas du tout — sur votre appareil local.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>Pour une expérience optimale, installez Corvantis Client sur votre PC de jeu, lancez-y le jeu web, puis diffusez le PC de jeu sur cet appareil.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Continuer sur cet appareil</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>Forcer l’arrêt de ce PC de jeu ?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>Forcer l’arrêt du PC</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>Cette entrée n’est pas un PC Bare Metal direct avec contrôle d’alimentation par le fournisseur. Aucune commande n’a été envoyée.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>Le PC sélectionné a été supprimé ou ses paramètres de contrôle d’alimentation ont changé. Aucune commande n’a été envoyée.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>PC : %1
Adresse : %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>L’arrêt forcé coupe immédiatement l’alimentation de tout le PC de jeu Bare Metal, y compris les VM en cours d’exécution. Le travail non enregistré sera perdu, et le système de fichiers ou le système d’exploitation risque d’être endommagé.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>Utilisez l’arrêt normal du PC lorsque c’est possible. L’arrêt forcé peut être nécessaire si le démarrage est bloqué avant la fin du chargement du système d’exploitation.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>Saisissez le compte du panneau de contrôle de ce PC pour envoyer l’arrêt forcé confirmé. Ce sont les mêmes identifiants que pour démarrer le PC de jeu.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>Envoi de l’arrêt forcé… En attente de l’accusé de réception du fournisseur.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>Authentification et vérification du PC Bare Metal sélectionné…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Nom d’utilisateur du panneau de contrôle</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Mot de passe du panneau de contrôle</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Arrêt forcé</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Poursuivre le démarrage</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>PC ou adresse sécurisée de contrôle d’alimentation non valide. Aucune commande n’a été envoyée.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Arrêt forcé annulé. Aucune commande n’a été envoyée. Le PC est peut-être encore en cours de démarrage.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>La réponse du contrôle d’alimentation est trop volumineuse. Vérifiez l’état d’alimentation du PC dans le panneau de contrôle.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>erreur réseau ou TLS</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>L’arrêt forcé n’a pas été confirmé (%1). Le PC peut encore s’éteindre. Vérifiez le panneau de contrôle avant de réessayer.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Échec de la connexion au contrôle d’alimentation (%1). Vérifiez vos identifiants du panneau de contrôle. Aucune commande n’a été envoyée.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>La connexion au contrôle d’alimentation a été refusée. Aucune commande n’a été envoyée.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>Ce compte n’a pas identifié un seul PC Bare Metal correspondant à l’adresse et à l’ID système sélectionnés. Aucune commande n’a été envoyée. Vérifiez l’adresse publique du PC et le compte du panneau de contrôle.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>Demande d’arrêt forcé acceptée. Cela ne confirme pas que le PC est éteint. Vérifiez le panneau de contrôle avant de le redémarrer.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>Le fournisseur n’a pas confirmé l’arrêt forcé. Vérifiez l’état d’alimentation du PC dans le panneau de contrôle avant de réessayer.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>Aucun accusé de réception reçu. Le PC peut encore s’éteindre. Vérifiez le panneau de contrôle avant de réessayer.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>L’authentification du contrôle d’alimentation a expiré. Aucune commande d’arrêt forcé n’a été envoyée.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Jeux web</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> est en ligne — cliquez sur le PC pour vous connecter</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Paramètres de l’hôte</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Optimiser les paramètres des jeux pour le streaming</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Quitter l’application sur le PC hôte à la fin du streaming</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Cela fermera l’application ou le jeu diffusé à la fin de votre streaming. Toute progression non enregistrée sera perdue !</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>Éteindre le PC</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>Éteindre %1 ? Tout streaming actif sur ce PC prendra fin.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>Éteindre ce PC ? Tout streaming actif prendra fin.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>Envoi de la demande d’arrêt à %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>Envoi de la demande d’arrêt…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>Arrêt en cours</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Arrêt demandé</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Commande d’arrêt acceptée.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Arrêt non confirmé</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>Échec de l’arrêt</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Impossible de lancer l’arrêt du système.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>Aucun hôte récemment actif à éteindre</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>L’arrêt de l’hôte n’est pas pris en charge pour la session active</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>L’arrêt de l’hôte nécessite des identifiants Sunshine enregistrés pour ce PC. Modifiez les paramètres de l’hôte pour enregistrer les identifiants, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Impossible d’enregistrer les identifiants Sunshine. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Commande d’arrêt acceptée. Fermeture dans 3 secondes...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>Impossible de lancer l’arrêt du système. Vérifiez les autorisations de l’hôte et réessayez.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Éteindre l’hôte</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>Laisser allumé</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Quitter Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Vous êtes connecté à %1 (%2). Voulez-vous éteindre l’hôte avant de quitter Corvantis ?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Vous êtes connecté à %1. Voulez-vous éteindre l’hôte avant de quitter Corvantis ?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Vous êtes connecté à un hôte %1. Voulez-vous éteindre l’hôte avant de quitter Corvantis ?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Voulez-vous éteindre l’hôte avant de quitter Corvantis ?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Saisissez un nom d’utilisateur et un mot de passe.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Si l’hôte reste allumé, le temps de session et la facturation continuent jusqu’à son arrêt.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>Envoi de la demande d’arrêt...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Mettre à jour les identifiants</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>Les identifiants Sunshine ont été utilisés pour cet arrêt, mais n’ont pas pu être enregistrés pour la prochaine fois.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Paramètres d’entrée</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Utiliser le presse-papiers natif de l’hôte pour Ctrl+Alt+Shift+V</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Recommandé pour les applications de bureau. Les hôtes plus anciens utilisent la saisie de texte héritée. Désactivez cette option pour utiliser explicitement la saisie héritée sur un hôte récent.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Action de collage sur l’hôte</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (terminaux)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Optimiser la souris pour le bureau à distance plutôt que pour les jeux</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Permet un contrôle fluide de la souris sans capturer le curseur du client. Idéal pour le bureau à distance, mais ne fonctionne pas dans la plupart des jeux.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Vous pouvez basculer cette option pendant le streaming avec Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>REMARQUE : en raison d’un bogue de GeForce Experience, cette option peut mal fonctionner si votre PC hôte a plusieurs moniteurs.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Capturer les raccourcis clavier système</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Permet de capturer pendant le streaming les raccourcis clavier système comme Alt+Tab, normalement gérés par le système du client.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>REMARQUE : certains raccourcis clavier comme Ctrl+Alt+Del sous Windows ne peuvent être interceptés par aucune application, y compris Corvantis Client.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>en plein écran</translation>
    </message>
    <message>
        <source>always</source>
        <translation>toujours</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Utiliser l’écran tactile comme pavé tactile virtuel</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Si coché, l’écran tactile fonctionne comme un pavé tactile. Sinon, il contrôle directement le pointeur de la souris.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Inverser les boutons gauche et droit de la souris</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Inverser le sens du défilement de la souris</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Fenêtré</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Paramètres de l’interface</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Thème de l’interface</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderne</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Redémarrez Corvantis Client pour appliquer le thème sélectionné.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>Classique est l’interface d’origine. Moderne utilise le tableau de bord bleu marine et menthe. Les changements de thème s’appliquent après redémarrage.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>Mode d’affichage de l’interface</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Agrandie</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Afficher les avertissements de qualité de connexion</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Proposer l’association par identifiants au clic sur un PC</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>Si activé, cliquer sur un PC non associé ouvre une boîte de dialogue permettant de choisir le PIN ou le nom d’utilisateur/mot de passe.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Afficher les avertissements de configuration</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Intégration Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Met à jour votre statut Discord pour afficher le nom du jeu que vous diffusez.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Garder l’écran allumé pendant le streaming</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Empêche le démarrage de l’économiseur d’écran ou la mise en veille de l’écran pendant le streaming.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Définir le mot de passe de chiffrement local</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>Créez un mot de passe de chiffrement local pour stocker en toute sécurité les identifiants API sur cet appareil. Ce n’est pas le mot de passe de votre compte.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Saisissez le mot de passe de chiffrement</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Confirmez le mot de passe de chiffrement</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Mémoriser sur cet appareil</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>Le répertoire n’existe pas : %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>Connexion en cours…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Gérer les identifiants – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Gérer les identifiants</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>Le nom d’utilisateur et le mot de passe sont requis.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Identifiant de l’hôte manquant.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>Mot de passe de chiffrement requis pour enregistrer les identifiants.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>Échec de l’enregistrement des identifiants.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>Impossible d’effacer les identifiants.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Effacé</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Authentification API (panneau de contrôle en ligne)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Identifiants d’association Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Authentification pour l’arrêt</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (absent)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Microphone (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Activer le microphone (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>S’applique à tous les hôtes.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Arrêter le test du micro</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Tester le micro</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>Impossible de démarrer le test du microphone.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Paramètres avancés du micro</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus lancé.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobus introuvable. Installez-le ou placez-le à côté de Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>Démarrage de l’ordinateur — %1 min %2 s restantes</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>Préparation de votre VM</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>Restauration du bureau</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>Votre machine virtuelle a besoin d&apos;un accès exclusif à la carte graphique. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>La carte graphique est rendue au bureau. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>L&apos;ordinateur va redémarrer — cela prend environ %1 minutes.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>Préparation du redémarrage de %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Redémarrage accepté — votre application se lancera automatiquement</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>Préparation du redémarrage...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>L&apos;ordinateur démarre — votre application se lancera automatiquement</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Redémarrage terminé — l&apos;ordinateur démarre</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>Changement de mode graphique — %1 min %2 s restantes</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>L&apos;ordinateur démarre. Dès qu&apos;il sera de nouveau en ligne, votre application se lancera automatiquement.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>L&apos;ordinateur est éteint et refroidit. Gardez cette fenêtre ouverte — votre jeu se lancera automatiquement.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>Annuler le redémarrage ?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>L&apos;ordinateur est déjà éteint. Si vous annulez maintenant, vous devrez le redémarrer vous-même. Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>Annuler le redémarrage</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>Aucun transfert actif</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 en attente</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>En attente de vérification</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 en pause ou interrompus</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Activité récente</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transferts</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>Voir la progression  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Voir les transferts  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 en échec</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>MACHINE VIRTUELLE</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>BUREAU</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>APPLICATION</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>Préparer la VM</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Ouvrir l’application</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Masquée</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Plus d’actions pour %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>VÉRIFICATION</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>HORS LIGNE</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>COMPATIBILITÉ</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>ASSOCIATION REQUISE</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>EN LIGNE</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>Vérification de la disponibilité de ce PC</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Hors ligne · Options d’alimentation et de connexion disponibles</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>La version de l’hôte n’est pas prise en charge par ce client</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>Associez ce PC pour vous connecter</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Associé et disponible · Une application est en cours</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Associé et disponible</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>Vérification de l’état…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Problème de compatibilité</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Association requise</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>En ligne · Associé</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>DERNIÈRE SESSION : %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>DERNIÈRE SESSION : connecté</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>Aucune session de streaming enregistrée sur cet appareil</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Plus d’actions pour %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>DERNIER PC UTILISÉ</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>VOTRE PC DE JEU</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Configuration de l’affichage</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Options du PC</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>CONFLIT D’IDENTITÉ</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Répond comme un autre PC de votre liste</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Ne répond plus avec son certificat</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>IDENTITÉ MODIFIÉE</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>VOS ORDINATEURS</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Ajoutez votre PC de jeu</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Connectez-vous à Halvenor ou à votre propre hôte.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Ajouter un PC de jeu</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>Vérifier la compatibilité</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>Ouvrir le PC  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>Associer le PC</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>Démarrer le PC</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Options du PC</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Envoyer un fichier…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Parcourir les fichiers de l’hôte…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>PC de jeu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Aide et assistance</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Portail client</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Jeux web</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transferts</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 en attente</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d’images</translation>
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
        <translation>Débit</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>PRÉFÉRENCES ENREGISTRÉES</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Configuration du streaming</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Paramètres enregistrés pour votre prochain streaming</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Préférences de streaming</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Modifier les préférences  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client teste votre connexion réseau pour déterminer si des ports requis sont bloqués.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Cela peut prendre quelques secondes…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Le test réseau n’a pas pu être effectué, car aucun des serveurs de test de connexion de Corvantis Client n’était joignable depuis ce PC. Vérifiez votre connexion Internet ou réessayez plus tard.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Ce réseau ne semble pas bloquer Corvantis Client. Si vous avez encore des difficultés à vous connecter, vérifiez les paramètres du pare-feu de votre PC.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Si vous essayez de diffuser via Internet, installez Internet Hosting Tool sur votre PC de jeu et lancez l’Internet Streaming Tester inclus pour vérifier la connexion Internet de votre PC de jeu.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La connexion réseau actuelle de votre PC semble bloquer Corvantis Client. Le streaming via Internet risque de ne pas fonctionner sur ce réseau.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Les ports réseau suivants sont bloqués :</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>L’hôte n’a pas de certificat épinglé. Associez-le avant de l’éteindre.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Réponse inattendue de Sunshine lors de la demande d’arrêt.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine est injoignable ; l’hôte est probablement déjà hors ligne. Fermeture dans 3 secondes...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>La demande d’arrêt a expiré. L’hôte est peut-être déjà hors ligne. Fermeture dans 3 secondes...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Échec de l’authentification auprès de Sunshine. Vérifiez les identifiants et les autorisations de l’hôte.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Commande d’arrêt acceptée.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Impossible de lancer l’arrêt du système.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>L’identité de l’hôte a changé : il ne présente plus le certificat avec lequel il a été associé. Associez-le à nouveau avec un PIN, ou supprimez-le.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>Aucun certificat n’est épinglé pour cet hôte. Associez-le d’abord.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Association annulée</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Périphérique de capture audio manquant. Réinstaller GeForce Experience devrait corriger cette erreur.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>La réponse de l’hôte dépasse %1 Mio.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>L’hôte a répondu par une redirection (HTTP %1), qui n’est pas suivie.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>Associer avec %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>Associer avec un PIN (classique)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>Lancer l’association par PIN</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>État du PC : %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>Démarrer le PC de jeu</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>Éteindre le PC</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Afficher toutes les applications</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Envoyer un fichier…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Parcourir les fichiers de l’hôte…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Configuration de l’affichage…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Tester le réseau</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Renommer le PC</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Supprimer le PC</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Afficher les détails</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Gérer les identifiants</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Associer avec nom d’utilisateur/mot de passe</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>Forcer l’arrêt du PC…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Effacer les identifiants enregistrés</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identité modifiée</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>Associer à nouveau avec le PIN</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Conflit d’identité</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>Déposez des fichiers ou dossiers à envoyer</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>PC de jeu</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>L’hôte sélectionné n’est plus disponible.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>La version de GeForce Experience sur %1 n’est pas prise en charge par cette version de Corvantis Client. Vous devez mettre à jour Corvantis Client pour diffuser depuis %1.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>Vérification de l’état de l’hôte</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>En ligne et prêt pour le streaming</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>En ligne, association requise</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>PC de jeu</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Impossible de se connecter au PC indiqué.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La connexion Internet de ce PC bloque Corvantis Client. Le streaming via Internet risque de ne pas fonctionner sur ce réseau.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Cliquez sur le bouton Aide pour voir les solutions possibles.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Recherche d’hôtes compatibles sur votre réseau local...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>Pour vous connecter à votre PC de jeu, cliquez sur le symbole « + » en haut.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Saisissez %1 sur votre PC hôte. Cette boîte de dialogue se fermera une fois l’association terminée.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Si votre PC hôte exécute Corvantis, ouvrez l’interface web de Corvantis pour saisir le PIN.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Erreur simulée</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>Impossible d’ouvrir les applications de %1. Réessayez ; si le problème persiste, redémarrez Corvantis Client.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>Aucun PC de jeu n’a répondu à l’adresse %1.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 n’est plus associé à cet ordinateur. Associez-le de nouveau pour ouvrir ses applications.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>La connexion à %1 a été perdue. Vérifiez qu’il est allumé et connecté au réseau, puis ouvrez-le de nouveau.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Répond comme un autre PC de votre liste</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 est l’adresse de %2, qui ne présente plus le certificat avec lequel il a été associé. Si %2 a été réinstallé, associez-le à nouveau avec un PIN depuis sa carte. Si un autre PC a désormais cette adresse, supprimez la carte de %2 et ajoutez à nouveau l’adresse.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Ne répond plus avec son certificat</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>Échec de l’association : nom d’utilisateur ou mot de passe incorrect. Vérifiez vos identifiants et réessayez.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>Échec de l’association (HTTP %1). Veuillez réessayer.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience a renvoyé une erreur : %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>Échec de l’association. Réessayez lorsque l’hôte sera prêt.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>Cet hôte Sunshine ne prend pas en charge l’authentification par nom d’utilisateur/mot de passe. Activez « AuthMethod = SQLITE » dans la configuration Sunshine de l’hôte, ou utilisez l’association manuelle.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>Échec de l’association : impossible de joindre l’hôte. Vérifiez la connexion réseau et réessayez.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>Échec de l’association : Sunshine est encore en cours de démarrage. Patientez quelques secondes et réessayez.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (erreur %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>Le PIN du PC ne correspond pas. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Impossible d’associer tant qu’une session précédente est encore active sur le PC hôte. Quittez les jeux en cours ou redémarrez le PC hôte, puis réessayez.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Échec de l’association. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Une autre tentative d’association est déjà en cours.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>L’application en cours a changé. Vérifiez la liste des applications avant de réessayer.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>Le jeu en cours n’a pas été lancé par ce PC. Vous devez quitter le jeu manuellement sur le PC hôte ou utiliser l’appareil qui l’a lancé.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>Impossible de quitter l’application en cours. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>Le sélecteur de fichiers n’est pas disponible.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>Échec du sélecteur de fichiers : la fenêtre parente est indisponible.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>Échec du sélecteur de fichiers : impossible d’écouter la réponse du portail.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>Échec du sélecteur de fichiers : %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>Échec du sélecteur de fichiers : réponse du portail non valide.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>Le sélecteur de fichiers du bureau n’a pas pu terminer la requête.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>Le sélecteur de fichiers du bureau a renvoyé trop de fichiers.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>Échec du sélecteur de fichiers : aucun fichier sélectionné.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>Le sélecteur de fichiers du bureau a renvoyé un fichier non local. Choisissez un fichier local ou un dossier monté.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>Le sélecteur de fichiers du bureau a renvoyé un chemin local non valide.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Jeton de portail non valide pour les fichiers déposés.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>Impossible d’accéder aux fichiers déposés : %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Liste de fichiers déposés non valide.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>Le portail a renvoyé un chemin de fichier non local.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Attendez la fin de la demande d’arrêt forcé avant de démarrer un PC.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>Démarrage… 5 min 30 s restantes</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>Démarrage… %1 min %2 s restantes</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Demande de mise sous tension acceptée</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Compte d’association automatique</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>Nom d’utilisateur API</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>Mot de passe API</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Identifiants Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Nom d’utilisateur Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Mot de passe Corvantis</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Réessayer la connexion Corvantis</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>Les identifiants n’ont pas pu être enregistrés. Cette connexion peut continuer, mais vous devrez les saisir à nouveau après le redémarrage du client.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Mise sous tension à distance (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Activer la mise sous tension à distance</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Ouvrir les applications après l’association automatique</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>Le démarrage d’un PC de jeu enregistré affiche une notification « Prêt à se connecter », sans interrompre les jeux web.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Journaliser les diagnostics de mise sous tension à distance (masqués)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>Les paramètres par hôte (ID de VM, mode, bare-metal) sont configurés automatiquement par votre service ou par des outils avancés.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Afficher par défaut l’incrustation d’utilisation quotidienne</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>Affiche automatiquement le temps restant de votre quota quotidien Corvantis au début de chaque streaming.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>Vous pouvez toujours l’afficher ou la masquer avec Ctrl+Alt+Shift+Y.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>La capture compressée de la caméra s’est arrêtée. Réessayer utilise la capture décodée.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Accusé de réception de caméra de l’hôte non valide.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>Échec de l’envoi de la caméra. Vérifiez la configuration de la caméra du Linux Host et la connexion.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>La caméra de l’hôte est utilisée par une autre session.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>Caméra de l’hôte indisponible. Vérifiez v4l2loopback et les autorisations, et fermez toute application utilisant l’ancien format de caméra.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>Capacité d’envoi de la caméra dépassée.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>Échec de l’envoi de la caméra.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>Échec de la préparation des images de la caméra matérielle.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>Échec de l’envoi de la caméra matérielle.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>L’encodage matériel de la caméra a échoué.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Sortie de la caméra matérielle non valide.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Configuration de la caméra matérielle non valide.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Jeux de paramètres de la caméra matérielle non valides.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>L’encodeur matériel n’a pas fourni de flux caméra Annex-B pris en charge.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>La sortie de la caméra matérielle a dépassé sa file limitée.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>Le transfert du presse-papiers n’a pas abouti. Aucun collage n’a été envoyé ; réessayez quand l’hôte sera prêt.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>L’hôte a refusé ce transfert du presse-papiers. Aucun collage n’a été envoyé.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>Le presse-papiers du bureau de l’hôte est indisponible. Vérifiez la session de bureau et réessayez.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>L’accès natif au presse-papiers est indisponible dans cette session de l’hôte. La saisie de texte héritée peut être sélectionnée dans les paramètres d’entrée.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Transfert du presse-papiers annulé.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>Le transfert du presse-papiers nécessite une connexion sécurisée à un hôte associé.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>Le texte du presse-papiers n’est pas valide ou dépasse 1 Mio.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>L’accusé de réception du presse-papiers de l’hôte n’est pas valide. Aucun collage n’a été envoyé.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>Échec du transfert du presse-papiers. Aucun collage n’a été envoyé.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>Le presse-papiers local ne contient pas de texte. Utilisez Envoyer un fichier pour transférer des fichiers.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>Des identifiants API Corvantis enregistrés sont requis pour charger les quotas quotidiens.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>Impossible d’actualiser les quotas : le compte Corvantis n’a pas renvoyé d’identifiant de VM.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>Impossible d’actualiser les quotas : %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>Impossible de démarrer le transfert du presse-papiers. Aucun collage n’a été envoyé ; réessayez.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>Fermeture de %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>Fichiers de l’hôte</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Enregistrer dans :</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Dossier de destination local existant</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>Choisir la destination du téléchargement</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Conflits locaux :</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Conserver les deux</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Ignorer les existants</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Remplacer les existants</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Seule la zone de téléchargement configurée par l’hôte est affichée. Alt+L modifie la destination locale ; Alt+D télécharge l’entrée sélectionnée.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>Trop de tentatives de connexion échouées. Veuillez attendre 24 heures avant de réessayer.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Identifiants non valides</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>Trop de requêtes. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>La requête a expiré</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Échec de l’authentification</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>Échec de l’authentification (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Mise sous tension à distance</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>Saisissez votre compte pour allumer ce PC de jeu</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Nom d’utilisateur ou identifiant</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Mot de passe ou jeton secret</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Enregistrer les identifiants pour la prochaine fois</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Saisissez le nouveau nom de ce PC :</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Veuillez choisir au moins un fichier.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>Choisissez les fichiers ou dossiers locaux à envoyer vers %1 :</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Effacer les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/chemin/du/fichier (un par ligne)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Sélectionner les fichiers à envoyer</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Dossier…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Sélectionner le dossier à envoyer</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Choisissez des fichiers ou dossiers, ou déposez-les sur un PC associé. Les dossiers conservent leur structure. Ctrl+Enter lance l’envoi.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Sélectionner des fichiers</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Ajouter ce dossier</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Ajouter la sélection</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Sélection : 1 fichier</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Sélection : %1 fichiers</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Décodage logiciel utilisé, car vous avez forcé AV1 sans prise en charge par le GPU. Les performances du streaming peuvent en souffrir.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>Le logiciel ou le GPU de votre hôte ne prend pas en charge l’encodage AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Décodage logiciel utilisé, car vous avez forcé HEVC sans prise en charge par le GPU. Les performances du streaming peuvent en souffrir.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Votre PC hôte ne prend pas en charge l’encodage HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Décodage logiciel utilisé, car vous avez forcé H.264 sans prise en charge par le GPU. Les performances du streaming peuvent en souffrir.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Votre PC hôte et votre PC client ne prennent pas en charge les mêmes codecs vidéo. Les performances du streaming peuvent en souffrir.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>Le GPU de votre client ne prend pas en charge le décodage H.264. Les performances du streaming peuvent en souffrir.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>Le HDR n’est pas pris en charge avec le codec H.264.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>Le GPU de ce PC ne prend pas en charge le décodage HEVC ou AV1 10 bits pour le streaming HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Votre PC hôte ne prend pas en charge le streaming HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Décodage logiciel utilisé, car vous avez forcé le HDR sans prise en charge par le GPU. Les performances du streaming peuvent en souffrir.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>Le GPU de ce PC ne prend pas en charge le décodage AV1 Main10 pour le streaming HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>Le GPU de ce PC ne prend pas en charge le décodage HEVC Main10 pour le streaming HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Votre PC hôte et votre PC client ne prennent pas en charge les mêmes codecs vidéo HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Votre PC hôte ne prend pas en charge le streaming YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Votre PC hôte ne prend pas en charge le streaming YUV 4:4:4 pour le codec vidéo sélectionné.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Décodage logiciel utilisé, car vous avez forcé YUV 4:4:4 sans prise en charge par le GPU. Les performances du streaming peuvent en souffrir.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>Le GPU de ce PC ne prend pas en charge le décodage YUV 4:4:4 pour le codec vidéo sélectionné.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>Le réglage de son surround sélectionné n’est pas pris en charge par le périphérique audio actuel.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Impossible d’ouvrir le périphérique audio. Le son sera indisponible pendant cette session.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>La version de GeForce Experience sur %1 n’est pas prise en charge par cette version de Corvantis Client. Vous devez mettre à jour Corvantis Client pour diffuser depuis %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Le mode souris bureau à distance que vous avez activé peut poser problème dans les jeux.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Le décodage logiciel forcé dans vos paramètres peut nuire aux performances du streaming.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>GeForce Experience 3.0 ou ultérieur est requis pour le streaming en 4K.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>Une manette connectée n’a pas de mappage et ne sera pas utilisable. Consultez la page d’aide pour résoudre ce problème.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>Le GPU de votre PC hôte ne prend pas en charge le streaming vidéo au-delà de la 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Les résolutions vidéo supérieures à la 4K ne sont pas prises en charge par le codec H.264.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>Le codec choisi et le décodage matériel forcé ne sont pas compatibles. Le GPU de ce PC ne sait pas décoder le codec choisi.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Le décodage matériel forcé est impossible, car le GPU de ce PC ne prend pas en charge le décodage matériel.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>Le moniteur local sélectionné a changé ou est indisponible. Recommencez sur le moniteur que vous souhaitez utiliser.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Aucune vidéo reçue de l’hôte.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Vérifiez les règles de votre pare-feu et la redirection pour le ou les ports : %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Votre connexion réseau n’est pas assez performante. Réduisez le débit vidéo ou utilisez une connexion plus rapide.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Un problème est survenu sur votre PC hôte lors du démarrage du streaming.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Vérifiez qu’aucun contenu protégé par DRM n’est ouvert sur votre PC hôte. Vous pouvez aussi essayer de redémarrer votre PC hôte.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>Le PC hôte a signalé une erreur fatale d’encodage vidéo.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Essayez de désactiver le mode HDR, de changer la résolution du streaming ou la résolution d’affichage de votre PC hôte.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Connexion interrompue</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Code d’erreur : %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Connexion au PC lente
Réduisez votre débit</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Mauvaise connexion au PC</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>Le moniteur local a changé pendant le démarrage. Relancez le streaming sur le moniteur choisi.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>En attente de la fin du démarrage de la VM (tentative %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>La VM fonctionne, mais le service de streaming (Corvantis Host) qu’elle contient ne répond pas. Ouvrez la console de la VM, vérifiez que Corvantis Host est installé et en cours d’exécution dans l’invité, puis réessayez.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>L’hôte a renvoyé une erreur : %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Impossible d’initialiser le décodeur vidéo. Vérifiez vos paramètres de streaming et réessayez.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan a échoué et aucun moteur de rendu HDR compatible n’est disponible. Reconnectez-vous avec un format vidéo pris en charge.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>La fenêtre du décodeur s’est ouverte sur un autre moniteur. Relancez la configuration de l’affichage sur le moniteur choisi.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Mode souris de la manette actif
Appui long sur Start pour désactiver</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>Le moniteur sélectionné ou son mode natif a changé. Relancez la configuration de l’affichage sur le moniteur que vous souhaitez utiliser.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>Le moniteur local a changé avant l’ouverture de la fenêtre de streaming. Recommencez sur le moniteur choisi.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>Le moniteur sélectionné a changé pendant la création de la fenêtre de streaming. Réessayez sur le moniteur choisi.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>Impossible de passer en plein écran sur le moniteur sélectionné : %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>Le gestionnaire de fenêtres a placé le streaming sur un autre moniteur. Réessayez sur le moniteur choisi ; sous Wayland, utilisez le plein écran ou une règle de placement des fenêtres du compositeur.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Micro coupé</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>La négociation du presse-papiers natif a échoué. Reconnectez-vous avant de réessayer.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>Le texte du presse-papiers n’est pas valide ou dépasse 1 Mio. Utilisez Envoyer un fichier pour un contenu plus volumineux.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>Envoi du presse-papiers à l’hôte…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>Un transfert du presse-papiers est déjà en cours.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Caméra ACTIVÉE - Ctrl+Alt+Shift+B : désactiver</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>Le presse-papiers de l’hôte est prêt. Le collage automatique a été annulé après une saisie ou un changement de focus ; utilisez l’action Coller de l’application.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>Presse-papiers de l’hôte prêt.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>Le presse-papiers de l’hôte est prêt, mais les touches de collage n’ont pas pu être envoyées. Utilisez l’action Coller de l’application.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client ne peut pas ouvrir sa fenêtre : aucune session X11 ou Wayland ni aucun périphérique d’affichage DRM n’a été trouvé. Lancez-le dans une session de bureau, ou utilisez une des actions en ligne de commande qui ne nécessitent pas de fenêtre (voir --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Reprise de %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Démarrage de %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Échec du démarrage de %1 : erreur %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Vérifiez les règles de votre pare-feu et la redirection pour le ou les ports : %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La connexion Internet de ce PC bloque Corvantis Client. Le streaming via Internet risque de ne pas fonctionner sur ce réseau.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Astuce :</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Appuyez sur %1 pour déconnecter votre session</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>L’écran du client a changé pendant la configuration. Relancez le streaming pour l’adapter au nouvel écran.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Démarrez un stream avec le transfert des joysticks/volants activé pour collecter les diagnostics des périphériques.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>Le dossier Documents n’est pas disponible.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Impossible de créer le rapport de diagnostic.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Impossible de terminer le rapport de diagnostic.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Diagnostic enregistré : %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Identifiants Sunshine – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Identifiants Sunshine</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Saisissez les identifiants de l’interface web Sunshine de cet hôte</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Enregistrer les identifiants pour la prochaine fois</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Enregistrer et réessayer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>Écran %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>Transferts de fichiers</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En file d’attente</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>Planification du dossier</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>Enregistrement / vérification</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Interrompu — reprise possible</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Achèvement non confirmé</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>En attente de vérification</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>environ %1 s restantes</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 transferts en attente. Fermer ce panneau ne les interrompt pas.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>%1 transferts peuvent être repris. Consultez le message de chaque transfert et rétablissez l’accès au fichier ou au dossier si nécessaire ; les limites de conservation de l’hôte s’appliquent.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>Les transferts et résultats sont conservés entre les redémarrages du client jusqu’à ce que vous les effaciez.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Conflits d’envoi :</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Conserver les deux</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Ignorer les existants</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Remplacer les existants</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Bande passante…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>Approuver les transferts vérifiés</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Tout reprendre</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Tout mettre en pause</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Annuler ceux en attente</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Relancer les échecs</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Effacer les terminés</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Effacer l’historique…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Destination : %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>Localiser la destination…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>Localiser la source…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Relancer l’envoi (peut créer une autre copie)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Aucun transfert pour l’instant</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Ouvrez Fichiers sur un PC associé pour envoyer des fichiers ou parcourir ceux de l’hôte. Votre historique des transferts apparaîtra ici.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Utilisez Envoyer un fichier… sur un PC associé pour ajouter des fichiers.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>Effacer l’historique des transferts ?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Supprimer toutes les entrées inactives, y compris les transferts échoués, annulés, en pause et interrompus. Les travaux en pause supprimés ne reprendront pas. Les transferts en cours et en attente continuent, et les fichiers terminés sont conservés. Les données de récupération qui ne peuvent pas être nettoyées sans risque restent protégées ; les données conservées sur l’hôte expirent normalement.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Bande passante des transferts</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>Limite de charge utile en Kio/s (0 = illimitée). Les modifications s’appliquent aux transferts actifs.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Réduire pendant le streaming</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Localiser la destination d’origine</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Localiser la source d’origine</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Choisissez à nouveau le dossier de destination d’origine si son autorisation de portail a expiré. Conservez ses fichiers de récupération cachés. La reprise vérifie la propriété du répertoire et le contenu enregistré ; un autre dossier ne peut pas reprendre un téléchargement inachevé.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Choisissez à nouveau le fichier d’origine si son autorisation de portail a expiré, ou saisissez son nouveau chemin local. La reprise vérifie son contenu avant l’envoi.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Dossier de destination d’origine</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Chemin source local</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>Localiser la destination du téléchargement</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Localiser le dossier source</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Localiser le fichier source</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>Mettre à jour la racine source de tout ce dossier en pause</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Mise à jour disponible pour Corvantis Client : version %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Ouvrir dans votre navigateur</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client n’a pas pu ouvrir de navigateur web sur cet ordinateur. Ouvrez vous-même cette adresse dans un navigateur :</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Copier l’adresse</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>HEURES CREUSES</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>HEURES PLEINES</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>Minuteur d’utilisation indisponible.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>Forfait d’utilisation indisponible. Authentifiez-vous via la mise sous tension à distance pour télécharger le planning du jour.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>Suivi de l’utilisation en pause.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>Fin de session. Utilisez des crédits pour prolonger</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Hors de la plage d’allocation (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Suivant : %1 à %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>Restant : %1 (%2 s)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>Temps restant indisponible</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Limite totale : %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Limite totale : --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>Récupération des données de quota quotidien...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>Nouvelle tentative de récupération du quota dans %1 secondes...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Crédit restant : %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Alerte crédit : moins de %1 de crédit restant.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Heure actuelle (EST) : %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>Impossible de charger les quotas d’heures. Veuillez actualiser.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Actualisation des identifiants Corvantis…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>Le service Corvantis a de nouveau refusé la demande de quota quotidien après la connexion.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>Objet JSON absent de la réponse du forfait</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>Définitions de plages absentes de la réponse du forfait</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>Aucune plage utilisable renvoyée par le point d’accès du forfait</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Heures creuses (par défaut)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>Heures pleines (par défaut)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>Forfait d’utilisation par défaut</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>La réponse du forfait contient trop de plages</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>Machine virtuelle arrêtée</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>Arrêt de la machine virtuelle</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM prête à se connecter</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>Préparation de la machine virtuelle</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 s’est arrêtée. Si le GPU AMD a été transmis à la VM, l’arrêter ne le rend pas aux applications de l’hôte. Éteignez l’hôte, confirmez la mise hors tension, attendez six minutes, puis démarrez le mode Gaming/Bare Metal avant d’utiliser des applications GPU sur l’hôte.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>Demande de mise hors tension immédiate de %1 et attente de confirmation.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>Demande d’arrêt propre de %1 et attente de l’extinction de son système.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>Le passthrough GPU est actif et le service Corvantis Host de l’invité est joignable. Choisissez Bureau ou une application quand vous souhaitez vous connecter.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>Vérification de l’attribution du GPU et attente de Corvantis Host dans la VM. L’hôte peut se déconnecter brièvement pendant la préparation du GPU. Cela peut prendre jusqu’à quatre minutes.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>La préparation de la VM ne lance pas de streaming. Vous choisirez Bureau ou une application une fois qu’elle sera prête.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Arrêter d’attendre</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>La VM sélectionnée n’a pas confirmé son arrêt dans les 240 secondes. Vérifiez son état avant de réessayer.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>La VM n’était pas prête dans les 240 secondes. Vérifiez l’attribution du GPU et le service Corvantis Host dans la VM. La VM est peut-être encore en cours de démarrage.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>L’hôte a présenté un certificat différent de celui associé.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>L’adresse de l’hôte est inconnue. Actualisez l’hôte et réessayez.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>L’hôte n’a pas de certificat épinglé. Associez-le avant de changer son mode.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>Échec de l’arrêt de l’hôte : %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>Échec de l’authentification. Vérifiez les identifiants enregistrés de l’hôte.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>L’identité de la VM est indisponible. Actualisez la liste des VM avant de l’arrêter.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>L’hôte n’a pas de certificat épinglé. Associez-le avant d’arrêter une VM.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>Vérification de la VM sélectionnée avant l’arrêt...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>La VM sélectionnée a disparu, a été remplacée ou n’a pas pu être vérifiée. Aucune autre demande d’arrêt ne sera envoyée. Actualisez la liste des VM.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Mettez à jour Corvantis Host pour permettre l’arrêt des VM avec vérification d’identité.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>En attente de l’extinction du système de la VM sélectionnée...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>L’état d’alimentation de la VM sélectionnée n’a pas pu être vérifié. Actualisez son état avant de l’arrêter.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>Réponse d’arrêt interrompue — vérification de la VM sélectionnée...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>Impossible d’arrêter la VM : %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>Réponse inattendue de l’hôte lors de l’arrêt de la VM</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>L’hôte n’a pas confirmé l’identité de la VM sélectionnée. Actualisez son état avant de réessayer.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM arrêtée. Si le GPU AMD a été transmis à la VM, revenir aux applications GPU de l’hôte nécessite l’arrêt de l’hôte, une mise hors tension confirmée, six minutes d’attente, puis un démarrage en mode Gaming/Bare Metal.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>L’identité de l’hôte est indisponible. Actualisez l’hôte avant de préparer une VM.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>L’identité de la VM et la disponibilité du GPU ne sont pas vérifiées. Actualisez la liste des VM ; mettez à jour Corvantis Host si l’information reste indisponible.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>L’hôte n’a pas de certificat épinglé. Associez-le avant de préparer une VM.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>Vérification de la disponibilité du GPU de la VM...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>L’hôte a renvoyé une réponse de disponibilité de VM non valide.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>L’identité de l’hôte a changé ou le rapport de disponibilité n’est pas pris en charge. Actualisez l’hôte et mettez à jour Corvantis Host.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>La disponibilité du GPU ne peut pas être vérifiée pour cette VM. Actualisez la liste des VM et vérifiez que Corvantis Host prend en charge la disponibilité par VM.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>En attente de l’actualisation par l’hôte de la disponibilité du GPU de cette VM...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>La VM sélectionnée a été remplacée. Sélectionnez-la à nouveau dans la liste des applications actualisée.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>Aucun GPU physique n’est disponible sur cet hôte. Démarrez le mode Gaming/Bare Metal avec les commandes d’alimentation existantes, puis préparez à nouveau la VM.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Prêt à se connecter — passthrough GPU actif</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>Le GPU n’est pas attribué à cette VM. Vérifiez quelle VM le détient avant de préparer celle-ci.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>La VM a signalé une erreur pendant la préparation du GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>Préparation du passthrough GPU...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU attribué — en attente du proxy de connexion de l’invité...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU attribué — en attente de Corvantis Host dans la VM...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>Vérification de la propriété du GPU, de la ROM, du firmware et de la compatibilité de l’assistant VM...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>Échec de l’authentification pendant la vérification préalable du GPU. Vérifiez les identifiants enregistrés de l’hôte.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>La vérification préalable au démarrage du GPU n’a pas pu aboutir. Vérifiez la connectivité de l’hôte et installez les composants de prise en charge VM correspondants de Corvantis Host.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>L’hôte a renvoyé une réponse de vérification préalable du GPU non valide.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>La préparation du GPU a été bloquée par l’hôte.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>L’identité de la VM ou de l’hôte a changé pendant la vérification préalable du GPU. Actualisez la liste des VM.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>Vérification préalable du GPU réussie. Cette VM en cours d’exécution doit redémarrer pour recevoir le GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>Préparation du passthrough GPU et démarrage de la VM...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>Hôte déconnecté pendant la préparation — en attente de la disponibilité de la VM...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>Préparation de la VM demandée — en attente de l’attribution du GPU et de Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>La réponse de l’hôte était trop volumineuse.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>Impossible de terminer la vérification préalable du démarrage du GPU : %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>VÉRIFICATION DE WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU INDISPONIBLE</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU NON VÉRIFIÉ</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Rejoignez notre communauté sur Discord</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Ajouter un PC de jeu</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Portail client</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Test de connexion</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>Ajouter un PC</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Aide, compte et outils</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Aide et assistance</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Portail client</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>Test de débit Internet</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Communauté sur Discord</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Transferts de fichiers (%1 en attente)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Transferts de fichiers</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client n’a détecté aucun décodeur vidéo à accélération matérielle fonctionnel. Les performances du streaming risquent d’être fortement dégradées dans cette configuration.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Cliquez sur le bouton Aide pour en savoir plus sur la résolution de ce problème.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>L’accélération matérielle ne fonctionne pas sous XWayland. Continuer sous XWayland peut nuire aux performances du streaming. Essayez de lancer avec QT_QPA_PLATFORM=wayland ou passez à X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Cliquez sur le bouton Aide pour plus d’informations.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Cette version de Corvantis Client n’est pas optimisée pour votre PC. Téléchargez la version « %1 » de Corvantis Client pour des performances de streaming optimales.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client a détecté des manettes sans mappage :</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Cliquez sur le bouton Aide pour savoir comment mapper vos manettes.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Transferts de fichiers : %1 en attente — voir la progression</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>Transferts de fichiers en attente de vérification — ouvrir</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Transferts de fichiers : %1 en pause ou interrompus — reprendre</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>Transferts de fichiers terminés — voir les résultats</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>Ce PC n’est plus prêt. Vérifiez les PC de jeu et réessayez.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Transferts de fichiers : %1 en échec — voir pourquoi</translation>
    </message>
</context>
</TS>
