<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AddGamingPcDialog</name>
    <message>
        <source>Add Gaming PC</source>
        <translation>Adicionar PC de jogos</translation>
    </message>
    <message>
        <source>Give this PC a name (optional)</source>
        <translation>Dê um nome a este PC (opcional)</translation>
    </message>
    <message>
        <source>All great PCs deserve a name. What&apos;s yours? (Totally optional)</source>
        <translation>Todos os grandes PCs merecem um nome. Qual é o seu? (Totalmente opcional)</translation>
    </message>
    <message>
        <source>Gaming PC name (optional)</source>
        <translation>Nome do PC de jogos (opcional)</translation>
    </message>
    <message>
        <source>Enter the IP address of your host PC:</source>
        <translation>Introduza o endereço IP do PC anfitrião:</translation>
    </message>
    <message>
        <source>Host IP address</source>
        <translation>Endereço IP do anfitrião</translation>
    </message>
    <message>
        <source>Add Host IP</source>
        <translation>Adicionar IP do anfitrião</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Inicie sessão para ligar e emparelhar o seu PC de jogos</translation>
    </message>
    <message>
        <source>Unless you change the session limit, your Gaming PC shuts down automatically after 2 hours. You can extend the limit to up to 12 hours on your account site.</source>
        <translation>Se não alterar o limite de sessão, o seu PC de jogos desliga-se automaticamente ao fim de 2 horas. Pode alargar o limite até 12 horas no site da sua conta.</translation>
    </message>
    <message>
        <source>Open account site</source>
        <translation>Abrir site da conta</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Nome de utilizador ou identificador</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Palavra-passe ou token secreto</translation>
    </message>
    <message>
        <source>Use same credentials for Corvantis Host</source>
        <translation>Usar as mesmas credenciais para o Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Credentials</source>
        <translation>Credenciais do Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Username</source>
        <translation>Nome de utilizador do Corvantis Host</translation>
    </message>
    <message>
        <source>Corvantis Host Password</source>
        <translation>Palavra-passe do Corvantis Host</translation>
    </message>
    <message>
        <source>Save credentials on this device</source>
        <translation>Guardar credenciais neste dispositivo</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Ligar e emparelhar</translation>
    </message>
    <message>
        <source>Use Host IP instead</source>
        <translation>Usar antes o IP do anfitrião</translation>
    </message>
    <message>
        <source>Back to Automatic Pairing</source>
        <translation>Voltar ao emparelhamento automático</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsGroup</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Definições avançadas</translation>
    </message>
    <message>
        <source>Video decoder</source>
        <translation>Descodificador de vídeo</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automático (recomendado)</translation>
    </message>
    <message>
        <source>Force software decoding</source>
        <translation>Forçar descodificação por software</translation>
    </message>
    <message>
        <source>Force hardware decoding</source>
        <translation>Forçar descodificação por hardware</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec de vídeo</translation>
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
        <translation>Ativar HDR (experimental)</translation>
    </message>
    <message>
        <source>The stream will be HDR-capable, but some games may require an HDR monitor on your host PC to enable HDR mode.</source>
        <translation>A transmissão suportará HDR, mas alguns jogos podem exigir um monitor HDR no PC anfitrião para ativar o modo HDR.</translation>
    </message>
    <message>
        <source>HDR streaming is not supported on this PC.</source>
        <translation>A transmissão HDR não é suportada neste PC.</translation>
    </message>
    <message>
        <source>Enable YUV 4:4:4 (Experimental)</source>
        <translation>Ativar YUV 4:4:4 (experimental)</translation>
    </message>
    <message>
        <source>Good for streaming desktop and text-heavy games, but not recommended for fast-paced games.</source>
        <translation>Bom para transmitir o ambiente de trabalho e jogos com muito texto, mas não recomendado para jogos rápidos.</translation>
    </message>
    <message>
        <source>Unlock bitrate limit (Experimental)</source>
        <translation>Desbloquear limite da taxa de bits (experimental)</translation>
    </message>
    <message>
        <source>This unlocks extremely high video bitrates for use with Sunshine hosts. It should only be used when streaming over an Ethernet LAN connection.</source>
        <translation>Desbloqueia taxas de bits de vídeo extremamente altas para anfitriões Sunshine. Use apenas ao transmitir através de uma ligação LAN Ethernet.</translation>
    </message>
    <message>
        <source>Automatically find PCs on the local network (Recommended)</source>
        <translation>Encontrar PCs automaticamente na rede local (recomendado)</translation>
    </message>
    <message>
        <source>Automatically detect blocked connections (Recommended)</source>
        <translation>Detetar automaticamente ligações bloqueadas (recomendado)</translation>
    </message>
    <message>
        <source>Show performance stats while streaming</source>
        <translation>Mostrar estatísticas de desempenho durante a transmissão</translation>
    </message>
    <message>
        <source>Display real-time stream performance information while streaming.</source>
        <translation>Mostra informações de desempenho da transmissão em tempo real.</translation>
    </message>
    <message>
        <source>You can toggle it at any time while streaming using Ctrl+Alt+Shift+S or Select+L1+R1+X.</source>
        <translation>Pode alterná-las a qualquer momento durante a transmissão com Ctrl+Alt+Shift+S ou Select+L1+R1+X.</translation>
    </message>
    <message>
        <source>The performance overlay is not supported on Steam Link or Raspberry Pi.</source>
        <translation>A sobreposição de desempenho não é suportada no Steam Link nem no Raspberry Pi.</translation>
    </message>
</context>
<context>
    <name>AppContextMenu</name>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Retomar jogo</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Sair do jogo</translation>
    </message>
    <message>
        <source>Prepare VM for GPU connection</source>
        <translation>Preparar VM para ligação de GPU</translation>
    </message>
    <message>
        <source>Connect to VM</source>
        <translation>Ligar à VM</translation>
    </message>
    <message>
        <source>Launch Game</source>
        <translation>Iniciar jogo</translation>
    </message>
    <message>
        <source>Direct Launch</source>
        <translation>Início direto</translation>
    </message>
    <message>
        <source>Launch this app immediately when the host is selected, bypassing the app selection grid.</source>
        <translation>Inicia esta aplicação assim que o anfitrião for selecionado, ignorando a grelha de aplicações.</translation>
    </message>
    <message>
        <source>Hide Game</source>
        <translation>Ocultar jogo</translation>
    </message>
    <message>
        <source>Hide this game from the app grid. To access hidden games, right-click on the host and choose %1.</source>
        <translation>Oculta este jogo da grelha de aplicações. Para aceder aos jogos ocultos, clique com o botão direito no anfitrião e escolha %1.</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Ver todas as aplicações</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Parar VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Forçar paragem da VM</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>The selected VM is no longer available or its identity changed. Refresh the VM list and select it again.</source>
        <translation>A VM selecionada já não está disponível ou a sua identidade mudou. Atualize a lista de VMs e selecione-a novamente.</translation>
    </message>
    <message>
        <source>A VM operation is already in progress.</source>
        <translation>Já está em curso uma operação numa VM.</translation>
    </message>
</context>
<context>
    <name>AppView</name>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Pronto a ligar — passthrough de GPU ativo</translation>
    </message>
    <message>
        <source>VM status unavailable</source>
        <translation>Estado da VM indisponível</translation>
    </message>
    <message>
        <source>GPU readiness unverified</source>
        <translation>Disponibilidade da GPU não verificada</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for guest connection</source>
        <translation>GPU atribuída — a aguardar ligação do convidado</translation>
    </message>
    <message>
        <source>GPU preparation needed</source>
        <translation>É necessário preparar a GPU</translation>
    </message>
    <message>
        <source>VM is not ready to connect</source>
        <translation>A VM não está pronta para ligar</translation>
    </message>
    <message>
        <source>Unavailable while GPU passthrough is active</source>
        <translation>Indisponível enquanto o passthrough de GPU estiver ativo</translation>
    </message>
    <message>
        <source>Online and ready to launch</source>
        <translation>Online e pronto a iniciar</translation>
    </message>
    <message>
        <source>VM is starting</source>
        <translation>A VM está a iniciar</translation>
    </message>
    <message>
        <source>VM error</source>
        <translation>Erro da VM</translation>
    </message>
    <message>
        <source>GPU readiness unverified — select to check</source>
        <translation>Disponibilidade da GPU não verificada — selecione para verificar</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host and connection proxy</source>
        <translation>GPU atribuída — a aguardar o Corvantis Host e o proxy de ligação</translation>
    </message>
    <message>
        <source>VM running without GPU passthrough — select to prepare</source>
        <translation>VM em execução sem passthrough de GPU — selecione para preparar</translation>
    </message>
    <message>
        <source>VM is stopped; selecting it will start the VM</source>
        <translation>A VM está parada; selecioná-la irá iniciá-la</translation>
    </message>
    <message>
        <source>Unavailable while a VM owns the GPU</source>
        <translation>Indisponível enquanto uma VM detiver a GPU</translation>
    </message>
    <message>
        <source>Waiting for the VM operation</source>
        <translation>A aguardar a operação da VM</translation>
    </message>
    <message>
        <source>App running · Ready to resume</source>
        <translation>Aplicação em execução · Pronta a retomar</translation>
    </message>
    <message>
        <source>Ready to launch</source>
        <translation>Pronto a iniciar</translation>
    </message>
    <message>
        <source>Ready to resume · GPU passthrough active</source>
        <translation>Pronto a retomar · Passthrough de GPU ativo</translation>
    </message>
    <message>
        <source>Ready to connect · GPU passthrough active</source>
        <translation>Pronto a ligar · Passthrough de GPU ativo</translation>
    </message>
    <message>
        <source>GPU assigned · Waiting for guest</source>
        <translation>GPU atribuída · A aguardar o convidado</translation>
    </message>
    <message>
        <source>VM is stopped</source>
        <translation>A VM está parada</translation>
    </message>
    <message>
        <source>The selected app is no longer available. Please select it again.</source>
        <translation>A aplicação selecionada já não está disponível. Selecione-a novamente.</translation>
    </message>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>A aplicação em execução mudou. Reveja a lista de aplicações antes de tentar novamente.</translation>
    </message>
    <message>
        <source>The selected app changed or is no longer ready to launch. Please select it again.</source>
        <translation>A aplicação selecionada mudou ou já não está pronta a iniciar. Selecione-a novamente.</translation>
    </message>
    <message>
        <source>This computer doesn&apos;t seem to have any applications or some applications are hidden</source>
        <translation>Este computador parece não ter aplicações, ou algumas aplicações estão ocultas</translation>
    </message>
    <message>
        <source>ALL APPS / INCLUDING HIDDEN</source>
        <translation>TODAS AS APLICAÇÕES / INCLUINDO OCULTAS</translation>
    </message>
    <message>
        <source>YOUR APPS &amp; VIRTUAL MACHINES</source>
        <translation>AS SUAS APLICAÇÕES E MÁQUINAS VIRTUAIS</translation>
    </message>
    <message>
        <source>%1 entries shown</source>
        <translation>%1 entradas apresentadas</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Tem a certeza de que pretende sair de %1? Todo o progresso não guardado será perdido.</translation>
    </message>
    <message>
        <source>App action unavailable</source>
        <translation>Ação da aplicação indisponível</translation>
    </message>
</context>
<context>
    <name>AppVmFlows</name>
    <message>
        <source>This app is not a VM and cannot be started as one.</source>
        <translation>Esta aplicação não é uma VM e não pode ser iniciada como tal.</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>A identidade da VM não está disponível. Atualize a lista de VMs antes de a parar.</translation>
    </message>
    <message>
        <source>Unable to open the restart dialog. Please update or reinstall Corvantis Client.</source>
        <translation>Não foi possível abrir a caixa de diálogo de reinício. Atualize ou reinstale o Corvantis Client.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>O endereço do anfitrião é desconhecido. Atualize o anfitrião e tente novamente.</translation>
    </message>
    <message>
        <source>Stop VM</source>
        <translation>Parar VM</translation>
    </message>
    <message>
        <source>Force Stop VM</source>
        <translation>Forçar paragem da VM</translation>
    </message>
    <message>
        <source>Prepare GPU Passthrough</source>
        <translation>Preparar passthrough de GPU</translation>
    </message>
    <message>
        <source>%1 is running without the passthrough GPU. Preparing it will restart the VM and may interrupt the host stream. Save your work first. Continue?</source>
        <translation>%1 está em execução sem a GPU em passthrough. A preparação irá reiniciar a VM e pode interromper a transmissão do anfitrião. Guarde primeiro o seu trabalho. Continuar?</translation>
    </message>
    <message>
        <source>Force stop %1? This immediately powers off this VM without graceful shutdown, like pulling the power plug. Unsaved work will be lost. Continue?</source>
        <translation>Forçar a paragem de %1? Esta VM será desligada de imediato, sem encerramento normal, como se retirasse a ficha da tomada. O trabalho não guardado será perdido. Continuar?</translation>
    </message>
    <message>
        <source>Stop %1? Any unsaved work in this VM may be lost.</source>
        <translation>Parar %1? Qualquer trabalho não guardado nesta VM pode ser perdido.</translation>
    </message>
    <message>
        <source>VM Error</source>
        <translation>Erro da VM</translation>
    </message>
    <message>
        <source>No Stored Credentials</source>
        <translation>Sem credenciais guardadas</translation>
    </message>
    <message>
        <source>No Sunshine credentials are stored for this host. Please use Manage Credentials in Settings to store your username and password, then try again.</source>
        <translation>Não existem credenciais do Sunshine guardadas para este anfitrião. Use «Gerir credenciais» nas Definições para guardar o seu nome de utilizador e palavra-passe e tente novamente.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsGroup</name>
    <message>
        <source>Audio Settings</source>
        <translation>Definições de áudio</translation>
    </message>
    <message>
        <source>Audio configuration</source>
        <translation>Configuração de áudio</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>5.1 surround sound</source>
        <translation>Som surround 5.1</translation>
    </message>
    <message>
        <source>7.1 surround sound</source>
        <translation>Som surround 7.1</translation>
    </message>
    <message>
        <source>Mute host PC speakers while streaming</source>
        <translation>Silenciar os altifalantes do PC anfitrião durante a transmissão</translation>
    </message>
    <message>
        <source>You must restart any game currently in progress for this setting to take effect</source>
        <translation>Tem de reiniciar qualquer jogo em curso para que esta definição tenha efeito</translation>
    </message>
    <message>
        <source>Mute audio stream when Corvantis Client is not the active window</source>
        <translation>Silenciar o áudio da transmissão quando o Corvantis Client não for a janela ativa</translation>
    </message>
    <message>
        <source>Mutes Corvantis Client&apos;s audio when you Alt+Tab out of the stream or click on a different window.</source>
        <translation>Silencia o áudio do Corvantis Client quando sai da transmissão com Alt+Tab ou clica noutra janela.</translation>
    </message>
</context>
<context>
    <name>AutoPairAuthDialog</name>
    <message>
        <source>Automatic Pairing</source>
        <translation>Emparelhamento automático</translation>
    </message>
    <message>
        <source>Sign in to start and pair your Gaming PC</source>
        <translation>Inicie sessão para ligar e emparelhar o seu PC de jogos</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Nome de utilizador ou identificador</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Palavra-passe ou token secreto</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Guardar credenciais para a próxima vez</translation>
    </message>
    <message>
        <source>Start and Pair</source>
        <translation>Ligar e emparelhar</translation>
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
        <translation>PC de jogos</translation>
    </message>
    <message>
        <source>Error occurred – see message…</source>
        <translation>Ocorreu um erro – consulte a mensagem…</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Introduza um nome de utilizador e uma palavra-passe.</translation>
    </message>
    <message>
        <source>Retrying Corvantis login…</source>
        <translation>A tentar novamente o início de sessão no Corvantis…</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Autenticação da API (painel de controlo online)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Credenciais de emparelhamento Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Autenticação para encerramento</translation>
    </message>
    <message>
        <source>Credentials saved for %1</source>
        <translation>Credenciais guardadas para %1</translation>
    </message>
    <message>
        <source>Paired, but saving %1 failed. Check credential storage settings.</source>
        <translation>Emparelhado, mas não foi possível guardar %1. Verifique as definições de armazenamento de credenciais.</translation>
    </message>
    <message>
        <source>Pairing timed out while the Corvantis host was still starting up. Please wait a few seconds and try again.</source>
        <translation>O emparelhamento excedeu o tempo limite enquanto o anfitrião Corvantis ainda estava a arrancar. Aguarde alguns segundos e tente novamente.</translation>
    </message>
    <message>
        <source>Gaming PC Online – Pairing in progress…</source>
        <translation>PC de jogos online – Emparelhamento em curso…</translation>
    </message>
    <message>
        <source>Paired, but credentials could not be saved. Use Manage Credentials to try again.</source>
        <translation>Emparelhado, mas não foi possível guardar as credenciais. Use Gerir credenciais para tentar novamente.</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed – %1</source>
        <translation>São necessárias credenciais Corvantis – %1</translation>
    </message>
    <message>
        <source>Corvantis Credentials Needed</source>
        <translation>São necessárias credenciais Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Nome de utilizador Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Palavra-passe Corvantis</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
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
        <translation>Definições básicas</translation>
    </message>
    <message>
        <source>Resolution and FPS</source>
        <translation>Resolução e FPS</translation>
    </message>
    <message>
        <source>These are fixed manual streaming values. Detected presets show each monitor&apos;s pixel size; they do not follow the window. Use the PC&apos;s Display Setup menu for Automatic matching on the monitor where you start a stream.</source>
        <translation>Estes são valores fixos de transmissão manual. As predefinições detetadas mostram o tamanho em píxeis de cada monitor; não acompanham a janela. Use o menu Configuração de ecrã do PC para a correspondência automática no monitor onde inicia a transmissão.</translation>
    </message>
    <message>
        <source>Setting values too high for your PC or network connection may cause lag, stuttering, or errors. Decoder support is checked on the selected monitor when streaming starts.</source>
        <translation>Valores demasiado altos para o seu PC ou ligação de rede podem causar atraso, engasgos ou erros. O suporte do descodificador é verificado no monitor selecionado quando a transmissão começa.</translation>
    </message>
    <message>
        <source>Native: %1</source>
        <translation>Nativa: %1</translation>
    </message>
    <message>
        <source>Native (Excluding Notch): %1</source>
        <translation>Nativa (excluindo o entalhe): %1</translation>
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
        <translation>Taxa de bits do vídeo:</translation>
    </message>
    <message>
        <source>Video bitrate: %1 Mbps</source>
        <translation>Taxa de bits do vídeo: %1 Mbps</translation>
    </message>
    <message>
        <source>Lower the bitrate on slower connections. Raise the bitrate to increase image quality.</source>
        <translation>Reduza a taxa de bits em ligações mais lentas. Aumente-a para melhorar a qualidade de imagem.</translation>
    </message>
    <message>
        <source>Use Default (%1 Mbps)</source>
        <translation>Usar predefinição (%1 Mbps)</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Modo de apresentação</translation>
    </message>
    <message>
        <source>Fullscreen generally provides the best performance, but borderless windowed may work better with features like macOS Spaces, Alt+Tab, screenshot tools, on-screen overlays, etc.</source>
        <translation>O ecrã inteiro oferece geralmente o melhor desempenho, mas a janela sem margens pode funcionar melhor com funcionalidades como os Spaces do macOS, Alt+Tab, ferramentas de captura de ecrã, sobreposições, etc.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Borderless windowed</source>
        <translation>Janela sem margens</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Janela</translation>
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
        <translation>Desativar o V-Sync permite uma latência de renderização inferior a um fotograma, mas pode causar tearing visível</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Ritmo de fotogramas</translation>
    </message>
    <message>
        <source>Frame pacing reduces micro-stutter by delaying frames that come in too early</source>
        <translation>O ritmo de fotogramas reduz os micro-engasgos atrasando os fotogramas que chegam demasiado cedo</translation>
    </message>
    <message>
        <source>Custom resolutions are not officially supported by GeForce Experience, so it will not set your host display resolution. You will need to set it manually while in game.</source>
        <translation>As resoluções personalizadas não são oficialmente suportadas pelo GeForce Experience, pelo que este não definirá a resolução do ecrã do anfitrião. Terá de a definir manualmente dentro do jogo.</translation>
    </message>
    <message>
        <source>Resolutions that are not supported by your client or host PC may cause streaming errors.</source>
        <translation>Resoluções não suportadas pelo cliente ou pelo PC anfitrião podem causar erros de transmissão.</translation>
    </message>
    <message>
        <source>Enter a custom resolution:</source>
        <translation>Introduza uma resolução personalizada:</translation>
    </message>
    <message>
        <source>Enter a custom frame rate:</source>
        <translation>Introduza uma taxa de fotogramas personalizada:</translation>
    </message>
</context>
<context>
    <name>BootProgressBanner</name>
    <message>
        <source>Play Web Games</source>
        <translation>Jogar jogos web</translation>
    </message>
    <message>
        <source>Connect to Game PC</source>
        <translation>Ligar ao PC de jogos</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Hard shut down this Gaming PC (confirmation required).</source>
        <translation>Forçar o encerramento deste PC de jogos (requer confirmação).</translation>
    </message>
    <message>
        <source>Dismiss this notification.</source>
        <translation>Dispensar esta notificação.</translation>
    </message>
    <message>
        <source>%1m %2s remaining</source>
        <translation>Faltam %1 min %2 s</translation>
    </message>
    <message>
        <source>Starting in the background</source>
        <translation>A iniciar em segundo plano</translation>
    </message>
