<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Añadir PC para juegos</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Ponle nombre a este PC (opcional)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>Todo gran PC merece un nombre. ¿Cuál es el tuyo? (Totalmente opcional)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Nombre del PC para juegos (opcional)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Introduce la dirección IP de tu PC host:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>Dirección IP del host</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Añadir IP del host</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Inicia sesión para encender y emparejar tu PC para juegos</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Si no cambias el límite de sesión, tu PC para juegos se apaga automáticamente tras 2 horas. Puedes ampliar el límite hasta 12 horas en el sitio de tu cuenta.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Abrir sitio de la cuenta</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Usuario o identificador</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Contraseña o token secreto</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Usar las mismas credenciales para Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Credenciales de Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Usuario de Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Contraseña de Corvantis Host</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Guardar credenciales en este dispositivo</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Encender y emparejar</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>Usar la IP del host en su lugar</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Volver al emparejamiento automático</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Decodificador de vídeo</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automático (recomendado)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Forzar decodificación por software</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Forzar decodificación por hardware</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Códec de vídeo</translation>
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
        <translation>AV1 (experimental)</translation>
    </message>
    <message>
        <source>Enable HDR (Experimental)</source>
        <translation>Activar HDR (experimental)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>La transmisión admitirá HDR, pero algunos juegos pueden requerir un monitor HDR en tu PC host para activar el modo HDR.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>Este PC no admite la transmisión HDR.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>Activar YUV 4:4:4 (experimental)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Bueno para transmitir el escritorio y juegos con mucho texto, pero no recomendado para juegos rápidos.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Desbloquear el límite de tasa de bits (experimental)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Desbloquea tasas de bits de vídeo muy altas para hosts Sunshine. Úsalo solo al transmitir por una conexión LAN Ethernet.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Buscar PC automáticamente en la red local (recomendado)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Detectar automáticamente conexiones bloqueadas (recomendado)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Mostrar estadísticas de rendimiento durante la transmisión</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Muestra información del rendimiento de la transmisión en tiempo real.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>Puedes mostrarlas u ocultarlas en cualquier momento durante la transmisión con Ctrl+Alt+Shift+S o Select+L1+R1+X.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>La superposición de rendimiento no es compatible con Steam Link ni Raspberry Pi.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Reanudar juego</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Salir del juego</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>Preparar la VM para la conexión de GPU</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>Conectar a la VM</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Iniciar juego</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Inicio directo</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Inicia esta aplicación en cuanto se selecciona el host, sin pasar por la cuadrícula de aplicaciones.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Ocultar juego</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Oculta este juego de la cuadrícula de aplicaciones. Para ver los juegos ocultos, haz clic derecho en el host y elige %1.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Ver todas las aplicaciones</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Detener VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Forzar detención de VM</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>La VM seleccionada ya no está disponible o su identidad ha cambiado. Actualiza la lista de VM y vuelve a seleccionarla.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>Ya hay una operación de VM en curso.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Listo para conectar — passthrough de GPU activo</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>Estado de la VM no disponible</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>Disponibilidad de la GPU sin verificar</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU asignada — esperando la conexión del invitado</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>Hay que preparar la GPU</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>La VM no está lista para conectar</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>No disponible mientras el passthrough de GPU está activo</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>En línea y listo para iniciar</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>La VM se está iniciando</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>Error de la VM</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>Disponibilidad de la GPU sin verificar — selecciona para comprobar</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU asignada — esperando a Corvantis Host y al proxy de conexión</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM en ejecución sin passthrough de GPU — selecciona para preparar</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>La VM está detenida; al seleccionarla se iniciará</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>No disponible mientras una VM tiene la GPU</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>Esperando la operación de la VM</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>Aplicación en ejecución · Lista para reanudar</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Listo para iniciar</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Listo para reanudar · Passthrough de GPU activo</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Listo para conectar · Passthrough de GPU activo</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU asignada · Esperando al invitado</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>La VM está detenida</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>La aplicación seleccionada ya no está disponible. Vuelve a seleccionarla.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>La aplicación en ejecución ha cambiado. Revisa la lista de aplicaciones antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>La aplicación seleccionada ha cambiado o ya no está lista para iniciarse. Vuelve a seleccionarla.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Parece que este equipo no tiene aplicaciones o algunas están ocultas</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>TODAS LAS APLICACIONES / INCLUIDAS LAS OCULTAS</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>TUS APLICACIONES Y MÁQUINAS VIRTUALES</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>%1 entradas mostradas</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>¿Seguro que quieres salir de %1? Se perderá todo el progreso no guardado.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>Acción de la aplicación no disponible</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>Esta aplicación no es una VM y no se puede iniciar como tal.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>La identidad de la VM no está disponible. Actualiza la lista de VM antes de detenerla.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>No se puede abrir el diálogo de reinicio. Actualiza o reinstala Corvantis Client.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Se desconoce la dirección del host. Actualiza el host y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Detener VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Forzar detención de VM</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>Preparar passthrough de GPU</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 se está ejecutando sin la GPU de passthrough. Prepararla reiniciará la VM y puede interrumpir la transmisión del host. Guarda antes tu trabajo. ¿Continuar?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>¿Forzar la detención de %1? Esto apaga la VM de inmediato sin un cierre ordenado, como desenchufarla. Se perderá el trabajo no guardado. ¿Continuar?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>¿Detener %1? Podría perderse el trabajo no guardado en esta VM.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>Error de VM</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>No hay credenciales guardadas</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>No hay credenciales de Sunshine guardadas para este host. Usa Gestionar credenciales en Configuración para guardar tu usuario y contraseña y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Configuración de audio</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Configuración de audio</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Sonido envolvente 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Sonido envolvente 7.1</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Silenciar los altavoces del PC host durante la transmisión</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Debes reiniciar cualquier juego en curso para que este ajuste surta efecto</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Silenciar el audio de la transmisión cuando Corvantis Client no sea la ventana activa</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Silencia el audio de Corvantis Client cuando sales de la transmisión con Alt+Tab o haces clic en otra ventana.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Emparejamiento automático</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Inicia sesión para encender y emparejar tu PC para juegos</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Usuario o identificador</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Contraseña o token secreto</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Guardar credenciales para la próxima vez</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Encender y emparejar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AutoPairFlow</name>
    <message>
        <source>Gaming PC</source>
        <translation>PC para juegos</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Se ha producido un error – consulta el mensaje…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Introduce un usuario y una contraseña.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>Reintentando el inicio de sesión en Corvantis…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Autenticación de API (panel de control en línea)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Credenciales de emparejamiento de Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Autenticación para el apagado</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Credenciales guardadas para %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>Emparejado, pero no se pudo guardar %1. Revisa la configuración de almacenamiento de credenciales.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>El emparejamiento agotó el tiempo mientras el host de Corvantis aún se iniciaba. Espera unos segundos y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>PC para juegos en línea – Emparejamiento en curso…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>Emparejado, pero no se pudieron guardar las credenciales. Usa Gestionar credenciales para volver a intentarlo.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>Se necesitan credenciales de Corvantis – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>Se necesitan credenciales de Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Usuario de Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Contraseña de Corvantis</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>BasicSettingsGroup</name>
    <message>
        <source>Basic Settings</source>
        <translation>Configuración básica</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Resolución y FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>Son valores fijos de transmisión manual. Los preajustes detectados muestran el tamaño en píxeles de cada monitor; no siguen a la ventana. Usa el menú Configuración de pantalla del PC para el ajuste automático en el monitor donde inicias una transmisión.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>Valores demasiado altos para tu PC o tu conexión de red pueden causar retrasos, tirones o errores. La compatibilidad del decodificador se comprueba en el monitor seleccionado al iniciar la transmisión.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Nativa: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Nativa (sin muesca): %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Custom (%1 FPS)</source>
        <translation>Personalizado (%1 FPS)</translation>
    </message>
    <message>
        <source>Video bitrate:</source>
        <translation>Tasa de bits de vídeo:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Tasa de bits de vídeo: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Reduce la tasa de bits en conexiones lentas. Auméntala para mejorar la calidad de imagen.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>Usar predeterminada (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Modo de pantalla</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>La pantalla completa suele ofrecer el mejor rendimiento, pero la ventana sin bordes puede funcionar mejor con funciones como Spaces de macOS, Alt+Tab, herramientas de captura de pantalla, superposiciones, etc.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Ventana sin bordes</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Recomendado)</translation>
    </message>
    <message>
        <source>V-Sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Disabling V-Sync allows sub-frame rendering latency, but it can display visible tearing</source>
        <translation>Desactivar V-Sync permite una latencia de renderizado inferior a un fotograma, pero puede mostrar cortes de imagen visibles</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Ritmo de fotogramas</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>El ritmo de fotogramas reduce los microtirones retrasando los fotogramas que llegan demasiado pronto</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>GeForce Experience no admite oficialmente resoluciones personalizadas, así que no ajustará la resolución de pantalla de tu host. Tendrás que ajustarla manualmente dentro del juego.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Las resoluciones que tu cliente o tu PC host no admitan pueden causar errores en la transmisión.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Introduce una resolución personalizada:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Introduce una frecuencia de fotogramas personalizada:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Jugar a juegos web</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Conectar al PC para juegos</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>Forzar el apagado de este PC para juegos (requiere confirmación).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Descartar esta notificación.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>Quedan %1 min %2 s</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>Iniciando en segundo plano</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>Preparando el encendido de %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>Este PC se ha eliminado. Elige un PC para empezar de nuevo.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 está listo para conectar. Termina tu partida cuando quieras.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 ya no está en línea. Vuelve a PC para juegos para comprobar su estado.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 está en línea, pero la versión de su servidor de streaming no es compatible.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 se está iniciando — juega a un juego web mientras esperas.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>Introduce tu cuenta de encendido para iniciar %1.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 responde. Comprobando el servicio de streaming…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>Se detuvo la supervisión del inicio. Comprueba el estado del PC antes de conectar.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>Preparando el apagado forzado de %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>El servicio de streaming aún no está listo. Revisa el PC y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Cámara desactivada.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>La cámara seleccionada no está disponible. Elige una cámara en Configuración.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>No se encontró ninguna cámara local.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Iniciando la cámara…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>Esta cámara no ofrece la resolución o frecuencia de fotogramas seleccionada. Elige un modo compatible.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>No se pudo acceder a la cámara. Revisa los permisos y si otra aplicación la está usando.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>Cámara desconectada o acceso revocado.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>Cámara no disponible. Activa el passthrough de cámara en el Linux Host y vuelve a conectar.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>Este host no ofrece el modo de cámara seleccionado.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 Cambiando el transporte de la cámara…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Cámara ACTIVADA - %1x%2, hasta %3 FPS · %4 - Ctrl+Alt+Shift+B: desactivar</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>La captura o la subida de la cámara dejó de avanzar.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>No se pudo configurar la sesión de la cámara.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Cámara predeterminada</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>La captura de la cámara no cumple la resolución o el formato seleccionados.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>El fotograma de la cámara supera el límite del modo seleccionado.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>Error al codificar la cámara.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Error en la codificación por hardware de la cámara.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Salida inesperada del codificador de la cámara.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>No se pudo iniciar la cámara comprimida.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Passthrough de cámara (Linux Host)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Cámara guardada (actualiza para verla)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Cámara predeterminada</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Actualizar cámaras</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>Durante una transmisión, pulsa Ctrl+Alt+Shift+B para activar o desactivar la cámara. Empieza desactivada en cada sesión. Requiere Qt 6.4+ Multimedia y una cámara virtual configurada en el Linux Host. Usa el flujo H.264/H.265 de la cámara si está disponible; si no, H.264 por hardware y, por último, compatibilidad JPEG. El estado de la cámara muestra la vía elegida. Los modos superiores requieren capacidades de cámara adecuadas y suficiente rendimiento del cliente, del host y de la red.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Resolución y frecuencia de fotogramas de la cámara</translation>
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
        <translation>No disponible</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>Hay que apagar el host antes de iniciar esta aplicación en modo bare metal. Tras apagarlo, espera 6 minutos antes de volver a encender el host Bare Metal.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Reanudar juego</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Salir del juego</translation>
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
        <translation>No se pudo conectar a %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>El equipo %1 no está emparejado. Abre Corvantis Client para emparejarlo antes de obtener la lista de juegos.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Estableciendo conexión con el PC...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>Emparejando... Introduce «%1» en %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Emparejamiento completado correctamente</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 ya está emparejado</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>Se emparejó %1, el PC en %2, como un PC independiente: es un PC distinto de %3, que se dejó como estaba. Si %3 ya no existe, elimínalo en Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Estableciendo conexión con el PC...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>Cerrando la aplicación...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>No se encontró la aplicación %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>Estableciendo conexión con el PC...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>Cargando la lista de aplicaciones...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>¿Seguro que quieres salir de %1? Se perderá todo el progreso no guardado.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>El equipo %1 no está emparejado. Abre Corvantis Client para emparejarlo antes de transmitir.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>No se pudo cerrar la aplicación. Motivo: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>La identidad de %1 ha cambiado: ya no presenta el certificado con el que se emparejó. Si se reinstaló, vuelve a emparejarlo con &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; e introduce ese PIN en el host; si no, elimínalo en Corvantis Client.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 no responde en %2: el PC que hay ahí es %3, otro PC de tu lista. Si %1 ya no existe, elimínalo en Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 ahora responde con un identificador que no sirve para nombrar lo que este cliente guarda sobre él, así que su registro se dejó como estaba.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>El PC en %1 responde con la identidad de %2, otro PC de tu lista, así que no se añadió y %2 se dejó como estaba. Cada PC necesita su propia identidad: revisa el software del host en el PC en %1 y vuelve a emparejarlo.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 ahora responde con la identidad de %2, otro PC de tu lista, así que ambos registros se dejaron como estaban. Cada PC necesita su propia identidad: revisa el software del host en %1 y vuelve a emparejarlo.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>El PC en %1 responde con la identidad de %2, pero es otro PC, así que no se emparejó nada de él y %2 se dejó como estaba. Cada PC necesita su propia identidad: revisa el software del host en el PC en %1 y vuelve a emparejarlo.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Emparejado</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>No emparejado</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Dirección activa: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Dirección local: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Dirección remota: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Dirección IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Dirección manual: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>Dirección MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Estado de emparejamiento: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID del juego en ejecución: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>Puerto HTTPS: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>No se pudo iniciar el apagado del sistema.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Selección de PC no válida.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>Este PC está sin conexión.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>Este PC no admite el apagado del host.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>No hay ninguna dirección accesible para este PC.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Falta el certificado del host. Empareja primero este PC y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>El apagado del host requiere credenciales de Sunshine guardadas para este PC. Usa Gestionar credenciales para guardarlas y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>No se confirmó el apagado: %1 no respondió. Puede que ya esté apagado o que no sea accesible desde esta red.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>La identidad ha cambiado</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Conflicto de identidad</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Guardando…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Introduce un número entero de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>¿Seguro que quieres eliminar «%1»?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>Este PC está en %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>Este PC ya no está disponible. Cancela y vuelve a seleccionarlo.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Elige la configuración de pantalla para este dispositivo cliente y este PC. El ajuste automático usa la pantalla en la que inicias la transmisión, a 60 Hz / 60 FPS. Se vuelve a comprobar antes de cada transmisión, nunca mientras juegas.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>Es una aplicación de VM a través de proxy. Para ajustar su pantalla automáticamente, empareja la entrada de host propia de la VM y usa allí Configuración de pantalla. La pantalla del PC para juegos físico no se modificará. Para esta conexión, ajusta manualmente la pantalla del invitado y la resolución del cliente.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>No se pudo identificar el monitor actual con un modo de píxeles nativo. Revisa la conexión de la pantalla y reintenta el modo automático, o elige el manual.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>La configuración manual mantiene la resolución y los FPS de la configuración del cliente. En el host, abre la configuración de pantalla del sistema operativo, selecciona la pantalla de streaming (el VDD en Windows) y elige la misma resolución. Empieza con 60 Hz y 60 FPS. Puedes cambiar esta opción más tarde en el menú Configuración de pantalla del PC.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>Usando tu configuración de streaming manual.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>Comprobando el PC seleccionado antes de aplicar %1 × %2 a 60 Hz…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>El host no admite la resolución %1 × %2 de tu pantalla a 60 Hz. Elige abajo una resolución compatible (la relación de aspecto más cercana primero) o ajusta ambos lados manualmente en la configuración de pantalla y en la del cliente.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>Cliente y host ajustados a %1 × %2 a 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>El monitor del cliente cambió mientras la solicitud al host estaba pendiente. Puede que el modo del host ya haya cambiado. Compruébalo o reintenta el modo automático para el monitor mostrado arriba.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>El monitor del cliente ha cambiado. El ajuste automático usará el monitor mostrado arriba; reinténtalo para comprobar sus modos compatibles.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>Se requiere una conexión con un host emparejado y con certificado verificado. Empareja este PC antes de usar el ajuste automático.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>Aplicando y verificando el modo de pantalla del host…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>Comprobando los modos compatibles en la pantalla del host seleccionada…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>No se confirmó el cambio de pantalla. Puede que ya se haya aplicado. Revisa la configuración de pantalla del host antes de reintentarlo o continúa con la configuración manual del cliente.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Este host no proporcionó una lista verificada de modos de pantalla. Cambia a un host con ajuste de pantalla o usa la configuración manual: elige la pantalla de streaming en la configuración de pantalla del host y ajusta la misma resolución y 60 FPS en la configuración del cliente.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Este host no proporcionó una lista compatible de modos de pantalla. Actualiza el host a una versión con ajuste de pantalla o usa la configuración manual: elige la pantalla de streaming en la configuración de pantalla del host y ajusta la misma resolución y 60 FPS en la configuración del cliente.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>La respuesta de pantalla no coincide con el host seleccionado. No se iniciará ninguna transmisión automáticamente.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>El host no pudo ajustarse a esta pantalla. Usa la configuración manual o vuelve a intentarlo cuando esté inactivo.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>El control automático de pantalla no está disponible. Configura manualmente la pantalla del host y la resolución del cliente.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>El host devolvió información de identidad de pantalla incompleta. Usa la configuración manual.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>El host no confirmó la resolución y la frecuencia de actualización solicitadas. Revisa manualmente su configuración de pantalla.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>El host devolvió una lista de modos no válida.</translation>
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
        <translation>Configuración de pantalla</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>Monitor %1: %2 × %3 píxeles nativos. Automático por defecto: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>Monitor %1: modo de píxeles nativo no disponible. Usa la configuración manual o reinténtalo tras revisar la conexión de la pantalla.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Recordar para esta pantalla y este PC</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>La pantalla del host puede quedarse en negro un momento. Cancelar ahora no deshace un cambio de modo que el host ya haya aceptado.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Ajuste automático (recomendado)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Configuración manual</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>Usar la resolución compatible seleccionada</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Usar configuración manual para este PC</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Reintentar el ajuste automático</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FileTransferManager</name>
    <message>
        <source>Cannot clear local download state; restore its destination access first.</source>
        <translation>No se puede borrar el estado de descarga local; restablece antes el acceso a su destino.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>No se puede borrar el historial de transferencias guardado.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Límite de la cola de transferencias</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>No hay historial inactivo que borrar. Se conservan las transferencias en curso y en cola.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>No se puede guardar la solicitud de borrado del historial. Restablece el acceso al almacenamiento del cliente antes de borrar.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>Se borraron %1 entradas inactivas. Las transferencias en curso y en cola continúan; se conservan los archivos completados.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>Revisión: %1 archivos nuevos, %2 copias conservando ambos, %3 omitidos, %4 reemplazos, %5 carpetas.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>La identidad o el emparejamiento del host ha cambiado. Vuelve a seleccionar el host correcto.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Cliente cerrado. Las sesiones retenidas en el host caducan automáticamente.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Se alcanzó el límite de la cola de transferencias. Borra las entradas finalizadas antes de añadir más.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>El host seleccionado no está disponible o ya no está emparejado.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>El host seleccionado cambió mientras se concedía el acceso a los archivos. Vuelve a seleccionarlo.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Selección de archivos</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>Host no disponible o no emparejado.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>Leyendo la carpeta autorizada del host…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>La identidad del host ha cambiado; actualiza antes de descargar.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Elige una carpeta local de destino existente.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 entradas. Se omitieron %2 entradas no compatibles.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>Se muestra una página de entradas; usa Siguiente para continuar.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>La identidad del host cambió durante la selección de la carpeta.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>La carpeta está incompleta o supera los límites; selecciona los archivos compatibles uno a uno.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Manifiesto de carpeta del host no válido o no portable.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>No se puede guardar el plan de descarga completo. Restablece el almacenamiento y reinicia el cliente.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Descargas de carpetas en cola.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>Esperando para cancelar los datos retenidos en el host…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Cancelado localmente. Las sesiones del host no confirmadas caducan automáticamente.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>En pausa antes de la subida.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>Reintentando la cancelación pendiente…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>Esperando para reanudar…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>No se puede reanudar: el host no está disponible o el emparejamiento ha cambiado.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>La identidad del host ha cambiado; actualiza los archivos del host.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>No se puede reintentar: el host no está disponible o el emparejamiento ha cambiado. Vuelve a seleccionar el host correcto.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>Ubicación de origen actualizada. Al reanudar se verificará el contenido original.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>Acceso a la carpeta actualizado. Al reanudar se verifican los archivos ya iniciados.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>Acceso al destino actualizado. Al reanudar se validan el área temporal original, la propiedad del directorio y el contenido antes de continuar.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>No se puede guardar el estado de recuperación de las transferencias. Restablece el almacenamiento local y los permisos, y reinicia el cliente.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>No se puede crear el directorio del historial de transferencias.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>No se puede bloquear el historial de transferencias; puede que otro cliente lo esté usando.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>No se puede abrir el bloqueo del historial de transferencias.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>No se puede leer la limpieza de historial pendiente.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Limpieza de historial pendiente no válida; conserva sus datos de recuperación.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Identidad de transferencia borrada no válida.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>No se puede recuperar el plan de la carpeta.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Plan de carpeta guardado no válido.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Identidad del plan de carpeta no válida.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>No se puede restaurar el plan de la carpeta.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>No se puede confirmar el plan de carpeta recuperado.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>La cola de transferencias guardada supera su límite.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>Se interrumpió la cancelación. Al reanudar se reintenta la cancelación, no la subida.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>Se desconoce si la subida anterior terminó. Revisa el destino antes de reintentarlo.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Transferencia restaurada. Reanuda para comprobar el acceso al host y al origen.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>La carpeta contiene nombres de archivo no compatibles o reservados.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>No se admiten carpetas que contengan enlaces o archivos especiales.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>La carpeta supera el límite de 4096 elementos, 32 niveles o longitud de ruta.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Se alcanzó el límite de la cola de transferencias.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>No se puede guardar el plan completo de la carpeta. No se enviaron datos de la carpeta.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>No se puede terminar de guardar el plan de la carpeta.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>Esta carpeta es demasiado grande para transferirla de una vez: sus %1 elementos ocupan más de los %2 MiB que el cliente puede registrar para una carpeta. Transfiere sus subcarpetas una a una.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>Una transferencia es demasiado grande para guardarse y no se restaurará tras un reinicio.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Algunas transferencias guardadas no se pudieron leer y no se muestran.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Se recuperó una finalización local verificada.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Descarga cancelada.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Carpeta local creada.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>Se omitió un archivo local existente.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>Preparando una instantánea de descarga inmutable en el host…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>Descargado y suma de comprobación verificada.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>La instantánea de descarga caducó o se liberó. Actualiza los archivos del host y selecciona una nueva descarga.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>La identidad de la instantánea de descarga ha cambiado.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Fragmento de descarga no válido.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>Recibiendo instantánea verificada…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>Descarga ya completada y verificada.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Cliente cerrado. Las sesiones retenidas en el host caducan automáticamente.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Subiendo…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>Subiendo a un host antiguo; la verificación del almacenamiento no está disponible.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>El host está guardando y verificando el archivo…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>La transferencia agotó el tiempo sin progreso de red.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>El certificado del host ha cambiado. Revisa el host y vuelve a emparejarlo.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>La respuesta del host es demasiado grande.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>En pausa. Al reanudar se comprueba la posición recibida por el host.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Cancelado localmente; no se pudo verificar la cancelación en el host.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Detenido localmente; no se pudo verificar la cancelación en el host. Los datos retenidos caducarán.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>Cancelado. Puede que el host ya haya guardado este archivo; compruébalo antes de reintentarlo.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>No se pudo establecer la conexión fijada con el host. Revisa la conectividad y el emparejamiento.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>No se puede guardar el estado de recuperación de la transferencia. Restablece el almacenamiento local y reinicia el cliente antes de reanudar.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Cancelado localmente. Los datos no confirmados en el host caducarán.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>El archivo supera el rango exacto del contador de bytes del protocolo.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>Comprobando la transferencia retenida en el host…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>No se puede leer la carpeta seleccionada.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>No se puede leer el archivo normal seleccionado.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>Comprobando la configuración de subida del host…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>Subir carpetas requiere un host actualizado.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>El host ya no admite esta sesión de transferencia. Revisa el destino antes de empezar de nuevo.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Carpeta configurada por el host (host antiguo)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>Preparando la suma de comprobación del archivo…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>El host rechazó la solicitud (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>Error en la subida (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>El host no devolvió una configuración de subida válida. Revisa el emparejamiento y actualiza el host.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>La transferencia de archivos está desactivada en el host. Actívala en la interfaz web y reinicia.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>El archivo supera el tamaño máximo de subida del host (%1 MiB).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>La revisión de subidas y el control de conflictos requieren un host actualizado.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Tamaño de fragmento del host no válido.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>Error al leer el archivo de origen.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>El archivo de origen creció mientras se preparaba la subida.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>El archivo de origen cambió mientras se preparaba la subida. Reinténtalo después de guardarlo.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>El contenido de origen ha cambiado. Restaura el archivo original para reanudar, o cancela esta transferencia y vuelve a seleccionarlo.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>Revisión: %1. Pendiente de tu aprobación.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>No se puede revisar la subida: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>La sesión de transferencia caducó o el host se reinició. Revisa el destino antes de reintentarlo como una subida nueva.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Respuesta de sesión de transferencia no válida. Reanuda para comprobar el estado del host.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>Los metadatos de la carpeta del host no coinciden con el elemento seleccionado.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>Los metadatos de transferencia del host no coinciden con el origen. No se enviaron más datos.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>Cancelado; el host eliminó la subida sin terminar.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>Se omitió un archivo existente; no se reemplazó nada.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>El host no devolvió ningún nombre de archivo guardado.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>Carpeta creada y registrada en el host.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Subido y suma de comprobación verificada. Confirmación de finalización del host recibida.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>La transferencia en el host está %1. Al reintentar se inicia una subida nueva.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>Estado de sesión inesperado en el host. Reanuda para comprobar el estado.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Posición de transferencia del host no válida.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>El host no confirmó el fragmento completo. Reanuda para comprobar el estado.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Restaura el archivo de origen original antes de reanudar.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>Verificando el origen original antes de reanudar…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Detenido localmente; no se confirmó la cancelación en el host. Su sesión retenida caducará.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Transferencia interrumpida: %1. Al reanudar se comprobará primero el estado del host.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>El origen ha cambiado o ya no se puede leer. Restaura el archivo original antes de reanudar.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>No se puede leer el archivo de origen. Restablece el acceso antes de reanudar.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>El host rechazó la subida.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>El host no confirmó una subida completa. Revisa su destino antes de reintentarlo.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>La suma de comprobación del host no coincide. Revisa el destino y el origen antes de reintentarlo.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Subido y suma de comprobación verificada.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Subido. El host antiguo no verifica el contenido almacenado; actualiza el host para verificarlo.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> Puede que el host ya haya guardado el archivo; compruébalo antes de reintentarlo.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>la respuesta del host no era válida</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>Este host no ofrece transferencia de archivos. Necesita Corvantis Host con la transferencia de archivos activada en su interfaz web.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>el host no dio ningún motivo</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Juegos web</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Juega a juegos sencillos aquí mientras tu PC se inicia o termina la recuperación de la GPU.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>Los juegos web no están disponibles</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>Buscando tu próximo juego</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>Cargando la biblioteca de juegos…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>JUEGO WEB</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>Se ejecuta en este dispositivo</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>El renderizador web se ha detenido. Vuelve a abrir el juego para reintentarlo.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Juega a un juego mientras esperas</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>Este juego tiene una dirección no válida o ausente.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Motor web no instalado. Elige el método de instalación:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Esta versión de Corvantis Client no incluye compatibilidad con juegos.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Instalando...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Instalar con el gestor de paquetes</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>Instalando... (puede que se te pida una contraseña)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Descargar el entorno de ejecución (automático)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>Descargando el entorno de ejecución de juegos...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>%1 juego(s) disponible(s)</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Cerrar juego</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>No se pudo cargar este juego.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>Cargando juego…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>No se pudo cargar este juego</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Volver a los juegos</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Asignación del mando</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Configuración del mando</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Intercambiar los botones A/B y X/Y del mando</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Cambia los mandos a una distribución de botones de estilo Nintendo</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Forzar el mando n.º 1 siempre conectado</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Obliga a que un mando permanezca siempre conectado al host, aunque no haya ningún mando conectado a este PC.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Activa esta opción solo si transmites un juego que no admite mandos conectados después de iniciarse.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>Controlar el ratón con el mando manteniendo pulsado el botón «Start»</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Procesar la entrada del mando cuando Corvantis Client está en segundo plano</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Permite a Corvantis Client capturar la entrada del mando aunque su ventana no tenga el foco</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Reenviar joysticks y volantes (vista previa)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Force feedback estándar de joystick/volante</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Asignar pedales separados (sliders) a freno y acelerador</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>Para ejes de pedales DirectInput Slider 0/1: asigna Slider 0 a ABS_BRAKE y Slider 1 a ABS_GAS de Linux. Actívalo cuando los pedales PXN separados aparezcan como sliders. Inicia una nueva transmisión tras cambiar este ajuste.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>Requiere el Linux Host correspondiente. Se aplica a la próxima transmisión. Asigna ejes y botones en el juego. La compatibilidad de hardware aún está en pruebas. Los diagnósticos de abajo conservan la última muestra de transmisión.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Diagnóstico de joysticks y volantes</translation>
    </message>
    <message>
        <source>Export device diagnostics</source>
        <translation>Exportar diagnóstico de dispositivos</translation>
    </message>
</context>
<context>
    <name>GamesView</name>
    <message>
        <source>Web Games</source>
        <translation>Juegos web</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Elige un juego rápido — tu PC sigue iniciándose en segundo plano.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>Demostración exigente para la GPU</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>Esta demostración WebGL/WebGPU se ejecuta en la GPU de este equipo. Puede requerir una GPU de gama alta y funcionar mal —o no funcionar— en tu dispositivo local.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>Para una mejor experiencia, instala Corvantis Client en tu PC para juegos, inicia allí el juego web y transmite el PC para juegos a este dispositivo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Continuar en este dispositivo</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>¿Forzar el apagado de este PC para juegos?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>Forzar apagado del PC</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>Esta entrada no es un PC Bare Metal directo con control de energía del proveedor. No se envió ningún comando.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>El PC seleccionado se eliminó o cambiaron sus datos de control de energía. No se envió ningún comando.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>PC: %1
Dirección: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>El apagado forzado corta de inmediato la alimentación de todo el PC para juegos Bare Metal, incluidas las VM en ejecución. Se perderá el trabajo no guardado y podría dañarse el sistema de archivos o el sistema operativo.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>Usa el apagado normal del PC siempre que sea posible. El apagado forzado puede ser necesario si el arranque se bloquea antes de que el sistema operativo termine de cargarse.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>Introduce la cuenta del panel de control de este PC para enviar el apagado forzado confirmado. Son las mismas credenciales que se usan para encender el PC para juegos.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>Enviando el apagado forzado… Esperando la confirmación del proveedor.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>Autenticando y comprobando el PC Bare Metal seleccionado…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Usuario del panel de control</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Contraseña del panel de control</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Forzar apagado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Seguir iniciando</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HardShutdownManager</name>
    <message>
        <source>Invalid PC or secure power-control address. No command was sent.</source>
        <translation>PC o dirección segura de control de energía no válida. No se envió ningún comando.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Apagado forzado cancelado. No se envió ningún comando. Puede que el PC aún se esté iniciando.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>La respuesta del control de energía es demasiado grande. Revisa el estado de energía del PC en el panel de control.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>error de red o TLS</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>No se confirmó el apagado forzado (%1). Puede que el PC aún se apague. Revisa el panel de control antes de reintentarlo.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Error al iniciar sesión en el control de energía (%1). Revisa tus credenciales del panel de control. No se envió ningún comando.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>No se aceptó el inicio de sesión en el control de energía. No se envió ningún comando.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>Esta cuenta no identificó exactamente un PC Bare Metal que coincida con la dirección y el ID de sistema seleccionados. No se envió ningún comando. Revisa la dirección pública del PC y la cuenta del panel de control.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>Solicitud de apagado forzado aceptada. Esto no confirma que el PC esté apagado. Revisa el panel de control antes de volver a encenderlo.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>El proveedor no confirmó el apagado forzado. Revisa el estado de energía del PC en el panel de control antes de reintentarlo.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>No se recibió confirmación. Puede que el PC aún se apague. Revisa el panel de control antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>La autenticación del control de energía agotó el tiempo. No se envió ningún comando de apagado forzado.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Juegos web</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> está en línea — haz clic en el PC para conectar</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Configuración del host</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Optimizar la configuración de los juegos para streaming</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Cerrar la aplicación en el PC host al terminar la transmisión</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Se cerrará la aplicación o el juego que transmites al terminar la transmisión. ¡Perderás el progreso no guardado!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>Apagar PC</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>¿Apagar %1? Se finalizará cualquier transmisión activa en ese PC.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>¿Apagar este PC? Se finalizará cualquier transmisión activa.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>Enviando solicitud de apagado a %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>Enviando solicitud de apagado…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>Apagando</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Apagado solicitado</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Comando de apagado aceptado.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Apagado no confirmado</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>Error al apagar</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>No se pudo iniciar el apagado del sistema.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>No hay ningún host activo recientemente que apagar</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>La sesión activa no admite el apagado del host</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>El apagado del host requiere credenciales de Sunshine guardadas para este PC. Actualiza la configuración del host para guardarlas y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>No se pudieron guardar las credenciales de Sunshine. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Comando de apagado aceptado. Cerrando en 3 segundos...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>No se pudo iniciar el apagado del sistema. Revisa los permisos del host y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Apagar host</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>Dejar encendido</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Salir de Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Estás conectado a %1 (%2). ¿Quieres apagar el host antes de salir de Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Estás conectado a %1. ¿Quieres apagar el host antes de salir de Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Estás conectado a un host %1. ¿Quieres apagar el host antes de salir de Corvantis?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>¿Quieres apagar el host antes de salir de Corvantis?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Introduce un usuario y una contraseña.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Si dejas el host encendido, el tiempo de sesión y la facturación siguen activos hasta que se apague.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>Enviando solicitud de apagado...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Actualizar credenciales</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>Se usaron las credenciales de Sunshine para este apagado, pero no se pudieron guardar para la próxima vez.</translation>
    </message>
</context>
<context>
    <name>InputSettingsGroup</name>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Input Settings</source>
        <translation>Configuración de entrada</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Usar el portapapeles nativo del host para Ctrl+Alt+Shift+V</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Recomendado para aplicaciones de escritorio. Los hosts antiguos usan la entrada de texto heredada. Desactiva esta opción para usar explícitamente la entrada heredada en un host reciente.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Acción de pegado en el host</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (terminales)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Optimizar el ratón para escritorio remoto en lugar de juegos</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Permite controlar el ratón con fluidez sin capturar el cursor del cliente. Es ideal para escritorio remoto, pero no funciona en la mayoría de los juegos.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Puedes activarlo o desactivarlo durante la transmisión con Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>NOTA: debido a un error de GeForce Experience, esta opción puede no funcionar bien si tu PC host tiene varios monitores.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Capturar los atajos de teclado del sistema</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Permite capturar durante la transmisión atajos de teclado del sistema como Alt+Tab, que normalmente gestiona el sistema operativo del cliente.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>NOTA: ninguna aplicación, incluido Corvantis Client, puede interceptar ciertos atajos de teclado como Ctrl+Alt+Del en Windows.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>en pantalla completa</translation>
    </message>
    <message>
        <source>always</source>
        <translation>siempre</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Usar la pantalla táctil como trackpad virtual</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Si se marca, la pantalla táctil funciona como un trackpad. Si no, controla directamente el puntero del ratón.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Intercambiar los botones izquierdo y derecho del ratón</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Invertir la dirección de desplazamiento del ratón</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Configuración de la interfaz</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Tema de la interfaz</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderno</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Reinicia Corvantis Client para aplicar el tema seleccionado.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>Clásico es la interfaz original. Moderno usa el panel azul marino y menta. Los cambios de tema se aplican tras reiniciar.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>GUI display mode</source>
        <translation>Modo de visualización de la interfaz</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximizada</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Mostrar avisos de calidad de conexión</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Mostrar la opción de emparejar con credenciales al hacer clic en un PC</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>Si se activa, al hacer clic en un PC no emparejado se abre un cuadro de opciones para elegir PIN o usuario/contraseña.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Mostrar avisos de configuración</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Integración con Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Actualiza tu estado de Discord para mostrar el nombre del juego que transmites.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Mantener la pantalla activa durante la transmisión</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Impide que se active el salvapantallas o que la pantalla entre en reposo durante la transmisión.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Establecer contraseña de cifrado local</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>Crea una contraseña de cifrado local para guardar de forma segura las credenciales de API en este dispositivo. No es la contraseña de tu cuenta.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Introduce la contraseña de cifrado</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Confirma la contraseña de cifrado</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Recordar en este dispositivo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LocalFileBrowserModel</name>
    <message>
        <source>Directory does not exist: %1</source>
        <translation>El directorio no existe: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>Iniciando sesión y conectando…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Gestionar credenciales – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Gestionar credenciales</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>Se requieren usuario y contraseña.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Falta el identificador del host.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>Se requiere la contraseña de cifrado para guardar las credenciales.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>No se pudieron guardar las credenciales.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>No se pudieron borrar las credenciales.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Borrado</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Autenticación de API (panel de control en línea)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Credenciales de emparejamiento de Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Autenticación para el apagado</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (no encontrado)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Micrófono (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Activar micrófono (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>Se aplica a todos los hosts.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Detener prueba de micro</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Probar micro</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>No se pudo iniciar la prueba del micrófono.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Ajustes avanzados del micro</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus iniciado.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>No se encontró Sonobus. Instálalo o colócalo junto a Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>El equipo se está iniciando — quedan %1 min %2 s</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>Preparando tu máquina virtual</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>Restaurando el escritorio</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>Tu máquina virtual necesita acceso exclusivo a la tarjeta gráfica. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>La tarjeta gráfica se devuelve al escritorio. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>El equipo se reiniciará — esto tarda unos %1 minutos.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>Preparando el reinicio de %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Reinicio aceptado — tu aplicación se iniciará automáticamente</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>Preparando el reinicio...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>El equipo se está iniciando — tu aplicación se iniciará automáticamente</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Reinicio completado — el equipo se está iniciando</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>Cambiando el modo gráfico — quedan %1 min %2 s</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>El equipo se está iniciando. En cuanto vuelva a estar en línea, tu aplicación se iniciará automáticamente.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>El equipo está apagado y enfriándose. Mantén esta ventana abierta — tu juego se iniciará automáticamente.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>¿Cancelar el reinicio?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>El equipo ya está apagado. Si cancelas ahora, tendrás que reiniciarlo manualmente. ¿Seguro?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>Cancelar reinicio</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>No hay transferencias activas</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 pendientes</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Pendiente de revisión</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 en pausa o interrumpidas</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Actividad reciente</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transferencias</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>Ver progreso  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Ver transferencias  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 con error</translation>
    </message>
</context>
<context>
    <name>ModernAppCard</name>
    <message>
        <source>VIRTUAL MACHINE</source>
        <translation>MÁQUINA VIRTUAL</translation>
    </message>
    <message>
        <source>DESKTOP</source>
        <translation>ESCRITORIO</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>APLICACIÓN</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>Preparar VM</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Abrir aplicación</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Oculta</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Más acciones para %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>COMPROBANDO</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>SIN CONEXIÓN</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>COMPATIBILIDAD</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>REQUIERE EMPAREJAMIENTO</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>EN LÍNEA</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>Comprobando la disponibilidad de este PC</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Sin conexión · Opciones de energía y conexión disponibles</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>Este cliente no admite la versión del host</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>Empareja este PC para conectar</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Emparejado y disponible · Hay una aplicación en ejecución</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Emparejado y disponible</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>Comprobando el estado…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Problema de compatibilidad</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Requiere emparejamiento</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>En línea · Emparejado</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>ÚLTIMA SESIÓN: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>ÚLTIMA SESIÓN: conectado</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>No hay ninguna sesión de streaming registrada en este dispositivo</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Más acciones para %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>ÚLTIMO PC USADO</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>TU PC PARA JUEGOS</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Configuración de pantalla</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Opciones del PC</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>CONFLICTO DE IDENTIDAD</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Responde como otro PC de tu lista</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Ya no responde con su certificado</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>IDENTIDAD CAMBIADA</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>TUS EQUIPOS</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Añade tu PC para juegos</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Inicia sesión en Halvenor o conéctate a tu propio host.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Añadir PC para juegos</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>Comprobar compatibilidad</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>Abrir PC  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>Emparejar PC</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>Encender PC</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Opciones del PC</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Enviar archivo…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Explorar archivos del host…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>PC para juegos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Ayuda y soporte</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Portal de clientes</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Juegos web</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transferencias</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 pendientes</translation>
    </message>
</context>
<context>
    <name>ModernStreamSetup</name>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frecuencia de fotogramas</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Códec</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>PREFERENCIAS GUARDADAS</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Configuración de la transmisión</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Ajustes guardados para tu próxima transmisión</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Preferencias de transmisión</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Ajustar preferencias  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>Corvantis Client está probando tu conexión de red para determinar si hay puertos necesarios bloqueados.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Esto puede tardar unos segundos…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>No se pudo realizar la prueba de red porque ninguno de los servidores de prueba de conexión de Corvantis Client era accesible desde este PC. Revisa tu conexión a Internet o inténtalo más tarde.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Esta red no parece bloquear Corvantis Client. Si sigues teniendo problemas para conectar, revisa la configuración del cortafuegos de tu PC.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Si intentas transmitir por Internet, instala Internet Hosting Tool en tu PC para juegos y ejecuta el Internet Streaming Tester incluido para comprobar la conexión a Internet de tu PC para juegos.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>Parece que la conexión de red actual de tu PC bloquea Corvantis Client. Es posible que la transmisión por Internet no funcione en esta red.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>Los siguientes puertos de red están bloqueados:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>El host no tiene un certificado fijado. Empareja con él antes de apagarlo.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Respuesta inesperada de Sunshine al solicitar el apagado.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>Sunshine no es accesible; se asume que el host ya está apagado. Cerrando en 3 segundos...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>La solicitud de apagado agotó el tiempo. Puede que el host ya esté apagado. Cerrando en 3 segundos...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Error de autenticación con Sunshine. Verifica las credenciales y los permisos del host.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Comando de apagado aceptado.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>No se pudo iniciar el apagado del sistema.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>La identidad del host ha cambiado: ya no presenta el certificado con el que se emparejó. Vuelve a emparejarlo con un PIN o elimínalo.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>No hay ningún certificado fijado para este host. Empareja con él primero.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Emparejamiento cancelado</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Falta el dispositivo de captura de audio. Reinstalar GeForce Experience debería solucionar este error.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>La respuesta del host supera %1 MiB.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>El host respondió con una redirección (HTTP %1), que no se sigue.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>Emparejar con %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Iniciar sesión y conectar</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>Emparejar con PIN (clásico)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>Iniciar emparejamiento con PIN</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>Estado del PC: %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Start Gaming PC</source>
        <translation>Encender PC para juegos</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>Apagar PC</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Ver todas las aplicaciones</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Enviar archivo…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Explorar archivos del host…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Configuración de pantalla…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Probar red</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Cambiar nombre del PC</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Eliminar PC</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Ver detalles</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Gestionar credenciales</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Emparejar con usuario/contraseña</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>Forzar apagado del PC…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Borrar credenciales guardadas</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>La identidad ha cambiado</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>Volver a emparejar con PIN</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Conflicto de identidad</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>Suelta archivos o carpetas para subirlos</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>PC para juegos</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>El host seleccionado ya no está disponible.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Esta versión de Corvantis Client no admite la versión de GeForce Experience de %1. Debes actualizar Corvantis Client para transmitir desde %1.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>Comprobando el estado del host</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>En línea y listo para transmitir</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>En línea, requiere emparejamiento</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>PC para juegos</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>No se pudo conectar al PC indicado.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La conexión a Internet de este PC bloquea Corvantis Client. Es posible que la transmisión por Internet no funcione en esta red.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Haz clic en el botón Ayuda para ver posibles soluciones.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>Buscando hosts compatibles en tu red local...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>Para conectarte a tu PC para juegos, haz clic en el símbolo «+» de arriba.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Introduce %1 en tu PC host. Este cuadro de diálogo se cerrará cuando termine el emparejamiento.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Si tu PC host ejecuta Corvantis, ve a la interfaz web de Corvantis para introducir el PIN.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Error simulado</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>No se pudieron abrir las aplicaciones de %1. Vuelve a intentarlo; si sigue fallando, reinicia Corvantis Client.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>Ningún PC para juegos respondió en %1.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 ya no está emparejado con este equipo. Vuelve a emparejarlo para abrir sus aplicaciones.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>Se perdió la conexión con %1. Comprueba que esté encendido y conectado a la red y vuelve a abrirlo.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando con %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Responde como otro PC de tu lista</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 es la dirección de %2, que ya no presenta el certificado con el que se emparejó. Si %2 se reinstaló, vuelve a emparejarlo con un PIN desde su tarjeta. Si otro PC tiene ahora esta dirección, elimina la tarjeta de %2 y vuelve a añadir la dirección.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Ya no responde con su certificado</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>Error de emparejamiento: usuario o contraseña incorrectos. Revisa tus credenciales y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>Error de emparejamiento (HTTP %1). Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>GeForce Experience devolvió un error: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>Error de emparejamiento. Vuelve a intentarlo cuando el host esté listo.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>Este host Sunshine no admite autenticación con usuario y contraseña. Activa «AuthMethod = SQLITE» en la configuración de Sunshine del host o usa el emparejamiento manual.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>Error de emparejamiento: no se pudo contactar con el host. Revisa la conexión de red y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>Error de emparejamiento: Sunshine aún se está iniciando. Espera unos segundos y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (Error %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>El PIN del PC no coincide. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>No puedes emparejar mientras haya una sesión anterior en curso en el PC host. Cierra los juegos en ejecución o reinicia el PC host y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Error de emparejamiento. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Ya hay otro intento de emparejamiento en curso.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>La aplicación en ejecución ha cambiado. Revisa la lista de aplicaciones antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>El juego en ejecución no lo inició este PC. Debes cerrarlo manualmente en el PC host o usar el dispositivo que lo inició.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>No se pudo cerrar la aplicación en ejecución. Vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>El selector de archivos no está disponible.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>Error del selector de archivos: la ventana principal no está disponible.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>Error del selector de archivos: no se puede escuchar la respuesta del portal.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>Error del selector de archivos: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>Error del selector de archivos: respuesta del portal no válida.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>El selector de archivos del escritorio no pudo completar la solicitud.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>El selector de archivos del escritorio devolvió demasiados archivos.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>Error del selector de archivos: no se seleccionó ningún archivo.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>El selector de archivos del escritorio devolvió un archivo no local. Elige un archivo local o una carpeta montada.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>El selector de archivos del escritorio devolvió una ruta local no válida.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Token de portal de archivos soltados no válido.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>No se puede acceder a los archivos soltados: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Lista de archivos soltados no válida.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>El portal devolvió una ruta de archivo no local.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Espera a que termine la solicitud de apagado forzado antes de encender un PC.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>Iniciando… quedan 5 min 30 s</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>Iniciando… quedan %1 min %2 s</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Solicitud de encendido aceptada</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Cuenta de emparejamiento automático</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>Usuario de API</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>Contraseña de API</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Credenciales de Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Usuario de Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Contraseña de Corvantis</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Reintentar inicio de sesión en Corvantis</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>No se pudieron guardar las credenciales. Este inicio de sesión puede continuar, pero tendrás que volver a introducirlas tras reiniciar el cliente.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Encendido remoto (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Activar encendido remoto</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Abrir aplicaciones tras el emparejamiento automático</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>Al encender un PC para juegos guardado se muestra una notificación de «Listo para conectar», sin interrumpir los juegos web.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Registrar diagnósticos del encendido remoto (censurados)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>La configuración por host (ID de VM, modo, bare metal) la establece automáticamente tu servicio o herramientas avanzadas.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Mostrar por defecto la superposición de uso diario</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>Muestra automáticamente el tiempo restante de tu asignación diaria de Corvantis al iniciar cada transmisión.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>Puedes mostrarla u ocultarla en cualquier momento con Ctrl+Alt+Shift+Y.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>Se detuvo la captura comprimida de la cámara. Al reintentar se usa la captura decodificada.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Confirmación de cámara del host no válida.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>Error al subir la cámara. Revisa la configuración de la cámara del Linux Host y la conexión.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>Otra sesión está usando la cámara del host.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>Cámara del host no disponible. Revisa v4l2loopback y los permisos, y cierra cualquier aplicación que use el formato de cámara anterior.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>Se superó la capacidad de subida de la cámara.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>Error al subir la cámara.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>Error al preparar los fotogramas de la cámara por hardware.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>Error al subir la cámara por hardware.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Error en la codificación por hardware de la cámara.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Salida de la cámara por hardware no válida.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Configuración de la cámara por hardware no válida.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Conjuntos de parámetros de la cámara por hardware no válidos.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>El codificador por hardware no proporcionó un flujo de cámara Annex-B compatible.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>La salida de la cámara por hardware superó su cola limitada.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>La transferencia del portapapeles no terminó. No se envió ningún pegado; reinténtalo cuando el host esté listo.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>El host rechazó esta transferencia del portapapeles. No se envió ningún pegado.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>El portapapeles del escritorio del host no está disponible. Revisa la sesión de escritorio y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>El acceso nativo al portapapeles no está disponible en esta sesión del host. Puedes seleccionar la entrada de texto heredada en la configuración de entrada.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Transferencia del portapapeles cancelada.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>La transferencia del portapapeles requiere una conexión segura con un host emparejado.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>El texto del portapapeles no es válido o supera 1 MiB.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>La confirmación del portapapeles del host no es válida. No se envió ningún pegado.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>Error en la transferencia del portapapeles. No se envió ningún pegado.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>El portapapeles local no contiene texto. Usa Enviar archivo para transferir archivos.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>Se requieren credenciales de API de Corvantis guardadas para cargar las asignaciones diarias.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>No se pudieron actualizar las asignaciones: la cuenta de Corvantis no devolvió un identificador de VM.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>No se pudieron actualizar las asignaciones: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>No se pudo iniciar la transferencia del portapapeles. No se envió ningún pegado; vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QuitSegue</name>
    <message>
        <source>Quitting %1...</source>
        <translation>Cerrando %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>Archivos del host</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir nivel</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Carpeta local de destino existente</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>Elegir destino de la descarga</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Conflictos locales:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Omitir existentes</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Reemplazar existentes</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Solo se muestra el área de descarga configurada por el host. Alt+L edita el destino local; Alt+D descarga la entrada seleccionada.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>Demasiados intentos de inicio de sesión fallidos. Espera 24 horas antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Credenciales no válidas</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>Demasiadas solicitudes. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>La solicitud agotó el tiempo</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Error de autenticación</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>Error de autenticación (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Encendido remoto</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>Introduce tu cuenta para encender este PC para juegos</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Usuario o identificador</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Contraseña o token secreto</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Guardar credenciales para la próxima vez</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RenameHostDialog</name>
    <message>
        <source>Enter the new name for this PC:</source>
        <translation>Introduce el nuevo nombre de este PC:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Elige al menos un archivo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>Elige archivos o carpetas locales para subir a %1:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Borrar archivos seleccionados</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/ruta/al/archivo (uno por línea)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Seleccionar archivos para subir</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Carpeta…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Seleccionar carpeta para subir</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Elige archivos o carpetas, o suéltalos sobre un PC emparejado. Las carpetas conservan su estructura. Ctrl+Enter inicia la subida.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Seleccionar archivos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir nivel</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Añadir esta carpeta</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Añadir selección</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Seleccionado: 1 archivo</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Seleccionados: %1 archivos</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>Se usa decodificación por software porque has forzado AV1 sin compatibilidad de la GPU. El rendimiento de la transmisión puede ser deficiente.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>El software o la GPU de tu host no admiten la codificación AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>Se usa decodificación por software porque has forzado HEVC sin compatibilidad de la GPU. El rendimiento de la transmisión puede ser deficiente.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>Tu PC host no admite la codificación HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>Se usa decodificación por software porque has forzado H.264 sin compatibilidad de la GPU. El rendimiento de la transmisión puede ser deficiente.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>Tu PC host y tu PC cliente no admiten los mismos códecs de vídeo. El rendimiento de la transmisión puede ser deficiente.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>La GPU de tu cliente no admite la decodificación H.264. El rendimiento de la transmisión puede ser deficiente.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>El HDR no es compatible con el códec H.264.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>La GPU de este PC no admite la decodificación HEVC o AV1 de 10 bits para transmisión HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>Tu PC host no admite la transmisión HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>Se usa decodificación por software porque has forzado HDR sin compatibilidad de la GPU. El rendimiento de la transmisión puede ser deficiente.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>La GPU de este PC no admite la decodificación AV1 Main10 para transmisión HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>La GPU de este PC no admite la decodificación HEVC Main10 para transmisión HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>Tu PC host y tu PC cliente no admiten los mismos códecs de vídeo HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>Tu PC host no admite la transmisión YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>Tu PC host no admite la transmisión YUV 4:4:4 con el códec de vídeo seleccionado.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>Se usa decodificación por software porque has forzado YUV 4:4:4 sin compatibilidad de la GPU. El rendimiento de la transmisión puede ser deficiente.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>La GPU de este PC no admite la decodificación YUV 4:4:4 con el códec de vídeo seleccionado.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>El dispositivo de audio actual no admite la configuración de sonido envolvente seleccionada.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>No se pudo abrir el dispositivo de audio. No habrá audio durante esta sesión.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>Esta versión de Corvantis Client no admite la versión de GeForce Experience de %1. Debes actualizar Corvantis Client para transmitir desde %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Activar el modo de ratón de escritorio remoto puede causar problemas en los juegos.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Forzar la decodificación por software en tu configuración puede empeorar el rendimiento de la transmisión.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>Se requiere GeForce Experience 3.0 o superior para transmitir en 4K.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>Un mando conectado no tiene asignación y no se podrá usar. Visita la página de ayuda para solucionarlo.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>La GPU de tu PC host no admite transmitir vídeo con resoluciones superiores a 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>El códec H.264 no admite resoluciones de vídeo superiores a 4K.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>El códec seleccionado y la decodificación por hardware forzada no son compatibles. La GPU de este PC no puede decodificar el códec elegido.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>No se puede forzar la decodificación por hardware porque la GPU de este PC no la admite.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>El monitor local seleccionado ha cambiado o no está disponible. Empieza de nuevo en el monitor que quieras usar.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>No se recibió vídeo del host.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Revisa las reglas del cortafuegos y de reenvío de puertos para: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>Tu conexión de red no funciona bien. Reduce la tasa de bits del vídeo o usa una conexión más rápida.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Algo falló en tu PC host al iniciar la transmisión.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Asegúrate de no tener abierto contenido protegido con DRM en tu PC host. También puedes probar a reiniciar tu PC host.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>El PC host informó de un error grave de codificación de vídeo.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Prueba a desactivar el modo HDR, cambiar la resolución de la transmisión o la resolución de pantalla de tu PC host.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Conexión finalizada</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Código de error: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Conexión lenta con el PC
Reduce la tasa de bits</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Conexión deficiente con el PC</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>El monitor local cambió durante el inicio. Vuelve a iniciar la transmisión en el monitor elegido.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>Esperando a que la VM termine de arrancar (intento %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>La VM está en ejecución, pero el servicio de streaming (Corvantis Host) que contiene no responde. Abre la consola de la VM, asegúrate de que Corvantis Host esté instalado y en ejecución en el invitado y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>El host devolvió un error: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>No se pudo inicializar el decodificador de vídeo. Revisa la configuración de la transmisión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>Vulkan falló y no hay ningún renderizador HDR compatible disponible. Vuelve a conectar con un formato de vídeo compatible.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>La ventana del decodificador se abrió en otro monitor. Reintenta la configuración de pantalla en el monitor elegido.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Modo ratón del mando activo
Mantén pulsado Start para desactivarlo</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>El monitor seleccionado o su modo nativo ha cambiado. Reintenta la configuración de pantalla en el monitor que quieras usar.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>El monitor local cambió antes de abrirse la ventana de transmisión. Empieza de nuevo en el monitor elegido.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>El monitor seleccionado cambió mientras se creaba la ventana de transmisión. Reinténtalo en el monitor elegido.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>No se puede abrir a pantalla completa en el monitor seleccionado: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>El gestor de ventanas colocó la transmisión en otro monitor. Reinténtalo en el monitor elegido; en Wayland, usa pantalla completa o una regla de colocación de ventanas del compositor.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Micro silenciado</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>La negociación del portapapeles nativo falló. Vuelve a conectarte antes de intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>El texto del portapapeles no es válido o supera 1 MiB. Usa Enviar archivo para contenido más grande.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>Enviando el portapapeles al host…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>Ya hay una transferencia del portapapeles en curso.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Cámara ACTIVADA - Ctrl+Alt+Shift+B: desactivar</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>El portapapeles del host está listo. El pegado automático se canceló tras una entrada o un cambio de foco; usa la acción Pegar de la aplicación.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>Portapapeles del host listo.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>El portapapeles del host está listo, pero no se pudieron enviar las teclas de pegado. Usa la acción Pegar de la aplicación.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>Corvantis Client no puede abrir su ventana: no se encontró ninguna sesión X11 o Wayland ni ningún dispositivo de pantalla DRM. Inícialo en una sesión de escritorio o usa una de las acciones de línea de comandos que no necesitan ventana (consulta --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>Reanudando %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Iniciando %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>No se pudo iniciar %1: error %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Revisa las reglas del cortafuegos y de reenvío de puertos para: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>La conexión a Internet de este PC bloquea Corvantis Client. Es posible que la transmisión por Internet no funcione en esta red.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Consejo:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Pulsa %1 para desconectar tu sesión</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>La pantalla del cliente cambió durante la configuración. Vuelve a iniciar la transmisión para adaptarla a la nueva pantalla.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Inicia una transmisión con el reenvío de joystick/volante activado para recopilar el diagnóstico de dispositivos.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>La carpeta Documentos no está disponible.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>No se pudo crear el informe de diagnóstico.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>No se pudo terminar el informe de diagnóstico.</translation>
    </message>
    <message>
        <source>Saved diagnostics: %1</source>
        <translation>Diagnóstico guardado: %1</translation>
    </message>
</context>
<context>
    <name>SunshineCredentialsDialog</name>
    <message>
        <source>Sunshine Credentials – %1</source>
        <translation>Credenciales de Sunshine – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Credenciales de Sunshine</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Introduce las credenciales de la interfaz web de Sunshine de este host</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Guardar credenciales para la próxima vez</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Guardar y reintentar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SystemProperties</name>
    <message>
        <source>Display %1</source>
        <translation>Pantalla %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>Transferencias de archivos</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>Planificando carpeta</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Recibiendo</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>Guardando / verificando</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>Cancelando</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Interrumpida — se puede reanudar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Finalización sin confirmar</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completada</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Pendiente de revisión</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitida</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>quedan unos %1 s</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 transferencias pendientes. Si cierras este panel, seguirán en curso.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>Se pueden reanudar %1 transferencias. Revisa el mensaje de cada una y restablece el acceso al archivo o la carpeta si es necesario; se aplican los límites de retención del host.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>Las transferencias y los resultados se conservan entre reinicios del cliente hasta que los borres.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Conflictos de subida:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Omitir existentes</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Reemplazar existentes</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Ancho de banda…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>Aprobar transferencias revisadas</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Reanudar todo</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Pausar todo</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Cancelar pendientes</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Reintentar fallidas</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Borrar finalizadas</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Borrar historial…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Destino: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Locate destination…</source>
        <translation>Localizar destino…</translation>
    </message>
    <message>
        <source>Locate source…</source>
        <translation>Localizar origen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Reintentar subida (puede crear otra copia)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Aún no hay transferencias</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Abre Archivos en un PC emparejado para enviar archivos o explorar los del host. Tu historial de transferencias aparecerá aquí.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Usa Enviar archivo… en un PC emparejado para añadir archivos.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>¿Borrar el historial de transferencias?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Elimina todas las entradas inactivas, incluidas las transferencias fallidas, canceladas, en pausa e interrumpidas. El trabajo en pausa eliminado no se reanudará. Las transferencias en curso y en cola continúan, y se conservan los archivos completados. Los datos de recuperación que no se pueden limpiar de forma segura siguen protegidos; los datos retenidos en el host caducan con normalidad.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Ancho de banda de transferencia</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>Límite de carga útil en KiB/s (0 = sin límite). Los cambios se aplican a las transferencias activas.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Reducir durante la transmisión</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Localizar el destino original</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Localizar el origen original</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Vuelve a elegir la carpeta de destino original si su permiso del portal caducó. Conserva sus archivos de recuperación ocultos. Al reanudar se comprueban la propiedad del directorio y el contenido guardado; otra carpeta no puede retomar una descarga sin terminar.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Vuelve a elegir el archivo original si su permiso del portal caducó, o introduce su nueva ruta local. Al reanudar se verifica su contenido antes de enviarlo.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Carpeta de destino original</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Ruta local de origen</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>Localizar destino de la descarga</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Localizar carpeta de origen</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Localizar archivo de origen</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>Actualizar la raíz de origen de toda esta carpeta en pausa</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Actualización disponible para Corvantis Client: versión %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Abrir en tu navegador</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>Corvantis Client no pudo abrir un navegador web en este equipo. Abre tú mismo esta dirección en un navegador:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Copiar dirección</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>HORAS VALLE</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>HORAS PUNTA</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>Temporizador de uso no disponible.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>Plan de uso no disponible. Autentícate mediante el encendido remoto para descargar el horario de hoy.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>Seguimiento de uso en pausa.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>La sesión termina. Usa créditos para ampliarla</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Fuera de la franja asignada (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Siguiente: %1 a las %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>Restante: %1 (%2 s)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>Tiempo restante no disponible</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Límite total: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Límite total: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>Obteniendo datos de la asignación diaria...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>Reintentando obtener la asignación en %1 segundos...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Crédito restante: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Aviso de crédito: queda menos de %1 de crédito.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Hora actual (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>No se pudieron cargar las asignaciones de horas. Actualiza.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>Actualizando credenciales de Corvantis…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>El servicio Corvantis volvió a rechazar la solicitud de asignación diaria tras iniciar sesión.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>Falta el objeto JSON en la respuesta del plan</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>Faltan las definiciones de franjas en la respuesta del plan</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>El endpoint del plan no devolvió franjas utilizables</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Horas valle (predeterminado)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>Horas punta (predeterminado)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>Plan de uso predeterminado</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>La respuesta del plan tiene demasiadas franjas</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>Máquina virtual detenida</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>Apagando la máquina virtual</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM lista para conectar</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>Preparando la máquina virtual</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 se ha detenido. Si la GPU AMD se pasó a la VM, detenerla no la devuelve a las aplicaciones del host. Apaga el host, confirma que está apagado, espera seis minutos y luego inicia el modo Gaming/Bare Metal antes de usar aplicaciones de GPU en el host.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>Solicitando el apagado inmediato de %1 y esperando confirmación.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>Solicitando un apagado ordenado de %1 y esperando a que su sistema se apague.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>El passthrough de GPU está activo y el servicio Corvantis Host del invitado es accesible. Elige Escritorio o una aplicación cuando quieras conectar.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>Comprobando la asignación de la GPU y esperando a Corvantis Host dentro de la VM. El host puede desconectarse brevemente durante la preparación de la GPU. Puede tardar hasta cuatro minutos.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>Preparar la VM no inicia ninguna transmisión. Elegirás Escritorio o una aplicación cuando esté lista.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Dejar de esperar</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>La VM seleccionada no confirmó el apagado en 240 segundos. Comprueba su estado antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>La VM no estuvo lista en 240 segundos. Revisa la asignación de la GPU y el servicio Corvantis Host dentro de la VM. Puede que la VM aún se esté iniciando.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>El host presentó un certificado distinto al emparejado.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>Se desconoce la dirección del host. Actualiza el host y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>El host no tiene un certificado fijado. Empareja con él antes de cambiar su modo.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>Error al apagar el host: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>Error de autenticación. Revisa las credenciales guardadas del host.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>La identidad de la VM no está disponible. Actualiza la lista de VM antes de detenerla.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>El host no tiene un certificado fijado. Empareja con él antes de detener una VM.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>Verificando la VM seleccionada antes del apagado...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>La VM seleccionada desapareció, se reemplazó o no se pudo verificar. No se enviarán más solicitudes de detención. Actualiza la lista de VM.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Actualiza Corvantis Host para poder detener VM con comprobación de identidad.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>Esperando a que el sistema de la VM seleccionada se apague...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>No se pudo verificar el estado de energía de la VM seleccionada. Actualiza su estado antes de detenerla.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>Se interrumpió la respuesta de apagado — comprobando la VM seleccionada...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>No se pudo detener la VM: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>Respuesta inesperada del host al detener la VM</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>El host no confirmó la identidad de la VM seleccionada. Actualiza su estado antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM detenida. Si la GPU AMD se pasó a la VM, volver a las aplicaciones de GPU del host requiere apagar el host, confirmar el apagado, esperar seis minutos y arrancar en modo Gaming/Bare Metal.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>La identidad del host no está disponible. Actualiza el host antes de preparar una VM.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>La identidad de la VM y la disponibilidad de la GPU no están verificadas. Actualiza la lista de VM; actualiza Corvantis Host si la información sigue sin estar disponible.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>El host no tiene un certificado fijado. Empareja con él antes de preparar una VM.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>Comprobando la disponibilidad de la GPU de la VM...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>El host devolvió una respuesta de disponibilidad de VM no válida.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>La identidad del host ha cambiado o no admite informar de la disponibilidad. Actualiza el host y Corvantis Host.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>No se puede verificar la disponibilidad de la GPU para esta VM. Actualiza la lista de VM y comprueba que Corvantis Host admite la disponibilidad por VM.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>Esperando a que el host actualice la disponibilidad de la GPU de esta VM...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>La VM seleccionada se ha reemplazado. Vuelve a seleccionarla en la lista de aplicaciones actualizada.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>No hay ninguna GPU física disponible en este host. Inicia el modo Gaming/Bare Metal con los controles de energía existentes y vuelve a preparar la VM.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Listo para conectar — passthrough de GPU activo</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>La GPU no está asignada a esta VM. Comprueba qué VM la tiene antes de preparar esta.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>La VM informó de un error durante la preparación de la GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>Preparando el passthrough de GPU...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU asignada — esperando al proxy de conexión del invitado...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU asignada — esperando a Corvantis Host dentro de la VM...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>Comprobando la propiedad de la GPU, la ROM, el firmware y la compatibilidad del asistente de VM...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>Error de autenticación durante la comprobación previa de la GPU. Revisa las credenciales guardadas del host.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>No se pudo completar la comprobación previa al inicio de la GPU. Revisa la conectividad del host e instala los componentes de compatibilidad con VM correspondientes de Corvantis Host.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>El host devolvió una respuesta de comprobación previa de la GPU no válida.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>El host bloqueó la preparación de la GPU.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>La identidad de la VM o del host cambió durante la comprobación previa de la GPU. Actualiza la lista de VM.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>Comprobación previa de la GPU superada. Esta VM en ejecución debe reiniciarse para conectar la GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>Preparando el passthrough de GPU e iniciando la VM...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>El host se desconectó durante la preparación — esperando a que la VM esté lista...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>Preparación de la VM solicitada — esperando la asignación de la GPU y a Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>La respuesta del host era demasiado grande.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>No se pudo completar la comprobación previa del inicio de la GPU: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>COMPROBANDO WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU NO DISPONIBLE</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU SIN COMPROBAR</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Únete a nuestra comunidad en Discord</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Añadir PC para juegos</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Portal de clientes</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Prueba de conexión</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>Añadir PC</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Ayuda, cuenta y herramientas</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Ayuda y soporte</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Portal de clientes</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>Prueba de velocidad de Internet</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Comunidad en Discord</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Transferencias de archivos (%1 pendientes)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Transferencias de archivos</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>Corvantis Client no detectó ningún decodificador de vídeo con aceleración por hardware que funcione. El rendimiento de la transmisión puede verse muy afectado con esta configuración.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Haz clic en el botón Ayuda para obtener más información sobre cómo resolver este problema.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>La aceleración por hardware no funciona en XWayland. Continuar en XWayland puede empeorar el rendimiento de la transmisión. Prueba a ejecutar con QT_QPA_PLATFORM=wayland o cambia a X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Haz clic en el botón Ayuda para obtener más información.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Esta versión de Corvantis Client no está optimizada para tu PC. Descarga la versión «%1» de Corvantis Client para obtener el mejor rendimiento de transmisión.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>Corvantis Client detectó mandos sin asignación:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Haz clic en el botón Ayuda para saber cómo asignar tus mandos.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Transferencias de archivos: %1 pendientes — ver progreso</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>Transferencias de archivos pendientes de revisión — abrir</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Transferencias de archivos: %1 en pausa o interrumpidas — reanudar</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>Transferencias de archivos finalizadas — ver resultados</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>Este PC ya no está listo. Revisa PC para juegos y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Transferencias de archivos: %1 con error — ver por qué</translation>
    </message>
</context>
</TS>