</context>
<context>
    <name>BootProgressController</name>
    <message>
        <source>Preparing to start %1…</source>
        <translation>A preparar o arranque de %1…</translation>
    </message>
    <message>
        <source>This PC was removed. Choose a PC to start again.</source>
        <translation>Este PC foi removido. Escolha um PC para começar novamente.</translation>
    </message>
    <message>
        <source>%1 is ready to connect. Finish your game whenever you like.</source>
        <translation>%1 está pronto a ligar. Termine o seu jogo quando quiser.</translation>
    </message>
    <message>
        <source>%1 is no longer online. Return to Gaming PCs to check its status.</source>
        <translation>%1 já não está online. Volte a PCs de jogos para verificar o estado.</translation>
    </message>
    <message>
        <source>%1 is online, but its streaming server version is not supported.</source>
        <translation>%1 está online, mas a versão do respetivo servidor de streaming não é suportada.</translation>
    </message>
    <message>
        <source>%1 is starting — play a Web Game while you wait.</source>
        <translation>%1 está a arrancar — jogue um jogo web enquanto espera.</translation>
    </message>
    <message>
        <source>Enter your power-on account to start %1.</source>
        <translation>Introduza a sua conta de ligação para iniciar %1.</translation>
    </message>
    <message>
        <source>%1 is responding. Checking the streaming service…</source>
        <translation>%1 está a responder. A verificar o serviço de streaming…</translation>
    </message>
    <message>
        <source>Startup monitoring stopped. Check the PC status before connecting.</source>
        <translation>A monitorização do arranque parou. Verifique o estado do PC antes de ligar.</translation>
    </message>
    <message>
        <source>Preparing hard shutdown for %1…</source>
        <translation>A preparar o encerramento forçado de %1…</translation>
    </message>
    <message>
        <source>The streaming service is not ready yet. Check the PC and try again.</source>
        <translation>O serviço de streaming ainda não está pronto. Verifique o PC e tente novamente.</translation>
    </message>
</context>
<context>
    <name>CameraClient</name>
    <message>
        <source>Camera off.</source>
        <translation>Câmara desligada.</translation>
    </message>
    <message>
        <source>Selected camera is unavailable. Choose a camera in Settings.</source>
        <translation>A câmara selecionada está indisponível. Escolha uma câmara nas Definições.</translation>
    </message>
    <message>
        <source>No local camera was found.</source>
        <translation>Não foi encontrada nenhuma câmara local.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>A iniciar a câmara…</translation>
    </message>
    <message>
        <source>This camera does not expose the selected resolution/frame rate. Choose a supported mode.</source>
        <translation>Esta câmara não disponibiliza a resolução/taxa de fotogramas selecionada. Escolha um modo suportado.</translation>
    </message>
    <message>
        <source>Camera access failed. Check permissions and whether another application is using it.</source>
        <translation>Falha no acesso à câmara. Verifique as permissões e se outra aplicação a está a usar.</translation>
    </message>
    <message>
        <source>Camera disconnected or access was revoked.</source>
        <translation>Câmara desligada ou acesso revogado.</translation>
    </message>
    <message>
        <source>Camera unavailable. Enable camera passthrough on the Linux Host and reconnect.</source>
        <translation>Câmara indisponível. Ative o passthrough de câmara no Linux Host e volte a ligar.</translation>
    </message>
    <message>
        <source>This Host does not offer the selected camera mode.</source>
        <translation>Este anfitrião não disponibiliza o modo de câmara selecionado.</translation>
    </message>
    <message>
        <source>%1 Switching camera transport…</source>
        <translation>%1 A mudar o transporte da câmara…</translation>
    </message>
    <message>
        <source>Camera ON - %1x%2, up to %3 FPS · %4 - Ctrl+Alt+Shift+B: off</source>
        <translation>Câmara LIGADA - %1x%2, até %3 FPS · %4 - Ctrl+Alt+Shift+B: desligar</translation>
    </message>
    <message>
        <source>Camera capture or upload stopped making progress.</source>
        <translation>A captura ou o envio da câmara deixou de progredir.</translation>
    </message>
    <message>
        <source>Camera session could not be configured.</source>
        <translation>Não foi possível configurar a sessão da câmara.</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Câmara predefinida</translation>
    </message>
    <message>
        <source>Camera capture does not meet the selected resolution or format.</source>
        <translation>A captura da câmara não cumpre a resolução ou o formato selecionados.</translation>
    </message>
    <message>
        <source>Camera frame exceeds the selected mode limit.</source>
        <translation>O fotograma da câmara excede o limite do modo selecionado.</translation>
    </message>
    <message>
        <source>Camera encoding failed.</source>
        <translation>Falha na codificação da câmara.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Falha na codificação de hardware da câmara.</translation>
    </message>
    <message>
        <source>Unexpected camera encoder output.</source>
        <translation>Saída inesperada do codificador da câmara.</translation>
    </message>
    <message>
        <source>Compressed camera could not start.</source>
        <translation>Não foi possível iniciar a câmara comprimida.</translation>
    </message>
</context>
<context>
    <name>CameraSettingsGroup</name>
    <message>
        <source>Camera passthrough (Linux Host)</source>
        <translation>Passthrough de câmara (Linux Host)</translation>
    </message>
    <message>
        <source>Saved camera (refresh to view)</source>
        <translation>Câmara guardada (atualize para ver)</translation>
    </message>
    <message>
        <source>Default camera</source>
        <translation>Câmara predefinida</translation>
    </message>
    <message>
        <source>Refresh cameras</source>
        <translation>Atualizar câmaras</translation>
    </message>
    <message>
        <source>During a stream, press Ctrl+Alt+Shift+B to turn the camera on or off. Starts off for every session. Requires Qt 6.4+ Multimedia and a configured Linux Host virtual camera. Uses the camera&apos;s H.264/H.265 stream when exposed, otherwise hardware H.264, then JPEG compatibility. The camera status shows the selected path. Higher modes require matching camera capabilities and enough client, Host and network throughput.</source>
        <translation>Durante uma transmissão, prima Ctrl+Alt+Shift+B para ligar ou desligar a câmara. Começa desligada em cada sessão. Requer Qt 6.4+ Multimedia e uma câmara virtual configurada no Linux Host. Usa o fluxo H.264/H.265 da câmara quando disponível; caso contrário, H.264 por hardware e, por fim, compatibilidade JPEG. O estado da câmara mostra o caminho selecionado. Os modos superiores exigem capacidades de câmara adequadas e débito suficiente do cliente, do anfitrião e da rede.</translation>
    </message>
    <message>
        <source>Camera resolution and frame rate</source>
        <translation>Resolução e taxa de fotogramas da câmara</translation>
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
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>The host must be shut down before launching this app in bare-metal mode. After shutting down, wait 6 minutes before starting the Bare Metal host again.</source>
        <translation>O anfitrião tem de ser desligado antes de iniciar esta aplicação no modo bare metal. Depois de desligar, aguarde 6 minutos antes de voltar a ligar o anfitrião Bare Metal.</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <translation>Retomar jogo</translation>
    </message>
    <message>
        <source>Quit Game</source>
        <translation>Sair do jogo</translation>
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
        <translation>Falha ao ligar a %1</translation>
    </message>
</context>
<context>
    <name>CliListApps::Launcher</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before retrieving games list.</source>
        <translation>O computador %1 não está emparelhado. Abra o Corvantis Client para o emparelhar antes de obter a lista de jogos.</translation>
    </message>
</context>
<context>
    <name>CliPair</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>A estabelecer ligação ao PC...</translation>
    </message>
    <message>
        <source>Pairing... Please enter &apos;%1&apos; on %2.</source>
        <translation>A emparelhar... Introduza «%1» em %2.</translation>
    </message>
    <message>
        <source>Pairing completed successfully</source>
        <translation>Emparelhamento concluído com êxito</translation>
    </message>
</context>
<context>
    <name>CliPair::Launcher</name>
    <message>
        <source>%1 is already paired</source>
        <translation>%1 já está emparelhado</translation>
    </message>
    <message>
        <source>Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left as it was. If %3 is gone, delete it in Corvantis Client.</source>
        <translation>%1, o PC em %2, foi emparelhado como um PC independente: é um PC diferente de %3, que ficou como estava. Se %3 já não existir, elimine-o no Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>CliQuitStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>A estabelecer ligação ao PC...</translation>
    </message>
    <message>
        <source>Quitting app...</source>
        <translation>A fechar a aplicação...</translation>
    </message>
</context>
<context>
    <name>CliStartStream::Launcher</name>
    <message>
        <source>Failed to find application %1</source>
        <translation>Não foi encontrada a aplicação %1</translation>
    </message>
</context>
<context>
    <name>CliStartStreamSegue</name>
    <message>
        <source>Establishing connection to PC...</source>
        <translation>A estabelecer ligação ao PC...</translation>
    </message>
    <message>
        <source>Loading app list...</source>
        <translation>A carregar a lista de aplicações...</translation>
    </message>
    <message>
        <source>Are you sure you want to quit %1? Any unsaved progress will be lost.</source>
        <translation>Tem a certeza de que pretende sair de %1? Todo o progresso não guardado será perdido.</translation>
    </message>
</context>
<context>
    <name>CliStreamTexts</name>
    <message>
        <source>Computer %1 has not been paired. Please open Corvantis Client to pair before streaming.</source>
        <translation>O computador %1 não está emparelhado. Abra o Corvantis Client para o emparelhar antes de transmitir.</translation>
    </message>
    <message>
        <source>Quitting app failed, reason: %1</source>
        <translation>Falha ao fechar a aplicação, motivo: %1</translation>
    </message>
    <message>
        <source>The identity of %1 has changed: it no longer presents the certificate it was paired with. If it was reinstalled, pair it again with &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; and enter that PIN on the host; otherwise delete it in Corvantis Client.</source>
        <translation>A identidade de %1 mudou: já não apresenta o certificado com que foi emparelhado. Se foi reinstalado, emparelhe-o novamente com &quot;corvantis pair --pin &lt;4-digit PIN&gt; %2&quot; e introduza esse PIN no anfitrião; caso contrário, elimine-o no Corvantis Client.</translation>
    </message>
    <message>
        <source>%1 does not answer at %2: the PC there is %3, another PC of your list. If %1 is gone, delete it in Corvantis Client.</source>
        <translation>%1 não responde em %2: o PC nesse endereço é %3, outro PC da sua lista. Se %1 já não existir, elimine-o no Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ComputerManager</name>
    <message>
        <source>%1 now answers under an id that cannot name what this client keeps about it, so its record was left as it was.</source>
        <translation>%1 responde agora com um identificador que não pode nomear o que este cliente guarda sobre ele, pelo que o seu registo ficou como estava.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2, another PC of your list, so it was not added and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>O PC em %1 responde com a identidade de %2, outro PC da sua lista, pelo que não foi adicionado e %2 ficou como estava. Cada PC precisa de uma identidade própria: verifique o software do anfitrião no PC em %1 e, em seguida, emparelhe-o novamente.</translation>
    </message>
    <message>
        <source>%1 now answers with the identity of %2, another PC of your list, so both records were left as they were. Each PC needs an identity of its own: check the host software on %1, then pair it again.</source>
        <translation>%1 responde agora com a identidade de %2, outro PC da sua lista, pelo que ambos os registos ficaram como estavam. Cada PC precisa de uma identidade própria: verifique o software do anfitrião em %1 e, em seguida, emparelhe-o novamente.</translation>
    </message>
    <message>
        <source>The PC at %1 answers with the identity of %2 but is another PC, so nothing of it was paired and %2 was left as it was. Each PC needs an identity of its own: check the host software on the PC at %1, then pair it again.</source>
        <translation>O PC em %1 responde com a identidade de %2, mas é outro PC, pelo que nada foi emparelhado e %2 ficou como estava. Cada PC precisa de uma identidade própria: verifique o software do anfitrião no PC em %1 e, em seguida, emparelhe-o novamente.</translation>
    </message>
</context>
<context>
    <name>ComputerModel</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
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
        <translation>Emparelhado</translation>
    </message>
    <message>
        <source>Unpaired</source>
        <translation>Não emparelhado</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nome: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Active Address: %1</source>
        <translation>Endereço ativo: %1</translation>
    </message>
    <message>
        <source>UUID: %1</source>
        <translation>UUID: %1</translation>
    </message>
    <message>
        <source>Local Address: %1</source>
        <translation>Endereço local: %1</translation>
    </message>
    <message>
        <source>Remote Address: %1</source>
        <translation>Endereço remoto: %1</translation>
    </message>
    <message>
        <source>IPv6 Address: %1</source>
        <translation>Endereço IPv6: %1</translation>
    </message>
    <message>
        <source>Manual Address: %1</source>
        <translation>Endereço manual: %1</translation>
    </message>
    <message>
        <source>MAC Address: %1</source>
        <translation>Endereço MAC: %1</translation>
    </message>
    <message>
        <source>Pair State: %1</source>
        <translation>Estado de emparelhamento: %1</translation>
    </message>
    <message>
        <source>Running Game ID: %1</source>
        <translation>ID do jogo em execução: %1</translation>
    </message>
    <message>
        <source>HTTPS Port: %1</source>
        <translation>Porta HTTPS: %1</translation>
    </message>
    <message>
        <source>Unable to initiate system shutdown.</source>
        <translation>Não foi possível iniciar o encerramento do sistema.</translation>
    </message>
    <message>
        <source>Invalid PC selection.</source>
        <translation>Seleção de PC inválida.</translation>
    </message>
    <message>
        <source>This PC is currently offline.</source>
        <translation>Este PC está offline.</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for this PC.</source>
        <translation>O encerramento do anfitrião não é suportado neste PC.</translation>
    </message>
    <message>
        <source>No reachable address is available for this PC.</source>
        <translation>Não há nenhum endereço acessível para este PC.</translation>
    </message>
    <message>
        <source>Missing host certificate. Pair with this PC first, then try again.</source>
        <translation>Falta o certificado do anfitrião. Emparelhe primeiro com este PC e tente novamente.</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Use Manage Credentials to store credentials and try again.</source>
        <translation>O encerramento do anfitrião requer credenciais Sunshine guardadas para este PC. Use Gerir credenciais para as guardar e tente novamente.</translation>
    </message>
    <message>
        <source>The shutdown was not confirmed: %1 did not answer. It may already be off, or it may not be reachable from this network.</source>
        <translation>O encerramento não foi confirmado: %1 não respondeu. Pode já estar desligado ou não estar acessível a partir desta rede.</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identidade alterada</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Conflito de identidade</translation>
    </message>
</context>
<context>
    <name>CredentialsSection</name>
    <message>
        <source>Username</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>A guardar…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>CustomValueDialog</name>
    <message>
        <source>Enter a whole number from %1 to %2.</source>
        <translation>Introduza um número inteiro de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>DeleteHostDialog</name>
    <message>
        <source>Are you sure you want to remove &apos;%1&apos;?</source>
        <translation>Tem a certeza de que pretende remover «%1»?</translation>
    </message>
    <message>
        <source>This PC is at %1 (%2).</source>
        <translation>Este PC está em %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DisplayMatchController</name>
    <message>
        <source>This PC is no longer available. Cancel and select it again.</source>
        <translation>Este PC já não está disponível. Cancele e selecione-o novamente.</translation>
    </message>
    <message>
        <source>Choose display setup for this client device and this PC. Automatic matching uses the screen where you start the stream, at 60 Hz / 60 FPS. It is rechecked before each stream, never while you are playing.</source>
        <translation>Escolha a configuração de ecrã para este dispositivo cliente e este PC. A correspondência automática usa o ecrã onde inicia a transmissão, a 60 Hz / 60 FPS. É verificada novamente antes de cada transmissão, nunca enquanto joga.</translation>
    </message>
    <message>
        <source>This is a proxied VM application. To match its display automatically, pair with the VM&apos;s own Host entry and use Display Setup there. The physical Gaming PC&apos;s display will not be changed. For this connection, set the guest display and Client resolution manually.</source>
        <translation>Esta é uma aplicação de VM através de proxy. Para fazer corresponder o ecrã automaticamente, emparelhe com a entrada de anfitrião da própria VM e use aí a Configuração de ecrã. O ecrã do PC de jogos físico não será alterado. Para esta ligação, defina manualmente o ecrã do convidado e a resolução do cliente.</translation>
    </message>
    <message>
        <source>The current monitor could not be identified with a native pixel mode. Check the display connection and retry Automatic, or choose Manual.</source>
        <translation>Não foi possível identificar o monitor atual com um modo de píxeis nativo. Verifique a ligação do ecrã e repita o modo automático, ou escolha o manual.</translation>
    </message>
    <message>
        <source>Manual setup keeps your Client Settings resolution and FPS. On the Host, open its operating-system Display Settings, select the streaming display (the VDD on Windows), and choose the same resolution. Start with 60 Hz and 60 FPS. You can change this choice later with the PC&apos;s Display Setup menu.</source>
        <translation>A configuração manual mantém a resolução e os FPS das definições do cliente. No anfitrião, abra as definições de ecrã do sistema operativo, selecione o ecrã de streaming (o VDD no Windows) e escolha a mesma resolução. Comece com 60 Hz e 60 FPS. Pode alterar esta escolha mais tarde no menu Configuração de ecrã do PC.</translation>
    </message>
    <message>
        <source>Using your manual streaming settings.</source>
        <translation>A usar as suas definições de streaming manuais.</translation>
    </message>
    <message>
        <source>Checking the selected PC before applying %1 × %2 at 60 Hz…</source>
        <translation>A verificar o PC selecionado antes de aplicar %1 × %2 a 60 Hz…</translation>
    </message>
    <message>
        <source>The Host does not support your screen&apos;s %1 × %2 resolution at 60 Hz. Choose a supported resolution below (closest aspect ratio first), or set both sides manually in Display Settings and Client Settings.</source>
        <translation>O anfitrião não suporta a resolução %1 × %2 do seu ecrã a 60 Hz. Escolha abaixo uma resolução suportada (a proporção mais próxima primeiro) ou defina ambos os lados manualmente nas definições de ecrã e nas definições do cliente.</translation>
    </message>
    <message>
        <source>Client and Host matched to %1 × %2 at 60 Hz / 60 FPS.</source>
        <translation>Cliente e anfitrião ajustados a %1 × %2 a 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>The client monitor changed while the Host request was pending. The Host mode may already have changed. Check it or retry Automatic for the monitor shown above.</source>
        <translation>O monitor do cliente mudou enquanto o pedido ao anfitrião estava pendente. O modo do anfitrião pode já ter mudado. Verifique-o ou repita o modo automático para o monitor mostrado acima.</translation>
    </message>
    <message>
        <source>The client monitor changed. Automatic matching will use the monitor shown above; retry to check its supported modes.</source>
        <translation>O monitor do cliente mudou. A correspondência automática irá usar o monitor mostrado acima; tente novamente para verificar os modos suportados.</translation>
    </message>
    <message>
        <source>A paired, certificate-verified Host connection is required. Pair with this PC before using Automatic Matching.</source>
        <translation>É necessária uma ligação a um anfitrião emparelhado e com certificado verificado. Emparelhe com este PC antes de usar a correspondência automática.</translation>
    </message>
    <message>
        <source>Applying and verifying the Host display mode…</source>
        <translation>A aplicar e verificar o modo de ecrã do anfitrião…</translation>
    </message>
    <message>
        <source>Checking supported modes on the selected Host display…</source>
        <translation>A verificar os modos suportados no ecrã do anfitrião selecionado…</translation>
    </message>
    <message>
        <source>The display change was not confirmed. It may already have been applied. Check the Host display settings before retrying, or continue with manual Client settings.</source>
        <translation>A alteração de ecrã não foi confirmada. Pode já ter sido aplicada. Verifique as definições de ecrã do anfitrião antes de tentar novamente, ou continue com as definições manuais do cliente.</translation>
    </message>
    <message>
        <source>This Host did not provide a verified display-mode list. Update to a Host with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Este anfitrião não forneceu uma lista verificada de modos de ecrã. Mude para um anfitrião com suporte para correspondência de ecrã ou use a configuração manual: escolha o ecrã de streaming nas definições de ecrã do anfitrião e defina a mesma resolução e 60 FPS nas definições do cliente.</translation>
    </message>
    <message>
        <source>This Host did not provide a compatible display-mode list. Update the Host to a release with Display Matching support, or use manual setup: choose the streaming display in the Host&apos;s Display Settings, then set the same resolution and 60 FPS in Client Settings.</source>
        <translation>Este anfitrião não forneceu uma lista compatível de modos de ecrã. Atualize o anfitrião para uma versão com suporte para correspondência de ecrã ou use a configuração manual: escolha o ecrã de streaming nas definições de ecrã do anfitrião e defina a mesma resolução e 60 FPS nas definições do cliente.</translation>
    </message>
    <message>
        <source>The display response did not match the selected Host. No stream will start automatically.</source>
        <translation>A resposta de ecrã não corresponde ao anfitrião selecionado. Nenhuma transmissão será iniciada automaticamente.</translation>
    </message>
    <message>
        <source>The Host could not match this display. Use manual setup or try again when it is idle.</source>
        <translation>O anfitrião não conseguiu ajustar-se a este ecrã. Use a configuração manual ou tente novamente quando estiver inativo.</translation>
    </message>
    <message>
        <source>Automatic display control is unavailable. Configure the Host display and Client resolution manually.</source>
        <translation>O controlo automático do ecrã está indisponível. Configure manualmente o ecrã do anfitrião e a resolução do cliente.</translation>
    </message>
    <message>
        <source>The Host returned incomplete display identity information. Use manual setup.</source>
        <translation>O anfitrião devolveu informações de identidade do ecrã incompletas. Use a configuração manual.</translation>
    </message>
    <message>
        <source>The Host did not confirm the requested resolution and refresh rate. Check its Display Settings manually.</source>
        <translation>O anfitrião não confirmou a resolução e a taxa de atualização pedidas. Verifique manualmente as definições de ecrã.</translation>
    </message>
    <message>
        <source>The Host returned an invalid mode list.</source>
        <translation>O anfitrião devolveu uma lista de modos inválida.</translation>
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
        <translation>Configuração de ecrã</translation>
    </message>
    <message>
        <source>Monitor %1: %2 × %3 native pixels. Automatic default: 60 Hz / 60 FPS.</source>
        <translation>Monitor %1: %2 × %3 píxeis nativos. Predefinição automática: 60 Hz / 60 FPS.</translation>
    </message>
    <message>
        <source>Monitor %1: native pixel mode unavailable. Use Manual setup or retry after checking the display connection.</source>
        <translation>Monitor %1: modo de píxeis nativo indisponível. Use a configuração manual ou tente novamente depois de verificar a ligação do ecrã.</translation>
    </message>
    <message>
        <source>Remember for this screen and PC</source>
        <translation>Memorizar para este ecrã e PC</translation>
    </message>
    <message>
        <source>The Host display may briefly go blank. Cancelling now cannot undo a mode change already accepted by the Host.</source>
        <translation>O ecrã do anfitrião pode ficar preto por instantes. Cancelar agora não anula uma mudança de modo já aceite pelo anfitrião.</translation>
    </message>
    <message>
        <source>Automatic matching (recommended)</source>
        <translation>Correspondência automática (recomendado)</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Configuração manual</translation>
    </message>
    <message>
        <source>Use selected supported resolution</source>
        <translation>Usar a resolução suportada selecionada</translation>
    </message>
    <message>
        <source>Use manual settings for this PC</source>
        <translation>Usar definições manuais para este PC</translation>
    </message>
    <message>
        <source>Try automatic matching again</source>
        <translation>Repetir correspondência automática</translation>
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
        <translation>Não é possível limpar o estado do download local; restaure primeiro o acesso ao destino.</translation>
    </message>
    <message>
        <source>Cannot clear saved transfer history.</source>
        <translation>Não é possível limpar o histórico de transferências guardado.</translation>
    </message>
    <message>
        <source>Transfer queue limit</source>
        <translation>Limite da fila de transferências</translation>
    </message>
    <message>
        <source>No inactive history to clear. Running and queued transfers are kept.</source>
        <translation>Não há histórico inativo para limpar. As transferências em curso e em fila são mantidas.</translation>
    </message>
    <message>
        <source>Cannot save history-clearing intent. Restore Client storage access before clearing.</source>
        <translation>Não é possível guardar o pedido de limpeza do histórico. Restaure o acesso ao armazenamento do cliente antes de limpar.</translation>
    </message>
    <message>
        <source>Cleared %1 inactive entries. Running and queued transfers continue; completed files are kept.</source>
        <translation>Foram limpas %1 entradas inativas. As transferências em curso e em fila continuam; os ficheiros concluídos são mantidos.</translation>
    </message>
    <message>
        <source>Review: %1 new files, %2 keep-both copies, %3 skips, %4 replacements, %5 folders.</source>
        <translation>Revisão: %1 ficheiros novos, %2 cópias mantendo ambos, %3 ignorados, %4 substituições, %5 pastas.</translation>
    </message>
    <message>
        <source>Host identity or pairing changed. Select the intended Host again.</source>
        <translation>A identidade ou o emparelhamento do anfitrião mudou. Selecione novamente o anfitrião pretendido.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Cliente fechado. As sessões retidas no anfitrião expiram automaticamente.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached. Clear finished entries before adding more.</source>
        <translation>Limite da fila de transferências atingido. Limpe as entradas concluídas antes de adicionar mais.</translation>
    </message>
    <message>
        <source>The selected Host is unavailable or no longer paired.</source>
        <translation>O anfitrião selecionado está indisponível ou já não está emparelhado.</translation>
    </message>
    <message>
        <source>The selected Host changed while file access was being granted. Select it again.</source>
        <translation>O anfitrião selecionado mudou enquanto o acesso aos ficheiros estava a ser concedido. Selecione-o novamente.</translation>
    </message>
    <message>
        <source>File selection</source>
        <translation>Seleção de ficheiros</translation>
    </message>
    <message>
        <source>Host unavailable or unpaired.</source>
        <translation>Anfitrião indisponível ou não emparelhado.</translation>
    </message>
    <message>
        <source>Reading authorized Host folder…</source>
        <translation>A ler a pasta autorizada do anfitrião…</translation>
    </message>
    <message>
        <source>Host identity changed; refresh before downloading.</source>
        <translation>A identidade do anfitrião mudou; atualize antes de descarregar.</translation>
    </message>
    <message>
        <source>Choose an existing local destination folder.</source>
        <translation>Escolha uma pasta de destino local existente.</translation>
    </message>
    <message>
        <source>%1 entries. %2 unsupported entries omitted.</source>
        <translation>%1 entradas. %2 entradas não suportadas omitidas.</translation>
    </message>
    <message>
        <source>Showing a page of entries; use Next to continue.</source>
        <translation>É mostrada uma página de entradas; use Seguinte para continuar.</translation>
    </message>
    <message>
        <source>Host identity changed during folder selection.</source>
        <translation>A identidade do anfitrião mudou durante a seleção da pasta.</translation>
    </message>
    <message>
        <source>Folder is incomplete or exceeds limits; select supported files individually.</source>
        <translation>A pasta está incompleta ou excede os limites; selecione os ficheiros suportados individualmente.</translation>
    </message>
    <message>
        <source>Invalid or non-portable Host folder manifest.</source>
        <translation>Manifesto de pasta do anfitrião inválido ou não portável.</translation>
    </message>
    <message>
        <source>Cannot save complete download plan. Restore storage and restart the Client.</source>
        <translation>Não é possível guardar o plano de download completo. Restaure o armazenamento e reinicie o cliente.</translation>
    </message>
    <message>
        <source>Folder downloads queued.</source>
        <translation>Downloads de pastas em fila.</translation>
    </message>
    <message>
        <source>Waiting to cancel retained Host data…</source>
        <translation>A aguardar para cancelar os dados retidos no anfitrião…</translation>
    </message>
    <message>
        <source>Canceled locally. Any unacknowledged Host session expires automatically.</source>
        <translation>Cancelado localmente. As sessões do anfitrião não confirmadas expiram automaticamente.</translation>
    </message>
    <message>
        <source>Paused before upload.</source>
        <translation>Em pausa antes do envio.</translation>
    </message>
    <message>
        <source>Retrying pending cancellation…</source>
        <translation>A repetir o cancelamento pendente…</translation>
    </message>
    <message>
        <source>Waiting to resume…</source>
        <translation>A aguardar para retomar…</translation>
    </message>
    <message>
        <source>Cannot resume: Host is unavailable or pairing changed.</source>
        <translation>Não é possível retomar: o anfitrião está indisponível ou o emparelhamento mudou.</translation>
    </message>
    <message>
        <source>Host identity changed; refresh Host files.</source>
        <translation>A identidade do anfitrião mudou; atualize os ficheiros do anfitrião.</translation>
    </message>
    <message>
        <source>Cannot retry: Host is unavailable or pairing changed. Select the intended Host again.</source>
        <translation>Não é possível tentar novamente: o anfitrião está indisponível ou o emparelhamento mudou. Selecione novamente o anfitrião pretendido.</translation>
    </message>
    <message>
        <source>Source location updated. Resume will verify original content.</source>
        <translation>Localização de origem atualizada. Ao retomar, o conteúdo original será verificado.</translation>
    </message>
    <message>
        <source>Folder access updated. Resume verifies previously started files.</source>
        <translation>Acesso à pasta atualizado. Ao retomar, são verificados os ficheiros já iniciados.</translation>
    </message>
    <message>
        <source>Destination access updated. Resume validates the original staging, directory ownership and content before continuing.</source>
        <translation>Acesso ao destino atualizado. Ao retomar, são validados a área temporária original, a propriedade do diretório e o conteúdo antes de continuar.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and permissions, then restart the Client.</source>
        <translation>Não é possível guardar o estado de recuperação das transferências. Restaure o armazenamento local e as permissões e reinicie o cliente.</translation>
    </message>
    <message>
        <source>Cannot create transfer history directory.</source>
        <translation>Não é possível criar o diretório do histórico de transferências.</translation>
    </message>
    <message>
        <source>Cannot lock transfer history; another Client may be using it.</source>
        <translation>Não é possível bloquear o histórico de transferências; outro cliente pode estar a usá-lo.</translation>
    </message>
    <message>
        <source>Cannot open transfer history lock.</source>
        <translation>Não é possível abrir o bloqueio do histórico de transferências.</translation>
    </message>
    <message>
        <source>Cannot read pending history cleanup.</source>
        <translation>Não é possível ler a limpeza de histórico pendente.</translation>
    </message>
    <message>
        <source>Invalid pending history cleanup; preserve its recovery data.</source>
        <translation>Limpeza de histórico pendente inválida; preserve os respetivos dados de recuperação.</translation>
    </message>
    <message>
        <source>Invalid cleared transfer identity.</source>
        <translation>Identidade de transferência limpa inválida.</translation>
    </message>
    <message>
        <source>Cannot recover folder plan.</source>
        <translation>Não é possível recuperar o plano da pasta.</translation>
    </message>
    <message>
        <source>Invalid saved folder plan.</source>
        <translation>Plano de pasta guardado inválido.</translation>
    </message>
    <message>
        <source>Invalid folder plan identity.</source>
        <translation>Identidade do plano de pasta inválida.</translation>
    </message>
    <message>
        <source>Cannot restore folder plan.</source>
        <translation>Não é possível restaurar o plano da pasta.</translation>
    </message>
    <message>
        <source>Cannot commit recovered folder plan.</source>
        <translation>Não é possível confirmar o plano de pasta recuperado.</translation>
    </message>
    <message>
        <source>Saved transfer queue exceeds its limit.</source>
        <translation>A fila de transferências guardada excede o seu limite.</translation>
    </message>
    <message>
        <source>Cancellation was interrupted. Resume retries cancellation, not the upload.</source>
        <translation>O cancelamento foi interrompido. Ao retomar, repete-se o cancelamento, não o envio.</translation>
    </message>
    <message>
        <source>Previous upload completion is unknown. Check the destination before retrying.</source>
        <translation>Desconhece-se se o envio anterior foi concluído. Verifique o destino antes de tentar novamente.</translation>
    </message>
    <message>
        <source>Restored transfer. Resume to check Host and source access.</source>
        <translation>Transferência restaurada. Retome para verificar o acesso ao anfitrião e à origem.</translation>
    </message>
    <message>
        <source>Folder contains unsupported or reserved filenames.</source>
        <translation>A pasta contém nomes de ficheiro não suportados ou reservados.</translation>
    </message>
    <message>
        <source>Folders containing links or special files are not supported.</source>
        <translation>Pastas que contenham ligações ou ficheiros especiais não são suportadas.</translation>
    </message>
    <message>
        <source>Folder exceeds the 4096-item, 32-level or path-length limit.</source>
        <translation>A pasta excede o limite de 4096 itens, 32 níveis ou comprimento de caminho.</translation>
    </message>
    <message>
        <source>Transfer queue limit reached.</source>
        <translation>Limite da fila de transferências atingido.</translation>
    </message>
    <message>
        <source>Cannot save complete folder plan. No folder data was sent.</source>
        <translation>Não é possível guardar o plano completo da pasta. Não foram enviados dados da pasta.</translation>
    </message>
    <message>
        <source>Cannot finish saving folder plan.</source>
        <translation>Não é possível concluir a gravação do plano da pasta.</translation>
    </message>
    <message>
        <source>This folder is too large to transfer at once: its %1 entries take more than the %2 MiB the Client can record for one folder. Transfer its subfolders one at a time.</source>
        <translation>Esta pasta é demasiado grande para transferir de uma vez: os seus %1 itens ocupam mais do que os %2 MiB que o cliente consegue registar para uma pasta. Transfira as suas subpastas uma a uma.</translation>
    </message>
    <message>
        <source>A transfer is too large to save and will not be restored after a restart.</source>
        <translation>Uma transferência é demasiado grande para ser guardada e não será restaurada após um reinício.</translation>
    </message>
    <message>
        <source>Some saved transfers could not be read and are not shown.</source>
        <translation>Não foi possível ler algumas transferências guardadas, que não são mostradas.</translation>
    </message>
</context>
<context>
    <name>FileTransferWorker</name>
    <message>
        <source>Recovered verified local completion.</source>
        <translation>Conclusão local verificada recuperada.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Download cancelado.</translation>
    </message>
    <message>
        <source>Local folder created.</source>
        <translation>Pasta local criada.</translation>
    </message>
    <message>
        <source>Skipped existing local file.</source>
        <translation>Ficheiro local existente ignorado.</translation>
    </message>
    <message>
        <source>Preparing an immutable Host download snapshot…</source>
        <translation>A preparar um instantâneo de download imutável no anfitrião…</translation>
    </message>
    <message>
        <source>Downloaded and checksum verified.</source>
        <translation>Descarregado e soma de verificação confirmada.</translation>
    </message>
    <message>
        <source>Download snapshot expired or was released. Refresh Host files and select a new download.</source>
        <translation>O instantâneo de download expirou ou foi libertado. Atualize os ficheiros do anfitrião e selecione um novo download.</translation>
    </message>
    <message>
        <source>Download snapshot identity changed.</source>
        <translation>A identidade do instantâneo de download mudou.</translation>
    </message>
    <message>
        <source>Invalid download chunk.</source>
        <translation>Bloco de download inválido.</translation>
    </message>
    <message>
        <source>Receiving verified snapshot…</source>
        <translation>A receber o instantâneo verificado…</translation>
    </message>
    <message>
        <source>Download already completed and verified.</source>
        <translation>Download já concluído e verificado.</translation>
    </message>
    <message>
        <source>Client closed. Retained Host sessions expire automatically.</source>
        <translation>Cliente fechado. As sessões retidas no anfitrião expiram automaticamente.</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>A enviar…</translation>
    </message>
    <message>
        <source>Uploading to an older Host; storage verification is unavailable.</source>
        <translation>A enviar para um anfitrião antigo; a verificação do armazenamento está indisponível.</translation>
    </message>
    <message>
        <source>Host is saving and verifying the file…</source>
        <translation>O anfitrião está a guardar e a verificar o ficheiro…</translation>
    </message>
    <message>
        <source>Transfer timed out without network progress.</source>
        <translation>A transferência excedeu o tempo limite sem progresso na rede.</translation>
    </message>
    <message>
        <source>Host certificate changed. Check the Host and pair again.</source>
        <translation>O certificado do anfitrião mudou. Verifique o anfitrião e emparelhe novamente.</translation>
    </message>
    <message>
        <source>Host response is too large.</source>
        <translation>A resposta do anfitrião é demasiado grande.</translation>
    </message>
    <message>
        <source>Paused. Resume checks the Host&apos;s received offset.</source>
        <translation>Em pausa. Ao retomar, verifica-se a posição recebida pelo anfitrião.</translation>
    </message>
    <message>
        <source>Canceled locally; Host cancellation could not be verified.</source>
        <translation>Cancelado localmente; não foi possível verificar o cancelamento no anfitrião.</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation could not be verified. Retained data will expire.</source>
        <translation>Parado localmente; não foi possível verificar o cancelamento no anfitrião. Os dados retidos irão expirar.</translation>
    </message>
    <message>
        <source>Canceled. The Host may already have saved this file; check before retrying.</source>
        <translation>Cancelado. O anfitrião pode já ter guardado este ficheiro; verifique antes de tentar novamente.</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Could not establish the pinned Host connection. Check connectivity and pairing.</source>
        <translation>Não foi possível estabelecer a ligação fixada ao anfitrião. Verifique a conectividade e o emparelhamento.</translation>
    </message>
    <message>
        <source>Cannot save transfer recovery state. Restore local storage and restart the Client before resuming.</source>
        <translation>Não é possível guardar o estado de recuperação da transferência. Restaure o armazenamento local e reinicie o cliente antes de retomar.</translation>
    </message>
    <message>
        <source>Canceled locally. Unconfirmed Host data will expire.</source>
        <translation>Cancelado localmente. Os dados não confirmados no anfitrião irão expirar.</translation>
    </message>
    <message>
        <source>File exceeds the exact protocol byte-counter range.</source>
        <translation>O ficheiro excede o intervalo exato do contador de bytes do protocolo.</translation>
    </message>
    <message>
        <source>Checking retained Host transfer…</source>
        <translation>A verificar a transferência retida no anfitrião…</translation>
    </message>
    <message>
        <source>Cannot read the selected folder.</source>
        <translation>Não é possível ler a pasta selecionada.</translation>
    </message>
    <message>
        <source>Cannot read the selected regular file.</source>
        <translation>Não é possível ler o ficheiro normal selecionado.</translation>
    </message>
    <message>
        <source>Checking Host upload settings…</source>
        <translation>A verificar as definições de envio do anfitrião…</translation>
    </message>
    <message>
        <source>Folder uploads require an updated Host.</source>
        <translation>O envio de pastas requer um anfitrião atualizado.</translation>
    </message>
    <message>
        <source>Host no longer supports this transfer session. Check the destination before starting again.</source>
        <translation>O anfitrião já não suporta esta sessão de transferência. Verifique o destino antes de começar de novo.</translation>
    </message>
    <message>
        <source>Host-configured folder (older Host)</source>
        <translation>Pasta configurada pelo anfitrião (anfitrião antigo)</translation>
    </message>
    <message>
        <source>Preparing file checksum…</source>
        <translation>A preparar a soma de verificação do ficheiro…</translation>
    </message>
    <message>
        <source>Host rejected the request (%1): %2</source>
        <translation>O anfitrião rejeitou o pedido (%1): %2</translation>
    </message>
    <message>
        <source>Upload failed (HTTP %1): %2</source>
        <translation>Falha no envio (HTTP %1): %2</translation>
    </message>
    <message>
        <source>Host did not return valid upload settings. Check pairing and update the Host.</source>
        <translation>O anfitrião não devolveu definições de envio válidas. Verifique o emparelhamento e atualize o anfitrião.</translation>
    </message>
    <message>
        <source>File transfer is disabled on the Host. Enable it in the Web UI and restart.</source>
        <translation>A transferência de ficheiros está desativada no anfitrião. Ative-a na interface web e reinicie.</translation>
    </message>
    <message>
        <source>File exceeds the Host&apos;s upload size limit (%1 MiB).</source>
        <translation>O ficheiro excede o limite de tamanho de envio do anfitrião (%1 MiB).</translation>
    </message>
    <message>
        <source>Upload review and conflict controls require an updated Host.</source>
        <translation>A revisão de envios e o controlo de conflitos requerem um anfitrião atualizado.</translation>
    </message>
    <message>
        <source>Invalid Host chunk size.</source>
        <translation>Tamanho de bloco do anfitrião inválido.</translation>
    </message>
    <message>
        <source>Failed reading the source file.</source>
        <translation>Falha ao ler o ficheiro de origem.</translation>
    </message>
    <message>
        <source>The source file grew while preparing the upload.</source>
        <translation>O ficheiro de origem cresceu durante a preparação do envio.</translation>
    </message>
    <message>
        <source>The source file changed while preparing the upload. Retry after saving it.</source>
        <translation>O ficheiro de origem mudou durante a preparação do envio. Tente novamente depois de o guardar.</translation>
    </message>
    <message>
        <source>Source content changed. Restore the original file to resume, or cancel this transfer and select it again.</source>
        <translation>O conteúdo de origem mudou. Restaure o ficheiro original para retomar, ou cancele esta transferência e selecione-o novamente.</translation>
    </message>
    <message>
        <source>Review: %1. Awaiting your approval.</source>
        <translation>Revisão: %1. A aguardar a sua aprovação.</translation>
    </message>
    <message>
        <source>Cannot review upload: %1</source>
        <translation>Não é possível rever o envio: %1</translation>
    </message>
    <message>
        <source>Transfer session expired or Host restarted. Check the destination before retrying as a new upload.</source>
        <translation>A sessão de transferência expirou ou o anfitrião foi reiniciado. Verifique o destino antes de tentar novamente como novo envio.</translation>
    </message>
    <message>
        <source>Invalid transfer session response. Resume to check Host status.</source>
        <translation>Resposta de sessão de transferência inválida. Retome para verificar o estado do anfitrião.</translation>
    </message>
    <message>
        <source>Host folder metadata did not match the selected item.</source>
        <translation>Os metadados da pasta do anfitrião não correspondem ao item selecionado.</translation>
    </message>
    <message>
        <source>Host transfer metadata did not match the source. No more data was sent.</source>
        <translation>Os metadados de transferência do anfitrião não correspondem à origem. Não foram enviados mais dados.</translation>
    </message>
    <message>
        <source>Canceled; Host removed the unfinished upload.</source>
        <translation>Cancelado; o anfitrião removeu o envio inacabado.</translation>
    </message>
    <message>
        <source>Skipped existing file; no replacement was made.</source>
        <translation>Ficheiro existente ignorado; nada foi substituído.</translation>
    </message>
    <message>
        <source>Host did not return a saved filename.</source>
        <translation>O anfitrião não devolveu um nome de ficheiro guardado.</translation>
    </message>
    <message>
        <source>Folder created and recorded on the Host.</source>
        <translation>Pasta criada e registada no anfitrião.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified. Host completion receipt confirmed.</source>
        <translation>Enviado e soma de verificação confirmada. Recibo de conclusão do anfitrião confirmado.</translation>
    </message>
    <message>
        <source>Host transfer is %1. Retry starts a new upload.</source>
        <translation>A transferência no anfitrião está %1. Tentar novamente inicia um novo envio.</translation>
    </message>
    <message>
        <source>Unexpected Host session state. Resume to check status.</source>
        <translation>Estado de sessão inesperado no anfitrião. Retome para verificar o estado.</translation>
    </message>
    <message>
        <source>Invalid Host transfer offset.</source>
        <translation>Posição de transferência do anfitrião inválida.</translation>
    </message>
    <message>
        <source>Host did not acknowledge the complete chunk. Resume to check status.</source>
        <translation>O anfitrião não confirmou o bloco completo. Retome para verificar o estado.</translation>
    </message>
    <message>
        <source>Restore the original source file before resuming.</source>
        <translation>Restaure o ficheiro de origem original antes de retomar.</translation>
    </message>
    <message>
        <source>Verifying the original source before resuming…</source>
        <translation>A verificar a origem original antes de retomar…</translation>
    </message>
    <message>
        <source>Stopped locally; Host cancellation was not confirmed. Its retained session will expire.</source>
        <translation>Parado localmente; o cancelamento no anfitrião não foi confirmado. A sessão retida irá expirar.</translation>
    </message>
    <message>
        <source>Transfer interrupted: %1. Resume will check Host status first.</source>
        <translation>Transferência interrompida: %1. Ao retomar, verifica-se primeiro o estado do anfitrião.</translation>
    </message>
    <message>
        <source>Source changed or is no longer readable. Restore the original file before resuming.</source>
        <translation>A origem mudou ou já não é legível. Restaure o ficheiro original antes de retomar.</translation>
    </message>
    <message>
        <source>Cannot read the source file. Restore access before resuming.</source>
        <translation>Não é possível ler o ficheiro de origem. Restaure o acesso antes de retomar.</translation>
    </message>
    <message>
        <source>Host rejected the upload.</source>
        <translation>O anfitrião rejeitou o envio.</translation>
    </message>
    <message>
        <source>Host did not confirm a complete upload. Check its destination before retrying.</source>
        <translation>O anfitrião não confirmou um envio completo. Verifique o destino antes de tentar novamente.</translation>
    </message>
    <message>
        <source>Host checksum did not match. Check the destination and source before retrying.</source>
        <translation>A soma de verificação do anfitrião não corresponde. Verifique o destino e a origem antes de tentar novamente.</translation>
    </message>
    <message>
        <source>Uploaded and checksum verified.</source>
        <translation>Enviado e soma de verificação confirmada.</translation>
    </message>
    <message>
        <source>Uploaded. Older Host does not verify stored content; update Host for verification.</source>
        <translation>Enviado. O anfitrião antigo não verifica o conteúdo armazenado; atualize o anfitrião para haver verificação.</translation>
    </message>
    <message>
        <source> The Host may already have saved the file; check before retrying.</source>
        <translation> O anfitrião pode já ter guardado o ficheiro; verifique antes de tentar novamente.</translation>
    </message>
    <message>
        <source>the Host&apos;s reply was not valid</source>
        <translation>a resposta do anfitrião não era válida</translation>
    </message>
    <message>
        <source>This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its Web UI.</source>
        <translation>Este anfitrião não oferece transferência de ficheiros. Precisa do Corvantis Host com a transferência de ficheiros ativada na sua interface web.</translation>
    </message>
    <message>
        <source>the Host gave no reason</source>
        <translation>o anfitrião não indicou qualquer motivo</translation>
    </message>
</context>
<context>
    <name>GamePicker</name>
    <message>
        <source>Web Games</source>
        <translation>Jogos web</translation>
    </message>
    <message>
        <source>Play simple games here while your PC starts or completes GPU recovery.</source>
        <translation>Jogue jogos simples aqui enquanto o seu PC arranca ou conclui a recuperação da GPU.</translation>
    </message>
    <message>
        <source>Web Games are unavailable</source>
        <translation>Os jogos web estão indisponíveis</translation>
    </message>
    <message>
        <source>Finding your next game</source>
        <translation>A procurar o seu próximo jogo</translation>
    </message>
    <message>
        <source>Loading the game library…</source>
        <translation>A carregar a biblioteca de jogos…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>WEB GAME</source>
        <translation>JOGO WEB</translation>
    </message>
    <message>
        <source>Play game</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Runs on this device</source>
        <translation>Executa neste dispositivo</translation>
    </message>
    <message>
        <source>The web renderer stopped. Reopen the game to try again.</source>
        <translation>O renderizador web parou. Volte a abrir o jogo para tentar novamente.</translation>
    </message>
    <message>
        <source>Play a game while you wait</source>
        <translation>Jogue um jogo enquanto espera</translation>
    </message>
    <message>
        <source>This game has an invalid or missing address.</source>
        <translation>Este jogo tem um endereço inválido ou em falta.</translation>
    </message>
    <message>
        <source>Web engine not installed. Choose install method:</source>
        <translation>Motor web não instalado. Escolha o método de instalação:</translation>
    </message>
    <message>
        <source>This build of Corvantis Client does not include game support.</source>
        <translation>Esta versão do Corvantis Client não inclui suporte para jogos.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>A instalar...</translation>
    </message>
    <message>
        <source>Install via Package Manager</source>
        <translation>Instalar pelo gestor de pacotes</translation>
    </message>
    <message>
        <source>Installing... (you may see a password prompt)</source>
        <translation>A instalar... (pode ser pedida uma palavra-passe)</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>A transferir...</translation>
    </message>
    <message>
        <source>Download Runtime (auto)</source>
        <translation>Transferir o ambiente de execução (automático)</translation>
    </message>
    <message>
        <source>Downloading game support runtime...</source>
        <translation>A transferir o ambiente de execução dos jogos...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>%1 game(s) available</source>
        <translation>%1 jogo(s) disponível(is)</translation>
    </message>
    <message>
        <source>✕ Close Game</source>
        <translation>✕ Fechar jogo</translation>
    </message>
    <message>
        <source>Could not load this game.</source>
        <translation>Não foi possível carregar este jogo.</translation>
    </message>
    <message>
        <source>Loading game…</source>
        <translation>A carregar o jogo…</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this game</source>
        <translation>Não foi possível carregar este jogo</translation>
    </message>
    <message>
        <source>Back to Games</source>
        <translation>Voltar aos jogos</translation>
    </message>
</context>
<context>
    <name>GamepadMapper</name>
    <message>
        <source>Gamepad Mapping</source>
        <translation>Mapeamento do comando</translation>
    </message>
</context>
<context>
    <name>GamepadSettingsGroup</name>
    <message>
        <source>Gamepad Settings</source>
        <translation>Definições do comando</translation>
    </message>
    <message>
        <source>Swap A/B and X/Y gamepad buttons</source>
        <translation>Trocar os botões A/B e X/Y do comando</translation>
    </message>
    <message>
        <source>This switches gamepads into a Nintendo-style button layout</source>
        <translation>Muda os comandos para uma disposição de botões ao estilo Nintendo</translation>
    </message>
    <message>
        <source>Force gamepad #1 always connected</source>
        <translation>Forçar o comando n.º 1 sempre ligado</translation>
    </message>
    <message>
        <source>Forces a single gamepad to always stay connected to the host, even if no gamepads are actually connected to this PC.</source>
        <translation>Força um comando a permanecer sempre ligado ao anfitrião, mesmo que nenhum comando esteja realmente ligado a este PC.</translation>
    </message>
    <message>
        <source>Only enable this option when streaming a game that doesn&apos;t support gamepads being connected after startup.</source>
        <translation>Ative esta opção apenas ao transmitir um jogo que não suporte comandos ligados depois de arrancar.</translation>
    </message>
    <message>
        <source>Enable mouse control with gamepads by holding the &apos;Start&apos; button</source>
        <translation>Controlar o rato com o comando mantendo premido o botão «Start»</translation>
    </message>
    <message>
        <source>Process gamepad input when Corvantis Client is in the background</source>
        <translation>Processar a entrada do comando quando o Corvantis Client está em segundo plano</translation>
    </message>
    <message>
        <source>Allows Corvantis Client to capture gamepad inputs even if it&apos;s not the current window in focus</source>
        <translation>Permite ao Corvantis Client capturar a entrada do comando mesmo quando não é a janela em foco</translation>
    </message>
    <message>
        <source>Forward joysticks and wheels (preview)</source>
        <translation>Reencaminhar joysticks e volantes (pré-visualização)</translation>
    </message>
    <message>
        <source>Standard joystick/wheel force feedback</source>
        <translation>Force feedback padrão de joystick/volante</translation>
    </message>
    <message>
        <source>Map separate slider pedals to brake and accelerator</source>
        <translation>Mapear pedais separados (sliders) para travão e acelerador</translation>
    </message>
    <message>
        <source>For DirectInput Slider 0/1 pedal axes: maps Slider 0 to Linux ABS_BRAKE and Slider 1 to Linux ABS_GAS. Enable when separate PXN pedals appear as sliders. Start a new stream after changing this setting.</source>
        <translation>Para eixos de pedais DirectInput Slider 0/1: mapeia o Slider 0 para ABS_BRAKE e o Slider 1 para ABS_GAS do Linux. Ative quando pedais PXN separados aparecerem como sliders. Inicie uma nova transmissão depois de alterar esta definição.</translation>
    </message>
    <message>
        <source>Requires the matching Linux Host. Applies to the next stream. Bind axes and buttons in the game. Hardware compatibility is still being tested. Diagnostics below retain the latest stream sample.</source>
        <translation>Requer o Linux Host correspondente. Aplica-se à próxima transmissão. Atribua eixos e botões no jogo. A compatibilidade de hardware ainda está a ser testada. Os diagnósticos abaixo mantêm a última amostra de transmissão.</translation>
    </message>
    <message>
        <source>Joystick and wheel diagnostics</source>
        <translation>Diagnóstico de joysticks e volantes</translation>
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
        <translation>Jogos web</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Pick a quick game — your PC keeps starting in the background.</source>
        <translation>Escolha um jogo rápido — o seu PC continua a arrancar em segundo plano.</translation>
    </message>
</context>
<context>
    <name>GpuGameLaunchDialog</name>
    <message>
        <source>GPU-intensive showcase</source>
        <translation>Demonstração exigente para a GPU</translation>
    </message>
    <message>
        <source>This WebGL/WebGPU showcase runs on this computer’s GPU. It may require a high-end GPU and may run poorly — or not run — on your local device.</source>
        <translation>Esta demonstração WebGL/WebGPU é executada na GPU deste computador. Pode exigir uma GPU topo de gama e funcionar mal — ou nem funcionar — no seu dispositivo local.</translation>
    </message>
    <message>
        <source>For the best experience, install Corvantis Client on your Gaming PC and launch the Web Game there, then stream the Gaming PC to this device.</source>
        <translation>Para a melhor experiência, instale o Corvantis Client no seu PC de jogos, inicie aí o jogo web e transmita o PC de jogos para este dispositivo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue on this device</source>
        <translation>Continuar neste dispositivo</translation>
    </message>
</context>
<context>
    <name>HardShutdownDialog</name>
    <message>
        <source>Hard shut down this Gaming PC?</source>
        <translation>Forçar o encerramento deste PC de jogos?</translation>
    </message>
    <message>
        <source>Hard Shutdown PC</source>
        <translation>Forçar encerramento do PC</translation>
    </message>
    <message>
        <source>This entry is not a direct Bare Metal PC with provider power control. No command was sent.</source>
        <translation>Esta entrada não é um PC Bare Metal direto com controlo de energia do fornecedor. Não foi enviado nenhum comando.</translation>
    </message>
    <message>
        <source>The selected PC was removed or its power-control details changed. No command was sent.</source>
        <translation>O PC selecionado foi removido ou os respetivos dados de controlo de energia mudaram. Não foi enviado nenhum comando.</translation>
    </message>
    <message>
        <source>PC: %1
Address: %2</source>
        <translation>PC: %1
Endereço: %2</translation>
    </message>
    <message>
        <source>Hard Shutdown immediately cuts power to the entire Bare Metal Gaming PC, including any running VMs. Unsaved work will be lost, and this may corrupt the file system or operating system.</source>
        <translation>O encerramento forçado corta imediatamente a energia de todo o PC de jogos Bare Metal, incluindo as VMs em execução. O trabalho não guardado será perdido e o sistema de ficheiros ou o sistema operativo podem ficar danificados.</translation>
    </message>
    <message>
        <source>Use normal Shut Down PC when possible. Hard Shutdown may be necessary if startup is stuck before the operating system has finished loading.</source>
        <translation>Use o encerramento normal do PC sempre que possível. O encerramento forçado pode ser necessário se o arranque bloquear antes de o sistema operativo terminar de carregar.</translation>
    </message>
    <message>
        <source>Enter the control-panel account for this PC to send the confirmed hard shutdown. These are the same credentials used to start the Gaming PC.</source>
        <translation>Introduza a conta do painel de controlo deste PC para enviar o encerramento forçado confirmado. São as mesmas credenciais usadas para ligar o PC de jogos.</translation>
    </message>
    <message>
        <source>Sending hard shutdown… Waiting for the provider&apos;s acknowledgement.</source>
        <translation>A enviar o encerramento forçado… A aguardar a confirmação do fornecedor.</translation>
    </message>
    <message>
        <source>Authenticating and checking the selected Bare Metal PC…</source>
        <translation>A autenticar e a verificar o PC Bare Metal selecionado…</translation>
    </message>
    <message>
        <source>Control-panel username</source>
        <translation>Nome de utilizador do painel de controlo</translation>
    </message>
    <message>
        <source>Control-panel password</source>
        <translation>Palavra-passe do painel de controlo</translation>
    </message>
    <message>
        <source>Hard Shutdown</source>
        <translation>Forçar encerramento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Keep Starting</source>
        <translation>Continuar arranque</translation>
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
        <translation>PC ou endereço seguro de controlo de energia inválido. Não foi enviado nenhum comando.</translation>
    </message>
    <message>
        <source>Hard shutdown cancelled. No command was sent. The PC may still be starting.</source>
        <translation>Encerramento forçado cancelado. Não foi enviado nenhum comando. O PC pode ainda estar a arrancar.</translation>
    </message>
    <message>
        <source>Power-control response was too large. Check the control panel for the PC&apos;s power state.</source>
        <translation>A resposta do controlo de energia é demasiado grande. Verifique o estado de energia do PC no painel de controlo.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>network or TLS error</source>
        <translation>erro de rede ou TLS</translation>
    </message>
    <message>
        <source>Hard shutdown was not acknowledged (%1). The PC may still shut down. Check the control panel before retrying.</source>
        <translation>O encerramento forçado não foi confirmado (%1). O PC pode ainda desligar-se. Verifique o painel de controlo antes de tentar novamente.</translation>
    </message>
    <message>
        <source>Power-control login failed (%1). Check your control-panel credentials. No command was sent.</source>
        <translation>Falha no início de sessão do controlo de energia (%1). Verifique as credenciais do painel de controlo. Não foi enviado nenhum comando.</translation>
    </message>
    <message>
        <source>Power-control login was not accepted. No command was sent.</source>
        <translation>O início de sessão do controlo de energia não foi aceite. Não foi enviado nenhum comando.</translation>
    </message>
    <message>
        <source>This account did not identify exactly one Bare Metal PC matching the selected address and system ID. No command was sent. Check the PC&apos;s public address and control-panel account.</source>
        <translation>Esta conta não identificou exatamente um PC Bare Metal correspondente ao endereço e ao ID de sistema selecionados. Não foi enviado nenhum comando. Verifique o endereço público do PC e a conta do painel de controlo.</translation>
    </message>
    <message>
        <source>Hard shutdown request accepted. This does not confirm the PC is off. Check the control panel before starting it again.</source>
        <translation>Pedido de encerramento forçado aceite. Isto não confirma que o PC esteja desligado. Verifique o painel de controlo antes de o voltar a ligar.</translation>
    </message>
    <message>
        <source>The provider did not confirm hard shutdown. Check the control panel for the PC&apos;s power state before retrying.</source>
        <translation>O fornecedor não confirmou o encerramento forçado. Verifique o estado de energia do PC no painel de controlo antes de tentar novamente.</translation>
    </message>
    <message>
        <source>No acknowledgement was received. The PC may still shut down. Check the control panel before trying again.</source>
        <translation>Não foi recebida confirmação. O PC pode ainda desligar-se. Verifique o painel de controlo antes de tentar novamente.</translation>
    </message>
    <message>
        <source>Power-control authentication timed out. No hard-shutdown command was sent.</source>
        <translation>A autenticação do controlo de energia excedeu o tempo limite. Não foi enviado nenhum comando de encerramento forçado.</translation>
    </message>
</context>
<context>
    <name>HostGridModel</name>
    <message>
        <source>Web Games</source>
        <translation>Jogos web</translation>
    </message>
</context>
<context>
    <name>HostOnlineNotice</name>
    <message>
        <source> is online — click the PC to connect</source>
        <translation> está online — clique no PC para ligar</translation>
    </message>
</context>
<context>
    <name>HostSettingsGroup</name>
    <message>
        <source>Host Settings</source>
        <translation>Definições do anfitrião</translation>
    </message>
    <message>
        <source>Optimize game settings for streaming</source>
        <translation>Otimizar as definições dos jogos para streaming</translation>
    </message>
    <message>
        <source>Quit app on host PC after ending stream</source>
        <translation>Sair da aplicação no PC anfitrião ao terminar a transmissão</translation>
    </message>
    <message>
        <source>This will close the app or game you are streaming when you end your stream. You will lose any unsaved progress!</source>
        <translation>Isto fecha a aplicação ou o jogo que está a transmitir quando terminar a transmissão. Perderá todo o progresso não guardado!</translation>
    </message>
</context>
<context>
    <name>HostShutdownFlow</name>
    <message>
        <source>Shut Down PC</source>
        <translation>Encerrar PC</translation>
    </message>
    <message>
        <source>Shut down %1? This will end any active stream on that PC.</source>
        <translation>Encerrar %1? Qualquer transmissão ativa nesse PC será terminada.</translation>
    </message>
    <message>
        <source>Shut down this PC? This will end any active stream.</source>
        <translation>Encerrar este PC? Qualquer transmissão ativa será terminada.</translation>
    </message>
    <message>
        <source>Sending shutdown request to %1…</source>
        <translation>A enviar pedido de encerramento para %1…</translation>
    </message>
    <message>
        <source>Sending shutdown request…</source>
        <translation>A enviar pedido de encerramento…</translation>
    </message>
    <message>
        <source>Shutting Down</source>
        <translation>A encerrar</translation>
    </message>
    <message>
        <source>Shutdown Requested</source>
        <translation>Encerramento pedido</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Comando de encerramento aceite.</translation>
    </message>
    <message>
        <source>Shutdown Not Confirmed</source>
        <translation>Encerramento não confirmado</translation>
    </message>
    <message>
        <source>Shutdown Failed</source>
        <translation>Falha no encerramento</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Falha ao iniciar o encerramento do sistema.</translation>
    </message>
</context>
<context>
    <name>HostShutdownHelper</name>
    <message>
        <source>No recently active host available for shutdown</source>
        <translation>Não há nenhum anfitrião ativo recentemente para encerrar</translation>
    </message>
    <message>
        <source>Host shutdown is not supported for the active session</source>
        <translation>O encerramento do anfitrião não é suportado na sessão ativa</translation>
    </message>
    <message>
        <source>Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store credentials and try again.</source>
        <translation>O encerramento do anfitrião requer credenciais Sunshine guardadas para este PC. Atualize as definições do anfitrião para as guardar e tente novamente.</translation>
    </message>
</context>
<context>
    <name>HostShutdownQuitDialog</name>
    <message>
        <source>Unable to save Sunshine credentials. Please try again.</source>
        <translation>Não foi possível guardar as credenciais Sunshine. Tente novamente.</translation>
    </message>
    <message>
        <source>Shutdown command accepted. Closing in 3 seconds...</source>
        <translation>Comando de encerramento aceite. A fechar dentro de 3 segundos...</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown. Check host permissions and try again.</source>
        <translation>Falha ao iniciar o encerramento do sistema. Verifique as permissões do anfitrião e tente novamente.</translation>
    </message>
    <message>
        <source>Shut Down Host</source>
        <translation>Encerrar anfitrião</translation>
    </message>
    <message>
        <source>Leave Running</source>
        <translation>Deixar ligado</translation>
    </message>
    <message>
        <source>Quit Corvantis</source>
        <translation>Sair do Corvantis</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1 (%2). Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Está ligado a %1 (%2). Pretende encerrar o anfitrião antes de sair do Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to %1. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Está ligado a %1. Pretende encerrar o anfitrião antes de sair do Corvantis?</translation>
    </message>
    <message>
        <source>You&apos;re connected to a %1 host. Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Está ligado a um anfitrião %1. Pretende encerrar o anfitrião antes de sair do Corvantis?</translation>
    </message>
    <message>
        <source>Do you want to shut down the host before quitting Corvantis?</source>
        <translation>Pretende encerrar o anfitrião antes de sair do Corvantis?</translation>
    </message>
    <message>
        <source>Please enter both a username and password.</source>
        <translation>Introduza o nome de utilizador e a palavra-passe.</translation>
    </message>
    <message>
        <source>Leaving the host running keeps your session time and billing active until it is shut down.</source>
        <translation>Se deixar o anfitrião ligado, o tempo de sessão e a faturação continuam ativos até que seja encerrado.</translation>
    </message>
    <message>
        <source>Sending shutdown request...</source>
        <translation>A enviar o pedido de encerramento...</translation>
    </message>
    <message>
        <source>Update Credentials</source>
        <translation>Atualizar credenciais</translation>
    </message>
    <message>
        <source>The Sunshine credentials were used for this shutdown but could not be saved for next time.</source>
        <translation>As credenciais Sunshine foram usadas para este encerramento, mas não foi possível guardá-las para a próxima vez.</translation>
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
        <translation>Definições de entrada</translation>
    </message>
    <message>
        <source>Use native Host clipboard for Ctrl+Alt+Shift+V</source>
        <translation>Usar a área de transferência nativa do anfitrião para Ctrl+Alt+Shift+V</translation>
    </message>
    <message>
        <source>Recommended for desktop applications. Older Hosts use legacy text input. Disable this option to explicitly use legacy text input on a newer Host.</source>
        <translation>Recomendado para aplicações de ambiente de trabalho. Anfitriões antigos usam a introdução de texto legada. Desative esta opção para usar explicitamente a introdução legada num anfitrião recente.</translation>
    </message>
    <message>
        <source>Host paste action</source>
        <translation>Ação de colar no anfitrião</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V (terminals)</source>
        <translation>Ctrl+Shift+V (terminais)</translation>
    </message>
    <message>
        <source>Shift+Insert</source>
        <translation>Shift+Insert</translation>
    </message>
    <message>
        <source>Optimize mouse for remote desktop instead of games</source>
        <translation>Otimizar o rato para ambiente de trabalho remoto em vez de jogos</translation>
    </message>
    <message>
        <source>This enables seamless mouse control without capturing the client&apos;s mouse cursor. It is ideal for remote desktop usage but will not work in most games.</source>
        <translation>Permite um controlo fluido do rato sem capturar o cursor do cliente. É ideal para ambiente de trabalho remoto, mas não funciona na maioria dos jogos.</translation>
    </message>
    <message>
        <source>You can toggle this while streaming using Ctrl+Alt+Shift+M.</source>
        <translation>Pode alternar esta opção durante a transmissão com Ctrl+Alt+Shift+M.</translation>
    </message>
    <message>
        <source>NOTE: Due to a bug in GeForce Experience, this option may not work properly if your host PC has multiple monitors.</source>
        <translation>NOTA: devido a um erro do GeForce Experience, esta opção pode não funcionar corretamente se o PC anfitrião tiver vários monitores.</translation>
    </message>
    <message>
        <source>Capture system keyboard shortcuts</source>
        <translation>Capturar atalhos de teclado do sistema</translation>
    </message>
    <message>
        <source>This enables the capture of system-wide keyboard shortcuts like Alt+Tab that would normally be handled by the client OS while streaming.</source>
        <translation>Permite capturar durante a transmissão atalhos de teclado do sistema, como Alt+Tab, normalmente tratados pelo sistema operativo do cliente.</translation>
    </message>
    <message>
        <source>NOTE: Certain keyboard shortcuts like Ctrl+Alt+Del on Windows cannot be intercepted by any application, including Corvantis Client.</source>
        <translation>NOTA: certos atalhos de teclado, como Ctrl+Alt+Del no Windows, não podem ser intercetados por nenhuma aplicação, incluindo o Corvantis Client.</translation>
    </message>
    <message>
        <source>in fullscreen</source>
        <translation>em ecrã inteiro</translation>
    </message>
    <message>
        <source>always</source>
        <translation>sempre</translation>
    </message>
    <message>
        <source>Use touchscreen as a virtual trackpad</source>
        <translation>Usar o ecrã tátil como trackpad virtual</translation>
    </message>
    <message>
        <source>When checked, the touchscreen acts like a trackpad. When unchecked, the touchscreen will directly control the mouse pointer.</source>
        <translation>Se marcado, o ecrã tátil funciona como um trackpad. Se não, controla diretamente o ponteiro do rato.</translation>
    </message>
    <message>
        <source>Swap left and right mouse buttons</source>
        <translation>Trocar os botões esquerdo e direito do rato</translation>
    </message>
    <message>
        <source>Reverse mouse scrolling direction</source>
        <translation>Inverter a direção de deslocamento do rato</translation>
    </message>
</context>
<context>
    <name>InterfaceSettingsGroup</name>
    <message>
        <source>Fullscreen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Definições da interface</translation>
    </message>
    <message>
        <source>Interface theme</source>
        <translation>Tema da interface</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderno</translation>
    </message>
    <message>
        <source>Restart Corvantis Client to apply the selected theme.</source>
        <translation>Reinicie o Corvantis Client para aplicar o tema selecionado.</translation>
    </message>
    <message>
        <source>Classic is the original interface. Modern uses the navy-and-mint dashboard. Theme changes apply after restart.</source>
        <translation>Clássico é a interface original. Moderno usa o painel azul-marinho e menta. As alterações de tema aplicam-se após reiniciar.</translation>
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
        <translation>Modo de apresentação da interface</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximizada</translation>
    </message>
    <message>
        <source>Show connection quality warnings</source>
        <translation>Mostrar avisos de qualidade da ligação</translation>
    </message>
    <message>
        <source>Show credential pairing option on PC click</source>
        <translation>Mostrar opção de emparelhamento com credenciais ao clicar no PC</translation>
    </message>
    <message>
        <source>When enabled, clicking an unpaired PC opens an options dialog to choose PIN or username/password.</source>
        <translation>Quando ativo, clicar num PC não emparelhado abre uma caixa de opções para escolher PIN ou nome de utilizador/palavra-passe.</translation>
    </message>
    <message>
        <source>Show configuration warnings</source>
        <translation>Mostrar avisos de configuração</translation>
    </message>
    <message>
        <source>Discord Rich Presence integration</source>
        <translation>Integração com Discord Rich Presence</translation>
    </message>
    <message>
        <source>Updates your Discord status to display the name of the game you&apos;re streaming.</source>
        <translation>Atualiza o seu estado no Discord para mostrar o nome do jogo que está a transmitir.</translation>
    </message>
    <message>
        <source>Keep the display awake while streaming</source>
        <translation>Manter o ecrã ativo durante a transmissão</translation>
    </message>
    <message>
        <source>Prevents the screensaver from starting or the display from going to sleep while streaming.</source>
        <translation>Impede que a proteção de ecrã se ative ou que o ecrã entre em suspensão durante a transmissão.</translation>
    </message>
</context>
<context>
    <name>LocalEncryptionPasswordDialog</name>
    <message>
        <source>Set Local Encryption Password</source>
        <translation>Definir palavra-passe de encriptação local</translation>
    </message>
    <message>
        <source>Create a local encryption password to securely store API credentials on this device. This is not your account password.</source>
        <translation>Crie uma palavra-passe de encriptação local para guardar em segurança as credenciais da API neste dispositivo. Não é a palavra-passe da sua conta.</translation>
    </message>
    <message>
        <source>Enter encryption password</source>
        <translation>Introduza a palavra-passe de encriptação</translation>
    </message>
    <message>
        <source>Confirm encryption password</source>
        <translation>Confirme a palavra-passe de encriptação</translation>
    </message>
    <message>
        <source>Remember on this device</source>
        <translation>Memorizar neste dispositivo</translation>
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
        <translation>O diretório não existe: %1</translation>
    </message>
</context>
<context>
    <name>LoginProgressDialog</name>
    <message>
        <source>Logging in and connecting…</source>
        <translation>A iniciar sessão e a ligar…</translation>
    </message>
</context>
<context>
    <name>ManageHostCredentialsDialog</name>
    <message>
        <source>Manage Credentials – %1</source>
        <translation>Gerir credenciais – %1</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Gerir credenciais</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Username and password are required.</source>
        <translation>O nome de utilizador e a palavra-passe são obrigatórios.</translation>
    </message>
    <message>
        <source>Host identifier missing.</source>
        <translation>Falta o identificador do anfitrião.</translation>
    </message>
    <message>
        <source>Encryption password required to save credentials.</source>
        <translation>É necessária a palavra-passe de encriptação para guardar as credenciais.</translation>
    </message>
    <message>
        <source>Failed to save credentials.</source>
        <translation>Falha ao guardar as credenciais.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Unable to clear credentials.</source>
        <translation>Não foi possível limpar as credenciais.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Limpo</translation>
    </message>
    <message>
        <source>API Authentication (Online Control Panel)</source>
        <translation>Autenticação da API (painel de controlo online)</translation>
    </message>
    <message>
        <source>Corvantis Pairing Credentials</source>
        <translation>Credenciais de emparelhamento Corvantis</translation>
    </message>
    <message>
        <source>Shutdown Authentication</source>
        <translation>Autenticação para encerramento</translation>
    </message>
</context>
<context>
    <name>MicrophoneSettingsGroup</name>
    <message>
        <source>System default</source>
        <translation>Predefinição do sistema</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (em falta)</translation>
    </message>
    <message>
        <source>Microphone (Sonobus)</source>
        <translation>Microfone (Sonobus)</translation>
    </message>
    <message>
        <source>Enable microphone (Sonobus)</source>
        <translation>Ativar microfone (Sonobus)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Applies to all hosts.</source>
        <translation>Aplica-se a todos os anfitriões.</translation>
    </message>
    <message>
        <source>Stop Test Mic</source>
        <translation>Parar teste do micro</translation>
    </message>
    <message>
        <source>Test Mic</source>
        <translation>Testar micro</translation>
    </message>
    <message>
        <source>Unable to start microphone test.</source>
        <translation>Não foi possível iniciar o teste do microfone.</translation>
    </message>
    <message>
        <source>Advanced Mic Settings</source>
        <translation>Definições avançadas do micro</translation>
    </message>
    <message>
        <source>Sonobus launched.</source>
        <translation>Sonobus iniciado.</translation>
    </message>
    <message>
        <source>Sonobus not found. Install it or place it next to Corvantis Client.</source>
        <translation>Sonobus não encontrado. Instale-o ou coloque-o junto do Corvantis Client.</translation>
    </message>
</context>
<context>
    <name>ModeTransitionSegue</name>
    <message>
        <source>Computer is starting — %1m %2s remaining</source>
        <translation>O computador está a arrancar — faltam %1 min %2 s</translation>
    </message>
    <message>
        <source>Preparing Your Virtual Machine</source>
        <translation>A preparar a sua máquina virtual</translation>
    </message>
    <message>
        <source>Restoring Desktop Graphics</source>
        <translation>A restaurar os gráficos</translation>
    </message>
    <message>
        <source>Your virtual machine needs exclusive access to the graphics card. </source>
        <translation>A sua máquina virtual precisa de acesso exclusivo à placa gráfica. </translation>
    </message>
    <message>
        <source>The graphics card is being returned to the desktop. </source>
        <translation>A placa gráfica está a ser devolvida ao ambiente de trabalho. </translation>
    </message>
    <message>
        <source>The computer will restart — this takes about %1 minutes.</source>
        <translation>O computador vai reiniciar — isto demora cerca de %1 minutos.</translation>
    </message>
    <message>
        <source>Preparing to restart %1...</source>
        <translation>A preparar o reinício de %1...</translation>
    </message>
    <message>
        <source>Restart accepted — your app will launch automatically</source>
        <translation>Reinício aceite — a sua aplicação vai iniciar automaticamente</translation>
    </message>
    <message>
        <source>Preparing to restart...</source>
        <translation>A preparar o reinício...</translation>
    </message>
    <message>
        <source>Computer is starting — your app will launch automatically</source>
        <translation>O computador está a iniciar — a sua aplicação vai iniciar automaticamente</translation>
    </message>
    <message>
        <source>Restart complete — computer starting now</source>
        <translation>Reinício concluído — o computador está a iniciar</translation>
    </message>
    <message>
        <source>Graphics mode switching — %1m %2s remaining</source>
        <translation>A mudar o modo gráfico — faltam %1 min %2 s</translation>
    </message>
    <message>
        <source>The computer is starting up now. Once it&apos;s back online, your app will launch automatically.</source>
        <translation>O computador está a iniciar. Assim que voltar a estar online, a sua aplicação vai iniciar automaticamente.</translation>
    </message>
    <message>
        <source>The computer is powered off and cooling down. Please keep this window open — your game will launch automatically.</source>
        <translation>O computador está desligado e a arrefecer. Mantenha esta janela aberta — o seu jogo vai iniciar automaticamente.</translation>
    </message>
    <message>
        <source>Cancel Restart?</source>
        <translation>Cancelar o reinício?</translation>
    </message>
    <message>
        <source>The computer is already powered off. If you cancel now, you will need to restart the computer manually. Are you sure?</source>
        <translation>O computador já está desligado. Se cancelar agora, terá de o reiniciar manualmente. Tem a certeza?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Cancel Restart</source>
        <translation>Cancelar reinício</translation>
    </message>
</context>
<context>
    <name>ModernActivityBar</name>
    <message>
        <source>No active transfers</source>
        <translation>Nenhuma transferência ativa</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 pendentes</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>A aguardar revisão</translation>
    </message>
    <message>
        <source>%1 paused or interrupted</source>
        <translation>%1 em pausa ou interrompidas</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Atividade recente</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transferências</translation>
    </message>
    <message>
        <source>View progress  ›</source>
        <translation>Ver progresso  ›</translation>
    </message>
    <message>
        <source>View transfers  ›</source>
        <translation>Ver transferências  ›</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 falharam</translation>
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
        <translation>AMBIENTE DE TRABALHO</translation>
    </message>
    <message>
        <source>APPLICATION</source>
        <translation>APLICAÇÃO</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Prepare VM</source>
        <translation>Preparar VM</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Open app</source>
        <translation>Abrir aplicação</translation>
    </message>
    <message>
        <source> · Hidden</source>
        <translation> · Oculta</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Mais ações para %1</translation>
    </message>
</context>
<context>
    <name>ModernPcCard</name>
    <message>
        <source>CHECKING</source>
        <translation>A VERIFICAR</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>COMPATIBILITY</source>
        <translation>COMPATIBILIDADE</translation>
    </message>
    <message>
        <source>PAIRING REQUIRED</source>
        <translation>EMPARELHAMENTO NECESSÁRIO</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>Checking this PC’s availability</source>
        <translation>A verificar a disponibilidade deste PC</translation>
    </message>
    <message>
        <source>Offline · Power and connection options are available</source>
        <translation>Offline · Opções de energia e ligação disponíveis</translation>
    </message>
    <message>
        <source>The Host version is not supported by this Client</source>
        <translation>A versão do anfitrião não é suportada por este cliente</translation>
    </message>
    <message>
        <source>Pair this PC to connect</source>
        <translation>Emparelhe este PC para ligar</translation>
    </message>
    <message>
        <source>Paired and available · An app is running</source>
        <translation>Emparelhado e disponível · Uma aplicação está em execução</translation>
    </message>
    <message>
        <source>Paired and available</source>
        <translation>Emparelhado e disponível</translation>
    </message>
    <message>
        <source>Checking status…</source>
        <translation>A verificar o estado…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Compatibility issue</source>
        <translation>Problema de compatibilidade</translation>
    </message>
    <message>
        <source>Pairing required</source>
        <translation>Emparelhamento necessário</translation>
    </message>
    <message>
        <source>Online · Paired</source>
        <translation>Online · Emparelhado</translation>
    </message>
    <message>
        <source>LAST SESSION: %1</source>
        <translation>ÚLTIMA SESSÃO: %1</translation>
    </message>
    <message>
        <source>LAST SESSION: Connected</source>
        <translation>ÚLTIMA SESSÃO: ligado</translation>
    </message>
    <message>
        <source>No streaming session recorded on this device</source>
        <translation>Nenhuma sessão de streaming registada neste dispositivo</translation>
    </message>
    <message>
        <source>More actions for %1</source>
        <translation>Mais ações para %1</translation>
    </message>
    <message>
        <source>LAST USED PC</source>
        <translation>ÚLTIMO PC USADO</translation>
    </message>
    <message>
        <source>YOUR GAMING PC</source>
        <translation>O SEU PC DE JOGOS</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>Configuração de ecrã</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Opções do PC</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Ficheiros</translation>
    </message>
    <message>
        <source>IDENTITY CONFLICT</source>
        <translation>CONFLITO DE IDENTIDADE</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Responde como outro PC da sua lista</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Já não responde com o seu certificado</translation>
    </message>
    <message>
        <source>IDENTITY CHANGED</source>
        <translation>IDENTIDADE ALTERADA</translation>
    </message>
</context>
<context>
    <name>ModernPcDashboard</name>
    <message>
        <source>YOUR COMPUTERS</source>
        <translation>OS SEUS COMPUTADORES</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Add your Gaming PC</source>
        <translation>Adicione o seu PC de jogos</translation>
    </message>
    <message>
        <source>Sign in to Halvenor or connect to your own Host.</source>
        <translation>Inicie sessão no Halvenor ou ligue-se ao seu próprio anfitrião.</translation>
    </message>
    <message>
        <source>+ Add Gaming PC</source>
        <translation>+ Adicionar PC de jogos</translation>
    </message>
</context>
<context>
    <name>ModernPcTile</name>
    <message>
        <source>Checking…</source>
        <translation>A verificar…</translation>
    </message>
    <message>
        <source>Check compatibility</source>
        <translation>Verificar compatibilidade</translation>
    </message>
    <message>
        <source>Open PC  ›</source>
        <translation>Abrir PC  ›</translation>
    </message>
    <message>
        <source>Pair PC</source>
        <translation>Emparelhar PC</translation>
    </message>
    <message>
        <source>Start PC</source>
        <translation>Ligar PC</translation>
    </message>
    <message>
        <source>PC options</source>
        <translation>Opções do PC</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Enviar ficheiro…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Procurar ficheiros do anfitrião…</translation>
    </message>
</context>
<context>
    <name>ModernSidebar</name>
    <message>
        <source>Gaming PCs</source>
        <translation>PCs de jogos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Ajuda e suporte</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Portal do cliente</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Web Games</source>
        <translation>Jogos web</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transferências</translation>
    </message>
    <message>
        <source>%1 pending</source>
        <translation>%1 pendentes</translation>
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
        <translation>Não definido</translation>
    </message>
    <message>
        <source>%1 Mbps</source>
        <translation>%1 Mbps</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Taxa de fotogramas</translation>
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
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>SAVED PREFERENCES</source>
        <translation>PREFERÊNCIAS GUARDADAS</translation>
    </message>
    <message>
        <source>Stream setup</source>
        <translation>Configuração da transmissão</translation>
    </message>
    <message>
        <source>Saved settings for your next stream</source>
        <translation>Definições guardadas para a próxima transmissão</translation>
    </message>
    <message>
        <source>Stream preferences</source>
        <translation>Preferências de transmissão</translation>
    </message>
    <message>
        <source>Adjust preferences  ›</source>
        <translation>Ajustar preferências  ›</translation>
    </message>
</context>
<context>
    <name>NetworkTestDialog</name>
    <message>
        <source>Corvantis Client is testing your network connection to determine if any required ports are blocked.</source>
        <translation>O Corvantis Client está a testar a sua ligação de rede para determinar se alguma porta necessária está bloqueada.</translation>
    </message>
    <message>
        <source>This may take a few seconds…</source>
        <translation>Isto pode demorar alguns segundos…</translation>
    </message>
    <message>
        <source>The network test could not be performed because none of Corvantis Client&apos;s connection testing servers were reachable from this PC. Check your Internet connection or try again later.</source>
        <translation>Não foi possível realizar o teste de rede porque nenhum dos servidores de teste de ligação do Corvantis Client estava acessível a partir deste PC. Verifique a ligação à Internet ou tente mais tarde.</translation>
    </message>
    <message>
        <source>This network does not appear to be blocking Corvantis Client. If you still have trouble connecting, check your PC&apos;s firewall settings.</source>
        <translation>Esta rede não parece estar a bloquear o Corvantis Client. Se continuar com problemas de ligação, verifique as definições da firewall do PC.</translation>
    </message>
    <message>
        <source>If you are trying to stream over the Internet, install the Internet Hosting Tool on your gaming PC and run the included Internet Streaming Tester to check your gaming PC&apos;s Internet connection.</source>
        <translation>Se estiver a tentar transmitir pela Internet, instale o Internet Hosting Tool no PC de jogos e execute o Internet Streaming Tester incluído para verificar a ligação à Internet do PC de jogos.</translation>
    </message>
    <message>
        <source>Your PC&apos;s current network connection seems to be blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>A ligação de rede atual do seu PC parece estar a bloquear o Corvantis Client. A transmissão pela Internet pode não funcionar nesta rede.</translation>
    </message>
    <message>
        <source>The following network ports were blocked:</source>
        <translation>As seguintes portas de rede estão bloqueadas:</translation>
    </message>
</context>
<context>
    <name>NvHTTP</name>
    <message>
        <source>The host has no pinned certificate. Pair with it before shutting it down.</source>
        <translation>O anfitrião não tem um certificado fixado. Emparelhe com ele antes de o encerrar.</translation>
    </message>
    <message>
        <source>Unexpected response from Sunshine while requesting shutdown.</source>
        <translation>Resposta inesperada do Sunshine ao pedir o encerramento.</translation>
    </message>
    <message>
        <source>Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...</source>
        <translation>O Sunshine está inacessível; assume-se que o anfitrião já está offline. A fechar dentro de 3 segundos...</translation>
    </message>
    <message>
        <source>Shutdown request timed out. The host may already be offline. Closing in 3 seconds...</source>
        <translation>O pedido de encerramento excedeu o tempo limite. O anfitrião pode já estar offline. A fechar dentro de 3 segundos...</translation>
    </message>
    <message>
        <source>Authentication with Sunshine failed. Verify host credentials and permissions.</source>
        <translation>Falha na autenticação com o Sunshine. Verifique as credenciais e as permissões do anfitrião.</translation>
    </message>
    <message>
        <source>Shutdown command accepted.</source>
        <translation>Comando de encerramento aceite.</translation>
    </message>
    <message>
        <source>Failed to initiate system shutdown.</source>
        <translation>Falha ao iniciar o encerramento do sistema.</translation>
    </message>
    <message>
        <source>The host&apos;s identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.</source>
        <translation>A identidade do anfitrião mudou: já não apresenta o certificado com que foi emparelhado. Emparelhe-o novamente com um PIN ou elimine-o.</translation>
    </message>
    <message>
        <source>No certificate is pinned for this host. Pair with it first.</source>
        <translation>Não há nenhum certificado fixado para este anfitrião. Emparelhe primeiro com ele.</translation>
    </message>
    <message>
        <source>Pairing cancelled</source>
        <translation>Emparelhamento cancelado</translation>
    </message>
    <message>
        <source>Missing audio capture device. Reinstalling GeForce Experience should resolve this error.</source>
        <translation>Falta o dispositivo de captura de áudio. Reinstalar o GeForce Experience deverá resolver este erro.</translation>
    </message>
    <message>
        <source>The host&apos;s reply is larger than %1 MiB.</source>
        <translation>A resposta do anfitrião excede %1 MiB.</translation>
    </message>
    <message>
        <source>The host answered with a redirect (HTTP %1), which is not followed.</source>
        <translation>O anfitrião respondeu com um redirecionamento (HTTP %1), que não é seguido.</translation>
    </message>
</context>
<context>
    <name>PairingOptionsDialog</name>
    <message>
        <source>Pair with %1</source>
        <translation>Emparelhar com %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Login and Connect</source>
        <translation>Iniciar sessão e ligar</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Pair using PIN (classic)</source>
        <translation>Emparelhar com PIN (clássico)</translation>
    </message>
    <message>
        <source>Start Pairing with PIN</source>
        <translation>Iniciar emparelhamento com PIN</translation>
    </message>
</context>
<context>
    <name>PcContextMenu</name>
    <message>
        <source>PC Status: %1</source>
        <translation>Estado do PC: %1</translation>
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
        <translation>Ligar PC de jogos</translation>
    </message>
    <message>
        <source>Shut Down PC</source>
        <translation>Encerrar PC</translation>
    </message>
    <message>
        <source>View All Apps</source>
        <translation>Ver todas as aplicações</translation>
    </message>
    <message>
        <source>Send File…</source>
        <translation>Enviar ficheiro…</translation>
    </message>
    <message>
        <source>Browse Host files…</source>
        <translation>Procurar ficheiros do anfitrião…</translation>
    </message>
    <message>
        <source>Display Setup…</source>
        <translation>Configuração de ecrã…</translation>
    </message>
    <message>
        <source>Test Network</source>
        <translation>Testar rede</translation>
    </message>
    <message>
        <source>Rename PC</source>
        <translation>Mudar nome do PC</translation>
    </message>
    <message>
        <source>Delete PC</source>
        <translation>Eliminar PC</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Ver detalhes</translation>
    </message>
    <message>
        <source>Manage Credentials</source>
        <translation>Gerir credenciais</translation>
    </message>
    <message>
        <source>Pair with Username/Password</source>
        <translation>Emparelhar com utilizador/palavra-passe</translation>
    </message>
    <message>
        <source>Hard Shutdown PC…</source>
        <translation>Forçar encerramento do PC…</translation>
    </message>
    <message>
        <source>Clear Saved Credentials</source>
        <translation>Limpar credenciais guardadas</translation>
    </message>
    <message>
        <source>Identity changed</source>
        <translation>Identidade alterada</translation>
    </message>
    <message>
        <source>Pair Again with PIN</source>
        <translation>Emparelhar novamente com PIN</translation>
    </message>
    <message>
        <source>Identity conflict</source>
        <translation>Conflito de identidade</translation>
    </message>
</context>
<context>
    <name>PcFileDropArea</name>
    <message>
        <source>Drop files or folders to upload</source>
        <translation>Largue ficheiros ou pastas para enviar</translation>
    </message>
</context>
<context>
    <name>PcView</name>
    <message>
        <source>Gaming PCs</source>
        <translation>PCs de jogos</translation>
    </message>
    <message>
        <source>The selected Host is no longer available.</source>
        <translation>O anfitrião selecionado já não está disponível.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>A versão do GeForce Experience em %1 não é suportada por esta versão do Corvantis Client. Tem de atualizar o Corvantis Client para transmitir a partir de %1.</translation>
    </message>
    <message>
        <source>Checking host status</source>
        <translation>A verificar o estado do anfitrião</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online and ready to stream</source>
        <translation>Online e pronto a transmitir</translation>
    </message>
    <message>
        <source>Online, pairing required</source>
        <translation>Online, emparelhamento necessário</translation>
    </message>
    <message>
        <source>Gaming PC</source>
        <translation>PC de jogos</translation>
    </message>
    <message>
        <source>Unable to connect to the specified PC.</source>
        <translation>Não foi possível ligar ao PC indicado.</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>A ligação à Internet deste PC está a bloquear o Corvantis Client. A transmissão pela Internet pode não funcionar nesta rede.</translation>
    </message>
    <message>
        <source>Click the Help button for possible solutions.</source>
        <translation>Clique no botão Ajuda para ver possíveis soluções.</translation>
    </message>
    <message>
        <source>Searching for compatible hosts on your local network...</source>
        <translation>A procurar anfitriões compatíveis na rede local...</translation>
    </message>
    <message>
        <source>To connect to your Gaming PC, click the &apos;+&apos; symbol at the top.</source>
        <translation>Para ligar ao seu PC de jogos, clique no símbolo «+» no topo.</translation>
    </message>
    <message>
        <source>Please enter %1 on your host PC. This dialog will close when pairing is completed.</source>
        <translation>Introduza %1 no PC anfitrião. Esta caixa de diálogo fecha-se quando o emparelhamento terminar.</translation>
    </message>
    <message>
        <source>If your host PC is running Corvantis, navigate to the Corvantis web UI to enter the PIN.</source>
        <translation>Se o PC anfitrião estiver a executar o Corvantis, abra a interface web do Corvantis para introduzir o PIN.</translation>
    </message>
    <message>
        <source>Simulated error</source>
        <translation>Erro simulado</translation>
    </message>
    <message>
        <source>The applications of %1 could not be opened. Try again; if it keeps failing, restart Corvantis Client.</source>
        <translation>Não foi possível abrir as aplicações de %1. Tente novamente; se continuar a falhar, reinicie o Corvantis Client.</translation>
    </message>
    <message>
        <source>No Gaming PC answered at %1.</source>
        <translation>Nenhum PC de jogos respondeu em %1.</translation>
    </message>
    <message>
        <source>%1 is no longer paired with this computer. Pair it again to open its applications.</source>
        <translation>%1 já não está emparelhado com este computador. Emparelhe-o novamente para abrir as suas aplicações.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. Check that it is turned on and connected to the network, then open it again.</source>
        <translation>A ligação a %1 foi perdida. Verifique se está ligado e com ligação à rede e abra-o novamente.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>A ligar a %1…</translation>
    </message>
    <message>
        <source>Answers as another PC of your list</source>
        <translation>Responde como outro PC da sua lista</translation>
    </message>
    <message>
        <source>%1 is the address of %2, which no longer presents the certificate it was paired with. If %2 was reinstalled, pair it again with a PIN on its card. If another PC now has this address, delete the card of %2 and add the address again.</source>
        <translation>%1 é o endereço de %2, que já não apresenta o certificado com que foi emparelhado. Se %2 foi reinstalado, emparelhe-o novamente com um PIN no respetivo cartão. Se outro PC tem agora este endereço, elimine o cartão de %2 e adicione o endereço novamente.</translation>
    </message>
    <message>
        <source>No longer answers with its certificate</source>
        <translation>Já não responde com o seu certificado</translation>
    </message>
</context>
<context>
    <name>PendingPairingTask</name>
    <message>
        <source>Pairing failed: Invalid username or password. Please check your credentials and try again.</source>
        <translation>Falha no emparelhamento: nome de utilizador ou palavra-passe inválidos. Verifique as credenciais e tente novamente.</translation>
    </message>
    <message>
        <source>Pairing failed (HTTP %1). Please try again.</source>
        <translation>Falha no emparelhamento (HTTP %1). Tente novamente.</translation>
    </message>
    <message>
        <source>GeForce Experience returned error: %1</source>
        <translation>O GeForce Experience devolveu um erro: %1</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again once the host is ready.</source>
        <translation>Falha no emparelhamento. Tente novamente quando o anfitrião estiver pronto.</translation>
    </message>
    <message>
        <source>This Sunshine host does not support username/password authentication. Please enable &apos;AuthMethod = SQLITE&apos; in the host&apos;s Sunshine configuration, or use manual pairing.</source>
        <translation>Este anfitrião Sunshine não suporta autenticação por nome de utilizador/palavra-passe. Ative «AuthMethod = SQLITE» na configuração Sunshine do anfitrião ou use o emparelhamento manual.</translation>
    </message>
    <message>
        <source>Pairing failed: Could not reach the host. Please check the network connection and try again.</source>
        <translation>Falha no emparelhamento: não foi possível contactar o anfitrião. Verifique a ligação de rede e tente novamente.</translation>
    </message>
    <message>
        <source>Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.</source>
        <translation>Falha no emparelhamento: o Sunshine ainda está a arrancar. Aguarde alguns segundos e tente novamente.</translation>
    </message>
    <message>
        <source> (Error %1)</source>
        <translation> (Erro %1)</translation>
    </message>
    <message>
        <source>The PIN from the PC didn&apos;t match. Please try again.</source>
        <translation>O PIN do PC não corresponde. Tente novamente.</translation>
    </message>
    <message>
        <source>You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again.</source>
        <translation>Não é possível emparelhar enquanto uma sessão anterior ainda estiver a decorrer no PC anfitrião. Saia dos jogos em execução ou reinicie o PC anfitrião e tente novamente.</translation>
    </message>
    <message>
        <source>Pairing failed. Please try again.</source>
        <translation>Falha no emparelhamento. Tente novamente.</translation>
    </message>
    <message>
        <source>Another pairing attempt is already in progress.</source>
        <translation>Já está em curso outra tentativa de emparelhamento.</translation>
    </message>
</context>
<context>
    <name>PendingQuitTask</name>
    <message>
        <source>The running app has changed. Review the app list before trying again.</source>
        <translation>A aplicação em execução mudou. Reveja a lista de aplicações antes de tentar novamente.</translation>
    </message>
    <message>
        <source>The running game wasn&apos;t started by this PC. You must quit the game on the host PC manually or use the device that originally started the game.</source>
        <translation>O jogo em execução não foi iniciado por este PC. Tem de sair do jogo manualmente no PC anfitrião ou usar o dispositivo que o iniciou.</translation>
    </message>
    <message>
        <source>Failed to quit the running app. Please try again.</source>
        <translation>Falha ao fechar a aplicação em execução. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>PortalFileChooser</name>
    <message>
        <source>File picker is not available.</source>
        <translation>O seletor de ficheiros não está disponível.</translation>
    </message>
    <message>
        <source>File picker failed: the parent window is unavailable.</source>
        <translation>Falha no seletor de ficheiros: a janela principal está indisponível.</translation>
    </message>
    <message>
        <source>File picker failed: unable to listen for portal response.</source>
        <translation>Falha no seletor de ficheiros: não é possível escutar a resposta do portal.</translation>
    </message>
    <message>
        <source>File picker failed: %1</source>
        <translation>Falha no seletor de ficheiros: %1</translation>
    </message>
    <message>
        <source>File picker failed: invalid portal response.</source>
        <translation>Falha no seletor de ficheiros: resposta do portal inválida.</translation>
    </message>
    <message>
        <source>The desktop file picker could not complete the request.</source>
        <translation>O seletor de ficheiros do ambiente de trabalho não conseguiu concluir o pedido.</translation>
    </message>
    <message>
        <source>The desktop file picker returned too many files.</source>
        <translation>O seletor de ficheiros do ambiente de trabalho devolveu demasiados ficheiros.</translation>
    </message>
    <message>
        <source>File picker failed: no file selected.</source>
        <translation>Falha no seletor de ficheiros: nenhum ficheiro selecionado.</translation>
    </message>
    <message>
        <source>The desktop file picker returned a non-local file. Choose a local file or a mounted folder.</source>
        <translation>O seletor de ficheiros do ambiente de trabalho devolveu um ficheiro não local. Escolha um ficheiro local ou uma pasta montada.</translation>
    </message>
    <message>
        <source>The desktop file picker returned an invalid local path.</source>
        <translation>O seletor de ficheiros do ambiente de trabalho devolveu um caminho local inválido.</translation>
    </message>
    <message>
        <source>Invalid dropped-file portal token.</source>
        <translation>Token do portal de ficheiros largados inválido.</translation>
    </message>
    <message>
        <source>Cannot access dropped files: %1</source>
        <translation>Não é possível aceder aos ficheiros largados: %1</translation>
    </message>
    <message>
        <source>Invalid dropped-file list.</source>
        <translation>Lista de ficheiros largados inválida.</translation>
    </message>
    <message>
        <source>Portal returned a non-local file path.</source>
        <translation>O portal devolveu um caminho de ficheiro não local.</translation>
    </message>
</context>
<context>
    <name>PowerOnManager</name>
    <message>
        <source>Wait for the hard-shutdown request to finish before starting a PC.</source>
        <translation>Aguarde que o pedido de encerramento forçado termine antes de ligar um PC.</translation>
    </message>
</context>
<context>
    <name>PowerOnProgressDialog</name>
    <message>
        <source>Starting… 5m 30s remaining</source>
        <translation>A iniciar… faltam 5 min 30 s</translation>
    </message>
    <message>
        <source>Starting… %1m %2s remaining</source>
        <translation>A iniciar… faltam %1 min %2 s</translation>
    </message>
    <message>
        <source>Power On Request Accepted</source>
        <translation>Pedido de ligação aceite</translation>
    </message>
    <message>
        <source>Automatic Pairing Account</source>
        <translation>Conta de emparelhamento automático</translation>
    </message>
    <message>
        <source>API Username</source>
        <translation>Nome de utilizador da API</translation>
    </message>
    <message>
        <source>API Password</source>
        <translation>Palavra-passe da API</translation>
    </message>
    <message>
        <source>Corvantis Credentials</source>
        <translation>Credenciais Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Username</source>
        <translation>Nome de utilizador Corvantis</translation>
    </message>
    <message>
        <source>Corvantis Password</source>
        <translation>Palavra-passe Corvantis</translation>
    </message>
    <message>
        <source>Retry Corvantis Login</source>
        <translation>Repetir início de sessão Corvantis</translation>
    </message>
</context>
<context>
    <name>PowerOnPrompts</name>
    <message>
        <source>Credentials could not be saved. This login can continue, but you will need to enter them again after restarting the Client.</source>
        <translation>Não foi possível guardar as credenciais. Este início de sessão pode continuar, mas terá de as introduzir novamente depois de reiniciar o cliente.</translation>
    </message>
</context>
<context>
    <name>PowerOnSettingsGroup</name>
    <message>
        <source>Remote Power-On (API)</source>
        <translation>Ligação remota (API)</translation>
    </message>
    <message>
        <source>Enable Remote Power-On</source>
        <translation>Ativar ligação remota</translation>
    </message>
    <message>
        <source>Auto-open apps after automatic pairing</source>
        <translation>Abrir aplicações após o emparelhamento automático</translation>
    </message>
    <message>
        <source>Starting a saved Gaming PC shows a Ready to connect notification, so Web Games are not interrupted.</source>
        <translation>Ligar um PC de jogos guardado mostra uma notificação «Pronto a ligar», para que os jogos web não sejam interrompidos.</translation>
    </message>
    <message>
        <source>Log Remote Power-On diagnostics (redacted)</source>
        <translation>Registar diagnósticos da ligação remota (ocultados)</translation>
    </message>
    <message>
        <source>Per-host settings (VM ID, mode, baremetal) are configured automatically by your service or advanced tools.</source>
        <translation>As definições por anfitrião (ID da VM, modo, bare metal) são configuradas automaticamente pelo seu serviço ou por ferramentas avançadas.</translation>
    </message>
    <message>
        <source>Show daily usage overlay by default</source>
        <translation>Mostrar por predefinição a sobreposição de utilização diária</translation>
    </message>
    <message>
        <source>Display the remaining time in your Corvantis daily allocation automatically whenever a stream starts.</source>
        <translation>Mostra automaticamente o tempo restante da sua quota diária Corvantis sempre que uma transmissão começa.</translation>
    </message>
    <message>
        <source>You can still toggle it at any time with Ctrl+Alt+Shift+Y.</source>
        <translation>Pode ainda mostrá-la ou ocultá-la a qualquer momento com Ctrl+Alt+Shift+Y.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compressed camera capture stopped. Retry uses the decoded capture path.</source>
        <translation>A captura comprimida da câmara parou. Tentar novamente usa a captura descodificada.</translation>
    </message>
    <message>
        <source>Invalid Host camera acknowledgement.</source>
        <translation>Confirmação da câmara do anfitrião inválida.</translation>
    </message>
    <message>
        <source>Camera upload failed. Check the Linux Host camera setup and connection.</source>
        <translation>Falha no envio da câmara. Verifique a configuração da câmara do Linux Host e a ligação.</translation>
    </message>
    <message>
        <source>The Host camera is in use by another session.</source>
        <translation>A câmara do anfitrião está a ser usada por outra sessão.</translation>
    </message>
    <message>
        <source>Host camera unavailable. Check v4l2loopback, permissions, and close any app holding the old camera format.</source>
        <translation>Câmara do anfitrião indisponível. Verifique o v4l2loopback e as permissões, e feche qualquer aplicação que esteja a usar o formato de câmara antigo.</translation>
    </message>
    <message>
        <source>Camera upload capacity exceeded.</source>
        <translation>Capacidade de envio da câmara excedida.</translation>
    </message>
    <message>
        <source>Camera upload failed.</source>
        <translation>Falha no envio da câmara.</translation>
    </message>
    <message>
        <source>Hardware camera frame preparation failed.</source>
        <translation>Falha na preparação de fotogramas da câmara por hardware.</translation>
    </message>
    <message>
        <source>Hardware camera upload failed.</source>
        <translation>Falha no envio da câmara por hardware.</translation>
    </message>
    <message>
        <source>Hardware camera encoding failed.</source>
        <translation>Falha na codificação de hardware da câmara.</translation>
    </message>
    <message>
        <source>Invalid hardware camera output.</source>
        <translation>Saída da câmara por hardware inválida.</translation>
    </message>
    <message>
        <source>Invalid hardware camera configuration.</source>
        <translation>Configuração da câmara por hardware inválida.</translation>
    </message>
    <message>
        <source>Invalid hardware camera parameter sets.</source>
        <translation>Conjuntos de parâmetros da câmara por hardware inválidos.</translation>
    </message>
    <message>
        <source>Hardware encoder did not provide a supported Annex-B camera stream.</source>
        <translation>O codificador de hardware não forneceu um fluxo de câmara Annex-B suportado.</translation>
    </message>
    <message>
        <source>Hardware camera output exceeded its bounded queue.</source>
        <translation>A saída da câmara por hardware excedeu a respetiva fila limitada.</translation>
    </message>
    <message>
        <source>Clipboard transfer did not complete. No paste was sent; retry when the Host is ready.</source>
        <translation>A transferência da área de transferência não foi concluída. Nada foi colado; tente novamente quando o anfitrião estiver pronto.</translation>
    </message>
    <message>
        <source>The Host rejected this clipboard transfer. No paste was sent.</source>
        <translation>O anfitrião rejeitou esta transferência da área de transferência. Nada foi colado.</translation>
    </message>
    <message>
        <source>The Host desktop clipboard is unavailable. Check the desktop session and try again.</source>
        <translation>A área de transferência do ambiente de trabalho do anfitrião está indisponível. Verifique a sessão e tente novamente.</translation>
    </message>
    <message>
        <source>Native clipboard access is unavailable in this Host session. Legacy text input can be selected in Input Settings.</source>
        <translation>O acesso nativo à área de transferência está indisponível nesta sessão do anfitrião. A introdução de texto legada pode ser selecionada nas definições de entrada.</translation>
    </message>
    <message>
        <source>Clipboard transfer cancelled.</source>
        <translation>Transferência da área de transferência cancelada.</translation>
    </message>
    <message>
        <source>Clipboard transfer requires a paired, secure Host connection.</source>
        <translation>A transferência da área de transferência requer uma ligação segura a um anfitrião emparelhado.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB.</source>
        <translation>O texto da área de transferência é inválido ou excede 1 MiB.</translation>
    </message>
    <message>
        <source>The Host&apos;s clipboard acknowledgement was invalid. No paste was sent.</source>
        <translation>A confirmação da área de transferência do anfitrião é inválida. Nada foi colado.</translation>
    </message>
    <message>
        <source>Clipboard transfer failed. No paste was sent.</source>
        <translation>Falha na transferência da área de transferência. Nada foi colado.</translation>
    </message>
    <message>
        <source>The local clipboard has no text. Use Send File to transfer files.</source>
        <translation>A área de transferência local não tem texto. Use Enviar ficheiro para transferir ficheiros.</translation>
    </message>
    <message>
        <source>Stored Corvantis API credentials are required to load daily allowances.</source>
        <translation>São necessárias credenciais da API Corvantis guardadas para carregar as quotas diárias.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: Corvantis account did not return a VM identifier.</source>
        <translation>Falha ao atualizar as quotas: a conta Corvantis não devolveu um identificador de VM.</translation>
    </message>
    <message>
        <source>Failed to refresh allowances: %1</source>
        <translation>Falha ao atualizar as quotas: %1</translation>
    </message>
    <message>
        <source>Clipboard transfer could not start. No paste was sent; try again.</source>
        <translation>Não foi possível iniciar a transferência da área de transferência. Nada foi colado; tente novamente.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>A fechar %1...</translation>
    </message>
</context>
<context>
    <name>RemoteFilesDialog</name>
    <message>
        <source>Host files</source>
        <translation>Ficheiros do anfitrião</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Acima</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Save in:</source>
        <translation>Guardar em:</translation>
    </message>
    <message>
        <source>Existing local destination folder</source>
        <translation>Pasta de destino local existente</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Choose download destination</source>
        <translation>Escolher destino do download</translation>
    </message>
    <message>
        <source>Local conflicts:</source>
        <translation>Conflitos locais:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Manter ambos</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Ignorar existentes</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Substituir existentes</translation>
    </message>
    <message>
        <source>Only the Host-configured download area is shown. Alt+L edits the local destination; Alt+D downloads the selected entry.</source>
        <translation>Só é mostrada a área de download configurada pelo anfitrião. Alt+L edita o destino local; Alt+D descarrega a entrada selecionada.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarregar</translation>
    </message>
</context>
<context>
    <name>RemotePowerApi</name>
    <message>
        <source>Too many failed login attempts. Please wait 24 hours before trying again.</source>
        <translation>Demasiadas tentativas de início de sessão falhadas. Aguarde 24 horas antes de tentar novamente.</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <translation>Credenciais inválidas</translation>
    </message>
    <message>
        <source>Rate limited. Please try again later.</source>
        <translation>Demasiados pedidos. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>O pedido excedeu o tempo limite</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Falha na autenticação</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP %1)</source>
        <translation>Falha na autenticação (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>RemotePowerOnDialog</name>
    <message>
        <source>Remote Power-On</source>
        <translation>Ligação remota</translation>
    </message>
    <message>
        <source>Enter your account to power on this Gaming PC</source>
        <translation>Introduza a sua conta para ligar este PC de jogos</translation>
    </message>
    <message>
        <source>Username or Identifier</source>
        <translation>Nome de utilizador ou identificador</translation>
    </message>
    <message>
        <source>Password or Secret Token</source>
        <translation>Palavra-passe ou token secreto</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Guardar credenciais para a próxima vez</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>Ligar</translation>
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
        <translation>Introduza o novo nome deste PC:</translation>
    </message>
</context>
<context>
    <name>SendFilesDialog</name>
    <message>
        <source>Please choose at least one file.</source>
        <translation>Escolha pelo menos um ficheiro.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose local files or folders to upload to %1:</source>
        <translation>Escolha ficheiros ou pastas locais para enviar para %1:</translation>
    </message>
    <message>
        <source>Clear selected files</source>
        <translation>Limpar ficheiros selecionados</translation>
    </message>
    <message>
        <source>/path/to/file (one per line)</source>
        <translation>/caminho/para/ficheiro (um por linha)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Select Files to Upload</source>
        <translation>Selecionar ficheiros para enviar</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Pasta…</translation>
    </message>
    <message>
        <source>Select Folder to Upload</source>
        <translation>Selecionar pasta para enviar</translation>
    </message>
    <message>
        <source>Choose files or folders, or drop them on a paired PC. Folders keep their structure. Ctrl+Enter uploads.</source>
        <translation>Escolha ficheiros ou pastas, ou largue-os num PC emparelhado. As pastas mantêm a estrutura. Ctrl+Enter inicia o envio.</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Selecionar ficheiros</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Acima</translation>
    </message>
    <message>
        <source>Add This Folder</source>
        <translation>Adicionar esta pasta</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Adicionar selecionados</translation>
    </message>
    <message>
        <source>Selected: 1 file</source>
        <translation>Selecionado: 1 ficheiro</translation>
    </message>
    <message>
        <source>Selected: %1 files</source>
        <translation>Selecionados: %1 ficheiros</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Using software decoding due to your selection to force AV1 without GPU support. This may cause poor streaming performance.</source>
        <translation>A usar descodificação por software porque forçou AV1 sem suporte da GPU. O desempenho da transmissão pode ser fraco.</translation>
    </message>
    <message>
        <source>Your host software or GPU doesn&apos;t support encoding AV1.</source>
        <translation>O software ou a GPU do anfitrião não suporta a codificação AV1.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HEVC without GPU support. This may cause poor streaming performance.</source>
        <translation>A usar descodificação por software porque forçou HEVC sem suporte da GPU. O desempenho da transmissão pode ser fraco.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support encoding HEVC.</source>
        <translation>O PC anfitrião não suporta a codificação HEVC.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force H.264 without GPU support. This may cause poor streaming performance.</source>
        <translation>A usar descodificação por software porque forçou H.264 sem suporte da GPU. O desempenho da transmissão pode ser fraco.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same video codecs. This may cause poor streaming performance.</source>
        <translation>O PC anfitrião e o PC cliente não suportam os mesmos codecs de vídeo. O desempenho da transmissão pode ser fraco.</translation>
    </message>
    <message>
        <source>Your client GPU doesn&apos;t support H.264 decoding. This may cause poor streaming performance.</source>
        <translation>A GPU do cliente não suporta a descodificação H.264. O desempenho da transmissão pode ser fraco.</translation>
    </message>
    <message>
        <source>HDR is not supported using the H.264 codec.</source>
        <translation>O HDR não é suportado com o codec H.264.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support 10-bit HEVC or AV1 decoding for HDR streaming.</source>
        <translation>A GPU deste PC não suporta a descodificação HEVC ou AV1 de 10 bits para transmissão HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support HDR streaming.</source>
        <translation>O PC anfitrião não suporta a transmissão HDR.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force HDR without GPU support. This may cause poor streaming performance.</source>
        <translation>A usar descodificação por software porque forçou o HDR sem suporte da GPU. O desempenho da transmissão pode ser fraco.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support AV1 Main10 decoding for HDR streaming.</source>
        <translation>A GPU deste PC não suporta a descodificação AV1 Main10 para transmissão HDR.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support HEVC Main10 decoding for HDR streaming.</source>
        <translation>A GPU deste PC não suporta a descodificação HEVC Main10 para transmissão HDR.</translation>
    </message>
    <message>
        <source>Your host PC and client PC don&apos;t support the same HDR video codecs.</source>
        <translation>O PC anfitrião e o PC cliente não suportam os mesmos codecs de vídeo HDR.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming.</source>
        <translation>O PC anfitrião não suporta a transmissão YUV 4:4:4.</translation>
    </message>
    <message>
        <source>Your host PC doesn&apos;t support YUV 4:4:4 streaming for selected video codec.</source>
        <translation>O PC anfitrião não suporta a transmissão YUV 4:4:4 com o codec de vídeo selecionado.</translation>
    </message>
    <message>
        <source>Using software decoding due to your selection to force YUV 4:4:4 without GPU support. This may cause poor streaming performance.</source>
        <translation>A usar descodificação por software porque forçou YUV 4:4:4 sem suporte da GPU. O desempenho da transmissão pode ser fraco.</translation>
    </message>
    <message>
        <source>This PC&apos;s GPU doesn&apos;t support YUV 4:4:4 decoding for selected video codec.</source>
        <translation>A GPU deste PC não suporta a descodificação YUV 4:4:4 com o codec de vídeo selecionado.</translation>
    </message>
    <message>
        <source>Your selected surround sound setting is not supported by the current audio device.</source>
        <translation>A definição de som surround selecionada não é suportada pelo dispositivo de áudio atual.</translation>
    </message>
    <message>
        <source>Failed to open audio device. Audio will be unavailable during this session.</source>
        <translation>Falha ao abrir o dispositivo de áudio. O áudio estará indisponível durante esta sessão.</translation>
    </message>
    <message>
        <source>The version of GeForce Experience on %1 is not supported by this build of Corvantis Client. You must update Corvantis Client to stream from %1.</source>
        <translation>A versão do GeForce Experience em %1 não é suportada por esta versão do Corvantis Client. Tem de atualizar o Corvantis Client para transmitir a partir de %1.</translation>
    </message>
    <message>
        <source>Your selection to enable remote desktop mouse mode may cause problems in games.</source>
        <translation>Ativar o modo de rato para ambiente de trabalho remoto pode causar problemas nos jogos.</translation>
    </message>
    <message>
        <source>Your settings selection to force software decoding may cause poor streaming performance.</source>
        <translation>Forçar a descodificação por software nas definições pode prejudicar o desempenho da transmissão.</translation>
    </message>
    <message>
        <source>GeForce Experience 3.0 or higher is required for 4K streaming.</source>
        <translation>É necessário o GeForce Experience 3.0 ou superior para transmitir em 4K.</translation>
    </message>
    <message>
        <source>An attached gamepad has no mapping and won&apos;t be usable. Visit the Help page to resolve this.</source>
        <translation>Um comando ligado não tem mapeamento e não poderá ser usado. Visite a página de Ajuda para resolver isto.</translation>
    </message>
    <message>
        <source>Your host PC&apos;s GPU doesn&apos;t support streaming video resolutions over 4K.</source>
        <translation>A GPU do PC anfitrião não suporta transmitir vídeo em resoluções superiores a 4K.</translation>
    </message>
    <message>
        <source>Video resolutions over 4K are not supported by the H.264 codec.</source>
        <translation>Resoluções de vídeo superiores a 4K não são suportadas pelo codec H.264.</translation>
    </message>
    <message>
        <source>Your codec selection and force hardware decoding setting are not compatible. This PC&apos;s GPU lacks support for decoding your chosen codec.</source>
        <translation>O codec selecionado e a descodificação por hardware forçada não são compatíveis. A GPU deste PC não suporta a descodificação do codec escolhido.</translation>
    </message>
    <message>
        <source>Your selection to force hardware decoding cannot be satisfied due to missing hardware decoding support on this PC&apos;s GPU.</source>
        <translation>Não é possível forçar a descodificação por hardware porque a GPU deste PC não a suporta.</translation>
    </message>
    <message>
        <source>The selected local monitor changed or is unavailable. Start again on the monitor you want to use.</source>
        <translation>O monitor local selecionado mudou ou está indisponível. Comece novamente no monitor que pretende usar.</translation>
    </message>
    <message>
        <source>No video received from host.</source>
        <translation>Não foi recebido vídeo do anfitrião.</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Verifique as regras da firewall e do reencaminhamento de portas para: %1</translation>
    </message>
    <message>
        <source>Your network connection isn&apos;t performing well. Reduce your video bitrate setting or try a faster connection.</source>
        <translation>A sua ligação de rede não está a ter um bom desempenho. Reduza a taxa de bits do vídeo ou use uma ligação mais rápida.</translation>
    </message>
    <message>
        <source>Something went wrong on your host PC when starting the stream.</source>
        <translation>Ocorreu um problema no PC anfitrião ao iniciar a transmissão.</translation>
    </message>
    <message>
        <source>Make sure you don&apos;t have any DRM-protected content open on your host PC. You can also try restarting your host PC.</source>
        <translation>Certifique-se de que não tem conteúdo protegido por DRM aberto no PC anfitrião. Também pode tentar reiniciar o PC anfitrião.</translation>
    </message>
    <message>
        <source>The host PC reported a fatal video encoding error.</source>
        <translation>O PC anfitrião comunicou um erro fatal de codificação de vídeo.</translation>
    </message>
    <message>
        <source>Try disabling HDR mode, changing the streaming resolution, or changing your host PC&apos;s display resolution.</source>
        <translation>Experimente desativar o modo HDR, alterar a resolução da transmissão ou a resolução do ecrã do PC anfitrião.</translation>
    </message>
    <message>
        <source>Connection terminated</source>
        <translation>Ligação terminada</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Código de erro: %1</translation>
    </message>
    <message>
        <source>Slow connection to PC
Reduce your bitrate</source>
        <translation>Ligação lenta ao PC
Reduza a taxa de bits</translation>
    </message>
    <message>
        <source>Poor connection to PC</source>
        <translation>Ligação fraca ao PC</translation>
    </message>
    <message>
        <source>The local monitor changed during startup. Start the stream again on your chosen monitor.</source>
        <translation>O monitor local mudou durante o arranque. Inicie novamente a transmissão no monitor escolhido.</translation>
    </message>
    <message>
        <source>Waiting for the VM to finish booting (attempt %1)</source>
        <translation>A aguardar que a VM termine o arranque (tentativa %1)</translation>
    </message>
    <message>
        <source>The VM is running, but the streaming service (Corvantis Host) inside it is not responding. Open the VM console and make sure Corvantis Host is installed and running in the guest, then try again.</source>
        <translation>A VM está em execução, mas o serviço de streaming (Corvantis Host) dentro dela não responde. Abra a consola da VM, confirme que o Corvantis Host está instalado e em execução no convidado e tente novamente.</translation>
    </message>
    <message>
        <source>Host returned error: %1</source>
        <translation>O anfitrião devolveu um erro: %1</translation>
    </message>
    <message>
        <source>Unable to initialize video decoder. Please check your streaming settings and try again.</source>
        <translation>Não foi possível inicializar o descodificador de vídeo. Verifique as definições de transmissão e tente novamente.</translation>
    </message>
    <message>
        <source>Vulkan failed and no compatible HDR renderer is available. Reconnect with a supported video format.</source>
        <translation>O Vulkan falhou e não há nenhum renderizador HDR compatível disponível. Volte a ligar com um formato de vídeo suportado.</translation>
    </message>
    <message>
        <source>The decoder window opened on a different monitor. Retry display setup on your chosen monitor.</source>
        <translation>A janela do descodificador abriu noutro monitor. Repita a configuração de ecrã no monitor escolhido.</translation>
    </message>
    <message>
        <source>Gamepad mouse mode active
Long press Start to deactivate</source>
        <translation>Modo de rato do comando ativo
Mantenha Start premido para desativar</translation>
    </message>
    <message>
        <source>The selected monitor or its native mode changed. Retry display setup on the monitor you want to use.</source>
        <translation>O monitor selecionado ou o respetivo modo nativo mudou. Repita a configuração de ecrã no monitor que pretende usar.</translation>
    </message>
    <message>
        <source>The local monitor changed before the streaming window opened. Start again on your chosen monitor.</source>
        <translation>O monitor local mudou antes de a janela de transmissão abrir. Comece novamente no monitor escolhido.</translation>
    </message>
    <message>
        <source>The selected monitor changed while the streaming window was being created. Retry on your chosen monitor.</source>
        <translation>O monitor selecionado mudou enquanto a janela de transmissão estava a ser criada. Tente novamente no monitor escolhido.</translation>
    </message>
    <message>
        <source>Unable to open fullscreen on the selected monitor: %1</source>
        <translation>Não é possível abrir em ecrã inteiro no monitor selecionado: %1</translation>
    </message>
    <message>
        <source>The window manager placed the stream on a different monitor. Retry on the chosen monitor; on Wayland, use fullscreen or a compositor window-placement rule.</source>
        <translation>O gestor de janelas colocou a transmissão noutro monitor. Tente novamente no monitor escolhido; no Wayland, use ecrã inteiro ou uma regra de posicionamento de janelas do compositor.</translation>
    </message>
    <message>
        <source>Mic muted</source>
        <translation>Micro silenciado</translation>
    </message>
    <message>
        <source>Native clipboard negotiation failed. Reconnect before trying again.</source>
        <translation>A negociação da área de transferência nativa falhou. Volte a ligar antes de tentar novamente.</translation>
    </message>
    <message>
        <source>Clipboard text is invalid or exceeds 1 MiB. Use Send File for larger content.</source>
        <translation>O texto da área de transferência é inválido ou excede 1 MiB. Use Enviar ficheiro para conteúdos maiores.</translation>
    </message>
    <message>
        <source>Sending clipboard to the Host…</source>
        <translation>A enviar a área de transferência para o anfitrião…</translation>
    </message>
    <message>
        <source>A clipboard transfer is already in progress.</source>
        <translation>Já está em curso uma transferência da área de transferência.</translation>
    </message>
    <message>
        <source>Camera ON - Ctrl+Alt+Shift+B: off</source>
        <translation>Câmara LIGADA - Ctrl+Alt+Shift+B: desligar</translation>
    </message>
    <message>
        <source>Host clipboard is ready. Automatic paste was cancelled after input or focus changed; use the application&apos;s Paste action.</source>
        <translation>A área de transferência do anfitrião está pronta. A colagem automática foi cancelada após uma entrada ou mudança de foco; use a ação Colar da aplicação.</translation>
    </message>
    <message>
        <source>Host clipboard ready.</source>
        <translation>Área de transferência do anfitrião pronta.</translation>
    </message>
    <message>
        <source>Host clipboard is ready, but paste keys could not be sent. Use the application&apos;s Paste action.</source>
        <translation>A área de transferência do anfitrião está pronta, mas não foi possível enviar as teclas de colar. Use a ação Colar da aplicação.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Corvantis Client cannot open its window: no X11 or Wayland session and no DRM display device was found. Start it in a desktop session, or use one of the command-line actions that need no window (see --help).</source>
        <translation>O Corvantis Client não consegue abrir a janela: não foi encontrada nenhuma sessão X11 ou Wayland nem nenhum dispositivo de ecrã DRM. Inicie-o numa sessão de ambiente de trabalho ou use uma das ações de linha de comandos que não precisam de janela (consulte --help).</translation>
    </message>
</context>
<context>
    <name>StreamSegue</name>
    <message>
        <source>Resuming %1...</source>
        <translation>A retomar %1...</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>A iniciar %1...</translation>
    </message>
    <message>
        <source>Starting %1 failed: Error %2</source>
        <translation>Falha ao iniciar %1: erro %2</translation>
    </message>
    <message>
        <source>Check your firewall and port forwarding rules for port(s): %1</source>
        <translation>Verifique as regras da firewall e do reencaminhamento de portas para: %1</translation>
    </message>
    <message>
        <source>This PC&apos;s Internet connection is blocking Corvantis Client. Streaming over the Internet may not work while connected to this network.</source>
        <translation>A ligação à Internet deste PC está a bloquear o Corvantis Client. A transmissão pela Internet pode não funcionar nesta rede.</translation>
    </message>
    <message>
        <source>Tip:</source>
        <translation>Sugestão:</translation>
    </message>
    <message>
        <source>Press %1 to disconnect your session</source>
        <translation>Prima %1 para desligar a sessão</translation>
    </message>
    <message>
        <source>The client screen changed during setup. Start the stream again to match the new screen.</source>
        <translation>O ecrã do cliente mudou durante a configuração. Inicie novamente a transmissão para a ajustar ao novo ecrã.</translation>
    </message>
</context>
<context>
    <name>StreamingPreferences</name>
    <message>
        <source>Start a stream with joystick/wheel forwarding enabled to collect device diagnostics.</source>
        <translation>Inicie uma transmissão com o encaminhamento de joystick/volante ativado para recolher diagnósticos dos dispositivos.</translation>
    </message>
    <message>
        <source>Documents folder is unavailable.</source>
        <translation>A pasta Documentos não está disponível.</translation>
    </message>
    <message>
        <source>Unable to create diagnostics report.</source>
        <translation>Não foi possível criar o relatório de diagnóstico.</translation>
    </message>
    <message>
        <source>Unable to finish diagnostics report.</source>
        <translation>Não foi possível concluir o relatório de diagnóstico.</translation>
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
        <translation>Credenciais Sunshine – %1</translation>
    </message>
    <message>
        <source>Sunshine Credentials</source>
        <translation>Credenciais Sunshine</translation>
    </message>
    <message>
        <source>Enter the Sunshine web UI credentials for this host</source>
        <translation>Introduza as credenciais da interface web do Sunshine para este anfitrião</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Save credentials for next time</source>
        <translation>Guardar credenciais para a próxima vez</translation>
    </message>
    <message>
        <source>Save &amp; Retry</source>
        <translation>Guardar e tentar novamente</translation>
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
        <translation>Ecrã %1</translation>
    </message>
</context>
<context>
    <name>TransfersDialog</name>
    <message>
        <source>File transfers</source>
        <translation>Transferências de ficheiros</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Em fila</translation>
    </message>
    <message>
        <source>Planning folder</source>
        <translation>A planear pasta</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>A preparar</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>A enviar</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>A receber</translation>
    </message>
    <message>
        <source>Saving / verifying</source>
        <translation>A guardar / verificar</translation>
    </message>
    <message>
        <source>Canceling</source>
        <translation>A cancelar</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Interrupted — resumable</source>
        <translation>Interrompida — pode ser retomada</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhada</translation>
    </message>
    <message>
        <source>Completion unconfirmed</source>
        <translation>Conclusão não confirmada</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluída</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>A aguardar revisão</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorada</translation>
    </message>
    <message>
        <source>about %1 s remaining</source>
        <translation>faltam cerca de %1 s</translation>
    </message>
    <message>
        <source>%1 transfers pending. Closing this panel keeps them running.</source>
        <translation>%1 transferências pendentes. Fechar este painel não as interrompe.</translation>
    </message>
    <message>
        <source>%1 transfers can be resumed. Check each transfer’s message and restore file or folder access if needed; Host retention limits apply.</source>
        <translation>É possível retomar %1 transferências. Verifique a mensagem de cada transferência e restaure o acesso ao ficheiro ou pasta, se necessário; aplicam-se os limites de retenção do anfitrião.</translation>
    </message>
    <message>
        <source>Transfers and results are saved across Client restarts until you clear them.</source>
        <translation>As transferências e os resultados são mantidos entre reinícios do cliente até os limpar.</translation>
    </message>
    <message>
        <source>Upload conflicts:</source>
        <translation>Conflitos de envio:</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Manter ambos</translation>
    </message>
    <message>
        <source>Skip existing</source>
        <translation>Ignorar existentes</translation>
    </message>
    <message>
        <source>Replace existing</source>
        <translation>Substituir existentes</translation>
    </message>
    <message>
        <source>Bandwidth…</source>
        <translation>Largura de banda…</translation>
    </message>
    <message>
        <source>Approve reviewed transfers</source>
        <translation>Aprovar transferências revistas</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Retomar tudo</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Pausar tudo</translation>
    </message>
    <message>
        <source>Cancel pending</source>
        <translation>Cancelar pendentes</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Repetir falhadas</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Limpar concluídas</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Limpar histórico…</translation>
    </message>
    <message>
        <source>Destination: %1</source>
        <translation>Destino: %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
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
        <translation>Localizar origem…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry upload (may create another copy)</source>
        <translation>Repetir envio (pode criar outra cópia)</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>No transfers yet</source>
        <translation>Ainda não há transferências</translation>
    </message>
    <message>
        <source>Open Files on a paired PC to send files or browse Host files. Your transfer history will appear here.</source>
        <translation>Abra Ficheiros num PC emparelhado para enviar ficheiros ou procurar ficheiros do anfitrião. O histórico de transferências aparecerá aqui.</translation>
    </message>
    <message>
        <source>Use Send File… on a paired PC to add files.</source>
        <translation>Use Enviar ficheiro… num PC emparelhado para adicionar ficheiros.</translation>
    </message>
    <message>
        <source>Clear transfer history?</source>
        <translation>Limpar o histórico de transferências?</translation>
    </message>
    <message>
        <source>Remove all inactive entries, including failed, canceled, paused and interrupted transfers. Removed paused work will not resume. Running and queued transfers continue, and completed files are kept. Recovery data that cannot be safely cleaned remains protected; retained Host data expires normally.</source>
        <translation>Remove todas as entradas inativas, incluindo transferências falhadas, canceladas, em pausa e interrompidas. O trabalho em pausa removido não será retomado. As transferências em curso e em fila continuam e os ficheiros concluídos são mantidos. Os dados de recuperação que não possam ser limpos em segurança permanecem protegidos; os dados retidos no anfitrião expiram normalmente.</translation>
    </message>
    <message>
        <source>Transfer bandwidth</source>
        <translation>Largura de banda das transferências</translation>
    </message>
    <message>
        <source>Payload limit in KiB/s (0 = unlimited). Changes apply to active transfers.</source>
        <translation>Limite de carga útil em KiB/s (0 = ilimitado). As alterações aplicam-se às transferências ativas.</translation>
    </message>
    <message>
        <source>Reduce while streaming</source>
        <translation>Reduzir durante a transmissão</translation>
    </message>
    <message>
        <source>Locate the original destination</source>
        <translation>Localizar o destino original</translation>
    </message>
    <message>
        <source>Locate the original source</source>
        <translation>Localizar a origem original</translation>
    </message>
    <message>
        <source>Choose the original destination folder again if its portal permission expired. Keep its hidden recovery files. Resume checks directory ownership and saved content; a different folder cannot adopt an unfinished download.</source>
        <translation>Escolha novamente a pasta de destino original se a permissão do portal tiver expirado. Mantenha os ficheiros de recuperação ocultos. Ao retomar, verificam-se a propriedade do diretório e o conteúdo guardado; outra pasta não pode assumir um download inacabado.</translation>
    </message>
    <message>
        <source>Choose the original file again if its portal permission expired, or enter its new local path. Resume verifies its content before sending.</source>
        <translation>Escolha novamente o ficheiro original se a permissão do portal tiver expirado, ou introduza o novo caminho local. Ao retomar, o conteúdo é verificado antes do envio.</translation>
    </message>
    <message>
        <source>Original destination folder</source>
        <translation>Pasta de destino original</translation>
    </message>
    <message>
        <source>Local source path</source>
        <translation>Caminho de origem local</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Locate download destination</source>
        <translation>Localizar destino do download</translation>
    </message>
    <message>
        <source>Locate source folder</source>
        <translation>Localizar pasta de origem</translation>
    </message>
    <message>
        <source>Locate source file</source>
        <translation>Localizar ficheiro de origem</translation>
    </message>
    <message>
        <source>Update the source root for this entire paused folder</source>
        <translation>Atualizar a raiz de origem de toda esta pasta em pausa</translation>
    </message>
</context>
<context>
    <name>UpdateNotificationButton</name>
    <message>
        <source>Update available for Corvantis Client: Version %1</source>
        <translation>Atualização disponível para o Corvantis Client: versão %1</translation>
    </message>
</context>
<context>
    <name>UrlFallbackDialog</name>
    <message>
        <source>Open in Your Browser</source>
        <translation>Abrir no seu navegador</translation>
    </message>
    <message>
        <source>Corvantis Client could not open a web browser on this computer. Open this address in a browser yourself:</source>
        <translation>O Corvantis Client não conseguiu abrir um navegador web neste computador. Abra este endereço num navegador:</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Copiar endereço</translation>
    </message>
</context>
<context>
    <name>UsageTracker</name>
    <message>
        <source>OFF-PEAK</source>
        <translation>FORA DE PONTA</translation>
    </message>
    <message>
        <source>ON-PEAK</source>
        <translation>HORAS DE PONTA</translation>
    </message>
    <message>
        <source>Usage timer unavailable.</source>
        <translation>Temporizador de utilização indisponível.</translation>
    </message>
    <message>
        <source>Usage plan unavailable. Authenticate through Remote Power-On to download today&apos;s schedule.</source>
        <translation>Plano de utilização indisponível. Autentique-se através da ligação remota para descarregar o horário de hoje.</translation>
    </message>
    <message>
        <source>Usage tracking paused.</source>
        <translation>Monitorização da utilização em pausa.</translation>
    </message>
    <message>
        <source>Session ending. Use Credits to Extend</source>
        <translation>A sessão está a terminar. Use créditos para prolongar</translation>
    </message>
    <message>
        <source>Outside allocation window (EST)</source>
        <translation>Fora do período atribuído (EST)</translation>
    </message>
    <message>
        <source>Next: %1 at %2 (%3)</source>
        <translation>Seguinte: %1 às %2 (%3)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Remaining: %1 (%2 s)</source>
        <translation>Restante: %1 (%2 s)</translation>
    </message>
    <message>
        <source>Remaining time unavailable</source>
        <translation>Tempo restante indisponível</translation>
    </message>
    <message>
        <source>Total Limit: %1</source>
        <translation>Limite total: %1</translation>
    </message>
    <message>
        <source>Total Limit: --</source>
        <translation>Limite total: --</translation>
    </message>
    <message>
        <source>Fetching daily allowance data...</source>
        <translation>A obter dados da quota diária...</translation>
    </message>
    <message>
        <source>Retrying allowance fetch in %1 seconds...</source>
        <translation>A tentar obter a quota novamente dentro de %1 segundos...</translation>
    </message>
    <message>
        <source>Remaining Credit: %1</source>
        <translation>Crédito restante: %1</translation>
    </message>
    <message>
        <source>Credit Warning: Less than %1 credit remaining.</source>
        <translation>Aviso de crédito: resta menos de %1 de crédito.</translation>
    </message>
    <message>
        <source>Current Time (EST): %1</source>
        <translation>Hora atual (EST): %1</translation>
    </message>
    <message>
        <source>Failed to load hour allowances. Please refresh.</source>
        <translation>Falha ao carregar as quotas de horas. Atualize.</translation>
    </message>
    <message>
        <source>Refreshing Corvantis credentials…</source>
        <translation>A atualizar as credenciais Corvantis…</translation>
    </message>
    <message>
        <source>The Corvantis service refused the daily allowance request again after signing in.</source>
        <translation>O serviço Corvantis voltou a recusar o pedido de quota diária após o início de sessão.</translation>
    </message>
    <message>
        <source>Plan response missing JSON object</source>
        <translation>Falta o objeto JSON na resposta do plano</translation>
    </message>
    <message>
        <source>Plan response missing window definitions</source>
        <translation>Faltam as definições de períodos na resposta do plano</translation>
    </message>
    <message>
        <source>No usable windows returned by plan endpoint</source>
        <translation>O endpoint do plano não devolveu períodos utilizáveis</translation>
    </message>
    <message>
        <source>Off-Peak (Default)</source>
        <translation>Fora de ponta (predefinição)</translation>
    </message>
    <message>
        <source>On-Peak (Default)</source>
        <translation>Horas de ponta (predefinição)</translation>
    </message>
    <message>
        <source>Default Usage Plan</source>
        <translation>Plano de utilização predefinido</translation>
    </message>
    <message>
        <source>Plan response has too many windows</source>
        <translation>A resposta do plano tem demasiados períodos</translation>
    </message>
</context>
<context>
    <name>VmStartingSegue</name>
    <message>
        <source>Virtual Machine Stopped</source>
        <translation>Máquina virtual parada</translation>
    </message>
    <message>
        <source>Shutting Down Virtual Machine</source>
        <translation>A encerrar a máquina virtual</translation>
    </message>
    <message>
        <source>VM Ready to Connect</source>
        <translation>VM pronta a ligar</translation>
    </message>
    <message>
        <source>Preparing Virtual Machine</source>
        <translation>A preparar a máquina virtual</translation>
    </message>
    <message>
        <source>%1 has stopped. If the AMD GPU was passed through, stopping the VM does not restore it for host apps. Shut down the host, confirm power-off, wait six minutes, then start Gaming/Bare Metal mode before using host GPU apps.</source>
        <translation>%1 parou. Se a GPU AMD foi passada à VM, parar a VM não a devolve às aplicações do anfitrião. Encerre o anfitrião, confirme que está desligado, aguarde seis minutos e inicie o modo Gaming/Bare Metal antes de usar aplicações de GPU no anfitrião.</translation>
    </message>
    <message>
        <source>Requesting immediate power-off of %1 and waiting for confirmation.</source>
        <translation>A pedir o desligamento imediato de %1 e a aguardar confirmação.</translation>
    </message>
    <message>
        <source>Requesting a clean shutdown of %1 and waiting for its OS to power off.</source>
        <translation>A pedir um encerramento limpo de %1 e a aguardar que o sistema operativo se desligue.</translation>
    </message>
    <message>
        <source>GPU passthrough is active and the guest Corvantis Host service is reachable. Choose Desktop or an app when you want to connect.</source>
        <translation>O passthrough de GPU está ativo e o serviço Corvantis Host do convidado está acessível. Escolha Ambiente de trabalho ou uma aplicação quando quiser ligar.</translation>
    </message>
    <message>
        <source>Checking GPU assignment and waiting for Corvantis Host inside the VM. The host may briefly disconnect during GPU preparation. This can take up to four minutes.</source>
        <translation>A verificar a atribuição da GPU e a aguardar o Corvantis Host dentro da VM. O anfitrião pode desligar-se brevemente durante a preparação da GPU. Pode demorar até quatro minutos.</translation>
    </message>
    <message>
        <source>Preparing the VM does not start a stream. You choose Desktop or an app after it is ready.</source>
        <translation>Preparar a VM não inicia uma transmissão. Poderá escolher Ambiente de trabalho ou uma aplicação quando estiver pronta.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Stop Waiting</source>
        <translation>Parar de aguardar</translation>
    </message>
</context>
<context>
    <name>VmTransitionManager</name>
    <message>
        <source>The selected VM did not confirm shutdown within 240 seconds. Check its status before trying again.</source>
        <translation>A VM selecionada não confirmou o encerramento em 240 segundos. Verifique o estado antes de tentar novamente.</translation>
    </message>
    <message>
        <source>VM was not ready within 240 seconds. Check GPU assignment and the Corvantis Host service inside the VM. The VM may still be starting.</source>
        <translation>A VM não ficou pronta em 240 segundos. Verifique a atribuição da GPU e o serviço Corvantis Host dentro da VM. A VM pode ainda estar a arrancar.</translation>
    </message>
    <message>
        <source>The host presented a different certificate than the paired one.</source>
        <translation>O anfitrião apresentou um certificado diferente do emparelhado.</translation>
    </message>
    <message>
        <source>The host address is unknown. Refresh the host and try again.</source>
        <translation>O endereço do anfitrião é desconhecido. Atualize o anfitrião e tente novamente.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before changing its mode.</source>
        <translation>O anfitrião não tem um certificado fixado. Emparelhe com ele antes de mudar o modo.</translation>
    </message>
    <message>
        <source>Host shutdown failed: %1</source>
        <translation>Falha no encerramento do anfitrião: %1</translation>
    </message>
    <message>
        <source>Authentication failed. Check the stored host credentials.</source>
        <translation>Falha na autenticação. Verifique as credenciais guardadas do anfitrião.</translation>
    </message>
    <message>
        <source>VM identity is unavailable. Refresh the VM list before stopping it.</source>
        <translation>A identidade da VM está indisponível. Atualize a lista de VMs antes de a parar.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before stopping a VM.</source>
        <translation>O anfitrião não tem um certificado fixado. Emparelhe com ele antes de parar uma VM.</translation>
    </message>
    <message>
        <source>Verifying the selected VM before shutdown...</source>
        <translation>A verificar a VM selecionada antes do encerramento...</translation>
    </message>
    <message>
        <source>The selected VM disappeared, was replaced, or could not be verified. No further stop request will be sent. Refresh the VM list.</source>
        <translation>A VM selecionada desapareceu, foi substituída ou não pôde ser verificada. Não serão enviados mais pedidos de paragem. Atualize a lista de VMs.</translation>
    </message>
    <message>
        <source>Update Corvantis Host to support identity-checked VM stopping.</source>
        <translation>Atualize o Corvantis Host para suportar a paragem de VMs com verificação de identidade.</translation>
    </message>
    <message>
        <source>Waiting for the selected VM OS to power off...</source>
        <translation>A aguardar que o sistema operativo da VM selecionada se desligue...</translation>
    </message>
    <message>
        <source>The selected VM&apos;s power state could not be verified. Refresh its status before stopping it.</source>
        <translation>Não foi possível verificar o estado de energia da VM selecionada. Atualize o estado antes de a parar.</translation>
    </message>
    <message>
        <source>Shutdown response was interrupted — checking the selected VM...</source>
        <translation>A resposta de encerramento foi interrompida — a verificar a VM selecionada...</translation>
    </message>
    <message>
        <source>Failed to stop VM: %1</source>
        <translation>Falha ao parar a VM: %1</translation>
    </message>
    <message>
        <source>Unexpected response from host when stopping VM</source>
        <translation>Resposta inesperada do anfitrião ao parar a VM</translation>
    </message>
    <message>
        <source>The host did not confirm the selected VM identity. Refresh its status before trying again.</source>
        <translation>O anfitrião não confirmou a identidade da VM selecionada. Atualize o estado antes de tentar novamente.</translation>
    </message>
    <message>
        <source>VM stopped. If the AMD GPU was passed through, returning to host GPU apps requires host shutdown, confirmed power-off, a six-minute cooldown, then Gaming/Bare Metal startup.</source>
        <translation>VM parada. Se a GPU AMD foi passada à VM, voltar às aplicações de GPU do anfitrião requer encerrar o anfitrião, confirmar o desligamento, aguardar seis minutos e arrancar em modo Gaming/Bare Metal.</translation>
    </message>
    <message>
        <source>The host identity is unavailable. Refresh the host before preparing a VM.</source>
        <translation>A identidade do anfitrião está indisponível. Atualize o anfitrião antes de preparar uma VM.</translation>
    </message>
    <message>
        <source>VM identity and GPU readiness are unverified. Refresh the VM list; update Corvantis Host if readiness information is still unavailable.</source>
        <translation>A identidade da VM e a disponibilidade da GPU não estão verificadas. Atualize a lista de VMs; atualize o Corvantis Host se a informação continuar indisponível.</translation>
    </message>
    <message>
        <source>The host has no pinned certificate. Pair with it before preparing a VM.</source>
        <translation>O anfitrião não tem um certificado fixado. Emparelhe com ele antes de preparar uma VM.</translation>
    </message>
    <message>
        <source>Checking VM GPU readiness...</source>
        <translation>A verificar a disponibilidade da GPU da VM...</translation>
    </message>
    <message>
        <source>The host returned an invalid VM readiness response.</source>
        <translation>O anfitrião devolveu uma resposta de disponibilidade da VM inválida.</translation>
    </message>
    <message>
        <source>Host identity changed or readiness reporting is unsupported. Refresh the host and update Corvantis Host.</source>
        <translation>A identidade do anfitrião mudou ou o relatório de disponibilidade não é suportado. Atualize o anfitrião e o Corvantis Host.</translation>
    </message>
    <message>
        <source>GPU readiness cannot be verified for this VM. Refresh the VM list and check that Corvantis Host supports per-VM readiness.</source>
        <translation>Não é possível verificar a disponibilidade da GPU para esta VM. Atualize a lista de VMs e confirme que o Corvantis Host suporta disponibilidade por VM.</translation>
    </message>
    <message>
        <source>Waiting for the host to refresh this VM&apos;s GPU readiness...</source>
        <translation>A aguardar que o anfitrião atualize a disponibilidade da GPU desta VM...</translation>
    </message>
    <message>
        <source>The selected VM was replaced. Select it again from the refreshed app list.</source>
        <translation>A VM selecionada foi substituída. Selecione-a novamente na lista de aplicações atualizada.</translation>
    </message>
    <message>
        <source>No physical GPU is available on this host. Start Gaming/Bare Metal mode using the existing power controls, then prepare the VM again.</source>
        <translation>Não há nenhuma GPU física disponível neste anfitrião. Inicie o modo Gaming/Bare Metal com os controlos de energia existentes e prepare a VM novamente.</translation>
    </message>
    <message>
        <source>Ready to connect — GPU passthrough active</source>
        <translation>Pronto a ligar — passthrough de GPU ativo</translation>
    </message>
    <message>
        <source>The GPU is not assigned to this VM. Check which VM owns it before preparing this VM.</source>
        <translation>A GPU não está atribuída a esta VM. Verifique qual VM a detém antes de preparar esta.</translation>
    </message>
    <message>
        <source>VM reported an error during GPU preparation.</source>
        <translation>A VM comunicou um erro durante a preparação da GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough...</source>
        <translation>A preparar o passthrough de GPU...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for the guest connection proxy...</source>
        <translation>GPU atribuída — a aguardar o proxy de ligação do convidado...</translation>
    </message>
    <message>
        <source>GPU assigned — waiting for Corvantis Host inside the VM...</source>
        <translation>GPU atribuída — a aguardar o Corvantis Host dentro da VM...</translation>
    </message>
    <message>
        <source>Checking GPU ownership, ROM, firmware and VM helper compatibility...</source>
        <translation>A verificar a propriedade da GPU, a ROM, o firmware e a compatibilidade do auxiliar de VM...</translation>
    </message>
    <message>
        <source>Authentication failed during GPU preflight. Check the stored host credentials.</source>
        <translation>Falha na autenticação durante a verificação prévia da GPU. Verifique as credenciais guardadas do anfitrião.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed. Check host connectivity and install matching Corvantis Host VM-support components.</source>
        <translation>Não foi possível concluir a verificação prévia ao arranque da GPU. Verifique a conectividade do anfitrião e instale os componentes de suporte a VMs correspondentes do Corvantis Host.</translation>
    </message>
    <message>
        <source>The host returned an invalid GPU preflight response.</source>
        <translation>O anfitrião devolveu uma resposta de verificação prévia da GPU inválida.</translation>
    </message>
    <message>
        <source>GPU preparation was blocked by the host.</source>
        <translation>A preparação da GPU foi bloqueada pelo anfitrião.</translation>
    </message>
    <message>
        <source>VM/host identity changed during GPU preflight. Refresh the VM list.</source>
        <translation>A identidade da VM/anfitrião mudou durante a verificação prévia da GPU. Atualize a lista de VMs.</translation>
    </message>
    <message>
        <source>GPU preflight passed. This running VM needs a restart to attach the GPU.</source>
        <translation>Verificação prévia da GPU aprovada. Esta VM em execução tem de ser reiniciada para ligar a GPU.</translation>
    </message>
    <message>
        <source>Preparing GPU passthrough and starting VM...</source>
        <translation>A preparar o passthrough de GPU e a iniciar a VM...</translation>
    </message>
    <message>
        <source>Host disconnected during preparation — waiting for VM readiness...</source>
        <translation>Anfitrião desligado durante a preparação — a aguardar que a VM fique pronta...</translation>
    </message>
    <message>
        <source>VM preparation requested — waiting for GPU assignment and Corvantis Host...</source>
        <translation>Preparação da VM pedida — a aguardar a atribuição da GPU e o Corvantis Host...</translation>
    </message>
    <message>
        <source>The host&apos;s reply was too large.</source>
        <translation>A resposta do anfitrião era demasiado grande.</translation>
    </message>
    <message>
        <source>GPU-start preflight could not be completed: %1</source>
        <translation>Não foi possível concluir a verificação prévia ao arranque da GPU: %1</translation>
    </message>
</context>
<context>
    <name>WebGpuCapabilityProbe</name>
    <message>
        <source>CHECKING WEBGPU</source>
        <translation>A VERIFICAR WEBGPU</translation>
    </message>
    <message>
        <source>WEBGPU UNAVAILABLE</source>
        <translation>WEBGPU INDISPONÍVEL</translation>
    </message>
    <message>
        <source>WEBGPU NOT CHECKED</source>
        <translation>WEBGPU NÃO VERIFICADO</translation>
    </message>
</context>
<context>
    <name>WindowToolBar</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Join our community on Discord</source>
        <translation>Junte-se à nossa comunidade no Discord</translation>
    </message>
    <message>
        <source>Add Gaming PC</source>
        <translation>Adicionar PC de jogos</translation>
    </message>
    <message>
        <source>Customer Portal</source>
        <translation>Portal do cliente</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>Teste de ligação</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Add PC</source>
        <translation>Adicionar PC</translation>
    </message>
    <message>
        <source>Help, account and tools</source>
        <translation>Ajuda, conta e ferramentas</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Ajuda e suporte</translation>
    </message>
    <message>
        <source>Customer portal</source>
        <translation>Portal do cliente</translation>
    </message>
    <message>
        <source>Internet speed test</source>
        <translation>Teste de velocidade da Internet</translation>
    </message>
    <message>
        <source>Community on Discord</source>
        <translation>Comunidade no Discord</translation>
    </message>
    <message>
        <source>File transfers (%1 pending)</source>
        <translation>Transferências de ficheiros (%1 pendentes)</translation>
    </message>
    <message>
        <source>File transfers</source>
        <translation>Transferências de ficheiros</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Tem a certeza de que pretende sair?</translation>
    </message>
    <message>
        <source>No functioning hardware accelerated video decoder was detected by Corvantis Client. Your streaming performance may be severely degraded in this configuration.</source>
        <translation>O Corvantis Client não detetou nenhum descodificador de vídeo com aceleração por hardware funcional. O desempenho da transmissão pode ficar muito degradado nesta configuração.</translation>
    </message>
    <message>
        <source>Click the Help button for more information on solving this problem.</source>
        <translation>Clique no botão Ajuda para mais informações sobre como resolver este problema.</translation>
    </message>
    <message>
        <source>Hardware acceleration doesn&apos;t work on XWayland. Continuing on XWayland may result in poor streaming performance. Try running with QT_QPA_PLATFORM=wayland or switch to X11.</source>
        <translation>A aceleração por hardware não funciona no XWayland. Continuar no XWayland pode resultar num fraco desempenho da transmissão. Experimente executar com QT_QPA_PLATFORM=wayland ou mude para X11.</translation>
    </message>
    <message>
        <source>Click the Help button for more information.</source>
        <translation>Clique no botão Ajuda para mais informações.</translation>
    </message>
    <message>
        <source>This version of Corvantis Client isn&apos;t optimized for your PC. Please download the &apos;%1&apos; version of Corvantis Client for the best streaming performance.</source>
        <translation>Esta versão do Corvantis Client não está otimizada para o seu PC. Descarregue a versão «%1» do Corvantis Client para o melhor desempenho de transmissão.</translation>
    </message>
    <message>
        <source>Corvantis Client detected gamepads without a mapping:</source>
        <translation>O Corvantis Client detetou comandos sem mapeamento:</translation>
    </message>
    <message>
        <source>Click the Help button for information on how to map your gamepads.</source>
        <translation>Clique no botão Ajuda para saber como mapear os seus comandos.</translation>
    </message>
    <message>
        <source>File transfers: %1 pending — view progress</source>
        <translation>Transferências de ficheiros: %1 pendentes — ver progresso</translation>
    </message>
    <message>
        <source>File transfers awaiting review — open</source>
        <translation>Transferências de ficheiros a aguardar revisão — abrir</translation>
    </message>
    <message>
        <source>File transfers: %1 paused or interrupted — resume</source>
        <translation>Transferências de ficheiros: %1 em pausa ou interrompidas — retomar</translation>
    </message>
    <message>
        <source>File transfers finished — view results</source>
        <translation>Transferências de ficheiros concluídas — ver resultados</translation>
    </message>
    <message>
        <source>This PC is no longer ready. Check Gaming PCs and try again.</source>
        <translation>Este PC já não está pronto. Verifique os PCs de jogos e tente novamente.</translation>
    </message>
    <message>
        <source>File transfers: %1 failed — view why</source>
        <translation>Transferências de ficheiros: %1 falharam — ver porquê</translation>
    </message>
</context>
</TS>
